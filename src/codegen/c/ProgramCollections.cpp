/*
 * Implements the collection pass. DecodeRungs turns each rung text into its elements once, and
 * CollectProgram feeds every element, rung by rung, to a Collector that files it into the
 * ProgramCollections lists through the dialect's CollectionTexts. For each element the Collector
 * declares the tag first, then adds reads and pre-loop items, then memory variables, debounce
 * filters, edge memories and pin mappings. That order puts a tag in LogicVariables before its
 * suffixed variables. OrderedTexts keeps the lists free of repeats, and Q7MCCollectionTexts
 * supplies the C dialect's lines.
 */
#include "codegen/c/ProgramCollections.h"

#include <span>
#include <utility>

#include "codegen/c/GeneratorText.h"
#include "model/Document.h"
#include "model/Kinds.h"
#include "model/LineEnding.h"
#include "model/Names.h"
#include "model/TextUtil.h"

namespace q7m {

bool OrderedTexts::Add(std::string text) {
  // The set receives a copy of the text, so moving the text into entries_ afterwards leaves the
  // set's entry intact; a text already held is dropped here and never reaches entries_.
  if (!held_.insert(text).second) return false;
  entries_.push_back(std::move(text));
  return true;
}

namespace {

// The memory variables a kind declares behind its tag, in declaration order.
constexpr std::string_view kTimerMemory[] = {"_done", "_running", "_start", "_accum"};
constexpr std::string_view kCounterMemory[] = {"_done", "_count", "_prev"};
constexpr std::string_view kOneShotMemory[] = {"_prev"};
constexpr std::string_view kSequencerMemory[] = {"_step", "_prev", "_done"};
constexpr std::string_view kDebounceMemory[] = {"_raw", "_db", "_lastRaw", "_changeTime"};

// Resets, steps and done contacts get the same suffixes as their timer, counter or sequencer, and
// LogicVariables drops repeats, so a timer and its reset with one tag declare each variable once;
// any kind not listed gets an empty span and no suffixed variables.
std::span<const std::string_view> MemoryOf(Kind kind) {
  switch (kind) {
    case Kind::TON:
    case Kind::TOF:
    case Kind::TP:
    case Kind::RTO:
    case Kind::TIMER_RESTART: return kTimerMemory;
    case Kind::CTU:
    case Kind::CTD:
    case Kind::CTR_RESET: return kCounterMemory;
    case Kind::ONE_SHOT: return kOneShotMemory;
    case Kind::SEQUENCER:
    case Kind::SEQ_RESET:
    case Kind::SEQ_STEP:
    case Kind::SEQ_DONE: return kSequencerMemory;
    default: return {};
  }
}

// The kinds whose tag names no variable: calls, includes and prints.
bool DeclaresNoTag(Kind kind) {
  switch (kind) {
    case Kind::FUNC:
    case Kind::PRELOOP_FUNC:
    case Kind::INCLUDE_FILE:
    case Kind::INCLUDE_PRELOOP_FILE:
    case Kind::PRINT:
    case Kind::PRINT_DOUBLE: return true;
    default: return false;
  }
}

std::string Joined(std::string_view a, std::string_view b) {
  std::string text;
  text.reserve(a.size() + b.size());
  text += a;
  text += b;
  return text;
}

// The include-init block of an INCLUDE_PRELOOP_FILE element: title and
// source comments, then the file's text between the dialect's markers (or a
// comment line when the file gives nothing). The file is read anew each time.
std::string IncludeInitBlock(const LadderElement& e, const CollectionTexts& texts) {
  // A blank label gives the title "includeInit"; the path is the trimmed PresetMS field.
  const std::string_view label = Trim(e.LabelText);
  const std::string_view title = label.empty() ? std::string_view("includeInit") : label;
  const std::string_view path = Trim(e.PresetMS);
  std::string block;
  AppendLine(block, 0, {"// Include init file: ", title});
  AppendLine(block, 0, {"// Source: ", path});
  // An empty marker writes no line, leaving only the two comments and the file text.
  if (!texts.includeInitBegin.empty()) AppendLine(block, 0, {texts.includeInitBegin});
  AppendIncludedText(block, IncludedQ7MFileText(path), 0, "// Include init file was empty or could not be read.");
  if (!texts.includeInitEnd.empty()) AppendLine(block, 0, {texts.includeInitEnd});
  return block;
}

class Collector {
 public:
  Collector(WindowServices& window, const CollectionTexts& texts) : window_(window), texts_(texts) {}

