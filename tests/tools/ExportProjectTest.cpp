/*
 * Runs the built export-project program as a child process through the shell and checks its exit
 * code, standard output and standard error for each export kind. RunTool reads standard output
 * through a pipe and sends standard error to a temporary file of its own, which it reads and
 * removes once the child has exited. Projects come from the test data folder, or "-" for the
 * default first rung; some tests write their own projects or scripts into temporary folders.
 * Across the tests, exit code 0 is success, 1 a file, check or step that fails, and 2 a usage
 * error.
 */
#include <gtest/gtest.h>

#include "codegen/arduino/ArduinoExport.h"
#include "codegen/arduino/CompressedSketch.h"
#include "model/Document.h"
#include "support/FakeServices.h"
#include "support/TempFolder.h"

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Stays -1 when popen fails or the child does not exit normally.
struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Reads the whole file in binary mode; a file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs export-project with the arguments and captures standard output and
// standard error.
RunResult RunTool(const std::string& arguments) {
  // Counts the runs of this process so that each call, together with the process id, gets its own
  // error file; the third run in process 4242, say, writes q7m-export-project-err-4242-3.
  static int runs = 0;
  const fs::path errFile = fs::temp_directory_path() /
                           ("q7m-export-project-err-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
  // The arguments go into the shell command as they are, so callers single-quote each path
  // themselves; standard error is redirected into the quoted error file.
  const std::string command =
      std::string(Q7M_BIN_DIR) + "/export-project " + arguments + " 2>'" + errFile.string() + "'";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  // A failed popen returns exit code -1 with empty texts and never reads the error file.
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
  // The read loop only ends at end of file, so all of standard output is taken before pclose waits
  // for the child and returns its status.
  const int status = pclose(pipe);
  // A child stopped by a signal counts as -1, which no test accepts.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The error file is read only after pclose, once the child can no longer write to it.
  result.err = Slurp(errFile);
  std::error_code ec;
  fs::remove(errFile, ec);
  return result;
}

const fs::path kProjects = fs::path(Q7M_TEST_DATA_DIR) / "projects";

// The project kind prints the loaded project text again, so the output must equal the file byte
// for byte.
TEST(ExportProject, ProjectRoundTripsAFileByteForByte) {
  const fs::path file = kProjects / "varied.txt";
  const RunResult result = RunTool("'" + file.string() + "' project");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, Slurp(file));
}

// "-" loads no file; the output is the default first rung of three elements, ended by a blank
// line.
TEST(ExportProject, DashStartsFromTheDefaultFirstRung) {
  const RunResult result = RunTool("- project");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "RUNG 1\nNO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;"
            "COIL|motorRelay|15|2|OUT|1000|0\n\n");
}

// The texts the editor shows of a project file.
struct ShownText {
  // The kind argument given to the tool, which PrintTo also uses as the parameter's name in test
  // output.
  const char* kind;
  std::string out;
};

// Lets googletest print a parameter by its kind rather than as raw bytes.
void PrintTo(const ShownText& c, std::ostream* os) { *os << c.kind; }

class ExportShownText : public ::testing::TestWithParam<ShownText> {};

// Every parameter exports the same file with its own kind, and the whole output is compared.
TEST_P(ExportShownText, OfAVariedProject) {
  const RunResult result = RunTool("'" + (kProjects / "varied.txt").string() + "' " + GetParam().kind);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, GetParam().out);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Kinds, ExportShownText, ::testing::Values(
    ShownText{"preview",
              "Rung 1: Start / stop the motor\n|--[ startButton ]--[/stopButton]--(OUT motorRelay)--|\n\n"
              "Rung 2: Empty rung with a comment\n|----|\n\n"
              "Rung 3:\n|----|\n\n"
              "Rung 4: Legacy notation\n|--[/stop]--[ start ]--(OUT motor)--|\n\n"
              "Rung 5:\n|--[ a ]--[ b ]--[TDN delay]--(SET lamp)--|\n\n"},
    ShownText{"report",
              "Variable Browser\nVariables found: 10\nPreview text length: 261\n\n"
              "a\nb\nlamp\nmotor\nmotorRelay\nstart\nstartButton\nstop\nstopButton\nTDN delay\n"}));
