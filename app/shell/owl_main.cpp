/*
 * Keeps the application object alive for the whole of its Run.
 */
#include "platform/program_entry.h"

#include "app/shell/zorvex_app.h"

int OwlMain(int, char*[]) {
  zorvexApp app;
  return app.Run();
}
