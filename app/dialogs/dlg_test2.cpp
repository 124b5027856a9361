#include "app/dialogs/dlg_test2.h"

#include <utility>

namespace {

const TDlgTest::Variant Normal{"Test2 - Option List", 0, 1, BuildProductList, BoxStyle::WithBoxes};
const TDlgTest::Variant Capacity{"Test2 - Option List", 0, 1, BuildNumberedList,
                                 BoxStyle::WithBoxes};

}  // namespace

TDlgTest2::TDlgTest2(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
