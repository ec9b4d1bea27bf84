#pragma once

// What the end-to-end tests of the real program share: the LED icons on trayer decoded
// against the texts they should show, and a wall clock moved through libfaketime.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/Desktop.h"
#include "notifyicons/LedRaster.h"

namespace e2e {

inline constexpr int kIconSide = 16;  // trayer 18 high gives slots of 22 x 16

// The icon texts for an instant in UTC shifted by hours, in 12-hour mode, left to right:
// hours, minutes, am/pm, on every host.
inline std::vector<std::string> TextsAt(std::time_t instant, int hours) {
    const std::time_t shifted = instant + hours * 3600;
    std::tm tm{};
    gmtime_r(&shifted, &tm);
    char hour[8], minute[8];
    std::strftime(hour, sizeof hour, "%I:", &tm);
    std::strftime(minute, sizeof minute, "%M", &tm);
    return {hour, minute, tm.tm_hour > 11 ? "pm" : "am"};
}

inline std::string Joined(const std::vector<std::string>& texts) {
    std::string line;
    for (const auto& text : texts) line += "[" + text + "]";
    return line;
}

// Empty when the docked icons show exactly the LED pictures of texts, left to right,
// in one ink on one background; otherwise what the slots show.
inline std::string IconsDiffer(Desktop& desktop, const std::vector<std::string>& texts) {
    const auto icons = desktop.DockedIcons();
    if (icons.size() != texts.size()) return std::to_string(icons.size()) + " icons docked";
    std::string why;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const Rect& slot = icons[i];
        const Image shot = desktop.Grab(slot);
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

// Whether the icons show the time of now + hours, now read from the test's clock plus
// shift seconds, within about a minute change: the clock may still show the minute
// before, or the test's reading may lag the icons.
inline bool IconsShowTime(Desktop& desktop, int hours, std::string& why, std::time_t shift = 0) {
    const std::time_t before = std::time(nullptr) + shift - 2;
    if (IconsDiffer(desktop, TextsAt(before, hours)).empty()) return true;
    const std::time_t now = std::time(nullptr) + shift;
    const std::string seen = IconsDiffer(desktop, TextsAt(now, hours));
    if (seen.empty()) return true;
    why = "expected " + Joined(TextsAt(now, hours)) + ", saw\n" + seen;
    return false;
}

// The program's settings file (velmora.conf below the desktop's config folder) with the
// lines of section [Defaults].
inline void StoreSettings(const Desktop& desktop, const std::string& lines) {
    const auto folder = desktop.ConfigDir() / "Korvanel";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "velmora.conf") << "[Defaults]\n" << lines;
}

// A wall clock the program sees moved by an offset, through libfaketime; Qt's timers keep
// to the real monotonic clock. After Set, SIGUSR1 tells the program the clock moved.
class FakeWallClock {
public:
    static constexpr const char* kLibrary = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
    static bool Available() { return std::filesystem::exists(kLibrary); }

    explicit FakeWallClock(const std::filesystem::path& folder)
        : file_(folder / "faketime"), next_(folder / "faketime.new") {
        Set("+0");
    }
    // libfaketime's offset syntax: "+5h", "-120" (seconds). Read afresh at every call.
    void Set(const std::string& offset) {
        std::ofstream(next_) << offset << "\n";
        std::filesystem::rename(next_, file_);
    }
    // The environment that puts the program on this clock.
    std::vector<std::string> Env() const {
        return {"LD_PRELOAD=" + std::string(kLibrary), "FAKETIME_TIMESTAMP_FILE=" + file_.string(),
                "FAKETIME_NO_CACHE=1", "FAKETIME_DONT_FAKE_MONOTONIC=1"};
    }

private:
    std::filesystem::path file_;
    std::filesystem::path next_;
};

}  // namespace e2e
