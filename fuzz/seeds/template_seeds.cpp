// Menus, dialog templates, accelerator tables and string blocks: the
// program's own, and ones with missing end marks, counts above the items
// present, texts without their terminator, sizes past the end and popups
// nested deeper than any menu.

#include <string>

#include "fuzz/seeds/seed_set.h"
#include "fuzz/support/byte_writer.h"
#include "platform/control_styles.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_file.h"

namespace {

// Flag in the first word of an accelerator entry that marks the table's last one.
constexpr uint16_t LastAccelerator = 0x80;

void Add(SeedSet& seeds, std::string_view target, const std::string& name, Bytes bytes) {
  seeds.Add(target, name, std::move(bytes));
}

// The prefix keeps resource names apart from the handmade seeds of the same target, which would
// otherwise be replaced under an equal name.
void AddOriginals(SeedSet& seeds, const ResourceFile& program, std::string_view target,
                  uint16_t type, const std::string& prefix) {
  for (auto& [name, bytes] : OriginalsOfType(program, type))
    Add(seeds, target, prefix + name, std::move(bytes));
}

// ---- menus

void MenuHeader(ByteWriter& out) {
  out.U16(0);  // version
  out.U16(0);  // no header extra
}

// Each popup is the last item of its level and holds only the next one, so a single MF_END per
// level closes everything. Depth 0 gives the header and the item "x"; depth 2 gives P, P, x. A
// popup has no command word, which is why only the innermost item writes one before its text.
Bytes NestedPopups(int depth) {
  ByteWriter out;
  MenuHeader(out);
  for (int i = 0; i < depth; ++i) {
    out.U16(MF_POPUP | MF_END);
    out.Utf16z("P");
  }
  out.U16(MF_END);
  out.U16(1);
  out.Utf16z("x");
  return out.Data();
}

void AddMenuSeeds(SeedSet& seeds, const ResourceFile& program) {
  constexpr std::string_view target = "menu_template";
  AddOriginals(seeds, program, target, RT_MENU, "program-menu-");
  Add(seeds, target, "empty", {});
  ByteWriter versionOne;
  versionOne.U16(1);
  versionOne.U16(0);
  versionOne.U16(MF_END);
  versionOne.U16(1);
  versionOne.Utf16z("x");
  Add(seeds, target, "version-one", versionOne.Data());
  // The header announces 65535 further bytes before the first item, and the data stops right
  // there.
  ByteWriter extra;
  extra.U16(0);
  extra.U16(0xFFFF);
  Add(seeds, target, "header-extra-past-end", extra.Data());
  ByteWriter noEnd;
  MenuHeader(noEnd);
  // None of the items carries MF_END, so a reader finds the end of the menu only by running out of
  // data.
  for (uint16_t command = 1; command <= 3; ++command) {
    noEnd.U16(0);
    noEnd.U16(command);
    noEnd.Utf16z("Item");
  }
  Add(seeds, target, "no-end-item", noEnd.Data());
  // The last two bytes are the zero unit after "x"; without them the text runs up to the end of
  // the data.
  Bytes unterminated = NestedPopups(0);
  unterminated.resize(unterminated.size() - 2);
  Add(seeds, target, "text-unterminated", unterminated);
  // MF_POPUP promises a level of items below, but nothing follows the popup's text.
  ByteWriter popupAtEnd;
  MenuHeader(popupAtEnd);
  popupAtEnd.U16(MF_POPUP | MF_END);
  popupAtEnd.Utf16z("P");
  Add(seeds, target, "popup-at-end-without-items", popupAtEnd.Data());
  Add(seeds, target, "popups-16-deep", NestedPopups(16));
  Add(seeds, target, "popups-17-deep", NestedPopups(17));
  Add(seeds, target, "popups-300-deep", NestedPopups(300));
}

// ---- dialog templates

void DialogHeader(ByteWriter& out, uint32_t style, uint16_t items) {
  // The fields written here fix the offsets that AddDialogSeeds patches: the item count at 8,
  // after two DWORDs, then x at 10, y at 12, width at 14 and height at 16. The header ends at 18.
  out.U32(style);
  out.U32(0);  // extended style
  out.U16(items);
  for (int i = 0; i < 4; ++i) out.U16(10);  // x, y, width, height
}

// Style, position, size and id of an item, on its DWORD boundary.
void ItemHeader(ByteWriter& out) {
  // The boundary counts from the start of the template, which holds because the writer contains
  // nothing else.
  out.AlignTo(4);
  out.U32(WS_CHILD | WS_VISIBLE);
  out.U32(0);
  for (int i = 0; i < 5; ++i) out.U16(1);
}

// Takes its bytes by value, so the caller's template stays whole for the next seed. The word goes
// in low byte first, and at() throws if the template is too short for it.
Bytes WithWordAt(Bytes bytes, size_t offset, uint16_t value) {
  bytes.at(offset) = static_cast<uint8_t>(value);
  bytes.at(offset + 1) = static_cast<uint8_t>(value >> 8);
  return bytes;
}

void AddDialogSeeds(SeedSet& seeds, const ResourceFile& program) {
  constexpr std::string_view target = "dialog_template";
  constexpr size_t ItemCountField = 8;
  AddOriginals(seeds, program, target, RT_DIALOG, "program-dialog-");
  const Bytes dlgtest = Original(program, RT_DIALOG, "DLGTEST");
  // The count is read from its low byte alone, which is the whole count as long as the dialog has
  // at most 255 items.
  Add(seeds, target, "count-above-items",
      WithWordAt(dlgtest, ItemCountField, static_cast<uint16_t>(dlgtest[ItemCountField] + 1)));
  Add(seeds, target, "count-65535", WithWordAt(dlgtest, ItemCountField, 0xFFFF));
  Add(seeds, target, "empty", {});

  // The words 1 and 0xFFFF in place of a style announce the extended template format, of which
  // only the start is present.
  ByteWriter extended;
  extended.U16(1);
  extended.U16(0xFFFF);
  extended.U32(0);
  Add(seeds, target, "extended-signature", extended.Data());

  ByteWriter caption;
  DialogHeader(caption, WS_POPUP, 0);
  caption.U16(0);  // menu
  caption.U16(0);  // class
  caption.U16('A');
  caption.U16('b');
  Add(seeds, target, "caption-unterminated", caption.Data());

  ByteWriter font;
  DialogHeader(font, WS_POPUP | DS_SETFONT, 0);
  font.U16(0);
  font.U16(0);
  // An empty caption is still one zero word; DS_SETFONT makes a reader expect a point size and a
  // face name after it.
  font.Utf16z("");
  font.U16(8);  // point size, and no face
  Add(seeds, target, "font-without-face", font.Data());

  // The header takes 18 bytes, menu and class 2 each and the caption 4, 26 in all. The one
  // announced item would start at 28, beyond the data.
  ByteWriter padding;
  DialogHeader(padding, WS_POPUP, 1);
  padding.U16(0);
  padding.U16(0);
  padding.Utf16z("x");  // ends two bytes past a DWORD boundary, then nothing
  Add(seeds, target, "item-padding-past-end", padding.Data());

  // The last word of an item is the size of its creation data. Both seeds end directly after it,
  // so even a size of 1 reaches past the end.
  for (const auto& [name, size] : {std::pair<std::string, uint16_t>{"creation-size-one", 1},
                                   {"creation-size-past-end", 0xFFFF}}) {
    ByteWriter item;
    DialogHeader(item, WS_POPUP, 1);
    item.U16(0);
    item.U16(0);
    item.Utf16z("");
    ItemHeader(item);
    // 0xFFFF says that the class follows as an ordinal, not as text.
    item.U16(0xFFFF);
    item.U16(0x80);  // BUTTON
    item.Utf16z("OK");
    item.U16(size);
    Add(seeds, target, name, item.Data());
  }

  constexpr size_t WidthField = 14;
  constexpr size_t HeightField = 16;
  Add(seeds, target, "window-7fff-by-7fff",
      WithWordAt(WithWordAt(dlgtest, WidthField, 0x7FFF), HeightField, 0x7FFF));
  // As a signed word 0x8001 is -32767.
  Add(seeds, target, "window-width-negative-7fff", WithWordAt(dlgtest, WidthField, 0x8001));
  // A font and one button, each at the largest size the words hold.
  struct Largest {
    const char* Name;
    int16_t PointSize, ButtonX, ButtonWidth;
  };
  // Each row takes one quantity to its limit and leaves the others small.
  for (const Largest& k :
       {Largest{"font-7fff-points", 0x7FFF, 1, 1},
        Largest{"font-negative-7fff-points", -0x7FFF, 1, 1},
        Largest{"control-7fff-wide", 8, 1, 0x7FFF}, Largest{"control-at-7fff", 8, 0x7FFF, 1}}) {
    ByteWriter large;
    DialogHeader(large, WS_POPUP | DS_SETFONT, 1);
    large.U16(0);
    large.U16(0);
    large.Utf16z("");
    large.U16(static_cast<uint16_t>(k.PointSize));
    large.Utf16z("helv");
    large.AlignTo(4);
    large.U32(WS_CHILD | WS_VISIBLE);
    large.U32(0);
    // In template order: x, y, width, height and id, of which only x and width vary.
    for (const int16_t v : {k.ButtonX, int16_t{1}, k.ButtonWidth, int16_t{1}, int16_t{1}})
      large.U16(static_cast<uint16_t>(v));
    large.U16(0xFFFF);
    large.U16(0x80);  // BUTTON
    large.Utf16z("OK");
    large.U16(0);
    Add(seeds, target, k.Name, large.Data());
  }

  // The most controls a dialog may hold, and one more.
  for (const int count : {MaxDialogControls, MaxDialogControls + 1}) {
    // The header's count matches the items written, so these templates are well formed and differ
    // only in how many controls they hold.
    ByteWriter many;
    DialogHeader(many, WS_POPUP, static_cast<uint16_t>(count));
    many.U16(0);
    many.U16(0);
    many.Utf16z("");
    for (int i = 0; i < count; ++i) {
      ItemHeader(many);
      many.U16(0xFFFF);
      many.U16(0x80);  // BUTTON
      many.Utf16z("");
      many.U16(0);
    }
    Add(seeds, target, "controls-" + std::to_string(count), many.Data());
  }

  ByteWriter marker;
  DialogHeader(marker, WS_POPUP, 1);
  marker.U16(0);
  marker.U16(0);
  marker.Utf16z("");
  ItemHeader(marker);
  marker.U16(0xFFFF);  // a class ordinal that never comes
  Add(seeds, target, "class-ordinal-marker-at-end", marker.Data());
}

// ---- accelerator tables

void AddAcceleratorSeeds(SeedSet& seeds, const ResourceFile& program) {
  constexpr std::string_view target = "accelerator_table";
  AddOriginals(seeds, program, target, RT_ACCELERATOR, "program-accelerators-");
  // The first table of the program serves as the pattern; at(0) throws if there is none.
  const Bytes table = OriginalsOfType(program, RT_ACCELERATOR).at(0).second;
  Bytes unmarked = table;
  // Entries are 8 bytes: flags, key, command and padding, a word each. The last one starts 8 bytes
  // before the end, and its first byte holds the mark that is cleared here.
  unmarked.at(unmarked.size() - 8) &= static_cast<uint8_t>(~LastAccelerator);
  Add(seeds, target, "no-last-entry", unmarked);
  // Of the last entry's 8 bytes 5 remain, so the cut splits its command word.
  Add(seeds, target, "cut-in-last-entry", Prefix(table, table.size() - 3));
  Add(seeds, target, "empty", {});
  ByteWriter single;
  // Flags, key and command make 6 bytes; the padding word that would complete the entry is left
  // out.
  single.U16(LastAccelerator | 0x01);
  single.U16(0x70);
  single.U16(1);
  Add(seeds, target, "last-entry-without-padding", single.Data());
}

// ---- string blocks

void AddStringSeeds(SeedSet& seeds, const ResourceFile& program) {
  constexpr std::string_view target = "string_table";
  AddOriginals(seeds, program, target, RT_STRING, "program-block-");
  Add(seeds, target, "empty", {});
  // A count of one unit, followed by only half a unit.
  Add(seeds, target, "odd-length", {1, 0, 'x'});
  ByteWriter pastEnd;
  pastEnd.U16(0xFFFF);
  pastEnd.U16('a');
  pastEnd.U16('b');
  Add(seeds, target, "count-past-end", pastEnd.Data());
  // A block is sixteen counted strings, so sixteen zero counts, 32 bytes, form a valid block
  // without any text.
  Add(seeds, target, "all-sixteen-empty", Bytes(32, 0));
  ByteWriter lastCut;
  // Fifteen empty slots lead to a sixteenth that announces 5 units and has 2.
  for (int slot = 0; slot < 15; ++slot) lastCut.U16(0);
  lastCut.U16(5);
  lastCut.U16('a');
  lastCut.U16('b');
  Add(seeds, target, "last-slot-cut", lastCut.Data());
  ByteWriter wide;
  // The count is in UTF-16 units, not characters: one for the euro sign and two for the pair.
  wide.U16(3);
  for (const uint16_t unit : {0x20AC, 0xD83D, 0xDE00})
    wide.U16(unit);  // euro sign, a surrogate pair
  Add(seeds, target, "beyond-code-page", wide.Data());
}

}  // namespace

// Each maker fills a target of its own, so their order does not matter.
void AddTemplateSeeds(SeedSet& seeds, const ResourceFile& program) {
  AddMenuSeeds(seeds, program);
  AddDialogSeeds(seeds, program);
  AddAcceleratorSeeds(seeds, program);
  AddStringSeeds(seeds, program);
}
