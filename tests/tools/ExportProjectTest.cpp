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

TEST(ExportProject, AnUnreadableFileExitsWithOne) {
  EXPECT_EQ(RunTool("/nonexistent/project.txt project").exitCode, 1);
  EXPECT_EQ(RunTool("/ project").exitCode, 1);
}

TEST(ExportProject, UsageErrorsExitWithTwo) {
  EXPECT_EQ(RunTool("").exitCode, 2);
  EXPECT_EQ(RunTool("- nonsense").exitCode, 2);
}

}  // namespace
