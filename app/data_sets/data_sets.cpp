/*
 * Builds the constant data sets as nested calls in which the children exist before the group that
 * takes them. Product nodes come from a row of the product table and are then given that row's
 * description; numbered nodes keep the one their constructor made from the label. Numbered labels
 * are put together by a small buffer writer. The two numbered sets of fixed size pass their count
 * on to the functions that take a size.
 */
#include "app/data_sets/data_sets.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "app/data_sets/my_opt_node.h"
#include "app/data_sets/product_rows.h"
#include "optiontree/node_fields.h"
#include "optiontree/opt_tree.h"

namespace {

using namespace product_rows;

// Returns the node so that the call can stand inside a list of children. The row's description
// replaces the label that the constructor had put there.
TMyOptNode* Described(TMyOptNode* node, const ProductRow& row) {
  node->SetDescription(row.Description);
  return node;
}

// A call without fields takes the defaults of GroupFields, as the Software Products group does.
TMyOptNode* Group(const ProductRow& row, std::initializer_list<TOptNode*> children,
                  const GroupFields& fields = {}) {
  return Described(NewGroup<TMyOptNode>(row.Label, children, fields), row);
}

TMyOptNode* Item(const ProductRow& row, const ItemFields& fields) {
  return Described(NewItem<TMyOptNode>(row.Label, fields), row);
}

// The capacity sets number ten thousand labels; printf's parsing of the format
// was most of the time it took to open them. Each writer gives what the
// printf format in its comment gives.
class LabelWriter {
 public:
  // "%*d": right-aligned in a field of at least width characters.
  LabelWriter& Number(int value, int width) {
    // An int takes at most eleven characters with its sign, so sixteen are enough and the error
    // result needs no look.
    char digits[16];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    const int length = static_cast<int>(end - digits);
    // Number(42, 5) puts three blanks and then 42. With width 0, or a number wider than its field,
    // the count is zero or negative and no blank is written; the digits are not cut to the width.
    return Put(' ', width - length).Put(digits, length);
  }
  LabelWriter& Text(const char* text) { return Put(text, static_cast<int>(std::strlen(text))); }
  // Ends the label, cut to the buffer as snprintf cuts it.
  const char* Done() {
    // Length stops at Capacity, one below the buffer's size, so this index is in range even for a
    // label that was cut.
    Buffer[Length] = '\0';
    return Buffer;
  }

 private:
  LabelWriter& Put(char c, int count) {
    while (count-- > 0 && Length < Capacity) Buffer[Length++] = c;
    return *this;
  }
  LabelWriter& Put(const char* text, int length) {
    // With three places left, a piece of five characters gives its first three. In a full buffer
    // room is 0 and nothing is copied, so further calls do no harm.
    const int room = std::min(length, Capacity - Length);
    std::memcpy(Buffer + Length, text, static_cast<size_t>(room));
    Length += room;
    return *this;
  }

  // One byte is held back for the zero that Done writes.
  static constexpr int Capacity = TOptNode::TextSize - 1;
  char Buffer[TOptNode::TextSize];
  int Length = 0;
};

// "%5d-%5d". Each label lives in its writer, a temporary that lasts while
// the node that copies it is made.
const char* RangeLabel(LabelWriter&& label, int first, int last) {
  // For 0 and 999 this gives four blanks and 0, the dash, then two blanks and 999.
  return label.Number(first, 5).Text("-").Number(last, 5).Done();
}

// "%5d"
const char* ItemLabel(LabelWriter&& label, int number) { return label.Number(number, 5).Done(); }

// "Node %d"
const char* NodeLabel(LabelWriter&& label, int number) {
  return label.Text("Node ").Number(number, 0).Done();
}

// The box style overrides the wanted kind: without boxes, KindGreyed and KindActive both turn into
// KindNoBox.
int16_t KindFor(BoxStyle boxes, int16_t kindWithBoxes) {
  return boxes == BoxStyle::WithBoxes ? kindWithBoxes : KindNoBox;
}

}  // namespace

