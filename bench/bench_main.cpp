// The option tree beside Qt's own item views, on real offscreen windows in
// one process: run with no arguments for the default repetitions, or with
// any Google Benchmark flags (later flags win over the defaults).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <vector>

#include "bench/control_view.h"
#include "bench/peer_view.h"
#include "bench/ratio_table.h"
#include "bench/scenarios.h"
#include "platform/application/application.h"
#include "platform/embedded_resources.h"
#include "platform/qt/windows/qt_window_system.h"

namespace {

std::vector<char*> WithDefaults(int argc, char** argv) {
  static char repetitions[] = "--benchmark_repetitions=9";
  static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
  static char minTime[] = "--benchmark_min_time=0.05";
  std::vector<char*> args{argv[0], repetitions, aggregatesOnly, minTime};
  args.insert(args.end(), argv + 1, argv + argc);
  args.push_back(nullptr);
  return args;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<char*> args = WithDefaults(argc, argv);
  int count = static_cast<int>(args.size()) - 1;
  benchmark::Initialize(&count, args.data());
  QApplication app(count, args.data());
  // The style of the program and its tests, on both sides.
  QApplication::setStyle("Fusion");
  QtWindowSystem system;
  const WindowSystemScope scope(system);
  SetStartupInfo({.CmdShow = SW_SHOWNORMAL, .Resources = EmbeddedResources()});

  try {
    ControlView control(system);
    PeerView peer(system);
    RegisterScenarios(control, peer);
    RatioTable table(ScenarioRows());
    benchmark::RunSpecifiedBenchmarks(&table);
  } catch (const std::exception& error) {
    std::cerr << "Benchmark failed: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  benchmark::Shutdown();
  return 0;
}
