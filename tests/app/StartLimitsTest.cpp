// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartLimits.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

namespace {

constexpr rlim_t kMiB = 1024 * 1024;

// AddressSanitizer maps terabytes of shadow memory, which no address-space limit allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
constexpr bool kAddressSpaceCanBeLimited = true;
#endif

// Run in a child, whose limits go with it: 0 when RaiseStartLimits, under these limits,
// says the one line expected, or, for no line, starts with the soft limit raised to need.
int Check(int resource, rlim_t soft, rlim_t hard, const char* says, rlim_t need) {
    const rlimit limit{soft, hard};
    if (::setrlimit(resource, &limit) != 0) return 3;
    const auto reply = RaiseStartLimits("velmora");
    if (says == nullptr) {
        rlimit now{};
        ::getrlimit(resource, &now);
        return !reply && now.rlim_cur >= need && now.rlim_max == hard ? 0 : 1;
    }
    const bool oneLine = reply && reply->find('\n') == reply->size() - 1;
    return oneLine && reply->starts_with(says) ? 0 : 2;
}

TEST(StartLimits, ASoftLimitIsRaisedAndAHardOneTooLowIsNamedInOneLine) {
    const struct {
        int resource;
        rlim_t soft, hard;
        const char* says;  // nothing: the clock starts
    } kCases[] = {
        {RLIMIT_NOFILE, 16, 4096, nullptr},
        {RLIMIT_NOFILE, 16, 16,
         "velmora: only 16 files may be open at once (ulimit -n), and the clock needs 64."},
        {RLIMIT_AS, 100 * kMiB, RLIM_INFINITY, nullptr},
        {RLIMIT_AS, 95 * kMiB, 95 * kMiB,
         "velmora: the address space is limited to 95 MiB (ulimit -v), and the clock needs 256 "
         "MiB."},
    };
    for (const auto& c : kCases) {
        if (c.resource == RLIMIT_AS && !kAddressSpaceCanBeLimited) continue;
        const rlim_t need =
            c.resource == RLIMIT_NOFILE ? kMinOpenFiles : kMinAddressSpaceMiB * kMiB;
        EXPECT_EXIT(std::_Exit(Check(c.resource, c.soft, c.hard, c.says, need)),
                    ::testing::ExitedWithCode(0), "")
            << c.soft << '/' << c.hard;
    }
}

}  // namespace
