// The cursor: the wait cursor stands over the arrow until the arrow comes back.

#include <QCursor>
#include <QGuiApplication>

#include "tests/gui/support/gui_fixture.h"

namespace {

// Follows the handles SetCursor returns, each the cursor in force before the call, alongside Qt's
// application-wide override cursor.
class CursorStateTest : public GuiFixture {};

TEST_F(CursorStateTest, TheWaitCursorOverridesTheArrowUntilTheArrowComesBack) {
  const HCURSOR arrow = System.LoadCursor(nullptr, IDC_ARROW);
  const HCURSOR wait = System.LoadCursor(nullptr, IDC_WAIT);
  ASSERT_NE(wait, nullptr);
  EXPECT_NE(wait, arrow);
  EXPECT_EQ(System.LoadCursor(nullptr, 1), nullptr);

  EXPECT_EQ(System.SetCursor(wait), arrow);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt stacks override cursors, so a repeated wait must not push a second one: the single arrow
  // below has to leave none.
  EXPECT_EQ(System.SetCursor(wait), wait);
  EXPECT_EQ(System.SetCursor(arrow), wait);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
