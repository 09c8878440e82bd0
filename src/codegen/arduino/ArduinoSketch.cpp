#include "codegen/arduino/ArduinoSketch.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "codegen/arduino/ArduinoLines.h"
#include "codegen/arduino/LineScan.h"
#include "codegen/arduino/SketchGlobals.h"
#include "codegen/c/GeneratorText.h"
#include "codegen/c/ProgramCollections.h"
#include "codegen/c/Q7MCProjectText.h"
#include "model/Document.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"

namespace q7m {

namespace {

constexpr std::string_view kInitBegin = "// Q7M_VERBATIM_INIT_BEGIN";
constexpr std::string_view kInitEnd = "// Q7M_VERBATIM_INIT_END";
constexpr std::string_view kLoopBegin = "// Q7M_VERBATIM_LOOP_BEGIN";
constexpr std::string_view kLoopEnd = "// Q7M_VERBATIM_LOOP_END";

// Notes a statement; a name that it assigns from the tick counter is
// noted with the globals.
void NoteTickAssignment(SketchGlobals& globals, std::string_view statement) {
  // Without texts and comments the whole line is code.
  std::string code;
  std::string_view rest = statement;
  if (statement.find('"') != std::string_view::npos || statement.find('/') != std::string_view::npos) {
    code = CodeOfLine(statement);
    rest = code;
  }
  rest = Trim(rest);
  std::size_t nameEnd = 0;
  while (nameEnd < rest.size() && IsNameChar(rest[nameEnd])) ++nameEnd;
  if (nameEnd == 0) return;
  const std::string_view name = rest.substr(0, nameEnd);
  rest = Trim(rest.substr(nameEnd));
  if (rest.size() < 2 || rest[0] != '=' || rest[1] == '=') return;
  if (ContainsIgnoreCase(rest, "get_ticks(")) globals.NoteTicks(name);
}

// The functions that the sketch calls and another file of the sketch folder
// defines, each once, in the order of their first call.
class CalledFunctions {
 public:
  void Add(std::string name) {
    if (name.empty() || !seen_.insert(name).second) return;
    names_.push_back(std::move(name));
  }
  void Write(SketchLines& lines) const {
    if (names_.empty()) return;
    lines.Line(0, {"// Functions defined in other files of the sketch folder"});
    for (const std::string& name : names_) lines.Line(0, {"void ", name, "();"});
    lines.Empty();
  }

 private:
  std::vector<std::string> names_;
  std::unordered_set<std::string> seen_;
};

// Where the first "_pin=" (in any letter case) of the line starts; found
// from the line's equals signs.
std::size_t FindPinAssignment(std::string_view line) {
  for (std::size_t equals = line.find('='); equals != std::string_view::npos; equals = line.find('=', equals + 1)) {
    if (equals >= 4 && EqualsIgnoreCase(line.substr(equals - 4, 4), "_pin")) return equals - 4;
  }
  return std::string_view::npos;
}

// The depth by brace count at which the lines of setup() and of loop()
// begin when what stands before each is balanced. Their lines are laid out
// from this depth as they come; a sketch whose lines before them leave
// another depth has them laid out again.
constexpr std::int64_t kBodyDepth = 1;

// Sorts the lines of the C-dialect program into the globals, setup() and
// loop(), and writes the sketch: the lines of setup() and of loop() each
// into a text of their own as they come, the lines before them once every
// global and called function is known. loop()'s text becomes the sketch:
// what stands before it is put in front.
class Sorter {
 public:
  Sorter(SketchLines::Layout layout, std::size_t programSize)
      : layout_(layout),
        loopSize_(programSize + programSize / 4),
        setup_(setupText_, layout, kBodyDepth),
        loop_(loopText_, layout, kBodyDepth) {}

  // Every line of a piece of the program; the empty piece after the line
  // feed that ends a piece other than the last is no line of its own.
  void Lines(std::string_view piece, bool last) {
    // Reserved when the first piece comes, once the program's decoded rungs
    // are made: the text then lies above them, and the room they leave when
    // freed is used again by the next export rather than handed back to the
    // system. The globals' table is made for one global per 256 bytes of
    // that reserve, about one per 160 bytes of a generated program; a program
    // with more makes it grow.
    if (loopText_.capacity() < loopSize_) {
      globals_.Reserve(loopSize_ / 256);
      loopText_.reserve(loopSize_);
    }
    // CR LF, a lone CR and a lone LF each end a line.
    for (std::size_t start = 0;;) {
      const ScannedLine next = ScanLineAt(piece, start);
      const std::size_t end = start + next.line.size();
      if (end == piece.size()) {
        if (last || !next.line.empty()) Line(next.line, next.scan);
        return;
      }
      Line(next.line, next.scan);
      start = end + 1;
      if (piece[end] == '\r' && start < piece.size() && piece[start] == '\n') ++start;
    }
  }

