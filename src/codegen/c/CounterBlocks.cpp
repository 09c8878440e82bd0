// Counter blocks. Every counter tag owns tag_count, tag_done and tag_prev
// (the condition as the counter last saw it, for the rising edge).

#include "codegen/c/RungBlocks.h"
#include "model/Names.h"

namespace q7m::rungc {

namespace {
constexpr std::string_view kDefaultCount = "10";
}  // namespace

// Counts rising edges of the condition; done from the preset count on.
void CtuBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, kDefaultCount);
  Lines line(code);
  line(1, {"// CTU counter: ", tag, " preset ", value});
  line(1, {"if(", cond, "){"});
  line(2, {"if(", tag, "_prev==0){"});
  line(3, {tag, "_count=", tag, "_count+1;"});
  line(2, {"}"});
  line(2, {tag, "_prev=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_prev=0;"});
  line(1, {"}"});
  line(1, {"if(", tag, "_count>=", value, "){"});
  line(2, {tag, "_done=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_done=0;"});
  line(1, {"}"});
  line.Empty();
}

// Loads the preset whenever the count is 0, counts rising edges down to 0;
// done in the scan the count reaches 0.
void CtdBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, kDefaultCount);
  Lines line(code);
  line(1, {"// CTD counter down: ", tag, " preset ", value});
  line(1, {"if(", tag, "_count==0){"});
  line(2, {tag, "_count=", value, ";"});
  line(1, {"}"});
  line(1, {"if(", cond, "){"});
  line(2, {"if(", tag, "_prev==0){"});
  line(3, {"if(", tag, "_count>0){"});
  line(4, {tag, "_count=", tag, "_count-1;"});
  line(3, {"}"});
  line(2, {"}"});
  line(2, {tag, "_prev=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_prev=0;"});
  line(1, {"}"});
  line(1, {"if(", tag, "_count<=0){"});
  line(2, {tag, "_done=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_done=0;"});
  line(1, {"}"});
  line.Empty();
}

// Clears the counter of that tag while the rung condition holds.
void CounterResetBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  ClearVariablesBlock(code, "// Counter reset: ", CleanName(e.LabelText), cond, {"_count", "_done", "_prev"});
}

}  // namespace q7m::rungc
