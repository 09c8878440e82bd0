// One-shot and sequencer blocks. A one-shot owns tag and tag_prev; a
// sequencer owns tag_step, tag_prev and tag_done.

#include "codegen/c/RungBlocks.h"
#include "model/Names.h"

namespace q7m::rungc {

// tag is 1 for the one scan in which the condition became true.
void OneShotBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  Lines line(code);
  line(1, {"// One-shot pulse: ", tag});
  line(1, {"if(", cond, "&&", tag, "_prev==0){"});
  line(2, {tag, "=1;"});
  line(1, {"}else{"});
  line(2, {tag, "=0;"});
  line(1, {"}"});
  line(1, {"if(", cond, "){"});
  line(2, {tag, "_prev=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_prev=0;"});
  line(1, {"}"});
  line.Empty();
}

// One step per rising edge of the condition, 0 to count - 1 and round again;
// done on the last step.
void SequencerBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = SequencerStepCount(e.PresetMS);
  Lines line(code);
  line(1, {"// PLC sequencer: ", tag, " steps ", value});
  line(1, {"if(", cond, "){"});
  line(2, {"if(", tag, "_prev==0){"});
  line(3, {tag, "_step=", tag, "_step+1;"});
  line(3, {"if(", tag, "_step>=", value, "){"});
  line(4, {tag, "_step=0;"});
  line(3, {"}"});
  line(2, {"}"});
  line(2, {tag, "_prev=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_prev=0;"});
  line(1, {"}"});
  line(1, {"if(", tag, "_step==", value, "-1){"});
  line(2, {tag, "_done=1;"});
  line(1, {"}else{"});
  line(2, {tag, "_done=0;"});
  line(1, {"}"});
  line.Empty();
}

// Puts the sequencer of that tag back to step 0 while the condition holds.
void SequencerResetBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  ClearVariablesBlock(code, "// Sequencer reset: ", CleanName(e.LabelText), cond, {"_step", "_done", "_prev"});
}

}  // namespace q7m::rungc
