// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the zone search's index file when the program is built: reads the place data
// (libgeonames, iso-codes, tzdata) and writes what the search maps at run time.
// Usage: make-place-index OUTPUT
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
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
