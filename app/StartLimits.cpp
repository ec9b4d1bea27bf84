#include "app/StartLimits.h"

#include <sys/resource.h>

#include <algorithm>

namespace {

// The soft limit raised to minimum where the hard one allows; whether it now reaches it.
bool Raise(int resource, rlim_t minimum) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) != 0) return true;  // nothing known, nothing to say
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= minimum) return true;
    const rlim_t reachable =
        limit.rlim_max == RLIM_INFINITY ? minimum : std::min(limit.rlim_max, minimum);
    limit.rlim_cur = reachable;
    return ::setrlimit(resource, &limit) == 0 && reachable >= minimum;
}

rlim_t Current(int resource) {
    rlimit limit{};
    ::getrlimit(resource, &limit);
    return limit.rlim_cur;
}

}  // namespace

std::optional<std::string> RaiseStartLimits(std::string_view programName) {
    const std::string program(programName);
    if (!Raise(RLIMIT_NOFILE, kMinOpenFiles)) {
        return program + ": only " + std::to_string(Current(RLIMIT_NOFILE)) +
               " files may be open at once (ulimit -n), and the clock needs " +
               std::to_string(kMinOpenFiles) + ".\n";
    }
    constexpr rlim_t kMiB = 1024 * 1024;
    if (!Raise(RLIMIT_AS, kMinAddressSpaceMiB * kMiB)) {
        return program + ": the address space is limited to " +
               std::to_string(Current(RLIMIT_AS) / kMiB) +
               " MiB (ulimit -v), and the clock needs " + std::to_string(kMinAddressSpaceMiB) +
               " MiB.\n";
    }
    return std::nullopt;
}
