#include "app/dialogs/dlg_test1.h"

#include <utility>

namespace {

const TDlgTest::Variant Normal{"Test1 - Option Tree", 1, 1, BuildProductTree, BoxStyle::WithBoxes};
const TDlgTest::Variant Capacity{"Test1 - Option Tree", 1, 0, BuildNumberedGroups,
                                 BoxStyle::WithBoxes};

}  // namespace

TDlgTest1::TDlgTest1(TWindow* parent, ResourceId name, int16_t capacity)
    : TDlgTest(parent, std::move(name), capacity ? Capacity : Normal) {}
