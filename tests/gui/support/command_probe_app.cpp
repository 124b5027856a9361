/*
 * Takes over command lookup so that commands end in a recording entry instead of the program's
 * handlers; Exit and other messages keep their normal lookup.
 */
#include "tests/gui/support/command_probe_app.h"

#include "platform/application/framework_ids.h"

CommandProbeApp::CommandProbeApp(std::optional<std::set<UINT>> answered)
    : Answered(std::move(answered)),
      Recorder{WM_COMMAND, 0, [](TEventHandler& handler, WPARAM wParam, LPARAM) -> LRESULT {
                 // The cast holds because Find puts this object into info.Object along with the
                 // entry.
                 static_cast<CommandProbeApp&>(handler).Commands.push_back(
                     {LOWORD(wParam), HIWORD(wParam)});
                 return 0;
               }} {}

// Ahead of the program's own handlers, which would open dialogs.
bool CommandProbeApp::Find(TEventInfo& info) {
  if (info.Msg != WM_COMMAND || info.Id == CM_EXIT) return zorvexApp::Find(info);
  if (Answered && !Answered->contains(info.Id)) return false;
  info.Object = this;
  info.Entry = &Recorder;
  return true;
}
