/*
 * Tests the modular export, which splits a project's rung code into function files named after
 * FUNC:, GROUP: or FILE: rung comments and rewrites main.c to call them. Group names are checked
 * through ModularFunctionGroup and Q7MFileSafeName, and the main.c rewrite through
 * ModularMainFromCalls on fixed texts. The command ExportModularQ7MCButton_Pressed is run end to
 * end in the fixture's folder. Rungs are placed first-fit into files of at most kModularFileLimit
 * characters, a group that overflows continues in files with _2, _3 suffixes, and every refusal or
 * write failure leaves the folder as it was. The helpers size print rungs so that a file lands
 * exactly on, or one character past, a limit.
 */
#include "codegen/c/ModularExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "codegen/c/Q7MCProjectText.h"
#include "codegen/c/RungToQ7MC.h"
#include "model/LineEnding.h"
#include "model/TextUtil.h"
#include "support/FileSizeLimit.h"
#include "support/Lines.h"
#include "support/ProjectFixture.h"

namespace q7m {
namespace {

using testing::Code;
using testing::Lines;

const std::string kFileLimit = "26610";

// A rung that prints a text of the given length: its code grows with it
// character for character.
std::string PrintRung(std::size_t length, std::string_view fill = "x") {
  std::string text;
  // The fill is repeated, not split, so a multi-byte fill such as é still adds one character per
  // repetition.
  for (std::size_t i = 0; i < length; ++i) text += fill;
  return "PRINT|" + text + "||0|OUT|1000|0";
}

// The characters of a rung's code, translated on a scratch document.
std::size_t CodeChars(const std::string& rung, std::int64_t number, const std::string& comment = "") {
  // A fresh document with its own fake window, so translating does not touch the fixture's
  // document, window or rung list.
  testing::FakeServices scratchWindow;
  Document scratch(scratchWindow);
  // Counted in characters, not bytes, the same way the export's file sizes are counted in these
  // tests.
  return CharCount(RungToQ7MC(scratch, rung, number, comment));
}

// The print rung whose code has exactly the given number of characters.
std::string PrintRungOfCodeChars(std::size_t chars, std::int64_t number, const std::string& comment = "",
                                 std::string_view fill = "x") {
  // The fixed part of the code is the count for a one-character text minus one. For example, 150
  // characters at length one gives a base of 149, and a request for 500 characters becomes a
  // 351-character text. chars must be at least the base.
  const std::size_t base = CodeChars(PrintRung(1), number, comment) - 1;
  return PrintRung(chars - base, fill);
}

// Shorthand so that file and line sizes are compared in the same character count as the limit.
std::size_t Chars(std::string_view text) { return CharCount(text); }

// --- Group names -------------------------------------------------------------------

struct GroupCase {
  // The whole rung comment, including any prefix, blanks and control characters.
  std::string comment;
  std::string group;
};

// Printed as an escaped string because several comments hold NUL or control characters.
void PrintTo(const GroupCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.comment); }

class GroupName : public testing::ProjectTest, public ::testing::WithParamInterface<GroupCase> {};

// The cases show that FUNC:, GROUP: and FILE: match in any letter case and need the colon right
// after the word; without such a prefix the group is MainLogic. The name is trimmed and its dollar
// signs are dropped, with MainLogic if nothing is left. An empty name gives unnamed. Each blank,
// control, NUL or file-name-forbidden character becomes one underscore. A leading digit gets tag_,
// and bare device names such as CON, NUL, AUX, PRN, COM1 or LPT9 get a leading underscore in any
// case.
TEST_P(GroupName, ComesFromTheRungComment) {
  // Two empty rungs; only the second carries the comment under test.
  Project({"", ""}, {"", GetParam().comment});
  // The index is 0-based, so 1 reads the second rung's comment.
  EXPECT_EQ(ModularFunctionGroup(doc, 1), GetParam().group);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Comments, GroupName, ::testing::Values(
  GroupCase{"func: Pump", "Pump"},
  GroupCase{"FUNC:Pump", "Pump"},
  GroupCase{"FUNCTION: x", "MainLogic"},
  GroupCase{"GROUP: my pump", "my_pump"},
  GroupCase{"FILE: 2nd", "tag_2nd"},
  GroupCase{"FUNC:", "unnamed"},
  GroupCase{"FUNC: $", "MainLogic"},
  GroupCase{"FUNC: $$ $", "_"},
  GroupCase{"  Group:   Mixer 2.0  ", "Mixer_2_0"},
  GroupCase{"FUNC: $tank", "tank"},
  GroupCase{"", "MainLogic"},
  GroupCase{"Start / stop the motor", "MainLogic"},
  GroupCase{"Func pump", "MainLogic"},
  GroupCase{"FUNC: a:b*c?d", "a_b_c_d"},
  GroupCase{"FUNC: \"q\" <x>|y\\z/w", "_q___x__y_z_w"},
  GroupCase{"FUNC: main", "main"},
  GroupCase{"FILE: \xC3\x84nderung", "\xC3\x84nderung"},
  GroupCase{std::string("FUNC: pump\0a", 12), "pump_a"},
  GroupCase{std::string("FUNC: \0", 7), "_"},
  GroupCase{"FUNC: a\tb\x1F\x7F" "c", "a_b__c"},
  GroupCase{"FUNC: \x01", "_"},
  GroupCase{"FUNC: con", "_con"},
  GroupCase{"FUNC: Nul", "_Nul"},
  GroupCase{"GROUP: aux", "_aux"},
  GroupCase{"FILE: PRN", "_PRN"},
  GroupCase{"FUNC: com1", "_com1"},
  GroupCase{"FUNC: LPT9", "_LPT9"},
  GroupCase{"FUNC: COM0", "COM0"},
  GroupCase{"FUNC: COM10", "COM10"},
  GroupCase{"FUNC: console", "console"},
  GroupCase{"FUNC: con.c", "con_c"}),
  [](const ::testing::TestParamInfo<GroupCase>& info) { return "Case" + std::to_string(info.index); });
// clang-format on

TEST(FileSafeName, KeepsWhatAFileNameCanHold) {
  // A bare name gets the same cleaning: the hyphen becomes an underscore, empty gives unnamed,
  // dollar signs alone give MainLogic, and a leading digit gets tag_ after the colon is replaced.
  EXPECT_EQ(Q7MFileSafeName("Pump-1"), "Pump_1");
  EXPECT_EQ(Q7MFileSafeName(""), "unnamed");
  EXPECT_EQ(Q7MFileSafeName("$$"), "MainLogic");
  EXPECT_EQ(Q7MFileSafeName("9:x"), "tag_9_x");
}

TEST_F(GroupName, ARungWithoutACommentEntryIsMainLogic) {
  Project({"", ""}, {"FUNC: a", "FUNC: b"});
  // Drops the second comment so that rung 1 has no comment entry; that rung and a negative index
  // both fall back to MainLogic.
  doc.RungComments.resize(1);
  EXPECT_EQ(ModularFunctionGroup(doc, 0), "a");
  EXPECT_EQ(ModularFunctionGroup(doc, 1), "MainLogic");
  EXPECT_EQ(ModularFunctionGroup(doc, -1), "MainLogic");
}

// --- The rewritten main.c ------------------------------------------------------------

const std::string kProgram = Code(R"(
while(1){
    // Execute Ladder Rungs
    // RUNG 1
    x=1;

    // Update Outputs
    y=x;
}
)");

struct MainCase {
  const char* name;
  // The program text given to ModularMainFromCalls.
  std::string program;
  // Function names to call, in order.
  std::vector<std::string> calls;
  std::string main;
};

void PrintTo(const MainCase& c, std::ostream* out) { *out << c.name; }

class MainFromCalls : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainFromCalls, ReplacesTheRungCode) {
  // The cases show that the text from the execute marker up to the outputs marker is replaced by
  // the marker, one indented call per name and a blank line. A marker keeps its letter case, but
  // the rest of its line is dropped. With a marker missing, the two in the other order, or an
  // empty text, the program comes back unchanged.
  EXPECT_EQ(ModularMainFromCalls(GetParam().program, GetParam().calls), GetParam().main);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, MainFromCalls, ::testing::Values(
  MainCase{"OneCallPerFile", kProgram, {"A", "B_2"}, Code(R"(
while(1){
    // Execute Ladder Rungs
    call function("A");
    call function("B_2");

    // Update Outputs
    y=x;
}
)")},
  MainCase{"NoFiles", kProgram, {}, Code(R"(
while(1){
    // Execute Ladder Rungs

    // Update Outputs
    y=x;
}
)")},
  MainCase{"TheMarkersInOtherLetterCase", ReplaceAll(ReplaceAll(kProgram, "Execute", "EXECUTE"), "Update", "update"),
           {"A"}, Code(R"(
while(1){
    // EXECUTE Ladder Rungs
    call function("A");

    // update Outputs
    y=x;
}
)")},
  MainCase{"TheRestOfTheMarkerLineGoesToo", ReplaceAll(kProgram, "Rungs", "Rungs here"), {"A"}, Code(R"(
while(1){
    // Execute Ladder Rungs
    call function("A");

    // Update Outputs
    y=x;
}
)")},
  MainCase{"WithoutTheExecuteMarker", ReplaceAll(kProgram, "Execute", "Run"), {"A"},
           ReplaceAll(kProgram, "Execute", "Run")},
  MainCase{"WithoutTheOutputsMarker", ReplaceAll(kProgram, "    // Update", "// Update"), {"A"},
           ReplaceAll(kProgram, "    // Update", "// Update")},
  MainCase{"TheMarkersInTheOtherOrder", Lines({"    // Update Outputs", "    // Execute Ladder Rungs"}), {"A"},
           Lines({"    // Update Outputs", "    // Execute Ladder Rungs"})},
  MainCase{"EmptyText", "", {"A"}, ""}),
  [](const ::testing::TestParamInfo<MainCase>& info) { return std::string(info.param.name); });
// clang-format on

// --- The command -------------------------------------------------------------------

class ModularExport : public testing::ProjectTest {
 protected:
  // Runs the command into the test's folder.
  void Export() {
    // The folder dialog answers with the test folder, so the files land where File and EntryCount
    // look.
    window.AnswerNextDialog(dir.string());
    ExportModularQ7MCButton_Pressed(doc);
  }

  std::string File(const std::string& name) const { return Read(Path(name)); }

  // The three-line success message; the count is main.c plus every function file.
  static std::string Success(int files) {
    return "Legacy modular export complete." + std::string(kLineEnding) + "Files written: " + std::to_string(files) +
           std::string(kLineEnding) + "Limit checked: 26610 bytes per file.";
  }

  // The part of main.c from the execute marker up to the outputs marker.
  static std::string Calls(const std::string& main) {
    const std::size_t from = main.find("    // Execute Ladder Rungs");
    const std::size_t to = main.find("    // Update Outputs");
    // A missing or misordered marker yields a value that no expectation uses, so the comparison
    // fails readably.
    if (from == std::string::npos || to == std::string::npos || to < from) return "<no markers>";
    return main.substr(from, to - from);
  }

  std::string ProgramText() {
    const std::string text = Q7MCProjectText(doc);
    // Only the refresh count is reset here; messages are left as they are.
    window.refreshes = 0;
    return text;
  }
};

TEST_F(ModularExport, AProjectWithoutGroupsGivesMainAndOneFunctionFile) {
  // One rung with no group comment, so all of its code goes to MainLogic.c.
  Project({"NO|a||0|OUT|1000|0;COIL|b||1|OUT|1000|0"});
  const std::string program = ProgramText();
  Export();

  EXPECT_EQ(window.dialogs, std::vector<std::string>{"folder"});
  EXPECT_EQ(window.messages, std::vector<std::string>{Success(2)});
  EXPECT_EQ(EntryCount(), 2u);
  // A header line naming the function, the rung code as the program indents it, blank lines, and a
  // closing return.
  EXPECT_EQ(File("MainLogic.c"), Code(R"(
// Function file: MainLogic
    //==================================================
    // RUNG 1
    // Parallel contacts in the same branch group are ORed. Edge contacts are true for one scan.
    //==================================================
    if(a==1){
        b=1;
    }else{
        b=0;
    }


return;
)"));
  const std::string main = File("main.c");
  EXPECT_EQ(Calls(main), Lines({"    // Execute Ladder Rungs", "    call function(\"MainLogic\");", ""}));
  // main.c is exactly the program rewritten by ModularMainFromCalls with the one call, so the
  // command and the helper agree.
  EXPECT_EQ(main, ModularMainFromCalls(program, {"MainLogic"}));
  // No rung code or rung heading remains in main.c.
  EXPECT_EQ(main.find("RUNG"), std::string::npos);
}

TEST_F(ModularExport, RungsOfAGroupNeedNotBeAdjacent) {
  // Rungs 1 and 3 share group A despite the prefix's letter case; rung 2 sits between them in
  // group B.
  Project({"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0", "NO|c||0|OUT|1000|0"}, {"FUNC: A", "FUNC: B", "func: A"});
  Export();

  EXPECT_EQ(window.messages, std::vector<std::string>{Success(3)});
  // Calls follow the order in which each group first appears, one call per file.
  EXPECT_EQ(Calls(File("main.c")),
            Lines({"    // Execute Ladder Rungs", "    call function(\"A\");", "    call function(\"B\");", ""}));
  const std::string a = File("A.c");
  EXPECT_NE(a.find("    // RUNG 1"), std::string::npos);
  EXPECT_NE(a.find("    // RUNG 3"), std::string::npos);
  // Within a file the rungs keep their project order.
  EXPECT_LT(a.find("    // RUNG 1"), a.find("    // RUNG 3"));
  EXPECT_EQ(a.find("    // RUNG 2"), std::string::npos);
  EXPECT_NE(File("B.c").find("    // RUNG 2"), std::string::npos);
}

TEST_F(ModularExport, AGroupTooLargeForOneFileContinuesInNumberedFiles) {
  // Each rung's code is over 15000 characters, so no two fit in one file under the limit.
  const std::string rung = PrintRung(15000);
  Project({rung, rung, rung, rung}, {"FUNC: Pump", "FUNC: Pump", "FUNC: Pump", "FUNC: Pump"});
  Export();

  // Four function files plus main.c; the first keeps the bare group name and the continuations are
  // numbered from _2.
  EXPECT_EQ(window.messages, std::vector<std::string>{Success(5)});
  EXPECT_EQ(Calls(File("main.c")),
            Lines({"    // Execute Ladder Rungs", "    call function(\"Pump\");", "    call function(\"Pump_2\");",
                   "    call function(\"Pump_3\");", "    call function(\"Pump_4\");", ""}));
  // Each continuation file's header names that numbered file.
  EXPECT_EQ(File("Pump_3.c").rfind(Lines({"// Function file: Pump_3"}), 0), 0u);
  for (const char* name : {"main.c", "Pump.c", "Pump_2.c", "Pump_3.c", "Pump_4.c"}) {
    // Every file of the export, main.c included, stays within the limit.
    EXPECT_LE(Chars(File(name)), kModularFileLimit) << name;
  }
}

TEST_F(ModularExport, ALaterSmallerRungGoesIntoAnEarlierFileWithRoom) {
  // Rung 3 is small enough to join the first file after rung 1 even though rung 2 already opened a
  // second file, so placement is first-fit rather than into the newest file.
  Project({PrintRung(15000), PrintRung(15000), PrintRung(5000)});
  Export();

  EXPECT_EQ(window.messages, std::vector<std::string>{Success(3)});
  const std::string first = File("MainLogic.c");
  EXPECT_NE(first.find("    // RUNG 1"), std::string::npos);
  EXPECT_NE(first.find("    // RUNG 3"), std::string::npos);
  EXPECT_NE(File("MainLogic_2.c").find("    // RUNG 2"), std::string::npos);
}

// Whether a rung joins a file with a given room: its code plus 20
// characters of head-room must fit.
struct PlacementCase {
  const char* name;
  // Characters past the exact fit; the value is added to the second rung's size.
  int overHeadroom;  // characters beyond what fits with the head-room
  int files;         // function files made
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

class Placement : public ModularExport, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, NeedsTwentyCharactersOfHeadroom) {
  const std::string first = PrintRung(10000);
  // The first file's content before the second rung: the header line, the first rung's code and
  // one more line ending.
  const std::size_t body = Chars(Lines({"// Function file: MainLogic"})) + CodeChars(first, 1) + Chars(kLineEnding);
  // Sized so that the body, the second rung's code and the 20 characters of head-room add up to
  // exactly the limit; overHeadroom adds characters past that. For example, a body of 10100 gives
  // a second rung of 26610 - 20 - 10100 = 16490 characters.
  const std::size_t second = kModularFileLimit - 20 - body + static_cast<std::size_t>(GetParam().overHeadroom);
  Project({first, PrintRungOfCodeChars(second, 2)});
  Export();

  // One function file when the rung joins the first, two when it has to open its own; main.c adds
  // one more.
  EXPECT_EQ(window.messages, std::vector<std::string>{Success(GetParam().files + 1)});
  EXPECT_EQ(EntryCount(), static_cast<std::size_t>(GetParam().files + 1));
}

// JustFits lands exactly on the head-room, and OneCharacterOver goes one character past it.
INSTANTIATE_TEST_SUITE_P(Rooms, Placement,
                         ::testing::Values(PlacementCase{"JustFits", 0, 1}, PlacementCase{"OneCharacterOver", 1, 2}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                           return std::string(info.param.name);
                         });

// A function file whose body, before "return;", is just small enough or one
// character too large. The limit counts characters as written, with the
// host's line ending, not bytes.
struct ReturnCase {
  const char* name;
  int overLargest;  // characters beyond the largest body that still fits
  // Repeated to make the print text; a two-byte character still counts as one.
  const char* fill;
  // Whether the file is expected to be written or the export refused.
  bool written;
};

void PrintTo(const ReturnCase& c, std::ostream* out) { *out << c.name; }

class ReturnRoom : public ModularExport, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnRoom, TheLastLineMustFitToo) {
  // The closing line with its line ending, counted as part of the file.
  const std::string returnLine = Lines({"return;"});
  // 26602 where the line ending is one character.
  const std::size_t largestBody = kModularFileLimit - Chars(returnLine);
  const std::size_t body = largestBody + static_cast<std::size_t>(GetParam().overLargest);
  // The rung's code is the body minus the header line and one extra line ending, the same layout
  // as in Placement.
  const std::size_t code = body - Chars(Lines({"// Function file: MainLogic"})) - Chars(kLineEnding);
  // A lone rung with no comment, sized to fill the body; with the two-byte fill the file holds far
  // more bytes than the limit, yet the character count alone decides.
  Project({PrintRungOfCodeChars(code, 1, "", GetParam().fill)});
  Export();

  if (GetParam().written) {
    EXPECT_EQ(window.messages, std::vector<std::string>{Success(2)});
    const std::string file = File("MainLogic.c");
    // Written at exactly the limit, so a lone rung in a new file needs no 20-character head-room.
    EXPECT_EQ(Chars(file), kModularFileLimit);
    EXPECT_EQ(file.substr(file.size() - returnLine.size()), returnLine);
  } else {
    EXPECT_EQ(window.messages,
              std::vector<std::string>{"Function file MainLogic.c is still larger than 26610 bytes. Split that "
                                       "rung group into smaller FUNC: groups."});
    // Nothing at all is written when the function file would pass the limit.
    EXPECT_EQ(EntryCount(), 0u);
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bodies, ReturnRoom, ::testing::Values(
  ReturnCase{"TheLargestBody", 0, "x", true},
  ReturnCase{"OneCharacterMore", 1, "x", false},
  ReturnCase{"CharactersNotBytes", 0, "\xC3\xA9", true},
  ReturnCase{"OneCharacterMoreNotBytes", 1, "\xC3\xA9", false}),
  [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(ModularExport, ARungTooLargeForAnyFileIsRefusedAndNothingIsWritten) {
  // The small group would fit, but the oversized one refuses the whole export.
  Project({"NO|a||0|OUT|1000|0", PrintRung(27000)}, {"FUNC: small", "FUNC: Huge"});
  Export();

  // The size check comes after the folder dialog, unlike the self-check.
  EXPECT_EQ(window.dialogs, std::vector<std::string>{"folder"});
  EXPECT_EQ(window.messages,
            std::vector<std::string>{"Function file Huge.c is still larger than 26610 bytes. Split that rung group "
                                     "into smaller FUNC: groups."});
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(ModularExport, AMainTooLargeIsRefusedAndNothingIsWritten) {
  std::string rung;
  // Seventy contacts on one rung, each with its own tag of about a hundred characters; the per-tag
  // lines outside the rung code push main.c past the limit.
  for (int i = 0; i < 70; ++i) {
    if (!rung.empty()) rung += ";";
    rung += "NO|input_" + std::to_string(i) + "_" + std::string(90, 'x') + "|" + std::to_string(i) + "|0|OUT|1000|0";
  }
  Project({rung});
  Export();

  EXPECT_EQ(window.messages,
            std::vector<std::string>{"main.c is larger than 26610 bytes after modular export. Reduce global "
                                     "declarations, shorten tag names, or split more logic into smaller projects."});
  EXPECT_EQ(EntryCount(), 0u);
}

// A group whose function file would be main.c itself, in any letter case.
class MainGroup : public ModularExport, public ::testing::WithParamInterface<const char*> {};

TEST_P(MainGroup, IsRefusedBeforeAnythingIsWritten) {
  // The second rung's group would name main.c in some letter case.
  Project({"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0"}, {"", GetParam()});
  Export();

  // The message names the group as written after the colon and trimmed; for example, GROUP: MAIN
  // gives MAIN.
  const std::string name = TrimCopy(std::string_view(GetParam()).substr(std::string_view(GetParam()).find(':') + 1));
  EXPECT_EQ(window.messages, std::vector<std::string>{"Function file " + name +
                                                      ".c would replace main.c. Give that rung group another "
                                                      "FUNC: name."});
  EXPECT_EQ(EntryCount(), 0u);
}

// Three spellings of main, with different prefixes and letter cases.
INSTANTIATE_TEST_SUITE_P(Comments, MainGroup, ::testing::Values("FUNC: main", "GROUP: MAIN", "file: Main"));

TEST_F(ModularExport, GroupsThatDifferOnlyInLetterCaseShareOneFile) {
  // Pump and pump are equal apart from letter case, so both rungs go to one file named with the
  // first spelling.
  Project({"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0"}, {"FUNC: Pump", "FUNC: pump"});
  Export();

  EXPECT_EQ(window.messages, std::vector<std::string>{Success(2)});
  // Only one call for the shared file.
  EXPECT_EQ(Calls(File("main.c")), Lines({"    // Execute Ladder Rungs", "    call function(\"Pump\");", ""}));
  const std::string pump = File("Pump.c");
  EXPECT_NE(pump.find("    // RUNG 1"), std::string::npos);
  EXPECT_NE(pump.find("    // RUNG 2"), std::string::npos);
}

TEST_F(ModularExport, ANamedGroupSharesTheNumberedFileOfAnother) {
  const std::string big = PrintRung(15000);
  // The two large pump rungs overflow into pump_2, and the third rung's group PUMP_2 matches that
  // numbered file apart from letter case.
  Project({big, big, "NO|c||0|OUT|1000|0"}, {"FUNC: pump", "FUNC: pump", "FUNC: PUMP_2"});
  Export();

  // main.c, pump.c and pump_2.c: the PUMP_2 group opens no file of its own, and the shared file
  // keeps the numbered name's lower case.
  EXPECT_EQ(window.messages, std::vector<std::string>{Success(3)});
  const std::string second = File("pump_2.c");
  EXPECT_NE(second.find("    // RUNG 2"), std::string::npos);
  EXPECT_NE(second.find("    // RUNG 3"), std::string::npos);
}

TEST_F(ModularExport, CharactersAFileNameCannotHoldBecomeUnderscores) {
  // The backslash, colon, blank and question mark each become one underscore: tank, _, 1, _, _,
  // fill, _.
  Project({"NO|a||0|OUT|1000|0"}, {"FUNC: tank\\1: fill?"});
  Export();

  EXPECT_EQ(window.messages, std::vector<std::string>{Success(2)});
  // The header, the file name and the call all use the cleaned name.
  EXPECT_NE(File("tank_1__fill_.c").find("// Function file: tank_1__fill_"), std::string::npos);
  EXPECT_EQ(Calls(File("main.c")), Lines({"    // Execute Ladder Rungs", "    call function(\"tank_1__fill_\");", ""}));
}

// Group names that a file system would cut short, or take for a device:
// each final name has a file of its own, names equal after the cleaning
// share theirs, and the folder holds exactly the files that main.c calls.
TEST_F(ModularExport, EveryGroupNameIsAFileOfItsOwn) {
  // Each row pairs a rung comment with the file expected to hold that rung.
  struct Row {
    std::string comment;
    std::string file;  // that holds the rung, without ".c"
  };
  // The embedded NUL bytes need the length argument to stay in the std::string; the two x?y names
  // clean to the same x_y and so share one file.
  const std::vector<Row> rows = {
      {std::string("FUNC: pump\0a", 12), "pump_a"},
      {std::string("FUNC: pump\0b", 12), "pump_b"},
      {std::string("FUNC: \0", 7), "_"},
      {"FUNC: a\tb", "a_b"},
      {"FUNC: con", "_con"},
      {"FUNC: x\x01y", "x_y"},
      {"FUNC: x\x02y", "x_y"},
  };
  std::vector<std::string> rungs;
  std::vector<std::string> comments;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rungs.push_back("NO|in" + std::to_string(i) + "||0|OUT|1000|0");
    comments.push_back(rows[i].comment);
  }
  Project(rungs, comments);
  Export();

  // The distinct final names, in the order their groups first appear; x_y appears once.
  const std::vector<std::string> files = {"pump_a", "pump_b", "_", "a_b", "_con", "x_y"};
  EXPECT_EQ(window.messages, std::vector<std::string>{Success(static_cast<int>(files.size()) + 1)});
  std::string calls = Lines({"    // Execute Ladder Rungs"});
  std::set<std::string> expected = {"main.c"};
  for (const std::string& file : files) {
    calls += Lines({"    call function(\"" + file + "\");"});
    expected.insert(file + ".c");
  }
  EXPECT_EQ(Calls(File("main.c")), calls + Lines({""}));
  std::set<std::string> onDisk;
  // The folder must hold main.c and these files and nothing else.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) onDisk.insert(entry.path().filename().string());
  EXPECT_EQ(onDisk, expected);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The trailing line ending keeps one rung number from also matching a longer number that
    // starts with the same digit.
    const std::string rung = "    // RUNG " + std::to_string(i + 1) + std::string(kLineEnding);
    for (const std::string& file : files) {
      // Each rung is in exactly the file its row names and in no other.
      EXPECT_EQ(File(file + ".c").find(rung) != std::string::npos, file == rows[i].file) << file << " " << rung;
    }
  }
}

TEST_F(ModularExport, ARungCommentThatReadsLikeTheOutputsMarkerKeepsTheRungsFromThere) {
  // Rung 2 has no group prefix, and its comment reads like the outputs marker in another letter
  // case.
  Project({"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0", "NO|c||0|OUT|1000|0"},
          {"FUNC: A", "update outputs now", "FUNC: C"});
  Export();

  const std::string main = File("main.c");
  // The calls, ending with C, sit right before that comment line, and the rung code from there on,
  // rung 3's included, stays in main.c while rung 1's is gone.
  EXPECT_NE(main.find(Lines({"    call function(\"C\");", "", "    // update outputs now"})), std::string::npos);
  EXPECT_EQ(main.find("    // RUNG 1"), std::string::npos);
  EXPECT_NE(main.find("    // RUNG 3"), std::string::npos);
}

TEST_F(ModularExport, AnOutputsMarkerAboveTheLoopLeavesMainAsTheProgram) {
  // The pre-loop include puts an outputs marker above the loop, ahead of the execute marker.
  const std::string include = Write("boot.txt", "    // Update Outputs\nboot=1;\n");
  Project({"INCLUDE_PRELOOP_FILE|boot||0|OUT|" + include + "|0;NO|a||0|OUT|1000|0"});
  const std::string program = ProgramText();
  // A separate output folder keeps the include file apart from the exported files.
  std::filesystem::create_directories(dir / "out");
  window.AnswerNextDialog((dir / "out").string());
  ExportModularQ7MCButton_Pressed(doc);

  EXPECT_EQ(window.messages, std::vector<std::string>{Success(2)});
  // With the markers out of order, main.c is the program unchanged, yet the function file is still
  // written.
  EXPECT_EQ(Read((dir / "out" / "main.c").string()), program);
  EXPECT_FALSE(Read((dir / "out" / "MainLogic.c").string()).empty());
}

TEST_F(ModularExport, AFindingRefusesTheExportBeforeTheFolderDialog) {
  // The print's text holds an unclosed double quote.
  Project({"NO|a||0|OUT|1000|0;PRINT|say \"hi||1|OUT|1000|0"});
  Export();

  // No folder dialog is shown.
  EXPECT_TRUE(window.dialogs.empty());
  ASSERT_EQ(window.messages.size(), 1u);
  // The refusal names the modular files in its first sentence; the finding's line number is left
  // open.
  EXPECT_EQ(window.messages[0].rfind("Export self-check failed. Modular files were not saved." + Lines({"", ""}), 0),
            0u);
  EXPECT_NE(window.messages[0].find(": string quote is not closed." + std::string(kLineEnding)), std::string::npos);
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(ModularExport, CancellingTheFolderDialogWritesNothingAndSaysNothing) {
  Project({"NO|a||0|OUT|1000|0"});
  window.AnswerNextDialog(std::nullopt);
  ExportModularQ7MCButton_Pressed(doc);

  EXPECT_EQ(window.dialogs, std::vector<std::string>{"folder"});
  // Not even a message is shown.
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(ModularExport, AFailureNamesTheFileAndReplacesNothing) {
  // An old main.c that must survive the failed export.
  Write("main.c", "old main");
  Project({"NO|a||0|OUT|1000|0"});
  // A folder in the place of MainLogic.c makes that one file impossible to write.
  std::filesystem::create_directories(dir / "MainLogic.c");
  Export();

  // No file counts as written, and the reason says the target is a folder.
  EXPECT_EQ(window.messages,
            std::vector<std::string>{
                "Legacy modular export did not complete. Files written before the failure: 0 of 2." + Lines({"", ""}) +
                "The file \"" + Path("MainLogic.c") + "\" could not be written: it is a folder."});
  // The old main.c is kept although its replacement could have been written.
  EXPECT_EQ(File("main.c"), "old main");
  EXPECT_EQ(EntryCount(), 2u) << "main.c and the folder, no temporary file";
}

// The disk fills up while the files of an export are written: the files of
// the export before stay whole, and no temporary file is left.
TEST_F(ModularExport, AWriteThatFailsHalfwayKeepsTheWholeOldSet) {
  const std::vector<std::string> names = {"main.c", "A.c", "Big.c", "notes.txt"};
  // Each name gets old content to compare after the failed run; notes.txt is not part of the
  // export.
  for (const std::string& name : names) Write(name, "previous " + name);
  Project({"NO|a||0|OUT|1000|0", PrintRung(20000)}, {"FUNC: A", "FUNC: Big"});
  {
    // Room for main.c and A.c, not for Big.c.
    testing::ScopedFileSizeLimit limit(16 * 1024);
    // The size limit applies only inside this block.
    Export();
  }

  ASSERT_EQ(window.messages.size(), 1u);
  // Zero of three: main.c and A.c would fit under the limit but are still not counted.
  EXPECT_EQ(window.messages[0].rfind("Legacy modular export did not complete. Files written before the failure: 0 of "
                                     "3." +
                                         Lines({"", ""}) + "The file \"" + Path("Big.c") + "\" could not be written: ",
                                     0),
            0u)
      << window.messages[0];
  // Every old file keeps its previous content.
  for (const std::string& name : names) EXPECT_EQ(File(name), "previous " + name);
  EXPECT_EQ(EntryCount(), names.size()) << "no temporary file";
}

// A group name longer than the folder can hold as a file name: every file
// of the export is staged, but the one with that name can never replace
// anything, so none of the old files is replaced.
TEST_F(ModularExport, ANameTheFolderCannotHoldReplacesNothing) {
  // With .c appended, the file name is 302 characters long.
  const std::string group(300, 'a');
  Write("main.c", "old main");
  Project({"NO|a||0|OUT|1000|0"}, {"FUNC: " + group});
  Export();

  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(
      window.messages[0].rfind("Legacy modular export did not complete. Files written before the failure: 0 of "
                               "2." +
                                   Lines({"", ""}) + "The file \"" + Path(group + ".c") + "\" could not be written: ",
                               0),
      0u)
      << window.messages[0];
  // The old main.c is not replaced.
  EXPECT_EQ(File("main.c"), "old main");
  EXPECT_EQ(EntryCount(), 1u) << "no temporary file";
}

TEST_F(ModularExport, RecurringFilesAreReplacedAndOthersStay) {
  // Far longer than the new main.c, so the replacement must not keep a tail of it.
  Write("main.c", std::string(100000, 'o'));
  Write("notes.txt", "keep");
  Project({"NO|a||0|OUT|1000|0"});
  const std::string program = ProgramText();
  Export();

  EXPECT_EQ(File("main.c"), ModularMainFromCalls(program, {"MainLogic"}));
  // A file the export does not produce stays as it was.
  EXPECT_EQ(File("notes.txt"), "keep");
  // main.c, MainLogic.c and notes.txt.
  EXPECT_EQ(EntryCount(), 3u);
}

// The current rung is loaded again after every outcome, not the last rung
// translated.
struct Outcome {
  const char* name;
  // Text of the third rung, which picks the outcome.
  std::string lastRung;
  // Comment of the third rung; FUNC: main makes the name refusal.
  std::string lastComment;
  // Whether a folder is chosen in the dialog.
  bool answer;
};

void PrintTo(const Outcome& c, std::ostream* out) { *out << c.name; }

class CurrentRungAfter : public ModularExport, public ::testing::WithParamInterface<Outcome> {};

TEST_P(CurrentRungAfter, TheCommand) {
  // Rungs 1 and 2 are plain; only the third rung and its comment differ between cases.
  Project({"NO|a||0|OUT|1000|0", "NO|b||0|OUT|1000|0", GetParam().lastRung}, {"", "", GetParam().lastComment});
  // Rung 2 is being edited: a coil is added to its elements, element 0 is selected and the fields
  // are filled.
  doc.CurrentRungIndex = 1;
  doc.LoadRungText(doc.Rungs[1]);
  doc.AddElement("COIL", "lamp", "", -1, "OUT", "1000", "0");
  doc.SelectedIndex = 0;
  window.FillFields("typed");
  // Answered only when the case wants the folder chosen; the Cancelled case queues no answer.
  if (GetParam().answer) window.AnswerNextDialog(dir.string());
  ExportModularQ7MCButton_Pressed(doc);

  // In every outcome the edit is saved into the rung text and the rung is reloaded from it.
  EXPECT_EQ(doc.Rungs[1], "NO|b||0|OUT|1000|0;COIL|lamp||1|OUT|1000|0");
  EXPECT_EQ(doc.Elements, DecodeRungText(doc.Rungs[1]));
  EXPECT_EQ(doc.CurrentRungIndex, 1);
  // The reload clears the selection.
  EXPECT_EQ(doc.SelectedIndex, -1);
  EXPECT_EQ(window.fields, testing::FakeServices::FieldsAfterLoadRungText("typed"));
  // The rung list row of the current rung stays selected.
  EXPECT_EQ(window.selectedRungRow, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Outcomes, CurrentRungAfter, ::testing::Values(
  Outcome{"Written", "NO|c||0|OUT|1000|0", "", true},
  Outcome{"Cancelled", "NO|c||0|OUT|1000|0", "", false},
  Outcome{"RefusedByTheCheck", "PRINT|a\"||0|OUT|1000|0", "", true},
  Outcome{"RefusedForItsSize", PrintRung(27000), "", true},
  Outcome{"RefusedForItsName", "NO|c||0|OUT|1000|0", "FUNC: main", true}),
  [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace q7m
