/*
 * Tests the collection pass, which walks every rung of a document and gathers what a generated C
 * program must declare and run: tags, pin lines, analog and temperature reads, edge memories,
 * debounce filters, string variables, pre-loop calls and include-init blocks. Each test loads rung
 * texts into a Document backed by FakeServices and runs DecodeRungs and CollectProgram through
 * CollectRungsOf with a dialect of texts. It then compares a Snapshot of every collection at once.
 * Parameterised suites cover each element kind, each form of debounce time and each unreadable
 * include file. Whole-walk tests pin down order, de-duplication and which element decides, and a
 * last test checks OrderedTexts, the first-seen ordered set that most collections expose through
 * Entries().
 */
#include "codegen/c/ProgramCollections.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/Document.h"
#include "model/Names.h"
#include "support/FakeServices.h"
#include "support/Lines.h"
#include "support/TempFolder.h"

namespace q7m {
namespace {

using Texts = std::vector<std::string>;

// Every collection of a walk as plain lists, so that a test states the
// whole outcome and an unexpected entry anywhere shows up.
struct Snapshot {
  // Default initialisers let a test name only the lists it expects filled.
  Texts inputs{}, outputs{}, logic{}, gpio{}, analog{}, temperature{}, edges{}, debounce{}, debounced{}, preLoop{},
      includeBlocks{}, strings{};
  // Only an AIN element sets this among the cases here, as TEMP leaves it false.
  bool readsAnalog = false;
  // The defaulted comparison checks every list and the flag, so one EXPECT_EQ fails on any extra,
  // missing or reordered entry.
  bool operator==(const Snapshot&) const = default;
};

// clang-format off
Snapshot Of(const ProgramCollections& c) {
  // The values follow the member order of Snapshot, since this is aggregate initialisation.
  // GPIOMappingLines and DebounceLines are copied directly rather than through Entries(): the
  // filter repeats lines such as "}" and pin lines are kept even when equal.
  return {c.InputTags.Entries(),       c.OutputTags.Entries(),  c.LogicVariables.Entries(),
          c.GPIOMappingLines,          c.AnalogReadLines.Entries(), c.TemperatureReadLines.Entries(),
          c.EdgeSources.Entries(),     c.DebounceLines,         c.DebouncedTags.Entries(),
          c.PreLoopLines.Entries(),    c.IncludeInitBlocks.Entries(), c.StringVariables.Entries(),
          c.ReadsAnalogInput};
  // clang-format on
}

// Writes one named list of a Snapshot into a failure message.
void PrintList(std::ostream* os, const char* name, const Texts& list) {
  // Empty lists are skipped, so a failure shows only the collections that hold something.
  if (list.empty()) return;
  *os << "\n  " << name << ":";
  // Brackets make blank entries and leading or trailing spaces visible.
  for (const std::string& entry : list) *os << " [" << entry << "]";
}

// gtest finds this overload by argument-dependent lookup, so a failing comparison of Snapshots
// prints each filled collection by name.
void PrintTo(const Snapshot& s, std::ostream* os) {
  PrintList(os, "InputTags", s.inputs);
  PrintList(os, "OutputTags", s.outputs);
  PrintList(os, "LogicVariables", s.logic);
  PrintList(os, "GPIOMappingLines", s.gpio);
  PrintList(os, "AnalogReadLines", s.analog);
  PrintList(os, "TemperatureReadLines", s.temperature);
  PrintList(os, "EdgeSources", s.edges);
  PrintList(os, "DebounceLines", s.debounce);
  PrintList(os, "DebouncedTags", s.debounced);
  PrintList(os, "PreLoopLines", s.preLoop);
  PrintList(os, "IncludeInitBlocks", s.includeBlocks);
  PrintList(os, "StringVariables", s.strings);
  if (s.readsAnalog) *os << "\n  reads analog input";
}

// The eight filter lines of the C dialect for a tag and threshold.
Texts Filter(const std::string& t, const std::string& ms) {
  // Lines that copy the raw reading into the _db tag only after it has stayed unchanged for at
  // least ms ticks. Any change of the raw reading restarts the timer. For example, Filter("x",
  // "30") gives "x_raw=get_input(x_pin);" first and "if(get_ticks(1)-x_changeTime>=30){" fifth.
  return {t + "_raw=get_input(" + t + "_pin);",
          "if(" + t + "_raw!=" + t + "_lastRaw){",
          "    " + t + "_changeTime=get_ticks(1);",
          "}",
          "if(get_ticks(1)-" + t + "_changeTime>=" + ms + "){",
          "    " + t + "_db=" + t + "_raw;",
          "}",
          t + "_lastRaw=" + t + "_raw;"};
}

// The collections of the document's rungs.
ProgramCollections CollectRungsOf(const Document& doc, const CollectionTexts& texts) {
  // Decodes every rung text, not only the rung loaded in doc.Elements. Any message goes to the
  // FakeServices through doc.Services().
  return CollectProgram(doc.Services(), DecodeRungs(doc.Rungs), texts);
}

// TempFolderTest supplies Write and Path, which the include-file tests use to place real files.
class CollectionPassTest : public testing::TempFolderTest {
 protected:
  // Replaces all rungs of the document, so each call starts from the given texts alone.
  Snapshot Collect(std::vector<std::string> rungs) {
    doc.Rungs = std::move(rungs);
    // Q7MCCollectionTexts is the C dialect whose lines the expectations spell out, such as
    // "x=read_cal_adc(2);".
    return Of(CollectRungsOf(doc, Q7MCCollectionTexts()));
  }

