/*
 * Translates one decoded rung into Q7M Basic lines. AppendRungQ7MBasic sorts the elements into
 * buckets by kind and builds the rung condition once. It then writes the header and walks
 * kOutputBlocks, calling each writer for every element of that kind with the same condition text.
 * RungToQ7MBasic first loads the rung text into the document's Elements, then appends into a fresh
 * string.
 */
#include "codegen/basic/RungToQ7MBasic.h"

#include <array>
#include <vector>

#include "codegen/basic/BasicBlocks.h"
#include "codegen/c/GeneratorText.h"
#include "codegen/c/RungCondition.h"
#include "model/Document.h"
#include "model/Kinds.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

// Ties an output kind to the writer that emits its group of lines.
struct OutputBlock {
  Kind kind;
  basic::BlockWriter write;
};

// The output kinds in the order their groups stand in the rung code. Every
// other kind (contacts, the pre-loop kinds, the readings and unknown codes)
// writes nothing here.
// clang-format off
constexpr std::array kOutputBlocks = {
  OutputBlock{Kind::TIMER_RESTART, &basic::TimerRestartBlock},
  OutputBlock{Kind::TON,           &basic::TonBlock},
  OutputBlock{Kind::TOF,           &basic::TofBlock},
  OutputBlock{Kind::TP,            &basic::TpBlock},
  OutputBlock{Kind::RTO,           &basic::RtoBlock},
  OutputBlock{Kind::CTU,           &basic::CtuBlock},
  OutputBlock{Kind::CTD,           &basic::CtdBlock},
  OutputBlock{Kind::CTR_RESET,     &basic::CounterResetBlock},
  OutputBlock{Kind::ONE_SHOT,      &basic::OneShotBlock},
  OutputBlock{Kind::SEQUENCER,     &basic::SequencerBlock},
  OutputBlock{Kind::SEQ_RESET,     &basic::SequencerResetBlock},
  OutputBlock{Kind::INCLUDE_FILE,  &basic::IncludeFileBlock},
  OutputBlock{Kind::FUNC,          &basic::FunctionCallBlock},
  OutputBlock{Kind::PRINT,         &basic::PrintBlock},
  OutputBlock{Kind::PRINT_DOUBLE,  &basic::PrintDoubleBlock},
  OutputBlock{Kind::SET_DBL,       &basic::SetDoubleBlock},
  OutputBlock{Kind::SET_STRING,    &basic::SetStringBlock},
  OutputBlock{Kind::COIL,          &basic::CoilBlock},
};
// clang-format on

void AppendHeader(std::string& code, std::int64_t rungNumber, std::string_view comment) {
  // The cleaned comment gets its own line only when it is non-empty, so a rung without a comment
  // has a three-line header between the two rules.
  const std::string cleaned = CleanComment(comment);
  AppendLine(code, 1, {kCommentRule});
  AppendLine(code, 1, {"// RUNG ", IntToText(rungNumber)});
  if (!cleaned.empty()) AppendLine(code, 1, {"// ", cleaned});
  AppendLine(code, 1, {kCommentRule});
}

}  // namespace

void AppendRungQ7MBasic(std::string& code, const std::vector<LadderElement>& elements, std::int64_t rungNumber,
                        std::string_view comment) {
  // The elements of each kind, in element order.
  std::array<std::vector<const LadderElement*>, kKindCount + 1> byKind;
  // Each bucket keeps element order, so two coils on one rung are written in the order they stand
  // in the rung.
  for (const LadderElement& e : elements) {
    byKind[static_cast<std::size_t>(KindFromCode(e.Kind))].push_back(&e);
  }
  // Built once per rung, so every output group is guarded by the same expression.
  const std::string cond = RungCondition(elements);

  AppendHeader(code, rungNumber, comment);
  bool hasOutput = false;
  // The fixed kind order wins over element order. For example, a rung holding a COIL and then a
  // TON writes the TON group first, because TON stands before COIL in kOutputBlocks.
  for (const OutputBlock& block : kOutputBlocks) {
    for (const LadderElement* e : byKind[static_cast<std::size_t>(block.kind)]) {
      block.write(code, *e, cond);
      hasOutput = true;
    }
  }
  // The comment line keeps the rung visible in the program even though it writes no code.
  if (!hasOutput) {
    AppendLine(code, 1, {"// Rung ", IntToText(rungNumber), " has no output element."});
    AppendEmptyLine(code);
  }
}

std::string RungToQ7MBasic(Document& doc, std::string_view rungText, std::int64_t rungNumber,
                           std::string_view comment) {
  // Replaces doc.Elements with this rung, and the rung stays loaded after the return.
  doc.LoadRungText(rungText);
  std::string code;
  AppendRungQ7MBasic(code, doc.Elements, rungNumber, comment);
  return code;
}

}  // namespace q7m
