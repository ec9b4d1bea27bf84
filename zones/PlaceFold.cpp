// SPDX-License-Identifier: GPL-3.0-or-later
// The search form of names and queries, the same when the index is made and when it is
// searched.
#include <QString>
#include <string>
#include <string_view>

#include "zones/PlaceData.h"

namespace {

// Spelt out, as their decompositions keep no base letter. Appended in place: a QString a
// letter was an allocation a letter.
void AppendSpeltOut(QString& to, QChar c) {
    switch (c.unicode()) {
        case u'ß':
            to += QLatin1String("ss");
            break;
        case u'ø':
            to += u'o';
            break;
        case u'ł':
            to += u'l';
            break;
        case u'đ':
        case u'ð':
            to += u'd';
            break;
        case u'æ':
            to += QLatin1String("ae");
            break;
        case u'œ':
            to += QLatin1String("oe");
            break;
        case u'þ':
            to += QLatin1String("th");
            break;
        case u'ı':
            to += u'i';
            break;
        default:
            to += c;
    }
}

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02BC' || c == U'`';
}

// Most names are plain ASCII; they need no Unicode tables.
bool FoldAscii(std::string_view text, std::string& out) {
    bool space = false;
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (c >= 0x80) return false;
        if (IsApostrophe(c)) continue;
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) {
            space = true;
            continue;
        }
        if (space && !out.empty()) out += ' ';
        space = false;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return true;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    if (FoldAscii(text, out)) return out;

    const QString decomposed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                   .normalized(QString::NormalizationForm_KD)
                                   .toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    bool space = false;
    for (const QChar c : decomposed) {
        if (c.isMark() || IsApostrophe(c.unicode())) continue;
        if (!c.isLetterOrNumber() && !c.isSurrogate()) {
            space = true;
            continue;
        }
        if (space && !folded.isEmpty()) folded += u' ';
        space = false;
        AppendSpeltOut(folded, c);
    }
    return folded.toStdString();
}
