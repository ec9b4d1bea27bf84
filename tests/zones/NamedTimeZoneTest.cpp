// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QTimeZone>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "clock/Tick.h"
#include "support/FixedFormats.h"
#include "support/TzGuard.h"
#include "support/TzifBytes.h"
#include "zones/NamedTimeZone.h"
#include "zones/SecondZone.h"
#include "zones/ZoneTransitions.h"

namespace {

// Each row of kZoneTransitions sets a local zone and an instant. For that row the test checks the
// named zone's offset, the text ComputeTick makes for it, and how far the zone runs ahead of the
// local zone.
TEST(NamedTimeZone, ShowsTheZonesOwnTimeAcrossEveryTransitionOf2026To2030) {
    const FixedFormats formats("%H:%M", "%Y-%m-%d");
    for (const ZoneTransition& row : kZoneTransitions) {
        SCOPED_TRACE(std::string(row.local) + " -> " + row.zone + " at " +
                     std::to_string(row.instant));
        // The guard is given row.local for this iteration only. The last check compares the named
        // zone against that zone.
        TzGuard tz(row.local);
        const auto zone = NamedTimeZone::Find(row.zone);
        ASSERT_TRUE(zone);
        // The row keeps its offsets in minutes, while OffsetAt gives seconds, hence the factor 60.
        // For example, 330 minutes is 19800 seconds.
        EXPECT_EQ(zone->OffsetAt(row.instant), row.zoneOffsetMinutes * 60);

        TickInput input;
        input.now = row.instant;
        input.zone = zone.get();
        const std::optional<TickResult> tick = ComputeTick(input, formats);
        ASSERT_TRUE(tick);
        // With the formats "%Y-%m-%d" and "%H:%M", the date, a space and the time make "YYYY-MM-DD
        // HH:MM". The hour therefore sits at index 11 and the minute at index 14.
        const std::string wall = row.wallTime;
        EXPECT_EQ(tick->dateText + " " + tick->timeText, wall);
        // The hour text carries the colon at its end, so the hour and minute texts side by side
        // spell the time.
        EXPECT_EQ(tick->hourText, wall.substr(11, 2) + ":");
        EXPECT_EQ(tick->minuteText, wall.substr(14, 2));

        // Example: a zone at +540 minutes against a local +60 gives (540 − 60) × 60 = 28800
        // seconds ahead. A zone west of local gives a negative number.
        const int ahead = (row.zoneOffsetMinutes - row.localOffsetMinutes) * 60;
        EXPECT_EQ(ZoneAheadOfLocal(*zone, row.instant), ahead);
    }
}

TEST(NamedTimeZone, FindsOnlyZonesOfTheTzDatabase) {
    // Etc/ zones are real although Qt's list of zone ids leaves them out.
    for (const char* id : {"Asia/Tokyo", "Etc/UTC", "Etc/GMT+12", "America/Argentina/Salta"}) {
        EXPECT_TRUE(NamedTimeZone::Find(id)) << id;
    }
    // Etc/GMT+12 keeps the POSIX sign, so it lies 12 hours west of UTC: −43200 seconds.
    EXPECT_EQ(NamedTimeZone::Find("Etc/GMT+12")->OffsetAt(0), -12 * 3600);
    // QTimeZone calls each of the first three valid, as a POSIX rule meaning UTC.
    for (const char* id : {"extra", "Asia", "", "Foo/Bar", "Asia/Kolkata ", "asia/kolkata",
                           "zone.tab", "../zoneinfo/Asia/Tokyo", "Asia/../Asia/Tokyo",
                           "/usr/share/zoneinfo/Asia/Tokyo", "UTC+05:30"}) {
        // Some of these would reach a real file if joined to a zone folder: relative and absolute
        // paths, and a data file. Others differ from a real id only by case or a trailing space.
        // Find must refuse each one.
        EXPECT_FALSE(NamedTimeZone::Find(id)) << '"' << id << '"';
    }
}

TEST(NamedTimeZone, InstantsFarBeyondTheCalendarHaveNoOffset) {
    const auto zone = NamedTimeZone::Find("Asia/Kolkata");
    ASSERT_TRUE(zone);
    // At either end of the 64-bit range, the offset comes back empty rather than wrapped or
    // clamped.
    EXPECT_FALSE(zone->OffsetAt(std::numeric_limits<std::int64_t>::max()));
    EXPECT_FALSE(zone->OffsetAt(std::numeric_limits<std::int64_t>::min()));
    // Epoch 0 still gives Kolkata's +5:30 (19800 s). So the empty results above come from the
    // extreme instants, not from a zone that was not found.
    EXPECT_EQ(zone->OffsetAt(0), 5 * 3600 + 30 * 60);
}

}  // namespace

