/*
 * Runs the application object and returns its result as exit code.
 */
#include "app/owl_main.h"

#include "app/zorvex_app.h"

int OwlMain(int, char*[]) {
  zorvexApp app;
  return app.Run();
}
