/*
 * Chooses between two constant variants of a flat list without boxes; the TDlgTest constructor
 * builds the tree from the one chosen.
 */
#include "app/dialogs/dlg_test4.h"

#include <utility>

namespace {

// Without boxes BuildProductList ignores its checked column, so all thirteen products start
// unchecked.
const TDlgTest::Variant Normal{.Caption = "Test4 - List Box",
                               .LeafMarkers = 0,
                               .InvalidateChanged = 1,
                               .Build = BuildProductList,
                               .Boxes = BoxStyle::WithoutBoxes};
// Differs from Normal in Build alone.
const TDlgTest::Variant Capacity{.Caption = "Test4 - List Box",
                                 .LeafMarkers = 0,
                                 .InvalidateChanged = 1,
                                 .Build = BuildNumberedList,
                                 .Boxes = BoxStyle::WithoutBoxes};

}  // namespace

TDlgTest4::TDlgTest4(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
