// The further zones' stored value: whatever it holds, the entries read from it are written
// so that they read back the same, names with separators and backslashes included.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "settings/MoreZones.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<FurtherZone> zones = ParseMoreZones(text);
    std::erase_if(zones,
                  [](const FurtherZone& zone) { return zone.name.empty() && zone.zoneId.empty(); });
    if (ParseMoreZones(FormatMoreZones(zones)) != zones) std::abort();
    return 0;
}
