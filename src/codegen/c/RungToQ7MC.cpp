#include "codegen/c/RungToQ7MC.h"

#include <array>
#include <vector>

#include "codegen/c/GeneratorText.h"
#include "codegen/c/RungBlocks.h"
#include "codegen/c/RungCondition.h"
#include "model/Document.h"
#include "model/Kinds.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

using rungc::BlockWriter;

// The output kinds in the order their blocks stand in the rung code. The
// two pre-loop kinds write nothing here (the program text puts them above
// the scan loop), yet they count as outputs of the rung.
struct OutputKind {
  Kind kind;
  BlockWriter write;  // nullptr: no block in the rung code
};

// clang-format off
constexpr std::array kOutputKinds = {
  OutputKind{Kind::TIMER_RESTART,        &rungc::TimerRestartBlock},
  OutputKind{Kind::TON,                  &rungc::TonBlock},
  OutputKind{Kind::TOF,                  &rungc::TofBlock},
  OutputKind{Kind::TP,                   &rungc::TpBlock},
  OutputKind{Kind::RTO,                  &rungc::RtoBlock},
  OutputKind{Kind::CTU,                  &rungc::CtuBlock},
  OutputKind{Kind::CTD,                  &rungc::CtdBlock},
  OutputKind{Kind::CTR_RESET,            &rungc::CounterResetBlock},
  OutputKind{Kind::ONE_SHOT,             &rungc::OneShotBlock},
  OutputKind{Kind::SEQUENCER,            &rungc::SequencerBlock},
  OutputKind{Kind::SEQ_RESET,            &rungc::SequencerResetBlock},
  OutputKind{Kind::INCLUDE_FILE,         &rungc::IncludeFileBlock},
  OutputKind{Kind::FUNC,                 &rungc::FunctionCallBlock},
  OutputKind{Kind::PRINT,                &rungc::PrintBlock},
  OutputKind{Kind::PRINT_DOUBLE,         &rungc::PrintDoubleBlock},
  OutputKind{Kind::SET_DBL,              &rungc::SetDoubleBlock},
  OutputKind{Kind::SET_STRING,           &rungc::SetStringBlock},
  OutputKind{Kind::COIL,                 &rungc::CoilBlock},
  OutputKind{Kind::PRELOOP_FUNC,         nullptr},
  OutputKind{Kind::INCLUDE_PRELOOP_FILE, nullptr},
};
// clang-format on

constexpr std::size_t kNoOutput = kOutputKinds.size();

// For each kind, its row in kOutputKinds; kNoOutput for contacts, readings
// and unknown kinds.
constexpr std::array<std::size_t, kKindCount + 1> kOutputRowOfKind = [] {
  std::array<std::size_t, kKindCount + 1> rows{};
  rows.fill(kNoOutput);
  for (std::size_t row = 0; row < kOutputKinds.size(); ++row) {
    rows[static_cast<std::size_t>(kOutputKinds[row].kind)] = row;
  }
  return rows;
}();

void AppendHeader(std::string& code, std::int64_t rungNumber, std::string_view comment) {
  const std::string number = IntToText(rungNumber);
  const std::string cleaned = CleanComment(comment);
  AppendLine(code, 1, {kCommentRule});
  AppendLine(code, 1, {"// RUNG ", number});
  if (!cleaned.empty()) AppendLine(code, 1, {"// ", cleaned});
  AppendLine(code, 1, {"// Parallel contacts in the same branch group are ORed. Edge contacts are true for one scan."});
  AppendLine(code, 1, {kCommentRule});
}

}  // namespace

void AppendRungQ7MC(std::string& code, const std::vector<LadderElement>& elements, std::int64_t rungNumber,
                    std::string_view comment) {
  // Each output element in the list of its kind, in element order.
  std::array<std::vector<const LadderElement*>, kOutputKinds.size()> outputs;
  bool hasOutput = false;
  for (const LadderElement& e : elements) {
    const std::size_t row = kOutputRowOfKind[static_cast<std::size_t>(KindFromCode(e.Kind))];
    if (row == kNoOutput) continue;
    outputs[row].push_back(&e);
    hasOutput = true;
  }
  const std::string cond = RungCondition(elements);

  AppendHeader(code, rungNumber, comment);
  for (std::size_t row = 0; row < kOutputKinds.size(); ++row) {
    const BlockWriter write = kOutputKinds[row].write;
    if (write == nullptr) continue;
    for (const LadderElement* e : outputs[row]) write(code, *e, cond);
  }
  if (!hasOutput) {
    AppendLine(code, 1, {"// Rung ", IntToText(rungNumber), " has no coil, timer, or counter output."});
    AppendEmptyLine(code);
  }
}

std::string RungToQ7MC(Document& doc, std::string_view rungText, std::int64_t rungNumber, std::string_view comment) {
  doc.LoadRungText(rungText);
  std::string code;
  AppendRungQ7MC(code, doc.Elements, rungNumber, comment);
  return code;
}

}  // namespace q7m
