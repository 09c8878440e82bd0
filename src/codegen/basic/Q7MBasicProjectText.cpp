#include "codegen/basic/Q7MBasicProjectText.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "codegen/EditorRestore.h"
#include "codegen/basic/BasicText.h"
#include "codegen/basic/RungToQ7MBasic.h"
#include "codegen/c/GeneratorText.h"
#include "codegen/c/ProgramCollections.h"
#include "model/Document.h"
#include "model/LineEnding.h"

namespace q7m {

namespace {

// --- The dialect's collection texts -----------------------------------------

std::string BasicAnalogReadLine(std::string_view tag, std::string_view channel) {
  return std::string(tag) + "=readADCMV(" + std::string(channel) + ");";
}

std::string BasicTemperatureReadLine(std::string_view tag, std::string_view sensor) {
  return std::string(tag) + "=readTemperature(" + std::string(sensor) + ");";
}

// A call whose result is not used assigns it to q7m_tmp.
std::string BasicPreLoopLine(std::string_view tag) { return "q7m_tmp=" + std::string(tag) + "();"; }

// The two inner lines carry four blanks, which the program text turns into
// one level more.
void BasicDebounceFilter(std::vector<std::string>& lines, std::string_view tag, std::string_view ms) {
  const std::string t(tag);
  lines.push_back(t + "_raw=getInput(" + t + "_pin);");
  lines.push_back("if " + t + "_raw!=" + t + "_lastRaw then");
  lines.push_back("    " + t + "_changeTime=getTicks(1);");
  lines.push_back("endif");
  lines.push_back("if getTicks(1)-" + t + "_changeTime>=" + std::string(ms) + " then");
  lines.push_back("    " + t + "_db=" + t + "_raw;");
  lines.push_back("endif");
  lines.push_back(t + "_lastRaw=" + t + "_raw;");
}

// --- The editor state the builder puts back ----------------------------------

// The fields in the order they are saved and put back.
constexpr std::array kSavedFields = {
    Field::LabelField,      Field::GPIOField,     Field::TimerPresetField, Field::AnalogChannelField,
    Field::TempSensorField, Field::DebounceField, Field::RungCommentField,
};

// Keeps the current rung index, the selection and the field texts from its
// construction, and puts them back when it goes, also when the build stops
// part-way: the current rung is loaded again, so no other rung's elements
// stay loaded under its index.
class EditorStateKeeper {
 public:
  explicit EditorStateKeeper(Document& doc)
      : doc_(doc), rungIndex_(doc.CurrentRungIndex), selection_(doc.SelectedIndex) {
    for (std::size_t i = 0; i < kSavedFields.size(); ++i) fields_[i] = doc.Services().FieldText(kSavedFields[i]);
  }
  EditorStateKeeper(const EditorStateKeeper&) = delete;
  EditorStateKeeper& operator=(const EditorStateKeeper&) = delete;

  ~EditorStateKeeper() {
    try {
      Restore();
    } catch (...) {
      // Out of memory while reloading: better no elements than another
      // rung's under the current index. Once the current rung is back, a
      // later failure (a field, the rung list) leaves it loaded, so the next
      // edit stores that rung and not an empty one.
      if (!currentRungBack_) doc_.Elements.clear();
    }
  }

 private:
  void Restore() {
    doc_.CurrentRungIndex = rungIndex_;
    // Without a current rung there is nothing to put back; the last rung is
    // loaded.
    LoadCurrentRungAgain(doc_, WithoutCurrentRung::LoadLastRung);
    currentRungBack_ = true;
    doc_.SelectedIndex = selection_;
    WindowServices& window = doc_.Services();
    for (std::size_t i = 0; i < kSavedFields.size(); ++i) window.SetFieldText(kSavedFields[i], fields_[i]);
    window.RefreshRungList();
    window.RequestCanvasRedraw();
  }

