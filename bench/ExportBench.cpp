// Times the program-text builders on synthetic projects of 1,000 and 10,000
// rungs. Every export adds its cases here.

#include <benchmark/benchmark.h>

#include "SyntheticProject.h"
#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/ArduinoSketch.h"
#include "codegen/arduino/CompressedSketch.h"
#include "codegen/basic/Q7MBasicProjectText.h"
#include "codegen/c/CompactedC.h"
#include "codegen/c/ExportSelfCheck.h"
#include "codegen/c/ModularExport.h"
#include "codegen/c/Q7MCProjectText.h"

namespace {

// Times one program-text builder on a synthetic project of state.range(0)
// rungs; the bytes processed are those of the text built.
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
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["text_bytes"] = static_cast<double>(bytes);
}

void BM_Q7MCProjectText(benchmark::State& state) { TimeProgramText(state, &q7m::Q7MCProjectText); }
BENCHMARK(BM_Q7MCProjectText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Q7MBasicProjectText(benchmark::State& state) { TimeProgramText(state, &q7m::Q7MBasicProjectText); }
BENCHMARK(BM_Q7MBasicProjectText)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The readable Arduino sketch: the C-dialect text, sorted, translated and
// re-indented.
void BM_ArduinoInoReadable(benchmark::State& state) { TimeProgramText(state, &q7m::BuildArduinoInoExportReadable); }
BENCHMARK(BM_ArduinoInoReadable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The compressed Arduino sketch: the same text squeezed onto one line.
void BM_ArduinoInoCompressed(benchmark::State& state) { TimeProgramText(state, &q7m::BuildArduinoInoExportCompressed); }
BENCHMARK(BM_ArduinoInoCompressed)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The squeezing alone, on the laid-out sketch that the compressed export
// squeezes; the bytes processed are those of the laid-out sketch.
void BM_ArduinoCompressCode(benchmark::State& state) {
  q7m::bench::SilentWindow window;
  q7m::Document doc(window);
  q7m::bench::BuildSyntheticProject(doc, static_cast<std::size_t>(state.range(0)));
  const std::string sketch = q7m::ArduinoCopyrightHeader() + q7m::ArduinoProjectText(doc);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = q7m::ArduinoCompressCode(sketch);
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * state.range(0)));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * sketch.size()));
  state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ArduinoCompressCode)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Times work(doc, program) on a synthetic project whose program text is
// built once, before the timing; the bytes processed are those of the
// program text.
template <typename Work>
void TimeOnProgramText(benchmark::State& state, Work work) {
  q7m::bench::SilentWindow window;
  q7m::Document doc(window);
  const auto rungs = static_cast<std::size_t>(state.range(0));
  q7m::bench::BuildSyntheticProject(doc, rungs);
  const std::string program = q7m::Q7MCProjectText(doc);
  for (auto _ : state) work(doc, program);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rungs));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * program.size()));
}

// The self-check and the compaction of the legacy exports.
void BM_LegacyCheckAndCompaction(benchmark::State& state) {
  TimeOnProgramText(state, [](q7m::Document&, const std::string& program) {
    const std::string findings = q7m::ValidateQ7MCExport(program);
    const std::string compacted = q7m::ObfuscateQ7MC(program);
    benchmark::DoNotOptimize(findings.data());
    benchmark::DoNotOptimize(compacted.data());
  });
}
BENCHMARK(BM_LegacyCheckAndCompaction)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The modular export's files: every rung translated again and packed into
// the files of its group.
void BM_ModularFiles(benchmark::State& state) {
  TimeOnProgramText(state, [](q7m::Document& doc, const std::string& program) {
    const q7m::ModularFiles files = q7m::BuildModularFiles(doc, program);
    benchmark::DoNotOptimize(files.files.data());
  });
}
BENCHMARK(BM_ModularFiles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