  // Declared before doc on purpose: members are built in declaration order and doc is constructed
  // with a reference to this window.
  testing::FakeServices window;
  Document doc{window};
};

// --- What each kind adds ------------------------------------------------------

struct KindCase {
  // A rung text whose fields run kind, label, pin, group, a fifth field, value and debounce time,
  // as in "NO|x|3|0|OUT|1000|0".
  const char* rung;
  // Every collection the single element should fill; the lists left out must stay empty.
  Snapshot expected;
};

// Names each case by its rung text in gtest output.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.rung; }

class CollectionByKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(CollectionByKindTest, AddsItsDeclarationsReadsAndPins) {
  testing::FakeServices window;
  Document doc(window);
  doc.Rungs = {GetParam().rung};
  // Each case runs in a fresh document and window, so no entry can carry over from another case.
  EXPECT_EQ(Of(CollectRungsOf(doc, Q7MCCollectionTexts())), GetParam().expected);
  // No kind in the list, including the unknown code, shows a message.
  EXPECT_TRUE(window.messages.empty());
}

// The declarations of a timer tag x, in the order the pass adds them.
const Texts kTimer = {"x", "x_done", "x_running", "x_start", "x_accum"};
// The declarations of a counter tag x.
const Texts kCounter = {"x", "x_done", "x_count", "x_prev"};
// The declarations of a sequencer tag x, which sequencer contacts share with sequencer outputs.
const Texts kSequencer = {"x", "x_step", "x_prev", "x_done"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, CollectionByKindTest, ::testing::Values(
    KindCase{"NO|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"NO|x|3|0|OUT|1000|0", {.inputs = {"x"}, .logic = {"x"}, .gpio = {"x_pin=3;"}}},
    KindCase{"NC|x| 3 |0|OUT|1000|0", {.inputs = {"x"}, .logic = {"x"}, .gpio = {"x_pin=3;"}}},
    // A debounce time without a pin debounces nothing.
    KindCase{"NO|x||0|OUT|1000|50", {.logic = {"x"}}},
    KindCase{"EDGE_RISE|x||0|OUT|1000|0", {.logic = {"x", "x_last"}, .edges = {"x"}}},
    KindCase{"EDGE_FALL|x|5|0|OUT|1000|0",
             {.inputs = {"x"}, .logic = {"x", "x_last"}, .gpio = {"x_pin=5;"}, .edges = {"x"}}},
    KindCase{"EDGE_FALL|x|5|0|OUT|1000|30",
             {.inputs = {"x"},
              .logic = {"x", "x_raw", "x_db", "x_lastRaw", "x_changeTime", "x_db_last"},
              .gpio = {"x_pin=5;"},
              .edges = {"x_db"},
              .debounce = Filter("x", "30"),
              .debounced = {"x"}}},
    KindCase{"STATE_NO|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"STATE_NC|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"TIMER_NO|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"TIMER_NC|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"COUNTER_NO|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"COUNTER_NC|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"GT|x||0|OUT|5|0", {.logic = {"x"}}},
    KindCase{"LT|x||0|OUT|5|0", {.logic = {"x"}}},
    KindCase{"EQ|x||0|OUT|5|0", {.logic = {"x"}}},
    KindCase{"GTE|x||0|OUT|5|0", {.logic = {"x"}}},
    KindCase{"LTE|x||0|OUT|5|0", {.logic = {"x"}}},
    KindCase{"NEQ|x||0|OUT|5|0", {.logic = {"x"}}},
    // Every contact with a pin is an input; only NO, NC and the edges are
    // ever debounced.
    KindCase{"GT|x|A0|0|OUT|5|20", {.inputs = {"x"}, .logic = {"x"}, .gpio = {"x_pin=A0;"}}},
    KindCase{"TIMER_NO|x|7|0|OUT|1000|20", {.inputs = {"x"}, .logic = {"x"}, .gpio = {"x_pin=7;"}}},
    KindCase{"SEQ_STEP|x||0|OUT|2|0", {.logic = kSequencer}},
    KindCase{"SEQ_DONE|x|8|0|OUT|1000|0", {.inputs = {"x"}, .logic = kSequencer, .gpio = {"x_pin=8;"}}},
    KindCase{"COIL|x||0|OUT|1000|0", {.logic = {"x"}}},
    KindCase{"COIL|x|9|0|OUT|1000|0", {.outputs = {"x"}, .logic = {"x"}, .gpio = {"x_pin=9;"}}},
    KindCase{"COIL|x|9|0|RESET|1000|20", {.outputs = {"x"}, .logic = {"x"}, .gpio = {"x_pin=9;"}}},
    KindCase{"TON|x||0|OUT|1000|0", {.logic = kTimer}},
    KindCase{"TOF|x||0|OUT|1000|0", {.logic = kTimer}},
    KindCase{"TP|x||0|OUT|1000|0", {.logic = kTimer}},
    KindCase{"RTO|x||0|OUT|1000|0", {.logic = kTimer}},
    KindCase{"TIMER_RESTART|x||0|OUT|1000|0", {.logic = kTimer}},
    // Outputs declare their memory, never a pin.
    KindCase{"TON|x|4|0|OUT|1000|0", {.logic = kTimer}},
    KindCase{"CTU|x||0|OUT|10|0", {.logic = kCounter}},
    KindCase{"CTD|x||0|OUT|10|0", {.logic = kCounter}},
    KindCase{"CTR_RESET|x||0|OUT|10|0", {.logic = kCounter}},
    KindCase{"ONE_SHOT|x||0|OUT|1000|0", {.logic = {"x", "x_prev"}}},
    KindCase{"SEQUENCER|x||0|OUT|4|0", {.logic = kSequencer}},
    KindCase{"SEQ_RESET|x||0|OUT|4|0", {.logic = kSequencer}},
    KindCase{"SET_DBL|x||0|OUT|2.5|0", {.logic = {"x"}}},
    KindCase{"AIN|x|2|0|OUT|1000|0",
             {.logic = {"x"}, .analog = {"x=read_cal_adc(2);"}, .readsAnalog = true}},
    KindCase{"TEMP|x||0|OUT|1000|0", {.logic = {"x"}, .temperature = {"x=get_temperature(4);"}}},
    KindCase{"TEMP|x|s12b|0|OUT|1000|0", {.logic = {"x"}, .temperature = {"x=get_temperature(12);"}}},
    KindCase{"SET_STRING|x||0|OUT|hello|0", {.strings = {"$x"}}},
    KindCase{"PRELOOP_FUNC|my init||0|OUT|1000|0", {.preLoop = {"call function(\"my_init\");"}}},
    KindCase{"FUNC|x||0|OUT|1000|0", {}},
    KindCase{"INCLUDE_FILE|x||0|OUT||0", {}},
    KindCase{"PRINT|x||0|OUT|1000|0", {}},
    KindCase{"PRINT_DOUBLE|x||0|OUT|1000|0", {}},
    // A code outside the forty kinds declares its tag and nothing else.
    KindCase{"BOGUS|x|3|0|OUT|1000|20", {.logic = {"x"}}},
    // Codes in other letter case arrive upper-cased.
    KindCase{"ton|x||0|out|1000|0", {.logic = kTimer}},
    // The tag is the cleaned label, for the kinds that name another element
    // too.
    KindCase{"TIMER_RESTART|pump 1||0|OUT|1000|0",
             {.logic = {"pump_1", "pump_1_done", "pump_1_running", "pump_1_start", "pump_1_accum"}}},
    KindCase{"COUNTER_NO|9 lives|2|0|OUT|1000|0",
             {.inputs = {"tag_9_lives"}, .logic = {"tag_9_lives"}, .gpio = {"tag_9_lives_pin=2;"}}}));
// clang-format on

// --- Whole walks ----------------------------------------------------------------

TEST_F(CollectionPassTest, TheDefaultFirstRung) {
  // InitRung loads the default rung: startButton and stopButton contacts on pins 13 and 14 and a
  // motorRelay output on pin 15.
  doc.InitRung();
  EXPECT_EQ(Of(CollectRungsOf(doc, Q7MCCollectionTexts())),
            (Snapshot{.inputs = {"startButton", "stopButton"},
                      .outputs = {"motorRelay"},
                      .logic = {"startButton", "stopButton", "motorRelay"},
                      .gpio = {"startButton_pin=13;", "stopButton_pin=14;", "motorRelay_pin=15;"}}));
}

TEST_F(CollectionPassTest, ADebouncedRisingEdge) {
  // Debouncing moves the edge onto the filtered tag. The edge source becomes b_db and its memory
  // becomes b_db_last instead of b_last.
  EXPECT_EQ(Collect({"EDGE_RISE|b|5|0|OUT|1000|30"}),
            (Snapshot{.inputs = {"b"},
                      .logic = {"b", "b_raw", "b_db", "b_lastRaw", "b_changeTime", "b_db_last"},
                      .gpio = {"b_pin=5;"},
                      .edges = {"b_db"},
                      .debounce = Filter("b", "30"),
                      .debounced = {"b"}}));
}

TEST_F(CollectionPassTest, TheDebounceFilterOfTheTagKey) {
  // A pin with a nonzero debounce time is what turns on the filter.
  const Snapshot s = Collect({"NO|key|2|0|OUT|1000|20"});
  // The threshold is written as given, 20, inside the filter lines.
  EXPECT_EQ(s.debounce,
            (Texts{"key_raw=get_input(key_pin);", "if(key_raw!=key_lastRaw){", "    key_changeTime=get_ticks(1);", "}",
                   "if(get_ticks(1)-key_changeTime>=20){", "    key_db=key_raw;", "}", "key_lastRaw=key_raw;"}));
}

TEST_F(CollectionPassTest, TheFirstDebouncedElementOfATagDecidesItsFilter) {
  // Across rungs, and with a plain contact of the same tag in between.
  const Snapshot s =
      Collect({"NC|key|2|0|OUT|1000|0;NO|key|2|1|OUT|1000|30", "NO|key|3|0|OUT|1000|80;EDGE_RISE|key|4|1|OUT|1000|10"});
  EXPECT_EQ(s.debounced, Texts{"key"});
  EXPECT_EQ(s.debounce, Filter("key", "30"));
  // The plain contact came first and gave the pin; the tag is an input once.
  EXPECT_EQ(s.inputs, Texts{"key"});
  // The later pins 3 and 4 of the same tag add no pin line.
  EXPECT_EQ(s.gpio, Texts{"key_pin=2;"});
  // key_db_last is declared because of the debounced edge in the second rung, even though the
  // first filter came from a plain NO.
  EXPECT_EQ(s.logic, (Texts{"key", "key_raw", "key_db", "key_lastRaw", "key_changeTime", "key_db_last"}));
  // The edge reads key_db because the tag is debounced, whatever debounce time the edge element
  // itself carries.
  EXPECT_EQ(s.edges, Texts{"key_db"});
}

struct ThresholdCase {
  // The debounce field text put into the rung.
  const char* debounceMS;
  // The threshold the filter should carry.
  const char* threshold;  // nullptr: not debounced
};

// The quotes show leading blanks such as the one in " 25ms".
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << '"' << c.debounceMS << '"'; }

class DebounceThresholdTest : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(DebounceThresholdTest, IsTheCheckedDebounceTime) {
  testing::FakeServices window;
  Document doc(window);
  // Times above 5000 are capped at 5000 and fractions are cut, so "0.5" still debounces with
  // threshold 0. Leading blanks and trailing text are tolerated, as in " 25ms" giving 25. Zero,
  // negative, non-numeric and empty times give no filter.
  doc.Rungs = {std::string("NO|key|2|0|OUT|1000|") + GetParam().debounceMS};
  const Snapshot s = Of(CollectRungsOf(doc, Q7MCCollectionTexts()));
  if (GetParam().threshold == nullptr) {
    // Without a filter none of the _raw, _db or timer tags may be declared either.
    EXPECT_TRUE(s.debounce.empty());
    EXPECT_TRUE(s.debounced.empty());
    EXPECT_EQ(s.logic, Texts{"key"});
  } else {
    EXPECT_EQ(s.debounce, Filter("key", GetParam().threshold));
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Times, DebounceThresholdTest, ::testing::Values(
    ThresholdCase{"20", "20"}, ThresholdCase{"9000", "5000"}, ThresholdCase{"5000.9", "5000"},
    ThresholdCase{"0.5", "0"}, ThresholdCase{" 25ms", "25"}, ThresholdCase{"0", nullptr},
    ThresholdCase{"-5", nullptr}, ThresholdCase{"abc", nullptr}, ThresholdCase{"", nullptr}));
// clang-format on

TEST_F(CollectionPassTest, EdgeSourcesAreKeptOnceAndDeclareTheirMemoryOnce) {
  // Both edges of b read the same source, so b and b_last appear once. c is debounced and so
  // contributes c_db.
  const Snapshot s = Collect({"EDGE_RISE|b||0|OUT|1000|0;EDGE_FALL|b||1|OUT|1000|0",
                              "EDGE_RISE|c|6|0|OUT|1000|15;EDGE_FALL|b|7|1|OUT|1000|0"});
  EXPECT_EQ(s.edges, (Texts{"b", "c_db"}));
  EXPECT_EQ(s.logic, (Texts{"b", "b_last", "c", "c_raw", "c_db", "c_lastRaw", "c_changeTime", "c_db_last"}));
  // A later pin of a known input adds nothing.
  EXPECT_EQ(s.inputs, (Texts{"c", "b"}));
  // b's first element with a pin sits in the second rung after c, so its pin line follows c's.
  EXPECT_EQ(s.gpio, (Texts{"c_pin=6;", "b_pin=7;"}));
}

TEST_F(CollectionPassTest, ATagThatIsBothInputAndOutputGetsTwoPinLines) {
  // t is read on pin 4 and driven on pin 9. The NC on pin 5 and the SET coil on pin 10 come later
  // for the same tag and direction.
  const Snapshot s = Collect({"NO|t|4|0|OUT|1000|0;COIL|t|9|1|OUT|1000|0;NC|t|5|1|OUT|1000|0",
                              "COIL|t|10|0|SET|1000|0;COIL|u|9|0|OUT|1000|0;COIL|v|9|0|OUT|1000|0"});
  EXPECT_EQ(s.inputs, Texts{"t"});
  // u and v reuse pin 9, which t also drives, and are still listed.
  EXPECT_EQ(s.outputs, (Texts{"t", "u", "v"}));
  // Pins are neither checked nor de-duplicated: only the first element of a
  // tag and direction decides.
  EXPECT_EQ(s.gpio, (Texts{"t_pin=4;", "t_pin=9;", "u_pin=9;", "v_pin=9;"}));
  // One logic declaration per tag, whether it is read, written or both.
  EXPECT_EQ(s.logic, (Texts{"t", "u", "v"}));
}

TEST_F(CollectionPassTest, TagsDifferingInLetterCaseAreDistinct) {
  // Tags are compared with letter case, for both tags and string variables.
  const Snapshot s =
      Collect({"NO|startButton|13|0|OUT|1000|0;NO|StartButton|12|1|OUT|1000|0;"
               "SET_STRING|msg||1|OUT||0;SET_STRING|MSG||1|OUT||0"});
  EXPECT_EQ(s.inputs, (Texts{"startButton", "StartButton"}));
  EXPECT_EQ(s.logic, (Texts{"startButton", "StartButton"}));
  EXPECT_EQ(s.strings, (Texts{"$msg", "$MSG"}));
}

TEST_F(CollectionPassTest, EntriesFollowTheRungsThenTheElements) {
  // The bracket rung is read as well and gives d, c and e in its written order. The empty third
  // rung adds nothing.
  const Snapshot s = Collect(
      {"COIL|b||0|OUT|1000|0;NO|a||0|OUT|1000|0", "[/d]--[c]--(e)", "", "NO|a||0|OUT|1000|0;TON|f||0|OUT|1000|0"});
  // The repeated a of the last rung keeps the place it got in the first rung.
  EXPECT_EQ(s.logic, (Texts{"b", "a", "d", "c", "e", "f", "f_done", "f_running", "f_start", "f_accum"}));
}

TEST_F(CollectionPassTest, AnalogReadsAreKeptPerWholeLine) {
  // " 1 " trims to the same line as "1" and adds nothing. A missing pin reads channel 0 and "2.9"
  // reads channel 2.
  const Snapshot s = Collect({"AIN|level|1|0|OUT|1000|0;AIN|level|2|0|OUT|1000|0",
                              "AIN|level| 1 |0|OUT|1000|0;AIN|flow||0|OUT|1000|0;AIN|p|2.9|0|OUT|1000|0"});
  // A line is dropped only when the whole text repeats, so level reads both channel 1 and channel
  // 2.
  EXPECT_EQ(s.analog,
            (Texts{"level=read_cal_adc(1);", "level=read_cal_adc(2);", "flow=read_cal_adc(0);", "p=read_cal_adc(2);"}));
  // Each tag is declared once even though level has two read lines.
  EXPECT_EQ(s.logic, (Texts{"level", "flow", "p"}));
  EXPECT_TRUE(s.readsAnalog);
  EXPECT_TRUE(window.messages.empty());
}

TEST_F(CollectionPassTest, AnOutOfRangeChannelShowsTheMessageOncePerElementAndReadsChannel0) {
  // Pins 7, -1 and 4 are out of range and each shows the message. The channel-0 line from 7, -1
  // and the valid 0 is kept once.
  const Snapshot s = Collect(
      {"AIN|level|7|0|OUT|1000|0;AIN|level|-1|0|OUT|1000|0", "AIN|level|0|0|OUT|1000|0;AIN|flow|4|0|OUT|1000|0"});
  EXPECT_EQ(s.analog, (Texts{"level=read_cal_adc(0);", "flow=read_cal_adc(0);"}));
  // Three messages for three elements: repeats are not suppressed the way repeated lines are.
  EXPECT_EQ(window.messages, Texts(3, std::string(kAdcChannelMessage)));
  EXPECT_EQ(window.messages.front(), "ADC channel must be 0, 1, 2, or 3. Using ADC 0.");
}

TEST_F(CollectionPassTest, TemperatureReadsAreKeptPerWholeLine) {
  // An empty sensor field reads sensor 4, so the first two elements give the same line. "sensor 2"
  // reads 2, like "s12b" reading 12 in the kind cases.
  const Snapshot s = Collect(
      {"TEMP|t||0|OUT|1000|0;TEMP|t|4|0|OUT|1000|0;TEMP|t|5|0|OUT|1000|0", "TEMP|room sensor|sensor 2|0|OUT|1000|0"});
  EXPECT_EQ(s.temperature,
            (Texts{"t=get_temperature(4);", "t=get_temperature(5);", "room_sensor=get_temperature(2);"}));
  // The label "room sensor" is cleaned to room_sensor for both the read line and the declaration.
  EXPECT_EQ(s.logic, (Texts{"t", "room_sensor"}));
  // Temperature reads never set the analog flag.
  EXPECT_FALSE(s.readsAnalog);
}

TEST_F(CollectionPassTest, StringVariablesCarryTheSigilInFront) {
  // "msg" and "$msg" both give "$msg" and are kept once. "msg$" keeps its trailing sign, and a
  // blank label gives "$unnamed".
  const Snapshot s = Collect({"SET_STRING|msg||0|OUT|a|0;SET_STRING|$msg||0|OUT|b|0",
                              "SET_STRING|msg$||0|OUT|c|0;SET_STRING|||0|OUT|d|0;SET_STRING|my text||0|OUT||0"});
  EXPECT_EQ(s.strings, (Texts{"$msg", "$msg$", "$unnamed", "$my_text"}));
  // String variables are kept apart from the logic declarations.
  EXPECT_TRUE(s.logic.empty());
}

TEST_F(CollectionPassTest, ABlankLabelIsTheTagUnnamed) {
  // Both blank labels become the same tag, so the NO only adds the input and its pin.
  const Snapshot s = Collect({"TON|||0|OUT|1000|0;NO||3|0|OUT|1000|0"});
  EXPECT_EQ(s.logic, (Texts{"unnamed", "unnamed_done", "unnamed_running", "unnamed_start", "unnamed_accum"}));
  EXPECT_EQ(s.inputs, Texts{"unnamed"});
}

TEST_F(CollectionPassTest, PreLoopCallsAreKeptOnce) {
  // " my init " is trimmed and "my.init" is cleaned, so all three give the same call and it is
  // kept once.
  const Snapshot s = Collect({"PRELOOP_FUNC|my init||0|OUT|1000|0", "PRELOOP_FUNC| my init ||0|OUT|1000|0",
                              "PRELOOP_FUNC|my.init||0|OUT|1000|0;PRELOOP_FUNC|other||0|OUT|1000|0"});
  EXPECT_EQ(s.preLoop, (Texts{"call function(\"my_init\");", "call function(\"other\");"}));
}

// --- Include-init blocks, with real files ----------------------------------------

TEST_F(CollectionPassTest, AnIncludeInitBlockHoldsTheFileBetweenTheMarkers) {
  // Write creates the file in the temporary folder and returns its path.
  const std::string path = Write("init.c", "x=1;\ny=2;\n");
  // Blanks around both the label and the path are trimmed before use.
  const Snapshot s = Collect({"INCLUDE_PRELOOP_FILE| setup ||0|OUT| " + path + " |0"});
  // testing::Lines joins the expected lines into one block text, the form each IncludeInitBlocks
  // entry takes.
  ASSERT_EQ(s.includeBlocks.size(), 1u);
  // Seven lines, the sixth empty: the file's own final line break.
  EXPECT_EQ(s.includeBlocks[0],
            testing::Lines({"// Include init file: setup", "// Source: " + path, "// Q7M_VERBATIM_INIT_BEGIN", "x=1;",
                            "y=2;", "", "// Q7M_VERBATIM_INIT_END"}));
}

TEST_F(CollectionPassTest, IncludeLineBreaksBecomeNativeAndIndentationStays) {
  // CRLF, a lone CR and LF all end a line, and a last line without a break gives no empty line.
  const std::string path = Write("init.c", "if(a){\r\n    b=1;\r}\n\nc=2;");
  const Snapshot s = Collect({"INCLUDE_PRELOOP_FILE|init||0|OUT|" + path + "|0"});
  ASSERT_EQ(s.includeBlocks.size(), 1u);
  EXPECT_EQ(s.includeBlocks[0],
            testing::Lines({"// Include init file: init", "// Source: " + path, "// Q7M_VERBATIM_INIT_BEGIN", "if(a){",
                            "    b=1;", "}", "", "c=2;", "// Q7M_VERBATIM_INIT_END"}));
}

struct UnreadableCase {
  // The case name printed in gtest output.
  const char* name;
  const char* content;  // nullptr: the file does not exist
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class IncludeInitFallbackTest : public testing::TempFolderTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(IncludeInitFallbackTest, GivesTheCommentLineInPlaceOfTheFile) {
  testing::FakeServices window;
  Document doc(window);
  // A missing file is only given a path and never written.
  const std::string path = GetParam().content == nullptr ? Path("missing.c") : Write("blank.c", GetParam().content);
  doc.Rungs = {"INCLUDE_PRELOOP_FILE|||0|OUT|" + path + "|0"};
  const Snapshot s = Of(CollectRungsOf(doc, Q7MCCollectionTexts()));
  // Five lines; a blank label gives the title includeInit.
  EXPECT_EQ(
      s.includeBlocks,
      Texts{testing::Lines({"// Include init file: includeInit", "// Source: " + path, "// Q7M_VERBATIM_INIT_BEGIN",
                            "// Include init file was empty or could not be read.", "// Q7M_VERBATIM_INIT_END"})});
  // An unreadable include file shows no message, unlike an out-of-range ADC channel.
  EXPECT_TRUE(window.messages.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, IncludeInitFallbackTest, ::testing::Values(
    UnreadableCase{"missing", nullptr}, UnreadableCase{"empty", ""},
    UnreadableCase{"whiteSpaceOnly", " \r\n\t\n"}, UnreadableCase{"byteOrderMarkOnly", "\xEF\xBB\xBF\n"}));
// clang-format on

TEST_F(CollectionPassTest, ABlankPathLeavesTheSourceLineEndingInABlank) {
  // Three blanks trim to an empty path, which takes the fallback block without a message check.
  const Snapshot s = Collect({"INCLUDE_PRELOOP_FILE|setup||0|OUT|   |0"});
  EXPECT_EQ(
      s.includeBlocks,
      Texts{testing::Lines({"// Include init file: setup", "// Source: ", "// Q7M_VERBATIM_INIT_BEGIN",
                            "// Include init file was empty or could not be read.", "// Q7M_VERBATIM_INIT_END"})});
}

TEST_F(CollectionPassTest, EqualBlocksAreKeptOnceAndTitlesMakeThemDiffer) {
  const std::string path = Write("init.c", "x=1;");
  const std::string a = "INCLUDE_PRELOOP_FILE|first||0|OUT|" + path + "|0";
  const std::string b = "INCLUDE_PRELOOP_FILE|second||0|OUT|" + path + "|0";
  // Rung one holds a twice and gives one block. In rung two, b is new and the repeat of a adds
  // nothing.
  const Snapshot s = Collect({a + ";" + a, b + ";" + a});
  ASSERT_EQ(s.includeBlocks.size(), 2u);
  // Blocks keep first-seen order, with first before second.
  EXPECT_EQ(s.includeBlocks[0].find("// Include init file: first"), 0u);
  EXPECT_EQ(s.includeBlocks[1].find("// Include init file: second"), 0u);
  // The second block holds the same file, showing that only the title line makes the two blocks
  // differ.
  EXPECT_NE(s.includeBlocks[1].find("x=1;"), std::string::npos);
}

// --- State, empty projects and other dialects ------------------------------------

TEST_F(CollectionPassTest, LeavesTheDocumentAndTheWindowAlone) {
  // Sets up state the pass might disturb: a second rung and comment, a selection, typed window
  // fields and the drawing counters.
  doc.InitRung();
  doc.Rungs.push_back("TON|delay||0|OUT|1000|0");
  doc.RungComments.emplace_back("second");
  doc.SelectedIndex = 1;
  window.FillFields("typed");
  const auto fields = window.fields;
  const std::vector<LadderElement> elements = doc.Elements;
  const int redraws = window.redrawRequests;
  const int refreshes = window.refreshes;
  // The result is discarded; only the absence of side effects is checked.
  CollectRungsOf(doc, Q7MCCollectionTexts());
  // Elements still hold the rung InitRung loaded, though the pass decoded both rungs.
  EXPECT_EQ(doc.Elements, elements);
  EXPECT_EQ(doc.SelectedIndex, 1);
  EXPECT_EQ(doc.CurrentRungIndex, 0);
  EXPECT_EQ(window.redrawRequests, redraws);
  EXPECT_EQ(window.refreshes, refreshes);
  EXPECT_EQ(window.fields, fields);
  // InitRung gave the first rung an empty comment.
  EXPECT_EQ(doc.RungComments, (Texts{"", "second"}));
}

TEST_F(CollectionPassTest, NoRungsOrEmptyRungsGiveEmptyCollections) {
  doc.InitRung();
  const std::vector<LadderElement> before = doc.Elements;
  // A rung list with no rungs gives the all-empty Snapshot.
  EXPECT_EQ(Collect({}), Snapshot{});
  // Empty rungs, rungs of separators only and a bare word yield no element at all.
  EXPECT_EQ(Collect({"", " ; ;", "x"}), Snapshot{});
  EXPECT_EQ(doc.Elements, before);
}

// A dialect of made-up texts: the pass writes exactly what its dialect says.
CollectionTexts TestDialect() {
  // Every hook returns text that names its arguments, so the expectations show what the pass
  // passes in. Empty markers drop the begin and end lines from include blocks.
  CollectionTexts texts;
  // Gets the raw label: "a b" arrives uncleaned and without the sigil.
  texts.stringVariable = [](std::string_view label) { return "S(" + std::string(label) + ")"; };
  texts.analogReadLine = [](std::string_view tag, std::string_view channel) {
    return "adc " + std::string(tag) + " " + std::string(channel);
  };
  texts.temperatureReadLine = [](std::string_view tag, std::string_view sensor) {
    return "temp " + std::string(tag) + " " + std::string(sensor);
  };
  texts.preLoopLine = [](std::string_view tag) { return "once " + std::string(tag); };
  // Appends to the shared filter list and may add any number of lines; this one adds a single
  // line.
  texts.debounceFilter = [](std::vector<std::string>& lines, std::string_view tag, std::string_view ms) {
    lines.push_back("filter " + std::string(tag) + " " + std::string(ms));
  };
  texts.includeInitBegin = "";
  texts.includeInitEnd = "";
  return texts;
}

TEST_F(CollectionPassTest, AnotherDialectChangesOnlyItsOwnTexts) {
  const std::string path = Write("init.c", "x=1;\n");
  // AIN on channel 9 is out of range, the TEMP has no sensor, and the second key NO repeats the
  // first.
  doc.Rungs = {"NO|key|2|0|OUT|1000|20;SET_STRING|a b||0|OUT||0;AIN|lvl|9|0|OUT|1000|0",
               "TEMP|t||0|OUT|1000|0;PRELOOP_FUNC|go now||0|OUT|1000|0;NO|key|2|0|OUT|1000|20;"
               "INCLUDE_PRELOOP_FILE|boot||0|OUT|" +
                   path + "|0"};
  // The pass runs with TestDialect instead of the C texts.
  const Snapshot s = Of(CollectRungsOf(doc, TestDialect()));
  EXPECT_EQ(
      s, (Snapshot{.inputs = {"key"},
                   .logic = {"key", "key_raw", "key_db", "key_lastRaw", "key_changeTime", "lvl", "t"},
                   .gpio = {"key_pin=2;"},
                   .analog = {"adc lvl 0"},
                   .temperature = {"temp t 4"},
                   .debounce = {"filter key 20"},
                   .debounced = {"key"},
                   .preLoop = {"once go_now"},
                   .includeBlocks = {testing::Lines({"// Include init file: boot", "// Source: " + path, "x=1;", ""})},
                   .strings = {"S(a b)"},
                   .readsAnalog = true}));
  // The single message is for channel 9; the dialect then receives channel 0.
  EXPECT_EQ(window.messages.size(), 1u);
}

// --- The ordered set ------------------------------------------------------------

TEST(OrderedTextsTest, KeepsFirstSeenOrderWithoutRepeats) {
  // Starts empty and holds nothing.
  OrderedTexts texts;
  EXPECT_TRUE(texts.Empty());
  EXPECT_FALSE(texts.Contains("a"));
  EXPECT_TRUE(texts.Add("b"));
  EXPECT_TRUE(texts.Add("a"));
  // Add returns false on a repeat and leaves the order unchanged.
  EXPECT_FALSE(texts.Add("b"));
  // Entries are compared with letter case, so "B" differs from "b".
  EXPECT_TRUE(texts.Add("B"));
  // The empty text is a valid entry like any other.
  EXPECT_TRUE(texts.Add(""));
  EXPECT_FALSE(texts.Add(""));
  const Texts entries = {"b", "a", "B", ""};
  EXPECT_EQ(texts.Entries(), entries);
  // A second round of every entry finds each and adds or moves nothing.
  for (const std::string& entry : entries) {
    EXPECT_TRUE(texts.Contains(entry)) << '[' << entry << ']';
    EXPECT_FALSE(texts.Add(entry)) << '[' << entry << ']';
  }
  EXPECT_EQ(texts.Entries(), entries);
  EXPECT_EQ(texts.Size(), entries.size());
  // Contains is case-sensitive too.
  EXPECT_FALSE(texts.Contains("A"));
}

}  // namespace
}  // namespace q7m
