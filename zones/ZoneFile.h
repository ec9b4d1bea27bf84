// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading zones.dat: cutting its bytes into lines, reading the file without waiting on
// anything that is no regular file, and the folders it is looked for in.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "res/UserText.h"

// Cuts the bytes of zones.dat into lines, fed in pieces of any size. A line ends at LF or CR LF;
// a CR not followed by LF belongs to the line. The last line needs no line end, and a line end
// at the very end starts no further line. A byte 26 (Ctrl-Z) ends the file.
class ZoneLineSplitter {
public:
    // Appends each line completed by these bytes to lines.
    void Feed(std::string_view bytes, std::vector<std::string>& lines);
    // Appends the unfinished last line, if any. Call once, at the end of the bytes.
    void Finish(std::vector<std::string>& lines);
    // True once a Ctrl-Z was seen; further bytes are ignored.
    bool Ended() const { return ended_; }

private:
    std::string line_;
    bool lineStarted_ = false;  // a byte (even a lone CR) since the last line end
    bool pendingCr_ = false;    // a CR whose meaning depends on the next byte
    bool ended_ = false;
};

std::vector<std::string> SplitZoneLines(std::string_view bytes);

enum class ZoneFileStatus {
    Read,              // every line was read
    NotFound,          // "zones.dat was not found."
    AccessDenied,      // "Access to zones.dat was denied."
    SharingViolation,  // "A sharing violation occurred while accessing zones.dat."
    IsFolder,          // "zones.dat is a folder, not a file."
    NotAFile,          // "zones.dat is not a regular file." (a pipe, a device, a socket)
    TooLarge,          // "zones.dat is larger than 16 MB, too large for a zone list."
    OpenFailed,        // "An unknown error occurred while accessing zones.dat."
    ReadFailed,        // "An unknown error occurred while accessing <full path>."
};

struct ZoneFileContents {
    std::vector<std::string> lines;  // all lines, or those read before a read error
    ZoneFileStatus status = ZoneFileStatus::Read;
    UserText message;  // the text for the stop box; empty when status is Read

    bool Complete() const { return status == ZoneFileStatus::Read; }
};

// One chunk from a ZoneFileSource: count bytes, or error (an errno value) when not 0.
// Zero bytes without an error is the end of the file.
struct ZoneFileChunk {
    std::size_t count = 0;
    int error = 0;
};

// No real zone list comes near this size, and 200,000 lines of one still fit it.
inline constexpr std::size_t kZoneFileLimit = 16 * 1024 * 1024;

// Where the bytes of zones.dat come from. The real one is a file; tests put in a source that
// fails to open or fails part-way through.
class ZoneFileSource {
public:
    // What Open returns, besides 0 and errno values, for what opened but is no zone list.
    static constexpr int kNotAFile = -1;
    static constexpr int kTooLarge = -2;

    virtual ~ZoneFileSource() = default;
    // 0 when the file is open for reading, else an errno value, kNotAFile or kTooLarge.
    virtual int Open() = 0;
    virtual ZoneFileChunk Read(char* buffer, std::size_t size) = 0;
    // The file's full path, named by the message of a read error.
    virtual std::string FullPath() const = 0;
};

// Reads all lines of zones.dat from source. name is the file name as the user knows it, named
// by the messages of errors at opening. More than kZoneFileLimit bytes give TooLarge and no
// lines. The source is closed by its owner.
ZoneFileContents ReadZoneFile(ZoneFileSource& source, std::string_view name);

// Reads the zone list at path (by default "zones.dat", relative to the working directory).
// Only a regular file is read: the open never waits (a pipe with no writer, a device) and
// anything else is reported as NotAFile, without reading a byte of it.
ZoneFileContents ReadZoneFile(const std::string& path = "zones.dat");

// Where zones.dat is looked for, in this order: "zones.dat" in the working directory, then
// <data home>/velmora/zones.dat, then <dir>/velmora/zones.dat for each of the data dirs. The
// arguments are the values of XDG_DATA_HOME, XDG_DATA_DIRS and HOME (null when unset). As the
// XDG base directory rules say, relative paths are ignored; the data home defaults to
// $HOME/.local/share (left out without an absolute HOME), the data dirs to
// /usr/local/share:/usr/share.
std::vector<std::string> ZoneFilePaths(const char* dataHome, const char* dataDirs,
                                       const char* home);
// The same from this process's environment.
std::vector<std::string> ZoneFilePaths();

// Reads the first of paths that reads completely. When none does, the result of the first
// one that exists (its lines so far and its message), else that of the first path, whose
// message says it was not found.
ZoneFileContents FindZoneFile(const std::vector<std::string>& paths = ZoneFilePaths());
