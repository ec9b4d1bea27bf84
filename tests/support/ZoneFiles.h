// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "zones/ZoneFile.h"

// A fresh folder that is also the working directory while the guard lives.
class TempWorkingDir {
public:
    // mkdtemp fills in the XXXXXX of pattern in place and creates the folder; the old working
    // directory is saved before the switch so the destructor can go back.
    TempWorkingDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zones-XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    TempWorkingDir(const TempWorkingDir&) = delete;
    TempWorkingDir& operator=(const TempWorkingDir&) = delete;
    // The working directory is left first so the folder can be removed; zones.dat gets owner
    // permissions back so remove_all can delete it after a test narrowed them, and errors are
    // ignored.
    ~TempWorkingDir() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::permissions(dir_ / "zones.dat", std::filesystem::perms::owner_all,
                                     ignored);
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::filesystem::path& Path() const { return dir_; }
    void Write(const std::string& bytes) const {
        // Replaces zones.dat in binary mode, so the bytes are written unchanged.
        std::ofstream(dir_ / "zones.dat", std::ios::binary) << bytes;
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

// Hands out fixed bytes in small pieces, then fails with readError if it is set.
class ScriptedSource : public ZoneFileSource {
public:
    ScriptedSource(int openError, std::string bytes, int readError = 0)
        : openError_(openError), bytes_(std::move(bytes)), readError_(readError) {}
    int Open() override { return openError_; }
    ZoneFileChunk Read(char* buffer, std::size_t size) override {
        // At most three bytes a call: eight bytes read with a large buffer arrive as 3, 3, 2, and
        // then every further read returns 0 with readError_.
        const std::size_t count = std::min({size, bytes_.size() - offset_, std::size_t{3}});
        bytes_.copy(buffer, count, offset_);
        offset_ += count;
        return {count, count == 0 ? readError_ : 0};
    }
    std::string FullPath() const override { return "/home/user/clock/zones.dat"; }

private:
    int openError_;
    std::string bytes_;
    int readError_;
    std::size_t offset_ = 0;
};
