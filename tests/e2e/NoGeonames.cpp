// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into the program, this makes libgeonames unreachable as on a machine without
// it: every dlopen of it fails, every other library loads as before.
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* file, int mode) {
    using Open = void* (*)(const char*, int);
    static const auto real = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    if (file != nullptr && std::strstr(file, "geonames") != nullptr) return nullptr;
    return real(file, mode);
}
