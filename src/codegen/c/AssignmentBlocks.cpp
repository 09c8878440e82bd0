// Assignment and coil blocks.

#include "codegen/c/RungBlocks.h"
#include "model/Names.h"

namespace q7m::rungc {

void SetDoubleBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  const std::string value = ValueOr(e.PresetMS, "0");
  Lines line(code);
  line(1, {"// Set double variable: ", tag});
  line(1, {"if(", cond, "){"});
  line(2, {tag, "=", value, ";"});
  line(1, {"}"});
  line.Empty();
}

// The value is assigned as stored: not trimmed, no default.
void SetStringBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string name = CleanStringName(e.LabelText);
  const std::string value = EscapeQ7MString(e.PresetMS);
  Lines line(code);
  line(1, {"// Set string variable: ", name});
  line(1, {"if(", cond, "){"});
  line(2, {name, "=\"", value, "\";"});
  line(1, {"}"});
  line.Empty();
}

// SET latches, RESET unlatches, any other mode makes the tag follow the rung.
void CoilBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  Lines line(code);
  line(1, {"if(", cond, "){"});
  if (EqualsIgnoreCase(e.CoilMode, "SET")) {
    line(2, {tag, "=1;"});
  } else if (EqualsIgnoreCase(e.CoilMode, "RESET")) {
    line(2, {tag, "=0;"});
  } else {
    line(2, {tag, "=1;"});
    line(1, {"}else{"});
    line(2, {tag, "=0;"});
  }
  line(1, {"}"});
  line.Empty();
}

}  // namespace q7m::rungc
