// Dialogs built from templates: the template's controls in order with their
// ids, texts, styles and places; the ways a modal run ends; commands that do
// not come from the dialog; controls bound to window objects; and templates
// that are missing, damaged or name classes nobody registered.

#include <QGroupBox>
#include <QPushButton>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/application/application.h"
#include "platform/control_styles.h"
#include "platform/dialogs/static_text.h"
#include "platform/qt/controls/control_classes.h"
#include "platform/qt/controls/static_control.h"
#include "platform/qt/windows/qt_window_internals.h"
#include "platform/resources/dialog_template.h"
#include "platform/winapi.h"
#include "platform/window_exception.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_bytes.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/freed_blocks.h"

namespace {

// Runs dialogs made from templates and compares the windows they produce with the template, both
// in the window system's own records and in the Qt widgets. In most tests RunWithSteps takes a
// function that inspects or ends the dialog while it is up, and the exit code, the clean-up and
// the end of the windows are checked once the run is over. Templates are either the program's own,
// found by name or number, or bytes put together in the test and wrapped in a resource file.
constexpr const char* PlaceholderText = "pos and size of the option tree control";

enum class Kind { DefaultButton, Static, GroupBox, Other };

// Tries the widget types in turn. A push button counts as DefaultButton only while Qt treats it as
// the default, otherwise as Other; a null widget fails each cast and ends as Other too.
Kind KindOf(QWidget* widget) {
  if (auto* button = qobject_cast<QPushButton*>(widget))
    return button->isDefault() ? Kind::DefaultButton : Kind::Other;
  if (qobject_cast<QGroupBox*>(widget)) return Kind::GroupBox;
  if (dynamic_cast<StaticControl*>(widget)) return Kind::Static;
  return Kind::Other;
}

class DialogTest : public DialogFixture {
 protected:
  // Reads the style kept in the window system's record. The record is dereferenced at once, so the
  // window must still exist.
  DWORD StyleOf(HWND window) const { return System.Private().Find(window)->Style; }
};

TEST_F(DialogTest, TheTemplatesControlsComeInOrderWithTheirIdsTextsStylesAndPlaces) {
  struct Control {
    int Id;
    Kind What;
    std::string Text;
    DWORD Style;
    QRect Place;
  };
  // The order matters, as the children are compared index by index. Places are given in dialog
  // units and converted by InPixels, so they follow the font's base units instead of fixed pixels.
  const std::vector<Control> expected = {
      {IDOK, Kind::DefaultButton, "&OK", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
       InPixels(155, 10, 34, 14)},
      {IDC_DESCRIPTION, Kind::Static, "", WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT | SS_NOPREFIX,
       InPixels(17, 143, 122, 36)},
      {-1, Kind::GroupBox, "Description", WS_CHILD | WS_VISIBLE | BS_GROUPBOX,
       InPixels(10, 128, 135, 58)},
      {IDC_OPTTREE_PLACEHOLDER, Kind::Static, PlaceholderText,
       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_GROUP | SS_CENTER, InPixels(10, 10, 135, 107)},
  };
  // Both spellings must find the same template, as names are looked up without regard to case.
  for (const char* name : {"dlgtest", "DlgTest"}) {
    SCOPED_TRACE(name);
    TDialog dialog(nullptr, name);
    RunWithSteps(dialog, [&] {
      const HWND window = dialog.HWindow;
      EXPECT_EQ(Widget(window)->windowTitle(), "Test");
      EXPECT_EQ(Client(window)->size(), InPixels(0, 0, 197, 194).size());
      const std::vector<HWND> children = Children(window);
      // The loop below indexes the children by expected position, so the counts must agree first.
      // A failed ASSERT leaves only this function, not the whole test.
      ASSERT_EQ(children.size(), expected.size());
      for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Id);
        EXPECT_EQ(System.Private().Find(children[i])->Id, expected[i].Id);
        EXPECT_EQ(KindOf(Widget(children[i])), expected[i].What);
        EXPECT_EQ(TextOf(children[i]), expected[i].Text);
        EXPECT_EQ(StyleOf(children[i]), expected[i].Style);
        EXPECT_EQ(Geometry(children[i]), expected[i].Place);
        EXPECT_EQ(System.GetParent(children[i]), window);
      }
    });
  }
}

TEST_F(DialogTest, TemplatesAreFoundByNumberToo) {
  TDialog about(nullptr, uint16_t{IDD_ABOUT});
  testing::internal::CaptureStderr();  // its classes may not be registered here
  RunWithSteps(about, [&] {
    EXPECT_EQ(Widget(about.HWindow)->windowTitle(), "About zorvex");
    // The count does not depend on which classes are registered: a control of an unknown class
    // still gets a placeholder window.
    EXPECT_EQ(Children(about.HWindow).size(), 7u);
  });
  testing::internal::GetCapturedStderr();
}