  Document& doc_;
  std::int64_t rungIndex_;
  std::int64_t selection_;
  std::array<std::string, kSavedFields.size()> fields_;
  bool currentRungBack_ = false;
};

// --- The program text -------------------------------------------------------

// The variables of the scan loop itself, declared before every tag; q7m_tmp
// takes the results that are not used.
constexpr std::array<ScanVariable, 5> kScanVariables = {{
    {"q7m_wait_time", "10"},
    {"q7m_logic_time", "0"},
    {"q7m_scan_time", "0"},
    {"q7m_tx", "0"},
    {"q7m_tmp", "0"},
}};

void AppendDeclarations(std::string& text, const ProgramCollections& c) {
  LineWriter line(text);
  line(0, {"// Logic Variables"});
  for (const ScanVariable& v : kScanVariables) line(0, {v.name, "=", v.initialValue, ";"});
  for (const std::string& name : c.LogicVariables) {
    if (!IsScanVariable(name, kScanVariables)) line(0, {name, "=0;"});
  }
  for (const std::string& name : c.StringVariables) line(0, {"let ", name, "=\"\";"});
  line.Empty();
}

void AppendSetUp(std::string& text, const ProgramCollections& c) {
  LineWriter line(text);
  if (c.ReadsAnalogInput) {
    line(0, {"// Initialize ADC"});
    line(0, {"q7m_tmp=initADC();"});
    line.Empty();
  }
  line(0, {"// Configure Inputs"});
  for (const std::string& tag : c.InputTags) line(0, {"q7m_tmp=makeInput(", tag, "_pin);"});
  line.Empty();
  line(0, {"// Configure Outputs"});
  for (const std::string& tag : c.OutputTags) line(0, {"q7m_tmp=makeOutput(", tag, "_pin);"});
  line.Empty();
  if (!c.IncludeInitBlocks.Empty()) {
    line(0, {"// Include Files Above Main while Loop"});
    for (const std::string& block : c.IncludeInitBlocks) {
      text += block;
      line.Empty();
    }
    line.Empty();
  }
  if (!c.PreLoopLines.Empty()) {
    line(0, {"// Code Above Main while Loop"});
    for (const std::string& call : c.PreLoopLines) line(0, {call});
    line.Empty();
  }
}

// The reads at the top of every scan: analog, temperature, digital, then
// the debounce filters.
void AppendReads(std::string& text, const ProgramCollections& c) {
  LineWriter line(text);
  line(1, {"// Read Analog Inputs"});
  for (const std::string& read : c.AnalogReadLines) line(1, {read});
  line.Empty();
  line(1, {"// Read Temperature GPIOs"});
  for (const std::string& read : c.TemperatureReadLines) line(1, {read});
  line.Empty();
  line(1, {"// Read Digital Inputs"});
  for (const std::string& tag : c.InputTags) line(1, {tag, "=getInput(", tag, "_pin);"});
  line.Empty();
  line(1, {"// Apply Debounce Filters"});
  constexpr std::string_view kInner = "    ";
  for (const std::string& filterLine : c.DebounceLines) {
    const std::string_view entry = filterLine;
    if (entry.starts_with(kInner)) {
      line(2, {entry.substr(kInner.size())});
    } else {
      line(1, {entry});
    }
  }
  line.Empty();
}

// Drives the pin of every coil that has one from its tag, then keeps this
// scan's value of every edge source for the next.
void AppendOutputsAndEdges(std::string& text, const ProgramCollections& c) {
  LineWriter line(text);
  line(1, {"// Update Outputs"});
  for (const std::string& tag : c.OutputTags) {
    text += BASLine(1, "if " + tag + "==1 then");
    text += BASLine(2, "q7m_tmp=setHigh(" + tag + "_pin);");
    text += BASLine(1, "else");
    text += BASLine(2, "q7m_tmp=setLow(" + tag + "_pin);");
    text += BASLine(1, "endif");
    line.Empty();
  }
  line(1, {"// Update edge memories"});
  for (const std::string& source : c.EdgeSources) line(1, {source, "_last=", source, ";"});
  line.Empty();
}

}  // namespace

const CollectionTexts& Q7MBasicCollectionTexts() {
  static const CollectionTexts texts{
      &CleanBASStringName,
      &BasicAnalogReadLine,
      &BasicTemperatureReadLine,
      &BasicPreLoopLine,
      &BasicDebounceFilter,
      "",
      "",
  };
  return texts;
}

std::string Q7MBasicCopyrightHeader() {
  const std::string stars = "//" + std::string(78, '*');
  std::string text;
  LineWriter line(text);
  line(0, {stars});
  line(0, {"//    Generated by Q7M Ladder Editor"});
  line(0, {"//    The program below belongs to whoever owns the ladder project it was"});
  line(0, {"//    generated from; the editor claims no rights in it."});
  line(0, {"//"});
  line(0, {"//    This source file was automatically generated from a"});
  line(0, {"//    Q7M Ladder Editor project."});
  line(0, {"//"});
  line(0, {"//    You may modify, compile and distribute this generated program"});
  line(0, {"//    freely, on its own or as part of a larger work, under terms of"});
  line(0, {"//    your own choosing."});
  line(0, {"//"});
  line(0, {"//    These terms cover the generated program only, not the editor itself."});
  line(0, {"//"});
  line(0, {"//    DO NOT EDIT THIS FILE IF YOU PLAN TO REGENERATE IT."});
  line(0, {stars});
  line.Empty();
  return text;
}

std::string Q7MBasicProjectText(Document& doc) {
  const EditorStateKeeper keeper(doc);
  doc.SaveCurrentRung();
  const DecodedRungs rungs = DecodeRungs(doc.Rungs);
  const ProgramCollections c = CollectProgram(doc.Services(), rungs, Q7MBasicCollectionTexts());

  std::string text;
  text.reserve(ProgramTextSizeGuess(doc.Rungs));
  text += Q7MBasicCopyrightHeader();
  LineWriter line(text);
  line(0, {kCommentRule});
  line(0, {"// Generated By Q7M Ladder Editor"});
  line(0, {"// Target: Q7M Basic .bas"});
  line(0, {kCommentRule});
  line.Empty();

  line(0, {"// GPIO Mapping"});
  for (const std::string& mapping : c.GPIOMappingLines) line(0, {mapping});
  line.Empty();
  AppendDeclarations(text, c);
  AppendSetUp(text, c);

  line(0, {"while 1 do"});
  line(1, {"q7m_tx=getTicks(1);"});
  line.Empty();
  AppendReads(text, c);

  line(1, {"// Execute Ladder Rungs"});
  for (std::size_t i = 0; i < rungs.size(); ++i) {
    const std::string_view comment =
        i < doc.RungComments.size() ? std::string_view(doc.RungComments[i]) : std::string_view();
    AppendRungQ7MBasic(text, rungs[i], static_cast<std::int64_t>(i) + 1, comment);
  }
  AppendOutputsAndEdges(text, c);

  line(1, {"q7m_logic_time=getTicks(1)-q7m_tx;"});
  line(1, {"q7m_tmp=wait(q7m_wait_time);"});
  line(1, {"q7m_scan_time=getTicks(1)-q7m_tx;"});
  line(0, {"wend"});
  return text;
}

}  // namespace q7m
