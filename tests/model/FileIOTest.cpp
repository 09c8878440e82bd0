/*
 * Checks the file helpers inside a fresh temporary folder for each test. WriteFileAtomically must
 * replace a target whole or leave the old bytes, and it must keep links and access rights.
 * StagedFile splits such a write into Stage and a later Commit. WriteNewFileToDisk creates only
 * new files and reports an errno value. Counting the folder's entries after each write shows
 * whether any temporary file was left behind. ScopedFileSizeLimit makes a large write fail partway
 * through.
 */
#include "model/FileIO.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "model/DiskWrite.h"
#include "support/FileSizeLimit.h"

namespace q7m {
namespace {

namespace fs = std::filesystem;

class FileIOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name gives each test its own folder, and the random seed keeps runs with different
    // seeds apart.
    dir =
        fs::temp_directory_path() / ("q7m-fileio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                     "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that stopped before TearDown.
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // Gives write rights back first, because one test takes them from the folder and remove_all
    // could not delete its entries otherwise.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode, so line endings are compared exactly as stored.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::size_t FileCount() const {
    // Used to prove that no temporary file remains next to the target.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }

  fs::path dir;
};

TEST_F(FileIOTest, WritesAndReadsBytesUnchanged) {
  // The explicit length of 12 is needed because the embedded NUL would end the literal early. The
  // bytes cover CR, LF, NUL and a UTF-8 byte order mark, none of which may be translated or
  // stripped.
  const std::string bytes = std::string("a\r\nb\rc\n\0d\xEF\xBB\xBF", 12);
  ASSERT_TRUE(WriteFileAtomically(Path("x.txt"), bytes).ok);
  EXPECT_EQ(Slurp(Path("x.txt")), bytes);
  EXPECT_EQ(ReadFileBytes(Path("x.txt")), bytes);
  EXPECT_EQ(FileCount(), 1u) << "no temporary file is left behind";
}

TEST_F(FileIOTest, ReplacesAnExistingFileWhole) {
  ASSERT_TRUE(WriteFileAtomically(Path("x.txt"), std::string(1000, 'a')).ok);
  ASSERT_TRUE(WriteFileAtomically(Path("x.txt"), "short").ok);
  EXPECT_EQ(Slurp(Path("x.txt")), "short");
  ASSERT_TRUE(WriteFileAtomically(Path("x.txt"), "").ok);
  EXPECT_EQ(Slurp(Path("x.txt")), "");
}

TEST_F(FileIOTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(WriteFileAtomically(Path("x.txt"), "old").ok);
  // Read and search rights only, so no new entry can be created in the folder.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const FileResult result = WriteFileAtomically(Path("x.txt"), "new");
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
  // Some accounts, such as root on POSIX, ignore folder permissions, so the test has nothing to
  // prove there.
  if (result.ok) GTEST_SKIP() << "running with rights that ignore folder permissions";
  // The error text must name the file it failed on.
  EXPECT_NE(result.error.find("x.txt"), std::string::npos);
  EXPECT_EQ(Slurp(Path("x.txt")), "old");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(FileIOTest, AWriteThatFailsHalfwayKeepsTheOldFile) {
  ASSERT_TRUE(WriteFileAtomically(Path("x.txt"), "old").ok);
  FileResult result;
  {
    // A 4096-byte file size limit makes the 1 MiB write fail partway; the limit ends with this
    // block.
    testing::ScopedFileSizeLimit limit(4096);
    result = WriteFileAtomically(Path("x.txt"), std::string(1 << 20, 'n'));
  }
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(Slurp(Path("x.txt")), "old");
  EXPECT_EQ(FileCount(), 1u) << "the temporary file is removed";
}

TEST_F(FileIOTest, StagedFilesReplaceTheirTargetsOnlyWhenCommitted) {
  ASSERT_TRUE(WriteFileAtomically(Path("a.c"), "old a").ok);
  ASSERT_TRUE(WriteFileAtomically(Path("b.c"), "old b").ok);
  StagedFile a;
  StagedFile b;
  ASSERT_TRUE(a.Stage(Path("a.c"), "new a").ok);
  ASSERT_TRUE(b.Stage(Path("b.c"), "new b").ok);
  EXPECT_EQ(Slurp(Path("a.c")), "old a");
  EXPECT_EQ(Slurp(Path("b.c")), "old b");
  // Two targets plus one temporary file for each staged write.
  EXPECT_EQ(FileCount(), 4u) << "a temporary file for each";

  ASSERT_TRUE(a.Commit().ok);
  ASSERT_TRUE(b.Commit().ok);
  EXPECT_EQ(Slurp(Path("a.c")), "new a");
  EXPECT_EQ(Slurp(Path("b.c")), "new b");
  EXPECT_EQ(FileCount(), 2u);
}

TEST_F(FileIOTest, AStagedFileNotCommittedLeavesNothingBehind) {
  ASSERT_TRUE(WriteFileAtomically(Path("a.c"), "old").ok);
  {
    StagedFile a;
    ASSERT_TRUE(a.Stage(Path("a.c"), "new").ok);
    ASSERT_TRUE(a.Stage(Path("a.c"), "newer").ok) << "staging again drops the first temporary file";
    // The target and a single temporary file; the first staged copy is already gone.
    EXPECT_EQ(FileCount(), 2u);
  }
  EXPECT_EQ(Slurp(Path("a.c")), "old");
  // Destroying an uncommitted StagedFile removes its temporary file and leaves the target
  // untouched.
  EXPECT_EQ(FileCount(), 1u);
}

// The one write that reaches the disk: a new file only, never one that is
// there already, and nothing left when it fails.
TEST_F(FileIOTest, ANewFileIsWrittenWholeOrNotAtAll) {
  const std::string bytes(100000, 'b');
  EXPECT_EQ(WriteNewFileToDisk(dir / "new", bytes), 0);
  EXPECT_EQ(Slurp(Path("new")), bytes);
  // An existing file is never overwritten; the call returns EEXIST and the contents stay the same.
  EXPECT_EQ(WriteNewFileToDisk(dir / "new", "other"), EEXIST);
  EXPECT_EQ(Slurp(Path("new")), bytes);
  int error = 0;
  {
    testing::ScopedFileSizeLimit limit(4096);
    error = WriteNewFileToDisk(dir / "big", bytes);
  }
  // The size limit surfaces as EFBIG, and the partly written file is deleted.
  EXPECT_EQ(error, EFBIG);
  EXPECT_EQ(FileCount(), 1u) << "the half-written file is removed";
}

TEST_F(FileIOTest, AVeryLongFileNameCanBeWritten) {
  // A 252-character name, close to the usual 255-byte limit for a single name on common file
  // systems.
  const std::string name = Path(std::string(250, 'n') + ".c");
  ASSERT_TRUE(WriteFileAtomically(name, "x").ok);
  EXPECT_EQ(Slurp(name), "x");
}

TEST_F(FileIOTest, WritingIntoAMissingFolderOrOverAFolderFails) {
  EXPECT_FALSE(WriteFileAtomically(Path("missing/x.txt"), "x").ok);
  fs::create_directories(dir / "sub");
  const FileResult result = WriteFileAtomically(Path("sub"), "x");
  EXPECT_FALSE(result.ok);
  // Writing over a folder fails and leaves the folder in place.
  EXPECT_TRUE(fs::is_directory(dir / "sub"));
  EXPECT_FALSE(WriteFileAtomically("", "x").ok);
}

TEST_F(FileIOTest, ReadingBlankMissingOrFolderPathsGivesNothing) {
  EXPECT_FALSE(ReadFileBytes(std::string("")).has_value());
  EXPECT_FALSE(ReadFileBytes(std::string("   ")).has_value());
  EXPECT_FALSE(ReadFileBytes(Path("missing.txt")).has_value());
  EXPECT_FALSE(ReadFileBytes(dir.string()).has_value());
  std::string content = "stale";
  // On failure, this overload clears the output string and fills in a non-empty error.
  const FileResult result = ReadFileBytes(Path("missing.txt"), content);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_EQ(content, "");
}

TEST_F(FileIOTest, SavingOverALinkWritesTheLinkedFile) {
  ASSERT_TRUE(WriteFileAtomically(Path("real.txt"), "old").ok);
  fs::create_symlink(dir / "real.txt", dir / "link.txt");
  // The write goes through the link: the link stays a link, real.txt gets the new bytes, and no
  // extra entry is created.
  ASSERT_TRUE(WriteFileAtomically(Path("link.txt"), "new").ok);
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
  EXPECT_EQ(Slurp(Path("real.txt")), "new");
  EXPECT_EQ(FileCount(), 2u);
}

TEST_F(FileIOTest, AReplacedFileKeepsItsAccessRights) {
  ASSERT_TRUE(WriteFileAtomically(Path("x.sh"), "old").ok);
  const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec | fs::perms::group_read;
  fs::permissions(dir / "x.sh", rights);
  ASSERT_TRUE(WriteFileAtomically(Path("x.sh"), "new").ok);
  // The replacement keeps the exact rights of the old file, the owner's execute bit included.
  EXPECT_EQ(fs::status(dir / "x.sh").permissions(), rights);
  EXPECT_EQ(Slurp(Path("x.sh")), "new");
}

TEST_F(FileIOTest, UnicodeFileNames) {
  // The name is given as UTF-8 bytes.
  const std::string name = Path("\xC3\xA4nderung \xE2\x86\x91.txt");
  ASSERT_TRUE(WriteFileAtomically(name, "x").ok);
  EXPECT_EQ(ReadFileBytes(name), "x");
}

TEST_F(FileIOTest, AFileInAFolderIsJoinedWithTheHostSeparator) {
  const std::string folder = dir.string();
  const std::string path = PathInFolder(folder, "\xC3\xA4nderung.c");
  // The expected path is built from a UTF-8 literal, so the library produces its native form and
  // PathInFolder must agree with it.
  EXPECT_EQ(path, (dir / fs::path(u8"\u00E4nderung.c")).string());
  ASSERT_TRUE(WriteFileAtomically(path, "x").ok);
  EXPECT_EQ(ReadFileBytes(Path("\xC3\xA4nderung.c")), "x");
  // A folder given with its separator at the end gets no second one.
  EXPECT_EQ(PathInFolder(folder + "/", "main.c"), (dir / "main.c").string());
}

}  // namespace
}  // namespace q7m
