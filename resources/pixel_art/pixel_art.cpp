/*
 * Reads the text format line by line in one forward pass. Each header starts an image with a fresh
 * legend and palette; the legend then maps each pixel character to a palette index, or to -1 for
 * transparent. Errors found on the way are thrown as PixelArtError with the number of the line
 * last read, so a caller gets all images or none.
 */
#include "resources/pixel_art/pixel_art.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

namespace {

constexpr int Transparent = -1;

class Parser {
 public:
  explicit Parser(std::istream& text) : Text(text) {}

  std::vector<PixelArtImage> Images() {
    std::vector<PixelArtImage> images;
    while (std::optional<std::string> line = NextLine()) images.push_back(Image(*line));
    // Callers can rely on at least one image; DesktopPicture does.
    if (images.empty()) Fail("no image");
    return images;
  }

 private:
  // The next line that is neither empty nor a comment.
  std::optional<std::string> NextLine() {
    std::string line;
    while (std::getline(Text, line)) {
      // Skipped lines count too, so errors name the line's place in the file.
      ++LineNumber;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // This holds between pixel rows as well, so a row beginning with '#' would vanish; Legend
      // prevents that by refusing the character.
      if (!line.empty() && line[0] != '#') return line;
    }
    return std::nullopt;
  }

  std::string RequireLine(const char* what) {
    std::optional<std::string> line = NextLine();
    // Fail never returns, so the dereference below always has a line.
    if (!line) Fail(std::string("missing ") + what);
    return *line;
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw PixelArtError("line " + std::to_string(LineNumber) + ": " + message);
  }

  PixelArtImage Image(const std::string& header) {
    std::istringstream words(header);
    std::string keyword;
    PixelArtImage image;
    words >> keyword >> image.Width >> image.Height >> image.BitsPerPixel;
    const bool sizeValid =
        image.Width > 0 && image.Height > 0 && image.Width <= 256 && image.Height <= 256;
    const bool depthValid =
        image.BitsPerPixel == 1 || image.BitsPerPixel == 4 || image.BitsPerPixel == 8;
    if (keyword != "image" || !words || !sizeValid || !depthValid)
      Fail("expected: image WIDTH HEIGHT 1|4|8");

    // Must run before the rows are read: it consumes the colour lines through "rows" and fills the
    // palette.
    std::map<char, int> legend = Legend(image);
    for (int y = 0; y < image.Height; ++y) {
      const std::string row = RequireLine("pixel row");
      if (static_cast<int>(row.size()) != image.Width)
        Fail("row of " + std::to_string(row.size()) + " pixels, expected " +
             std::to_string(image.Width));
      for (const char c : row) {
        const auto entry = legend.find(c);
        if (entry == legend.end()) Fail(std::string("character '") + c + "' not in the legend");
        image.Indices.push_back(entry->second);
      }
    }
    return image;
  }

  // The colour lines up to "rows".
  std::map<char, int> Legend(PixelArtImage& image) {
    std::map<char, int> legend;
    for (std::string line = RequireLine("rows"); line != "rows"; line = RequireLine("rows")) {
      std::istringstream words(line);
      std::string keyword;
      std::string symbol;
      std::string value;
      words >> keyword >> symbol >> value;
      if (keyword != "colour" || symbol.size() != 1 || value.empty())
        Fail("expected: colour CHAR RRGGBB|transparent");
      if (symbol[0] == '#') Fail("'#' starts a comment and cannot stand for a colour");
      if (legend.contains(symbol[0])) Fail("character '" + symbol + "' given twice");
      // Transparent takes no palette slot: after two colours and a transparent entry, the next
      // colour gets index 2.
      legend[symbol[0]] = value == "transparent" ? Transparent : PaletteIndex(image, value);
    }
    return legend;
  }

  int PaletteIndex(PixelArtImage& image, const std::string& hex) {
    size_t used = 0;
    uint32_t rgb = 0;
    // std::invalid_argument and std::out_of_range both derive from std::logic_error, so text
    // without digits and values too large end in the same message.
    try {
      rgb = static_cast<uint32_t>(std::stoul(hex, &used, 16));
    } catch (const std::logic_error&) {
      Fail("colour '" + hex + "' is not RRGGBB");
    }
    // std::stoul stops quietly at the first character that is no hex digit: "12345g" gives used =
    // 5 and is refused here.
    if (used != 6 || hex.size() != 6) Fail("colour '" + hex + "' is not RRGGBB");
    if (image.Palette.size() >= (size_t{1} << image.BitsPerPixel))
      Fail("more colours than " + std::to_string(image.BitsPerPixel) + " bits hold");
    image.Palette.push_back(rgb);
    return static_cast<int>(image.Palette.size()) - 1;
  }

  std::istream& Text;
  int LineNumber = 0;
};

}  // namespace

bool PixelArtImage::HasTransparency() const {
  return std::find(Indices.begin(), Indices.end(), Transparent) != Indices.end();
}

std::vector<PixelArtImage> ParsePixelArt(std::istream& text) { return Parser(text).Images(); }
