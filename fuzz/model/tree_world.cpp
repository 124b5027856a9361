/*
 * Builds the dialog and option tree that events are sent to, and draws random settings for them.
 * The constructor readies the window system and the dialog before it creates the tree object; Show
 * then fills the tree and gives it a window, so it must run before any message is sent. The
 * destructor clears the nodes while the dialog that owns the tree still exists.
 */
#include "fuzz/model/tree_world.h"

#include <array>

namespace {

constexpr int PlaceholderId = 101;
constexpr int TreeId = 7;

}  // namespace

WorldSettings RandomWorldSettings(ChoiceSource& choices) {
  static constexpr std::array<TRect, 5> placeholders = {
      TRect{10, 10, 15, 15}, TRect{0, 0, 60, 40}, TRect{10, 10, 210, 210}, TRect{10, 10, 210, 210},
      TRect{5, 5, 405, 305}};
  // 30000 gives the highest line the 16-bit field holds.
  static constexpr std::array<int, 8> baseUnitHeights = {16, 16, 16, 24, 8, 1, 0, 30000};
  WorldSettings settings;
  settings.Placeholder = choices.OneOf<TRect>(placeholders);
  settings.LeafMarkers = static_cast<int16_t>(choices.Below(2));
  settings.InvalidateChanged = static_cast<int16_t>(choices.Below(2));
  settings.BaseUnitHeight = choices.OneOf<int>(baseUnitHeights);
  return settings;
}

TreeWorld::TreeWorld(const WorldSettings& settings) : Placeholder(settings.Placeholder) {
  // The checks look at the control's state, never at the log or the pixels.
  Recording.KeepStateOnly();
  Recording.SetDialogBaseUnits(8, settings.BaseUnitHeight);
  Dialog.Attr.Style = WS_POPUP | WS_VISIBLE;
  Dialog.Attr.W = Placeholder.right + 20;
  Dialog.Attr.H = Placeholder.bottom + 20;
  Dialog.Create();
  OptionTree = new CountingTree(&Dialog, settings.LeafMarkers, settings.InvalidateChanged);
}

TreeWorld::~TreeWorld() { OptionTree->Clear(); }

void TreeWorld::Show(const std::function<void(TOptTree&)>& build) {
  build(*OptionTree);
  OptionTree->Layout();
  // CreateOver finds the placeholder by its id, so the control has to be there first.
  Recording.AddControl(Dialog.HWindow, PlaceholderId, Placeholder, "placeholder");
  OptionTree->CreateOver(TreeId, PlaceholderId);
  OptionTree->Invalidate(true);
  OptionTree->UpdateWindow();
  // Drops what creation and the first paint logged.
  Recording.ClearLog();
}