void BuildProductTree(TOptTree& tree, BoxStyle boxes) {
  const int16_t active = KindFor(boxes, KindActive);
  const int16_t greyed = KindFor(boxes, KindGreyed);

  tree.InitRoots();
  tree.AddRoot(Group(
      SoftwareProducts,
      {Item(GridwellCalc, {.Kind = active}), Item(PenmarkWriter, {.Checked = 1, .Kind = active}),
       Item(QuillonCompiler, {.Checked = 1, .Kind = greyed}),
       Group(ChooseOneUtility,
             {Item(DaymarkPlanner, {.Checked = 1, .Kind = active, .Exclusive = 1}),
              Group(ToolvaneDesk,
                    {Item(ToolvaneDiskMedic, {.Kind = active}),
                     Item(DeskspanScreens, {.Kind = active}), Item(ProfilePilot, {.Kind = active})},
                    {.Exclusive = 1, .Expanded = 0}),
              Item(ContactTray, {.Kind = active, .Exclusive = 1}),
              Item(SweepoUninstaller, {.Kind = active, .Exclusive = 1})},
             {.Expanded = 0}),
       Item(KestrixCompiler, {.Checked = 1, .Kind = active})}));
}

void BuildProductList(TOptTree& tree, BoxStyle boxes) {
  struct Entry {
    const ProductRow& Row;
    int16_t CheckedWithBoxes;
  };
  // The order of the entries is the order in which the roots are added. Each entry refers to a row
  // of the product table and does not copy it.
  static const Entry entries[] = {
      {GridwellCalc, 1}, {PenmarkWriter, 0},   {QuillonCompiler, 0},  {DaymarkPlanner, 1},
      {ContactTray, 0},  {KestrixCompiler, 1}, {DeployaInstaller, 0}, {PixelmillStudio, 1},
      {Tessra, 0},       {Havoq, 1},           {Layoutly, 1},         {Levyfix, 0},
      {Qim, 1},
  };
  const int16_t kind = KindFor(boxes, KindActive);
  tree.InitRoots();
  for (const Entry& e : entries) {
    const int16_t checked = boxes == BoxStyle::WithBoxes ? e.CheckedWithBoxes : int16_t{0};
    tree.AddRoot(Item(e.Row, {.Checked = checked, .Kind = kind}));
  }
}

void BuildNumberedGroups(TOptTree& tree, BoxStyle boxes) { BuildNumberedGroupsOf(tree, boxes, 10); }

void BuildNumberedList(TOptTree& tree, BoxStyle boxes) { BuildNumberedListOf(tree, boxes, 10000); }

// Group g holds the thousand numbers from 1000 * g on, so g = 3 covers 3000 to 3999. A count of
// zero leaves just the InitRoots call.
void BuildNumberedGroupsOf(TOptTree& tree, BoxStyle boxes, int groups) {
  const int16_t kind = KindFor(boxes, KindActive);
  tree.InitRoots();
  for (int g = 0; g < groups; ++g) {
    auto* group =
        NewEmptyGroup<TMyOptNode>(RangeLabel({}, 1000 * g, 1000 * g + 999), {.Expanded = 0});
    for (int i = 0; i < 1000; ++i) {
      group->AddChild(
          NewItem<TMyOptNode>(ItemLabel({}, 1000 * g + i), {.Checked = 1, .Kind = kind}));
    }
    // Called once, after the thousandth child, not for each child added.
    group->Recompute();
    tree.AddRoot(group);
  }
}

void BuildNumberedListOf(TOptTree& tree, BoxStyle boxes, int items) {
  const int16_t kind = KindFor(boxes, KindActive);
  // Without boxes the items start unchecked, unlike those of the numbered groups, which have
  // Checked 1 in both styles.
  const int16_t checked = boxes == BoxStyle::WithBoxes ? 1 : 0;
  tree.InitRoots();
  for (int n = 0; n < items; ++n) {
    tree.AddRoot(NewItem<TMyOptNode>(NodeLabel({}, n), {.Checked = checked, .Kind = kind}));
  }
}
