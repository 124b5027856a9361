// The option tree beside Qt's own item views, on real offscreen windows in
// one process: run with no arguments for the default rounds and sizes, or
// with --rounds=N, --sizes=1000,10000 (items), --chart_data=FILE and any
// Google Benchmark flags (later flags win over the defaults).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/accessibility_answers.h"
#include "bench/control_view.h"
#include "bench/floor.h"
#include "bench/peer_view.h"
#include "bench/qt_input.h"
#include "bench/ratio_table.h"
#include "bench/scenarios.h"
#include "platform/application/application.h"
#include "platform/embedded_resources.h"
#include "platform/qt/windows/qt_window_system.h"

namespace {

struct Options {
  BenchPlan Plan;
  std::string ChartFile;
  std::vector<char*> Rest;  // for Google Benchmark and Qt, null-terminated
};

std::vector<int> ListOfSizes(const std::string& text) {
  std::vector<int> sizes;
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ',');) sizes.push_back(std::stoi(item));
  return sizes;
}

// The rounds repeat each operation instead of Google Benchmark's
// repetitions, which would run one side's repetitions all in a row.
Options Parse(int argc, char** argv) {
  static char minTime[] = "--benchmark_min_time=0.05";
  Options options;
  options.Rest = {argv[0], minTime};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.starts_with("--rounds="))
      options.Plan.Rounds = std::stoi(arg.substr(9));
    else if (arg.starts_with("--sizes="))
      options.Plan.Sizes = ListOfSizes(arg.substr(8));
    else if (arg.starts_with("--chart_data="))
      options.ChartFile = arg.substr(13);
    else
      options.Rest.push_back(argv[i]);
  }
  options.Rest.push_back(nullptr);
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Options options = Parse(argc, argv);
  int count = static_cast<int>(options.Rest.size()) - 1;
  benchmark::Initialize(&count, options.Rest.data());
  QApplication app(count, options.Rest.data());
  // The style of the program and its tests, on both sides.
  QApplication::setStyle("Fusion");
  ParkPointer();
  QtWindowSystem system;
  const WindowSystemScope scope(system);
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});

  try {
    ControlView control(system);
    PeerView peer(system);
    Floor floor(control.Geometry());
    RegisterScenarios(control, peer, floor, options.Plan);
    RegisterAccessibilityAnswers(system);
    RatioTable table(ScenarioRows(), options.Plan, options.ChartFile);
    benchmark::RunSpecifiedBenchmarks(&table);
  } catch (const std::exception& error) {
    std::cerr << "Benchmark failed: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  benchmark::Shutdown();
  return 0;
}
