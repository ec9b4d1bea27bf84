#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/ZoneFiles.h"
#include "zones/ZoneList.h"

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

constexpr auto kEntry = ZoneLineStatus::Entry;
constexpr auto kNoNumber = ZoneLineStatus::NoNumber;
constexpr auto kOutOfRange = ZoneLineStatus::OffsetOutOfRange;

ZoneFileContents Complete(Lines lines) {
    return {std::move(lines), ZoneFileStatus::Read, {}};
}

}  // namespace

TEST(ParseZoneLine, LineExamples) {
    const struct {
        const char* line;
        const char* name;
        std::int32_t itemData;
    } kCases[] = {
        {"Zone A;5", "Zone A", 1700},
        {"Zone B;-3.5", "Zone B", 850},
        {"Zone C;5.75", "Zone C", 1775},
        {"Zone D;3.3", "Zone D", 1529},  // 3.3f is 3.2999999523...
        {"Zone E;-4.3", "Zone E", 769},
        {"Zone F; +9", "Zone F", 2100},
        {"Zone G;9;extra", "Zone G", 2100},
        {"Zone H ;1", "Zone H ", 1300},
        {";0", "", 1200},
        {"7", "", 1900},
    };
    for (const auto& c : kCases) {
        const auto zone = ParseZoneLine(c.line);
        EXPECT_EQ(zone.status, kEntry) << c.line;
        EXPECT_EQ(zone.name, c.name) << c.line;
        EXPECT_EQ(zone.itemData, c.itemData) << c.line;
    }
    EXPECT_EQ(ParseZoneLine("Zone G;9;extra").valueText, "9;extra");
    EXPECT_EQ(ParseZoneLine("7").valueText, "7");
}

TEST(ParseZoneLine, TheThirdFieldIsTheZonesTzName) {
    const struct {
        const char* line;
        const char* zoneId;
    } kCases[] = {
        {"Tokyo (Japan);9;Asia/Tokyo", "Asia/Tokyo"},
        {"Kathmandu (Nepal);5.75; Asia/Kathmandu \r", "Asia/Kathmandu"},
        {"Pune;5.5;Asia/Kolkata;the zone of all India", "Asia/Kolkata"},
        // Whatever the field holds; whether it is a zone is decided when it is chosen.
        {"Zone G;9;extra", "extra"},
        {"Zone A;5", ""},
        {"Zone A;5;", ""},
        {"Zone A;5 Asia/Tokyo", ""},
        {"Asia/Tokyo", ""},
        {";;Asia/Tokyo", "Asia/Tokyo"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ParseZoneLine(c.line).zoneId, c.zoneId) << c.line;
    }
    // The offset is read as before, whatever follows it.
    EXPECT_EQ(ParseZoneLine("Tokyo (Japan);9;Asia/Tokyo").itemData, 2100);
}

// The value is read as scanf's "%f" reads it: the longest beginning that is a number.
TEST(ParseZoneLine, ValueForms) {
    const struct {
        const char* value;
        ZoneLineStatus status;
        std::int32_t itemData;
    } kCases[] = {
        {" \t\v\f\r5", kEntry, 1700},
        {"\t-3.5x", kEntry, 850},
        {".5", kEntry, 1250},
        {"5.", kEntry, 1700},
        {"-.25", kEntry, 1175},
        {"1e1", kEntry, 2200},
        {"1E+1;", kEntry, 2200},
        {"1e", kEntry, 1300},  // an exponent without digits is not part of the number
        {"1e+", kEntry, 1300},
        {"15e-1junk", kEntry, 1350},
        {"0x10", kEntry, 1200},  // no hexadecimal: "0" and then text
        {"1,5", kEntry, 1300},   // the decimal point is ".", never ","
        {"-0", kEntry, 1200},
        {"1e-50", kEntry, 1200},  // below float's range reads as zero
        {"-12", kEntry, 0},
        {"14", kEntry, 2600},
        {"12.75", kEntry, 2475},
        {"21474824", kEntry, 2147483600},  // the largest float whose item data fits
        {"00000000000000000000000000000000000001", kEntry, 1300},
        {"", kNoNumber, 0},
        {" ", kNoNumber, 0},
        {"+ 9", kNoNumber, 0},
        {".", kNoNumber, 0},
        {"-", kNoNumber, 0},
        {"e5", kNoNumber, 0},
        {"inf", kNoNumber, 0},
        {"nan", kNoNumber, 0},
        {"UTC", kNoNumber, 0},
        {"-12.01", kOutOfRange, 0},
        {"-1e40", kOutOfRange, 0},
        {"21474826", kOutOfRange, 0},
        {"1e40", kOutOfRange, 0},
        {"1e999999999999999999999", kOutOfRange, 0},
    };
    for (const auto& c : kCases) {
        const auto zone = ParseZoneLine(std::string("Z;") + c.value);
        EXPECT_EQ(zone.status, c.status) << '"' << c.value << '"';
        if (c.status == kEntry) {
            EXPECT_EQ(zone.itemData, c.itemData) << '"' << c.value << '"';
        }
    }
}

