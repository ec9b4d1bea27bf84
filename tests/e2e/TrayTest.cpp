// SPDX-License-Identifier: GPL-3.0-or-later
// The tray layer on a real XEmbed tray host (trayer under Xvfb), through the demo
// program's three entries: 101 "12:", 102 "34" and 104 "pm", added in this order.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "e2e/harness/Desktop.h"
#include "tray/LedRaster.h"

namespace {

using e2e::Rgb;

// Checks the tray layer end to end by starting a display and a tray host through Desktop,
// launching the demo program and reading the ink colour it prints. It then compares each docked
// icon's pixels with the LED picture that RasterizeLed draws for that entry's text. Further tests
// cover hovering for a tooltip, click callbacks printed by the demo, a tray that restarts, a
// taller tray and a tray that appears after the program. Subclasses change only the setup: the
// host, the tray height, or whether the tray starts before the demo. IconsDiffer and IconOf rely
// on leftToRight matching the on-screen order of the docked icons.
struct Shown {
    unsigned id;
    const char* text;
};
// trayer packs right to left and tint2 left to right; the layer shows the texts by the
// icons' places, so both read in the order of adding.
constexpr Shown kTrayerLeftToRight[] = {{101, "12:"}, {102, "34"}, {104, "pm"}};
// Kept apart from the trayer table so that each host can state its own order; Tint2TrayTest points
// leftToRight here before SetUp runs.
constexpr Shown kTint2LeftToRight[] = {{101, "12:"}, {102, "34"}, {104, "pm"}};

// Builds the exact line the demo prints for a callback, e.g. id 101 and mouse 0x201 give "callback
// 1024 101 513\n"; the trailing newline keeps one id from matching the start of a longer one.
std::string Callback(unsigned id, unsigned mouse) {
    return "callback 1024 " + std::to_string(id) + " " + std::to_string(mouse) + "\n";
}

class TrayTest : public ::testing::Test {
protected:
    TrayTest() = default;
    // Lets a subclass choose the host and its settings, since the Desktop member is built before
    // any SetUp runs.
    explicit TrayTest(e2e::Desktop::Options options) : desktop(options) {}

    // A machine without the needed tools skips the test instead of failing it; the display and
    // tray come up before the demo so its icons can dock at once.
    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
        ASSERT_TRUE(desktop.Start()) << "Xvfb or the tray host did not start";
        StartDemo();
    }

    // Needs the display running; ink stays unset unless the "ready" line and the ink line both
    // appear.
    void StartDemo() {
        ASSERT_TRUE(desktop.StartProgram(TRAY_DEMO_PATH));
        ASSERT_TRUE(desktop.WaitForOutput("ready\n")) << desktop.ProgramOutput();
        unsigned r = 0, g = 0, b = 0;
        const std::string out = desktop.ProgramOutput();
        // Reads three two-digit hex channels after "ink #", so "ink #ff8000" gives r 255, g 128, b
        // 0; a count other than 3 fails the setup.
        ASSERT_EQ(std::sscanf(out.c_str() + out.find("ink #"), "ink #%2x%2x%2x", &r, &g, &b), 3);
        ink = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
    }

