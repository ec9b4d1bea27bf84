// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <iostream>

#include "clock/LocaleFormats.h"
#include "clock/Tick.h"
#include "support/FakeZone.h"

namespace {

const SystemTime kAfternoon{
    .year = 2026, .month = 1, .dayOfWeek = 4, .day = 15, .hour = 13, .minute = 45, .second = 30};

TEST(LocaleFormats, WriteTheTimeWithoutSecondsAndTheLongDate) {
    const struct {
        const char* locale;
        const char* timeFormat;
        const char* time;
        const char* date;
        bool twelveHour;
    } kCases[] = {
        {"C", "HH:mm", "13:45", "Thursday, 15 January 2026", false},
        {"en_US", "h:mm AP", "1:45 PM", "Thursday, January 15, 2026", true},
        {"de_DE", "HH:mm", "13:45", "Donnerstag, 15. Januar 2026", false},
        {"ko_KR", "AP h:mm", "오후 1:45", "2026년 1월 15일 목요일", true},
        // Qt's own data says "Bh:mm", a day period its formatter does not know.
        {"zh_TW", "APh:mm", "下午1:45", "2026年1月15日 星期四", true},
        {"ar_EG", "h:mm AP", "١:٤٥ م", "الخميس، ١٥ يناير ٢٠٢٦", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.locale);
        const LocaleFormats formats{QLocale(c.locale)};
        EXPECT_EQ(formats.TimeFormat(), c.timeFormat);
        EXPECT_EQ(formats.FormatTime(kAfternoon), c.time);
        EXPECT_EQ(formats.FormatLongDate(kAfternoon), c.date);
        EXPECT_EQ(formats.TwelveHourFormat(), c.twelveHour);
    }
}

// The day period decides, not an "M" in the formatted time: every locale that writes AM or
// PM in Latin letters keeps today's answer, and those that write their marker in their own
// script (Arabic, Korean, Chinese, ...) become 12-hour too, as their tooltip reads.
TEST(LocaleFormats, TwelveHourComesFromTheDayPeriodInTheTimeFormat) {
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    ASSERT_GT(locales.size(), 300);
    int latinMarkers = 0;
    QStringList ownScript;
    for (const QLocale& locale : locales) {
        const LocaleFormats formats(locale);
        const QString morning =
            QString::fromStdString(formats.FormatTime({.hour = 1, .minute = 45}));
        const QString afternoon =
            QString::fromStdString(formats.FormatTime({.hour = 13, .minute = 45}));
        const bool twelveHour = formats.TwelveHourFormat().value();
        const bool before = IsTwelveHourTime(afternoon.toStdString());
        const QString name = locale.name() + u' ' + afternoon;
        if (afternoon.contains(u"AM", Qt::CaseInsensitive) ||
            afternoon.contains(u"PM", Qt::CaseInsensitive)) {
            ++latinMarkers;
            EXPECT_TRUE(before && twelveHour) << name.toStdString();
        }
        // 12-hour exactly when the clock's hour repeats after noon with its marker changed.
        EXPECT_EQ(twelveHour, afternoon.contains(locale.toString(1)) && morning != afternoon &&
                                  !afternoon.contains(locale.toString(13)))
            << name.toStdString();
        if (twelveHour && !before) ownScript << locale.name();
    }
    EXPECT_GT(latinMarkers, 10);
    for (const char* mustHave : {"ar_EG", "ko_KR", "zh_TW"})
        EXPECT_TRUE(ownScript.contains(QString::fromLatin1(mustHave))) << mustHave;
    std::cout << ownScript.size()
              << " locales became 12-hour: " << ownScript.join(u' ').toStdString() << '\n';
}

// Icons and tooltip agree: where the tooltip says the afternoon in the locale's own
// script, the icons are 12-hour, the hours run 1 to 12, and the am/pm icon says "pm".
TEST(LocaleFormats, ArabicAndKoreanIconsAgreeWithTheTooltip) {
    const FakeZone utc(0);
    const std::int64_t at = 1'765'811'520;  // 2025-12-15 15:12 UTC
    const struct {
        const char* locale;
        const char* time;
    } kCases[] = {{"ar_EG", "٣:١٢ م"}, {"ko_KR", "오후 3:12"}, {"en_US", "3:12 PM"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.locale);
        const LocaleFormats formats{QLocale(c.locale)};
        TickInput input;
        input.now = at;
        input.zoneName = "Z";
        input.zone = &utc;
        const auto tick = ComputeTick(input, formats);
        ASSERT_TRUE(tick);
        EXPECT_TRUE(tick->twelveHour);
        EXPECT_EQ(tick->hourText, "03:");
        EXPECT_EQ(tick->amPmText, "pm");
        EXPECT_EQ(tick->timeText, c.time);
        EXPECT_NE(tick->tooltip.find(c.time), std::string::npos) << tick->tooltip;
    }
    // 24-hour locales stay so.
    const LocaleFormats german{QLocale("de_DE")};
    TickInput input;
    input.now = at;
    input.zone = &utc;
    const auto tick = ComputeTick(input, german);
    ASSERT_TRUE(tick);
    EXPECT_FALSE(tick->twelveHour);
    EXPECT_EQ(tick->hourText, "15:");
}

TEST(LocaleFormats, InvalidRecordsGiveEmptyTexts) {
    const LocaleFormats formats{QLocale("en_US")};
    EXPECT_EQ(formats.FormatTime({.hour = 24}), "");
    EXPECT_EQ(formats.FormatLongDate({.year = 2026, .month = 2, .day = 30}), "");
    // A leap second is still a time of day.
    EXPECT_EQ(formats.FormatTime({.hour = 23, .minute = 59, .second = 60}), "11:59 PM");
}

// Run as a child with a chosen environment, this test prints the system locale's formats.
TEST(LocaleFormats, SystemLocaleFollowsLcAllThenLcTimeThenLang) {
    if (qEnvironmentVariableIsSet("VELMORA_PRINT_FORMATS")) {
        const LocaleFormats formats;
        std::cout << "\nformats=" << formats.TimeFormat().toStdString() << '|'
                  << formats.DateFormat().toStdString() << '\n';
        return;
    }
    const struct {
        QStringList environment;
        const char* formats;
    } kCases[] = {
        {{"LC_ALL=C"}, "HH:mm|dddd, d MMMM yyyy"},
        {{"LC_ALL=POSIX"}, "HH:mm|dddd, d MMMM yyyy"},
        {{"LC_ALL=C.UTF-8", "LANG=en_US.UTF-8"}, "HH:mm|dddd, d MMMM yyyy"},
        {{"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}, "HH:mm|dddd, d. MMMM yyyy"},
        {{"LC_TIME=en_US.UTF-8", "LANG=de_DE.UTF-8"}, "h:mm AP|dddd, MMMM d, yyyy"},
        {{"LANG=de_DE.UTF-8"}, "HH:mm|dddd, d. MMMM yyyy"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.environment.join(' ').toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
            environment.remove(name);
        }
        for (const QString& setting : c.environment) {
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
        environment.insert("VELMORA_PRINT_FORMATS", "1");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=LocaleFormats.SystemLocaleFollowsLcAllThenLcTimeThenLang"});
        ASSERT_TRUE(child.waitForFinished(30000));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        const qsizetype at = output.indexOf("formats=");
        ASSERT_GE(at, 0) << output.toStdString();
        EXPECT_EQ(output.mid(at + 8).section('\n', 0, 0), c.formats);
    }
}

TEST(LocaleFormats, TheDayPeriodBecomesTheAmPmMarkerOutsideQuotes) {
    const struct {
        const char* format;
        const char* expected;
    } kCases[] = {
        {"Bh:mm", "APh:mm"},
        {"BBBB h:mm", "AP h:mm"},
        {"h:mm 'B' B", "h:mm 'B' AP"},
        {"HH:mm", "HH:mm"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(LocaleFormats::WithAmPmForDayPeriod(c.format), c.expected) << c.format;
    }
}

TEST(LocaleFormats, SecondsAreTakenOutWithTheirSeparator) {
    const struct {
        const char* format;
        const char* expected;
    } kCases[] = {
        {"HH:mm:ss", "HH:mm"},
        {"h:mm:ss AP", "h:mm AP"},
        {"AP h:mm:ss", "AP h:mm"},
        {"HH.mm.ss", "HH.mm"},
        {"H:mm:s", "H:mm"},
        {"HH:mm:ss.zzz", "HH:mm"},
        {"HH:mm:ss t", "HH:mm t"},
        {"ss:mm", "mm"},                                // seconds first: the separator after goes
        {"HH 'h' mm 'min' ss 's'", "HH 'h' mm 'min'"},  // a unit after the seconds goes with them
        {"'ss' HH:mm:ss", "'ss' HH:mm"},                // quoted text is not a field
        {"HH:mm", "HH:mm"},
        {"h:mm AP", "h:mm AP"},
        {"H:mm 'Uhr'", "H:mm 'Uhr'"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(LocaleFormats::WithoutSeconds(c.format), c.expected) << c.format;
    }
}

// The tick looks for "M" after uppercasing only ASCII letters. That equals Unicode
// uppercasing: no other character uppercases to a text holding "M", in any locale's time.
TEST(LocaleFormats, AsciiUppercasingFindsTheSameMAsUnicode) {
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const QString upper = QString::fromUcs4(&c, 1).toUpper();
        if (c != U'm' && c != U'M') {
            ASSERT_FALSE(upper.contains(u'M')) << "U+" << std::hex << std::uint32_t{c};
        }
    }
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : locales) {
        for (const int hour : {1, 13}) {
            const std::string time = LocaleFormats(locale).FormatTime({.hour = hour, .minute = 45});
            EXPECT_EQ(IsTwelveHourTime(time), QString::fromStdString(time).toUpper().contains(u'M'))
                << locale.name().toStdString() << ' ' << time;
        }
    }
}

}  // namespace

namespace {

// The tooltip of a tick: zone, date and time.
std::string TrayTip(const char* locale, const std::string& zone, const SystemTime& at) {
    const LocaleFormats formats{QLocale(locale)};
    return zone + " - " + formats.FormatLongDate(at) + " " + formats.FormatTime(at);
}

TEST(LocaleFormats, TheTooltipKeepsTheWholeTimeInEveryScript) {
    const SystemTime friday{
        .year = 2026, .month = 12, .dayOfWeek = 5, .day = 18, .hour = 10, .minute = 30};
    const SystemTime wednesday{
        .year = 2026, .month = 12, .dayOfWeek = 3, .day = 16, .hour = 10, .minute = 30};
    const struct {
        const char* locale;
        const char* zone;
        SystemTime at;
        const char* ending;  // the time, as the locale writes it
    } kCases[] = {
        {"en_US", "Ciudad Juárez (México)", wednesday, "December 16, 2026 10:30 AM"},
        {"ru_RU", "Dar es Salaam (Tanzania)", friday, "18 декабря 2026 г. 10:30"},
        {"ar_EG", "Dar es Salaam (Tanzania)", friday, "١٠:٣٠ ص"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.locale);
        const std::string tip = TrayTip(c.locale, c.zone, c.at);
        EXPECT_TRUE(tip.starts_with(c.zone)) << tip;
        EXPECT_TRUE(tip.ends_with(c.ending)) << tip;
    }
}

}  // namespace