  void Line(std::string_view line, const LineScan& scan) {
    const std::string_view marker = scan.trimmed;
    // Every marker is a comment: other lines pass on at the first character.
    if (!marker.starts_with('/')) {
      Content(line, scan);
    } else if (EqualsIgnoreCase(marker, kInitBegin)) {
      initVerbatim_ = true;
    } else if (EqualsIgnoreCase(marker, kInitEnd)) {
      initVerbatim_ = false;
    } else if (EqualsIgnoreCase(marker, kLoopBegin)) {
      loopVerbatim_ = true;
    } else if (EqualsIgnoreCase(marker, kLoopEnd)) {
      loopVerbatim_ = false;
    } else {
      Content(line, scan);
    }
  }

  // The sketch: the banner, then the body.
  std::string Sketch(std::string_view banner) {
    std::string head;
    head.reserve(banner.size() + setupText_.size() + globals_.LinesSize() + 4096);
    SketchLines lines(head, layout_);
    lines.Lines(banner);
    lines.Line(0, {kCommentRule});
    lines.Line(0, {"// Generated By Q7M Ladder Editor"});
    lines.Line(0, {"// Target: Arduino .ino"});
    lines.Line(0, {kCommentRule});
    lines.Empty();
    lines.Line(0, {"#include <Arduino.h>"});
    lines.Empty();
    lines.Line(0, {"double get_temperature(int sensor){"});
    lines.Line(1, {"// Replace this stub with your sensor driver if temperature elements are used."});
    lines.Line(1, {"return 0.0;"});
    lines.Line(0, {"}"});
    lines.Empty();
    functions_.Write(lines);
    lines.Line(0, {"// Global variables"});
    globals_.ForEach([&](std::string_view type, std::string_view name, std::string_view value) {
      lines.Line(0, {type, name, " = ", value, ";"});
    });
    lines.Empty();
    lines.Line(0, {"void setup(){"});
    lines.Line(1, {"Serial.begin(115200);"});
    const std::int64_t setupEnd = Place(lines, head, setupText_, setup_.Depth());
    SketchLines afterSetup(head, layout_, setupEnd);
    afterSetup.Line(0, {"}"});
    afterSetup.Empty();
    afterSetup.Line(0, {"void loop(){"});
    std::int64_t loopEnd = loop_.Depth();
    if (layout_ == SketchLines::Layout::ByBraceDepth && afterSetup.Depth() != kBodyDepth) {
      std::string relaid;
      relaid.reserve(loopText_.size());
      SketchLines again(relaid, layout_, afterSetup.Depth());
      again.Lines(loopText_);
      loopText_ = std::move(relaid);
      loopEnd = again.Depth();
    }
    loopText_.insert(0, head);
    SketchLines(loopText_, layout_, loopEnd).Line(0, {"}"});
    return std::move(loopText_);
  }

 private:
  // Appends the lines of a section that were laid out from kBodyDepth, laid
  // out again when the lines before them end at another depth; returns the
  // depth after them.
  std::int64_t Place(SketchLines& before, std::string& text, std::string_view section,
                     std::int64_t endDepth) const {
    if (layout_ == SketchLines::Layout::AsGiven || before.Depth() == kBodyDepth) {
      text += section;
      return endDepth;
    }
    before.Lines(section);
    return before.Depth();
  }

  // A line that is no marker: inside a verbatim block as it stands, outside
  // them as a statement.
  void Content(std::string_view line, const LineScan& scan) {
    if (initVerbatim_) {
      setup_.Line(line, scan.trimmed, scan.braces);
    } else if (loopVerbatim_) {
      loop_.Line(line, scan.trimmed, scan.braces);
    } else if (!scan.sigil) {
      Statement({line, scan.trimmed, scan.braces}, scan.parenthesis);
    } else {
      Statement(RemoveSigilsCountingBraces(line, scan.trimmed, sigilFree_), scan.parenthesis);
    }
  }

