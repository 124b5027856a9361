/*
 * Builds the application on the fixture's window system and drives its menus through Qt. Construct
 * sets the start-up data and makes the application, Start also initializes it without a loop, and
 * RunWhile enters the loop with the test's code queued inside. The menu functions find popups by
 * their position in the menu bar. Highlight, CloseMenu, Choose and Key end by processing pending
 * events, so a test sees the result at once; PressKey does not.
 */
#include "tests/gui/support/shell_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include "platform/embedded_resources.h"

// Applications made in a test body take the program's resources too.
ShellFixture::ShellFixture() {
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});
}

// The application goes while its window system is still there.
ShellFixture::~ShellFixture() { Application.reset(); }

void ShellFixture::Construct(int cmdShow, std::unique_ptr<TApplication> app) {
  SetStartupInfo({.CmdShow = cmdShow, .Resources = EmbeddedResources()});
  // An application passed in was constructed before this call, so only a zorvexApp made here is
  // built after the start-up data above is set.
  Application = app ? std::move(app) : std::make_unique<zorvexApp>();
}

void ShellFixture::Start(int cmdShow) {
  Construct(cmdShow);
  App().InitInstance();
}

int ShellFixture::RunWhile(const std::function<void()>& whileRunning) {
  if (!Application) Construct();
  // Queued before Run, which does not return until the loop ends; the call waits for the loop to
  // pick it up.
  QMetaObject::invokeMethod(
      &Context,
      [this, whileRunning] {
        whileRunning();
        // Queued again, not checked at once, so the loop can first act on a quit or close made by
        // whileRunning.
        QMetaObject::invokeMethod(
            &Context,
            [this] {
              TFrameWindow* frame = App().MainWindow;
              // No frame or no window counts as closed; otherwise destroying the frame is what
              // lets Run return.
              if (frame == nullptr || frame->HWindow == nullptr) return;
              ADD_FAILURE() << "the message loop did not end";
              frame->Destroy();
            },
            Qt::QueuedConnection);
      },
      Qt::QueuedConnection);
  return App().Run();
}

TDecoratedFrame& ShellFixture::Frame() const {
  return dynamic_cast<TDecoratedFrame&>(*App().MainWindow);
}

QMenuBar* ShellFixture::MenuBar() const { return FrameWidget()->findChild<QMenuBar*>(); }

QMenu* ShellFixture::Popup(int position) const {
  // value() gives null for a position out of range, so Popup then returns null.
  QAction* title = MenuBar()->actions().value(position);
  return title ? title->menu() : nullptr;
}

TStatusBar& ShellFixture::StatusBar() const { return *Frame().GetStatusBar(); }

void ShellFixture::Highlight(int popup, int item) {
  MenuBar()->setActiveAction(MenuBar()->actions().value(popup));
  if (item >= 0) Popup(popup)->setActiveAction(Popup(popup)->actions().value(item));
  QCoreApplication::processEvents();
}

void ShellFixture::CloseMenu() {
  for (QAction* title : MenuBar()->actions())
    if (title->menu()->isVisible()) QTest::keyClick(title->menu(), Qt::Key_Escape);
  QCoreApplication::processEvents();
}

void ShellFixture::Choose(int popup, int item) {
  MenuBar()->setActiveAction(MenuBar()->actions().value(popup));
  QMenu* menu = Popup(popup);
  QTest::mouseClick(menu, Qt::LeftButton, {},
                    menu->actionGeometry(menu->actions().value(item)).center());
  QCoreApplication::processEvents();
}

void ShellFixture::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(FrameWidget()->windowHandle(), key, modifiers);
}

void ShellFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // QTest sends to the window it is given, so the open popup has to be picked here.
  if (QMenu* popup = OpenPopup())
    QTest::keyClick(popup->windowHandle(), key, modifiers);
  else
    PressKey(key, modifiers);
  QCoreApplication::processEvents();
}

QMenu* ShellFixture::OpenPopup() const {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QString ShellFixture::ActiveTitle() const {
  const QAction* active = MenuBar()->activeAction();
  return active != nullptr ? active->text() : QString();
}
