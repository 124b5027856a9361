// Window scroll bars report what the user does as scroll codes, each action
// ending with SB_ENDSCROLL, and show only the position the program sets.

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "platform/qt/windows/scroll_bar_parts.h"
#include "tests/gui/support/gui_fixture.h"
#include "tests/support/case_name.h"

namespace {

constexpr int ProgramPosition = 10;

int16_t ThumbOf(const RecordedMessage& m) {
  return static_cast<int16_t>(LOWORD(static_cast<uint32_t>(m.L)));
}

// Paints a widget receives while it lives.
class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }

  int Count = 0;
};

class WindowScrollBarTest : public GuiFixture {
 protected:
  void SetUp() override {
    frame.Create();
    window.Create();
    for (int bar : {SB_HORZ, SB_VERT}) {
      window.SetScrollRange(bar, 0, 50);
      window.SetScrollPos(bar, ProgramPosition);
    }
    ShowOnScreen(frame.HWindow);
  }

  QScrollBar* Bar(int bar) const { return ScrollBarWidget(System, window.HWindow, bar); }

  RecordingWindow frame{nullptr, WS_POPUP | WS_VISIBLE, {40, 40, 540, 440}};
  RecordingWindow window{
      &frame, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL, {10, 10, 310, 310}};
};

struct ClickCase {
  const char* Name;
  int Bar;
  QStyle::SubControl Part;
  UINT Code;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.Name; }

class WindowScrollBarClickTest : public WindowScrollBarTest,
                                 public testing::WithParamInterface<ClickCase> {};