TEST(ParseZoneLine, IgnoresTheDecimalCommaOfTheCLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    bool found = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = true;
            break;
        }
    if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const auto point = ParseZoneLine("Z;3.3");
    const auto comma = ParseZoneLine("Z;3,3");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(point.itemData, 1529);
    EXPECT_EQ(comma.itemData, 1500);
}

TEST(DifferenceFromItemData, DifferenceExamples) {
    const struct {
        std::uint32_t itemData;
        std::int32_t bias;
        std::int32_t difference;
    } kCases[] = {
        {1700, -60, 4},
        {1700, 300, 10},
        {850, 0, -4},
        {769, 0, -5},
        {1200, -60, -1},
        {0, 0, -12},
        {1775, 0, 5},     // +5.75 counts as +5
        {2400, 300, 17},  // beyond the range: ChooseZone refuses it
        // Half-hour local zones: the offsets are subtracted first, then rounded down.
        {1300, -330, -5},  // UTC+1 from UTC+5:30 is -4.5 hours
        {1550, 210, 7},    // Tehran (+3.5) from St John's (-3:30)
        {1750, 210, 9},    // Mumbai (+5.5)
        {1775, 210, 9},    // Kathmandu (+5.75) is 9.25 hours ahead
        {850, 210, 0},     // -3.5 from -3:30
        {1200, 210, 3},    // UTC is 3.5 hours ahead of St John's
        {1200, -345, -6},  // UTC from Kathmandu is -5.75 hours
    };
    for (const auto& c : kCases)
        EXPECT_EQ(DifferenceFromItemData(c.itemData, c.bias), c.difference)
            << c.itemData << " with bias " << c.bias;
}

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
        for (char byte : c.bytes) splitter.Feed(std::string_view(&byte, 1), lines);
        splitter.Finish(lines);
        EXPECT_EQ(lines, c.lines) << c.label << ", byte by byte";
    }
}

TEST(BuildZoneList, LinesWithoutANumberOrOutOfRangeGiveNoEntry) {
    const auto list = BuildZoneList(
        Complete({"A;1", "", "B;", "text", "C;-13", "D;99999999", "E;inf", "F;2"}), "F", 0);
    EXPECT_THAT(list.entries, ElementsAre(ZoneEntry{"A", 1300, ""}, ZoneEntry{"F", 1400, ""}));
    EXPECT_EQ(list.selected, 1u);
}

TEST(BuildZoneList, SelectsTheLastExactMatchAndKeepsEachEntrysItemData) {
    const auto list = BuildZoneList(Complete({"Zulu;1", "Alpha;2", "Zulu;3", "Mike;4"}), "Zulu", 7);
    EXPECT_THAT(list.entries,
                ElementsAre(ZoneEntry{"Zulu", 1300, ""}, ZoneEntry{"Alpha", 1400, ""},
                            ZoneEntry{"Zulu", 1500, ""}, ZoneEntry{"Mike", 1600, ""}));
    EXPECT_EQ(list.selected, 2u);
}

TEST(BuildZoneList, AddsTheSavedNameWhenNoLineCarriesItExactly) {
    const Lines lines = {"Zone A;5", "Zone H ;1"};
    for (const char* saved : {"zone a", "Zone A ", "Zone H", "Typed by hand", ""}) {
        const auto list = BuildZoneList(Complete(lines), saved, -3);
        ASSERT_EQ(list.entries.size(), 3u) << '"' << saved << '"';
        EXPECT_EQ(list.entries[2], (ZoneEntry{saved, SavedZoneItemData(-3), ""}));
        EXPECT_EQ(list.selected, 2u);
    }
}

