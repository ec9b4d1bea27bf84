// SPDX-License-Identifier: GPL-3.0-or-later
// zones.dat as any bytes: the line splitter, ParseZoneLine and the list built from them must
// neither crash nor disagree with themselves, and the offset reader must agree with strtof
// wherever strtof reads the same grammar.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "zones/ZoneList.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// strtof also reads hexadecimal numbers, infinity and NaN, which scanf's "%f" of zones.dat
// does not; only text without those letters is compared.
void CompareWithStrtof(const std::string& value) {
    if (value.find_first_of("xXiInN") != std::string::npos) return;
    char* end = nullptr;
    const float expected = std::strtof(value.c_str(), &end);
    const auto offset = ReadZoneOffset(value);
    Check(offset.has_value() == (end != value.c_str()));
    if (!offset) return;
    if (std::fabs(expected) < FLT_MIN)
        Check(std::fabs(*offset) < FLT_MIN);  // subnormals may read as zero
    else
        Check(*offset == expected);
}

class MemorySource : public ZoneFileSource {
public:
    MemorySource(std::string_view bytes, std::size_t failAt) : bytes_(bytes), failAt_(failAt) {}
    int Open() override { return 0; }
    ZoneFileChunk Read(char* buffer, std::size_t size) override {
        const std::size_t limit = std::min(bytes_.size(), failAt_);
        const std::size_t count = std::min({size, limit - offset_, std::size_t{7}});
        bytes_.copy(buffer, count, offset_);
        offset_ += count;
        return {count, count == 0 && failAt_ < bytes_.size() ? 5 : 0};
    }
    std::string FullPath() const override { return "/zones.dat"; }

private:
    std::string_view bytes_;
    std::size_t failAt_;
    std::size_t offset_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto lines = SplitZoneLines(bytes);

    // Reading the same bytes in small pieces gives the same lines, and a read error keeps a
    // beginning of them.
    const std::size_t failAt = size == 0 ? 0 : data[0] * size / 256;
    MemorySource whole(bytes, size);
    Check(ReadZoneFile(whole, "zones.dat").lines == lines);
    MemorySource cut(bytes, failAt);
    const auto partial = ReadZoneFile(cut, "zones.dat");
    Check(partial.lines.size() <= lines.size());

    ZoneFileContents file{lines, ZoneFileStatus::Read, {}};
    for (const auto& line : lines) {
        const auto zone = ParseZoneLine(line);
        const bool split = line.find(';') != std::string::npos;
        Check((split ? zone.name + ";" + zone.valueText : zone.valueText) == line);
        if (zone.status == ZoneLineStatus::Entry) Check(zone.itemData >= 0);
        // The zone id is one field of the value, trimmed.
        Check(zone.zoneId.find(';') == std::string::npos);
        Check(zone.valueText.find(zone.zoneId) != std::string::npos);
        Check(zone.zoneId.empty() || (zone.zoneId.front() != ' ' && zone.zoneId.back() != ' '));
        CompareWithStrtof(zone.valueText);
    }

    // The saved name is the first line's name (a match) or the whole first line (mostly none).
    std::string saved;
    if (!lines.empty()) saved = size % 2 == 0 ? ParseZoneLine(lines.front()).name : lines.front();
    const std::int32_t bias = size < 2 ? 0 : (static_cast<std::int32_t>(data[1]) - 128) * 6;
    const auto list = BuildZoneList(file, saved, static_cast<std::int32_t>(size % 31) - 15);
    Check(list.selected.has_value() && *list.selected < list.entries.size());
    for (const auto& entry : list.entries) {
        const auto choice = ChooseZone(entry.itemData, bias, entry.name);
        if (choice.kind == ZoneChoice::Kind::Set)
            Check(choice.difference >= -12 && choice.difference <= 12);
        else
            Check(choice.kind == ZoneChoice::Kind::Refused && !choice.message.empty());
    }
    return 0;
}
