#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "codegen/c/GeneratorText.h"
#include "model/LadderElement.h"

// The output blocks of the Q7M Basic rung code. Each appends, for one output
// element, its group of lines to the rung code, the last followed by an
// empty line; cond is the rung condition, written as it stands.
namespace q7m::basic {

using BlockWriter = void (*)(std::string& code, const LadderElement& element, std::string_view cond);

// While the condition holds, sets each of the tag's suffixed variables to 0.
void ClearVariablesBlock(std::string& code, const std::string& tag, std::string_view cond,
                         std::initializer_list<std::string_view> suffixes);

// Timers and counters.
void TimerRestartBlock(std::string& code, const LadderElement& element, std::string_view cond);
void TonBlock(std::string& code, const LadderElement& element, std::string_view cond);
void TofBlock(std::string& code, const LadderElement& element, std::string_view cond);
void TpBlock(std::string& code, const LadderElement& element, std::string_view cond);
void RtoBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CtuBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CtdBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CounterResetBlock(std::string& code, const LadderElement& element, std::string_view cond);

// One-shots, sequencers, include files, calls, prints, assignments, coils.
void OneShotBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SequencerBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SequencerResetBlock(std::string& code, const LadderElement& element, std::string_view cond);
void IncludeFileBlock(std::string& code, const LadderElement& element, std::string_view cond);
void FunctionCallBlock(std::string& code, const LadderElement& element, std::string_view cond);
void PrintBlock(std::string& code, const LadderElement& element, std::string_view cond);
void PrintDoubleBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SetDoubleBlock(std::string& code, const LadderElement& element, std::string_view cond);
void SetStringBlock(std::string& code, const LadderElement& element, std::string_view cond);
void CoilBlock(std::string& code, const LadderElement& element, std::string_view cond);

}  // namespace q7m::basic
