// The real program on a real XEmbed tray (trayer under Xvfb): its LED icons decode to the
// second zone's time, it starts hidden with a stored difference, a double-click on the
// hour icon opens the window, and a moved wall clock shows within about a second.
#include <gtest/gtest.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/Desktop.h"
#include "notifyicons/LedRaster.h"

namespace {

using e2e::Rgb;
using namespace std::chrono_literals;

constexpr const char* kFakeTime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
constexpr int kDifference = -7;
constexpr int kIconSide = 16;  // trayer 18 high gives slots of 22 x 16

// The icon texts for an instant in UTC shifted by hours, in 12-hour mode, as trayer shows
// them left to right: it packs right to left, so am/pm, minutes, hours.
std::vector<std::string> TextsAt(std::time_t instant, int hours) {
    const std::time_t shifted = instant + hours * 3600;
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    char hour[8], minute[8];
    std::strftime(hour, sizeof hour, "%I:", &tm);
    std::strftime(minute, sizeof minute, "%M", &tm);
    return {tm.tm_hour > 11 ? "pm" : "am", minute, hour};
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string line;
    for (const auto& text : texts) line += "[" + text + "]";
    return line;
}

class ClockE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
        ASSERT_TRUE(desktop.Start()) << "Xvfb or the tray host did not start";
        // A stored difference and the LED shape, whose pixels are known exactly.
        const auto folder = desktop.ConfigDir() / "Korvanel";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "velmora.conf")
            << "[Defaults]\nDifference=" << kDifference << "\nShape=1\nZoneName=Far Away\n";
        // Started where the shipped zone list lies, as the launcher starts it.
        std::filesystem::copy_file(VELMORA_ZONES_DAT, desktop.WorkDir() / "zones.dat");
    }

    // The program in UTC with a 12-hour locale, so it shows three icons.
    void StartClock(std::vector<std::string> env = {}) {
        env.insert(env.end(), {"TZ=UTC", "LC_ALL=en_US.UTF-8"});
        ASSERT_TRUE(desktop.StartProgram(VELMORA_PATH, {}, env));
    }

    // Empty when the docked icons show exactly the LED pictures of texts, left to right,
    // in one ink on one background; otherwise what the slots show.
    std::string IconsDiffer(const std::vector<std::string>& texts) {
        const auto icons = desktop.DockedIcons();
        if (icons.size() != texts.size()) return std::to_string(icons.size()) + " icons docked";
        std::string why;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const e2e::Rect& slot = icons[i];
            const e2e::Image shot = desktop.Grab(slot);
            if (shot.width != slot.width || slot.width < kIconSide || slot.height < kIconSide) {
                return "slot not readable";
            }
            const IconMask mask = RasterizeLed(texts[i], {kIconSide, kIconSide}).value();
            const int ox = (slot.width - kIconSide) / 2, oy = (slot.height - kIconSide) / 2;
            std::optional<Rgb> ink, background;
            std::ostringstream seen;
            bool same = true;
            for (int y = 0; y < slot.height; ++y) {
                for (int x = 0; x < slot.width; ++x) {
                    const Rgb pixel = shot.At(x, y);
                    std::optional<Rgb>& want = mask.IsInk(x - ox, y - oy) ? ink : background;
                    if (!want) want = pixel;
                    same = same && pixel == *want;
                    seen << (ink && pixel == *ink ? '#' : '.');
                }
                seen << '\n';
            }
            if (!same || ink == background) why += "slot " + std::to_string(i) + ":\n" + seen.str();
        }
        return why;
    }

    // Whether the icons show the time of now + hours within about a minute change: the
    // clock may still show the minute before, or the test's reading may lag the icons.
    bool IconsShowTime(int hours, std::string& why) {
        const std::time_t before = std::time(nullptr) - 2;
        const std::string last = IconsDiffer(TextsAt(before, hours));
        if (last.empty()) return true;
        const std::string now = IconsDiffer(TextsAt(std::time(nullptr), hours));
        if (now.empty()) return true;
        why = "expected " + Joined(TextsAt(std::time(nullptr), hours)) + ", saw\n" + now;
        return false;
    }

    e2e::Desktop desktop;
};

TEST_F(ClockE2eTest, TheIconsShowTheSecondZonesTimeAndTheHiddenWindowOpensOnADoubleClick) {
    StartClock();
    std::string why;
    ASSERT_TRUE(desktop.WaitFor([&] { return IconsShowTime(kDifference, why); })) << why;
    // The stored difference is not 0, so the first paint hid the window.
    EXPECT_TRUE(desktop.Windows().empty());

    const e2e::Rect hours = desktop.DockedIcons().back();
    ASSERT_TRUE(desktop.DoubleClick(hours.CentreX(), hours.CentreY()));
    EXPECT_TRUE(desktop.WaitFor([&] { return desktop.Windows().size() == 1; }));
}

TEST_F(ClockE2eTest, AMovedWallClockShowsWithinASecondOfTheNotice) {
    if (!std::filesystem::exists(kFakeTime)) GTEST_SKIP() << "libfaketime is not installed";
    // libfaketime reads the offset from this file at every call; Qt's timers keep to the
    // real monotonic clock.
    const auto offsetFile = desktop.WorkDir() / "faketime";
    const auto setOffset = [&](const std::string& offset) {
        const auto written = desktop.WorkDir() / "faketime.new";
        std::ofstream(written) << offset << "\n";
        std::filesystem::rename(written, offsetFile);
    };
    setOffset("+0");
    StartClock({"LD_PRELOAD=" + std::string(kFakeTime),
                "FAKETIME_TIMESTAMP_FILE=" + offsetFile.string(), "FAKETIME_NO_CACHE=1",
                "FAKETIME_DONT_FAKE_MONOTONIC=1"});
    std::string why;
    ASSERT_TRUE(desktop.WaitFor([&] { return IconsShowTime(kDifference, why); })) << why;

    // Far enough from a minute change that the regular tick cannot be what redraws.
    ASSERT_TRUE(desktop.WaitFor(
        [] {
            const long second = std::time(nullptr) % 60;
            return second >= 2 && second <= 50;
        },
        60s));
    setOffset("+5h");
    ASSERT_EQ(kill(desktop.Program()->Pid(), SIGUSR1), 0);
    EXPECT_TRUE(desktop.WaitFor([&] { return IconsShowTime(kDifference + 5, why); }, 1500ms))
        << why;
}

}  // namespace
