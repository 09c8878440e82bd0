#include "preview/VariablesReport.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Searched in this order; a keyword that begins a longer one also matches
// the longer one's tokens ("(SET DBL x = 5)" yields "DBL x = 5" as well).
// clang-format off
constexpr std::array<std::string_view, 18> kReportKeywords = {
    "OUT", "SET",     "RESET",   "TON",      "TOF",      "TP",
    "T RESTART", "CTU", "CTD",   "SET DBL",  "SET STR",  "ONE SHOT",
    "SEQ", "SEQ RST", "SEQ STEP", "SEQ DONE", "INCLUDE", "INCLUDE INIT",
};
// clang-format on

constexpr std::size_t kSampleLength = 1000;

// The names of one report, each once (letter case ignored, the first
// spelling kept), in the order found.
class NameList {
 public:
  void Add(std::string name) {
    if (name.empty()) return;
    if (seen_.insert(ToUpperAscii(name)).second) names_.push_back(std::move(name));
  }
  // Sorted with letter case ignored; names that differ only beyond ASCII
  // letters keep byte order.
  std::vector<std::string> Sorted() && {
    std::vector<std::pair<std::string, std::string>> keyed;
    keyed.reserve(names_.size());
    for (std::string& name : names_) keyed.emplace_back(ToUpperAscii(name), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::string> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) sorted.push_back(std::move(entry.second));
    return sorted;
  }

 private:
  std::unordered_set<std::string> seen_;
  std::vector<std::string> names_;
};

// "[" ... "]": everything between, without its slashes, trimmed.
void CollectBracketTokens(std::string_view line, NameList& names) {
  std::size_t open = line.find('[');
  while (open != std::string_view::npos) {
    const std::size_t close = line.find(']', open + 1);
    if (close == std::string_view::npos) return;
    std::string token;
    for (char c : line.substr(open + 1, close - open - 1)) {
      if (c != '/') token += c;
    }
    names.Add(TrimCopy(token));
    open = line.find('[', close + 1);
  }
}

// "(" keyword " " ... ")": everything after the blank, trimmed.
void CollectKeywordTokens(std::string_view line, std::string_view keyword, NameList& names) {
  std::string opener = "(";
  opener += keyword;
  opener += ' ';
  std::size_t open = FindIgnoreCase(line, opener);
  while (open != std::string_view::npos) {
    const std::size_t nameStart = open + opener.size();
    const std::size_t close = line.find(')', nameStart);
    if (close == std::string_view::npos) return;
    names.Add(TrimCopy(line.substr(nameStart, close - nameStart)));
    open = FindIgnoreCase(line, opener, close + 1);
  }
}

void AppendLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnding;
}

}  // namespace

std::string ShowVariablesReport(std::string_view previewText) {
  NameList found;
  // Every kind of line break ends a line, so that text typed into the
  // preview area is read the same way as the text the preview writes.
  for (std::string_view line : SplitLines(previewText)) {
    CollectBracketTokens(line, found);
    for (std::string_view keyword : kReportKeywords) CollectKeywordTokens(line, keyword, found);
  }
  const std::vector<std::string> names = std::move(found).Sorted();

  std::string report;
  AppendLine(report, "Variable Browser");
  AppendLine(report, "Variables found: " + IntToText(static_cast<std::int64_t>(names.size())));
  AppendLine(report, "Preview text length: " + IntToText(static_cast<std::int64_t>(CharCount(previewText))));
  AppendLine(report, "");
  if (!names.empty()) {
    for (const std::string& name : names) AppendLine(report, name);
  } else {
    AppendLine(report, "No variables found.");
    AppendLine(report, "");
    AppendLine(report, "Preview text sample:");
    AppendLine(report, CharPrefix(previewText, kSampleLength));
  }
  return report;
}

namespace {

struct KindType {
  std::string_view code;
  std::string_view type;
};

// clang-format off
constexpr std::array<KindType, 40> kKindTypes = {{
  {"NO", "Contact"}, {"NC", "Contact"}, {"EDGE_RISE", "Contact"}, {"EDGE_FALL", "Contact"},
  {"STATE_NO", "Contact"}, {"STATE_NC", "Contact"}, {"GT", "Contact"}, {"LT", "Contact"},
  {"EQ", "Contact"}, {"GTE", "Contact"}, {"LTE", "Contact"}, {"NEQ", "Contact"},
  {"TON", "Timer"}, {"TOF", "Timer"}, {"TP", "Timer"}, {"RTO", "Timer"},
  {"TIMER_NO", "Timer"}, {"TIMER_NC", "Timer"}, {"TIMER_RESTART", "Timer"},
  {"CTU", "Counter"}, {"CTD", "Counter"}, {"CTR_RESET", "Counter"},
  {"COUNTER_NO", "Counter"}, {"COUNTER_NC", "Counter"},
  {"AIN", "Analog"},
  {"TEMP", "Temperature"},
  {"SEQUENCER", "Sequencer"},
  {"SEQ_RESET", "Sequencer Reset"},
  {"SEQ_STEP", "Sequencer Step Contact"},
  {"SEQ_DONE", "Sequencer Done Contact"},
  {"PRINT", "Print"},
  {"PRINT_DOUBLE", "Print Double"},
  {"SET_DBL", "Set Double"},
  {"SET_STRING", "Set String"},
  {"FUNC", "Function"}, {"CALL", "Function"}, {"FUNCTION", "Function"},
  {"PRELOOP_FUNC", "Pre Loop Function"},
  {"INCLUDE_FILE", "Include File"},
  {"INCLUDE_PRELOOP_FILE", "Include Init File"},
}};
// clang-format on

}  // namespace

std::string VBKindType(std::string_view kind, std::string_view coilMode) {
  const std::string code = ToUpperAscii(Trim(kind));
  if (code.empty()) return "Variable";
  if (code == "COIL") {
    const std::string mode = ToUpperAscii(Trim(coilMode));
    return mode.empty() ? std::string("Coil") : "Coil " + mode;
  }
  for (const KindType& row : kKindTypes) {
    if (row.code == code) return std::string(row.type);
  }
  return code;
}

void VariablesReportButton_Pressed(Document& document) {
  WindowServices& window = document.Services();
  window.ShowVariablesWindow(ShowVariablesReport(window.PreviewText()));
}

}  // namespace q7m
