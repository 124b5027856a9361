// A frame whose menu, icon or accelerators cannot be loaded tells the user
// once, in one message box that names everything it goes without.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application/application.h"
#include "platform/application/frame_window.h"
#include "platform/embedded_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/damaged_resources.h"
#include "tests/support/recording_window_system.h"

namespace {

class FrameWindowResourcesTest : public testing::Test {
 protected:
  // The program's main frame resources on a frame of an application with these resources.
  std::vector<std::string> BoxesOfAFrameWith(std::span<const uint8_t> resources) {
    TApplication application("Damaged", resources);
    auto* frame = new TFrameWindow(nullptr, "Frame");
    application.MainWindow = frame;
    frame->AssignMenu(IDM_MAIN);
    frame->SetIcon(nullptr, IDI_PROGRAM);
    frame->Attr.AccelTable = IDA_MAIN;
    System.NameNextWindow("frame");
    testing::internal::CaptureStderr();
    frame->Create();
    Stderr = testing::internal::GetCapturedStderr();
    return System.LogOf({"MessageBox"});
  }

  RecordingWindowSystem System;
  WindowSystemScope Scope{System};
  std::string Stderr;
};

TEST_F(FrameWindowResourcesTest, OneBoxNamesEverythingTheFrameGoesWithout) {
  const std::vector<uint8_t> damaged = WithMainFrameResourcesDamaged(EmbeddedResources());
  const std::string text =
      "Part of the program's resources is missing or damaged: the menu (MENU 100), the icon "
      "(GROUP_ICON 1001) and the keyboard shortcuts (ACCELERATORS 100). The program goes on "
      "without them.";
  EXPECT_EQ(BoxesOfAFrameWith(damaged),
            std::vector<std::string>{"MessageBox(frame, Damaged, " + text + ")"});
  EXPECT_EQ(Stderr, "Damaged: " + text + "\n");
}

TEST_F(FrameWindowResourcesTest, IntactResourcesGiveNoBox) {
  EXPECT_EQ(BoxesOfAFrameWith(EmbeddedResources()), std::vector<std::string>{});
  EXPECT_EQ(Stderr, "");
}

// A menu assigned to a frame that is already there is told on its own.
TEST_F(FrameWindowResourcesTest, AMenuAssignedLaterIsToldAlone) {
  const std::vector<uint8_t> damaged = WithMainFrameResourcesDamaged(EmbeddedResources());
  TApplication application("Damaged", damaged);
  auto* frame = new TFrameWindow(nullptr, "Frame");
  application.MainWindow = frame;
  System.NameNextWindow("frame");
  frame->Create();
  frame->AssignMenu(IDM_MAIN);
  EXPECT_EQ(System.LogOf({"MessageBox"}),
            std::vector<std::string>{
                "MessageBox(frame, Damaged, Part of the program's resources is missing or "
                "damaged: the menu (MENU 100). The program goes on without it.)"});
}

}  // namespace
