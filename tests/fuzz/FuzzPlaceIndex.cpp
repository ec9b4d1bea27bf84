// SPDX-License-Identifier: GPL-3.0-or-later
// The place index file as any bytes: refused, or searched without reading outside them.
#include <cstdint>
#include <memory>
#include <string>

#include "zones/PlaceIndex.h"
#include "zones/PlaceIndexFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size);
    auto file = PlaceIndexFile::Open(bytes, *bytes, nullptr);
    if (!file) return 0;
    const PlaceIndex index(
        {}, file, nullptr,
        [](const char*, const std::string& id) -> std::optional<std::string> { return id; },
        [](const std::string&) -> std::optional<std::int32_t> { return 3600; });
    for (const char* query : {"s", "san f", "tokoy", "utc+1", "ist"}) index.Find(query, 10);
    index.FindExact("Tokyo (Japan)");
    return 0;
}
