/*
 * Lets a test act on a dialog while its modal loop blocks the caller. The steps are queued as a Qt
 * call before the dialog starts, so the dialog's own loop delivers them, and the dialog is ended
 * after them. The other helpers find the Qt widget behind a window handle through the installed
 * window system, then send it input or read its state.
 */
#include "tests/gui/support/dialog_fixture.h"

#include "platform/geometry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTest>
#include <cstring>

#include "platform/qt/painting/qt_font.h"
#include "platform/qt/painting/screen_metrics.h"
#include "platform/qt/windows/qt_window_internals.h"
#include "tests/gui/support/test_output.h"

namespace {

// The cast to a reference throws std::bad_cast when another kind of window system is installed.
const QtWindowSystem& Installed() { return dynamic_cast<const QtWindowSystem&>(TheWindowSystem()); }

// Depth first: a node comes before its children, and those before its next sibling. Expansion
// state is not consulted.
void CollectFrom(const TOptNode* first, std::vector<const void*>& nodes) {
  for (const TOptNode* node = first; node != nullptr; node = node->Next) {
    nodes.push_back(node);
    CollectFrom(node->Children.First(), nodes);
  }
}

// The part is a function that gives its rectangle for a node, so label, box and button share this
// code. An unknown label or an empty rectangle fails the test before any click is sent.
void ClickPart(TOptTree& tree, NodePart part, const std::string& label) {
  const TOptNode* node = FindNode(tree, label);
  ASSERT_NE(node, nullptr) << label;
  const TRect rect = PartRect(tree, part, node);
  ASSERT_FALSE(rect.IsEmpty()) << label;
  const TPoint centre = Centre(rect);
  MouseClick(ClientWidget(Installed(), tree.HWindow), {centre.x, centre.y});
}

}  // namespace

int RunWithSteps(TDialog& dialog, const std::function<void()>& steps) {
  // A queued call of an object that goes with this frame: it never outlives
  // the dialog, even when Execute fails before its loop runs.
  QObject context;
  QMetaObject::invokeMethod(
      &context,
      [&dialog, &steps] {
        steps();
        dialog.EndDialog(LeftOpen);
      },
      Qt::QueuedConnection);
  return dialog.Execute();
}

void RunCommandWithSteps(const std::function<void()>& command,
                         const std::function<void(TDialog&)>& steps) {
  // Destroying the context on return drops a call that is still pending, so the captured reference
  // to the steps cannot be used after this function ends.
  QObject context;
  QMetaObject::invokeMethod(
      &context,
      [&steps] {
        QWidget* modal = QApplication::activeModalWidget();
        TWindow* object =
            modal ? Installed().GetWindowObject(WindowOfWidget(Installed(), modal)) : nullptr;
        auto* dialog = dynamic_cast<TDialog*>(object);
        // A null object also casts to null, so having no modal widget and having a modal window
        // that is not a TDialog both end here.
        if (dialog == nullptr) {
          ADD_FAILURE() << "the command runs no dialog";
          return;
        }
        steps(*dialog);
        dialog->EndDialog(LeftOpen);
      },
      Qt::QueuedConnection);
  // Blocks while the command's dialog is open; the queued steps run inside this call.
  command();
}

std::vector<const void*> AllNodes(const TOptTree& tree) {
  std::vector<const void*> nodes;
  CollectFrom(tree.Roots.First(), nodes);
  return nodes;
}

TSize TemplateBaseUnits() {
  LOGFONT logFont;
  // Points to pixels: at 96 dpi, 9 * 96 / 72 = 12. The negative sign asks for character height
  // rather than cell height.
  logFont.lfHeight = -MulDiv(9, ScreenDpiY(), 72);
  logFont.lfWeight = FW_NORMAL;
  std::strcpy(logFont.lfFaceName, "helv");
  const QFontMetrics metrics(FontFromLogFont(logFont));
  int width = 0;
  for (const char* letters : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz"})
    for (const char* c = letters; *c != '\0'; ++c) width += metrics.horizontalAdvance(QChar(*c));
  // The average width of the 52 letters, rounded to nearest by adding half the divisor: a total of
  // 338 gives 364 / 52 = 7.
  return {(width + 26) / 52, metrics.ascent() + metrics.descent()};
}

QRect InPixels(int x, int y, int width, int height) {
  // A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
  // height. With a base of 6 by 16, 100 x 60 units become 150 x 120 pixels.
  const TSize base = TemplateBaseUnits();
  return {MulDiv(x, base.cx, 4), MulDiv(y, base.cy, 8), MulDiv(width, base.cx, 4),
          MulDiv(height, base.cy, 8)};
}

QWidget* WidgetOf(HWND window) { return WindowWidget(Installed(), window); }

QRect Geometry(HWND window) { return WidgetOf(window)->geometry(); }

std::string TextOf(HWND window) {
  char text[256] = {};
  Installed().GetWindowText(window, text, sizeof text);
  return text;
}

std::vector<HWND> Children(HWND window) {
  // Returns a copy, so a caller can go on using the list while windows are created or destroyed.
  // An unknown window gives an empty list.
  const WindowRecord* record = Installed().Private().Find(window);
  return record ? record->Children : std::vector<HWND>{};
}

void Exposed(HWND dialog) { ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog))); }

void ClickLabel(TOptTree& tree, const std::string& label) {
  ClickPart(tree, &TOptTree::TextRect, label);
}

void ClickBox(TOptTree& tree, const std::string& label) {
  ClickPart(tree, &TOptTree::BoxRect, label);
}

void ClickButton(TOptTree& tree, const std::string& label) {
  ClickPart(tree, &TOptTree::ButtonRect, label);
}

void ClickOk(HWND dialog) {
  QWidget* ok = WidgetOf(Installed().GetDlgItem(dialog, IDOK));
  ASSERT_NE(ok, nullptr);
  MouseClick(ok, ok->rect().center());
}

void PressKey(HWND dialog, Qt::Key key) { QTest::keyClick(ClientWidget(Installed(), dialog), key); }

void CloseByTitleBar(HWND dialog) { WidgetOf(dialog)->close(); }

std::vector<DialogEnding> CommonDialogEndings() {
  return {
      {"OK clicked", [](HWND d) { ClickOk(d); }, IDOK},
      {"Enter", [](HWND d) { PressKey(d, Qt::Key_Return); }, IDOK},
      {"Escape", [](HWND d) { PressKey(d, Qt::Key_Escape); }, IDCANCEL},
      {"title bar's Close", [](HWND d) { CloseByTitleBar(d); }, IDCANCEL},
  };
}

void SaveScreenshot(HWND dialog, const std::string& name) {
  const std::string path = TestOutputPath(QString::fromStdString(name + ".png")).toStdString();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(Installed().SaveScreenshot(dialog, path)) << path;
}
