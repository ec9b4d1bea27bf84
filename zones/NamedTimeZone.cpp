// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/NamedTimeZone.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <string>

#include "zones/RegularFile.h"

namespace {

// Zone files are a few kB; the largest of tzdata is under 4 kB in its fat form.
constexpr std::size_t kMaxZoneFile = 1 << 20;

// Where zone files are looked for: $TZDIR alone when set, as the C library does, else
// where Qt 6 looks on Linux, in its order.
QStringList ZoneFolders() {
    const QString tzdir = qEnvironmentVariable("TZDIR");
    if (!tzdir.isEmpty()) return {tzdir + u'/'};
    return {QStringLiteral("/usr/share/zoneinfo/"), QStringLiteral("/usr/lib/zoneinfo/")};
}

// tz names are path-like: parts of letters, digits and "_-+." under one another, none of them
// starting with ".", so a name can only ever reach a file inside the folder. (Checked by hand:
// a QRegularExpression would bring 400 kB of PCRE into the idle program.)
bool IsZoneName(QStringView id) {
    if (id.isEmpty()) return false;
    for (const auto part : id.split(u'/')) {
        if (part.isEmpty() || part.front() == u'.') return false;
        for (const QChar c : part) {
            const char16_t u = c.unicode();
            const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') ||
                                 (u >= u'0' && u <= u'9') || u == u'_' || u == u'-' || u == u'+' ||
                                 u == u'.';
            if (!allowed) return false;
        }
    }
    return true;
}

}  // namespace

std::unique_ptr<NamedTimeZone> NamedTimeZone::Find(std::string_view id) {
    const QString name = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    if (!IsZoneName(name)) return nullptr;
    for (const QString& folder : ZoneFolders()) {
        const auto bytes =
            ReadRegularFile(QFile::encodeName(folder + name).toStdString(), kMaxZoneFile);
        if (!bytes) continue;
        auto data = TzifData::Parse(*bytes);
        if (!data) return nullptr;
        QTimeZone rule;
        if (!data->footer.empty()) {
            rule = QTimeZone(QByteArray::fromStdString(data->footer));
            if (!rule.isValid()) return nullptr;
        }
        return std::unique_ptr<NamedTimeZone>(new NamedTimeZone(std::move(*data), std::move(rule)));
    }
    return nullptr;
}

std::optional<std::int32_t> NamedTimeZone::OffsetAt(std::int64_t instant) const {
    // QDateTime counts milliseconds in 64 bits; about three million years either way is
    // far inside that, and far beyond any calendar the clock shows.
    constexpr std::int64_t kLimit = 100'000'000'000'000;
    if (instant > kLimit || instant < -kLimit) return std::nullopt;
    if (const auto offset = data_.OffsetAt(instant)) return offset;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(instant, Qt::UTC);
    if (!at.isValid()) return std::nullopt;
    return rule_.offsetFromUtc(at);
}

std::unique_ptr<ZoneRules> FindNamedTimeZone(const std::string& id) {
    return NamedTimeZone::Find(id);
}
