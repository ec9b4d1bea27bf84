// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <string>

#include "settings/Settings.h"
#include "settings/SettingsFile.h"

namespace {
class SettingsFileTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath("Korvanel/velmora.conf"); }
    void PutFile(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(dir_.filePath("Korvanel")));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray FileText() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }

    QTemporaryDir dir_;
};

// Files grow no bigger than the limit while it stands; a write beyond it fails as on a
// full disk, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};
}  // namespace

TEST_F(SettingsFileTest, FirstStartReadsDefaultsAndCreatesNothing) {
    SettingsFile store(Path());
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{0, 0, "", ""}));
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(SettingsFileTest, SavedValuesReadBackInANewRun) {
    const ClockSettings saved{-5, 1, "Osaka, Kobe \"centre\"", ""};
    ASSERT_TRUE(WriteClockSettings(*std::make_unique<SettingsFile>(Path()), saved).ok);
    SettingsFile nextRun(Path());
    EXPECT_EQ(ReadClockSettings(nextRun), saved);
    EXPECT_TRUE(FileText().startsWith("[Defaults]\nDifference=-5\n")) << FileText().toStdString();
}

TEST_F(SettingsFileTest, ValuesThatAreNoNumberReadAsDefaultsAndTheNextSaveIsClean) {
    const struct {
        QByteArray file;
        ClockSettings read;
        bool keptAside = false;
        // The lines after the save where they are not the clean file's: a hand-written
        // file keeps its own order.
        QByteArray saved =
            "[Defaults]\nDifference=3\nShape=0\nZoneId=\nZoneIdFor=\nZoneName=Lima\n";
    } kCases[] = {
        {"[Defaults]\nDifference=abc\nShape=1\nZoneName=Paris\n", {0, 1, "Paris", ""}},
        {"[Defaults]\nDifference=99999999999\nShape=-2147483649\n", {0, 0, "", ""}},
        {"[Defaults]\nDifference=1, 2\n", {0, 0, "", ""}},
        // An unquoted comma: the text reads back as typed.
        {"[Defaults]\nZoneName=Osaka, Kobe\n", {0, 0, "Osaka, Kobe", ""}},
        {"[Defaults]\nShape=7\nDifference=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQVariant)\n",
         {0, 7, "", ""},
         false,
         "[Defaults]\nShape=0\nDifference=3\nZoneId=\nZoneIdFor=\nZoneName=Lima\n"},
        // QSettings cannot read this at all; it is kept aside and a clean file takes its place.
        {"\x01\x02[Def\xff\nDifference\n=\n\n[[\n", {0, 0, "", ""}, true},
        // A byte-order mark, as some editors write, is no fault and stays; after one, faults
        // still are.
        {"\xEF\xBB\xBF[Defaults]\nDifference=5\nShape=1\n",
         {5, 1, "", ""},
         false,
         "\xEF\xBB\xBF[Defaults]\nDifference=3\nShape=0\nZoneId=\nZoneIdFor=\nZoneName=Lima\n"},
        {"\xEF\xBB\xBF\x01\x02[Def\xff\nDifference\n=\n\n[[\n", {0, 0, "", ""}, true},
    };
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.file.toStdString());
        PutFile(row.file);
        QFile::remove(Path() + ".corrupt");
        SettingsFile store(Path());
        EXPECT_EQ(ReadClockSettings(store), row.read);
        ASSERT_TRUE(WriteClockSettings(store, {3, 0, "Lima", ""}).ok);
        EXPECT_EQ(FileText(), row.saved);
        EXPECT_EQ(QFile::exists(Path() + ".corrupt"), row.keptAside);
    }
}