// clang-format on

TEST(ExportProject, AnUnreadableFileExitsWithOne) {
  // A missing path and a folder both count as unreadable and exit with 1.
  EXPECT_EQ(RunTool("/nonexistent/project.txt project").exitCode, 1);
  EXPECT_EQ(RunTool("/ project").exitCode, 1);
}

// Each message starts with the tool's name and tells a missing file apart from a folder; nothing
// goes to standard output.
TEST(ExportProject, AnUnreadableFileIsNamedInTheMessage) {
  const RunResult missing = RunTool("/nonexistent/project.txt project");
  EXPECT_EQ(missing.out, "");
  EXPECT_EQ(missing.err, "export-project: The file \"/nonexistent/project.txt\" does not exist.\n");
  const RunResult folder = RunTool("/ project");
  EXPECT_EQ(folder.err, "export-project: \"/\" is a folder, not a file.\n");
}

// Giving no arguments at all, or an unknown kind, exits with 2.
TEST(ExportProject, UsageErrorsExitWithTwo) {
  EXPECT_EQ(RunTool("").exitCode, 2);
  EXPECT_EQ(RunTool("- nonsense").exitCode, 2);
}

class KindWithoutArguments : public ::testing::TestWithParam<const char*> {};

// For every listed kind, one extra argument gives exit code 2, no output, and a message naming
// that kind.
TEST_P(KindWithoutArguments, RefusesAStrayArgument) {
  const RunResult result = RunTool(std::string("- ") + GetParam() + " stray");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, std::string("export-project: ") + GetParam() + " takes no further arguments\n");
}

// Lists only the kinds that take no arguments; rung, modular and script take one and are tested
// separately.
INSTANTIATE_TEST_SUITE_P(Kinds, KindWithoutArguments,
                         ::testing::Values("project", "preview", "report", "c", "basic", "arduino",
                                           "arduino-compressed", "c-check", "c-compact"));

// The fixture gives each test a fresh folder, into which Write puts the project file.
class ExportMessages : public q7m::testing::TempFolderTest {};

// Two stored ADC channels out of range: every export that builds a program
// shows the channel's message once per such element, one line each on
// standard error, and still prints its text.
TEST_F(ExportMessages, GoToStandardErrorOneLineEach) {
  // Channels 7 and -2 are out of range and 1 is in range, so each export should show the message
  // exactly twice.
  const std::string project =
      Write("adc.txt", "RUNG 1\nAIN|level|7|0|OUT|1000|0;AIN|other|-2|0|OUT|1000|0;AIN|fine|1|0|OUT|1000|0\n\n");
  const std::string message = "ADC channel must be 0, 1, 2, or 3. Using ADC 0.\n";
  for (const char* kind : {"c", "basic", "arduino", "arduino-compressed", "c-check", "c-compact"}) {
    const RunResult result = RunTool("'" + project + "' " + kind);
    EXPECT_EQ(result.exitCode, 0) << kind;
    EXPECT_EQ(result.err, message + message) << kind;
    // c-check prints only its findings, which this project may not have, so its output is allowed
    // to be empty.
    if (std::string(kind) != "c-check") {
      EXPECT_NE(result.out, "") << kind;
    }
  }
  // Exporting the project itself shows no message and keeps the stored channels as they are in the
  // file.
  const RunResult saved = RunTool("'" + project + "' project");
  EXPECT_EQ(saved.err, "");
  EXPECT_EQ(saved.out, Slurp(project));
}

