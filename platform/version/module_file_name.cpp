/*
 * Asks Linux for the running executable's path through a symbolic link under /proc and copies it
 * out as a C string.
 */
#include "platform/version/module_file_name.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

int GetModuleFileName(HINSTANCE /*instance*/, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::error_code error;
  const std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
  // One byte is kept for the terminator: with size 10, a 9-character path returns 9, while a
  // 12-character one is cut to 9 and returns 10.
  const size_t room = static_cast<size_t>(size) - 1;
  const size_t copied = error ? 0 : std::min(path.size(), room);
  std::memcpy(buffer, path.data(), copied);
  buffer[copied] = '\0';
  if (error) return 0;
  return path.size() > room ? size : static_cast<int>(copied);
}
