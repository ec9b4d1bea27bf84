// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/IconHandle.h"

#include <mutex>
#include <unordered_set>
#include <vector>

namespace {

// The handle table: a release of a handle that is not in it is refused instead of
// freeing memory twice.
struct HandleTable {
    // Every read or write of the live set below holds this mutex, so handles can be made and
    // released on different threads.
    std::mutex mutex;
    std::unordered_set<IconHandle> live;
};

// A function-local static is built on first use, so the table exists before the first handle is
// made.
HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

IconHandle CreateIcon(int width, int height, const std::uint8_t* andBits,
                      const std::uint8_t* xorBits) {
    if (width <= 0 || height <= 0 || andBits == nullptr || xorBits == nullptr) return nullptr;
    // Both buffers are read at the same length. For example, width 20 and height 16 give
    // RowBytesFor(20) = 4, so 64 bytes each.
    const auto size = static_cast<std::size_t>(IconMask::RowBytesFor(width)) * height;
    auto* icon = new Icon(IconMask::FromBytes(width, height, andBits, size),
                          IconMask::FromBytes(width, height, xorBits, size));
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    // The handle is recorded before it is returned, so DestroyIcon will accept it.
    table.live.insert(icon);
    return icon;
}

IconHandle CreateMaskIcon(const IconMask& andMask) {
    // The AND mask's bytes already number RowBytesFor(width) * height, so the zero buffer matches
    // the length CreateIcon reads.
    const std::vector<std::uint8_t> zeros(andMask.Bytes().size(), 0);
    return CreateIcon(andMask.Width(), andMask.Height(), andMask.Bytes().data(), zeros.data());
}

bool DestroyIcon(IconHandle icon) {
    if (icon == nullptr) return false;
    auto& table = Table();
    {
        std::lock_guard lock(table.mutex);
        // erase returns 0 for a pointer never made or already released. The entry is removed under
        // the lock, so a second release of the same pointer returns false instead of deleting
        // again.
        if (table.live.erase(icon) == 0) return false;
    }
    delete icon;
    return true;
}

int LiveIconCount() {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    return static_cast<int>(table.live.size());
}
