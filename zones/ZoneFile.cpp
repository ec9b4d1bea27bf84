// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/ZoneFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace {

// A "ZoneList" message whose one argument is the name.
UserText WithName(const char* pattern, std::string_view name) {
    return {"ZoneList", pattern, {std::string(name)}};
}

// Open errors other than those listed are OpenFailed. kNotAFile and kTooLarge share this switch
// with errno values, so they must differ from each one listed, or the switch would not compile.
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

// Read has no message; OpenFailed and ReadFailed share the general one after the switch.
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
        // The size in this sentence is written out, not taken from kZoneFileLimit.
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

// Read uses the descriptor that Open leaves in fd_, so Open must come first; the destructor closes
// it, also when Open returned an error after the open itself succeeded.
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
        // An errno of 0 becomes EIO, since 0 is the return for success.
        if (fd_ < 0) return errno != 0 ? errno : EIO;
        struct stat info {};
        if (::fstat(fd_, &info) != 0) return errno != 0 ? errno : EIO;
        if (S_ISDIR(info.st_mode)) return EISDIR;
        if (!S_ISREG(info.st_mode)) return kNotAFile;
        // st_size goes through uintmax_t so that it compares with kZoneFileLimit unsigned.
        if (static_cast<std::uintmax_t>(info.st_size) > kZoneFileLimit) return kTooLarge;
        return 0;
    }

    // Only reads cut short by a signal are retried; any other failure comes back as an empty chunk
    // with its errno, and a count of 0 without error marks end of file.
    ZoneFileChunk Read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t count = ::read(fd_, buffer, size);
            if (count >= 0) return {static_cast<std::size_t>(count), 0};
            if (errno != EINTR) return {0, errno != 0 ? errno : EIO};
        }
    }

    // Falls back to the path as given when it cannot be made absolute; ReadZoneFile uses this only
    // in the read-failure message.
    std::string FullPath() const override {
        std::error_code error;
        const auto path = std::filesystem::absolute(path_, error);
        return error ? path_ : path.string();
    }

private:
    std::string path_;
    int fd_ = -1;
};

// An absolute path, as the XDG base directory rules accept.
bool IsAbsolute(const char* path) {
    // A null or relative value is ignored.
    return path != nullptr && path[0] == '/';
}

}  // namespace

// Lines end at LF or CRLF; a lone CR stays in the line, and 0x1A ends the input, so later bytes
// and later calls add nothing. line_, pendingCr_ and lineStarted_ carry a partial line across
// calls, so a file may arrive in chunks of any size.
void ZoneLineSplitter::Feed(std::string_view bytes, std::vector<std::string>& lines) {
    static constexpr std::string_view kSpecial("\n\r\x1a", 3);
    std::size_t i = 0;
    while (i < bytes.size() && !ended_) {
        // A CR at the end of the last chunk is decided by the next byte: "ab\r" then "\n" gives
        // the line "ab"; any other byte keeps the CR in the line and is then handled normally.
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
        // The run of ordinary bytes up to the next special one is copied in one append.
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
                // A CR alone at the end still makes a line for Finish to emit.
                lineStarted_ = true;
                break;
            default:
                // The line so far is kept for Finish.
                ended_ = true;
                break;
        }
    }
}

// Emits the last line if it holds any byte or a CR, so "a\nb" gives "a" and "b", while "a\n" gives
// only "a" and "" gives nothing.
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

// Reads in 64 KiB chunks through the splitter until end of file, 0x1A, a read error or the size
// limit; Open's error ends it before any read.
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
        // The count is capped at the buffer, so a source that reports more than it was given
        // cannot make the view run past it.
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
        // After 0x1A this chunk's error is not looked at, and the lines are finished as at end of
        // file.
        if (splitter.Ended()) break;
        // The failing chunk's bytes are already fed; only the read-failure message names the full
        // path rather than name.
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

// The path as given serves as the name in messages.
ZoneFileContents ReadZoneFile(const std::string& path) {
    PosixZoneFile file(path);
    return ReadZoneFile(file, path);
}

// Candidates in order: zones.dat in the working folder, then the data home (or $HOME/.local/share
// when that is unset or relative), then each absolute entry of XDG_DATA_DIRS. With no data home,
// home "/h" and dirs "rel:/opt", this gives "zones.dat", "/h/.local/share/velmora/zones.dat" and
// "/opt/velmora/zones.dat".
std::vector<std::string> ZoneFilePaths(const char* dataHome, const char* dataDirs,
                                       const char* home) {
    const std::string kTail = "/velmora/zones.dat";
    std::vector<std::string> paths{"zones.dat"};
    if (IsAbsolute(dataHome)) {
        paths.push_back(dataHome + kTail);
    } else if (IsAbsolute(home)) {
        paths.push_back(home + std::string("/.local/share") + kTail);
    }
    // before lets the defaults below be added only when XDG_DATA_DIRS gave no absolute folder:
    // unset, empty, or relative entries only.
    const std::size_t before = paths.size();
    std::string_view dirs = dataDirs != nullptr ? dataDirs : "";
    while (!dirs.empty()) {
        const auto colon = dirs.find(':');
        const std::string dir(dirs.substr(0, colon));
        if (IsAbsolute(dir.c_str())) paths.push_back(dir + kTail);
        // An empty entry ("a::b") is not absolute and is skipped; a trailing colon ends the loop.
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

// Returns the first read that Complete() accepts; failing that, the first result other than
// NotFound, so a denied file is reported over earlier missing ones; failing that, the first
// result, or default contents when paths is empty.
ZoneFileContents FindZoneFile(const std::vector<std::string>& paths) {
    std::optional<ZoneFileContents> first;
    std::optional<ZoneFileContents> firstFound;
    for (const std::string& path : paths) {
        ZoneFileContents contents = ReadZoneFile(path);
        if (contents.Complete()) return contents;
        // This is a copy, since the same contents may also be moved into first just below.
        if (!firstFound && contents.status != ZoneFileStatus::NotFound) firstFound = contents;
        if (!first) first = std::move(contents);
    }
    if (firstFound) return std::move(*firstFound);
    return first ? std::move(*first) : ZoneFileContents{};
}