// The rung kind prints the C code of that rung alone, indented by four spaces, with the rung's
// comment under its header.
TEST(ExportProjectRung, PrintsTheCodeOfTheNamedRungWithItsComment) {
  const fs::path file = kProjects / "varied.txt";
  const RunResult first = RunTool("'" + file.string() + "' rung 1");
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.out,
            "    //==================================================\n"
            "    // RUNG 1\n"
            "    // Start / stop the motor\n"
            "    // Parallel contacts in the same branch group are ORed. Edge contacts are true for one scan.\n"
            "    //==================================================\n"
            "    if(startButton_db==1&&stopButton==0){\n"
            "        motorRelay=1;\n"
            "    }else{\n"
            "        motorRelay=0;\n"
            "    }\n"
            "\n");

  // Rung 5 has no comment, so the fixed note follows the rung number directly, and the timer block
  // comes before the output.
  const RunResult fifth = RunTool("'" + file.string() + "' rung 5");
  EXPECT_EQ(fifth.exitCode, 0);
  EXPECT_EQ(fifth.out,
            "    //==================================================\n"
            "    // RUNG 5\n"
            "    // Parallel contacts in the same branch group are ORed. Edge contacts are true for one scan.\n"
            "    //==================================================\n"
            "    // TON timer: delay preset 2500 ms\n"
            "    if((a==1||b==1)&&delay_done==1){\n"
            "        if(delay_running==0){\n"
            "            delay_running=1;\n"
            "            delay_start=get_ticks(1);\n"
            "        }\n"
            "        if(get_ticks(1)-delay_start>=2500){\n"
            "            delay_done=1;\n"
            "        }\n"
            "    }else{\n"
            "        delay_running=0;\n"
            "        delay_done=0;\n"
            "    }\n"
            "\n"
            "    if((a==1||b==1)&&delay_done==1){\n"
            "        lamp=1;\n"
            "    }\n"
            "\n");
}

TEST(ExportProjectRung, ReadsLegacyRungsAndEmptyRungs) {
  const std::string file = "'" + (kProjects / "varied.txt").string() + "'";
  // Searches rather than comparing whole, so only the contacts of the old notation and the note of
  // the empty rung are checked.
  const RunResult legacy = RunTool(file + " rung 4");
  EXPECT_EQ(legacy.exitCode, 0);
  EXPECT_NE(legacy.out.find("    // Legacy notation\n"), std::string::npos);
  EXPECT_NE(legacy.out.find("    if(stop==0&&start==1){\n        motor=1;\n"), std::string::npos);

  const RunResult empty = RunTool(file + " rung 3");
  EXPECT_EQ(empty.exitCode, 0);
  EXPECT_NE(empty.out.find("    // Rung 3 has no coil, timer, or counter output.\n\n"), std::string::npos);
}

// In the default rung startButton is read directly, while rung 1 of varied.txt reads
// startButton_db.
TEST(ExportProjectRung, TheDefaultFirstRung) {
  const RunResult result = RunTool("- rung 1");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("    // RUNG 1\n"), std::string::npos);
  EXPECT_NE(result.out.find("    if(startButton==1&&stopButton==0){\n"), std::string::npos);
}

TEST(ExportProjectRung, ABadRungNumberIsAUsageError) {
  const std::string file = "'" + (kProjects / "varied.txt").string() + "'";
  // Each argument list fails the rung number check: missing, 0 or 6 for a five-rung project, not
  // only digits, more than one argument, or too long; each must exit 2 with no output.
  for (const char* arguments : {" rung", " rung 0", " rung 6", " rung x", " rung ''", " rung 1.5", " rung -1",
                                " rung +1", " rung ' 1'", " rung 1 2", " rung 99999999999999999999"}) {
    const RunResult result = RunTool(file + arguments);
    EXPECT_EQ(result.exitCode, 2) << arguments;
    EXPECT_EQ(result.out, "") << arguments;
  }
  // The default project has a single rung, so 2 is out of range there.
  EXPECT_EQ(RunTool("- rung 2").exitCode, 2);
}

