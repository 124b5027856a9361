// OptionTreeWidget on the offscreen platform: every key of its key map, the
// mouse's hit areas, its pictures in light, dark and high-contrast palettes
// and at device pixel ratio 2, and what it tells assistive technology.

#include <OptionTree/option_tree_model.h>
#include <OptionTree/option_tree_widget.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/support/test_output.h"
#include "tests/support/case_name.h"

using OptionTree::NodeKind;

namespace {

// Fruits              a group
//   Apple, Banana       checkable
//   Cherry              locked
// Colours             box-less heading
//   Red, Blue           exclusive
// Solo                a lone item
class Fixture {
 public:
  // Eight rows plus the frame on both sides: with every branch open the whole tree fits without
  // scrolling. The model is filled before the widget gets it, and expandAll follows setModel
  // because it works on the rows the widget then has.
  Fixture() {
    const QModelIndex fruits = model.appendGroup({}, "Fruits", "fruits");
    model.appendItem(fruits, "Apple", "apple");
    model.appendItem(fruits, "Banana", "banana");
    model.appendItem(fruits, "Cherry", "cherry", Qt::Unchecked, NodeKind::Locked);
    const QModelIndex colours = model.appendGroup({}, "Colours", "colours", NodeKind::NoBox);
    model.appendItem(colours, "Red", "red", Qt::Unchecked, NodeKind::Checkable, true);
    model.appendItem(colours, "Blue", "blue", Qt::Unchecked, NodeKind::Checkable, true);
    model.appendItem({}, "Solo", "solo");
    widget.setModel(&model);
    widget.resize(300, 8 * widget.rowHeight() + 2 * widget.frameWidth());
    widget.expandAll();
    widget.show();
    widget.setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
  }

  // Searches by label through every level and stops at the first hit, so labels have to be unique.
  // An unknown label gives an invalid index.
  QModelIndex at(const char* label) const {
    const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, label, 1,
                                              Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
  }

  // Empty when no row is current, as an invalid index has no data.
  std::string current() const { return widget.currentIndex().data().toString().toStdString(); }

  // Every node in order: its label, + or - for an expanded or collapsed
  // group, and its box: [x] checked, [~] mixed, [ ] unchecked.
  std::string summary() const {
    std::string text;
    summarise({}, text);
    return text;
  }

  // Delivers the press straight to the widget and returns once it is handled, so the result can be
  // checked on the next line. The typed text travels with the key as it would from a keyboard.
  void press(Qt::Key key, const QString& typed = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(&widget, &event);
  }

  // Declared before the widget, so that the widget is destroyed first and its model outlives it.
  OptionTreeModel model;
  OptionTreeWidget widget;