  // The order matters: Declare adds the tag before MemoryAndPins adds its suffixes, so a TON
  // tagged T1 gives T1, T1_done, T1_running, T1_start, T1_accum in that order.
  void Element(const LadderElement& e) {
    const Kind kind = KindFromCode(e.Kind);
    const std::string tag = CleanName(e.LabelText);
    Declare(e, kind, tag);
    ReadsAndPreLoopItems(e, kind, tag);
    MemoryAndPins(e, kind, tag);
  }

  // Moves the collections out, so it is called once, after the last Element.
  ProgramCollections Result() { return std::move(c_); }

  // Most elements declare a variable or two of their own.
  void Reserve(std::size_t elements) { c_.LogicVariables.Reserve(2 * elements); }

 private:
  void Declare(const LadderElement& e, Kind kind, const std::string& tag) {
    // SET_STRING hands the raw label to the dialect's stringVariable instead of declaring the
    // cleaned tag; the kinds of DeclaresNoTag declare nothing here.
    if (kind == Kind::SET_STRING) {
      c_.StringVariables.Add(texts_.stringVariable(e.LabelText));
    } else if (!DeclaresNoTag(kind)) {
      c_.LogicVariables.Add(tag);
    }
  }

  void ReadsAndPreLoopItems(const LadderElement& e, Kind kind, const std::string& tag) {
    switch (kind) {
      case Kind::AIN:
        // Set before the channel is checked, so any AIN sets it; ValidADCChannel gets the window
        // for its message on a channel outside 0 to 3.
        c_.ReadsAnalogInput = true;
        c_.AnalogReadLines.Add(texts_.analogReadLine(tag, ValidADCChannel(window_, e.GPIO)));
        break;
      case Kind::TEMP: c_.TemperatureReadLines.Add(texts_.temperatureReadLine(tag, ValidTempSensor(e.GPIO))); break;
      case Kind::PRELOOP_FUNC: c_.PreLoopLines.Add(texts_.preLoopLine(tag)); break;
      // Two such elements whose title, path and file text match yield one block, because
      // IncludeInitBlocks drops repeats.
      case Kind::INCLUDE_PRELOOP_FILE: c_.IncludeInitBlocks.Add(IncludeInitBlock(e, texts_)); break;
      default: break;
    }
  }

  void MemoryAndPins(const LadderElement& e, Kind kind, const std::string& tag) {
    for (const std::string_view suffix : MemoryOf(kind)) c_.LogicVariables.Add(Joined(tag, suffix));
    const std::string_view pin = Trim(e.GPIO);
    // Unknown is checked first, so InfoOf is never asked about it.
    if (kind != Kind::Unknown && InfoOf(kind).contact) {
      const bool debounced = IsDebouncedContact(e);
      if (debounced) Debounce(e, tag);
      if (kind == Kind::EDGE_RISE || kind == Kind::EDGE_FALL) {
        // A debounced edge contact compares the filtered copy: an EDGE_RISE on debounced X1 gives
        // the source X1_db and the memory X1_db_last, which matches the name ContactExpression
        // builds from "X1_db".
        std::string source = debounced ? Joined(tag, "_db") : tag;
        std::string last = Joined(source, "_last");
        c_.EdgeSources.Add(std::move(source));
        c_.LogicVariables.Add(std::move(last));
      }
      // Add's result gates MapPin, so a tag gets one input mapping line however many contacts use
      // it, and the first contact's pin is the one mapped.
      if (!pin.empty() && c_.InputTags.Add(tag)) MapPin(tag, pin);
    } else if (kind == Kind::COIL) {
      if (!pin.empty() && c_.OutputTags.Add(tag)) MapPin(tag, pin);
    }
  }

  void Debounce(const LadderElement& e, const std::string& tag) {
    for (const std::string_view suffix : kDebounceMemory) c_.LogicVariables.Add(Joined(tag, suffix));
    // The variables are offered every time but dropped as repeats; the filter lines are written
    // only for the first debounced element of a tag, with that element's debounce time.
    if (c_.DebouncedTags.Add(tag)) {
      texts_.debounceFilter(c_.DebounceLines, tag, ValidDebounceMS(e.DebounceMS));
    }
  }

