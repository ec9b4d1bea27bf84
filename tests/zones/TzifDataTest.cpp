// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/TzifData.h"

#include <gtest/gtest.h>

#include "support/TzifBytes.h"

namespace {

// 2026-03-29 01:00:00 UTC and 2026-10-25 01:00:00 UTC, Central Europe's changes.
constexpr std::int64_t kSpring = 1774746000;
constexpr std::int64_t kAutumn = 1792890000;

TEST(TzifData, GivesTheOffsetBetweenTransitionsAndLeavesTheRestToTheRule) {
    const auto data =
        TzifData::Parse(TzifBytes({{kSpring, 1}, {kAutumn, 0}}, {3600, 7200}, "CET-1CEST"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->footer, "CET-1CEST");
    const struct {
        std::int64_t instant;
        std::optional<std::int32_t> offset;
    } kCases[] = {
        {0, 3600},  // before the first transition: the first type
        {kSpring - 1, 3600},
        {kSpring, 7200},
        {kAutumn - 1, 7200},
        {kAutumn, 3600},
        {kAutumn + 1, std::nullopt},  // the rule's
    };
    for (const auto& c : kCases) EXPECT_EQ(data->OffsetAt(c.instant), c.offset) << c.instant;

    // Without a rule (version 1, or an empty one) the last offset stays.
    for (const char version : {'\0', '2'}) {
        const auto plain = TzifData::Parse(TzifBytes({{kSpring, 1}}, {3600, 7200}, "", version));
        ASSERT_TRUE(plain) << int{version};
        EXPECT_EQ(plain->OffsetAt(kAutumn), 7200);
    }
    // A fixed zone of a slim file has no transitions at all.
    const auto fixed = TzifData::Parse(TzifBytes({}, {-43200}, "<-12>12"));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->OffsetAt(0), std::nullopt);
}

TEST(TzifData, OffsetsNoZoneCouldHaveMakeTheFileUnusable) {
    const struct {
        std::int32_t offset;
        bool usable;
    } kCases[] = {
        {2147483647, false},     {-2147483647 - 1, false}, {26 * 3600 + 1, false},
        {-26 * 3600 - 1, false}, {26 * 3600, true},        {-26 * 3600, true},
    };
    for (const auto& c : kCases) {
        // The absurd offset hides in a type that only a transition uses.
        const auto data = TzifData::Parse(TzifBytes({{kSpring, 1}}, {0, c.offset}, ""));
        EXPECT_EQ(data.has_value(), c.usable) << c.offset;
    }
}

TEST(TzifData, RefusesWhatIsNoWholeZoneFile) {
    const std::string good = TzifBytes({{kSpring, 1}, {kAutumn, 0}}, {3600, 7200}, "CET-1CEST");
    ASSERT_TRUE(TzifData::Parse(good));
    // Every beginning of it lacks something: data, or the rule's closing line feed.
    for (std::size_t size = 0; size < good.size(); ++size)
        EXPECT_FALSE(TzifData::Parse(good.substr(0, size))) << size;

    const struct {
        const char* name;
        std::string bytes;
    } kCases[] = {
        {"a table beside the zones", "# tzdb timezone descriptions\nAD\t+4230+00131\n"},
        {"an unknown version",
         [&] {
             std::string bytes = good;
             bytes[4] = '9';
             return bytes;
         }()},
        {"a transition to a type that is not there", TzifBytes({{kSpring, 2}}, {3600, 7200}, "")},
        {"transitions out of order", TzifBytes({{kAutumn, 0}, {kSpring, 1}}, {3600, 7200}, "")},
        {"two transitions at once", TzifBytes({{kSpring, 0}, {kSpring, 1}}, {3600, 7200}, "")},
        {"no types", TzifBytes({}, {}, "")},
    };
    for (const auto& c : kCases) EXPECT_FALSE(TzifData::Parse(c.bytes)) << c.name;
}

}  // namespace