    // Empty when the three docked icons show the demo's pictures drawn for side x side,
    // unscaled and centred in their slots; otherwise what is wrong.
    std::string IconsDiffer(int side) {
        // Each slot is grabbed and every pixel is checked: ink wherever the mask has ink, and a
        // single background colour everywhere else.
        const auto icons = desktop.DockedIcons();
        if (icons.size() != 3) return std::to_string(icons.size()) + " icons docked";
        for (std::size_t i = 0; i < icons.size(); ++i) {
            const auto& slot = icons[i];
            // The picture is drawn again here at the size under test, so the same check serves 16,
            // 20 and 22 pixel slots.
            const IconMask mask = RasterizeLed(leftToRight[i].text, {side, side}).value();
            if (slot.width < side || slot.height < side) return "slot smaller than the icon";
            // The icon is centred and rounded down: a 22 x 24 slot with side 22 gives ox 0 and oy
            // 1.
            const int ox = (slot.width - side) / 2, oy = (slot.height - side) / 2;
            const e2e::Image shot = desktop.Grab(slot);
            // A window that is moving or just went away cannot be read.
            if (shot.width != slot.width || shot.height != slot.height) return "slot not readable";
            // Taken from the first non-ink pixel in row order; every later non-ink pixel must
            // equal it and must not equal the ink, so a background that matches the ink fails.
            std::optional<Rgb> background;
            std::ostringstream seen;
            bool same = true;
            for (int y = 0; y < slot.height; ++y) {
                for (int x = 0; x < slot.width; ++x) {
                    const Rgb pixel = shot.At(x, y);
                    // Slot coordinates are shifted by the centring offsets to address the mask
                    // from the picture's top-left corner.
                    const bool wantInk = mask.IsInk(x - ox, y - oy);
                    if (!wantInk && !background) background = pixel;
                    same = same && (wantInk ? pixel == ink : pixel == *background && pixel != ink);
                    // An ASCII view of the slot for the failure message: '#' ink, '.' background,
                    // '?' any other colour, placed under the expected mask.
                    seen << (pixel == ink ? '#' : pixel == background ? '.' : '?');
                }
                seen << '\n';
            }
            if (!same) {
                return "icon " + std::to_string(leftToRight[i].id) + " differs; expected\n" +
                       mask.ToAscii() + "saw the slot\n" + seen.str();
            }
        }
        return {};
    }

    // Finds an icon by position, taking the i-th docked icon as the i-th entry of leftToRight;
    // only the first three are looked at. An id with no icon records a non-fatal failure and
    // yields an empty Rect.
    e2e::Rect IconOf(unsigned id) {
        const auto icons = desktop.DockedIcons();
        for (std::size_t i = 0; i < icons.size() && i < 3; ++i) {
            if (leftToRight[i].id == id) return icons[i];
        }
        ADD_FAILURE() << "icon " << id << " is not docked";
        return {};
    }

    e2e::Desktop desktop;
    // Trayer's order by default; a subclass must change it before TrayTest::SetUp, because the
    // waits in the tests read it.
    const Shown* leftToRight = kTrayerLeftToRight;
    // Set by StartDemo from the demo's output.
    Rgb ink;
};

TEST_F(TrayTest, ThreeEntriesShowTheirMasksInOrderAt16Pixels) {
    std::string why;
    // The reason is kept from the last poll, so a timeout reports what was still wrong rather than
    // just false.
    EXPECT_TRUE(desktop.WaitFor([&] { return (why = IconsDiffer(16)).empty(); })) << why;
}

TEST_F(TrayTest, TooltipAppearsOnHover) {
    // Waits only for three icons, not for their pictures, since just their places are needed.
    ASSERT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().size() == 3; }));
    EXPECT_TRUE(desktop.ToolTips().empty());
    // 101 is the first entry; its centre is where the pointer rests.
    const auto icon = IconOf(101);
    ASSERT_TRUE(desktop.MoveMouse(icon.CentreX(), icon.CentreY()));
    // Allows up to five seconds for the tooltip after the pointer arrives.
    EXPECT_TRUE(
        desktop.WaitFor([&] { return !desktop.ToolTips().empty(); }, std::chrono::seconds(5)));
}

TEST_F(TrayTest, DoubleClickOnHourEntryDeliversCallbackAndSingleClickDoesNot) {
    ASSERT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().size() == 3; }));
    const auto hours = IconOf(101), minutes = IconOf(102);

    // Callbacks arrive in order, so once the click on 102 is seen, anything the single
    // click on 101 caused has been seen too.
    ASSERT_TRUE(desktop.Click(hours.CentreX(), hours.CentreY()));
    // The click on 102 acts as a marker that bounds the wait for the effects of the earlier click.
    ASSERT_TRUE(desktop.Click(minutes.CentreX(), minutes.CentreY()));
    ASSERT_TRUE(desktop.WaitForOutput(Callback(102, 0x201))) << desktop.ProgramOutput();
    // A single click on 101 must report 0x201 but never 0x203, the code the double click below
    // must bring.
    EXPECT_NE(desktop.ProgramOutput().find(Callback(101, 0x201)), std::string::npos);
    EXPECT_EQ(desktop.ProgramOutput().find(Callback(101, 0x203)), std::string::npos);

    // The double click comes last, so any 0x203 line for 101 can only come from it.
    ASSERT_TRUE(desktop.DoubleClick(hours.CentreX(), hours.CentreY()));
    EXPECT_TRUE(desktop.WaitForOutput(Callback(101, 0x203))) << desktop.ProgramOutput();
}