 private:
  // Depth first, each node before its children. It walks the model and not the visible rows, so
  // children of a collapsed group are listed too; only the group's sign tells that they are
  // hidden. A box-less node gets no brackets.
  void summarise(const QModelIndex& parent, std::string& text) const {
    for (int row = 0; row < model.rowCount(parent); ++row) {
      const QModelIndex index = model.index(row, 0, parent);
      if (!text.empty()) text += ' ';
      text += index.data().toString().toStdString();
      if (model.hasChildren(index)) text += widget.isExpanded(index) ? "+" : "-";
      const QVariant box = index.data(Qt::CheckStateRole);
      if (box.isValid()) {
        const auto state = box.value<Qt::CheckState>();
        text += state == Qt::Checked ? "[x]" : state == Qt::PartiallyChecked ? "[~]" : "[ ]";
      }
      summarise(index, text);
    }
  }
};

// The state the fixture starts in, and so the expected result of keys that only move the current
// row or do nothing.
const std::string AllOpen =
    "Fruits+[ ] Apple[ ] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]";

// start is the label of the row that is current before the key; current and after are the label
// and the summary expected afterwards.
struct KeyCase {
  const char* Name;
  const char* start;
  bool collapsed;  // everything collapsed before the key
  Qt::Key key;
  const char* current;
  std::string after;
};

class OptionTreeWidgetKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(OptionTreeWidgetKeyTest, MovesAndChangesAsTheKeyMapSays) {
  const KeyCase& c = GetParam();
  Fixture f;
  // Three rows in sight, so that a page is three rows.
  f.widget.resize(300, 3 * f.widget.rowHeight() + 2 * f.widget.frameWidth());
  // Collapsing comes before the current row is chosen, because collapsing a branch moves a current
  // row inside it to the collapsed ancestor.
  if (c.collapsed) f.widget.collapseAll();
  f.widget.setCurrentIndex(f.at(c.start));
  f.press(c.key, c.key == Qt::Key_Plus       ? "+"
                 : c.key == Qt::Key_Minus    ? "-"
                 : c.key == Qt::Key_Asterisk ? "*"
                                             : "");
  EXPECT_EQ(f.current(), c.current);
  EXPECT_EQ(f.summary(), c.after);
  // With three of eight rows in sight, a move can leave the visible part, so the widget has to
  // scroll after it.
  const QRect row = f.widget.visualRect(f.widget.currentIndex());
  EXPECT_TRUE(f.widget.viewport()->rect().contains(row)) << "the current row is in sight";
}

// The same nodes as in AllOpen: collapsing changes the two signs and no box.
const std::string AllShut =
    "Fruits-[ ] Apple[ ] Banana[ ] Cherry[ ] Colours- Red[ ] Blue[ ] Solo[ ]";

// Rows count from Fruits at 0 to Solo at 7 when all is open. Page Down from Fruits lands on 0 + 3,
// Cherry; from Red, 5 + 3 would pass the end and stops at Solo. Page Up from Solo lands on 7 - 3,
// Colours. Space on Fruits gives a mixed group and not a checked one, because the locked Cherry
// stays unchecked. The asterisk opens the current branch only, so Colours stays shut.
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionTreeWidgetKeyTest,
    testing::Values(
        KeyCase{"DownGoesToTheNextRow", "Fruits", false, Qt::Key_Down, "Apple", AllOpen},
        KeyCase{"DownStaysOnTheLastRow", "Solo", false, Qt::Key_Down, "Solo", AllOpen},
        KeyCase{"UpGoesToThePreviousRow", "Colours", false, Qt::Key_Up, "Cherry", AllOpen},
        KeyCase{"UpStaysOnTheFirstRow", "Fruits", false, Qt::Key_Up, "Fruits", AllOpen},
        KeyCase{"DownSkipsCollapsedBranches", "Fruits", true, Qt::Key_Down, "Colours", AllShut},
        KeyCase{"HomeGoesToTheFirstRow", "Blue", false, Qt::Key_Home, "Fruits", AllOpen},
        KeyCase{"EndGoesToTheLastRow", "Apple", false, Qt::Key_End, "Solo", AllOpen},
        KeyCase{"PageDownMovesAPage", "Fruits", false, Qt::Key_PageDown, "Cherry", AllOpen},
        KeyCase{"PageDownStopsAtTheEnd", "Red", false, Qt::Key_PageDown, "Solo", AllOpen},
        KeyCase{"PageUpMovesAPage", "Solo", false, Qt::Key_PageUp, "Colours", AllOpen},
        KeyCase{"PageUpStopsAtTheStart", "Apple", false, Qt::Key_PageUp, "Fruits", AllOpen},
        KeyCase{"RightExpandsACollapsedRow", "Fruits", true, Qt::Key_Right, "Fruits",
                "Fruits+[ ] Apple[ ] Banana[ ] Cherry[ ] Colours- Red[ ] Blue[ ] Solo[ ]"},
        KeyCase{"RightGoesToTheFirstChild", "Fruits", false, Qt::Key_Right, "Apple", AllOpen},
        KeyCase{"RightOnALeafDoesNothing", "Apple", false, Qt::Key_Right, "Apple", AllOpen},
        KeyCase{"LeftCollapsesAnExpandedRow", "Colours", false, Qt::Key_Left, "Colours",
                "Fruits+[ ] Apple[ ] Banana[ ] Cherry[ ] Colours- Red[ ] Blue[ ] Solo[ ]"},
        KeyCase{"LeftGoesToTheParent", "Banana", false, Qt::Key_Left, "Fruits", AllOpen},
        KeyCase{"LeftOnATopLevelLeafDoesNothing", "Solo", false, Qt::Key_Left, "Solo", AllOpen},
        KeyCase{"SpaceChecksByTheRules", "Apple", false, Qt::Key_Space, "Apple",
                "Fruits+[~] Apple[x] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]"},
        KeyCase{"SpaceOnAGroupChecksItsActiveChildren", "Fruits", false, Qt::Key_Space, "Fruits",
                "Fruits+[~] Apple[x] Banana[x] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]"},
        KeyCase{"SpaceOnAnExclusiveRowChecksIt", "Blue", false, Qt::Key_Space, "Blue",
                "Fruits+[ ] Apple[ ] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[x] Solo[ ]"},
        KeyCase{"SpaceOnALockedRowDoesNothing", "Cherry", false, Qt::Key_Space, "Cherry", AllOpen},
        KeyCase{"SpaceOnABoxlessRowDoesNothing", "Colours", false, Qt::Key_Space, "Colours",
                AllOpen},
        KeyCase{"PlusExpands", "Colours", true, Qt::Key_Plus, "Colours",
                "Fruits-[ ] Apple[ ] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]"},
        KeyCase{"MinusCollapses", "Fruits", false, Qt::Key_Minus, "Fruits",
                "Fruits-[ ] Apple[ ] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]"},
        KeyCase{"AsteriskExpandsTheBranch", "Fruits", true, Qt::Key_Asterisk, "Fruits",
                "Fruits+[ ] Apple[ ] Banana[ ] Cherry[ ] Colours- Red[ ] Blue[ ] Solo[ ]"}),
    CaseName());

