#pragma once
// A static text control of a dialog template, bound to it by id when the
// dialog is set up: the program reads and replaces its text.

#include "platform/control.h"

class TStatic : public TControl {
 public:
  // textLimit: the size of the text, its terminating zero included; 0 for
  // no limit. SetText cuts longer texts.
  TStatic(TWindow* parent, int resourceId, int textLimit = 0, TModule* module = nullptr);

  void SetText(const char* text);
  // Copies at most size - 1 characters and a terminating zero; returns the
  // number of characters copied.
  int GetText(char* buffer, int size) const;

  int TextLimit;
};
