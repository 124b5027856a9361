#pragma once
// One randomized run: events from the choices go to the tree one by one,
// and after each the invariants and the event's own effects are checked.
//
// Effects of an event, beyond the invariants: a click calls CheckChanged
// exactly once when it lands on an active node's box and never otherwise,
// selects the node whose label, box or button it lands on (and nothing
// else), and a box click leaves no visible node marked Changed; a button
// click or an expand request flips the node's Expanded; a horizontal scroll
// that moves leaves LeftOffset within 0 .. MaxWidth; a scroll message with a
// code that moves nothing changes no position.

#include <optional>
#include <string>

#include "fuzz/model/choice_source.h"
#include "fuzz/model/tree_world.h"

// The first broken promise, with the number and the description of the
// event after which it was found; nothing when all events passed. Stops
// after maxEvents or when the choices run dry.
std::optional<std::string> RunEvents(TreeWorld& world, ChoiceSource& choices, int maxEvents);
