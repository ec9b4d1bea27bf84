// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/LocaleFormats.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <vector>

namespace {

// One piece of a Qt date-time format: a run of one field letter, or literal text (quoted
// or not) between fields.
struct Piece {
    // A field piece is one letter repeated, such as "hh". A literal piece keeps any quote marks it
    // held, so joining the pieces rebuilds the format exactly.
    bool field = false;
    QString text;
};

std::vector<Piece> Split(const QString& format) {
    std::vector<Piece> pieces;
    // This returns the trailing literal piece's text, starting a new piece at the beginning or
    // after a field. Neighbouring literal characters and quoted runs therefore merge into one
    // piece.
    auto literal = [&pieces]() -> QString& {
        if (pieces.empty() || pieces.back().field) pieces.push_back({false, {}});
        return pieces.back().text;
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == u'\'') {
            // A quoted run reaches to the next lone quote; '' stands for a quote.
            qsizetype end = i + 1;
            while (end < format.size()) {
                if (format[end] == u'\'') {
                    if (end + 1 < format.size() && format[end + 1] == u'\'') {
                        end += 2;
                        continue;
                    }
                    break;
                }
                ++end;
            }
            // Taking end + 1 includes the closing quote. An unclosed quote is capped at the
            // format's end and runs to the end of the string. For example, "'h''s'" stays one
            // literal piece.
            end = std::min(end + 1, format.size());
            literal() += format.mid(i, end - i);
            i = end;
        } else if (c.isLetter()) {
            qsizetype end = i;
            while (end < format.size() && format[end] == c) ++end;
            pieces.push_back({true, format.mid(i, end - i)});
            i = end;
        } else {
            literal() += c;
            ++i;
        }
    }
    return pieces;
}

// Text between fields that holds no letter or digit outside its quotes' marks, e.g. ":",
// " " or ".".
bool IsSeparator(const Piece& piece) {
    if (piece.field) return false;
    for (const QChar c : piece.text) {
        // Quote marks are skipped, so "'.'" counts as a separator. Letters inside quotes still
        // count, so "' Uhr'" does not.
        if (c != u'\'' && c.isLetterOrNumber()) return false;
    }
    return true;
}

bool IsSecondsField(const Piece& piece) {
    // "z" is the fraction of a second, so it goes out together with the seconds.
    return piece.field && (piece.text[0] == u's' || piece.text[0] == u'z');
}

bool IsTimeField(const Piece& piece) {
    // "B" is included with the time fields because it is the day-period letter before it is
    // rewritten.
    return piece.field && QStringView(u"hHmsaAB").contains(piece.text[0]);
}

bool IsDateField(const Piece& piece) {
    return piece.field && QStringView(u"dMy").contains(piece.text[0]);
}

// Whether the locale's long date-and-time format names a time field before any date field.
bool TimeBeforeDate(const QString& dateTimeFormat) {
    // The first time or date field decides the order. A format with neither kind of field puts the
    // date first.
    for (const Piece& piece : Split(dateTimeFormat)) {
        if (IsTimeField(piece)) return true;
        if (IsDateField(piece)) return false;
    }
    return false;
}

}  // namespace

LocaleFormats::LocaleFormats(const QLocale& locale)
    : locale_(locale),
      timeFormat_(WithAmPmForDayPeriod(WithoutSeconds(locale.timeFormat(QLocale::ShortFormat)))),
      dateFormat_(locale.dateFormat(QLocale::LongFormat)),
      twelveHour_(HasDayPeriod(locale.timeFormat(QLocale::ShortFormat))),
      timeFirst_(TimeBeforeDate(locale.dateTimeFormat(QLocale::LongFormat))) {}

bool LocaleFormats::HasDayPeriod(const QString& timeFormat) {
    for (const Piece& piece : Split(timeFormat)) {
        if (piece.field && QStringView(u"aAB").contains(piece.text[0])) return true;
    }
    return false;
}

std::string LocaleFormats::TipText(const std::string& name, const std::string& date,
                                   const std::string& time) const {
    // timeFirst_ picks the order, and a single space joins the date and time.
    const QString when = QString::fromStdString(timeFirst_ ? time + ' ' + date : date + ' ' + time);
    if (name.empty()) return when.toStdString();
    //: The tray icons' tooltip: %1 the zone's name, %2 its date and time.
    return QCoreApplication::translate("LocaleFormats", "%1 - %2")
        .arg(QString::fromStdString(name), when)
        .toStdString();
}

QString LocaleFormats::WithoutSeconds(const QString& timeFormat) {
    std::vector<Piece> pieces = Split(timeFormat);
    for (std::size_t i = 0; i < pieces.size();) {
        if (!IsSecondsField(pieces[i])) {
            ++i;
            continue;
        }
        // Requiring i >= 2 means a field must precede the separator. For "hh:mm:ss" the pieces are
        // [hh][:][mm][:][ss]; at i = 4 the erase removes ":" and "ss", and --i brings i back to
        // the new end of the list.
        const bool separatorBefore = i >= 2 && IsSeparator(pieces[i - 1]);
        const bool textAfter = i + 1 < pieces.size() && !pieces[i + 1].field;
        if (separatorBefore) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i - 1),
                         pieces.begin() + static_cast<std::ptrdiff_t>(i + 1));
            --i;
        } else if (textAfter) {
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i),
                         pieces.begin() + static_cast<std::ptrdiff_t>(i + 2));
        } else {
            // A seconds field with neither a separator before it nor text after it goes out alone.
            // trimmed() then drops any spaces left at the ends.
            pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    QString result;
    for (const Piece& piece : pieces) result += piece.text;
    return result.trimmed();
}

QString LocaleFormats::WithAmPmForDayPeriod(const QString& timeFormat) {
    QString result;
    for (const Piece& piece : Split(timeFormat))
        result += piece.field && piece.text[0] == u'B' ? QStringLiteral("AP") : piece.text;
    return result;
}

std::string LocaleFormats::FormatTime(const SystemTime& time) const {
    // Seconds are never shown, so a leap second cannot make the time invalid.
    const QTime qtime(time.hour, time.minute);
    // An hour or minute outside Qt's range makes the QTime invalid, and the result is an empty
    // string.
    if (!qtime.isValid()) return {};
    return locale_.toString(qtime, timeFormat_).toStdString();
}

std::string LocaleFormats::FormatLongDate(const SystemTime& time) const {
    const QDate qdate(time.year, time.month, time.day);
    // A date that does not exist, such as February 30, gives an empty string.
    if (!qdate.isValid()) return {};
    return locale_.toString(qdate, dateFormat_).toStdString();
}
