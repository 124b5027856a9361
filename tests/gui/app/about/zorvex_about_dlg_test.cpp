// The About box on the Qt backend with the dialog control library: the texts
// it reads from the version resource, how it ends, and what it looks like.

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/about/zorvex_about_dlg.h"
#include "app/version/project_rc_version.h"
#include "platform/application/application.h"
#include "platform/embedded_resources.h"
#include "platform/qt/dialog_library/dialog_library_button.h"
#include "platform/qt/dialog_library/dialog_library_button_face.h"
#include "platform/qt/dialog_library/dialog_library_look.h"
#include "platform/qt/dialog_library/dialog_library_shade.h"
#include "platform/qt/dialog_library/dialog_library_text.h"
#include "platform/qt/painting/rgba_image.h"
#include "platform/winapi.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

// A version resource reduced to what the About box asks of it: the strings
// of block 040904e4 by key, and no resource at all without strings.
class VersionStrings : public VersionOperations {
 public:
  explicit VersionStrings(std::map<std::string, std::string> strings)
      : Strings(std::move(strings)) {}

  // Returns the length of the name, 6, as the real call does on success.
  int GetModuleFileName(HINSTANCE, char* buffer, int size) override {
    return std::snprintf(buffer, static_cast<size_t>(size), "zorvex");
  }
  // A size of 0 tells the caller that there is no version resource. With strings, any size above 0
  // will do, because the block itself is never filled.
  DWORD GetFileVersionInfoSize(const char*, DWORD* handle) override {
    *handle = 0;
    return Strings.empty() ? 0 : 1;
  }
  // Leaves the caller's buffer untouched: VerQueryValue ignores the block and answers from the
  // map.
  BOOL GetFileVersionInfo(const char*, DWORD, DWORD, void*) override { return true; }
  BOOL VerQueryValue(const void*, const char* path, void** value, UINT* length) override {
    // Static, because the caller keeps a pointer to these bytes after the call returns.
    static unsigned char translation[] = {0xE4, 0x04, 0x09, 0x04};  // 0x04E4, then 0x0409
    const std::string wanted = path;
    const std::string prefix = "\\StringFileInfo\\040904e4\\";
    if (wanted == "\\VarFileInfo\\Translation") {
      *value = translation;
      *length = sizeof translation;
      return true;
    }
    // What follows the prefix is the key, so "\StringFileInfo\040904e4\ProductName" looks up
    // "ProductName". A path with another language or code page fails here.
    if (!wanted.starts_with(prefix)) return false;
    const auto found = Strings.find(wanted.substr(prefix.size()));
    // A found value is handed out as a pointer into the map, so this object has to outlive its
    // users. The length reported counts the terminating null as well.
    if (found == Strings.end()) return false;
    *value = found->second.data();
    *length = static_cast<UINT>(found->second.size() + 1);
    return true;
  }

 private:
  std::map<std::string, std::string> Strings;
};

// The three texts of the box as one value, so that a single comparison checks them all and a
// failure prints them all.
struct AboutTexts {
  std::string Version, Copyright, SpecialBuild;
  friend bool operator==(const AboutTexts&, const AboutTexts&) = default;
};

void PrintTo(const AboutTexts& texts, std::ostream* out) {
  *out << "{\"" << texts.Version << "\", \"" << texts.Copyright << "\", \"" << texts.SpecialBuild
       << "\"}";
}

AboutTexts TextsOf(HWND dialog) {
  return {TextOf(GetDlgItem(dialog, IDC_ABOUT_VERSION)),
          TextOf(GetDlgItem(dialog, IDC_ABOUT_COPYRIGHT)),
          TextOf(GetDlgItem(dialog, IDC_ABOUT_SPECIAL_BUILD))};
}

std::string OwnCopyright() {
  const ProjectRCVersion version(nullptr);
  const char* copyright = "";
  EXPECT_TRUE(version.GetLegalCopyright(copyright));
  return copyright;
}

class ZorvexAboutDlgTest : public DialogFixture {
 protected:
  // The library's control classes have to be registered before a box is created from its template.
  void SetUp() override { System.RegisterDialogLibrary(EmbeddedResources()); }
  void TearDown() override { System.UnregisterDialogLibrary(); }

  // Runs an About box; the steps get its window once it is on the screen.
  int RunAbout(zorvexAboutDlg& about, const std::function<void(HWND)>& steps) {
    // The window handle is read inside the step, since it exists only once the box is running.
    return RunWithSteps(about, [&] {
      Exposed(about.HWindow);
      steps(about.HWindow);
    });
  }

  // Copies the texts while the box is up, because its controls are gone when RunAbout returns. The
  // version object is used by reference and must live until then.
  AboutTexts ShownTexts(VersionOperations& version) {
    zorvexAboutDlg about(nullptr, IDD_ABOUT, nullptr, version);
    AboutTexts shown;
    RunAbout(about, [&](HWND dialog) { shown = TextsOf(dialog); });
    return shown;
  }