TEST(OptionTreeWidgetTest, CollapsingAnAncestorMovesTheCurrentRowToIt) {
  Fixture f;
  f.widget.setCurrentIndex(f.at("Banana"));
  // Banana's row disappears with the collapse, so the current row has to move to one that still
  // shows.
  f.widget.collapse(f.at("Fruits"));
  EXPECT_EQ(f.current(), "Fruits");
}

TEST(OptionTreeWidgetTest, TheCurrentRowLeavesARemovedBranchForItsParent) {
  Fixture f;
  f.widget.setCurrentIndex(f.at("Apple"));
  std::vector<std::string> moves;
  QObject::connect(&f.widget, &OptionTreeWidget::currentIndexChanged,
                   [&](const QModelIndex& current, const QModelIndex& previous) {
                     // Reads the labels while the signal is being sent, which also tests its
                     // timing: "Apple>Fruits" is possible only if the removed row can still be
                     // read at that moment.
                     moves.push_back(previous.data().toString().toStdString() + ">" +
                                     current.data().toString().toStdString());
                   });
  f.model.removeBranch(f.at("Apple"));
  EXPECT_EQ(f.current(), "Fruits");
  f.model.clear();
  EXPECT_FALSE(f.widget.currentIndex().isValid());
  // Exactly two moves. In the second, from clear, neither index has a label any more, which leaves
  // the bare ">".
  EXPECT_EQ(moves, (std::vector<std::string>{"Apple>Fruits", ">"}));
  f.press(Qt::Key_Down);  // nothing to move to: no crash, nothing current
  EXPECT_FALSE(f.widget.currentIndex().isValid());
}

TEST(OptionTreeWidgetTest, AModelDeletedUnderTheWidgetLeavesItEmpty) {
  OptionTreeWidget widget;
  auto model = std::make_unique<OptionTreeModel>();
  model->appendItem({}, "Only", "only");
  widget.setModel(model.get());
  widget.setCurrentIndex(model->index(0, 0));
  // Deletes the model while the widget still shows it and has a current row in it. The widget must
  // drop both by itself, since nobody calls setModel again.
  model.reset();
  EXPECT_EQ(widget.model(), nullptr);
  EXPECT_FALSE(widget.currentIndex().isValid());
  widget.resize(200, 100);
  EXPECT_FALSE(widget.grab().isNull()) << "paints without the model";
  // No expectation follows: getting through a key press without a model is the test.
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(&widget, &down);
}

TEST(OptionTreeWidgetTest, TheWidgetIsATabStop) {
  QWidget window;
  auto* before = new QWidget(&window);
  // A plain QWidget takes no keyboard focus by default, and the Tab has to start from a widget
  // that has it.
  before->setFocusPolicy(Qt::StrongFocus);
  // Created after the other child, so it comes next in the tab order. The window owns both
  // children.
  auto* tree = new OptionTreeWidget(&window);
  window.show();
  before->setFocus();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClick(before, Qt::Key_Tab);
  EXPECT_TRUE(tree->hasFocus());
}

