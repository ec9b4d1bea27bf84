#include "zones/ZoneList.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <system_error>

#include "zones/Difference.h"

namespace {

constexpr std::uint32_t kUnusableSavedDifference = 0xFFFF;

// scanf skips what isspace() accepts in the C locale.
bool IsScanfSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr const char* kContext = "ZoneList";

UserText WithName(const char* pattern, std::string_view name) {
    return {kContext, pattern, {std::string(name)}};
}

ZoneFileStatus StatusForOpenError(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return ZoneFileStatus::NotFound;
        case EACCES:
        case EPERM:
            return ZoneFileStatus::AccessDenied;
        // Linux has no share modes of its own, but its SMB client reports a file that a
        // Windows program holds open without sharing as busy.
        case EBUSY:
            return ZoneFileStatus::SharingViolation;
        case EISDIR:
            return ZoneFileStatus::IsFolder;
        case ZoneFileSource::kNotAFile:
            return ZoneFileStatus::NotAFile;
        case ZoneFileSource::kTooLarge:
            return ZoneFileStatus::TooLarge;
        default:
            return ZoneFileStatus::OpenFailed;
    }
}

UserText MessageFor(ZoneFileStatus status, std::string_view name) {
    switch (status) {
        case ZoneFileStatus::Read:
            return {};
        case ZoneFileStatus::NotFound:
            return WithName(VELMORA_TEXT("ZoneList", "%1 was not found."), name);
        case ZoneFileStatus::AccessDenied:
            return WithName(VELMORA_TEXT("ZoneList", "Access to %1 was denied."), name);
        case ZoneFileStatus::SharingViolation:
            return WithName(
                VELMORA_TEXT("ZoneList", "A sharing violation occurred while accessing %1."), name);
        case ZoneFileStatus::IsFolder:
            return WithName(VELMORA_TEXT("ZoneList", "%1 is a folder, not a file."), name);
        case ZoneFileStatus::NotAFile:
            return WithName(VELMORA_TEXT("ZoneList", "%1 is not a regular file."), name);
        case ZoneFileStatus::TooLarge:
            return WithName(
                VELMORA_TEXT("ZoneList", "%1 is larger than 16 MB, too large for a zone list."),
                name);
        case ZoneFileStatus::OpenFailed:
        case ZoneFileStatus::ReadFailed:
            break;
    }
    return WithName(VELMORA_TEXT("ZoneList", "An unknown error occurred while accessing %1."),
                    name);
}

class PosixZoneFile final : public ZoneFileSource {
public:
    explicit PosixZoneFile(std::string path) : path_(std::move(path)) {}
    ~PosixZoneFile() override {
        if (fd_ >= 0) ::close(fd_);
    }
    PosixZoneFile(const PosixZoneFile&) = delete;
    PosixZoneFile& operator=(const PosixZoneFile&) = delete;

    int Open() override {
        // Non-blocking, so that a pipe without a writer cannot hold up the start; the type
        // is checked on what was opened, so nothing can be swapped in after the check.
        fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) return errno != 0 ? errno : EIO;
        struct stat info {};
        if (::fstat(fd_, &info) != 0) return errno != 0 ? errno : EIO;
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return kNotAFile;
        if (static_cast<std::uintmax_t>(info.st_size) > kZoneFileLimit) return kTooLarge;
        return 0;
    }

    ZoneFileChunk Read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t count = ::read(fd_, buffer, size);
            if (count >= 0) return {static_cast<std::size_t>(count), 0};
            if (errno != EINTR) return {0, errno != 0 ? errno : EIO};
        }
    }

    std::string FullPath() const override {
        std::error_code error;
        const auto path = std::filesystem::absolute(path_, error);
        return error ? path_ : path.string();
    }

private:
    std::string path_;
    int fd_ = -1;
};

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// An absolute path, as the XDG base directory rules accept.
bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

