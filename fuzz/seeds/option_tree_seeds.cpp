// The option tree's model: byte patterns that choose small trees and long
// streams of every kind of event.

#include "fuzz/seeds/seed_set.h"

void AddOptionTreeSeeds(SeedSet& seeds) {
  constexpr std::string_view target = "option_tree";
  seeds.Add(target, "empty", {});
  seeds.Add(target, "all-zero", Bytes(1024, 0x00));
  seeds.Add(target, "all-ones", Bytes(1024, 0xFF));
  Bytes ascending;
  for (int i = 0; i < 2048; ++i) ascending.push_back(static_cast<uint8_t>(i * 37 + i / 256));
  seeds.Add(target, "mixed", ascending);
  // A window of 200 x 200 pixels with lines of 18 and four roots; the rest
  // chooses the nodes and the events.
  Bytes groups = {2, 0, 0, 0, 4};
  for (int i = 0; i < 1024; ++i) groups.push_back(static_cast<uint8_t>(i % 3 == 0 ? 1 : i));
  seeds.Add(target, "groups-in-a-mid-sized-window", groups);
}
