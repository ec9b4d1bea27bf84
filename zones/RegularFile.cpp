// SPDX-License-Identifier: GPL-3.0-or-later
#include "zones/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal under the name from becoming the controlling terminal.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
        static_cast<std::size_t>(info.st_size) <= maxBytes) {
        // One byte more than the size shows a file that grew since, which is refused too.
        std::string read(static_cast<std::size_t>(info.st_size) + 1, '\0');
        std::size_t done = 0;
        ssize_t count = 0;
        while (done < read.size() &&
               (count = ::read(fd, read.data() + done, read.size() - done)) > 0)
            done += static_cast<std::size_t>(count);
        // count is 0 here when the loop met end of file, so only a clean end with exactly st_size
        // bytes is kept.
        if (count >= 0 && done == read.size() - 1) {
            read.resize(done);
            bytes = std::move(read);
        }
    }
    ::close(fd);
    return bytes;
}
