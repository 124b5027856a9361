// The frame's menu bar in a frame too narrow for its titles in one row: the
// titles wrap onto further rows inside the bar, no extension button shows,
// the client area starts below the last row, and every title is reached by
// the mouse where it shows and by the keys in order, its popup opening
// under it.

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <set>

#include "platform/qt/windows/wrapping_menu_bar.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

constexpr int NarrowWidth = 150;

class WrappingMenuBarTest : public ShellFixture {
 protected:
  void SetUp() override { Start(); }

  WrappingMenuBar& Bar() const { return dynamic_cast<WrappingMenuBar&>(*MenuBar()); }
  void SetFrameWidth(int width) {
    FrameWidget()->resize(width, 300);
    QCoreApplication::processEvents();
  }
  QAction* Title(int position) const { return MenuBar()->actions().value(position); }
  // What the screen shows near the top left corner of the title, as the
  // frame last painted it (not as the bar would paint it afresh).
  QColor OnScreen(int position) const {
    const QImage screen = FrameWidget()->screen()->grabWindow(FrameWidget()->winId()).toImage();
    const QPoint corner = Bar().TitleRect(Title(position)).topLeft() + QPoint(2, 2);
    return screen.pixelColor(Bar().mapTo(FrameWidget(), corner));
  }
  // The title's popup is open, its top left just under the title where it shows.
  void ExpectOpenUnder(int position) const {
    QMenu* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup, Title(position)->menu());
    EXPECT_EQ(popup->pos(),
              Bar().mapToGlobal(Bar().TitleRect(Title(position)).bottomLeft() + QPoint(0, 1)));
  }
};

// Where a title shows and how many rows there are, at a wide and a narrow width.
TEST_F(WrappingMenuBarTest, TitlesWrapInsideTheBarAboveTheClientArea) {
  struct Case {
    int Width;
    bool Wraps;
  };
  for (const Case& c : {Case{640, false}, Case{NarrowWidth, true}}) {
    SCOPED_TRACE(c.Width);
    SetFrameWidth(c.Width);
    std::set<int> rowTops;
    QRect previous;
    for (QAction* title : MenuBar()->actions()) {
      SCOPED_TRACE(title->text().toStdString());
      const QRect place = Bar().TitleRect(title);
      EXPECT_FALSE(place.isEmpty());
      EXPECT_TRUE(Bar().rect().contains(place));
      EXPECT_FALSE(place.intersects(previous));
      EXPECT_EQ(Bar().TitleAt(place.center()), title);
      rowTops.insert(place.top());
      previous = place;
    }
    EXPECT_EQ(rowTops.size() > 1, c.Wraps);
    const auto* extension = Bar().findChild<QToolButton*>();
    EXPECT_TRUE(extension == nullptr || !extension->isVisible() || extension->size().isEmpty());
    EXPECT_EQ(Bar().geometry().top(), 0);
    EXPECT_EQ(Bar().width(), c.Width);
    EXPECT_EQ(Client(FrameWindow())->geometry().top(), Bar().geometry().bottom() + 1);
  }
}

// F10 and Right go along every title in order, across the rows and back to
// the first; Down opens each one's popup under it and Right in the popup
// opens the next one's; a mnemonic opens a title on the second row.
TEST_F(WrappingMenuBarTest, TheKeysReachEveryTitleInOrderAcrossTheRows) {
  SetFrameWidth(NarrowWidth);
  const qsizetype count = MenuBar()->actions().size();
  Key(Qt::Key_F10);
  for (int p = 0; p <= count; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(ActiveTitle(), Title(p % count)->text());
    EXPECT_EQ(OpenPopup(), nullptr);
    Key(Qt::Key_Right);
  }
  Key(Qt::Key_Down);
  for (int p = 1; p < count; ++p) {
    SCOPED_TRACE(p);
    ExpectOpenUnder(p);
    Key(Qt::Key_Right);
  }
  Key(Qt::Key_Escape);
  Key(Qt::Key_Escape);
  EXPECT_EQ(ActiveTitle(), QString());
  Key(Qt::Key_H, Qt::AltModifier);
  ExpectOpenUnder(static_cast<int>(count) - 1);
  Key(Qt::Key_Escape);
  Key(Qt::Key_Escape);
}

// The highlight of a title on a further row shows, and goes, as the keys move it.
TEST_F(WrappingMenuBarTest, TheHighlightOfATitleOnAFurtherRowShows) {
  SetFrameWidth(NarrowWidth);
  const int last = static_cast<int>(MenuBar()->actions().size()) - 1;
  ASSERT_GT(Bar().TitleRect(Title(last)).top(), Bar().TitleRect(Title(0)).top());
  const QColor plain = OnScreen(last);
  Key(Qt::Key_F10);
  Key(Qt::Key_Left);
  EXPECT_NE(OnScreen(last), plain);
  Key(Qt::Key_Left);
  EXPECT_EQ(OnScreen(last), plain);
  Key(Qt::Key_Escape);
}

// A click opens the title's popup under it, wherever the title shows; with a
// popup open, the mouse moving onto another title opens that one's; a click
// on the open title closes it.
TEST_F(WrappingMenuBarTest, TheMouseOpensEveryTitleWhereItShows) {
  SetFrameWidth(NarrowWidth);
  const auto at = [this](int position) {
    return Bar().mapTo(FrameWidget(), Bar().TitleRect(Title(position)).center());
  };
  const qsizetype count = MenuBar()->actions().size();
  for (int p = 0; p < count; ++p) {
    SCOPED_TRACE(p);
    MouseClick(FrameWidget(), at(p));
    QCoreApplication::processEvents();
    ExpectOpenUnder(p);
    MouseClick(FrameWidget(), at(p));
    QCoreApplication::processEvents();
    EXPECT_EQ(OpenPopup(), nullptr);
  }
  MouseClick(FrameWidget(), at(0));
  for (int p = 1; p < count; ++p) {
    SCOPED_TRACE(p);
    MouseMove(FrameWidget(), at(p));
    QCoreApplication::processEvents();
    ExpectOpenUnder(p);
  }
  CloseMenu();
}

}  // namespace
