#pragma once
// One measured step of each operation, on a fresh window and model, for
// either side: the seconds the step took, with the paint that shows it.

#include <cstddef>

enum class WidgetOperation { Build, Open, ExpandAll, CheckRoot, PageDown, ToggleLeaf };

inline constexpr WidgetOperation AllWidgetOperations[] = {
    WidgetOperation::Build,     WidgetOperation::Open,     WidgetOperation::ExpandAll,
    WidgetOperation::CheckRoot, WidgetOperation::PageDown, WidgetOperation::ToggleLeaf};

const char* NameOf(WidgetOperation operation);

template <class Side>
double SecondsOf(WidgetOperation operation, int groups);

// The same open step on the bare scroll area that only a view's frame,
// background and scroll bar cost.
double SecondsToOpenFloor(int groups);

// The heap that a built, opened and painted view with its model holds.
template <class Side>
std::size_t BytesHeld(int groups);
