#include "platform/qt/input/application_services.h"

// The filter is the program's code, called from a Qt event filter that no
// exception may leave; a key whose handler failed counts as taken.
ApplicationServices::ApplicationServices(WindowEvents& events,
                                         std::function<HWND(const QWidget*)> windowOf)
    : Menus(events), Keyboard(std::move(windowOf), [this](const MSG& msg) {
        try {
          return MessageFilter && MessageFilter(msg);
        } catch (...) {
          Loop.Fail(std::current_exception());
          return true;
        }
      }) {}
