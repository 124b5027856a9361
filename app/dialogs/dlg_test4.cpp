#include "app/dialogs/dlg_test4.h"

#include <utility>

namespace {

const TDlgTest::Variant Normal{"Test4 - List Box", 0, 1, BuildProductList, BoxStyle::WithoutBoxes};
const TDlgTest::Variant Capacity{"Test4 - List Box", 0, 1, BuildNumberedList,
                                 BoxStyle::WithoutBoxes};

}  // namespace

TDlgTest4::TDlgTest4(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
