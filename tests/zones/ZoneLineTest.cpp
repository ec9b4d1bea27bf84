// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <clocale>
#include <set>
#include <string>

#include "zones/ZoneFile.h"
#include "zones/ZoneLine.h"

namespace {

constexpr auto kEntry = ZoneLineStatus::Entry;
constexpr auto kNoNumber = ZoneLineStatus::NoNumber;
constexpr auto kOutOfRange = ZoneLineStatus::OffsetOutOfRange;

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