UserText ChoiceRefusal(std::string_view zoneName, std::int64_t difference) {
    const int hours = static_cast<int>(difference < 0 ? -difference : difference);
    if (zoneName.empty()) {
        return {kContext,
                difference < 0 ? VELMORA_TEXT_N("ZoneList",
                                                "This zone is %n hours behind local standard "
                                                "time, but the second zone can be at most 12 "
                                                "hours ahead or behind.")
                               : VELMORA_TEXT_N("ZoneList",
                                                "This zone is %n hours ahead of local standard "
                                                "time, but the second zone can be at most 12 "
                                                "hours ahead or behind."),
                {},
                hours};
    }
    return {kContext,
            difference < 0 ? VELMORA_TEXT_N("ZoneList",
                                            "%1 is %n hours behind local standard time, but the "
                                            "second zone can be at most 12 hours ahead or behind.")
                           : VELMORA_TEXT_N("ZoneList",
                                            "%1 is %n hours ahead of local standard time, but the "
                                            "second zone can be at most 12 hours ahead or behind."),
            {std::string(zoneName)},
            hours};
}

}  // namespace

std::optional<float> ReadZoneOffset(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsScanfSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;

    // The decimal exponent of the first significant digit tells an overflow from an
    // underflow when the value is beyond float's range.
    std::int64_t magnitude = 0;
    bool significant = false;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        if (significant)
            ++magnitude;
        else if (text[i] != '0')
            significant = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            if (significant) continue;
            --magnitude;
            if (text[i] != '0') significant = true;
        }
    }
    if (digits == 0) return std::nullopt;

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && IsDigit(text[j])) {
            std::int64_t exponent = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j)
                exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
            magnitude += negativeExponent ? -exponent : exponent;
            i = j;
        }
    }

    float value = 0;
    const auto [end, error] =
        std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = significant && magnitude > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    } else if (error != std::errc() || end != text.data() + i) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

ZoneLine ParseZoneLine(std::string_view line) {
    ZoneLine result;
    const auto semicolon = line.find(';');
    if (semicolon == std::string_view::npos) {
        result.valueText = line;
    } else {
        result.name = line.substr(0, semicolon);
        result.valueText = line.substr(semicolon + 1);
        const std::string_view value(result.valueText);
        if (const auto field = value.find(';'); field != std::string_view::npos) {
            const std::string_view rest = value.substr(field + 1);
            result.zoneId = TrimBlanks(rest.substr(0, rest.find(';')));
        }
    }

    const auto offset = ReadZoneOffset(result.valueText);
    if (!offset) return result;
    // Item data from below -12 hours would be negative, and from beyond about 21 million hours
    // would not fit 32 bits; neither means anything to DifferenceFromItemData.
    const double itemData = static_cast<double>(*offset) * 100.0 + 1200.0;
    if (!(*offset >= -12.0f) || itemData >= 2147483648.0) {
        result.status = ZoneLineStatus::OffsetOutOfRange;
        return result;
    }
    result.status = ZoneLineStatus::Entry;
    result.itemData = static_cast<std::int32_t>(itemData);
    return result;
}

std::int32_t DifferenceFromItemData(std::uint32_t itemData, std::int32_t biasMinutes) {
    // In hundredths of a minute, so neither a fractional offset nor a half-hour bias is cut
    // before the two are subtracted: the zone's offset (item data is hundredths of an hour
    // above -12) less the local one (minus the bias).
    const std::int64_t hundredthMinutes = (static_cast<std::int64_t>(itemData) - 1200) * 60 +
                                          static_cast<std::int64_t>(biasMinutes) * 100;
    constexpr std::int64_t kHour = 6000;
    std::int64_t hours = hundredthMinutes / kHour;
    if (hundredthMinutes % kHour < 0) --hours;  // rounded down, also below zero
    return static_cast<std::int32_t>(hours);
}