// Mouse: where a press lands decides what it does.
TEST(OptionTreeWidgetTest, PressesActOnTheBoxTheExpanderOrTheLabel) {
  Fixture f;
  QWidget* viewport = f.widget.viewport();
  // The widget's rectangles are in viewport coordinates, so clicks are sent to the viewport.
  const auto click = [&](const QPoint& at) { QTest::mouseClick(viewport, Qt::LeftButton, {}, at); };

  click(f.widget.checkBoxRect(f.at("Apple")).center());
  EXPECT_EQ(f.summary(), "Fruits+[~] Apple[x] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]");
  EXPECT_EQ(f.current(), "Apple");

  // Fruits was mixed before this click; the whole summary is compared to show that neither Cherry
  // nor its group moved.
  click(f.widget.checkBoxRect(f.at("Cherry")).center());
  EXPECT_EQ(f.summary(), "Fruits+[~] Apple[x] Banana[ ] Cherry[ ] Colours+ Red[ ] Blue[ ] Solo[ ]")
      << "a locked box stays";

  const QRect banana = f.widget.visualRect(f.at("Banana"));
  // Near the right end of the row, away from its box and expander.
  click(QPoint(banana.right() - 2, banana.center().y()));
  EXPECT_EQ(f.current(), "Banana");
  EXPECT_EQ(f.at("Banana").data(Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Unchecked)
      << "the label selects only";

  // Banana lies outside this branch, so collapsing it gives no reason to move the current row.
  click(f.widget.expanderRect(f.at("Colours")).center());
  EXPECT_FALSE(f.widget.isExpanded(f.at("Colours")));
  EXPECT_EQ(f.current(), "Banana") << "the expander leaves the current row";
  EXPECT_TRUE(f.widget.expanderRect(f.at("Solo")).isEmpty()) << "a leaf has no expander";
}

TEST(OptionTreeWidgetTest, ADoubleClickOnTheLabelExpandsOnTheBoxTogglesTwice) {
  Fixture f;
  QWidget* viewport = f.widget.viewport();
  // Taken once and used for both double clicks: Fruits is the first row, so collapsing and
  // expanding what lies below does not move it.
  const QRect fruits = f.widget.visualRect(f.at("Fruits"));
  // Fruits starts expanded, so the first double click collapses it and the second opens it again.
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(fruits.right() - 2, fruits.center().y()));
  EXPECT_FALSE(f.widget.isExpanded(f.at("Fruits")));
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, QPoint(fruits.right() - 2, fruits.center().y()));
  EXPECT_TRUE(f.widget.isExpanded(f.at("Fruits")));

  QTest::mouseDClick(viewport, Qt::LeftButton, {}, f.widget.checkBoxRect(f.at("Apple")).center());
  EXPECT_EQ(f.summary(), AllOpen) << "checked by the first press, unchecked by the second";
}

// Counts the paints that reach a widget.
class PaintCounter final : public QObject {
 public:
  // Must not outlive its use of the watched widget's events: the tests declare it after the
  // fixture, so it goes first.
  explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    // Lets the event through, so the watched widget still paints.
    return false;
  }
};

// Updates are requested by posted events, so a paint can be counted only after these are
// delivered. The second call handles what is waiting in the event loop besides them.
void DeliverPostedEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

// A change's runs of rows ask for a paint while any of them shows, also
// right after an earlier change was painted, and for none under a
// collapsed branch.
TEST(OptionTreeWidgetTest, AChangePaintsTheViewWhereItsRowsShowOnly) {
  Fixture f;
  f.widget.collapse(f.at("Fruits"));
  // Gets the paint that the collapse asked for out of the way before counting starts.
  DeliverPostedEvents();
  PaintCounter counter(f.widget.viewport());
  // Sets the count back first, so that each result belongs to one change alone.
  const auto paintsAfterChecking = [&](const char* label) {
    counter.paints = 0;
    f.model.setData(f.at(label), Qt::Checked, Qt::CheckStateRole);
    DeliverPostedEvents();
    return counter.paints;
  };
  EXPECT_GT(paintsAfterChecking("Apple"), 0) << "its collapsed group shows and turns mixed";
  // Fruits is mixed after Apple and stays mixed after Banana, because the locked Cherry is still
  // unchecked. The only changed row is hidden.
  EXPECT_EQ(paintsAfterChecking("Banana"), 0) << "the group stays mixed: nothing that shows";
  EXPECT_GT(paintsAfterChecking("Solo"), 0);
  EXPECT_GT(paintsAfterChecking("Red"), 0) << "each change after a paint asks again";
  EXPECT_EQ(f.summary(), "Fruits-[~] Apple[x] Banana[x] Cherry[ ] Colours+ Red[x] Blue[ ] Solo[x]");
}

