/*
 * Tests SettingsFile as the store behind ReadClockSettings and WriteClockSettings. A run with no
 * file reads defaults and creates nothing, and saved values come back through a new SettingsFile
 * on the same path. Values that are not numbers read as defaults, and a file QSettings cannot
 * parse is set aside with a ".corrupt" suffix. Failed saves report the folder or the system's
 * reason and leave the stored file as it was. Each fixture test works in its own temporary
 * directory, and FileSizeLimit forces a save to fail part way.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "app/Settings.h"
#include "platform/SettingsFile.h"

namespace {
class SettingsFileTest : public ::testing::Test {
protected:
    QString Path() const { return dir_.filePath("Korvanel/velmora.conf"); }
    // The folder is made first because QFile does not create missing parent folders. A failed
    // ASSERT here only returns from this helper, not from the calling test.
    void PutFile(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(dir_.filePath("Korvanel")));
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // "<absent>" stands for a file that cannot be opened, so a missing file never compares equal
    // to an empty one.
    QByteArray FileText() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    }

    // The directory is removed with its contents when the fixture is destroyed, so each test
    // starts with no settings file.
    QTemporaryDir dir_;
};

// Files grow no bigger than the limit while it stands; a write beyond it fails as on a
// full disk, also for root.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored so that writing past the limit fails with EFBIG instead of ending the
    // process. Only the soft limit is lowered; the hard limit is kept from the saved value.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Restores the saved limits. SIGXFSZ stays ignored for the rest of the process.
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
    // The first store lives in a temporary unique_ptr that is destroyed at the end of this
    // statement, before nextRun opens the file.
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
    } kCases[] = {
        {"[Defaults]\nDifference=abc\nShape=1\nZoneName=Paris\n", {0, 1, "Paris", ""}},
        {"[Defaults]\nDifference=99999999999\nShape=-2147483649\n", {0, 0, "", ""}},
        {"[Defaults]\nDifference=1, 2\n", {0, 0, "", ""}},
        // An unquoted comma: the text reads back as typed.
        {"[Defaults]\nZoneName=Osaka, Kobe\n", {0, 0, "Osaka, Kobe", ""}},
        {"[Defaults]\nShape=7\nDifference=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\bQVariant)\n",
         {0, 7, "", ""}},
        // QSettings cannot read this at all; it is kept aside and a clean file takes its place.
        {"\x01\x02[Def\xff\nDifference\n=\n\n[[\n", {0, 0, "", ""}, true},
    };
    // Each row writes its own file and removes any ".corrupt" copy left by an earlier row, so the
    // kept-aside check sees only this row's outcome.
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.file.toStdString());
        PutFile(row.file);
        QFile::remove(Path() + ".corrupt");
        SettingsFile store(Path());
        EXPECT_EQ(ReadClockSettings(store), row.read);
        // After every kind of bad input, the same save must give exactly these keys in sorted
        // order, with none of the bad values left over.
        ASSERT_TRUE(WriteClockSettings(store, {3, 0, "Lima", ""}).ok);
        EXPECT_EQ(FileText(),
                  "[Defaults]\nDifference=3\nShape=0\nZoneId=\nZoneIdFor=\nZoneName=Lima\n");
        EXPECT_EQ(QFile::exists(Path() + ".corrupt"), row.keptAside);
    }
}

TEST_F(SettingsFileTest, AFolderThatCannotBeCreatedIsReportedWithItsReason) {
    // A regular file named "config" stands where a folder is needed, so creating "config/Korvanel"
    // fails with "Not a directory".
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
        // The limit is the current file's size, so the longer text cannot fit. The old file must
        // still be byte for byte the same afterwards.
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
    // NativeLocation builds the path from XDG_CONFIG_HOME, the organisation folder and the
    // application name plus ".conf". Two application names therefore get two files.
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    EXPECT_EQ(SettingsFile::NativeLocation("Korvanel", "velmora"),
              home.filePath("Korvanel/velmora.conf"));
    EXPECT_EQ(SettingsFile::NativeLocation("Korvanel", "clock2"),
              home.filePath("Korvanel/clock2.conf"));
}