void ZoneLineSplitter::Feed(std::string_view bytes, std::vector<std::string>& lines) {
    static constexpr std::string_view kSpecial("\n\r\x1a", 3);
    std::size_t i = 0;
    while (i < bytes.size() && !ended_) {
        if (pendingCr_) {
            pendingCr_ = false;
            if (bytes[i] == '\n') {
                lines.push_back(std::move(line_));
                line_.clear();
                lineStarted_ = false;
                ++i;
                continue;
            }
            line_.push_back('\r');
        }
        const auto special = bytes.find_first_of(kSpecial, i);
        const auto stop = special == std::string_view::npos ? bytes.size() : special;
        if (stop > i) {
            line_.append(bytes.substr(i, stop - i));
            lineStarted_ = true;
        }
        if (special == std::string_view::npos) break;
        i = special + 1;
        switch (bytes[special]) {
            case '\n':
                lines.push_back(std::move(line_));
                line_.clear();
                lineStarted_ = false;
                break;
            case '\r':
                pendingCr_ = true;
                lineStarted_ = true;
                break;
            default:
                ended_ = true;
                break;
        }
    }
}

void ZoneLineSplitter::Finish(std::vector<std::string>& lines) {
    if (pendingCr_) {
        line_.push_back('\r');
        pendingCr_ = false;
    }
    if (lineStarted_) {
        lines.push_back(std::move(line_));
        line_.clear();
        lineStarted_ = false;
    }
}

std::vector<std::string> SplitZoneLines(std::string_view bytes) {
    std::vector<std::string> lines;
    ZoneLineSplitter splitter;
    splitter.Feed(bytes, lines);
    splitter.Finish(lines);
    return lines;
}

ZoneFileContents ReadZoneFile(ZoneFileSource& source, std::string_view name) {
    ZoneFileContents contents;
    if (const int error = source.Open(); error != 0) {
        contents.status = StatusForOpenError(error);
        contents.message = MessageFor(contents.status, name);
        return contents;
    }

    ZoneLineSplitter splitter;
    constexpr std::size_t kBufferSize = 64 * 1024;
    const auto buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    std::size_t total = 0;
    for (;;) {
        const auto chunk = source.Read(buffer.get(), kBufferSize);
        const auto count = std::min(chunk.count, kBufferSize);
        total += count;
        // A file that grows while it is read, or a source that never ends.
        if (total > kZoneFileLimit) {
            contents.lines.clear();
            contents.status = ZoneFileStatus::TooLarge;
            contents.message = MessageFor(contents.status, name);
            return contents;
        }
        splitter.Feed(std::string_view(buffer.get(), count), contents.lines);
        if (splitter.Ended()) break;
        if (chunk.error != 0) {
            // A folder opens for reading on Linux and fails at the first read.
            if (chunk.error == EISDIR) {
                contents.status = ZoneFileStatus::IsFolder;
                contents.message = MessageFor(contents.status, name);
            } else {
                // The unfinished line is dropped; the complete ones stay.
                contents.status = ZoneFileStatus::ReadFailed;
                contents.message = MessageFor(contents.status, source.FullPath());
            }
            return contents;
        }
        if (count == 0) break;
    }
    splitter.Finish(contents.lines);
    return contents;
}

ZoneFileContents ReadZoneFile(const std::string& path) {
    PosixZoneFile file(path);
    return ReadZoneFile(file, path);
}

std::vector<std::string> ZoneFilePaths(const char* dataHome, const char* dataDirs,
                                       const char* home) {
    const std::string kTail = "/velmora/zones.dat";
    std::vector<std::string> paths{"zones.dat"};
    if (IsAbsolute(dataHome)) {
        paths.push_back(dataHome + kTail);
    } else if (IsAbsolute(home)) {
        paths.push_back(home + std::string("/.local/share") + kTail);
    }
    const std::size_t before = paths.size();
    std::string_view dirs = dataDirs != nullptr ? dataDirs : "";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        if (IsAbsolute(dir.c_str())) paths.push_back(dir + kTail);
        dirs = colon == std::string_view::npos ? std::string_view() : dirs.substr(colon + 1);
    }
    if (paths.size() == before) {
        paths.push_back("/usr/local/share" + kTail);
        paths.push_back("/usr/share" + kTail);
    }
    return paths;
}

