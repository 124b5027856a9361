/*
 * Chooses between two constant variants of a flat list with boxes; the TDlgTest constructor builds
 * the tree from the one chosen.
 */
#include "app/dialogs/dlg_test2.h"

#include <utility>

namespace {

const TDlgTest::Variant Normal{.Caption = "Test2 - Option List",
                               .LeafMarkers = 0,
                               .InvalidateChanged = 1,
                               .Build = BuildProductList,
                               .Boxes = BoxStyle::WithBoxes};
// Differs from Normal in Build alone: ten thousand numbered nodes take the place of thirteen
// products.
const TDlgTest::Variant Capacity{.Caption = "Test2 - Option List",
                                 .LeafMarkers = 0,
                                 .InvalidateChanged = 1,
                                 .Build = BuildNumberedList,
                                 .Boxes = BoxStyle::WithBoxes};

}  // namespace

// Any capacity other than 0 selects the large set.
TDlgTest2::TDlgTest2(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