TEST_F(SettingsFileTest, AFolderThatCannotBeCreatedIsReportedWithItsReason) {
    QFile blocker(dir_.filePath("config"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    SettingsFile store(dir_.filePath("config/Korvanel/velmora.conf"));
    const KeyedStore::WriteResult result = WriteClockSettings(store, {2, 0, "", ""});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find(dir_.filePath("config/Korvanel").toStdString()), std::string::npos)
        << result.reason;
    EXPECT_NE(result.reason.find("Not a directory"), std::string::npos) << result.reason;
}

TEST_F(SettingsFileTest, AWriteThatFailsLosesNothingAlreadyStored) {
    SettingsFile store(Path());
    ASSERT_TRUE(WriteClockSettings(store, {-5, 1, "Lima", ""}).ok);
    const QByteArray before = FileText();
    {
        FileSizeLimit full(static_cast<rlim_t>(before.size()));
        const KeyedStore::WriteResult result =
            WriteClockSettings(store, {4, 0, "A much longer name", ""});
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.reason.find("File too large"), std::string::npos) << result.reason;
    }
    EXPECT_EQ(FileText(), before);
    // Once there is room again, the next save goes through.
    EXPECT_TRUE(WriteClockSettings(store, {4, 0, "A much longer name", ""}).ok);
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{4, 0, "A much longer name", ""}));
}

TEST(SettingsFileLocation, ARenamedCopyHasAFileOfItsOwn) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    EXPECT_EQ(SettingsFile::NativeLocation("Korvanel", "velmora"),
              home.filePath("Korvanel/velmora.conf"));
    EXPECT_EQ(SettingsFile::NativeLocation("Korvanel", "clock2"),
              home.filePath("Korvanel/clock2.conf"));
}

namespace {
// Runs body in a child that a blocking open cannot hold for more than a few seconds;
// body's result is the child's exit status.
#define EXPECT_IN_CHILD(body) \
    EXPECT_EXIT(              \
        {                     \
            alarm(5);         \
            std::_Exit(body); \
        },                    \
        ::testing::ExitedWithCode(0), "")
}  // namespace

TEST_F(SettingsFileTest, ASaveIsOneReplacementThatKeepsUnknownKeys) {
    PutFile("[Defaults]\nDifference=2\nColour=green\n[Window]\nX=10\n");
    // The user's order stays; new keys follow the section's last key.
    SettingsFile store(Path());
    const KeyedStore::WriteResult result = WriteClockSettings(store, {-7, 1, "Tehran", ""});
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(result.notice, "");
    EXPECT_EQ(FileText(),
              "[Defaults]\nDifference=-7\nColour=green\nShape=1\nZoneId=\nZoneIdFor=\nZoneName="
              "Tehran\n[Window]\nX=10\n");
    // No temporary file and no lock file are left beside it.
    EXPECT_EQ(QDir(dir_.filePath("Korvanel")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"velmora.conf"});
}

TEST_F(SettingsFileTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProgram) {
    SettingsFile(Path()).WriteNumber("Defaults", "Difference", 1);
    EXPECT_IN_CHILD(([this] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{10, 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        SettingsFile store(Path());
        const KeyedStore::WriteResult result =
            WriteClockSettings(store, {4, 0, "A name longer than ten bytes", ""});
        const bool reported =
            !result.ok && result.reason.find("File too large") != std::string::npos;
        return reported && !QFile::exists(Path() + ".lock") ? 0 : 1;
    }()));
    EXPECT_EQ(FileText(), "[Defaults]\nDifference=1\n");
}

TEST_F(SettingsFileTest, ALinkToARegularFileIsFollowedAndStaysALink) {
    QTemporaryDir dotfiles;
    const QString target = dotfiles.filePath("velmora.conf");
    QFile(target).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("Korvanel")));
    ASSERT_TRUE(QFile::link(target, Path()));
    SettingsFile store(Path());
    ASSERT_TRUE(WriteClockSettings(store, {3, 1, "Lima", ""}).ok);
    EXPECT_TRUE(QFileInfo(Path()).isSymLink());
    EXPECT_EQ(ReadClockSettings(store), (ClockSettings{3, 1, "Lima", ""}));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("ZoneName=Lima"));
}