namespace {

// A tz database of its own in a fresh folder, named by TZDIR while the guard lives.
class OwnTzdir {
public:
    // mkdtemp fills in the six X's in place, which is why the pattern is a mutable string passed
    // through data().
    OwnTzdir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tzdir-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        // An earlier TZDIR is kept so the destructor can put it back. Without one, the destructor
        // unsets the variable instead.
        if (const char* old = std::getenv("TZDIR")) saved_ = old;
        setenv("TZDIR", dir_.c_str(), 1);
    }
    ~OwnTzdir() {
        if (saved_) {
            setenv("TZDIR", saved_->c_str(), 1);
        } else {
            unsetenv("TZDIR");
        }
        // Removal errors go into ignored, so the destructor never throws.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    // Copying is deleted because two copies would each restore TZDIR and remove the same folder.
    OwnTzdir(const OwnTzdir&) = delete;
    OwnTzdir& operator=(const OwnTzdir&) = delete;

    // Writes the bytes raw under the folder, creating subfolders such as Test/ first, and returns
    // the full path. Binary mode keeps TZif data byte for byte.
    std::filesystem::path Put(const std::string& name, const std::string& bytes) const {
        const auto path = dir_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::filesystem::path dir_;
    std::optional<std::string> saved_;
};

// Systems that keep tzdata elsewhere (NixOS, Guix, some containers) name it in TZDIR.
TEST(NamedTimeZone, LooksInTzdirAloneWhenItIsSet) {
    OwnTzdir tzdir;
    // Builds a zone whose only offset is +5:45 (20700 s), so any instant should read that offset.
    tzdir.Put("Test/Own", TzifBytes({}, {5 * 3600 + 45 * 60}, "<+0545>-5:45"));
    const auto own = NamedTimeZone::Find("Test/Own");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->OffsetAt(1'800'000'000), 5 * 3600 + 45 * 60);
    {
        // The C library reads the same folder to the same offset.
        TzGuard tz("Test/Own");
        const std::time_t at = 1'800'000'000;
        std::tm local{};
        // localtime_r reads the zone that TZ names from the folder in TZDIR. tm_gmtoff holds
        // seconds east of UTC.
        ASSERT_TRUE(localtime_r(&at, &local));
        EXPECT_EQ(local.tm_gmtoff, 5 * 3600 + 45 * 60);
    }
    // Asia/Tokyo is present in the system folder. Finding nothing shows the system folder is not a
    // fallback once TZDIR is set.
    EXPECT_FALSE(NamedTimeZone::Find("Asia/Tokyo")) << "only TZDIR is searched";
}

// An offset no zone can have is not read as UTC+0: the zone is unknown, as a missing one.
TEST(NamedTimeZone, AZoneFileWithAnAbsurdOffsetIsNoZone) {
    OwnTzdir tzdir;
    // The two files differ only in their second offset, so the refusal rests on that value alone.
    // 2147483647 is the largest 32-bit value, far past any real offset.
    tzdir.Put("Test/Absurd", TzifBytes({{0, 1}}, {3600, 2147483647}, ""));
    tzdir.Put("Test/Sane", TzifBytes({{0, 1}}, {3600, 7200}, ""));
    EXPECT_FALSE(NamedTimeZone::Find("Test/Absurd"));
    EXPECT_TRUE(NamedTimeZone::Find("Test/Sane"));
}

TEST(NamedTimeZone, APipeUnderAZonesNameIsNeverOpenedToBlock) {
    OwnTzdir tzdir;
    // Put creates the folder. The plain file is then swapped for a FIFO under the same name.
    const auto pipe = tzdir.Put("Test/Pipe", "");
    std::filesystem::remove(pipe);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // This runs in a child process. Opening a FIFO for reading blocks until a writer appears, so
    // if Find opened it, alarm would end the child after 5 seconds with a non-zero status. Exit
    // code 0 means Find returned nothing and did not hang.
    EXPECT_EXIT(
        {
            alarm(5);
            std::_Exit(NamedTimeZone::Find("Test/Pipe") ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Our reading of the files gives what Qt's own gives, for every zone of this machine,
// from 1970 to 2060.
TEST(NamedTimeZone, AgreesWithQtsReadingForEveryZone) {
    const std::filesystem::path root = "/usr/share/zoneinfo";
    // zone1970.tab shows that a tz database is installed. Without it the test is skipped rather
    // than failed.
    if (!std::filesystem::exists(root / "zone1970.tab")) GTEST_SKIP() << "no tzdata";
    int zones = 0;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string name = std::filesystem::relative(it->path(), root).string();
        // posix/ and right/ hold further copies of the zones, right/ counting leap seconds, so
        // their subtrees are not walked.
        if (it->is_directory() && (name == "posix" || name == "right")) {
            it.disable_recursion_pending();
            continue;
        }
        // is_regular_file follows symlinks, so linked zones are compared too. Names with a dot,
        // such as zone.tab or tzdata.zi, are data files.
        if (!it->is_regular_file() || name.find('.') != std::string::npos) continue;
        const auto ours = NamedTimeZone::Find(name);
        const QTimeZone qt(QByteArray::fromStdString(name));
        if (!ours) continue;  // tables and other files beside the zones
        ++zones;
        ASSERT_TRUE(qt.isValid()) << name;
        // A step of 41 days plus 3607 seconds moves each sample to a different time of day. That
        // gives about 800 samples per zone, landing on both sides of transitions.
        for (std::int64_t at = 0; at < 2'840'000'000; at += 86400 * 41 + 3607) {
            ASSERT_EQ(ours->OffsetAt(at),
                      qt.offsetFromUtc(QDateTime::fromSecsSinceEpoch(at, Qt::UTC)))
                << name << " at " << at;
        }
    }
    // Requiring more than 300 zones keeps a walk that finds almost nothing from passing on its
    // own.
    EXPECT_GT(zones, 300);
}

}  // namespace
