#pragma once

// Synthetic projects for the benchmarks: thousands of rungs built in memory,
// with a mix of element kinds like a real control program's (about six
// elements a rung, tags mostly of their own rung, some shared between rungs).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/Document.h"
#include "model/LadderElement.h"
#include "model/WindowServices.h"

namespace q7m::bench {

// A window that shows nothing and keeps nothing, so that a benchmark times
// the generator alone.
class SilentWindow : public WindowServices {
 public:
  std::string FieldText(Field) const override { return {}; }
  void SetFieldText(Field, const std::string&) override {}
  void RequestCanvasRedraw() override {}
  void RefreshRungList() override {}
  void SetPreviewText(const std::string&) override {}
  std::string PreviewText() const override { return {}; }
  void ShowPreviewWindow() override {}
  void ShowVariablesWindow(const std::string&) override {}
  int CanvasWidth() const override { return 1198; }
  void ShowMessage(const std::string&) override {}
  std::optional<std::string> AskSaveFile(const std::string&) override { return std::nullopt; }
  std::optional<std::string> AskOpenFile() override { return std::nullopt; }
  std::optional<std::string> AskFolder() override { return std::nullopt; }
};

// The elements of synthetic rung i: one of six rung shapes in turn.
inline std::vector<LadderElement> SyntheticRung(std::size_t i) {
  const std::string n = std::to_string(i);
  const std::string prev = std::to_string(i == 0 ? 0 : i - 1);
  const std::string shared = std::to_string(i % 50);
  const std::string channel = std::to_string(i % 4);
  auto e = [](const char* kind, std::string label, std::string gpio, std::int64_t group, std::string preset = "1000",
              std::string debounce = "0", const char* mode = "OUT") {
    return LadderElement{kind, std::move(label), std::move(gpio), group, mode, std::move(preset), std::move(debounce)};
  };
  switch (i % 6) {
    case 0:  // start/stop with a parallel hold contact, a delay and a one-shot
      return {e("NO", "start " + n, std::to_string(2 + i % 20), 0, "1000", "20"),
              e("NO", "motor" + n, "", 0),
              e("NC", "stop", "14", 1),
              e("COIL", "motor" + n, "15", 2),
              e("TON", "delay" + n, "", 2, "2500"),
              e("ONE_SHOT", "pulse" + n, "", 2)};
    case 1:  // counting debounced edges, reset by the previous rung's timer
      return {e("EDGE_RISE", "sensor" + shared, "5", 0, "1000", "30"),
              e("TIMER_NC", "delay" + prev, "", 1),
              e("CTU", "parts" + n, "", 2, "10"),
              e("COUNTER_NO", "parts" + n, "", 2),
              e("CTR_RESET", "parts" + prev, "", 2),
              e("COIL", "full" + n, "", 2, "1000", "0", "SET")};
    case 2:  // an analog level compared, stored and printed
      return {e("AIN", "level" + channel, channel, 0),   e("GT", "level" + channel, "", 0, "512"),
              e("LTE", "level" + channel, "", 1, "900"), e("SET_DBL", "setpoint" + n, "", 2, "42.5"),
              e("PRINT_DOUBLE", "setpoint" + n, "", 2),  e("COIL", "heater" + n, "16", 2)};
    case 3:  // a sequencer stepping on a falling edge
      return {e("EDGE_FALL", "step key" + shared, "6", 0), e("SEQ_STEP", "seq" + n, "", 0, "2"),
              e("SEQUENCER", "seq" + n, "", 1, "4"),       e("SEQ_RESET", "seq" + prev, "", 1),
              e("STATE_NO", "motor" + prev, "", 1),        e("FUNC", "doWork" + n, "", 1)};
    case 4:  // temperature, timers and a message
      return {e("TEMP", "temp" + shared, "4", 0),          e("GTE", "temp" + shared, "", 0, "70"),
              e("TOF", "fan" + n, "", 1, "5000"),          e("RTO", "runtime" + n, "", 1, "60000"),
              e("TIMER_RESTART", "runtime" + prev, "", 1), e("SET_STRING", "status" + n, "", 1, "hot")};
    default:  // calls and prints, with a once-only set-up call
      return {e("NO", "mode" + shared, "7", 0),   e("NEQ", "setpoint" + prev, "", 1, "0"),
              e("PRINT", "tick " + n, "", 2),     e("PRELOOP_FUNC", "init", "", 2),
              e("TP", "blink" + n, "", 2, "250"), e("CTD", "stock" + n, "", 2, "100")};
  }
}

// Replaces the document's project with rungs synthetic rungs, each with a
// comment, and makes the first one current.
inline void BuildSyntheticProject(Document& doc, std::size_t rungs) {
  doc.Rungs.clear();
  doc.RungComments.clear();
  doc.Rungs.reserve(rungs);
  doc.RungComments.reserve(rungs);
  for (std::size_t i = 0; i < rungs; ++i) {
    doc.Rungs.push_back(RungTextOf(SyntheticRung(i)));
    doc.RungComments.push_back("Synthetic rung " + std::to_string(i + 1));
  }
  doc.CurrentRungIndex = rungs == 0 ? -1 : 0;
  doc.Elements = rungs == 0 ? std::vector<LadderElement>() : DecodeRungText(doc.Rungs[0]);
  doc.SelectedIndex = -1;
}

}  // namespace q7m::bench