// Never a device: today's code would replace it. A pipe, a folder and a link to nothing
// show the same rule.
TEST_F(SettingsFileTest, WhatIsNoRegularFileIsNeverOpenedAndTheSaveIsRefused) {
    QTemporaryDir other;
    const QString fifo = other.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(other.filePath("folder")));
    const struct {
        const char* name;
        std::function<bool(const QString&)> make;
        std::string reason;
    } kCases[] = {
        {"a pipe",
         [](const QString& at) { return mkfifo(QFile::encodeName(at).constData(), 0600) == 0; },
         " is not a regular file."},
        {"a link to a pipe", [&](const QString& at) { return QFile::link(fifo, at); },
         " is a link to " + fifo.toStdString() + ", which is not a regular file."},
        {"a link to a folder",
         [&](const QString& at) { return QFile::link(other.filePath("folder"), at); },
         " is a link to " + other.filePath("folder").toStdString() +
             ", which is not a regular file."},
        {"a link to nothing",
         [&](const QString& at) { return QFile::link(other.filePath("gone"), at); },
         " is a link to " + other.filePath("gone").toStdString() + ", which does not exist."},
    };
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("Korvanel")));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Path());
        ASSERT_TRUE(c.make(Path()));
        const std::string expected = Path().toStdString() + c.reason;
        EXPECT_IN_CHILD(([&] {
            SettingsFile store(Path());
            if (!(ReadClockSettings(store) == ClockSettings{0, 0, "", ""})) return 1;
            const KeyedStore::WriteResult result = WriteClockSettings(store, {3, 1, "Lima", ""});
            return !result.ok && result.reason == expected ? 0 : 2;
        }()));
    }
    // The pipe is still a pipe, and nothing appeared where the dangling link points.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_FALSE(QFileInfo::exists(other.filePath("gone")));
}

TEST_F(SettingsFileTest, AnUnreadableFileIsKeptByteForByteAndTheUserToldOnce) {
    const QByteArray corrupt("\x01\x02[Def\xff\nDifference\n=\n\n[[\n");
    ASSERT_TRUE(QDir().mkpath(dir_.filePath("Korvanel")));
    for (const QString& kept : {Path() + ".corrupt", Path() + ".corrupt-2"}) {
        SCOPED_TRACE(kept.toStdString());
        PutFile(corrupt);
        SettingsFile store(Path());
        KeyedStore::WriteResult result = WriteClockSettings(store, {3, 0, "Lima", ""});
        ASSERT_TRUE(result.ok) << result.reason;
        EXPECT_EQ(result.notice, QStringLiteral("The settings file %1 could not be read. It was "
                                                "kept as %2, and the settings were saved to a "
                                                "new %1.")
                                     .arg(Path(), kept)
                                     .toStdString());
        QFile copy(kept);
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), corrupt);
        EXPECT_EQ(FileText(),
                  "[Defaults]\nDifference=3\nShape=0\nZoneId=\nZoneIdFor=\nZoneName=Lima\n");
        // Told once: the next save finds a clean file.
        result = WriteClockSettings(store, {4, 0, "Lima", ""});
        EXPECT_TRUE(result.ok && result.notice.empty()) << result.notice;
    }
    // The first copy was not replaced by the second.
    QFile first(Path() + ".corrupt");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), corrupt);
}

// Finding the place must not open what is there: a pipe would hold up the start.
TEST(SettingsFileLocation, IsFoundWithoutOpeningThePipeThere) {
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    ASSERT_TRUE(QDir().mkpath(home.filePath("Korvanel")));
    const QString fifo = home.filePath("Korvanel/velmora.conf");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_IN_CHILD(SettingsFile::NativeLocation("Korvanel", "velmora") == fifo ? 0 : 1);
}

