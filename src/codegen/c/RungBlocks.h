#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "codegen/c/GeneratorText.h"
#include "model/LadderElement.h"
#include "model/TextUtil.h"

// The output blocks of the C-dialect rung code. Each appends, for one output
// element, its lines to the rung code; cond is the rung condition, written
// as it stands.
namespace q7m::rungc {

using BlockWriter = void (*)(std::string& code, const LadderElement& element, std::string_view cond);

// Every block writes its lines through the shared line writer.
using Lines = LineWriter;

// A reset: while the condition holds, sets each of the tag's variables to
// 0. The comment line is the title followed by the tag.
inline void ClearVariablesBlock(std::string& code, std::string_view title, const std::string& tag,
                                std::string_view cond, std::initializer_list<std::string_view> suffixes) {
  Lines line(code);
  line(1, {title, tag});
  line(1, {"if(", cond, "){"});
  for (const std::string_view suffix : suffixes) line(2, {tag, suffix, "=0;"});
  line(1, {"}"});
  line.Empty();
}

// Timers.
void TimerRestartBlock(std::string& code, const LadderElement& element, std::string_view cond);
void TonBlock(std::string& code, const LadderElement& element, std::string_view cond);
void TofBlock(std::string& code, const LadderElement& element, std::string_view cond);
void TpBlock(std::string& code, const LadderElement& element, std::string_view cond);
void RtoBlock(std::string& code, const LadderElement& element, std::string_view cond);

// Counters.
void CtuBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CtdBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CounterResetBlock(std::string& code, const LadderElement& element, std::string_view cond);

// One-shots and sequencers.
void OneShotBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SequencerBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SequencerResetBlock(std::string& code, const LadderElement& element, std::string_view cond);

// Include files, calls and prints.
void IncludeFileBlock(std::string& code, const LadderElement& element, std::string_view cond);
void FunctionCallBlock(std::string& code, const LadderElement& element, std::string_view cond);
void PrintBlock(std::string& code, const LadderElement& element, std::string_view cond);
void PrintDoubleBlock(std::string& code, const LadderElement& element, std::string_view cond);

// Assignments and coils.
void SetDoubleBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SetStringBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CoilBlock(std::string& code, const LadderElement& element, std::string_view cond);

}  // namespace q7m::rungc
