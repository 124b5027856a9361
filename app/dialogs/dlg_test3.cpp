/*
 * Chooses between two constant variants of a nested tree without boxes; the TDlgTest constructor
 * builds the tree from the one chosen.
 */
#include "app/dialogs/dlg_test3.h"

#include <utility>

namespace {

// Uses the same builder as the option tree dialog; Boxes is what turns its items into KindNoBox.
const TDlgTest::Variant Normal{.Caption = "Test3 - Tree View",
                               .LeafMarkers = 1,
                               .InvalidateChanged = 1,
                               .Build = BuildProductTree,
                               .Boxes = BoxStyle::WithoutBoxes};
// Differs from Normal in Build alone.
const TDlgTest::Variant Capacity{.Caption = "Test3 - Tree View",
                                 .LeafMarkers = 1,
                                 .InvalidateChanged = 1,
                                 .Build = BuildNumberedGroups,
                                 .Boxes = BoxStyle::WithoutBoxes};

}  // namespace

TDlgTest3::TDlgTest3(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