TEST(SettingsFileLocation, ARelativeConfigHomeIsIgnored) {
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(SettingsFile::NativeLocation("Korvanel", "velmora"),
              home.filePath(".config/Korvanel/velmora.conf"));
    qputenv("HOME", savedHome);
}

// The file's own syntax gives ";" (a comment), "," (a list), "\" and quotes a meaning; further
// zones hold all of them and must come back as they went.
TEST_F(SettingsFileTest, FurtherZonesKeepEveryCharacterOfTheirNames) {
    ClockSettings saved{9, 0, "Tokyo (Japan)", "Asia/Tokyo"};
    saved.moreZones =
        std::vector<FurtherZone>{{"Washington, D.C. (United States)", "America/New_York"},
                                 {"a;b|c\\d \"e\" #f", "Europe/London"}};
    ASSERT_TRUE(WriteClockSettings(*std::make_unique<SettingsFile>(Path()), saved).ok);
    SettingsFile nextRun(Path());
    EXPECT_EQ(ReadClockSettings(nextRun), saved) << FileText().toStdString();

    // Written by hand, quoted as the program writes it.
    PutFile(
        "[Defaults]\nMoreZones=\"London (United Kingdom);Europe/London|Kolkata (India);"
        "Asia/Kolkata\"\n");
    SettingsFile handWritten(Path());
    EXPECT_EQ(ReadClockSettings(handWritten).moreZones,
              (std::vector<FurtherZone>{{"London (United Kingdom)", "Europe/London"},
                                        {"Kolkata (India)", "Asia/Kolkata"}}));
}

// Files as people type them. Whatever one line holds, it never takes another key with it;
// what it meant is read where that is plain, the first line that cannot be read is told of
// once, and a save keeps every line it does not write.
TEST_F(SettingsFileTest, HandWrittenFilesReadAsMeantAndKeepEveryOtherLine) {
    using Zones = std::vector<FurtherZone>;
    const Zones londonParis{{"London", "Europe/London"}, {"Paris", "Europe/Paris"}};
    const struct {
        const char* file;
        Zones zones;
        int showDay;         // 1: ShowDay=1 still reads
        int unreadableLine;  // 0: none
    } kCases[] = {
        // The format as the key is described, without the file's quotes.
        {"[Defaults]\nMoreZones=London;Europe/London|Paris;Europe/Paris\nShowDay=1\n", londonParis,
         1, 0},
        {"[Defaults]\nMoreZones = London;Europe/London|Paris;Europe/Paris  \nShowDay=1\n",
         londonParis, 1, 0},
        // The escapes of the key's own format, typed inside the file's quotes or without.
        {"[Defaults]\nMoreZones=\"AT\\;T;America/New_York|A\\|B;Europe/Paris\"\nShowDay=1\n",
         {{"AT;T", "America/New_York"}, {"A|B", "Europe/Paris"}},
         1,
         0},
        {"[Defaults]\nMoreZones=AT\\;T;America/New_York|A\\|B;Europe/Paris\nShowDay=1\n",
         {{"AT;T", "America/New_York"}, {"A|B", "Europe/Paris"}},
         1,
         0},
        // A quote left open, a quote inside, a closing quote escaped: each stays on its line.
        {"[Defaults]\nMoreZones=\"London;Europe/London|Paris;Europe/Paris\nShowDay=1\n"
         "UserKey=keep me\n",
         londonParis, 1, 2},
        {"[Defaults]\nMoreZones=London;Europe/London|Pa\"ris;Europe/Paris\nShowDay=1\n",
         {{"London", "Europe/London"}, {"Pa\"ris", "Europe/Paris"}},
         1,
         2},
        {"[Defaults]\nMoreZones=\"London;Europe/London|Paris;Europe/Paris\\\"\nShowDay=1\n",
         {{"London", "Europe/London"}, {"Paris", "Europe/Paris\\"}},
         1,
         2},
        {"[Defaults]\nZoneName=\"Paris\nShowDay=1\nMoreZones=London;Europe/London\n",
         {{"London", "Europe/London"}},
         1,
         2},
        {"[Defaults]\nZoneName=Paris\\\nShowDay=1\n", {}, 1, 2},
        // Comments and lines of no known form are kept and never run into a key.
        {"; my clock\n[Defaults]\n# tried this\nShowDay=1\nnonsense\n", {}, 1, 3},
        // An editor's byte-order mark stays before the first line.
        {"\xEF\xBB\xBF; my clock\n[Defaults]\nShowDay=1\n", {}, 1, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.file);
        PutFile(c.file);
        SettingsFile store(Path());
        const ClockSettings read = ReadClockSettings(store);
        EXPECT_EQ(read.moreZones.value_or(Zones{}), c.zones);
        EXPECT_EQ(ReadShowDaySetting(store), c.showDay == 1);
        const std::string notice = store.ReadNotice();
        if (c.unreadableLine == 0) {
            EXPECT_EQ(notice, "");
        } else {
            EXPECT_EQ(notice, QStringLiteral("The settings file %1 could not be read at line %2. "
                                             "The line is kept in the file as it is.")
                                  .arg(Path())
                                  .arg(c.unreadableLine)
                                  .toStdString());
            EXPECT_EQ(store.ReadNotice(), "") << "told once";
        }

        // Saved and read back: the same values, and every line the save did not write.
        ASSERT_TRUE(WriteClockSettings(store, read).ok);
        SettingsFile nextRun(Path());
        EXPECT_EQ(ReadClockSettings(nextRun), read) << FileText().toStdString();
        EXPECT_EQ(ReadShowDaySetting(nextRun), c.showDay == 1);
        const QByteArray saved = FileText();
        for (const QByteArray& line : QByteArray(c.file).split('\n')) {
            if (line.isEmpty() || line.startsWith("MoreZones") || line.startsWith("ZoneName"))
                continue;
            EXPECT_TRUE(saved.contains(line + '\n')) << line.toStdString() << " lost from\n"
                                                     << saved.toStdString();
        }
        EXPECT_FALSE(QFile::exists(Path() + ".corrupt"));
    }
}