TEST_P(WindowScrollBarClickTest, AClickReportsItsCodeThenTheEndAndLeavesTheThumb) {
  QScrollBar* bar = Bar(GetParam().Bar);
  MouseClick(bar, ScrollBarPartRect(*bar, GetParam().Part).center());
  const UINT msg = GetParam().Bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL;
  EXPECT_EQ(window.ScrollCodes(msg), (std::vector<UINT>{GetParam().Code, SB_ENDSCROLL}));
  EXPECT_EQ(bar->value(), ProgramPosition);
  EXPECT_EQ(bar->sliderPosition(), ProgramPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, WindowScrollBarClickTest,
    testing::Values(ClickCase{"DownArrow", SB_VERT, QStyle::SC_ScrollBarAddLine, SB_LINEDOWN},
                    ClickCase{"UpArrow", SB_VERT, QStyle::SC_ScrollBarSubLine, SB_LINEUP},
                    ClickCase{"TroughBelow", SB_VERT, QStyle::SC_ScrollBarAddPage, SB_PAGEDOWN},
                    ClickCase{"TroughAbove", SB_VERT, QStyle::SC_ScrollBarSubPage, SB_PAGEUP},
                    ClickCase{"RightArrow", SB_HORZ, QStyle::SC_ScrollBarAddLine, SB_LINEDOWN},
                    ClickCase{"LeftArrow", SB_HORZ, QStyle::SC_ScrollBarSubLine, SB_LINEUP},
                    ClickCase{"TroughRight", SB_HORZ, QStyle::SC_ScrollBarAddPage, SB_PAGEDOWN},
                    ClickCase{"TroughLeft", SB_HORZ, QStyle::SC_ScrollBarSubPage, SB_PAGEUP}),
    CaseName());

TEST_F(WindowScrollBarTest, DraggingTheThumbTracksThenReportsThePositionAtRelease) {
  QScrollBar* bar = Bar(SB_VERT);
  const QPoint start = ScrollBarPartRect(*bar, QStyle::SC_ScrollBarSlider).center();
  MousePress(bar, start);
  MouseMove(bar, start + QPoint(0, 30));
  MouseMove(bar, start + QPoint(0, 60));
  const QPoint end = start + QPoint(0, 60);
  MouseRelease(bar, end);

  EXPECT_EQ(window.ScrollCodes(WM_VSCROLL),
            (std::vector<UINT>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
  const std::vector<RecordedMessage> messages = window.Received(WM_VSCROLL);
  EXPECT_GT(ThumbOf(messages[0]), ProgramPosition);
  EXPECT_GT(ThumbOf(messages[1]), ThumbOf(messages[0]));
  EXPECT_EQ(ThumbOf(messages[2]), ThumbOf(messages[1]));
  // The program did not take the position, so the thumb goes back.
  EXPECT_EQ(bar->value(), ProgramPosition);
}

TEST_F(WindowScrollBarTest, TheThumbMovesWhereTheProgramPutsItWithinTheRange) {
  window.SetScrollPos(SB_VERT, 30);
  EXPECT_EQ(Bar(SB_VERT)->value(), 30);
  window.SetScrollPos(SB_VERT, 99);
  EXPECT_EQ(Bar(SB_VERT)->value(), 50);
  window.SetScrollRange(SB_VERT, 0, 20);
  EXPECT_EQ(Bar(SB_VERT)->value(), 20);
  EXPECT_TRUE(window.Received(WM_VSCROLL).empty()) << "the program's own moves report nothing";
}

TEST_F(WindowScrollBarTest, EndsOfTheRangeAndTheWheelReportTheirCodes) {
  Bar(SB_VERT)->triggerAction(QAbstractSlider::SliderToMaximum);
  Bar(SB_VERT)->triggerAction(QAbstractSlider::SliderToMinimum);
  EXPECT_EQ(window.ScrollCodes(WM_VSCROLL),
            (std::vector<UINT>{SB_BOTTOM, SB_ENDSCROLL, SB_TOP, SB_ENDSCROLL}));
  EXPECT_EQ(Bar(SB_VERT)->value(), ProgramPosition);

  // One notch away from the user: three lines down. Qt passes a wheel event
  // that the client area leaves on to the window.
  window.Messages.clear();
  QWidget* outer = Widget(window.HWindow);
  QWheelEvent notch(QPointF(20, 20), outer->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(outer, &notch);
  EXPECT_EQ(window.ScrollCodes(WM_VSCROLL),
            (std::vector<UINT>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
}

// Each part is drawn where the style places it, so what the user sees is
// where the clicks land: raised arrow buttons and thumb, the track between
// them, and an arrow button held down drawn flat.
TEST_F(WindowScrollBarTest, EveryPartIsDrawnWhereItsClicksLand) {
  QScrollBar* bar = Bar(SB_VERT);
  const QPalette& palette = bar->palette();
  const auto part = [bar](QStyle::SubControl control) { return ScrollBarPartRect(*bar, control); };
  const auto pixel = [bar](QPoint at) { return bar->grab().toImage().pixel(at); };

  const QRect thumb = part(QStyle::SC_ScrollBarSlider);
  EXPECT_EQ(pixel(thumb.topLeft()), palette.color(QPalette::Light).rgb());
  EXPECT_EQ(pixel(thumb.bottomRight()), palette.color(QPalette::Shadow).rgb());
  EXPECT_EQ(pixel(thumb.center()), palette.color(QPalette::Button).rgb());
  EXPECT_EQ(pixel(part(QStyle::SC_ScrollBarAddPage).center()),
            palette.color(QPalette::Midlight).rgb());
  EXPECT_EQ(pixel(part(QStyle::SC_ScrollBarSubPage).center()),
            palette.color(QPalette::Midlight).rgb());
  const QRect down = part(QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(pixel(down.center()), palette.color(QPalette::ButtonText).rgb()) << "the arrow";
  EXPECT_EQ(pixel(down.topLeft()), palette.color(QPalette::Light).rgb());

  MousePress(bar, down.center());
  EXPECT_EQ(pixel(down.topLeft()), palette.color(QPalette::Dark).rgb()) << "held down";
  MouseRelease(bar, down.center());
  EXPECT_EQ(pixel(down.topLeft()), palette.color(QPalette::Light).rgb());
}

// A click draws the bar once, when Qt next paints, instead of Qt's repaint
// of the pressed part at once, again at the release, and once more for the
// new value.
TEST_F(WindowScrollBarTest, AClickPaintsTheBarOnceAfterwards) {
  QScrollBar* bar = Bar(SB_VERT);
  const QPoint down = ScrollBarPartRect(*bar, QStyle::SC_ScrollBarAddLine).center();
  const auto send = [bar, down](QEvent::Type type) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, down, bar->mapToGlobal(down), Qt::LeftButton, held, {});
    QApplication::sendEvent(bar, &event);
  };
  PaintCounter paints(bar);
  send(QEvent::MouseButtonPress);
  send(QEvent::MouseButtonRelease);
  EXPECT_EQ(paints.Count, 0) << "painted during the click";
  QApplication::processEvents();
  EXPECT_EQ(paints.Count, 1);
}

// The face covers the bar, so Qt paints nothing beneath it, and a kept
// face is drawn anew wherever the thumb has moved.
TEST_F(WindowScrollBarTest, TheOpaqueFaceFollowsTheThumb) {
  QScrollBar* bar = Bar(SB_VERT);
  EXPECT_TRUE(bar->testAttribute(Qt::WA_OpaquePaintEvent)) << "after the style's polish";
  const QPalette& palette = bar->palette();
  const QPoint before = ScrollBarPartRect(*bar, QStyle::SC_ScrollBarSlider).center();
  bar->grab();  // the face at the first position is kept
  window.SetScrollPos(SB_VERT, 50);
  const QImage moved = bar->grab().toImage();
  EXPECT_EQ(moved.pixel(ScrollBarPartRect(*bar, QStyle::SC_ScrollBarSlider).center()),
            palette.color(QPalette::Button).rgb());
  EXPECT_EQ(moved.pixel(before), palette.color(QPalette::Midlight).rgb()) << "the old thumb";
}

}  // namespace
