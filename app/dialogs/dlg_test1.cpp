/*
 * Chooses between two constant variants and leaves the rest to the TDlgTest constructor, which
 * builds the tree from the one chosen.
 */
#include "app/dialogs/dlg_test1.h"

#include <utility>

namespace {

const TDlgTest::Variant Normal{.Caption = "Test1 - Option Tree",
                               .LeafMarkers = 1,
                               .InvalidateChanged = 1,
                               .Build = BuildProductTree,
                               .Boxes = BoxStyle::WithBoxes};
// Differs from Normal in the data set and in InvalidateChanged, which is 0 here.
const TDlgTest::Variant Capacity{.Caption = "Test1 - Option Tree",
                                 .LeafMarkers = 1,
                                 .InvalidateChanged = 0,
                                 .Build = BuildNumberedGroups,
                                 .Boxes = BoxStyle::WithBoxes};

}  // namespace

// The base keeps the caption pointer; it leads to a string literal and so stays valid.
TDlgTest1::TDlgTest1(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