// Remembers whether the windows were still there when CleanupWindow ran.
class ObservedDialog : public TDialog {
 public:
  using TDialog::TDialog;
  void CleanupWindow() override {
    // Asked before the base class does its own clean-up, while HWindow still names the window. The
    // OK button stands for the child controls, so both levels are covered.
    WindowsStood = TheWindowSystem().IsWindow(HWindow) && GetDlgItem(IDOK) != nullptr;
    ++Cleanups;
    TDialog::CleanupWindow();
  }
  bool WindowsStood = false;
  int Cleanups = 0;
};

TEST_F(DialogTest, EachWayOfEndingGivesItsCodeAndCleansUpBeforeTheWindowsGo) {
  std::vector<DialogEnding> endings = CommonDialogEndings();
  // Qt reports the keypad's key as Key_Enter and the main one as Key_Return, so the keypad needs a
  // case of its own.
  endings.push_back({"keypad Enter", [](HWND d) { PressKey(d, Qt::Key_Enter); }, IDOK});
  for (const DialogEnding& ending : endings) {
    SCOPED_TRACE(ending.Name);
    ObservedDialog dialog(nullptr, "dlgtest");
    // A copy of the handle, taken during the run: the dialog's HWindow is null afterwards, and the
    // check that the window is gone still needs the old value.
    HWND window = nullptr;
    const int code = RunWithSteps(dialog, [&] {
      window = dialog.HWindow;
      Exposed(window);
      ending.Do(window);
    });
    EXPECT_EQ(code, ending.Code);
    EXPECT_EQ(dialog.Cleanups, 1);
    EXPECT_TRUE(dialog.WindowsStood);
    EXPECT_EQ(dialog.HWindow, nullptr);
    EXPECT_FALSE(System.IsWindow(window));
  }
}

TEST_F(DialogTest, OkAndCancelFromAnywhereButTheDialogDoNotEndIt) {
  RecordingWindow frame(nullptr, WS_POPUP, {0, 0, 200, 100});
  frame.Create();
  // The foreign button has the very id IDOK and differs from the dialog's own button only by its
  // handle, which a control's command carries in lParam.
  CREATESTRUCT button;
  button.ClassName = "BUTTON";
  button.Style = WS_CHILD | WS_VISIBLE;
  button.Parent = frame.HWindow;
  button.Id = IDOK;
  const HWND foreignButton = System.CreateWindowEx(button, nullptr);

  TDialog dialog(&frame, "dlgtest");
  const int code = RunWithSteps(dialog, [&] {
    for (const WPARAM id : {IDCANCEL, IDOK}) {
      // A menu command (lParam 0) and a command of another window's control.
      System.SendMessage(dialog.HWindow, WM_COMMAND, id, 0);
      System.SendMessage(dialog.HWindow, WM_COMMAND, id, HandleNumber(foreignButton));
    }
    // The 7 is neither IDOK nor IDCANCEL, so the exit code shows that this call ended the run and
    // none of the four commands before it did.
    dialog.EndDialog(7);
  });
  EXPECT_EQ(code, 7);
}

// A handler that fails while the dialog runs.
class FailingDialog : public TDialog {
 public:
  using TDialog::TDialog;
  // Reached by the click on OK in the test below, so the exception starts deep inside message
  // handling and has to find its way out through the modal loop.
  void CmOk() override { throw std::runtime_error("the OK handler failed"); }
  void CleanupWindow() override {
    ++Cleanups;
    TDialog::CleanupWindow();
  }
  int Cleanups = 0;
};

TEST_F(DialogTest, AHandlersExceptionEndsTheRunAndLeavesExecuteAfterTheCleanUp) {
  FailingDialog dialog(nullptr, "dlgtest");
  HWND window = nullptr;
  try {
    RunWithSteps(dialog, [&] {
      window = dialog.HWindow;
      Exposed(window);
      ClickOk(window);
    });
    // Reached only if the run returns normally, which would mean that the exception was swallowed
    // on the way.
    ADD_FAILURE() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "the OK handler failed");
  }
  // The clean-up must run exactly once on the failing path as well, and the window must be gone
  // although the handler never finished.
  EXPECT_EQ(dialog.Cleanups, 1);
  EXPECT_FALSE(System.IsWindow(window));
}

