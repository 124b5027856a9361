#pragma once
// Driving real dialogs from GUI tests: steps that run inside a dialog's modal
// loop, real clicks on an option tree's parts, the template's dialog units in
// pixels, and screenshots.

#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "optiontree/opt_tree.h"
#include "platform/dialogs/dialog.h"
#include "tests/gui/gui_fixture.h"

// What Execute returns when the steps left the dialog open.
inline constexpr int LeftOpen = -1;

// Runs the dialog modally; the steps run inside its modal loop once it is set
// up and shown. A dialog that the steps leave open is ended with LeftOpen, so
// that a failing step never hangs the test.
int RunWithSteps(TDialog& dialog, const std::function<void()>& steps);
// The same for a dialog that some command opens: the steps get the dialog
// that the command is running.
void RunCommandWithSteps(const std::function<void()>& command,
                         const std::function<void(TDialog&)>& steps);

TOptNode* FindNode(const TOptTree& tree, const std::string& label);
// Every node of the tree, collapsed branches included.
std::vector<const void*> AllNodes(const TOptTree& tree);

class DialogTest : public GuiTest {
 protected:
  // The test dialogs' template font ("helv", 9 points) in dialog base units,
  // measured here with Qt.
  static TSize TemplateBaseUnits();
  static QRect InPixels(int x, int y, int width, int height);

  QRect Geometry(HWND window) const { return Widget(window)->geometry(); }
  std::string TextOf(HWND window) const;
  // The child windows in creation order.
  std::vector<HWND> Children(HWND window) const;
  // Waits until Qt has put the dialog on the screen.
  void Exposed(HWND dialog) const;

  // Real clicks in the middle of a node's label, box or button.
  void ClickLabel(TOptTree& tree, const std::string& label) const;
  void ClickBox(TOptTree& tree, const std::string& label) const;
  void ClickButton(TOptTree& tree, const std::string& label) const;
  // Presses OK with the mouse.
  void ClickOk(HWND dialog) const;
  void PressKey(HWND dialog, Qt::Key key) const;

  // Saves the whole dialog as name.png in the tests' output folder.
  void SaveScreenshot(HWND dialog, const std::string& name) const;

 private:
  void ClickPart(TOptTree& tree, void (TOptTree::*part)(const TOptNode*, TRect&) const,
                 const std::string& label) const;
};
