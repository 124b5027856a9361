// Every dialog of the program opened and closed many times through its
// command, in the running program, ended in turn by OK, Escape and the title
// bar's Close: each closing leaves no node and no tree behind, and once Qt
// has warmed up the heap in use stays where it was.

#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QThreadPool>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <latch>
#include <memory>
#include <optional>
#include <vector>

#include "app/dialogs/dlg_test.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/freed_blocks.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator is not the one mallinfo2 reports on; there
// LeakSanitizer checks the heap at exit instead.
constexpr bool HeapFiguresMeaningful = false;
#else
constexpr bool HeapFiguresMeaningful = true;
#endif

// Growth of the heap in use that rounds may show without leaking: Qt's font
// and text-shaping caches still take a few bytes per opening (up to 3 KiB
// over these rounds). A leak of 64 bytes per opening of a small dialog
// exceeds this within the rounds, 13 leaked nodes per opening in the first.
constexpr size_t HeapSlack = size_t{16} * 1024;

struct Command {
  const char* Name;
  WPARAM Id;
  size_t Nodes;  // 0: no option tree (the About box)
};

struct Closing {
  const char* Name;
  void (*Do)(HWND dialog);
};

const Closing Closings[] = {
    {"OK", [](HWND dialog) { ClickOk(dialog); }},
    {"Escape", [](HWND dialog) { PressKey(dialog, Qt::Key_Escape); }},
    {"Close", [](HWND dialog) { CloseByTitleBar(dialog); }},
};

const std::vector<Command> SmallDialogs = {
    {"AsOptionTree", CM_ASOPTIONTREE, 13},
    {"AsOptionList", CM_ASOPTIONLIST, 13},
    {"AsTreeView", CM_ASTREEVIEW, 13},
    {"AsListBox", CM_ASLISTBOX, 13},
    {"About", CM_ABOUT, 0},
};

const std::vector<Command> CapacityDialogs = {
    {"CapOptionTree", CM_CAPOPTIONTREE, 10010},
    {"CapOptionList", CM_CAPOPTIONLIST, 10000},
    {"CapTreeView", CM_CAPTREEVIEW, 10010},
    {"CapListBox", CM_CAPLISTBOX, 10000},
};

// glibc keeps up to seven freed blocks of each small size in a per-thread
// cache that its figures count as in use, and how full that cache is drifts
// from one reading to the next. Filling it to the brim first makes it the
// same at every reading, so that only what the program holds can grow.
size_t HeapInUse() {
  constexpr size_t CachedSizes = 64;  // blocks of 24, 40, ... 1032 bytes
  constexpr size_t PerSize = 14;      // twice what the cache keeps
  static std::array<void*, CachedSizes * PerSize> blocks;
  for (size_t i = 0; i < blocks.size(); ++i) blocks[i] = std::malloc(24 + 16 * (i / PerSize));
  for (void* block : blocks) std::free(block);
  return mallinfo2().uordblks;
}

// Qt converts large images in slices on its global thread pool, whose
// threads come and go as the work asks and bring their own heap state with
// them. Every thread the pool may have, started at once and kept, makes the
// heap the same from one round to the next.
void AllPoolThreadsStarted() {
  QThreadPool& pool = *QThreadPool::globalInstance();
  pool.setExpiryTimeout(-1);
  const int idle = pool.maxThreadCount() - pool.activeThreadCount();
  struct Meeting {
    explicit Meeting(int threads) : Running(threads), Finished(threads) {}
    std::latch Running, Finished;
  };
  // Shared with the tasks: the last one may still touch it after the wait.
  const auto meeting = std::make_shared<Meeting>(idle);
  for (int i = 0; i < idle; ++i)
    pool.start([meeting] {
      meeting->Running.arrive_and_wait();
      meeting->Finished.count_down();
    });
  meeting->Finished.wait();
}

class TestCommandsTest : public ShellFixture {
 protected:
  // Opens the dialog by its command as the menu does, ends it the given way
  // and checks that its nodes and its tree went with it.
  void OpenAndClose(const Command& command, const Closing& closing) {
    std::optional<FreedBlocks> freed;
    size_t nodes = 0;
    RunCommandWithSteps([&] { System.SendMessage(FrameWindow(), WM_COMMAND, command.Id, 0); },
                        [&](TDialog& dialog) {
                          if (auto* test = dynamic_cast<TDlgTest*>(&dialog)) {
                            std::vector<const void*> blocks = AllNodes(*test->OptTree);
                            nodes = blocks.size();
                            blocks.push_back(test->OptTree);
                            freed.emplace(std::move(blocks));
                          }
                          Exposed(dialog.HWindow);
                          closing.Do(dialog.HWindow);
                        });
    EXPECT_EQ(nodes, command.Nodes);
    if (freed) {
      EXPECT_EQ(freed->Freed(), freed->Watched()) << "every node and the tree object";
    }
  }

  // Each command once per way of closing, then the widgets of the destroyed
  // windows released, as the next turn of the event loop would.
  void Round(const std::vector<Command>& commands) {
    for (const Command& command : commands)
      for (const Closing& closing : Closings) {
        SCOPED_TRACE(testing::Message() << command.Name << " closed by " << closing.Name);
        OpenAndClose(command, closing);
      }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Warm-up rounds, in which Qt fills its caches, then rounds after each of
  // which the heap in use must be back within the slack of where the warm-up
  // left it.
  void Rounds(const std::vector<Command>& commands, int warmUp, int measured) {
    Start();
    AllPoolThreadsStarted();
    for (int round = 0; round < warmUp; ++round) Round(commands);
    const size_t settled = HeapInUse();
    for (int round = 1; round <= measured && !HasFailure(); ++round) {
      Round(commands);
      if (HeapFiguresMeaningful) {
        EXPECT_LE(HeapInUse(), settled + HeapSlack)
            << "after round " << round << ", settled at " << settled << " bytes";
      }
    }
    EXPECT_TRUE(System.IsWindow(FrameWindow()));
  }
};

// 5 commands x 3 closings x (3 + 20) rounds: 345 openings.
TEST_F(TestCommandsTest, SmallDialogsAndTheAboutBoxLeaveNothingBehind) {
  Rounds(SmallDialogs, 3, 20);
}

// 4 commands x 3 closings x (2 + 8) rounds: 120 openings of 10,000 nodes or more.
TEST_F(TestCommandsTest, CapacityDialogsLeaveNothingBehind) { Rounds(CapacityDialogs, 2, 8); }

}  // namespace
