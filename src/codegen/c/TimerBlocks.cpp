// Timer blocks. Every timer tag owns four variables, tag_done, tag_running,
// tag_start and tag_accum, declared with 0 by the program text; time is the
// difference of two get_ticks(1) readings.

#include "codegen/c/RungBlocks.h"
#include "model/Names.h"

namespace q7m::rungc {

namespace {
constexpr std::string_view kDefaultPreset = "1000";
}  // namespace

// Restarts the timer of that tag while the rung condition holds.
void TimerRestartBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  Lines line(code);
  line(1, {"// Timer restart: ", tag});
  line(1, {"if(", cond, "){"});
  line(2, {tag, "_running=1;"});
  line(2, {tag, "_done=0;"});
  line(2, {tag, "_accum=0;"});
  line(2, {tag, "_start=get_ticks(1);"});
  line(1, {"}"});
  line.Empty();
}

// On delay: done once the condition has held for the preset.
void TonBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, kDefaultPreset);
  Lines line(code);
  line(1, {"// TON timer: ", tag, " preset ", value, " ms"});
  line(1, {"if(", cond, "){"});
  line(2, {"if(", tag, "_running==0){"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_start=get_ticks(1);"});
  line(2, {"}"});
  line(2, {"if(get_ticks(1)-", tag, "_start>=", value, "){"});
  line(3, {tag, "_done=1;"});
  line(2, {"}"});
  line(1, {"}else{"});
  line(2, {tag, "_running=0;"});
  line(2, {tag, "_done=0;"});
  line(1, {"}"});
  line.Empty();
}

// Off delay: done while the condition holds and for the preset after.
void TofBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, kDefaultPreset);
  Lines line(code);
  line(1, {"// TOF timer off delay: ", tag, " preset ", value, " ms"});
  line(1, {"if(", cond, "){"});
  line(2, {tag, "_done=1;"});
  line(2, {tag, "_running=0;"});
  line(1, {"}else{"});
  line(2, {"if(", tag, "_running==0){"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_start=get_ticks(1);"});
  line(2, {"}"});
  line(2, {"if(get_ticks(1)-", tag, "_start>=", value, "){"});
  line(3, {tag, "_done=0;"});
  line(2, {"}"});
  line(1, {"}"});
  line.Empty();
}

// Pulse: done for the preset from the scan the condition finds it armed;
// armed again by the first scan after the pulse without the condition.
void TpBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, kDefaultPreset);
  Lines line(code);
  line(1, {"// TP pulse timer: ", tag, " pulse ", value, " ms"});
  line(1, {"if(", cond, "){"});
  line(2, {"if(", tag, "_running==0){"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_done=1;"});
  line(3, {tag, "_start=get_ticks(1);"});
  line(2, {"}"});
  line(1, {"}"});
  line(1, {"if(", tag, "_running==1&&get_ticks(1)-", tag, "_start>=", value, "){"});
  line(2, {tag, "_done=0;"});
  // The whole condition in parentheses: "==" binds more tightly than "&&".
  line(2, {"if((", cond, ")==0){"});
  line(3, {tag, "_running=0;"});
  line(2, {"}"});
  line(1, {"}"});
  line.Empty();
}

// Retentive on delay: adds up the periods the condition holds; done once
// the total reaches the preset, until a timer restart.
void RtoBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, kDefaultPreset);
  Lines line(code);
  line(1, {"// RTO retentive timer: ", tag, " preset ", value, " ms"});
  line(1, {"if(", cond, "){"});
  line(2, {"if(", tag, "_running==0){"});
  line(3, {tag, "_running=1;"});
  line(3, {tag, "_start=get_ticks(1);"});
  line(2, {"}"});
  line(2, {"if(", tag, "_accum+(get_ticks(1)-", tag, "_start)>=", value, "){"});
  line(3, {tag, "_done=1;"});
  line(2, {"}"});
  line(1, {"}else{"});
  line(2, {"if(", tag, "_running==1){"});
  line(3, {tag, "_accum=", tag, "_accum+(get_ticks(1)-", tag, "_start);"});
  line(2, {"}"});
  line(2, {tag, "_running=0;"});
  line(1, {"}"});
  line.Empty();
}

}  // namespace q7m::rungc