// Checks the header at the very start, the collected declarations, the debounce step, every rung
// header and the closing lines.
TEST(ExportProjectC, PrintsTheWholeProgramOfAVariedProject) {
  const RunResult result = RunTool("'" + (kProjects / "varied.txt").string() + "' c");
  EXPECT_EQ(result.exitCode, 0);
  const std::string& text = result.out;
  EXPECT_EQ(text.find("//==================================================\n// Generated By Q7M Ladder Editor\n"), 0u);
  // Every rung contributes its declarations, the legacy one included.
  EXPECT_NE(text.find("// Logic Variables\n"
                      "q7m_wait_time=10;\nq7m_logic_time=0;\nq7m_scan_time=0;\nq7m_tx=0;\n"
                      "startButton=0;\nstartButton_raw=0;\nstartButton_db=0;\nstartButton_lastRaw=0;\n"
                      "startButton_changeTime=0;\nstopButton=0;\nmotorRelay=0;\nstop=0;\nstart=0;\nmotor=0;\n"
                      "a=0;\nb=0;\ndelay=0;\ndelay_done=0;\ndelay_running=0;\ndelay_start=0;\ndelay_accum=0;\n"
                      "lamp=0;\n\n// Configure Inputs\n"),
            std::string::npos);
  EXPECT_NE(text.find("    if(get_ticks(1)-startButton_changeTime>=20){\n"), std::string::npos);
  for (const char* rung : {"    // RUNG 1\n    // Start / stop the motor\n", "    // RUNG 2\n", "    // RUNG 3\n",
                           "    // RUNG 4\n    // Legacy notation\n", "    // RUNG 5\n"}) {
    EXPECT_NE(text.find(rung), std::string::npos) << rung;
  }
  // The program must end with a blank line and a closing brace.
  EXPECT_EQ(text.substr(text.size() - 4), "\n\n}\n");
}

TEST(ExportProjectC, TheDefaultFirstRungAndItsArguments) {
  const RunResult result = RunTool("- c");
  EXPECT_EQ(result.exitCode, 0);
  // In the default project motorRelay is the only output that gets configured.
  EXPECT_NE(result.out.find("// Configure Outputs\nmake_output(motorRelay_pin);\n\nwhile(1){\n"), std::string::npos);
  const RunResult extra = RunTool("- c 1");
  EXPECT_EQ(extra.exitCode, 2);
  EXPECT_EQ(extra.out, "");
}

TEST(ExportProjectBasic, PrintsTheWholeBasicProgram) {
  const RunResult result = RunTool("'" + (kProjects / "varied.txt").string() + "' basic");
  EXPECT_EQ(result.exitCode, 0);
  // The BASIC output is compared byte for byte with varied.bas in the test data.
  EXPECT_EQ(result.out, Slurp(kProjects / "varied.bas"));
}

TEST(ExportProjectBasic, TheDefaultFirstRungAndAStrayArgument) {
  const RunResult result = RunTool("- basic");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_NE(result.out.find("    if startButton==1&&stopButton==0 then\n        motorRelay=1;\n"), std::string::npos);
  EXPECT_TRUE(result.out.ends_with("    q7m_scan_time=getTicks(1)-q7m_tx;\nwend\n"));

  const RunResult extra = RunTool("- basic 1");
  EXPECT_EQ(extra.exitCode, 2);
  EXPECT_EQ(extra.out, "");
}

// A sketch kind and the command that writes the same sketch to a file.
struct SketchKind {
  const char* kind;
  // The editor command that saves the same sketch through a file dialog.
  void (*command)(q7m::Document&);
};

void PrintTo(const SketchKind& c, std::ostream* os) { *os << c.kind; }

class ExportProjectArduino : public ::testing::TestWithParam<SketchKind> {};

