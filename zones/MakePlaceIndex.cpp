// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the zone search's index file when the program is built: reads the place data
// (libgeonames, iso-codes, tzdata) and writes what the search maps at run time.
// Usage: make-place-index OUTPUT
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "zones/PlaceData.h"
#include "zones/PlaceIndexFile.h"
#include "zones/PlaceSources.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // The rows in English: the user's language is filled in from the catalogues at run time.
    ::unsetenv("LANGUAGE");
    std::setlocale(LC_ALL, "C.UTF-8");
    const PlaceTable table = ReadPlaceSources();
    if (table.places.empty() || table.countries.empty()) {
        std::fprintf(stderr, "%s: no place data (libgeonames, tzdata) could be read\n", argv[0]);
        return 1;
    }
    const std::string bytes = WritePlaceIndex(table, FoldForSearch);
    const std::string path = argv[1];
    const std::string temporary = path + ".tmp";
    {
        // In pieces, as a package manager writes it: one write of it all gives the page cache
        // folios of megabytes, which a lookup's few pages would map whole.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        constexpr std::size_t kPiece = 64 << 10;
        for (std::size_t at = 0; at < bytes.size() && out; at += kPiece) {
            out.write(bytes.data() + at,
                      static_cast<std::streamsize>(std::min(kPiece, bytes.size() - at)));
            out.flush();
        }
        if (!out.flush()) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
        return 1;
    }
    std::printf("%s: %zu places, %zu bytes\n", path.c_str(), table.places.size(), bytes.size());
    return 0;
}