TEST_F(DialogTest, ChildObjectsAreBoundToTheirControlsAndTextsGoBothWays) {
  // The optional lets the test destroy the dialog at a chosen moment, so that the deletion of its
  // child object can be observed afterwards.
  std::optional<TDialog> dialog(std::in_place, nullptr, "dlgtest");
  // Made with new and never deleted here, since the parent dialog owns it. It is created before
  // the run, so it has no window until the dialog binds it to the control with the same id.
  auto* description = new TStatic(&*dialog, IDC_DESCRIPTION, 10);
  FreedBlocks freed({description});
  RunWithSteps(*dialog, [&] {
    const HWND window = dialog->HWindow;
    ASSERT_NE(description->HWindow, nullptr);
    EXPECT_EQ(description->HWindow, dialog->GetDlgItem(IDC_DESCRIPTION));
    EXPECT_EQ(GetParent(description->HWindow), window);
    const QRect place = InPixels(17, 143, 122, 36);
    EXPECT_EQ(
        QRect(description->Attr.X, description->Attr.Y, description->Attr.W, description->Attr.H),
        place);

    description->SetText("Fish & Chips");
    char text[64];
    // The limit of 10 includes the terminating zero, so 9 of the 12 characters of "Fish & Chips"
    // remain.
    EXPECT_EQ(description->GetText(text, sizeof text), 9);
    EXPECT_STREQ(text, "Fish & Ch") << "cut to the text limit";
    // The control itself holds the cut text, so the limit applies when the text is set and not
    // just when it is read back.
    EXPECT_EQ(TextOf(description->HWindow), "Fish & Ch");

    dialog->SetWindowText("Renamed");
    EXPECT_EQ(Widget(window)->windowTitle(), "Renamed");
    EXPECT_EQ(dialog->GetWindowText(text, sizeof text), 7);
    EXPECT_STREQ(text, "Renamed");
  });
  // The end of the run destroys the windows but not the child object, which lives as long as the
  // dialog object.
  EXPECT_EQ(freed.Freed(), 0u);
  dialog.reset();
  EXPECT_EQ(freed.Freed(), 1u) << "the dialog deletes its child objects";
}

TEST_F(DialogTest, MissingAndDamagedTemplatesAreClearErrors) {
  const std::span<const uint8_t> whole = *ResourcesOf(nullptr).Find(RT_DIALOG, "DLGTEST");
  // Tries each proper prefix, from no bytes at all to all but the last one. The full length is
  // left out because that template is valid.
  for (size_t length = 0; length < whole.size(); ++length) {
    const std::vector<uint8_t> res = ResWithDialog(7, whole.first(length));
    const ResourceFile resources(res);
    TDialog dialog(nullptr, uint16_t{7}, resources);
    EXPECT_THROW(dialog.Execute(), TXWindow) << "cut at " << length;
  }
  for (const ResourceId& name : {ResourceId("nosuch"), ResourceId(uint16_t{4711})}) {
    TDialog dialog(nullptr, name);
    try {
      dialog.Execute();
      ADD_FAILURE() << "no error";
    } catch (const TXWindow& error) {
      // The message must name what was asked for: a name as its text, a number with a leading #,
      // as in "#4711".
      EXPECT_NE(std::string(error.what()).find(name.IsOrdinal() ? "#4711" : "nosuch"),
                std::string::npos)
          << error.what();
    }
  }
}