// The tool's output must match what the editor command writes: a fake window and a document load
// the same file, the fake dialog answers with a temporary path, and the command writes the sketch
// there.
TEST_P(ExportProjectArduino, PrintsTheSketchAsTheExportWritesIt) {
  const fs::path file = kProjects / "varied.txt";
  const RunResult result = RunTool("'" + file.string() + "' " + GetParam().kind);
  EXPECT_EQ(result.exitCode, 0);

  q7m::testing::FakeServices window;
  q7m::Document doc(window);
  window.Attach(doc);
  doc.InitRung();
  doc.LoadProjectText(Slurp(file));
  const fs::path written = fs::temp_directory_path() / ("q7m-export-arduino-" + std::to_string(getpid()) + ".ino");
  // The queued path answers the next file dialog, which the command opens to ask where to save.
  window.AnswerNextDialog(written.string());
  GetParam().command(doc);
  EXPECT_EQ(result.out, Slurp(written));
  fs::remove(written);
  // A stray argument to a sketch kind still exits with 2.
  EXPECT_EQ(RunTool(std::string("- ") + GetParam().kind + " x").exitCode, 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportProjectArduino,
                         ::testing::Values(SketchKind{"arduino", &q7m::ExportArduinoButton_Pressed},
                                           SketchKind{"arduino-compressed",
                                                      &q7m::ExportArduinoCompressedButton_Pressed}),
                         [](const ::testing::TestParamInfo<SketchKind>& info) {
                           // Index 0 is the readable sketch and index 1 the compressed one; the
                           // names replace the numbered default names in test output.
                           return info.index == 0 ? std::string("Readable") : std::string("Compressed");
                         });

// findings.txt has four findings, printed one per line in the order of their lines; a project that
// passes prints nothing.
TEST(ExportProjectLegacy, CheckPrintsTheFindingsInOrder) {
  const RunResult findings = RunTool("'" + (kProjects / "findings.txt").string() + "' c-check");
  EXPECT_EQ(findings.exitCode, 0);
  EXPECT_EQ(findings.out,
            "Line 15: else statement must use { }.\n"
            "Line 40: string quote is not closed.\n"
            "Line 48: else statement must use { }.\n"
            "Line 50: else statement must use { }.\n");
  const RunResult passes = RunTool("'" + (kProjects / "varied.txt").string() + "' c-check");
  EXPECT_EQ(passes.exitCode, 0);
  EXPECT_EQ(passes.out, "");
  EXPECT_EQ(RunTool("- c-check x").exitCode, 2);
}

TEST(ExportProjectLegacy, CompactPrintsTheProgramOnOneLine) {
  const RunResult result = RunTool("- c-compact");
  EXPECT_EQ(result.exitCode, 0);
  // rfind from position 0 matches only at the start, so this checks that the output begins with
  // the pin assignments.
  EXPECT_EQ(result.out.rfind("startButton_pin=13;stopButton_pin=14;motorRelay_pin=15;q7m_wait_time=10;", 0), 0u);
  // The expected tail is exactly 35 characters long, so the last 35 characters are compared.
  EXPECT_EQ(result.out.substr(result.out.size() - 35), "q7m_scan_time=get_ticks(1)-q7m_tx;}");
  EXPECT_EQ(result.out.find('\n'), std::string::npos);
  EXPECT_EQ(RunTool("- c-compact x").exitCode, 2);
}

// A fresh folder for the files of one test.
fs::path FreshFolder(const std::string& name) {
  // Removes any folder of the same name left by an earlier run; unlike TempFolderTest, nothing
  // removes it afterwards, so each test does that at its end.
  const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// modular writes main.c and one file per group, printing each name with its size; the loop reads
// name and size pairs until parsing fails and checks each size against the file on disk.
TEST(ExportProjectLegacy, ModularWritesTheFilesAndListsThemWithTheirSizes) {
  const fs::path dir = FreshFolder("export_modular");
  const RunResult result = RunTool("'" + (kProjects / "groups.txt").string() + "' modular '" + dir.string() + "'");
  EXPECT_EQ(result.exitCode, 0);
  std::istringstream lines(result.out);
  std::vector<std::string> names;
  std::string name;
  std::uintmax_t size = 0;
  while (lines >> name >> size) {
    names.push_back(name);
    EXPECT_EQ(fs::file_size(dir / name), size) << name;
  }
  // main.c comes first, followed by the group files in the order the tool lists them.
  EXPECT_EQ(names, (std::vector<std::string>{"main.c", "Pump.c", "MainLogic.c", "Mixer_2.c"}));
  const std::string pump = Slurp(dir / "Pump.c");
  // Pump.c holds both rung 1 and rung 3, so the rungs of a group need not be next to each other.
  EXPECT_NE(pump.find("    // RUNG 1\n"), std::string::npos);
  EXPECT_NE(pump.find("    // RUNG 3\n"), std::string::npos);
  // main.c calls each group's function in turn, between executing the rungs and updating the
  // outputs.
  EXPECT_NE(Slurp(dir / "main.c")
                .find("    // Execute Ladder Rungs\n    call function(\"Pump\");\n"
                      "    call function(\"MainLogic\");\n    call function(\"Mixer_2\");\n\n"
                      "    // Update Outputs\n"),
            std::string::npos);
  fs::remove_all(dir);
}

// findings.txt fails the self-check, so nothing is written and the exit code is 1; a missing
// target folder also exits 1, while a missing or empty folder argument exits 2.
TEST(ExportProjectLegacy, ModularWritesNothingWhenRefusedAndFailsForAMissingFolder) {
  const fs::path dir = FreshFolder("export_modular_refused");
  const RunResult refused = RunTool("'" + (kProjects / "findings.txt").string() + "' modular '" + dir.string() + "'");
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(fs::is_empty(dir));
  EXPECT_EQ(RunTool("- modular '" + (dir / "missing").string() + "'").exitCode, 1);
  EXPECT_EQ(RunTool("- modular").exitCode, 2);
  EXPECT_EQ(RunTool("- modular ''").exitCode, 2);
  fs::remove_all(dir);
}

}  // namespace

namespace {

const fs::path kScripts = fs::path(Q7M_TEST_DATA_DIR) / "scripts";

// Line breaks as the host writes them, for texts kept in the repository.
std::string NativeLines(const std::string& text) {
  // Drops every carriage return, then on Windows puts one before each line feed: "a\r\nb\n"
  // becomes "a\nb\n" elsewhere and "a\r\nb\r\n" on Windows.
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') continue;
#ifdef _WIN32
    if (text[i] == '\n') out += '\r';
#endif
    out += text[i];
  }
  return out;
}

struct ScriptFileCase {
  // The file name of the project, or "-" for the default first rung.
  const char* project;  // under tests/data/projects, or "-"
  const char* script;   // under tests/data/scripts; NAME.expected holds the state
};

// Each script runs against its project, and the state the tool prints must equal the script's
// expected file with native line breaks.
TEST(ExportProjectScript, PrintsTheStateAfterTheScript) {
  const ScriptFileCase cases[] = {
      {"-", "machine"},
      {"varied.txt", "branches"},
      {"varied.txt", "rungs"},
  };
  for (const ScriptFileCase& c : cases) {
    SCOPED_TRACE(c.script);
    // "-" is passed unchanged; a file name becomes a quoted full path.
    const std::string project = std::string(c.project) == "-" ? "-" : "'" + (kProjects / c.project).string() + "'";
    const fs::path script = kScripts / (std::string(c.script) + ".script");
    const RunResult result = RunTool(project + " script '" + script.string() + "'");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, NativeLines(Slurp(kScripts / (std::string(c.script) + ".expected"))));
  }
}

