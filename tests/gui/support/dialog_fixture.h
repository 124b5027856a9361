#pragma once
// Driving real dialogs from GUI tests: steps that run inside a dialog's modal
// loop, real clicks on an option tree's parts and on the OK button, keys,
// the template's dialog units in pixels, and screenshots. The helpers work
// on the installed Qt window system, whatever fixture installed it.

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "optiontree/opt_tree.h"
#include "platform/dialogs/dialog.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/support/node_lookup.h"

// What Execute returns when the steps left the dialog open.
inline constexpr int LeftOpen = -1;

// Runs the dialog modally; the steps run inside its modal loop once it is set
// up and shown. A dialog that the steps leave open is ended with LeftOpen, so
// that a failing step never hangs the test.
int RunWithSteps(TDialog& dialog, const std::function<void()>& steps);
// The same for a dialog that a command opens: the steps get the dialog that
// the command is running.
void RunCommandWithSteps(const std::function<void()>& command,
                         const std::function<void(TDialog&)>& steps);

// Every node of the tree, collapsed branches included.
std::vector<const void*> AllNodes(const TOptTree& tree);

// The test dialogs' template font ("helv", 9 points) in dialog base units,
// measured here with Qt, and a template rectangle in pixels.
TSize TemplateBaseUnits();
QRect InPixels(int x, int y, int width, int height);

QWidget* WidgetOf(HWND window);
QRect Geometry(HWND window);
std::string TextOf(HWND window);
// The child windows in creation order.
std::vector<HWND> Children(HWND window);
// Waits until Qt has put the dialog on the screen.
void Exposed(HWND dialog);

// Real clicks in the middle of a node's label, box or button.
void ClickLabel(TOptTree& tree, const std::string& label);
void ClickBox(TOptTree& tree, const std::string& label);
void ClickButton(TOptTree& tree, const std::string& label);
// Presses OK with the mouse.
void ClickOk(HWND dialog);
void PressKey(HWND dialog, Qt::Key key);
// The title bar's Close.
void CloseByTitleBar(HWND dialog);

// A way of ending a modal dialog from its steps, and the code it ends with.
struct DialogEnding {
  const char* Name;
  std::function<void(HWND)> Do;
  int Code;
};
// The ways every dialog ends: OK clicked, Enter, Escape and the title bar's
// Close; a test adds those of its own dialog.
std::vector<DialogEnding> CommonDialogEndings();

// Saves the whole dialog as name.png in the tests' output folder.
void SaveScreenshot(HWND dialog, const std::string& name);

class DialogFixture : public GuiFixture {};
