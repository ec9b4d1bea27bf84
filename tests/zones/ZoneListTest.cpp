// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zones/ZoneList.h"

using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

// Wraps lines as a file read in full: status Read and an empty message.
ZoneFileContents Complete(Lines lines) {
    return {std::move(lines), ZoneFileStatus::Read, {}};
}

}  // namespace

TEST(BuildZoneList, LinesWithoutANumberOrOutOfRangeGiveNoEntry) {
    const auto list = BuildZoneList(
        Complete({"A;1", "", "B;", "text", "C;-13", "D;99999999", "E;inf", "F;2"}), "F", 0);
    EXPECT_THAT(list.entries, ElementsAre(ZoneEntry{"A", 1300, ""}, ZoneEntry{"F", 1400, ""}));
    EXPECT_EQ(list.selected, 1u);
}

// Duplicate names are all kept, and the later Zulu at index 2 is selected. Because a line matched,
// the saved difference 7 adds no entry.
TEST(BuildZoneList, SelectsTheLastExactMatchAndKeepsEachEntrysItemData) {
    const auto list = BuildZoneList(Complete({"Zulu;1", "Alpha;2", "Zulu;3", "Mike;4"}), "Zulu", 7);
    EXPECT_THAT(list.entries,
                ElementsAre(ZoneEntry{"Zulu", 1300, ""}, ZoneEntry{"Alpha", 1400, ""},
                            ZoneEntry{"Zulu", 1500, ""}, ZoneEntry{"Mike", 1600, ""}));
    EXPECT_EQ(list.selected, 2u);
}

// Matching is exact, so case and spaces count: "Zone H" misses the line "Zone H ". Each time, an
// entry for the saved name is appended with SavedZoneItemData(-3) and selected.
TEST(BuildZoneList, AddsTheSavedNameWhenNoLineCarriesItExactly) {
    const Lines lines = {"Zone A;5", "Zone H ;1"};
    for (const char* saved : {"zone a", "Zone A ", "Zone H", "Typed by hand", ""}) {
        const auto list = BuildZoneList(Complete(lines), saved, -3);
        ASSERT_EQ(list.entries.size(), 3u) << '"' << saved << '"';
        EXPECT_EQ(list.entries[2], (ZoneEntry{saved, SavedZoneItemData(-3), ""}));
        EXPECT_EQ(list.selected, 2u);
    }
}

// ";0" parses to an empty name, so the empty saved name matches it at index 1 and nothing is
// appended.
TEST(BuildZoneList, EmptySavedNameMatchesALineWithAnEmptyName) {
    const auto list = BuildZoneList(Complete({"Zone A;5", ";0", "Zone B;1"}), "", 4);
    EXPECT_EQ(list.entries.size(), 3u);
    EXPECT_EQ(list.selected, 1u);
}

// The third field becomes the entry's zone, and "UTC;0" has none. The appended saved entry takes
// the zone passed as the fourth argument.
TEST(BuildZoneList, EntriesCarryTheirZoneAndTheSavedNameEntryTheSavedZone) {
    const auto list =
        BuildZoneList(Complete({"Tokyo;9;Asia/Tokyo", "UTC;0"}), "Pune", 3, "Asia/Kolkata");
    EXPECT_THAT(list.entries,
                ElementsAre(ZoneEntry{"Tokyo", 2100, "Asia/Tokyo"}, ZoneEntry{"UTC", 1200, ""},
                            ZoneEntry{"Pune", SavedZoneItemData(3), "Asia/Kolkata"}));
    EXPECT_EQ(list.selected, 2u);
}

// The lines read before a ReadFailed still give entries, and the saved entry is appended after
// them.
TEST(BuildZoneList, AFileReadInPartOrNotAtAllStillCarriesTheSavedZone) {
    ZoneFileContents cut{{"A;1", "B;2"}, ZoneFileStatus::ReadFailed, {"ZoneList", "error"}};
    auto list = BuildZoneList(cut, "Missing", 0, "Asia/Kolkata");
    EXPECT_THAT(list.entries,
                ElementsAre(ZoneEntry{"A", 1300, ""}, ZoneEntry{"B", 1400, ""},
                            ZoneEntry{"Missing", SavedZoneItemData(0), "Asia/Kolkata"}));
    EXPECT_EQ(list.selected, 2u);
    // A line read before the error may be the saved zone itself.
    EXPECT_EQ(BuildZoneList(cut, "B", 0).selected, 1u);

    // With no lines at all, the saved entry is the only one and is selected at 0.
    const ZoneFileContents missing{
        {}, ZoneFileStatus::NotFound, {"ZoneList", "zones.dat was not found."}};
    list = BuildZoneList(missing, "Saved", 3, "Asia/Tokyo");
    EXPECT_THAT(list.entries, ElementsAre(ZoneEntry{"Saved", SavedZoneItemData(3), "Asia/Tokyo"}));
    EXPECT_EQ(list.selected, 0u);
}

// Both nullopt and -1 mean nothing is selected, and both leave the difference as it is.
TEST(ChooseZone, NothingSelectedChangesNothing) {
    EXPECT_EQ(ChooseZone(std::nullopt, 0, "").kind, ZoneChoice::Kind::Unchanged);
    // What a combo box reports as item data when nothing is selected is no difference either.
    EXPECT_EQ(ChooseZone(-1, 0, "").kind, ZoneChoice::Kind::Unchanged);
}

// Item data 1700 is +5 hours. A bias of -60 minutes puts local standard time at +1, so the
// difference is 5 - 1 = 4.
TEST(ChooseZone, LineEntriesCountFromTheLocalStandardBias) {
    const auto choice = ChooseZone(1700, -60, "Zone A");
    EXPECT_EQ(choice.kind, ZoneChoice::Kind::Set);
    EXPECT_EQ(choice.difference, 4);
    EXPECT_EQ(choice.message.English(), "");
}

// The saved entry's item data returns the saved difference whatever the bias. Its value is decoded
// apart from the bias, unlike a line's.
TEST(ChooseZone, TheSavedNameEntryGivesBackTheSavedDifference) {
    for (std::int32_t saved = -12; saved <= 12; ++saved)
        for (std::int32_t bias : {-840, -330, 0, 300, 720}) {
            const auto list = BuildZoneList(Complete({"Zone A;5"}), "Home", saved);
            const auto choice = ChooseZone(list.entries.at(*list.selected).itemData, bias, "Home");
            EXPECT_EQ(choice.kind, ZoneChoice::Kind::Set);
            EXPECT_EQ(choice.difference, saved) << "bias " << bias;
        }
}

// 2400 (+12) against bias 300 (local -5) is 17 hours ahead, and 0 (-12) against -840 (local +14)
// is 26 hours behind. An empty name is written as "This zone". A saved difference of 40 gets its
// own sentence naming the saved entry.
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