// A step that cannot run stops the script with exit code 1; the state so
// far is still printed.
TEST(ExportProjectScript, StopsAtAStepItCannotRun) {
  const fs::path dir = fs::temp_directory_path() / ("export_script_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // Each script makes one good step, then a step that cannot run (an unknown button, an unknown
  // field, a jump, or an answer without a value), then another good step.
  const char* bad[] = {
      "press AddNOButton\npress NoSuchButton\npress AddNOButton\n",
      "press AddNOButton\ntype NoSuchField x\npress AddNOButton\n",
      "press AddNOButton\njump 3\npress AddNOButton\n",
      "press AddNOButton\nanswer\npress AddNOButton\n",
  };
  for (const char* script : bad) {
    SCOPED_TRACE(script);
    std::ofstream(dir / "bad.script", std::ios::binary) << script;
    const RunResult result = RunTool("- script '" + (dir / "bad.script").string() + "'");
    EXPECT_EQ(result.exitCode, 1);
    // The printed state holds the default rung with exactly one added NO contact, so the step
    // after the failing one never ran.
    EXPECT_NE(result.out.find("rung 1 \"NO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;"
                              "COIL|motorRelay|15|2|OUT|1000|0;NO|input3||2|OUT|1000|0\""),
              std::string::npos)
        << result.out;
  }
  // A script file that does not exist exits with 1, and a missing script argument with 2.
  EXPECT_EQ(RunTool("- script '" + (dir / "missing.script").string() + "'").exitCode, 1);
  EXPECT_EQ(RunTool("- script").exitCode, 2);
  fs::remove_all(dir);
}

}  // namespace
