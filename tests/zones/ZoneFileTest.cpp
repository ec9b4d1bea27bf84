// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ZoneFiles.h"
#include "zones/ZoneFile.h"

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

// Each case is checked twice: once whole through SplitZoneLines and once byte by byte through a
// ZoneLineSplitter. LF and CR LF end a line, a lone CR stays in the line, Ctrl-Z ends the file
// even mid-line, and NUL is kept. The literals are split after \x1a because a hex escape would
// otherwise swallow a following hex digit such as c or a. The length is given explicitly so that
// the NUL is kept.
TEST(ZoneLineSplitter, LineEnds) {
    const struct {
        const char* label;
        std::string bytes;
        Lines lines;
    } kCases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR is a character", "a\rb\n", {"a\rb"}},
        {"CR before CR LF", "a\r\r\n", {"a\r"}},
        {"CR at the end", "a\r", {"a\r"}},
        {"no final line end", "a\nb", {"a", "b"}},
        {"empty file", "", {}},
        {"only a line end", "\n", {""}},
        {"blank line kept", "a\n\nb", {"a", "", "b"}},
        {"Ctrl-Z ends the file",
         std::string("a\nb\x1a"
                     "c\n",
                     6),
         {"a", "b"}},
        {"Ctrl-Z after a line end", std::string("a\n\x1a", 3), {"a"}},
        {"Ctrl-Z after CR", std::string("a\r\x1a\n", 4), {"a\r"}},
        {"Ctrl-Z first",
         std::string("\x1a"
                     "a\n",
                     3),
         {}},
        {"NUL is a character", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(SplitZoneLines(c.bytes), c.lines) << c.label;
        // Pieces must not matter, even between CR and LF.
        ZoneLineSplitter splitter;
        Lines lines;
        // One byte per Feed puts a piece boundary between every CR and its LF. The splitter must
        // therefore hold a trailing CR until the next byte shows whether an LF follows.
        for (char byte : c.bytes) splitter.Feed(std::string_view(&byte, 1), lines);
        // Finish emits a last line that has no line end, as "b" in "a\nb" or "a\r" in "a\r".
        splitter.Finish(lines);
        EXPECT_EQ(lines, c.lines) << c.label << ", byte by byte";
    }
}

TEST(ReadZoneFile, ReadsTheFileInTheWorkingDirectory) {
    TempWorkingDir dir;
    // A line longer than one read, and a CR LF that a read may split.
    const std::string longName(100000, 'x');
    // The 100000-byte line spans several reads. The final "B;3" has no line end and is still kept,
    // while each CR LF is stripped.
    dir.Write("A;1\r\n" + longName + ";2\r\nB;3");
    const auto contents = ReadZoneFile();
    EXPECT_EQ(contents.status, ZoneFileStatus::Read);
    EXPECT_EQ(contents.message.English(), "");
    EXPECT_THAT(contents.lines, ElementsAre("A;1", longName + ";2", "B;3"));
}

// With nothing there the message names the file as passed, "zones.dat", not a full path. A folder
// of that name then gives IsFolder.
TEST(ReadZoneFile, OpenErrorsNameTheFileAsPassed) {
    TempWorkingDir dir;
    auto contents = ReadZoneFile();
    EXPECT_EQ(contents.status, ZoneFileStatus::NotFound);
    EXPECT_EQ(contents.message.English(), "zones.dat was not found.");
    EXPECT_TRUE(contents.lines.empty());

    std::filesystem::create_directory(dir.Path() / "zones.dat");
    contents = ReadZoneFile();
    EXPECT_EQ(contents.status, ZoneFileStatus::IsFolder);
    EXPECT_EQ(contents.message.English(), "zones.dat is a folder, not a file.");
}