TEST(BuildZoneList, EmptySavedNameMatchesALineWithAnEmptyName) {
    const auto list = BuildZoneList(Complete({"Zone A;5", ";0", "Zone B;1"}), "", 4);
    EXPECT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.selected, 1u);
}

TEST(BuildZoneList, EntriesCarryTheirZoneAndTheSavedNameEntryTheSavedZone) {
    const auto list =
        BuildZoneList(Complete({"Tokyo;9;Asia/Tokyo", "UTC;0"}), "Pune", 3, "Asia/Kolkata");
    EXPECT_THAT(list.entries,
                ElementsAre(ZoneEntry{"Tokyo", 2100, "Asia/Tokyo"}, ZoneEntry{"UTC", 1200, ""},
                            ZoneEntry{"Pune", SavedZoneItemData(3), "Asia/Kolkata"}));
    EXPECT_EQ(list.selected, 2u);
}

TEST(BuildZoneList, AFileReadInPartOrNotAtAllStillCarriesTheSavedZone) {
    ZoneFileContents cut{{"A;1", "B;2"}, ZoneFileStatus::ReadFailed, {"ZoneList", "error"}};
    auto list = BuildZoneList(cut, "Missing", 0, "Asia/Kolkata");
    EXPECT_THAT(list.entries,
                ElementsAre(ZoneEntry{"A", 1300, ""}, ZoneEntry{"B", 1400, ""},
                            ZoneEntry{"Missing", SavedZoneItemData(0), "Asia/Kolkata"}));
    EXPECT_EQ(list.selected, 2u);
    // A line read before the error may be the saved zone itself.
    EXPECT_EQ(BuildZoneList(cut, "B", 0).selected, 1u);

    const ZoneFileContents missing{
        {}, ZoneFileStatus::NotFound, {"ZoneList", "zones.dat was not found."}};
    list = BuildZoneList(missing, "Saved", 3, "Asia/Tokyo");
    EXPECT_THAT(list.entries, ElementsAre(ZoneEntry{"Saved", SavedZoneItemData(3), "Asia/Tokyo"}));
    EXPECT_EQ(list.selected, 0u);
}

TEST(ChooseZone, NothingSelectedChangesNothing) {
    EXPECT_EQ(ChooseZone(std::nullopt, 0, "").kind, ZoneChoice::Kind::Unchanged);
    // What a combo box reports as item data when nothing is selected is no difference either.
    EXPECT_EQ(ChooseZone(-1, 0, "").kind, ZoneChoice::Kind::Unchanged);
}

TEST(ChooseZone, LineEntriesCountFromTheLocalStandardBias) {
    const auto choice = ChooseZone(1700, -60, "Zone A");
    EXPECT_EQ(choice.kind, ZoneChoice::Kind::Set);
    EXPECT_EQ(choice.difference, 4);
    EXPECT_EQ(choice.message.English(), "");
}

TEST(ChooseZone, TheSavedNameEntryGivesBackTheSavedDifference) {
    for (std::int32_t saved = -12; saved <= 12; ++saved)
        for (std::int32_t bias : {-840, -330, 0, 300, 720}) {
            const auto list = BuildZoneList(Complete({"Zone A;5"}), "Home", saved);
            const auto choice = ChooseZone(list.entries.at(*list.selected).itemData, bias, "Home");
            EXPECT_EQ(choice.kind, ZoneChoice::Kind::Set);
            EXPECT_EQ(choice.difference, saved) << "bias " << bias;
        }
}

TEST(ChooseZone, RefusesADifferenceBeyondTwelveHoursWithOneSentence) {
    const struct {
        std::int32_t itemData;
        std::int32_t bias;
        const char* name;
        const char* message;
    } kCases[] = {
        {2400, 300, "Auckland (New Zealand)",
         "Auckland (New Zealand) is 17 hours ahead of local standard time, but the second zone "
         "can be at most 12 hours ahead or behind."},
        {0, -840, "",
         "This zone is 26 hours behind local standard time, but the second zone can be at most "
         "12 hours ahead or behind."},
        {SavedZoneItemData(40), 0, "Home",
         "The difference saved with Home lies outside -12 to 12 hours, so it cannot be used."},
    };
    for (const auto& c : kCases) {
        const auto choice = ChooseZone(c.itemData, c.bias, c.name);
        EXPECT_EQ(choice.kind, ZoneChoice::Kind::Refused) << c.itemData;
        EXPECT_EQ(choice.message.English(), c.message);
    }
}

