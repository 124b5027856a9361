#include <cstdio>

int main() {
  std::puts("Option Tree Test: the application shell is not built yet; the run command will start it here.");
  return 0;
}
