// Timer and counter blocks. A timer tag owns tag_running, tag_done,
// tag_start and tag_accum; a counter tag owns tag_count, tag_done and
// tag_prev (the condition as the counter last saw it, for the rising edge).

#include "codegen/basic/BasicBlocks.h"
#include "model/Names.h"

namespace q7m::basic {

namespace {
constexpr std::string_view kDefaultPreset = "1000";
constexpr std::string_view kDefaultCount = "10";
}  // namespace

void ClearVariablesBlock(std::string& code, const std::string& tag, std::string_view cond,
                         std::initializer_list<std::string_view> suffixes) {
  LineWriter line(code);
  line(1, {"if ", cond, " then"});
  for (const std::string_view suffix : suffixes) line(2, {tag, suffix, "=0;"});
  line(1, {"endif"});
  line.Empty();
}

// While the condition holds, the named timer starts afresh every scan.
void TimerRestartBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  LineWriter line(code);
  line(1, {"if ", cond, " then"});
  line(2, {tag, "_running=1;"});
  line(2, {tag, "_done=0;"});
  line(2, {tag, "_accum=0;"});
  line(2, {tag, "_start=getTicks(1);"});
  line(1, {"endif"});
  line.Empty();
}

// Done once the condition has held without a break for the preset time.
void TonBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string preset = ValueOr(e.PresetMS, kDefaultPreset);
  LineWriter line(code);
  line(1, {"// TON timer: ", tag});
  line(1, {"if ", cond, " then"});
  line(2, {"if ", tag, "_running==0 then"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_start=getTicks(1);"});
  line(2, {"endif"});
  line(2, {"if getTicks(1)-", tag, "_start>=", preset, " then"});
  line(3, {tag, "_done=1;"});
  line(2, {"endif"});
  line(1, {"else"});
  line(2, {tag, "_running=0;"});
  line(2, {tag, "_done=0;"});
  line(1, {"endif"});
  line.Empty();
}

// Done while the condition holds and for the preset time after it drops.
void TofBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string preset = ValueOr(e.PresetMS, kDefaultPreset);
  LineWriter line(code);
  line(1, {"// TOF timer: ", tag});
  line(1, {"if ", cond, " then"});
  line(2, {tag, "_done=1;"});
  line(2, {tag, "_running=0;"});
  line(1, {"else"});
  line(2, {"if ", tag, "_running==0 then"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_start=getTicks(1);"});
  line(2, {"endif"});
  line(2, {"if getTicks(1)-", tag, "_start>=", preset, " then"});
  line(3, {tag, "_done=0;"});
  line(2, {"endif"});
  line(1, {"endif"});
  line.Empty();
}

// A pulse of the preset time, started by the condition while no pulse runs.
void TpBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string preset = ValueOr(e.PresetMS, kDefaultPreset);
  LineWriter line(code);
  line(1, {"// TP pulse timer: ", tag});
  line(1, {"if ", cond, " then"});
  line(2, {"if ", tag, "_running==0 then"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_done=1;"});
  line(3, {tag, "_start=getTicks(1);"});
  line(2, {"endif"});
  line(1, {"endif"});
  line(1, {"if ", tag, "_running==1&&getTicks(1)-", tag, "_start>=", preset, " then"});
  line(2, {tag, "_done=0;"});
  line(2, {tag, "_running=0;"});
  line(1, {"endif"});
  line.Empty();
}

// Sums the time the condition holds across breaks; done from the preset on
// until a restart of the timer.
void RtoBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string preset = ValueOr(e.PresetMS, kDefaultPreset);
  LineWriter line(code);
  line(1, {"// RTO retentive timer: ", tag});
  line(1, {"if ", cond, " then"});
  line(2, {"if ", tag, "_running==0 then"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_start=getTicks(1);"});
  line(2, {"endif"});
  line(2, {"if ", tag, "_accum+(getTicks(1)-", tag, "_start)>=", preset, " then"});
  line(3, {tag, "_done=1;"});
  line(2, {"endif"});
  line(1, {"else"});
  line(2, {"if ", tag, "_running==1 then"});
  line(3, {tag, "_accum=", tag, "_accum+(getTicks(1)-", tag, "_start);"});
  line(2, {"endif"});
  line(2, {tag, "_running=0;"});
  line(1, {"endif"});
  line.Empty();
}

// Counts rising edges of the condition; done from the preset count on until
// a reset of the counter.
void CtuBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string preset = ValueOr(e.PresetMS, kDefaultCount);
  LineWriter line(code);
  line(1, {"if ", cond, "&&", tag, "_prev==0 then"});
  line(2, {tag, "_count=", tag, "_count+1;"});
  line(1, {"endif"});
  line(1, {"if ", tag, "_count>=", preset, " then"});
  line(2, {tag, "_done=1;"});
  line(1, {"endif"});
  line(1, {tag, "_prev=", cond, ";"});
  line.Empty();
}

// Loads the preset whenever the count is 0 and counts rising edges down;
// done while the count is 0 or below.
void CtdBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string preset = ValueOr(e.PresetMS, kDefaultCount);
  LineWriter line(code);
  line(1, {"if ", tag, "_count==0 then"});
  line(2, {tag, "_count=", preset, ";"});
  line(1, {"endif"});
  line(1, {"if ", cond, "&&", tag, "_prev==0 then"});
  line(2, {tag, "_count=", tag, "_count-1;"});
  line(1, {"endif"});
  line(1, {"if ", tag, "_count<=0 then"});
  line(2, {tag, "_done=1;"});
  line(1, {"else"});
  line(2, {tag, "_done=0;"});
  line(1, {"endif"});
  line(1, {tag, "_prev=", cond, ";"});
  line.Empty();
}

// Clears the named counter while the condition holds.
void CounterResetBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  ClearVariablesBlock(code, CleanName(e.LabelText), cond, {"_count", "_done", "_prev"});
}

}  // namespace q7m::basic
