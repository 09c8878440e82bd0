// Include-file, function-call and print blocks.

#include "codegen/c/RungBlocks.h"
#include "model/Names.h"

namespace q7m::rungc {

// The file's text, read afresh at every translation, between the verbatim
// markers that the Arduino export copies through untranslated.
void IncludeFileBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  // The label is the title, or "includeBlock" when the label is blank after trimming.
  const std::string title = ValueOr(e.LabelText, "includeBlock");
  const std::string_view path = Trim(e.PresetMS);
  Lines line(code);
  line(1, {"// Include file: ", title});
  line(1, {"// Source: ", path});
  line(1, {"if(", cond, "){"});
  // The markers sit inside the guarded block, so the whole file text runs only while the condition
  // holds. An empty or unreadable file gives a comment line at this level instead.
  line(2, {"// Q7M_VERBATIM_LOOP_BEGIN"});
  AppendIncludedText(code, IncludedQ7MFileText(path), 2, "// Include file was empty or could not be read.");
  line(2, {"// Q7M_VERBATIM_LOOP_END"});
  line(1, {"}"});
  line.Empty();
}

void FunctionCallBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  Lines line(code);
  line(1, {"// Function call: ", tag});
  line(1, {"if(", cond, "){"});
  // The tag is quoted, so it is passed as the function's name.
  line(2, {"call function(\"", tag, "\");"});
  line(1, {"}"});
  line.Empty();
}

void PrintBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  std::string text = EscapeQ7MString(e.LabelText);
  // Escaping removes no characters, so only an empty label gets the default text. A label of
  // blanks prints those blanks.
  if (text.empty()) text = "Q7M Ladder Print";
  Lines line(code);
  line(1, {"// Print message"});
  line(1, {"if(", cond, "){"});
  line(2, {"printf(\"", text, "\");"});
  line(1, {"}"});
  line.Empty();
}

void PrintDoubleBlock(std::string& code, const LadderElement& e, std::string_view cond) {
  const std::string tag = CleanName(e.LabelText);
  Lines line(code);
  line(1, {"// Print double variable: ", tag});
  line(1, {"if(", cond, "){"});
  // The tag stands unquoted, so the variable's value is printed, not its name.
  line(2, {"printf(", tag, ");"});
  line(1, {"}"});
  line.Empty();
}

}  // namespace q7m::rungc
