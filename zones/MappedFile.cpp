// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

MappedFile::MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // Missing, non-regular or empty files, or a failed mmap, leave data_ null and size_ 0, so
    // Bytes() is empty. The mapping stays valid after the descriptor is closed.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* data =
            ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            data_ = static_cast<const char*>(data);
            size_ = static_cast<std::size_t>(info.st_size);
        }
    }
    ::close(fd);
}

// The source is left empty, so only one destructor unmaps.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile::~MappedFile() {
    if (data_) ::munmap(const_cast<char*>(data_), size_);
}
