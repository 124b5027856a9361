/*
 * Simulates a window system in memory: windows are kept in a map under numeric keys that double as
 * their handles, and many calls log their arguments before they look the window up. Invalidating
 * collects rectangles in client coordinates, updating sends WM_PAINT to the window's object, and
 * BeginPaint takes the collected areas, erases them and returns a surface clipped to them. The
 * inspection calls near the end read the resulting state without logging. A handle that is not in
 * the map gets a neutral answer such as null, 0 or an empty rectangle.
 */
#include "tests/support/recording_window_system.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/window.h"
#include "tests/support/test_font.h"

namespace {

// Screens of absurd windows stay affordable; drawing beyond is clipped.
constexpr int MaxScreenSide = 4096;

// Prints the four numbers as they come; CreateWindowEx passes x, y, width and height through it,
// the other callers left, top, right and bottom.
std::string Rect(const TRect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// The digits are a minimum, padded with zeros: 0x0f with 4 digits gives "0x000f". The parameter
// cuts wider values to 32 bits, so the text never exceeds ten characters and fits the buffer.
std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%0*x", digits, static_cast<unsigned>(value));
  return text;
}

std::string Bar(int bar) {
  if (bar == SB_HORZ) return "SB_HORZ";
  if (bar == SB_VERT) return "SB_VERT";
  return std::to_string(bar);
}

// Handles are keys in disguise and point to nothing, so they must go through Find and never be
// dereferenced.
uintptr_t KeyOf(HWND window) { return reinterpret_cast<uintptr_t>(window); }
HWND HandleOf(uintptr_t key) { return reinterpret_cast<HWND>(key); }

// Draws into a window's screen only inside the rectangles of a region.
class RegionSurface : public DrawingSurface {
 public:
  RegionSurface(MemorySurface& screen, std::vector<TRect> region)
      : Screen(screen), Region(std::move(region)) {}

  void FillRect(const TRect& rect, COLORREF color) override {
    // The same drawing is repeated for each rectangle of the region; with an empty region it does
    // not run at all.
    ForEachClip([&] { Screen.FillRect(rect, color); });
  }
  void SetPixel(int x, int y, COLORREF color) override {
    ForEachClip([&] { Screen.SetPixel(x, y, color); });
  }
  void DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                COLORREF color) override {
    ForEachClip([&] { Screen.DrawText(x, y, text, font, color); });
  }

 private:
  // Overlapping rectangles draw the same pixels twice with the same colour.
  template <class Draw>
  void ForEachClip(Draw draw) {
    for (const TRect& clip : Region) {
      Screen.SetClip(clip);
      draw();
    }
    // The clip belongs to the screen, not to this surface. Left in place, it would also cut off
    // later erasing in TakeRegion and the copying in MovePixels.
    Screen.SetClip(std::nullopt);
  }

  MemorySurface& Screen;
  std::vector<TRect> Region;
};

// Where no pixels are kept: the drawing calls arrive and go nowhere.
class DiscardingSurface : public DrawingSurface {
 public:
  void FillRect(const TRect&, COLORREF) override {}
  void SetPixel(int, int, COLORREF) override {}
  void DrawText(int, int, std::string_view, const TFontImpl&, COLORREF) override {}
};

}  // namespace

// The state of one simulated window. It exists as long as its key is in the map, and pointers from
// Find end with it.
struct RecordingWindowSystem::Window {
  Window(const CREATESTRUCT& cs, TWindow* object, bool keepsPixels)
      : ClassName(cs.ClassName),
        Text(cs.Title),
        Parent(cs.Parent),
        Id(cs.Id),
        Style(cs.Style),
        Outer{cs.X, cs.Y, cs.X + cs.W, cs.Y + cs.H},
        Object(object),
        Screen(keepsPixels ? std::clamp(cs.W, 0, MaxScreenSide) : 0,
               keepsPixels ? std::clamp(cs.H, 0, MaxScreenSide) : 0) {}

