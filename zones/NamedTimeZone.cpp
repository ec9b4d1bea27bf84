#include "zones/NamedTimeZone.h"

#include <QDateTime>
#include <QFile>

namespace {

// Where Qt 6 looks for the tz database on Linux, in its order.
constexpr const char* kZoneFolders[] = {"/usr/share/zoneinfo/", "/usr/lib/zoneinfo/"};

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

// A compiled zone file begins with the magic "TZif"; tables and folders beside them do not.
bool IsZoneFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    return file.read(4) == "TZif";
}

}  // namespace

std::unique_ptr<NamedTimeZone> NamedTimeZone::Find(std::string_view id) {
    const QString name = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    if (!IsZoneName(name)) return nullptr;
    bool found = false;
    for (const char* folder : kZoneFolders) {
        if (IsZoneFile(QString::fromLatin1(folder) + name)) {
            found = true;
            break;
        }
    }
    if (!found) return nullptr;
    QTimeZone zone(name.toUtf8());
    if (!zone.isValid()) return nullptr;
    return std::unique_ptr<NamedTimeZone>(new NamedTimeZone(std::move(zone)));
}

std::optional<std::int32_t> NamedTimeZone::OffsetAt(std::int64_t instant) const {
    // QDateTime counts milliseconds in 64 bits; about three million years either way is
    // far inside that.
    constexpr std::int64_t kLimit = 100'000'000'000'000;
    if (instant > kLimit || instant < -kLimit) return std::nullopt;
    const QDateTime at = QDateTime::fromSecsSinceEpoch(instant, Qt::UTC);
    if (!at.isValid()) return std::nullopt;
    return zone_.offsetFromUtc(at);
}

std::unique_ptr<ZoneRules> FindNamedTimeZone(const std::string& id) {
    return NamedTimeZone::Find(id);
}