// A change made while the viewport cannot paint leaves no request behind
// that would swallow the next change's paint.
TEST(OptionTreeWidgetTest, AChangeWhileTheViewCannotPaintLeavesTheNextOneItsPaint) {
  // before puts the widget into a state in which it cannot paint, and after takes it out again.
  struct Interruption {
    const char* name;
    std::function<void(OptionTreeWidget&)> before, after;
  };
  const std::vector<Interruption> interruptions{
      {"hidden", [](OptionTreeWidget& w) { w.hide(); },
       [](OptionTreeWidget& w) {
         w.show();
         EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
       }},
      {"updates disabled", [](OptionTreeWidget& w) { w.setUpdatesEnabled(false); },
       [](OptionTreeWidget& w) { w.setUpdatesEnabled(true); }},
  };
  for (const Interruption& interruption : interruptions) {
    SCOPED_TRACE(interruption.name);
    Fixture f;
    DeliverPostedEvents();
    interruption.before(f.widget);
    // The change whose request for a paint cannot be met while the interruption lasts.
    f.model.setData(f.at("Apple"), Qt::Checked, Qt::CheckStateRole);
    DeliverPostedEvents();
    interruption.after(f.widget);
    DeliverPostedEvents();
    // The counter starts only after the paint due from the interruption's end was delivered. What
    // it counts can then come only from checking Solo.
    PaintCounter counter(f.widget.viewport());
    f.model.setData(f.at("Solo"), Qt::Checked, Qt::CheckStateRole);
    DeliverPostedEvents();
    EXPECT_GT(counter.paints, 0);
  }
}

// Pictures -----------------------------------------------------------------

