/*
 * Builds the list of shots on the first call and returns the same list afterwards, so the
 * reference stays valid.
 */
#include "app/program_tour.h"

const std::vector<TourShot>& ProgramTourShots() {
  static const std::vector<TourShot> shots = {
      {.Name = "frame"},
      {.Name = "file-menu", .Popup = 0, .Item = 0},
      {.Name = "functionality-menu", .Popup = 1, .Item = 0},
      {.Name = "capacity-menu", .Popup = 2, .Item = 0},
      {.Name = "help-menu", .Popup = 3, .Item = 0},
  };
  return shots;
}