// A template asking for a window, control or font larger than any screen
// shows would have the window system allocate gigabytes, and one with tens of
// thousands of controls overflows the stack when painted: it is damaged.
TEST_F(DialogTest, TemplatesAskingForMoreThanScreensShowAreDamaged) {
  // Gives the error's text, or "made" if the dialog could be created. It only creates the dialog
  // and never runs it, so no steps are needed to end it.
  const auto messageOf = [](std::span<const uint8_t> bytes) {
    const std::vector<uint8_t> res = ResWithDialog(7, bytes);
    const ResourceFile resources(res);
    TDialog dialog(nullptr, uint16_t{7}, resources);
    try {
      dialog.Create();
    } catch (const TXWindow& error) {
      return std::string(error.what());
    }
    return std::string("made");
  };
  // Writes a 16-bit value, low byte first, into a copy of the bytes, so the template passed in
  // stays usable for the next case. The value 0x8001 becomes the bytes 01 80 and reads as -0x7FFF
  // when signed.
  const auto patched = [](std::vector<uint8_t> bytes, size_t offset, uint16_t value) {
    bytes[offset] = static_cast<uint8_t>(value);
    bytes[offset + 1] = static_cast<uint8_t>(value >> 8);
    return bytes;
  };
  const auto withControl = [](int16_t x, int16_t y, int16_t width, int16_t height) {
    return DialogTemplateBytes("Big",
                               {{"BUTTON", 1, "b", WS_CHILD | WS_VISIBLE, x, y, width, height}});
  };
  // Offsets in the template: the window's width and height, the point size
  // after the caption "Big".
  constexpr size_t Width = 14;
  constexpr size_t Height = 16;
  // The header takes 18 bytes, the empty menu and class names 2 each, and "Big" with its
  // terminator 8 in 16-bit characters: 18 + 4 + 8 = 30. Another caption length would move this
  // offset.
  constexpr size_t PointSize = 30;
  // The controls are all alike and lie on the same spot, so nothing but their number can make the
  // template damaged.
  const auto withControls = [](int count) {
    const ControlBytes control{"BUTTON", 1, "b", WS_CHILD | WS_VISIBLE, 0, 0, 4, 4};
    return DialogTemplateBytes("Many", std::vector<ControlBytes>(count, control));
  };
  const std::vector<uint8_t> plain = withControl(10, 10, 40, 14);
  // The two templates that must work show that the cases below fail for their one excess: exactly
  // MaxDialogControls is still allowed, one more is not.
  ASSERT_EQ(messageOf(plain), "made");
  ASSERT_EQ(messageOf(withControls(MaxDialogControls)), "made");
  // The message for a template cut off after 20 bytes serves as the reference: an oversized
  // template must be reported in just the same words as a truncated one.
  const std::string damaged = messageOf(std::span(plain).first(20));
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  for (const Case& c : {
           Case{"window 0x7FFF x 0x7FFF", patched(patched(plain, Width, 0x7FFF), Height, 0x7FFF)},
           Case{"window 0x7FFF high", patched(plain, Height, 0x7FFF)},
           Case{"window -0x7FFF wide", patched(plain, Width, 0x8001)},
           Case{"font of 0x7FFF points", patched(plain, PointSize, 0x7FFF)},
           Case{"font of -0x7FFF points", patched(plain, PointSize, 0x8001)},
           Case{"control 0x7FFF wide", withControl(0, 0, 0x7FFF, 14)},
           Case{"control 0x7FFF high", withControl(0, 0, 40, 0x7FFF)},
           Case{"control far outside", withControl(0x7FFF, 0x7FFF, 1, 1)},
           Case{"more controls than a dialog holds", withControls(MaxDialogControls + 1)},
       })
    EXPECT_EQ(messageOf(c.Bytes), damaged) << c.What;
}

// A control class of a library of custom controls.
class Gauge : public CustomControl {
 public:
  using CustomControl::CustomControl;
  void TextChanged(const QString& text) override { Texts.push_back(text); }
  // Static because the dialog makes the control through the registered function. The values
  // outlive a single gauge, so that function resets them each time.
  static inline std::vector<QString> Texts;
};

TEST_F(DialogTest, RegisteredClassesAreMadeAndUnknownOnesLeaveAPlaceholder) {
  // Registered as "TestGauge", asked for as "testgauge" and removed as "TESTGAUGE": class names
  // are compared without regard to case.
  RegisterControlClass(
      "TestGauge", [](DWORD, const QString& text, QWidget* parent, const std::function<void()>&) {
        auto* gauge = new Gauge(parent);
        // Records the text from the template as the first entry. Had TextChanged also been called
        // for it after creation, "half" would appear twice in the comparison below.
        Gauge::Texts = {text};
        return gauge;
      });
  const std::vector<uint8_t> bytes = DialogTemplateBytes(
      "Custom", {{"BUTTON", IDOK, "OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 4, 4, 30, 12},
                 {"NoSuchClass", 5, "lost", WS_CHILD | WS_VISIBLE, 4, 20, 40, 10},
                 {"testgauge", 6, "half", WS_CHILD | WS_VISIBLE, 4, 34, 40, 10}});
  const std::vector<uint8_t> res = ResWithDialog(9, bytes);
  const ResourceFile resources(res);
  TDialog dialog(nullptr, uint16_t{9}, resources);
  // The capture must start before the run, because the unknown class is reported while the dialog
  // is being created, before the steps begin.
  testing::internal::CaptureStderr();
  RunWithSteps(dialog, [&] {
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_NE(report.find("\"NoSuchClass\""), std::string::npos) << report;
    EXPECT_NE(report.find("control 5"), std::string::npos) << report;

    const HWND placeholder = dialog.GetDlgItem(5);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(KindOf(Widget(placeholder)), Kind::Static);
    // The placeholder takes the id and place of the lost control but not its text "lost".
    EXPECT_EQ(TextOf(placeholder), "");
    EXPECT_EQ(Geometry(placeholder), InPixels(4, 20, 40, 10));

    const HWND gauge = dialog.GetDlgItem(6);
    ASSERT_NE(dynamic_cast<Gauge*>(Widget(gauge)), nullptr);
    EXPECT_EQ(Geometry(gauge), InPixels(4, 34, 40, 10));
    SetWindowText(gauge, "full");
    EXPECT_EQ(Gauge::Texts, (std::vector<QString>{"half", "full"}));
  });
  // The registration is not tied to the dialog, so it is taken back here to keep the class out of
  // later tests.
  UnregisterControlClass("TESTGAUGE");
}

}  // namespace