TEST(ReadZoneFile, ReadsTheFileInTheWorkingDirectory) {
    TempWorkingDir dir;
    // A line longer than one read, and a CR LF that a read may split.
    const std::string longName(100000, 'x');
    dir.Write("A;1\r\n" + longName + ";2\r\nB;3");
    const auto contents = ReadZoneFile();
    EXPECT_EQ(contents.status, ZoneFileStatus::Read);
    EXPECT_EQ(contents.message.English(), "");
    EXPECT_THAT(contents.lines, ElementsAre("A;1", longName + ";2", "B;3"));
}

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

TEST(ShippedZones, EveryLineIsAZoneWithinTheWorldsOffsets) {
    const auto contents = ReadZoneFile(VELMORA_ZONES_DAT);
    ASSERT_EQ(contents.status, ZoneFileStatus::Read) << contents.message.English();
    EXPECT_GE(contents.lines.size(), 80u);
    std::set<std::string> names;
    for (const auto& line : contents.lines) {
        const auto zone = ParseZoneLine(line);
        EXPECT_EQ(zone.status, kEntry) << line;
        EXPECT_FALSE(zone.name.empty()) << line;
        EXPECT_TRUE(names.insert(zone.name).second) << "twice: " << zone.name;
        EXPECT_GE(zone.itemData, 0) << line;     // UTC-12
        EXPECT_LE(zone.itemData, 2600) << line;  // UTC+14
        // scripts/check-zones.sh checks each against tzdata.
        EXPECT_FALSE(zone.zoneId.empty()) << line;
    }
    EXPECT_EQ(names.count("UTC"), 1u);
}

// Reads zones.dat in a child that a stuck open or an endless read cannot hold for more
// than a few seconds.
void ExpectZoneFile(ZoneFileStatus status, const std::string& message) {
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

TEST(ReadZoneFile, WhatIsNoRegularFileIsRefusedWithoutWaitingOrReading) {
    TempWorkingDir dir;
    // A pipe nobody writes to: a blocking open would wait for ever.
    ASSERT_EQ(mkfifo("zones.dat", 0600), 0);
    ExpectZoneFile(ZoneFileStatus::NotAFile, "zones.dat is not a regular file.");
    std::filesystem::remove("zones.dat");
    // An endless device, through a link: read to the end it would fill the memory.
    std::filesystem::create_symlink("/dev/zero", "zones.dat");
    ExpectZoneFile(ZoneFileStatus::NotAFile, "zones.dat is not a regular file.");
    std::filesystem::remove("zones.dat");
    // A link to a folder still says folder.
    std::filesystem::create_directory("folder");
    std::filesystem::create_symlink("folder", "zones.dat");
    ExpectZoneFile(ZoneFileStatus::IsFolder, "zones.dat is a folder, not a file.");
}

TEST(ReadZoneFile, AFileBeyond16MegabytesIsRefusedUnread) {
    TempWorkingDir dir;
    dir.Write("A;1\n");
    std::filesystem::resize_file("zones.dat", kZoneFileLimit + 1);  // sparse: no disk used
    ExpectZoneFile(ZoneFileStatus::TooLarge,
                   "zones.dat is larger than 16 MB, too large for a zone list.");

    std::filesystem::resize_file("zones.dat", kZoneFileLimit);
    const auto contents = ReadZoneFile();
    EXPECT_EQ(contents.status, ZoneFileStatus::Read);
    EXPECT_EQ(contents.lines.size(), 2u);  // "A;1" and a line of zero bytes
}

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

class FindZoneFileTest : public ::testing::Test {
protected:
    // A zones.dat at the n-th place of paths (0: the working directory).
    void Put(std::size_t n, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(paths.at(n)).parent_path());
        std::ofstream(paths.at(n), std::ios::binary) << bytes;
    }

    TempWorkingDir dir;
    Lines paths{"zones.dat", (dir.Path() / "home/velmora/zones.dat").string(),
                (dir.Path() / "dirs/velmora/zones.dat").string()};
};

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
    std::filesystem::create_directory(dir.Path() / "zones.dat");
    Put(2, "System;1\n");
    const auto contents = FindZoneFile(paths);
    EXPECT_TRUE(contents.Complete());
    EXPECT_THAT(contents.lines, ElementsAre("System;1"));
}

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