  // A line outside the verbatim blocks, its string sigils removed; only a
  // line with a parenthesis can hold a call.
  void Statement(const SigilFreeLine& line, bool parenthesis) {
    const std::string_view s = line.text;
    const std::string_view t = line.trimmed;
    if (t.empty()) return;
    if (EqualsIgnoreCase(t, "while(1){")) {
      inScanLoop_ = true;
      depth_ = 1;
      return;
    }
    if (inScanLoop_) {
      if (t == "}" && depth_ == 1) {
        inScanLoop_ = false;
        return;
      }
      const CallsInLine calls = parenthesis ? FindCalls(s) : CallsInLine{};
      if (calls.ticks) NoteTickAssignment(globals_, s);
      AppendTranslated(loop_, line, calls);
      depth_ += line.braces.openings - line.braces.closings;
      return;
    }
    if (StartsWithIgnoreCase(t, "//")) return;
    if (StartsWithIgnoreCase(t, "make_input(")) {
      setup_.Line(1, {"pinMode(", StatementArgument(t, 11, false), ", INPUT);"});
    } else if (StartsWithIgnoreCase(t, "make_output(")) {
      setup_.Line(1, {"pinMode(", StatementArgument(t, 12, false), ", OUTPUT);"});
    } else if (!Declaration(t)) {
      indented_.assign(Indent(1));
      indented_ += t;
      AppendTranslated(setup_, {indented_, t, line.braces}, parenthesis ? FindCalls(indented_) : CallsInLine{});
    }
  }

  // A pin mapping line or a declaration line ("name=value;") becomes a
  // global; false for any other line.
  bool Declaration(std::string_view t) {
    if (t.back() != ';') return false;
    const std::size_t pin = FindPinAssignment(t);
    const bool pinLine = pin != std::string_view::npos && pin > 0;
    const std::size_t equals = t.find('=');
    if (!pinLine && (equals == 0 || equals == std::string_view::npos)) return false;
    const std::string_view name = Trim(t.substr(0, equals));
    // The value without every ";", trimmed; mostly the one that ends the
    // line.
    std::string_view value = t.substr(equals + 1);
    value.remove_suffix(1);
    if (value.find(';') != std::string_view::npos) {
      value_.assign(value);
      std::erase(value_, ';');
      value = value_;
    }
    value = Trim(value);
    SketchGlobals::Type type = SketchGlobals::Type::Number;
    if (pinLine) {
      type = SketchGlobals::Type::Pin;
    } else if (!value.empty() && value.front() == '"') {
      type = SketchGlobals::Type::Text;
    }
    globals_.Declare(name, value, type);
    return true;
  }

  // The line's translation; a line that passes on unchanged keeps the
  // braces it came with.
  void AppendTranslated(SketchLines& lines, const SigilFreeLine& line, const CallsInLine& calls) {
    std::optional<ArduinoTranslation> translated = TranslateSigilFreeLine(line.text, line.trimmed, calls);
    if (!translated) {
      lines.Line(line.text, line.trimmed, line.braces);
      return;
    }
    functions_.Add(std::move(translated->calledFunction));
    lines.Line(translated->line);
  }

  SketchLines::Layout layout_;
  std::size_t loopSize_;
  bool initVerbatim_ = false;
  bool loopVerbatim_ = false;
  bool inScanLoop_ = false;
  std::int64_t depth_ = 0;
  SketchGlobals globals_;
  CalledFunctions functions_;
  std::string sigilFree_;
  std::string value_;
  std::string indented_;
  std::string setupText_;
  std::string loopText_;
  SketchLines setup_;
  SketchLines loop_;
};

}  // namespace

std::string ArduinoSketchText(std::string_view program, std::string_view banner, SketchLines::Layout layout) {
  Sorter sorter(layout, program.size());
  sorter.Lines(program, true);
  return sorter.Sketch(banner);
}

std::string ArduinoSketchOfDocument(Document& doc, std::string_view banner, SketchLines::Layout layout) {
  Sorter sorter(layout, ProgramTextSizeGuess(doc.Rungs));
  Q7MCProjectPieces(doc, [&](std::string_view piece, bool last) { sorter.Lines(piece, last); });
  return sorter.Sketch(banner);
}

std::string ArduinoSketchBody(std::string_view program) {
  return ArduinoSketchText(program, "", SketchLines::Layout::AsGiven);
}

std::string ArduinoProjectText(Document& doc) { return ArduinoSketchBody(Q7MCProjectText(doc)); }

}  // namespace q7m
