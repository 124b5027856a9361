#include "app/dialogs/dlg_test3.h"

#include <utility>

namespace {

const TDlgTest::Variant Normal{"Test3 - Tree View", 1, 1, BuildProductTree, BoxStyle::WithoutBoxes};
const TDlgTest::Variant Capacity{"Test3 - Tree View", 1, 1, BuildNumberedGroups,
                                 BoxStyle::WithoutBoxes};

}  // namespace

TDlgTest3::TDlgTest3(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
