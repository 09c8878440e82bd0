// One-shot, sequencer, include-file, call, print, assignment and coil
// blocks.

#include "codegen/basic/BasicBlocks.h"
#include "codegen/basic/BasicText.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m::basic {

namespace {

// One statement, run while the condition holds.
void GuardedStatement(std::string& code, std::string_view cond, std::initializer_list<std::string_view> statement) {
  LineWriter line(code);
  line(1, {"if ", cond, " then"});
  line(2, statement);
  line(1, {"endif"});
  line.Empty();
}

}  // namespace

// tag is 1 for the one scan in which the condition became true.
void OneShotBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  LineWriter line(code);
  line(1, {"if ", cond, "&&", tag, "_prev==0 then"});
  line(2, {tag, "=1;"});
  line(1, {"else"});
  line(2, {tag, "=0;"});
  line(1, {"endif"});
  line(1, {tag, "_prev=", cond, ";"});
  line.Empty();
}

// One step per rising edge of the condition, 0 to count - 1 and round
// again; done on the last step.
void SequencerBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string steps = SequencerStepCount(e.PresetMS);
  LineWriter line(code);
  line(1, {"if ", cond, "&&", tag, "_prev==0 then"});
  line(2, {tag, "_step=", tag, "_step+1;"});
  line(2, {"if ", tag, "_step>=", steps, " then"});
  line(3, {tag, "_step=0;"});
  line(2, {"endif"});
  line(1, {"endif"});
  line(1, {tag, "_prev=", cond, ";"});
  line(1, {tag, "_done=0;"});
  line(1, {"if ", tag, "_step==", steps, "-1 then"});
  line(2, {tag, "_done=1;"});
  line(1, {"endif"});
  line.Empty();
}

// Puts the named sequencer back to step 0 while the condition holds.
void SequencerResetBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  ClearVariablesBlock(code, CleanName(e.LabelText), cond, {"_step", "_done", "_prev"});
}

// The file's text, read afresh at every translation, runs while the
// condition holds; its lines keep the file's own indentation.
void IncludeFileBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  LineWriter line(code);
  line(1, {"if ", cond, " then"});
  AppendIncludedText(code, IncludedQ7MFileText(Trim(e.PresetMS)), 2, "// Include file was empty or could not be read.");
  line(1, {"endif"});
  line.Empty();
}

void FunctionCallBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  GuardedStatement(code, cond, {"q7m_tmp=", CleanName(e.LabelText), "();"});
}

void PrintBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  GuardedStatement(code, cond, {"print ", BASPrintStringExpression(e.LabelText), ";"});
}

void PrintDoubleBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  GuardedStatement(code, cond, {"print ", CleanName(e.LabelText), ";"});
}

// The value as typed less its outer blanks, "0" when blank.
void SetDoubleBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  GuardedStatement(code, cond, {CleanName(e.LabelText), "=", ValueOr(e.PresetMS, "0"), ";"});
}

// The text as typed, escaped, not trimmed.
void SetStringBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  GuardedStatement(code, cond, {"let ", CleanBASStringName(e.LabelText), "=\"", EscapeQ7MString(e.PresetMS), "\";"});
}

// SET latches, RESET unlatches, any other mode makes the tag follow the
// rung. Driving the coil's pin is the program's output section's work.
void CoilBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  if (EqualsIgnoreCase(e.CoilMode, "SET")) {
    GuardedStatement(code, cond, {tag, "=1;"});
    return;
  }
  if (EqualsIgnoreCase(e.CoilMode, "RESET")) {
    GuardedStatement(code, cond, {tag, "=0;"});
    return;
  }
  LineWriter line(code);
  line(1, {"if ", cond, " then"});
  line(2, {tag, "=1;"});
  line(1, {"else"});
  line(2, {tag, "=0;"});
  line(1, {"endif"});
  line.Empty();
}

}  // namespace q7m::basic
