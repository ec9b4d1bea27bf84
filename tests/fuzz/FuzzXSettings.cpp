// SPDX-License-Identifier: GPL-3.0-or-later
// An XSETTINGS property from whoever owns the selection: any bytes parse or are refused
// without reading past them, and what parses holds no more settings than bytes allow.
#include <cstdint>
#include <cstdlib>

#include "tray/DesktopTheme.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto settings = ParseXSettings({data, size})) {
        if (settings->size() * 12 > size) std::abort();
        for (const auto& [name, setting] : *settings) {
            if (name.size() + setting.text.size() > size) std::abort();
        }
    }
    return 0;
}
