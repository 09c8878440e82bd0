#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string out;
};

// Runs export-project with the arguments and captures standard output.
RunResult RunTool(const std::string& arguments) {
  const std::string command = std::string(Q7M_BIN_DIR) + "/export-project " + arguments + " 2>/dev/null";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const fs::path kProjects = fs::path(Q7M_TEST_DATA_DIR) / "projects";

TEST(ExportProject, ProjectRoundTripsAFileByteForByte) {
  const fs::path file = kProjects / "varied.txt";
  const RunResult result = RunTool("'" + file.string() + "' project");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, Slurp(file));
}

TEST(ExportProject, DashStartsFromTheDefaultFirstRung) {
  const RunResult result = RunTool("- project");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "RUNG 1\nNO|startButton|13|0|OUT|1000|0;NC|stopButton|14|1|OUT|1000|0;"
            "COIL|motorRelay|15|2|OUT|1000|0\n\n");
}

// The texts the editor shows of a project file.
struct ShownText {
  const char* kind;
  std::string out;
};

void PrintTo(const ShownText& c, std::ostream* os) { *os << c.kind; }

class ExportShownText : public ::testing::TestWithParam<ShownText> {};

TEST_P(ExportShownText, OfAVariedProject) {
  const RunResult result = RunTool("'" + (kProjects / "varied.txt").string() + "' " + GetParam().kind);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out, GetParam().out);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ExportShownText, ::testing::Values(
    ShownText{"preview",
              "Rung 1: Start / stop the motor\n|--[ startButton ]--[/stopButton]--(OUT motorRelay)--|\n\n"
              "Rung 2: Empty rung with a comment\n|----|\n\n"
              "Rung 3:\n|----|\n\n"
              "Rung 4: Legacy notation\n|----|\n\n"
              "Rung 5:\n|--[ a ]--[ b ]--[TDN delay]--(SET lamp)--|\n\n"},
    ShownText{"report",
              "Variable Browser\nVariables found: 7\nPreview text length: 230\n\n"
              "a\nb\nlamp\nmotorRelay\nstartButton\nstopButton\nTDN delay\n"}));

TEST(ExportProject, AnUnreadableFileExitsWithOne) {
  EXPECT_EQ(RunTool("/nonexistent/project.txt project").exitCode, 1);
  EXPECT_EQ(RunTool("/ project").exitCode, 1);
}

TEST(ExportProject, UsageErrorsExitWithTwo) {
  EXPECT_EQ(RunTool("").exitCode, 2);
  EXPECT_EQ(RunTool("- nonsense").exitCode, 2);
}

}  // namespace
