// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the end-to-end tests of the real program share: the LED icons on trayer decoded
// against the texts they should show, and a wall clock moved through libfaketime.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/harness/Desktop.h"
#include "tray/LedRaster.h"

namespace e2e {

inline constexpr int kIconSide = 16;  // trayer 18 high gives slots of 22 x 16

// The icon texts for an instant in UTC shifted by hours, in 12-hour mode, in reading
// order: hours, minutes, am/pm.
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

// Empty when the docked icons show exactly the LED pictures of texts, left to right:
// their ink in one colour no other pixel of the slot has (the background, or a halo
// around the ink); otherwise what the slots show.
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
        std::optional<Rgb> ink;
        for (int y = 0; y < kIconSide && !ink; ++y) {
            for (int x = 0; x < kIconSide && !ink; ++x) {
                if (mask.IsInk(x, y)) ink = shot.At(ox + x, oy + y);
            }
        }
        std::ostringstream seen;
        bool same = ink.has_value();
        for (int y = 0; y < slot.height; ++y) {
            for (int x = 0; x < slot.width; ++x) {
                const bool isInk = ink && shot.At(x, y) == *ink;
                same = same && isInk == mask.IsInk(x - ox, y - oy);
                seen << (isInk ? '#' : '.');
            }
            seen << '\n';
        }
        if (!same) why += "slot " + std::to_string(i) + ":\n" + seen.str();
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

// Where one text's LED picture reads best on a panel, and how well: the smaller of the
// shares of its ink pixels in one colour and of its other pixels in another.
struct LedMatch {
    double score = 0;
    int x = 0;
    int y = 0;
    int side = 0;
};

// Hosts show our icons at 16 or 22 px. A pixel reads as ink when it lies nearer the ink
// pixels' mean colour than half the distance of the nearer of the other pixels' colours, so a
// halo and a panel of another colour both read as "not ink", and a host that scaled our
// pixels still reads, if poorly.
inline LedMatch FindLed(const Image& panel, const std::string& text) {
    auto distance = [](Rgb a, Rgb b) {
        const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
        return r * r + g * g + bl * bl;
    };
    constexpr int kLeastContrast = 48 * 48;
    constexpr int kLeastSeparation = 12 * 12;
    LedMatch best;
    if (panel.pixels.empty()) return best;
    // Only windows holding a column that differs from the panel's commonest colour can
    // hold an icon; counting such columns first skips the empty rest of the panel.
    std::map<std::uint32_t, int> counts;
    for (const Rgb& p : panel.pixels) ++counts[p.r << 16 | p.g << 8 | p.b];
    const std::uint32_t common =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    const Rgb background{static_cast<std::uint8_t>(common >> 16),
                         static_cast<std::uint8_t>(common >> 8), static_cast<std::uint8_t>(common)};
    std::vector<int> busyBefore(panel.width + 1, 0);
    for (int x = 0; x < panel.width; ++x) {
        bool busy = false;
        for (int y = 0; y < panel.height && !busy; ++y) {
            busy = distance(panel.At(x, y), background) >= kLeastContrast / 4;
        }
        busyBefore[x + 1] = busyBefore[x] + busy;
    }
    std::vector<int> distances;
    for (int side : {16, 22}) {
        const auto mask = RasterizeLed(text, {side, side});
        if (!mask || panel.width < side || panel.height < side) continue;
        std::vector<std::pair<int, int>> ink, rest;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) (mask->IsInk(x, y) ? ink : rest).emplace_back(x, y);
        }
        for (int oy = 0; oy + side <= panel.height; ++oy) {
            for (int ox = 0; ox + side <= panel.width; ++ox) {
                if (busyBefore[ox + side] == busyBefore[ox]) continue;
                int r = 0, g = 0, b = 0;
                for (const auto& [x, y] : ink) {
                    const Rgb p = panel.At(ox + x, oy + y);
                    r += p.r, g += p.g, b += p.b;
                }
                const int n = static_cast<int>(ink.size());
                const Rgb colour{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                                 static_cast<std::uint8_t>(b / n)};
                distances.clear();
                for (const auto& [x, y] : rest) {
                    distances.push_back(distance(panel.At(ox + x, oy + y), colour));
                }
                const auto middle = distances.begin() + distances.size() / 2;
                std::nth_element(distances.begin(), middle, distances.end());
                const int typical = *middle;
                // Light ink ringed by a halo on a light panel differs from the panel by
                // little, but exactly: screenshots keep the colours.
                if (typical < kLeastSeparation) continue;
                // The nearer of halo and panel sets the bar: a text with much halo (a
                // colon at the edge) has more halo than panel pixels around its ink.
                const auto quarter = distances.begin() + distances.size() / 4;
                std::nth_element(distances.begin(), quarter, middle);
                const int nearest = *quarter >= kLeastContrast ? *quarter : typical;
                const int near = nearest / 4;  // half the distance, squared
                int inkMatches = 0, restMatches = 0;
                for (const auto& [x, y] : ink) {
                    inkMatches += distance(panel.At(ox + x, oy + y), colour) < near;
                }
                for (int d : distances) restMatches += d >= near;
                const double score = std::min(static_cast<double>(inkMatches) / n,
                                              static_cast<double>(restMatches) / rest.size());
                if (score > best.score) best = {score, ox, oy, side};
            }
        }
    }
    return best;
}

