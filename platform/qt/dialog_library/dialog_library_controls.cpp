// The dialog control library on the Qt backend: the grey dialog classes
// "bordlg_gray" and "bordlg" (a lighter steel), the sunken group frame
// "BorShade", the text "BorStatic" and the button "BorBtn".

#include <memory>
#include <utility>

#include "platform/dialogs/dialog_classes.h"
#include "platform/qt/controls/control_classes.h"
#include "platform/qt/dialog_library/dialog_library_button.h"
#include "platform/qt/dialog_library/dialog_library_look.h"
#include "platform/qt/dialog_library/dialog_library_shade.h"
#include "platform/qt/dialog_library/dialog_library_text.h"
#include "platform/qt/windows/qt_window_system.h"
#include "platform/resources/resource_file.h"

namespace {

constexpr const char* GreyDialogClass = "bordlg_gray";
constexpr const char* SteelDialogClass = "bordlg";
constexpr const char* ShadeClass = "BorShade";
constexpr const char* StaticClass = "BorStatic";
constexpr const char* ButtonClass = "BorBtn";

}  // namespace

void QtWindowSystem::RegisterDialogLibrary(std::span<const uint8_t> resources) {
  // Shared by every button the class makes, for as long as it is registered.
  auto pictures = std::make_shared<const ResourceFile>(resources);
  RegisterDialogClass(GreyDialogClass, LibraryFaceColor);
  RegisterDialogClass(SteelDialogClass, LibrarySteelColor);
  RegisterControlClass(ShadeClass,
                       [](DWORD, const QString&, QWidget* parent, const std::function<void()>&) {
                         return new ShadeFrame(parent);
                       });
  RegisterControlClass(StaticClass, [](DWORD style, const QString& text, QWidget* parent,
                                       const std::function<void()>&) {
    return new LibraryStatic(style, text, parent);
  });
  RegisterControlClass(ButtonClass, [pictures](int id, DWORD style, const QString& text,
                                               QWidget* parent, std::function<void()> notify) {
    return new LibraryButton(id, style, text, *pictures, parent, std::move(notify));
  });
}

void QtWindowSystem::UnregisterDialogLibrary() {
  for (const char* name : {GreyDialogClass, SteelDialogClass}) UnregisterDialogClass(name);
  for (const char* name : {ShadeClass, StaticClass, ButtonClass}) UnregisterControlClass(name);
}
