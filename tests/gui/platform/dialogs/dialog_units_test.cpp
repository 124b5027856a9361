// Dialog units in pixels: the base units come from the alphabet's average
// width, rounded half up, and the cell height; each coordinate converts on
// its own, rounded as MulDiv rounds.

#include "platform/dialogs/dialog_units.h"

#include <gtest/gtest.h>

namespace {

// A font whose 52 letters are together exactly the given number of pixels
// wide: each letter the whole part of the average, the first few one more.
class AlphabetFont : public TFontImpl {
 public:
  AlphabetFont(int alphabetWidth, int cellHeight) {
    constexpr int Letters = 52;
    AdvanceTable advances{};
    int letter = 0;
    for (unsigned char c : std::string_view("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
      advances[c] = alphabetWidth / Letters + (letter++ < alphabetWidth % Letters ? 1 : 0);
    SetMetrics(advances, cellHeight);
  }
};

TEST(DialogUnitsTest, BaseUnitsAreTheRoundedAverageWidthAndTheCellHeight) {
  struct Case {
    int AlphabetWidth;
    int CellHeight;
    TSize Base;
  };
  for (const Case& c : {Case{416, 16, {8, 16}}, Case{337, 15, {6, 15}}, Case{338, 15, {7, 15}},
                        Case{0, 0, {0, 0}}}) {
    EXPECT_EQ(BaseUnitsOf(AlphabetFont(c.AlphabetWidth, c.CellHeight)).cx, c.Base.cx)
        << c.AlphabetWidth;
    EXPECT_EQ(BaseUnitsOf(AlphabetFont(c.AlphabetWidth, c.CellHeight)).cy, c.Base.cy);
  }
}

TEST(DialogUnitsTest, EachCoordinateConvertsOnItsOwn) {
  // With base units 7 x 15: x 10 -> 17.5 -> 18, width 135 -> 236.25 -> 236,
  // y 10 -> 18.75 -> 19, height 107 -> 200.6 -> 201.
  const TRect placed = DialogUnitsToPixels(10, 10, 135, 107, {7, 15});
  EXPECT_EQ(placed.left, 18);
  EXPECT_EQ(placed.top, 19);
  EXPECT_EQ(placed.Width(), 236);
  EXPECT_EQ(placed.Height(), 201);
}

}  // namespace
