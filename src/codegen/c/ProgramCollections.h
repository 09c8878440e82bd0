#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "model/LadderElement.h"

// The program-wide collection pass: one walk over every rung of the project
// that gathers what a generated program needs before and at the top of its
// scan loop (pins, declarations, reads, debounce filters, edge memories,
// pre-loop calls and include-init blocks). Every program-text builder runs
// it with the texts of its own dialect.
namespace q7m {

class WindowServices;

// An ordered list of texts without repeats: entries stay in the order they
// were first added, and a set of the texts held answers whether a text is
// already an entry. Texts are compared exactly, letter case included, so
// that two distinct identifiers are never merged.
class OrderedTexts {
 public:
  // Appends the text unless it is already an entry; true when appended.
  bool Add(std::string text);
  bool Contains(const std::string& text) const { return held_.contains(text); }
  // Makes room for this many entries.
  void Reserve(std::size_t entries) {
    entries_.reserve(entries);
    held_.reserve(entries);
  }

  const std::vector<std::string>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::string> entries_;
  std::unordered_set<std::string> held_;
};

// What the walk gathered, each list in first-seen order: rungs in program
// order, elements in rung order.
struct ProgramCollections {
  // Tags of contacts with a pin.
  OrderedTexts InputTags;
  // Tags of coils with a pin.
  OrderedTexts OutputTags;
  // Every numeric variable: tags and tags with a memory suffix.
  OrderedTexts LogicVariables;
  // One "T_pin=P;" line each time a tag first becomes an input or an output,
  // so a tag that is both has two.
  std::vector<std::string> GPIOMappingLines;
  OrderedTexts AnalogReadLines;
  OrderedTexts TemperatureReadLines;
  // The names whose value of the previous scan edge contacts compare with.
  OrderedTexts EdgeSources;
  // Eight lines per debounced tag; lines 3 and 6 carry four blanks of their
  // own.
  std::vector<std::string> DebounceLines;
  OrderedTexts DebouncedTags;
  OrderedTexts PreLoopLines;
  // Whole blocks of complete lines, each ending with the native line ending.
  OrderedTexts IncludeInitBlocks;
  // String variable names with their sigil.
  OrderedTexts StringVariables;
  // True once any analog input (AIN) was met, whatever its channel.
  bool ReadsAnalogInput = false;
};

// The texts in which dialects differ. Everything else the pass adds (tags,
// memory variables, pin mapping lines, edge sources) is the same for all.
struct CollectionTexts {
  // The string variable name of a SET_STRING label.
  std::string (*stringVariable)(std::string_view label);
  // The read line of an analog input: tag, checked channel "0" to "3".
  std::string (*analogReadLine)(std::string_view tag, std::string_view channel);
  // The read line of a temperature sensor: tag, sensor number.
  std::string (*temperatureReadLine)(std::string_view tag, std::string_view sensor);
  // The line that calls a function once before the scan loop.
  std::string (*preLoopLine)(std::string_view tag);
  // Appends the eight lines of a debounce filter for the tag, with the
  // debounce time in whole milliseconds.
  void (*debounceFilter)(std::vector<std::string>& lines, std::string_view tag, std::string_view ms);
  // The lines that enclose the file's text in an include-init block; an
  // empty text writes no line.
  std::string_view includeInitBegin;
  std::string_view includeInitEnd;
};

// The texts of the controller's C dialect.
const CollectionTexts& Q7MCCollectionTexts();

// The elements of every rung, in program order: each rung text decoded once
// (DecodeRungText), for the collection pass and the rung translation alike.
using DecodedRungs = std::vector<std::vector<LadderElement>>;
DecodedRungs DecodeRungs(const std::vector<std::string>& rungTexts);

// A generous guess at the size of a program text made from these rungs, to
// reserve before it is written: the text then grows without being copied.
std::size_t ProgramTextSizeGuess(const std::vector<std::string>& rungTexts);

// Walks every element of the decoded rungs and gathers the collections. An
// analog channel outside 0 to 3 shows the window's message once for each
// such element.
ProgramCollections CollectProgram(WindowServices& window, const DecodedRungs& rungs, const CollectionTexts& texts);

}  // namespace q7m
