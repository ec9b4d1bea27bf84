#pragma once

// The zone list of the settings window without any window system: reading zones.dat,
// turning its lines into combo-box entries, choosing the saved zone's entry, and the
// difference that choosing an entry gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "res/UserText.h"

// ---- One line --------------------------------------------------------------------------

// The number at the start of a zone line's value, read the way scanf's "%f" reads it: optional
// white space, an optional sign, digits with an optional "." and fraction, an optional exponent;
// the longest such beginning counts. The decimal point is always ".", whatever the C locale says.
// Infinity, NaN and hexadecimal forms are not numbers here. Empty when the text does not begin
// with a number. A magnitude beyond float's range gives an infinity of that sign, one below it
// gives zero.
std::optional<float> ReadZoneOffset(std::string_view text);

enum class ZoneLineStatus {
    Entry,             // the line gives an entry with itemData
    NoNumber,          // the value does not begin with a number (blank line, "Name;", text)
    OffsetOutOfRange,  // below -12 hours, or so large that the item data leaves 32 bits
};

struct ZoneLine {
    std::string name;       // everything before the first ";", untrimmed; empty without ";"
    std::string valueText;  // everything after it, or the whole line without ";"
    ZoneLineStatus status = ZoneLineStatus::NoNumber;
    std::int32_t itemData = 0;  // offset x 100 + 1200, cut toward zero; only for Entry
    // The third field, between the value's first ";" and the next one, blanks trimmed: the
    // tz name of the zone ("Asia/Tokyo"). Whether this machine knows it is decided when the
    // entry is chosen; empty when the line has no third field.
    std::string zoneId;
};

// Splits one line of zones.dat (without its line end) into name, value and zone id, and
// computes the item data from the offset. Lines that are not Entry give no entry in the list.
ZoneLine ParseZoneLine(std::string_view line);

// The difference in hours for an entry made from a line, seen from a local zone whose standard
// bias is biasMinutes (UTC = local standard time + bias): the zone's offset less the local
// one, in minutes, rounded down to whole hours. Fractional offsets thus count as the next lower
// whole hour (-3.5 h gives -4), and a half-hour local zone is never cut a second time. Not for
// the saved-name entry: see ChooseZone.
std::int32_t DifferenceFromItemData(std::uint32_t itemData, std::int32_t biasMinutes);

// ---- The file ----------------------------------------------------------------------------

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

// ---- The list ----------------------------------------------------------------------------

struct ZoneEntry {
    std::string name;
    std::int32_t itemData = 0;
    std::string zoneId;  // the tz name the entry follows when chosen, if this machine knows it
    friend bool operator==(const ZoneEntry&, const ZoneEntry&) = default;
};

// Item data of the entry added for a saved zone name that no line carries. Line entries never
// have the top bit set (their item data lies in 0..INT32_MAX), so a set top bit marks this
// entry: the low bits hold the saved difference + 12 (0..24). A saved difference outside
// -12..12 is marked as unusable (low bits 0xFFFF).
inline constexpr std::uint32_t kSavedZoneTag = 0x80000000u;
std::int32_t SavedZoneItemData(std::int32_t savedDifference);

struct ZoneList {
    // Entries in the order to add them: one for each line that gives one, in file order, and
    // at the end the saved-name entry when no line matched.
    std::vector<ZoneEntry> entries;
    // Index into entries of the entry to select; none after a read error.
    std::optional<std::size_t> selected;
};

// The content of the zone box: the saved zone's entry is the last line whose name equals
// savedName byte for byte; without one, an entry of its own is added for savedName (also when
// it is empty) with SavedZoneItemData(savedDifference) and savedZoneId. A file that could not be
// read, or only in part, gives the lines read so far and the saved zone's entry all the same,
// so the next save keeps the saved zone.
ZoneList BuildZoneList(const ZoneFileContents& file, std::string_view savedName,
                       std::int32_t savedDifference, std::string_view savedZoneId = {});

struct ZoneChoice {
    enum class Kind {
        Unchanged,  // nothing selected: the difference stays
        Set,        // put difference into the difference field
        Refused,    // the difference stays; show message
    };
    Kind kind = Kind::Unchanged;
    std::int32_t difference = 0;
    UserText message;
};

// What choosing an entry does. itemData is empty when nothing is selected. Line entries give
// DifferenceFromItemData; the saved-name entry gives the saved difference itself. A difference
// outside -12..12 is refused with one sentence naming the zone.
ZoneChoice ChooseZone(std::optional<std::int32_t> itemData, std::int32_t biasMinutes,
                      std::string_view zoneName);
