// UTF-16 to code page 1252, with a question mark for what it cannot show.

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page_1252.h"

TEST(CodePage1252Test, Utf16BecomesCodePage1252) {
  struct Case {
    std::u16string Utf16;
    std::string Expected;
  };
  for (const Case& c :
       {Case{u"plain", "plain"}, Case{u"Copyright \u00A9 2026", "Copyright \xA9 2026"},
        Case{u"\u20AC \u2122 \u0178", "\x80 \x99 \x9F"}, Case{u"\u4E2D", "?"},
        Case{u"a\U0001F600b", "a?b"}, Case{u"\xD800x", "?x"}, Case{u"\u0081", "\x81"}}) {
    EXPECT_EQ(Utf16ToCp1252(c.Utf16), c.Expected);
  }
}