TEST_F(TrayTest, IconsComeBackWhenTheTrayRestarts) {
    // The icons must be drawn correctly before the tray stops, so the restart begins from a known
    // state.
    ASSERT_TRUE(desktop.WaitFor([&] { return IconsDiffer(16).empty(); }));
    desktop.StopTray();
    // An empty list shows the old tray's slots are really gone before the new tray starts.
    ASSERT_TRUE(desktop.WaitFor([&] { return desktop.DockedIcons().empty(); }));

    ASSERT_TRUE(desktop.StartTray());
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] { return (why = IconsDiffer(16)).empty(); })) << why;
}

TEST_F(TrayTest, IconsAreRedrawnForTheSlotsOfALargerTray) {
    ASSERT_TRUE(desktop.WaitFor([&] { return IconsDiffer(16).empty(); }));
    desktop.StopTray();
    desktop.SetTrayHeight(26);  // slots of 22 x 24
    ASSERT_TRUE(desktop.StartTray());

    // The demo reports the size it drew for; 22 x 22 fits the 22 x 24 slot, and IconsDiffer then
    // centres it with oy 1.
    EXPECT_TRUE(desktop.WaitForOutput("size 22x22\n")) << desktop.ProgramOutput();
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] { return (why = IconsDiffer(22)).empty(); })) << why;
}

// Starts the display and the demo but no tray, so the program comes up with no tray host.
class LateTrayTest : public TrayTest {
protected:
    void SetUp() override {
        if (auto missing = e2e::Desktop::MissingTools(); !missing.empty()) GTEST_SKIP() << missing;
        ASSERT_TRUE(desktop.StartDisplay());
        StartDemo();
    }
};

TEST_F(LateTrayTest, IconsDockWhenTheTrayAppearsAfterTheProgram) {
    // Only the display runs here, so nothing can be docked yet.
    EXPECT_TRUE(desktop.DockedIcons().empty());
    ASSERT_TRUE(desktop.StartTray());
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] { return (why = IconsDiffer(16)).empty(); })) << why;
}

// trayer 24 high gives 22 x 22 slots, just the size Qt's icon widget starts with, so no
// resize tells the slot: the first paint in the tray must.
class ExactSlotTrayTest : public TrayTest {
protected:
    // The height must be set before TrayTest::SetUp starts the tray, which reads it when it
    // launches trayer.
    void SetUp() override {
        desktop.SetTrayHeight(24);
        TrayTest::SetUp();
    }
};

TEST_F(ExactSlotTrayTest, IconsAreDrawnForASlotOfQtsStartingSize) {
    EXPECT_TRUE(desktop.WaitForOutput("size 22x22\n")) << desktop.ProgramOutput();
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] { return (why = IconsDiffer(22)).empty(); })) << why;
}

class Tint2TrayTest : public TrayTest {
protected:
    // tint2 with 20 pixel icons; the size goes into the tint2 configuration that Desktop writes.
    Tint2TrayTest()
        : TrayTest(e2e::Desktop::Options{.host = e2e::TrayHost::Tint2, .tint2IconSize = 20}) {}
    void SetUp() override {
        // Checks tint2's own tools as well as the display tools, so a machine with only trayer
        // skips this test.
        if (auto missing = e2e::Desktop::MissingTools(e2e::TrayHost::Tint2); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        // Set before the tray and demo start, since every wait in the tests reads it.
        leftToRight = kTint2LeftToRight;
        TrayTest::SetUp();
    }
};

// 20 x 20 is the icon size set in the constructor, so the demo must draw at that size and not at
// the slot's.
TEST_F(Tint2TrayTest, IconsAreDrawnForTheConfiguredIconSize) {
    EXPECT_TRUE(desktop.WaitForOutput("size 20x20\n")) << desktop.ProgramOutput();
    std::string why;
    EXPECT_TRUE(desktop.WaitFor([&] { return (why = IconsDiffer(20)).empty(); })) << why;
}

}  // namespace
