#pragma once
// Dialog templates in the standard (not extended) form: the dialog's header
// with menu, window class, caption and, with DS_SETFONT, point size and face;
// then one item per control, each on a DWORD boundary, with its window class
// (an ordinal of a predefined class or a name), its title (a text or an
// ordinal) and its creation data.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources/resource_file.h"
#include "platform/win_types.h"

struct DialogItemTemplate {
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Width = 0;
  int16_t Height = 0;
  int16_t Id = 0;  // a 16-bit word; 0xFFFF reads as -1
  ResourceId WindowClass = ResourceId("");
  ResourceId Title = ResourceId("");  // a text, or the ordinal of a resource
  std::vector<uint8_t> CreationData;  // without its size word

  // "BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR" or "COMBOBOX" for the
  // predefined ordinals 0x80..0x85, the name of any other class, and "" for
  // an unknown ordinal.
  std::string ClassName() const;
};

struct DialogTemplate {
  DWORD Style = 0;
  DWORD ExStyle = 0;
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Width = 0;
  int16_t Height = 0;
  ResourceId Menu = ResourceId("");         // the empty name: no menu
  ResourceId WindowClass = ResourceId("");  // the empty name: the standard dialog class
  std::string Caption;
  int16_t PointSize = 0;  // with DS_SETFONT only
  std::string FaceName;   // with DS_SETFONT only
  std::vector<DialogItemTemplate> Items;
};

// A classic dialog has a few dozen controls; Qt paints a window's children
// recursively, one level of its stack per sibling, and overflows the stack
// long before the 65,535 a template can count. A template with more
// controls than this is damaged.
constexpr int MaxDialogControls = 1024;

// nullopt for an extended template, for more controls than MaxDialogControls
// or fewer than the header counts, or for data that ends early.
std::optional<DialogTemplate> ParseDialogTemplate(std::span<const uint8_t> data);
// By number, or by name without regard to case ("dlgtest" finds DLGTEST).
std::optional<DialogTemplate> LoadDialogTemplate(const ResourceFile& resources,
                                                 const ResourceId& name);