// A palette of one background, one text colour and one highlight.
QPalette PlainPalette(QColor window, QColor base, QColor text, QColor highlight,
                      QColor highlightedText, QColor disabledText) {
  QPalette palette;
  for (const QPalette::ColorRole role :
       {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
    palette.setColor(role, window);
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(role, text);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, highlightedText);
  // Has to come after the loops: setColor without a group sets every group and would overwrite the
  // disabled colour.
  palette.setColor(QPalette::Disabled, QPalette::Text, disabledText);
  return palette;
}

enum class Theme { Light, Dark, HighContrast };

QPalette PaletteOf(Theme theme) {
  switch (theme) {
    case Theme::Dark:  // as Fusion applications commonly set it
      return PlainPalette(QColor(53, 53, 53), QColor(25, 25, 25), Qt::white, QColor(42, 130, 218),
                          Qt::white, QColor(127, 127, 127));
    case Theme::HighContrast:
      return PlainPalette(Qt::black, Qt::black, Qt::white, Qt::yellow, Qt::black,
                          QColor(0, 255, 0));
    case Theme::Light: break;
  }
  // The light theme is whatever palette the application has.
  return QApplication::palette();
}

// Renders the viewport into an image of its own size times the ratio: a viewport of 280 by 160
// gives 560 by 320 pixels at ratio 2. The ratio is set before rendering, so that the widget paints
// in its usual coordinates and the painter scales. The result does not depend on the screen's own
// ratio.
QImage Picture(OptionTreeWidget& widget, qreal ratio) {
  QImage image(widget.viewport()->size() * ratio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  widget.viewport()->render(&image);
  return image;
}

void Save(const QImage& image, const char* name) {
  const QString path = TestOutputPath(name);
  // A failure here leaves this function only; the calling test goes on with its other checks.
  ASSERT_FALSE(path.isEmpty());
  EXPECT_TRUE(image.save(path)) << name;
}

// The mean lightness inside a box, in device pixels, of the inner half.
double Lightness(const QImage& image, const QRect& box) {
  const auto ratio = static_cast<int>(image.devicePixelRatio());
  // Scales the corner and the size, not the two corners, since a QRect's right edge is left +
  // width - 1. A box of 16 pixels at ratio 2 is 32 device pixels wide; cutting a quarter off each
  // side leaves the middle 16, where the mark is and the outline is not.
  const QRect device(box.topLeft() * ratio, box.size() * ratio);
  const QRect inner = device.adjusted(device.width() / 4, device.height() / 4, -device.width() / 4,
                                      -device.height() / 4);
  double sum = 0;
  // QRect's bottom and right belong to the rectangle, hence <= in both loops.
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x)
      sum += QColor(image.pixel(x, y)).lightness();
  return sum / (inner.width() * inner.height());
}

// The style's focus frame tints the current row by up to this much.
bool Near(QColor shown, QColor wanted) {
  // Compared for each channel on its own: a difference of 23 still counts as near, 24 does not.
  constexpr int Tint = 24;
  return std::abs(shown.red() - wanted.red()) < Tint &&
         std::abs(shown.green() - wanted.green()) < Tint &&
         std::abs(shown.blue() - wanted.blue()) < Tint;
}

// Name also becomes part of the saved picture's file name, so it has to be unique and fit for one.
struct PictureCase {
  const char* Name;
  Theme theme;
  qreal ratio;
};

class OptionTreeWidgetPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(OptionTreeWidgetPictureTest, ThePartialMarkStandsOutFromUnchecked) {
  const PictureCase& c = GetParam();
  Fixture f;
  f.widget.setPalette(PaletteOf(c.theme));
  // Checking Apple alone gives all three states in one picture: Fruits mixed, Apple checked and
  // Solo unchecked.
  f.model.setData(f.at("Apple"), Qt::Checked, Qt::CheckStateRole);
  // No measurement below uses Red; it puts a checked radio into the saved picture.
  f.model.setData(f.at("Red"), Qt::Checked, Qt::CheckStateRole);
  // The highlighted row must not be one whose box is measured, or its background could shift the
  // lightness.
  f.widget.setCurrentIndex(f.at("Banana"));
  const QImage image = Picture(f.widget, c.ratio);
  // Saved before the checks, so that the picture is there to look at when one of them fails.
  Save(image, (std::string("option_tree_widget_") + c.Name + ".png").c_str());

  ASSERT_EQ(image.size(), f.widget.viewport()->size() * c.ratio);
  const double mixed = Lightness(image, f.widget.checkBoxRect(f.at("Fruits")));
  const double unchecked = Lightness(image, f.widget.checkBoxRect(f.at("Solo")));
  const double checked = Lightness(image, f.widget.checkBoxRect(f.at("Apple")));
  // Out of 255: a mark that a person sees at a glance.
  EXPECT_GT(std::abs(mixed - unchecked), 40) << "mixed " << mixed << ", unchecked " << unchecked;
  EXPECT_GT(std::abs(checked - unchecked), 20) << "checked " << checked;
  const QColor base = f.widget.palette().color(QPalette::Base);
  const QColor text = f.widget.palette().color(QPalette::Text);
  const QRect solo = f.widget.visualRect(f.at("Solo"));
  const QRect banana = f.widget.visualRect(f.at("Banana"));
  // The top right corner of Solo's row, where no label reaches, must be exactly the base colour.
  // Image pixels are device pixels, so the point is multiplied by the ratio.
  EXPECT_EQ(QColor(image.pixel(solo.topRight() * c.ratio)), base) << "rows on the base colour";
  // Six pixels in from the right end and compared with a tolerance, since the focus frame can tint
  // this row.
  EXPECT_TRUE(Near(image.pixel(QPoint(banana.right() - 6, banana.center().y()) * c.ratio),
                   f.widget.palette().color(QPalette::Active, QPalette::Highlight)))
      << "the current row in the highlight colour";
  EXPECT_NE(text, base);
}

// The contrast ratio of two colours, as accessibility guidelines define it.
double Contrast(QColor a, QColor b) {
  // Turns each channel from its gamma-encoded value into linear light, then adds the channels
  // weighted by how bright they look.
  auto luminance = [](QColor c) {
    auto linear = [](int v) {
      const double x = v / 255.0;
      return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter and the result
  // is at least 1. Black and white give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The strongest contrast against the background along the box's edge: the
// two outermost pixels all round, where an outline lies.
double OutlineContrast(const QImage& image, const QRect& box, QColor background) {
  const auto ratio = static_cast<int>(image.devicePixelRatio());
  const QRect device(box.topLeft() * ratio, box.size() * ratio);
  // The part left out of the search. A box of 16 at ratio 2 is 32 device pixels wide; 4 come off
  // each side, so the middle 24 by 24 is skipped and only the ring around it counts.
  const QRect inside = device.adjusted(2 * ratio, 2 * ratio, -2 * ratio, -2 * ratio);
  // 1 is the contrast of a colour with itself, the lowest possible value.
  double strongest = 1;
  for (int y = device.top(); y <= device.bottom(); ++y)
    for (int x = device.left(); x <= device.right(); ++x)
      if (!inside.contains(x, y))
        strongest = std::max(strongest, Contrast(image.pixel(x, y), background));
  return strongest;
}

TEST_P(OptionTreeWidgetPictureTest, EmptyBoxesAndRadiosKeepTheirOutlineOnTheBase) {
  const PictureCase& c = GetParam();
  Fixture f;
  f.widget.setPalette(PaletteOf(c.theme));
  // Nothing was checked, so every box in this picture is empty and has only its outline to be seen
  // by.
  const QImage image = Picture(f.widget, c.ratio);
  const QColor base = f.widget.palette().color(QPalette::Base);
  // 3:1, what parts of a user interface need against their surroundings.
  for (const char* label : {"Solo", "Blue", "Cherry"}) {
    // Solo is an ordinary box, Blue an exclusive one and Cherry a locked one, so that each kind of
    // indicator is measured.
    const double contrast = OutlineContrast(image, f.widget.checkBoxRect(f.at(label)), base);
    EXPECT_GE(contrast, 3.0) << label << "'s outline";
  }
}

// Both tests above run for each of these five cases.
INSTANTIATE_TEST_SUITE_P(Palettes, OptionTreeWidgetPictureTest,
                         testing::Values(PictureCase{"light", Theme::Light, 1},
                                         PictureCase{"dark", Theme::Dark, 1},
                                         PictureCase{"high_contrast", Theme::HighContrast, 1},
                                         PictureCase{"ratio2", Theme::Light, 2},
                                         PictureCase{"dark_ratio2", Theme::Dark, 2}),
                         CaseName());

// The right edge of the label's ink in a row: the last column with a pixel
// other than the base colour.
int InkRight(const QImage& image, const QRect& row, QColor base) {
  // Stays -1 for a row without ink. The row's rectangle is used directly as image pixels, so the
  // picture must be at ratio 1, and the row must not be highlighted, as a highlight would count as
  // ink.
  int right = -1;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x)
      if (QColor(image.pixel(x, y)) != base) right = std::max(right, x);
  return right;
}

TEST(OptionTreeWidgetTest, LabelsFollowTheFontAndEndInAnEllipsisWhereTheyDoNotFit) {
  Fixture f;
  // A label that fills most of its row in the widget's font and overflows
  // it in a font half as large again.
  QString label = "Solo";
  // The loop stops once the label is at least three quarters as wide as the row. In a font 1.5
  // times as large it needs at least about 0.75 * 1.5 = 1.125 rows, which cannot fit.
  const QRect room = f.widget.visualRect(f.at("Solo"));
  while (f.widget.fontMetrics().horizontalAdvance(label) < room.width() * 3 / 4) label += " solo";
  // Declared after the fixture, so it is deleted while the widget still shows it, which the widget
  // has to cope with.
  OptionTreeModel model;
  const QModelIndex item = model.appendItem({}, label, "item");
  f.widget.setModel(&model);
  const QColor base = f.widget.palette().color(QPalette::Base);
  const QRect row = f.widget.visualRect(item);
  const int fitting = InkRight(Picture(f.widget, 1), row, base);
  EXPECT_GT(fitting, row.center().x()) << "the whole label";

  QFont larger = f.widget.font();
  larger.setPointSizeF(larger.pointSizeF() * 1.5);
  f.widget.setFont(larger);
  // Asked for again because the row's height follows the font.
  const QRect largerRow = f.widget.visualRect(item);
  const int elided = InkRight(Picture(f.widget, 1), largerRow, base);
  // A label that was merely cut off would have ink up to the row's last columns. Ink that stops
  // earlier but beyond the middle means the text was shortened to fit.
  EXPECT_LT(elided, largerRow.right() - 1) << "ends inside the row";
  EXPECT_GT(elided, largerRow.center().x()) << "fills the row up to the ellipsis";
}

TEST(OptionTreeWidgetTest, AtRatioTwoTheIndicatorsAreDrawnNotMagnified) {
  Fixture f;
  f.model.setData(f.at("Apple"), Qt::Checked, Qt::CheckStateRole);
  const QImage sharp = Picture(f.widget, 2);
  // Plain scaling repeats each pixel in a block of 2 by 2. If the widget had only enlarged an
  // indicator drawn at ratio 1, the two pictures would match inside the box.
  const QImage magnified = Picture(f.widget, 1).scaled(sharp.size());
  const QRect box = f.widget.checkBoxRect(f.at("Apple"));
  const QRect device(box.topLeft() * 2, box.size() * 2);
  int differing = 0;
  for (int y = device.top(); y <= device.bottom(); ++y)
    for (int x = device.left(); x <= device.right(); ++x)
      differing += sharp.pixel(x, y) != magnified.pixel(x, y) ? 1 : 0;
  // More differing pixels than one row of the box holds: over 32 for a box of 16.
  EXPECT_GT(differing, device.width()) << "the check mark is drawn in device pixels";
}

// Screen readers -------------------------------------------------------------

std::string Read(QAccessibleInterface* row) {
  // Puts what a reader is told about a row into one line: name, states in brackets, description,
  // then actions in square brackets. A row without a box gets no check state, so its states begin
  // with a comma, as in "Colours (, expanded)". A radio button is marked at the end by its role.
  const QAccessible::State s = row->state();
  std::string text = row->text(QAccessible::Name).toStdString() + " (";
  if (s.checkable) text += s.checked ? "checked" : s.checkStateMixed ? "mixed" : "not checked";
  if (s.readOnly) text += ", read-only";
  if (s.expandable) text += s.expanded ? ", expanded" : ", collapsed";
  if (s.selected) text += ", selected";
  if (s.focused) text += ", focused";
  if (s.offscreen) text += ", off-screen";
  text += ") " + row->text(QAccessible::Description).toStdString() + " [" +
          row->actionInterface()->actionNames().join(',').toStdString() + "]";
  if (row->role() == QAccessible::RadioButton) text += " radio";
  return text;
}

TEST(OptionTreeWidgetTest, ReadersReadEveryVisibleRowWithItsStatesAndActions) {
  Fixture f;
  f.model.setData(f.at("Cherry"), "Picked by hand", OptionTreeModel::DescriptionRole);
  // Six of the eight rows fit, which puts Blue and Solo off-screen. They must be listed all the
  // same.
  f.widget.resize(300, 6 * f.widget.rowHeight() + 2 * f.widget.frameWidth());
  f.widget.setCurrentIndex(f.at("Apple"));
  QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(&f.widget);
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(tree->role(), QAccessible::Tree);
  ASSERT_EQ(tree->childCount(), 8);
  std::vector<std::string> rows;
  for (int i = 0; i < tree->childCount(); ++i) {
    rows.push_back(Read(tree->child(i)));
    // The way from a child back to its index has to agree with the way there.
    EXPECT_EQ(tree->indexOfChild(tree->child(i)), i);
  }
  // Level and position count from 1, and the position is among siblings: Colours is the second of
  // three top-level rows. Cherry's own description comes before the generated part. It has no
  // actions, since it is locked and has nothing to expand; Colours can be collapsed but not
  // toggled.
  EXPECT_EQ(rows,
            (std::vector<std::string>{
                "Fruits (not checked, expanded) not checked, level 1, 1 of 3 [toggle,collapse]",
                "Apple (not checked, selected, focused) not checked, level 2, 1 of 3 [toggle]",
                "Banana (not checked) not checked, level 2, 2 of 3 [toggle]",
                "Cherry (not checked, read-only) Picked by hand; not checked, level 2, 3 of 3 []",
                "Colours (, expanded) level 1, 2 of 3 [collapse]",
                "Red (not checked) not checked, level 2, 1 of 2 [toggle] radio",
                "Blue (not checked, off-screen) not checked, level 2, 2 of 2 [toggle] radio",
                "Solo (not checked, off-screen) not checked, level 1, 3 of 3 [toggle]",
            }));
  EXPECT_EQ(tree->focusChild(), tree->child(1));

  // Moves from Apple to Banana and checks it. The rows' interfaces are asked for again after each
  // change.
  f.press(Qt::Key_Down);
  f.press(Qt::Key_Space);
  EXPECT_EQ(tree->focusChild(), tree->child(2));
  EXPECT_EQ(Read(tree->child(2)), "Banana (checked, selected, focused) level 2, 2 of 3 [toggle]");
  // Goes through the reader's action and not the mouse or a key. Fruits' three children leave the
  // list, 8 - 3 = 5, and Fruits takes over the current row from the hidden Banana. It reads as
  // mixed, and its action turns from collapse to expand.
  tree->child(0)->actionInterface()->doAction("collapse");
  EXPECT_EQ(tree->childCount(), 5);
  EXPECT_EQ(Read(tree->child(0)),
            "Fruits (mixed, collapsed, selected, focused) level 1, 1 of 3 [toggle,expand]");
}

}  // namespace