// Mode 0 removes every permission from the file. Mode 0755 on the folder keeps it searchable, so
// the open reaches the file and is denied instead of not finding it. The child exits with 0 when
// status and message match, 1 when they don't, and 2 when dropping root fails. The group is set
// before the user because, once root's user is given up, the group can no longer be changed.
TEST(ReadZoneFile, AFileWithoutReadPermissionIsDenied) {
    TempWorkingDir dir;
    dir.Write("A;1\n");
    ASSERT_EQ(chmod("zones.dat", 0), 0);
    ASSERT_EQ(chmod(".", 0755), 0);
    // Root reads any file, so a child gives up root first and reads as nobody.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
            const auto contents = ReadZoneFile();
            std::_Exit(contents.status == ZoneFileStatus::AccessDenied &&
                               contents.message.English() == "Access to zones.dat was denied."
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The open fails with the scripted errno, and the scripted bytes are never seen. ENOENT, EACCES,
// EPERM and EBUSY each have their own status. Any other errno, here ELOOP, becomes OpenFailed with
// the unknown-error sentence.
TEST(ReadZoneFile, OpenErrorMessages) {
    const struct {
        int error;
        ZoneFileStatus status;
        const char* message;
    } kCases[] = {
        {ENOENT, ZoneFileStatus::NotFound, "zones.dat was not found."},
        {EACCES, ZoneFileStatus::AccessDenied, "Access to zones.dat was denied."},
        {EPERM, ZoneFileStatus::AccessDenied, "Access to zones.dat was denied."},
        {EBUSY, ZoneFileStatus::SharingViolation,
         "A sharing violation occurred while accessing zones.dat."},
        {ELOOP, ZoneFileStatus::OpenFailed, "An unknown error occurred while accessing zones.dat."},
    };
    for (const auto& c : kCases) {
        ScriptedSource source(c.error, "A;1\n");
        const auto contents = ReadZoneFile(source, "zones.dat");
        EXPECT_EQ(contents.status, c.status) << c.error;
        EXPECT_EQ(contents.message.English(), c.message);
        EXPECT_TRUE(contents.lines.empty());
    }
}

TEST(ReadZoneFile, AReadErrorKeepsTheCompleteLinesAndNamesTheFullPath) {
    ScriptedSource source(0, "A;1\r\nB;2\nC;", EIO);
    const auto contents = ReadZoneFile(source, "zones.dat");
    EXPECT_EQ(contents.status, ZoneFileStatus::ReadFailed);
    EXPECT_EQ(contents.message.English(),
              "An unknown error occurred while accessing /home/user/clock/zones.dat.");
    EXPECT_THAT(contents.lines, ElementsAre("A;1", "B;2"));
}

// Reads zones.dat in a child that a stuck open or an endless read cannot hold for more
// than a few seconds.
void ExpectZoneFile(ZoneFileStatus status, const std::string& message) {
    // If an open blocks or a read never ends, SIGALRM kills the child after five seconds. The exit
    // check then fails instead of hanging the run. The empty pattern accepts any output on stderr.
    EXPECT_EXIT(
        {
            alarm(5);
            const auto contents = ReadZoneFile();
            std::_Exit(contents.status == status && contents.message.English() == message &&
                               contents.lines.empty()
                           ? 0
                           : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << message;
}

// Opening a FIFO for reading blocks until a writer appears, so the file's type must be checked
// without a blocking open. The same check must refuse /dev/zero reached through a link before any
// read.
TEST(ReadZoneFile, WhatIsNoRegularFileIsRefusedWithoutWaitingOrReading) {
    TempWorkingDir dir;
    // A pipe nobody writes to: a blocking open would wait for ever.
    ASSERT_EQ(mkfifo("zones.dat", 0600), 0);
    ExpectZoneFile(ZoneFileStatus::NotAFile, "zones.dat is not a regular file.");
    std::filesystem::remove("zones.dat");
    // An endless device, through a link: read to the end it would fill the memory.
    std::filesystem::create_symlink("/dev/zero", "zones.dat");
    // The link is followed, and the device it leads to is what gets refused.
    ExpectZoneFile(ZoneFileStatus::NotAFile, "zones.dat is not a regular file.");
    std::filesystem::remove("zones.dat");
    // A link to a folder still says folder.
    std::filesystem::create_directory("folder");
    // The link is followed here too, so a link to a folder reports IsFolder rather than NotAFile.
    std::filesystem::create_symlink("folder", "zones.dat");
    ExpectZoneFile(ZoneFileStatus::IsFolder, "zones.dat is a folder, not a file.");
}

// A size of one byte over the limit is refused with TooLarge before any reading, and no lines are
// returned.
TEST(ReadZoneFile, AFileBeyond16MegabytesIsRefusedUnread) {
    TempWorkingDir dir;
    dir.Write("A;1\n");
    std::filesystem::resize_file("zones.dat", kZoneFileLimit + 1);  // sparse: no disk used
    ExpectZoneFile(ZoneFileStatus::TooLarge,
                   "zones.dat is larger than 16 MB, too large for a zone list.");

    // Exactly kZoneFileLimit is accepted, so the limit is inclusive. The padding is NUL bytes,
    // which the splitter keeps as characters, so after "A;1" they form a single second line.
    std::filesystem::resize_file("zones.dat", kZoneFileLimit);
    const auto contents = ReadZoneFile();
    EXPECT_EQ(contents.status, ZoneFileStatus::Read);
    EXPECT_EQ(contents.lines.size(), 2u);  // "A;1" and a line of zero bytes
}

// Every Read fills the whole buffer with seven 'z' and a line feed each and reports no error, so
// the source never reaches an end. ReadZoneFile must stop on its own count and give TooLarge with
// no lines, rather than keep growing.
TEST(ReadZoneFile, ASourceThatNeverEndsStopsAtTheLimit) {
    class Endless final : public ZoneFileSource {
    public:
        int Open() override { return 0; }
        ZoneFileChunk Read(char* buffer, std::size_t size) override {
            for (std::size_t i = 0; i < size; ++i) buffer[i] = i % 8 == 7 ? '\n' : 'z';
            return {size, 0};
        }
        std::string FullPath() const override { return "/proc/endless"; }
    } source;
    const auto contents = ReadZoneFile(source, "zones.dat");
    EXPECT_EQ(contents.status, ZoneFileStatus::TooLarge);
    EXPECT_TRUE(contents.lines.empty());
}

// "zones.dat" in the working directory always comes first, then the data home's velmora folder,
// then each data dir's velmora folder in order. A null or empty data home falls back to
// home/.local/share, and empty data dirs fall back to /usr/local/share and /usr/share. Relative
// entries are dropped. "share::/srv/share:" keeps only /srv/share, so no defaults are added, while
// "share:more" leaves nothing and brings the defaults back. Without a data home or a home there is
// no user entry at all.
TEST(ZoneFilePaths, TheWorkingDirectoryThenTheXdgDataFolders) {
    const struct {
        const char* name;
        const char* dataHome;
        const char* dataDirs;
        const char* home;
        Lines paths;
    } kCases[] = {
        {"all set",
         "/h/data",
         "/opt/share:/usr/share",
         "/home/u",
         {"zones.dat", "/h/data/velmora/zones.dat", "/opt/share/velmora/zones.dat",
          "/usr/share/velmora/zones.dat"}},
        {"unset: the defaults",
         nullptr,
         nullptr,
         "/home/u",
         {"zones.dat", "/home/u/.local/share/velmora/zones.dat",
          "/usr/local/share/velmora/zones.dat", "/usr/share/velmora/zones.dat"}},
        {"empty: the defaults",
         "",
         "",
         "/home/u",
         {"zones.dat", "/home/u/.local/share/velmora/zones.dat",
          "/usr/local/share/velmora/zones.dat", "/usr/share/velmora/zones.dat"}},
        {"relative ones are ignored",
         "data",
         "share::/srv/share:",
         "/home/u",
         {"zones.dat", "/home/u/.local/share/velmora/zones.dat", "/srv/share/velmora/zones.dat"}},
        {"only relative data dirs",
         "/h/data",
         "share:more",
         nullptr,
         {"zones.dat", "/h/data/velmora/zones.dat", "/usr/local/share/velmora/zones.dat",
          "/usr/share/velmora/zones.dat"}},
        {"no home at all",
         nullptr,
         "/usr/share",
         "",
         {"zones.dat", "/usr/share/velmora/zones.dat"}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ZoneFilePaths(c.dataHome, c.dataDirs, c.home), c.paths) << c.name;
    }
}

// paths holds three candidates in search order: the working directory, a user folder and a system
// folder under the temporary directory.
class FindZoneFileTest : public ::testing::Test {
protected:
    // A zones.dat at the n-th place of paths (0: the working directory).
    void Put(std::size_t n, const std::string& bytes) {
        // Parent folders are made first, and the bytes are written in binary mode so their line
        // ends stay as given.
        std::filesystem::create_directories(std::filesystem::path(paths.at(n)).parent_path());
        std::ofstream(paths.at(n), std::ios::binary) << bytes;
    }

    TempWorkingDir dir;
    Lines paths{"zones.dat", (dir.Path() / "home/velmora/zones.dat").string(),
                (dir.Path() / "dirs/velmora/zones.dat").string()};
};

// Each list put earlier in the order takes over: system, then user, then the working directory.
// The search stops at the first list that reads, and a read list brings no message.
TEST_F(FindZoneFileTest, TheFirstListThatReadsWins) {
    Put(2, "System;1\n");
    EXPECT_THAT(FindZoneFile(paths).lines, ElementsAre("System;1"));
    Put(1, "User;2\n");
    EXPECT_THAT(FindZoneFile(paths).lines, ElementsAre("User;2"));
    dir.Write("Here;3\n");
    const auto contents = FindZoneFile(paths);
    EXPECT_THAT(contents.lines, ElementsAre("Here;3"));
    EXPECT_EQ(contents.message.English(), "");
}

TEST_F(FindZoneFileTest, AListThatCannotBeReadGivesWayToOneThatCan) {
    // The working directory's candidate is a folder and fails to read. The search goes on to the
    // system list instead of reporting the folder.
    std::filesystem::create_directory(dir.Path() / "zones.dat");
    Put(2, "System;1\n");
    const auto contents = FindZoneFile(paths);
    EXPECT_TRUE(contents.Complete());
    EXPECT_THAT(contents.lines, ElementsAre("System;1"));
}

// With no candidate present, the plain "zones.dat" NotFound is reported.
TEST_F(FindZoneFileTest, OnlyWhenNoneReadsIsOneReported) {
    auto contents = FindZoneFile(paths);
    EXPECT_EQ(contents.status, ZoneFileStatus::NotFound);
    EXPECT_EQ(contents.message.English(), "zones.dat was not found.");

    // The first list that is there, though unreadable, says why.
    std::filesystem::create_directories(paths[2]);
    contents = FindZoneFile(paths);
    EXPECT_EQ(contents.status, ZoneFileStatus::IsFolder);
    EXPECT_EQ(contents.message.English(), paths[2] + " is a folder, not a file.");
}