  QWidget* Control(HWND dialog, int id) const { return Widget(System.GetDlgItem(dialog, id)); }
};

TEST_F(ZorvexAboutDlgTest, ShowsTheProgramsOwnVersionResourceTheSameEachTime) {
  const AboutTexts expected{"zorvex Version 1.0", OwnCopyright(), ""};
  ASSERT_FALSE(expected.Copyright.empty());
  // The second opening shows that nothing left over from the first one changes the texts.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    EXPECT_EQ(ShownTexts(SystemVersionOperations()), expected);
  }
}

TEST_F(ZorvexAboutDlgTest, EachTextComesFromItsOwnKey) {
  const std::map<std::string, std::string> full = {{"ProductName", "zorvex"},
                                                   {"ProductVersion", "2.5"},
                                                   {"LegalCopyright", "Line one\nLine two"},
                                                   {"SpecialBuild", "nightly 17"}};
  // Works on a copy, so each case lacks exactly the one key it names.
  auto without = [&full](const std::string& key) {
    auto strings = full;
    strings.erase(key);
    return strings;
  };
  const std::string longName(300, 'n');
  struct Case {
    const char* Name;
    std::map<std::string, std::string> Strings;
    AboutTexts Shown;
  };
  const std::vector<Case> cases = {
      {"every key", full, {"zorvex Version 2.5", "Line one\nLine two", "nightly 17"}},
      {"no version resource", {}, {"Version", "", ""}},
      {"no product name", without("ProductName"), {"Version", "Line one\nLine two", "nightly 17"}},
      {"no product version",
       without("ProductVersion"),
       {"Version", "Line one\nLine two", "nightly 17"}},
      {"no copyright", without("LegalCopyright"), {"zorvex Version 2.5", "", "nightly 17"}},
      // The line is cut to what the text control holds: 254 characters.
      {"a name longer than the line",
       {{"ProductName", longName}, {"ProductVersion", "2.5"}},
       {longName.substr(0, 254), "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    VersionStrings version(c.Strings);
    EXPECT_EQ(ShownTexts(version), c.Shown);
  }
}

TEST_F(ZorvexAboutDlgTest, OkEnterEscapeAndCloseEndIt) {
  std::vector<DialogEnding> endings = CommonDialogEndings();
  // The key is sent to the OK button itself, after giving it the focus, so this covers the
  // button's own keyboard handling.
  endings.push_back({"Space on OK",
                     [this](HWND d) {
                       Control(d, IDOK)->setFocus();
                       QTest::keyClick(Control(d, IDOK), Qt::Key_Space);
                     },
                     IDOK});
  for (const DialogEnding& ending : endings) {
    SCOPED_TRACE(ending.Name);
    // A new box for each ending, so no run starts from the state another one left.
    zorvexAboutDlg about(nullptr, IDD_ABOUT);
    EXPECT_EQ(RunAbout(about, ending.Do), ending.Code);
    // The object outlives its window, and the handle must be cleared once the window is gone.
    EXPECT_EQ(about.HWindow, nullptr);
  }
}

TEST_F(ZorvexAboutDlgTest, ThePictureButtonShowsItsBitmapAndItsClickLeavesTheBoxOpen) {
  const std::optional<RgbaImage> bitmap = LoadBitmapImage(ResourcesOf(nullptr), IDB_ABOUT_PICTURE);
  ASSERT_TRUE(bitmap);
  zorvexAboutDlg about(nullptr, IDD_ABOUT);
  const int code = RunAbout(about, [&](HWND dialog) {
    auto* button = dynamic_cast<LibraryButton*>(Control(dialog, IDC_ABOUT_PICTURE));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->ShowsPicture());
    // The expected picture is fitted to the button's size by the library's own function. Both
    // images are converted to RGB32, so the comparison is of colours alone, without alpha.
    const QImage picture =
        FittedPicture(QImageOf(*bitmap), button->size()).convertToFormat(QImage::Format_RGB32);
    const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect place(QPoint(), picture.size());
    place.moveCenter(button->rect().center());
    // Copying an area that sticks out of the grabbed image would add blank pixels, so the place is
    // checked before the comparison.
    ASSERT_TRUE(button->rect().contains(place));
    EXPECT_EQ(shown.copy(place), picture);
    MouseClick(button, button->rect().center());
  });
  // The steps end without closing the box, so this code shows that the click did not end it
  // either.
  EXPECT_EQ(code, LeftOpen);
}

// The box opens with the focus on the picture button, whose picture then
// has a dotted frame around it; Tab takes the focus, and the frame, away.
TEST_F(ZorvexAboutDlgTest, TheFocusShowsOnThePictureButtonToo) {
  zorvexAboutDlg about(nullptr, IDD_ABOUT);
  RunAbout(about, [&](HWND dialog) {
    auto* button = dynamic_cast<LibraryButton*>(Control(dialog, IDC_ABOUT_PICTURE));
    ASSERT_NE(button, nullptr);
    const std::optional<RgbaImage> bitmap =
        LoadBitmapImage(ResourcesOf(nullptr), IDB_ABOUT_PICTURE);
    ASSERT_TRUE(bitmap);
    QRect place(QPoint(), FittedPicture(QImageOf(*bitmap), button->size()).size());
    place.moveCenter(button->rect().center());
    // Grabs the button anew at each call, so the same count serves before and after the focus
    // moves.
    const auto markPixels = [&] {
      const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
      // The ring lies just outside the picture. A place from 10 to 41 in both directions gives a
      // ring from 8 to 42, so its top and bottom rows touch no pixel of the picture.
      const QRect ring = place.adjusted(-2, -2, 1, 1);
      int marks = 0;
      for (int x = ring.left(); x <= ring.right(); ++x)
        for (const int y : {ring.top(), ring.bottom()})
          marks += shown.pixel(x, y) == LibraryText.rgb() ? 1 : 0;
      return marks;
    };
    ASSERT_TRUE(button->hasFocus());
    // For a picture 32 pixels wide the two rows hold 70 pixels. With every other one marked that
    // is about 35, well above the limit of 16, so the exact phase of the dots does not matter.
    EXPECT_GT(markPixels(), place.width() / 2) << "every other pixel, above and below";
    PressKey(dialog, Qt::Key_Tab);
    EXPECT_TRUE(Control(dialog, IDOK)->hasFocus());
    // Zero also proves that the text colour does not otherwise occur in these rows, so the count
    // above came from the frame.
    EXPECT_EQ(markPixels(), 0);
    ClickOk(dialog);
  });
}

TEST_F(ZorvexAboutDlgTest, LooksLikeTheLibrarysDialog) {
  zorvexAboutDlg about(nullptr, IDD_ABOUT);
  RunAbout(about, [&](HWND dialog) {
    const QImage pixels = GrabWindow(System, dialog);
    // The grey dialog class, every control of the library's own classes.
    EXPECT_EQ(PixelAt(Pixels(dialog), 1, 1), LibraryFaceColor);
    EXPECT_NE(dynamic_cast<LibraryStatic*>(Control(dialog, IDC_ABOUT_VERSION)), nullptr);
    EXPECT_NE(dynamic_cast<LibraryButton*>(Control(dialog, IDOK)), nullptr);
    int shades = 0;
    // Counts the children by their widget class, as the frame is not looked up by an id here.
    for (const HWND child : Children(dialog))
      shades += dynamic_cast<ShadeFrame*>(Widget(child)) != nullptr;
    EXPECT_EQ(shades, 1);
    SaveScreenshot(dialog, "about-box");
  });
}

// The About box in the running program, through its menu item.
class ZorvexAboutDlgMenuTest : public ShellFixture {
 protected:
  // Positions count from 0, so this is the fourth popup of the menu bar and the first item in it.
  static constexpr int HelpPopup = 3;
  static constexpr int AboutItem = 0;
};

TEST_F(ZorvexAboutDlgMenuTest, HelpAboutOpensTheBoxOverTheFrameTheSameEachTime) {
  Start();
  const AboutTexts expected{"zorvex Version 1.0", OwnCopyright(), ""};
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    AboutTexts shown;
    // The program creates this box itself, so the test reaches it only through the steps. The
    // texts are copied before the click on OK, which destroys the controls.
    RunCommandWithSteps([&] { Choose(HelpPopup, AboutItem); },
                        [&](TDialog& dialog) {
                          EXPECT_NE(dynamic_cast<zorvexAboutDlg*>(&dialog), nullptr);
                          EXPECT_EQ(GetParent(dialog.HWindow), FrameWindow());
                          Exposed(dialog.HWindow);
                          shown = TextsOf(dialog.HWindow);
                          ClickOk(dialog.HWindow);
                        });
    EXPECT_EQ(shown, expected);
    // No modal window may be left over, or the frame would stay blocked for the next opening.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  EXPECT_TRUE(System.IsWindow(FrameWindow()));
}

TEST_F(ZorvexAboutDlgMenuTest, EveryMenuItemIsEnabled) {
  Start();
  for (int p = 0; p < MenuBar()->actions().size(); ++p) {
    // Each popup is examined while the menu is in use, and the menu is closed again before the
    // next one is highlighted.
    Highlight(p, -1);
    for (const QAction* item : Popup(p)->actions())
      if (!item->isSeparator()) {
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
      }
    CloseMenu();
  }
}

}  // namespace
