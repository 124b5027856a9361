/*
 * Finds the handler for a message and runs it. Find leaves the object and the entry in the
 * TEventInfo, and Dispatch uses both unchecked, so it may only follow a successful Find.
 */
#include "platform/response_table.h"

TResponseTable::TResponseTable(const TResponseTable* base,
                               std::initializer_list<TResponseTableEntry> entries)
    : Base(base), Entries(entries) {}

bool TResponseTable::Find(TEventHandler& object, TEventInfo& info) const {
  // A class's own entry is met before its base's, and so overrides it.
  for (const TResponseTable* table = this; table != nullptr; table = table->Base) {
    for (const TResponseTableEntry& entry : table->Entries) {
      if (entry.Msg == info.Msg && entry.Id == info.Id) {
        info.Object = &object;
        info.Entry = &entry;
        return true;
      }
    }
  }
  return false;
}

bool TEventHandler::Find(TEventInfo&) { return false; }

LRESULT TEventHandler::Dispatch(const TEventInfo& info, WPARAM wParam, LPARAM lParam) {
  return info.Entry->Call(*info.Object, wParam, lParam);
}