  std::string ClassName;
  std::string Text;
  HWND Parent;
  int Id;
  DWORD Style;
  // Relative to the parent's client area for a child, to the screen for a top-level window. Right
  // and bottom are exclusive.
  TRect Outer;
  // Not owned; null for the controls that AddControl makes.
  TWindow* Object;
  // Indexed by SB_HORZ and SB_VERT, which are 0 and 1; callers check the bar before indexing.
  ScrollBar Bars[2];
  // Areas waiting for a paint, already cut to the client area and not empty. They may overlap, as
  // they are not merged.
  std::vector<InvalidArea> Invalid;
  // Pixels in client coordinates, sized once from the outer size at creation.
  MemorySurface Screen;
  // Counts BeginPaint calls, not WM_PAINT messages.
  int Paints = 0;
  bool Visible = true;
};

RecordingWindowSystem::RecordingWindowSystem(int scrollBarThickness)
    : ScrollBarThickness(scrollBarThickness),
      CurrentCursor(CursorHandle(IDC_ARROW)),
      SysColors{{COLOR_WINDOW, RGB(255, 255, 255)},
                {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                {COLOR_BTNFACE, RGB(192, 192, 192)}} {}

// Defined here because destroying the map's unique_ptrs needs the complete Window type.
RecordingWindowSystem::~RecordingWindowSystem() = default;

// Drops the log collected so far. Windows made from now on get a bitmap of 0 by 0; earlier ones
// keep theirs, but BeginPaint no longer hands it out.
void RecordingWindowSystem::KeepStateOnly() {
  KeepsLog = false;
  KeepsPixels = false;
  Entries.clear();
}

RecordingWindowSystem::Window* RecordingWindowSystem::Find(HWND window) const {
  const auto it = Windows.find(KeyOf(window));
  return it == Windows.end() ? nullptr : it->second.get();
}

// Names outlive their windows, since Destroy leaves them in place: a call on a destroyed window is
// still logged under its name. "unknown" means that the handle was never given out.
std::string RecordingWindowSystem::NameOf(HWND window) const {
  if (window == nullptr) return "null";
  const auto it = Names.find(KeyOf(window));
  return it == Names.end() ? "unknown" : it->second;
}

// ---- window management

HWND RecordingWindowSystem::CreateWindowEx(const CREATESTRUCT& cs, TWindow* object) {
  // Shared by both outcomes, so a refused window is logged with the same arguments and "null" as
  // its result.
  const auto entry = [&](const std::string& made) {
    return "CreateWindowEx(" + cs.ClassName + ", \"" + cs.Title + "\", " + Hex(cs.Style, 8) + ", " +
           Rect({cs.X, cs.Y, cs.W, cs.H}) + ", parent=" + NameOf(cs.Parent) +
           ", id=" + std::to_string(cs.Id) + ") -> " + made;
  };
  // A child needs a living parent. A refusal leaves NextName waiting for the next window that is
  // made.
  if (cs.Parent != nullptr && Find(cs.Parent) == nullptr) {
    Append([&] { return entry("null"); });
    return nullptr;
  }
  // Keys only count up, so the handle of a destroyed window does not come to mean a newer one.
  const uintptr_t key = NextKey++;
  Windows.emplace(key, std::make_unique<Window>(cs, object, KeepsPixels));
  Names[key] = NextName.empty() ? "w" + std::to_string(key) : std::move(NextName);
  // A moved-from string has no guaranteed value; clearing it makes sure that the name serves one
  // window only.
  NextName.clear();
  Append([&] { return entry(Names[key]); });
  return HandleOf(key);
}

// Makes a window without an object, so messages sent to it return 0. Its name is set after
// creation, so the CreateWindowEx entry still shows the default name, or one left by
// NameNextWindow, which is used up here.
HWND RecordingWindowSystem::AddControl(HWND parent, int id, const TRect& rect,
                                       const std::string& name, DWORD style) {
  CREATESTRUCT cs;
  cs.ClassName = "Static";
  cs.Style = style;
  cs.X = rect.left;
  cs.Y = rect.top;
  cs.W = rect.Width();
  cs.H = rect.Height();
  cs.Parent = parent;
  cs.Id = id;
  HWND control = CreateWindowEx(cs, nullptr);
  if (control != nullptr) Name(control, name);
  return control;
}

void RecordingWindowSystem::NameNextWindow(const std::string& name) { NextName = name; }

void RecordingWindowSystem::Name(HWND window, const std::string& name) {
  if (Find(window) != nullptr) Names[KeyOf(window)] = name;
}

// Children go with their parent, as their windows cannot outlive it.
void RecordingWindowSystem::Destroy(uintptr_t key) {
  // Children are collected first, because each recursive call erases from the map being walked.
  std::vector<uintptr_t> children;
  for (const auto& [childKey, child] : Windows)
    if (KeyOf(child->Parent) == key) children.push_back(childKey);
  for (uintptr_t child : children) Destroy(child);
  // The focus must not stay on a handle whose window is gone.
  if (Focus == HandleOf(key)) Focus = nullptr;
  Windows.erase(key);
}

// Logged even when the window is already gone. Children destroyed along with it get no entries of
// their own, and the objects receive no message.
void RecordingWindowSystem::DestroyWindow(HWND window) {
  Append([&] { return "DestroyWindow(" + NameOf(window) + ")"; });
  if (Find(window) != nullptr) Destroy(KeyOf(window));
}

bool RecordingWindowSystem::IsWindow(HWND window) const { return Find(window) != nullptr; }

TWindow* RecordingWindowSystem::GetWindowObject(HWND window) const {
  const Window* w = Find(window);
  return w ? w->Object : nullptr;
}

void RecordingWindowSystem::ShowWindow(HWND window, int show) {
  Append([&] { return "ShowWindow(" + NameOf(window) + ", " + std::to_string(show) + ")"; });
  if (Window* w = Find(window)) w->Visible = show != SW_HIDE;
}

int RecordingWindowSystem::MessageBox(HWND owner, const char* text, const char* caption, UINT) {
  Append([&] { return "MessageBox(" + NameOf(owner) + ", " + caption + ", " + text + ")"; });
  return IDOK;
}

HWND RecordingWindowSystem::GetParent(HWND window) const {
  Append([&] { return "GetParent(" + NameOf(window) + ")"; });
  const Window* w = Find(window);
  return w ? w->Parent : nullptr;
}

// Searches direct children only; a control inside a child window is not found from the
// grandparent.
HWND RecordingWindowSystem::GetDlgItem(HWND parent, int id) const {
  Append([&] { return "GetDlgItem(" + NameOf(parent) + ", " + std::to_string(id) + ")"; });
  if (Find(parent) == nullptr) return nullptr;
  for (const auto& [key, w] : Windows)
    if (w->Parent == parent && w->Id == id) return HandleOf(key);
  return nullptr;
}

void RecordingWindowSystem::SetWindowText(HWND window, const char* text) {
  // Null counts as an empty text, and must be replaced before a string is built from it.
  const std::string value = text ? text : "";
  Append([&] { return "SetWindowText(" + NameOf(window) + ", \"" + value + "\")"; });
  if (Window* w = Find(window)) w->Text = value;
}

// Returns the length without the terminator and cuts what does not fit: "Apply" with size 4 gives
// "App" and 3. An unknown window yields an empty string in the buffer.
int RecordingWindowSystem::GetWindowText(HWND window, char* buffer, int size) const {
  Append([&] { return "GetWindowText(" + NameOf(window) + ", " + std::to_string(size) + ")"; });
  const Window* w = Find(window);
  if (buffer == nullptr || size <= 0) return 0;
  const std::string text = w ? w->Text : "";
  // One place is kept for the terminator; size is at least 1 here, so the subtraction cannot go
  // negative.
  const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

// The client area is what border and visible scroll bars leave, always starting at 0,0. A bordered
// window of 200 by 100 with a vertical bar 16 thick has 200 - 2 - 16 = 182 by 98. Windows too
// small for their frame get 0, not a negative size.
TRect RecordingWindowSystem::ClientOf(const Window& w) const {
  const int border = (w.Style & WS_BORDER) ? 1 : 0;
  int width = w.Outer.Width() - 2 * border;
  int height = w.Outer.Height() - 2 * border;
  if (w.Bars[SB_VERT].Shown()) width -= ScrollBarThickness;
  if (w.Bars[SB_HORZ].Shown()) height -= ScrollBarThickness;
  return {0, 0, std::max(width, 0), std::max(height, 0)};
}

TRect RecordingWindowSystem::GetClientRect(HWND window) const {
  Append([&] { return "GetClientRect(" + NameOf(window) + ")"; });
  const Window* w = Find(window);
  return w ? ClientOf(*w) : TRect{};
}

// Top-level windows stand at their screen position; children at theirs in
// the parent's client area.
TPoint RecordingWindowSystem::ClientOriginOnScreen(const Window& w) const {
  TPoint origin{w.Outer.left, w.Outer.top};
  // The parent's origin already includes its own border. A bordered parent at 100,50 with a
  // borderless child at 10,20 puts the child's client origin at 111,71.
  if (const Window* parent = Find(w.Parent)) {
    const TPoint base = ClientOriginOnScreen(*parent);
    origin = {origin.x + base.x, origin.y + base.y};
  }
  const int border = (w.Style & WS_BORDER) ? 1 : 0;
  return {origin.x + border, origin.y + border};
}

TRect RecordingWindowSystem::GetWindowRect(HWND window) const {
  Append([&] { return "GetWindowRect(" + NameOf(window) + ")"; });
  const Window* w = Find(window);
  if (w == nullptr) return {};
  const Window* parent = Find(w->Parent);
  // Only the ancestors' offsets count: the window's own border is part of its outer rectangle,
  // unlike in ClientOriginOnScreen.
  const TPoint base = parent ? ClientOriginOnScreen(*parent) : TPoint{};
  return w->Outer.OffsetBy(base.x, base.y);
}

TPoint RecordingWindowSystem::ScreenToClient(HWND window, TPoint screen) const {
  Append([&] {
    return "ScreenToClient(" + NameOf(window) + ", " + std::to_string(screen.x) + "," +
           std::to_string(screen.y) + ")";
  });
  const Window* w = Find(window);
  // Without a window there is no origin to subtract, so the point comes back unchanged.
  if (w == nullptr) return screen;
  const TPoint origin = ClientOriginOnScreen(*w);
  return {screen.x - origin.x, screen.y - origin.y};
}

// Returns the previous focus. Null or an unknown window clears it, and no focus messages are sent
// to either window.
HWND RecordingWindowSystem::SetFocus(HWND window) {
  Append([&] { return "SetFocus(" + NameOf(window) + ")"; });
  const HWND previous = Focus;
  Focus = Find(window) ? window : nullptr;
  return previous;
}

HWND RecordingWindowSystem::GetFocus() const { return Focus; }

// Calls the object's handler directly, so the answer is the handler's and anything it does is
// logged after this entry.
LRESULT RecordingWindowSystem::SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
  Append([&] {
    return "SendMessage(" + NameOf(window) + ", " + Hex(msg, 4) + ", " + Hex(wParam, 4) + ", " +
           Hex(static_cast<uint32_t>(lParam), 8) + ")";
  });
  const Window* w = Find(window);
  return w && w->Object ? w->Object->HandleMessage(msg, wParam, lParam) : 0;
}

// ---- invalidation and painting

void RecordingWindowSystem::InvalidateRect(HWND window, const TRect* rect, bool erase) {
  Append([&] {
    return "InvalidateRect(" + NameOf(window) + ", " + (rect ? Rect(*rect) : "null") +
           ", erase=" + (erase ? "1" : "0") + ")";
  });
  Window* w = Find(window);
  if (w == nullptr) return;
  const TRect client = ClientOf(*w);
  // A null rectangle means the whole client area. Empty results are dropped, because UpdateWindow
  // takes any entry in the list as a reason to paint.
  const TRect area = rect ? rect->Intersection(client) : client;
  if (!area.IsEmpty()) w->Invalid.push_back({area, erase});
}

// Validates the region and erases what was marked for erasing.
std::vector<RecordingWindowSystem::InvalidArea> RecordingWindowSystem::TakeRegion(Window& w) {
  // The list is emptied before any painting, so areas invalidated while the window paints are kept
  // for the next paint.
  std::vector<InvalidArea> region = std::move(w.Invalid);
  w.Invalid.clear();
  const COLORREF background = GetSysColor(COLOR_WINDOW);
  for (const InvalidArea& area : region)
    if (area.Erase) w.Screen.FillRect(area.Rect, background);
  return region;
}

// Paints at once, but only if something is invalid. With an object, the region is validated when
// its WM_PAINT handler calls BeginPaint, not here.
void RecordingWindowSystem::UpdateWindow(HWND window) {
  Append([&] { return "UpdateWindow(" + NameOf(window) + ")"; });
  Window* w = Find(window);
  if (w == nullptr || w->Invalid.empty()) return;
  // A window without an object has nobody to paint it: erase and validate.
  if (w->Object != nullptr)
    w->Object->HandleMessage(WM_PAINT, 0, 0);
  else
    TakeRegion(*w);
}

// Returns null for an unknown window. The surface refers to the window's own screen, so it must
// not be used after the window is destroyed.
std::unique_ptr<DrawingSurface> RecordingWindowSystem::BeginPaint(HWND window, PAINTSTRUCT& ps) {
  Append([&] { return "BeginPaint(" + NameOf(window) + ")"; });
  Window* w = Find(window);
  if (w == nullptr) return nullptr;
  ++w->Paints;
  std::vector<TRect> region;
  TRect bounds;
  // Erasing happens here even when no pixels are kept, so the invalid list ends up the same in
  // both modes.
  for (const InvalidArea& area : TakeRegion(*w)) {
    region.push_back(area.Rect);
    // Grows the smallest rectangle around all areas: 0,0,10,10 and 20,5,30,15 give 0,0,30,15.
    // Drawing is still clipped to the single areas, not to these bounds.
    bounds = bounds.IsEmpty()
                 ? area.Rect
                 : TRect{std::min(bounds.left, area.Rect.left), std::min(bounds.top, area.Rect.top),
                         std::max(bounds.right, area.Rect.right),
                         std::max(bounds.bottom, area.Rect.bottom)};
  }
  // The background is already erased, so the window need not erase it.
  ps.fErase = false;
  ps.rcPaint = bounds;
  if (!KeepsPixels) return std::make_unique<DiscardingSurface>();
  return std::make_unique<RegionSurface>(w->Screen, std::move(region));
}

// Nothing is left to do but log, as BeginPaint has already validated the region.
void RecordingWindowSystem::EndPaint(HWND window, const PAINTSTRUCT&) {
  Append([&] { return "EndPaint(" + NameOf(window) + ")"; });
}

// Moves the picture and the areas still waiting for a paint. The strip uncovered by the move keeps
// its old pixels and is not added to the invalid list, and child windows stay where they are.
void RecordingWindowSystem::ScrollWindow(HWND window, int dx, int dy) {
  Append([&] {
    return "ScrollWindow(" + NameOf(window) + ", " + std::to_string(dx) + ", " +
           std::to_string(dy) + ")";
  });
  Window* w = Find(window);
  if (w == nullptr) return;
  const TRect client = ClientOf(*w);
  if (KeepsPixels) MovePixels(*w, client, dx, dy);
  // Waiting areas must follow the pixels they stand for. Scrolling by dy = -15 turns 0,0,50,20
  // into 0,-15,50,5, which is cut to 0,0,50,5.
  for (InvalidArea& area : w->Invalid) area.Rect = area.Rect.OffsetBy(dx, dy).Intersection(client);
  // Areas pushed out of the client area are removed, or UpdateWindow would paint for nothing.
  std::erase_if(w->Invalid, [](const InvalidArea& area) { return area.Rect.IsEmpty(); });
}

void RecordingWindowSystem::MovePixels(Window& w, const TRect& client, int dx, int dy) {
  // Source and target overlap, so the pixels are copied first; moving them in place would read
  // some already overwritten.
  std::vector<COLORREF> before;
  for (int y = client.top; y < client.bottom; ++y)
    for (int x = client.left; x < client.right; ++x) before.push_back(w.Screen.Pixel(x, y));
  const auto at = [&](int x, int y) {
    return before[static_cast<size_t>(y - client.top) * client.Width() + (x - client.left)];
  };
  // Each target pixel fetches its source: with dy = -10, row 5 takes row 15. Where the source
  // would lie outside the client area, the old pixel stays.
  for (int y = client.top; y < client.bottom; ++y)
    for (int x = client.left; x < client.right; ++x)
      if (client.Contains({x - dx, y - dy})) w.Screen.SetPixel(x, y, at(x - dx, y - dy));
}

// ---- scroll bars, cursors, screen

void RecordingWindowSystem::SetScrollRange(HWND window, int bar, int min, int max, bool redraw) {
  Append([&] {
    return "SetScrollRange(" + NameOf(window) + ", " + Bar(bar) + ", " + std::to_string(min) +
           ", " + std::to_string(max) + ", redraw=" + (redraw ? "1" : "0") + ")";
  });
  Window* w = Find(window);
  // Other bar numbers are logged but would index past the two bars.
  if (w == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return;
  ScrollBar& b = w->Bars[bar];
  b.Min = min;
  b.Max = max;
  // A smaller range pulls the position in: 80 becomes 50 when the range shrinks to 0 to 50. The
  // bounds are ordered first, because std::clamp is undefined when the lower one is greater.
  b.Pos = std::clamp(b.Pos, std::min(min, max), std::max(min, max));
}

void RecordingWindowSystem::SetScrollPos(HWND window, int bar, int pos, bool redraw) {
  Append([&] {
    return "SetScrollPos(" + NameOf(window) + ", " + Bar(bar) + ", " + std::to_string(pos) +
           ", redraw=" + (redraw ? "1" : "0") + ")";
  });
  Window* w = Find(window);
  if (w == nullptr || (bar != SB_HORZ && bar != SB_VERT)) return;
  ScrollBar& b = w->Bars[bar];
  // Clamped to the range in force now, so a caller must set a larger range before a position that
  // needs it.
  b.Pos = std::clamp(pos, std::min(b.Min, b.Max), std::max(b.Min, b.Max));
}

// The id itself serves as the handle; nothing is loaded, and equal ids give equal handles, which
// CursorName relies on.
HCURSOR RecordingWindowSystem::CursorHandle(int id) {
  return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(id));
}

std::string RecordingWindowSystem::CursorName(HCURSOR cursor) const {
  if (cursor == nullptr) return "null";
  if (cursor == CursorHandle(IDC_ARROW)) return "arrow";
  if (cursor == CursorHandle(IDC_WAIT)) return "wait";
  return std::to_string(reinterpret_cast<uintptr_t>(cursor));
}

HCURSOR RecordingWindowSystem::LoadCursor(HINSTANCE, int id) {
  Append([&] {
    return "LoadCursor(" +
           (id == IDC_WAIT    ? std::string("IDC_WAIT")
            : id == IDC_ARROW ? std::string("IDC_ARROW")
                              : std::to_string(id)) +
           ")";
  });
  return CursorHandle(id);
}

// Hands back the cursor it replaces, so that a caller can restore it.
HCURSOR RecordingWindowSystem::SetCursor(HCURSOR cursor) {
  Append([&] { return "SetCursor(" + CursorName(cursor) + ")"; });
  const HCURSOR previous = CurrentCursor;
  CurrentCursor = cursor;
  return previous;
}

// Records the request, but the font's cells come from SetFontCell whatever size was asked for. The
// request goes to its own list, not to the log.
std::shared_ptr<const TFontImpl> RecordingWindowSystem::CreateFontImpl(const LOGFONT& logFont) {
  Fonts.push_back(logFont);
  return std::make_shared<TestFontImpl>(FontCellWidth, FontCellHeight);
}

// Only the vertical resolution can be changed by a test; the horizontal one is fixed, and other
// indexes give 0.
int RecordingWindowSystem::GetDeviceCaps(int index) const {
  if (index == LOGPIXELSY) return LogPixelsY;
  if (index == LOGPIXELSX) return 96;
  return 0;
}

// Height in the high word, width in the low one: 8 by 16 gives 0x00100008. The casts to WORD keep
// either value from spilling into the other half.
DWORD RecordingWindowSystem::GetDialogBaseUnits() const {
  return (static_cast<DWORD>(static_cast<WORD>(BaseUnitHeight)) << 16) |
         static_cast<WORD>(BaseUnitWidth);
}

// Colours that were not set come out black.
COLORREF RecordingWindowSystem::GetSysColor(int index) const {
  const auto it = SysColors.find(index);
  return it == SysColors.end() ? RGB(0, 0, 0) : it->second;
}

void RecordingWindowSystem::SetDialogBaseUnits(int width, int height) {
  BaseUnitWidth = width;
  BaseUnitHeight = height;
}

void RecordingWindowSystem::SetLogPixelsY(int dpi) { LogPixelsY = dpi; }

void RecordingWindowSystem::SetSysColor(int index, COLORREF color) { SysColors[index] = color; }

void RecordingWindowSystem::SetFontCell(int width, int height) {
  FontCellWidth = width;
  FontCellHeight = height;
}

// ---- inspection

std::vector<std::string> RecordingWindowSystem::LogOf(
    std::initializer_list<std::string_view> prefixes) const {
  // Keeps the order of the log. A prefix such as "SetScroll" picks both SetScrollRange and
  // SetScrollPos.
  std::vector<std::string> picked;
  for (const std::string& entry : Entries)
    for (std::string_view prefix : prefixes)
      if (entry.starts_with(prefix)) {
        picked.push_back(entry);
        // An entry that matches several prefixes is picked once.
        break;
      }
  return picked;
}

int RecordingWindowSystem::IdOf(HWND window) const {
  const Window* w = Find(window);
  return w ? w->Id : 0;
}

DWORD RecordingWindowSystem::StyleOf(HWND window) const {
  const Window* w = Find(window);
  return w ? w->Style : 0;
}

// As stored, relative to the parent; GetWindowRect converts to screen coordinates and logs.
TRect RecordingWindowSystem::OuterRect(HWND window) const {
  const Window* w = Find(window);
  return w ? w->Outer : TRect{};
}

// A copy, so later calls do not change what the test holds.
RecordingWindowSystem::ScrollBar RecordingWindowSystem::ScrollBarOf(HWND window, int bar) const {
  const Window* w = Find(window);
  return w && (bar == SB_HORZ || bar == SB_VERT) ? w->Bars[bar] : ScrollBar{};
}

const std::vector<RecordingWindowSystem::InvalidArea>& RecordingWindowSystem::InvalidRegion(
    HWND window) const {
  // Static, because a reference is returned and must stay valid when there is no window.
  static const std::vector<InvalidArea> none;
  const Window* w = Find(window);
  return w ? w->Invalid : none;
}

MemorySurface& RecordingWindowSystem::Screen(HWND window) {
  // A shared bitmap without pixels: drawing on it has no effect, and reading gives 0xFFFFFFFF.
  static MemorySurface none(0, 0);
  Window* w = Find(window);
  return w ? w->Screen : none;
}

int RecordingWindowSystem::PaintCount(HWND window) const {
  const Window* w = Find(window);
  return w ? w->Paints : 0;
}

namespace {

const char* EventName(AccessibleEvent event) {
  switch (event) {
    case AccessibleEvent::SelectionChanged: return "SelectionChanged";
    case AccessibleEvent::SelectionLeft: return "SelectionLeft";
    case AccessibleEvent::StateChanged: return "StateChanged";
    case AccessibleEvent::ExpandedChanged: return "ExpandedChanged";
    case AccessibleEvent::ItemsChanged: return "ItemsChanged";
  }
  return "?";
}

}  // namespace

// Kept in a list of its own, so LogOf does not find these events.
void RecordingWindowSystem::NotifyAccessibleEvent(HWND window, AccessibleEvent event, int item) {
  Announced.push_back(std::string(EventName(event)) + "(" + NameOf(window) + ", " +
                      std::to_string(item) + ")");
}