// What QSettings wrote reads as QSettings reads it, and the values written now are written as
// QSettings writes them.
TEST_F(SettingsFileTest, ReadsAndWritesTextsAsQSettingsDoes) {
    using namespace std::string_literals;
    const std::string kTexts[] = {
        ""s,
        "plain"s,
        " lead"s,
        "trail "s,
        "a;b"s,
        "a,b"s,
        "a=b"s,
        "say \"hi\""s,
        "back\\slash"s,
        "\\;"s,
        "tab\there"s,
        "line\nbreak"s,
        "nul\0"
        "1x"s,
        "bell\a\x1b"
        "f"s,
        "@home"s,
        "@@"s,
        "Zürich — 東京"s,
        "#hash"s,
        "a\\"s,
        "\""s,
        "  "s,
        "x,"s,
        ","s,
    };
    for (const std::string& value : kTexts) {
        SCOPED_TRACE(value);
        QFile::remove(Path());
        {
            QSettings qt(Path(), QSettings::NativeFormat);
            qt.setValue("Defaults/ZoneName", QString::fromStdString(value));
            qt.setValue("Defaults/UserKey", "kept");
        }
        const QByteArray qtFile = FileText();
        SettingsFile store(Path());
        EXPECT_EQ(store.ReadText("Defaults", "ZoneName", "<absent>"),
                  QSettings(Path(), QSettings::NativeFormat)
                      .value("Defaults/ZoneName")
                      .toString()
                      .toStdString());
        ASSERT_TRUE(store.WriteText("Defaults", "ZoneName", value).ok);
        EXPECT_EQ(FileText(), qtFile);
        EXPECT_EQ(store.ReadNotice(), "");
    }
}
