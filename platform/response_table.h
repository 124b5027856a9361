#pragma once
// Response tables: each class binds messages and command ids to member
// functions in a table of its own whose search falls back to its base
// class's table. Entries are made with the On... helpers below, which unpack
// the message words the way the handler expects them.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/geometry.h"
#include "platform/win_types.h"

class TEventHandler;

struct TResponseTableEntry {
  UINT Msg = 0;
  UINT Id = 0;  // the command id for WM_COMMAND entries, 0 for others
  std::function<LRESULT(TEventHandler&, WPARAM, LPARAM)> Call;
};

// What a search is looking for and, once found, who handles it with which entry.
struct TEventInfo {
  TEventInfo(UINT msg, UINT id = 0) : Msg(msg), Id(id) {}
  UINT Msg;
  UINT Id;
  TEventHandler* Object = nullptr;
  const TResponseTableEntry* Entry = nullptr;
};

class TResponseTable {
 public:
  TResponseTable(const TResponseTable* base, std::initializer_list<TResponseTableEntry> entries);
  // Searches this table, then the base tables; on success fills info with
  // the object and the entry.
  bool Find(TEventHandler& object, TEventInfo& info) const;

 private:
  const TResponseTable* Base;
  std::vector<TResponseTableEntry> Entries;
};

class TEventHandler {
 public:
  virtual ~TEventHandler() = default;
  // Looks the event up in the object's response table chain.
  virtual bool Find(TEventInfo& info);
  // Runs the handler that a successful Find recorded.
  static LRESULT Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam);
};

// A command from a menu, an accelerator or a control, sent with notification code 0.
template <class T>
TResponseTableEntry OnCommand(UINT id, void (T::*handler)()) {
  return {WM_COMMAND, id, [handler](TEventHandler& h, WPARAM, LPARAM) -> LRESULT {
            (static_cast<T&>(h).*handler)();
            return 0;
          }};
}

// WM_LBUTTONDOWN: modifier flags in wParam, the client point as two signed
// 16-bit words of lParam (x low, y high).
template <class T>
TResponseTableEntry OnLButtonDown(void (T::*handler)(UINT, const TPoint&)) {
  return {WM_LBUTTONDOWN, 0, [handler](TEventHandler& h, WPARAM w, LPARAM l) -> LRESULT {
            const TPoint p{static_cast<int16_t>(LOWORD(static_cast<uint32_t>(l))),
                           static_cast<int16_t>(HIWORD(static_cast<uint32_t>(l)))};
            (static_cast<T&>(h).*handler)(w, p);
            return 0;
          }};
}

// WM_HSCROLL and WM_VSCROLL: the scroll code in wParam, the signed 16-bit
// thumb position in the low word of lParam.
template <class T>
TResponseTableEntry OnScroll(UINT msg, void (T::*handler)(uint16_t, int16_t)) {
  return {msg, 0, [handler](TEventHandler& h, WPARAM w, LPARAM l) -> LRESULT {
            (static_cast<T&>(h).*handler)(static_cast<uint16_t>(w),
                                          static_cast<int16_t>(LOWORD(static_cast<uint32_t>(l))));
            return 0;
          }};
}

// Any message, with its words as they come.
template <class T>
TResponseTableEntry OnMessage(UINT msg, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  return {msg, 0, [handler](TEventHandler& h, WPARAM w, LPARAM l) -> LRESULT {
            return (static_cast<T&>(h).*handler)(w, l);
          }};
}
