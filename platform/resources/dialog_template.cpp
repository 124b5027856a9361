/*
 * Turns a dialog resource into a DialogTemplate: the header, its optional font, then the items.
 * One ByteReader passes through all the helpers, and the fields have no offsets of their own, so
 * the order of the reads is the format. A failure anywhere sticks in the reader and is tested
 * once, after the last item.
 */
#include "platform/resources/dialog_template.h"

#include <array>

#include "platform/code_page_1252.h"
#include "platform/control_styles.h"
#include "platform/resources/byte_reader.h"

namespace {

constexpr uint16_t FirstPredefinedClass = 0x80;
constexpr std::array<const char*, 6> PredefinedClasses = {"BUTTON",  "EDIT",      "STATIC",
                                                          "LISTBOX", "SCROLLBAR", "COMBOBOX"};

// The leading words of an extended template.
constexpr uint32_t ExtendedSignature = 0xFFFF0001;

std::string ReadText(ByteReader& reader) { return Utf16ToCp1252(reader.Utf16z()); }

std::vector<uint8_t> ReadCreationData(ByteReader& reader) {
  // The size word counts itself; 0 means no data.
  const uint16_t size = reader.U16();
  if (size == 0) return {};
  // A size of 1 cannot cover its own word, and size - 2u would wrap round to a huge count.
  if (size < 2) {
    reader.Fail();
    return {};
  }
  const std::span<const uint8_t> data = reader.Take(size - 2u);
  return {data.begin(), data.end()};
}

DialogItemTemplate ReadItem(ByteReader& reader) {
  // The texts and creation data before an item may end off the boundary.
  reader.AlignTo(4);
  DialogItemTemplate item;
  item.Style = reader.U32();
  item.ExStyle = reader.U32();
  item.X = reader.I16();
  item.Y = reader.I16();
  item.Width = reader.I16();
  item.Height = reader.I16();
  item.Id = reader.I16();
  item.WindowClass = ReadResourceId(reader);
  item.Title = ReadResourceId(reader);
  item.CreationData = ReadCreationData(reader);
  return item;
}

}  // namespace

std::string DialogItemTemplate::ClassName() const {
  if (!WindowClass.IsOrdinal()) return WindowClass.Name();
  // Ordinal 0x82 gives index 2, "STATIC"; one below 0x80 wraps round to a huge index and fails the
  // same bounds test as one above 0x85.
  const size_t index = WindowClass.Ordinal() - size_t{FirstPredefinedClass};
  return index < PredefinedClasses.size() ? PredefinedClasses[index] : "";
}

std::optional<DialogTemplate> ParseDialogTemplate(std::span<const uint8_t> data) {
  ByteReader reader(data);
  DialogTemplate dialog;
  dialog.Style = reader.U32();
  // An extended template has its signature where the standard form has its style, so the first
  // read tells them apart.
  if (dialog.Style == ExtendedSignature) return std::nullopt;
  dialog.ExStyle = reader.U32();
  const uint16_t itemCount = reader.U16();
  if (itemCount > MaxDialogControls) return std::nullopt;
  dialog.X = reader.I16();
  dialog.Y = reader.I16();
  dialog.Width = reader.I16();
  dialog.Height = reader.I16();
  dialog.Menu = ReadResourceId(reader);
  dialog.WindowClass = ReadResourceId(reader);
  dialog.Caption = ReadText(reader);
  if (dialog.Style & DS_SETFONT) {
    dialog.PointSize = reader.I16();
    dialog.FaceName = ReadText(reader);
  }
  // Stops at the first failure, so a short resource with a large count does not fill the vector
  // with zeroed items.
  for (uint16_t i = 0; i < itemCount && reader.Ok(); ++i) dialog.Items.push_back(ReadItem(reader));
  if (!reader.Ok()) return std::nullopt;
  return dialog;
}

std::optional<DialogTemplate> LoadDialogTemplate(const ResourceFile& resources,
                                                 const ResourceId& name) {
  const std::optional<std::span<const uint8_t>> data = resources.Find(RT_DIALOG, name);
  return data ? ParseDialogTemplate(*data) : std::nullopt;
}