std::vector<std::string> ZoneFilePaths() {
    return ZoneFilePaths(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"),
                         std::getenv("HOME"));
}

ZoneFileContents FindZoneFile(const std::vector<std::string>& paths) {
    std::optional<ZoneFileContents> first;
    std::optional<ZoneFileContents> firstFound;
    for (const std::string& path : paths) {
        ZoneFileContents contents = ReadZoneFile(path);
        if (contents.Complete()) return contents;
        if (!firstFound && contents.status != ZoneFileStatus::NotFound) firstFound = contents;
        if (!first) first = std::move(contents);
    }
    if (firstFound) return std::move(*firstFound);
    return first ? std::move(*first) : ZoneFileContents{};
}

std::int32_t SavedZoneItemData(std::int32_t savedDifference) {
    const std::uint32_t payload =
        Difference::FromHours(savedDifference)
            ? static_cast<std::uint32_t>(savedDifference - Difference::kMin)
            : kUnusableSavedDifference;
    return static_cast<std::int32_t>(kSavedZoneTag | payload);
}

ZoneList BuildZoneList(const ZoneFileContents& file, std::string_view savedName,
                       std::int32_t savedDifference, std::string_view savedZoneId) {
    ZoneList list;
    std::optional<std::size_t> match;
    for (const auto& line : file.lines) {
        auto zone = ParseZoneLine(line);
        if (zone.status != ZoneLineStatus::Entry) continue;
        if (zone.name == savedName) match = list.entries.size();
        list.entries.push_back({std::move(zone.name), zone.itemData, std::move(zone.zoneId)});
    }
    if (!match) {
        match = list.entries.size();
        list.entries.push_back(
            {std::string(savedName), SavedZoneItemData(savedDifference), std::string(savedZoneId)});
    }
    list.selected = match;
    return list;
}

ZoneChoice ChooseZone(std::optional<std::int32_t> itemData, std::int32_t biasMinutes,
                      std::string_view zoneName) {
    ZoneChoice choice;
    if (!itemData) return choice;

    const auto data = static_cast<std::uint32_t>(*itemData);
    std::int64_t difference = 0;
    if ((data & kSavedZoneTag) != 0) {
        const std::uint32_t payload = data & ~kSavedZoneTag;
        // Anything else with the top bit set is no item data of ours, such as the error
        // value a combo box reports for no selection.
        if (payload > 24 && payload != kUnusableSavedDifference) return choice;
        if (payload == kUnusableSavedDifference) {
            choice.kind = ZoneChoice::Kind::Refused;
            choice.message =
                zoneName.empty()
                    ? UserText{kContext, VELMORA_TEXT("ZoneList",
                                                      "The difference saved with this zone lies "
                                                      "outside -12 to 12 hours, so it cannot be "
                                                      "used.")}
                    : WithName(VELMORA_TEXT("ZoneList",
                                            "The difference saved with %1 lies outside -12 to 12 "
                                            "hours, so it cannot be used."),
                               zoneName);
            return choice;
        }
        difference = static_cast<std::int64_t>(payload) + Difference::kMin;
    } else {
        difference = DifferenceFromItemData(data, biasMinutes);
    }

    if (difference < Difference::kMin || difference > Difference::kMax) {
        choice.kind = ZoneChoice::Kind::Refused;
        choice.message = ChoiceRefusal(zoneName, difference);
        return choice;
    }
    choice.kind = ZoneChoice::Kind::Set;
    choice.difference = static_cast<std::int32_t>(difference);
    return choice;
}
