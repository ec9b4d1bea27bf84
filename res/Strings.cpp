#include "res/Strings.h"

#include "res/UserText.h"

namespace {
struct Entry {
    int id;
    std::string_view text;
};

constexpr Entry kStrings[] = {
    {kIdsAboutBox, VELMORA_TEXT("Strings", "&About Velmora…")},
};
}  // namespace

std::string_view LoadStringResource(int id) {
    for (const Entry& entry : kStrings) {
        if (entry.id == id) return entry.text;
    }
    return {};
}