// Empty when the panel shows the LED pictures of texts from left to right, each once;
// otherwise where each reads best.
inline std::string PanelDiffers(const Image& panel, const std::vector<std::string>& texts) {
    // Unscaled, a text reads whole; one segment more or less than it has costs a digit
    // some 4 to 15 % of its pixels.
    constexpr double kReadable = 0.98;
    std::vector<LedMatch> found;
    bool ok = true;
    for (const auto& text : texts) {
        found.push_back(FindLed(panel, text));
        const LedMatch& match = found.back();
        ok = ok && match.score >= kReadable;
        if (found.size() > 1) {
            const LedMatch& left = found[found.size() - 2];
            ok = ok && match.x >= left.x + left.side / 2;
        }
    }
    if (ok) return {};
    std::ostringstream why;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        why << "[" << texts[i] << "] reads " << static_cast<int>(found[i].score * 100) << "% at x "
            << found[i].x << " (" << found[i].side << " px); ";
    }
    return why.str();
}

// How the LED picture of a text stands out where it reads best on a panel: its ink's mean
// colour against the commonest colour of the pixels that touch the ink (a halo, or the
// panel itself).
struct InkReading {
    Rgb ink, ring, panel;
    double score = 0;     // how well the picture was found (see FindLed)
    double contrast = 0;  // WCAG's ratio of ink and ring, 1 to 21
    bool halo = false;    // the ring is not the panel's colour
    bool darkOnLight = false;
    std::string Describe() const {
        auto hex = [](Rgb c) {
            char text[8];
            std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
            return std::string(text);
        };
        std::ostringstream text;
        text << "ink " << hex(ink) << ", around it " << hex(ring) << ", panel " << hex(panel)
             << ", contrast " << contrast << ":1, found to " << static_cast<int>(score * 100)
             << "%";
        return text.str();
    }
};

inline double Luminance(Rgb c) {
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

inline InkReading ReadInk(const Image& panel, const std::string& text) {
    InkReading reading;
    const LedMatch match = FindLed(panel, text);
    const auto mask = RasterizeLed(text, {match.side, match.side});
    reading.score = match.score;
    if (!mask || match.side == 0) return reading;
    auto key = [](Rgb c) { return c.r << 16 | c.g << 8 | c.b; };
    auto commonest = [&](const std::vector<Rgb>& pixels) {
        std::map<int, std::pair<int, Rgb>> counts;
        for (const Rgb& p : pixels) {
            auto& [n, colour] = counts[key(p)];
            ++n;
            colour = p;
        }
        return std::max_element(
                   counts.begin(), counts.end(),
                   [](const auto& a, const auto& b) { return a.second.first < b.second.first; })
            ->second.second;
    };
    int r = 0, g = 0, b = 0, n = 0;
    std::vector<Rgb> ring;
    for (int y = 0; y < match.side; ++y) {
        for (int x = 0; x < match.side; ++x) {
            const Rgb p = panel.At(match.x + x, match.y + y);
            if (mask->IsInk(x, y)) {
                r += p.r, g += p.g, b += p.b, ++n;
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) touches = touches || mask->IsInk(x + dx, y + dy);
            }
            if (touches) ring.push_back(p);
        }
    }
    if (n == 0 || ring.empty()) return reading;
    reading.ink = {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
                   static_cast<std::uint8_t>(b / n)};
    reading.ring = commonest(ring);
    reading.panel = commonest(panel.pixels);
    const double li = Luminance(reading.ink), lr = Luminance(reading.ring);
    reading.contrast = (std::max(li, lr) + 0.05) / (std::min(li, lr) + 0.05);
    const int dr = reading.ring.r - reading.panel.r, dg = reading.ring.g - reading.panel.g,
              db = reading.ring.b - reading.panel.b;
    reading.halo = dr * dr + dg * dg + db * db >= 48 * 48;
    reading.darkOnLight = li < Luminance(reading.panel) && Luminance(reading.panel) > 0.5;
    return reading;
}

// Whether the panel reads the time of now + hours in reading order, within a minute change.
inline bool PanelShowsTime(Desktop& desktop, int hours, std::string& why) {
    const std::time_t before = std::time(nullptr) - 2;
    const Image panel = desktop.Grab(desktop.Panel());
    if (PanelDiffers(panel, TextsAt(before, hours)).empty()) return true;
    const std::time_t now = std::time(nullptr);
    const std::string seen = PanelDiffers(panel, TextsAt(now, hours));
    if (seen.empty()) return true;
    why = "expected " + Joined(TextsAt(now, hours)) + ", saw " + seen;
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
