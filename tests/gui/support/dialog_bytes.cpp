/*
 * Builds dialog templates and .res entries byte by byte in memory. Both builders append fields in
 * the order the binary format fixes, through one writer that handles byte order, strings and
 * padding. The output of the first can be passed to the second as its resource data.
 */
#include "tests/gui/support/dialog_bytes.h"

#include "platform/control_styles.h"

namespace {

class Writer {
 public:
  // Low byte first: 0x1030 is stored as 30 10.
  void U16(uint32_t v) {
    Bytes.push_back(static_cast<uint8_t>(v & 0xFF));
    Bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // ASCII is enough for the tests' texts.
  void Text(const std::string& text) {
    for (const char c : text) U16(static_cast<unsigned char>(c));
    U16(0);
  }
  // Pads relative to the start of this buffer.
  void Align() {
    while (Bytes.size() % 4 != 0) Bytes.push_back(0);
  }
  std::vector<uint8_t> Bytes;
};

}  // namespace

std::vector<uint8_t> DialogTemplateBytes(const std::string& caption,
                                         const std::vector<ControlBytes>& controls) {
  Writer w;
  // DS_SETFONT announces the point size and face name written after the caption.
  w.U32(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  w.U32(0);
  w.U16(static_cast<uint32_t>(controls.size()));
  for (const int v : {20, 20, 100, 60}) w.U16(static_cast<uint32_t>(v));
  w.U16(0);  // no menu
  w.U16(0);  // the standard dialog class
  w.Text(caption);
  w.U16(9);
  w.Text("helv");
  for (const ControlBytes& c : controls) {
    // Each control entry must start on a four-byte boundary, and the strings before it can end off
    // one.
    w.Align();
    w.U32(c.Style);
    w.U32(0);
    for (const int16_t v : {c.X, c.Y, c.Width, c.Height, c.Id}) w.U16(static_cast<uint16_t>(v));
    w.Text(c.ClassName);
    w.Text(c.Text);
    w.U16(0);  // no creation data
  }
  return w.Bytes;
}

std::vector<uint8_t> ResWithDialog(uint16_t id, std::span<const uint8_t> dialog) {
  Writer w;
  // The size counts the data without the padding added at the end.
  w.U32(static_cast<uint32_t>(dialog.size()));
  w.U32(32);  // this header's size: ordinal type and name
  w.U16(0xFFFF);
  w.U16(5);  // RT_DIALOG
  w.U16(0xFFFF);
  w.U16(id);
  w.U32(0);       // data version
  w.U16(0x1030);  // memory flags
  w.U16(0x0409);  // language
  w.U32(0);       // version
  w.U32(0);       // characteristics
  w.Bytes.insert(w.Bytes.end(), dialog.begin(), dialog.end());
  w.Align();
  return w.Bytes;
}
