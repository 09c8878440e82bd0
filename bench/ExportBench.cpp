// Times the program-text builders on synthetic projects of 1,000 and 10,000
// rungs. Every export adds its cases here.

#include <benchmark/benchmark.h>

#include "SyntheticProject.h"
#include "codegen/arduino/ArduinoExport.h"
#include "codegen/basic/Q7MBasicProjectText.h"
#include "codegen/c/Q7MCProjectText.h"

namespace {

// Times one program-text builder on a synthetic project of state.range(0)
// rungs.
void TimeProgramText(benchmark::State& state, std::string (*build)(q7m::Document&)) {
  q7m::bench::SilentWindow window;
  q7m::Document doc(window);
  const auto rungs = static_cast<std::size_t>(state.range(0));
  q7m::bench::BuildSyntheticProject(doc, rungs);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = build(doc);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rungs));
  state.counters["text_bytes"] = static_cast<double>(bytes);
}

void BM_Q7MCProjectText(benchmark::State& state) { TimeProgramText(state, &q7m::Q7MCProjectText); }
BENCHMARK(BM_Q7MCProjectText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Q7MBasicProjectText(benchmark::State& state) { TimeProgramText(state, &q7m::Q7MBasicProjectText); }
BENCHMARK(BM_Q7MBasicProjectText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The readable Arduino sketch: the C-dialect text, sorted, translated and
// re-indented.
void BM_ArduinoInoReadable(benchmark::State& state) {
  TimeProgramText(state, &q7m::BuildArduinoInoExportReadable);
}
BENCHMARK(BM_ArduinoInoReadable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
