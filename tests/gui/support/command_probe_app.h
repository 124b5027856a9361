#pragma once
// The test program with every command but Exit answered by the application
// object, which only records the ids it is sent: every item is enabled, and
// a choice can be seen to arrive without opening anything.

#include <optional>
#include <set>
#include <vector>

#include "app/shell/zorvex_app.h"

class CommandProbeApp : public zorvexApp {
 public:
  // Answers only the commands given, if any are.
  explicit CommandProbeApp(std::optional<std::set<UINT>> answered = std::nullopt);

  bool Find(TEventInfo& info) override;

  // The command ids of the WM_COMMAND messages that reached the application,
  // with their notification codes.
  struct Received {
    UINT Id;
    UINT Notification;
    friend bool operator==(const Received&, const Received&) = default;
  };
  std::vector<Received> Commands;

 private:
  std::optional<std::set<UINT>> Answered;
  TResponseTableEntry Recorder;
};