  void MapPin(const std::string& tag, std::string_view pin) {
    // With tag X1 and pin 5 the line is "X1_pin=5;".
    std::string line = Joined(tag, "_pin=");
    line += pin;
    line += ';';
    c_.GPIOMappingLines.push_back(std::move(line));
  }

  WindowServices& window_;
  const CollectionTexts& texts_;
  ProgramCollections c_;
};

// --- The C dialect ----------------------------------------------------------

std::string CAnalogReadLine(std::string_view tag, std::string_view channel) {
  // With tag A1 and channel 2 this gives "A1=read_cal_adc(2);".
  return std::string(tag) + "=read_cal_adc(" + std::string(channel) + ");";
}

std::string CTemperatureReadLine(std::string_view tag, std::string_view sensor) {
  return std::string(tag) + "=get_temperature(" + std::string(sensor) + ");";
}

std::string CPreLoopLine(std::string_view tag) { return "call function(\"" + std::string(tag) + "\");"; }

// The filter notes the tick count whenever the raw input differs from the last raw value and
// copies raw into _db only once it has stayed unchanged for ms ticks; _lastRaw is updated last so
// the next scan compares against this one.
void CDebounceFilter(std::vector<std::string>& lines, std::string_view tag, std::string_view ms) {
  const std::string t(tag);
  lines.push_back(t + "_raw=get_input(" + t + "_pin);");
  lines.push_back("if(" + t + "_raw!=" + t + "_lastRaw){");
  lines.push_back("    " + t + "_changeTime=get_ticks(1);");
  lines.push_back("}");
  lines.push_back("if(get_ticks(1)-" + t + "_changeTime>=" + std::string(ms) + "){");
  lines.push_back("    " + t + "_db=" + t + "_raw;");
  lines.push_back("}");
  lines.push_back(t + "_lastRaw=" + t + "_raw;");
}

}  // namespace

const CollectionTexts& Q7MCCollectionTexts() {
  // A function-local static is built once on first call, so the returned reference stays valid for
  // the rest of the program; the entries follow the field order of CollectionTexts.
  static const CollectionTexts texts{
      &CleanStringName,           &CAnalogReadLine,
      &CTemperatureReadLine,      &CPreLoopLine,
      &CDebounceFilter,           "// Q7M_VERBATIM_INIT_BEGIN",
      "// Q7M_VERBATIM_INIT_END",
  };
  return texts;
}

DecodedRungs DecodeRungs(const std::vector<std::string>& rungTexts) {
  DecodedRungs rungs;
  rungs.reserve(rungTexts.size());
  // Each output rung sits at the index of its text.
  for (const std::string& text : rungTexts) rungs.push_back(DecodeRungText(text));
  return rungs;
}

std::size_t ProgramTextSizeGuess(const std::vector<std::string>& rungTexts) {
  // A rung's header and the blocks of its outputs come to about six bytes
  // of code for each byte of its text, and the declarations of its tags to
  // about one more; the banner and the scan loop's frame are a few lines.
  constexpr std::size_t kPerRung = 256;
  constexpr std::size_t kPerRungTextByte = 8;
  constexpr std::size_t kFrame = 4096;
  std::size_t size = kFrame;
  // Two rungs of 100 and 50 bytes give 4096 + 2 × 256 + 150 × 8 = 5808.
  for (const std::string& text : rungTexts) size += kPerRung + text.size() * kPerRungTextByte;
  return size;
}

ProgramCollections CollectProgram(WindowServices& window, const DecodedRungs& rungs, const CollectionTexts& texts) {
  Collector collector(window, texts);
  std::size_t elements = 0;
  // The elements are counted first so that LogicVariables can be sized to twice their number
  // before the walk.
  for (const std::vector<LadderElement>& rung : rungs) elements += rung.size();
  collector.Reserve(elements);
  for (const std::vector<LadderElement>& rung : rungs) {
    for (const LadderElement& e : rung) collector.Element(e);
  }
  return collector.Result();
}

}  // namespace q7m
