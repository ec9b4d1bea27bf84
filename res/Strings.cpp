/*
 * Keeps the string table as a constant array that is searched linearly by id. Also builds the
 * About version line as a UserText, which is translated later.
 */
#include "res/Strings.h"

#include "res/UserText.h"
#include "res/Version.h"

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

UserText AboutVersionText() {
    //: The About box's version line; %1 is the version number (1.1).
    return {"AboutBox", VELMORA_TEXT("AboutBox", "Velmora Version %1"), {VELMORA_VERSION}};
}
