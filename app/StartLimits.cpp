// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartLimits.h"

#include <sys/resource.h>

#include <QCoreApplication>
#include <QLocale>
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

QString Number(rlim_t value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qulonglong>(value));
}

}  // namespace

std::optional<std::string> RaiseStartLimits(std::string_view programName) {
    const std::string program(programName);
    if (!Raise(RLIMIT_NOFILE, kMinOpenFiles)) {
        //: An error on the command line, after "velmora: ". Keep "ulimit -n" as it is.
        return program + ": " +
               QCoreApplication::translate("CommandLine",
                                           "only %1 files may be open at once (ulimit -n), "
                                           "and the clock needs %2.")
                   .arg(Number(Current(RLIMIT_NOFILE)), Number(kMinOpenFiles))
                   .toStdString() +
               '\n';
    }
    constexpr rlim_t kMiB = 1024 * 1024;
    if (!Raise(RLIMIT_AS, kMinAddressSpaceMiB * kMiB)) {
        //: An error on the command line, after "velmora: ". MiB: mebibytes; keep
        //: "ulimit -v" as it is.
        return program + ": " +
               QCoreApplication::translate("CommandLine",
                                           "the address space is limited to %1 MiB (ulimit -v), "
                                           "and the clock needs %2 MiB.")
                   .arg(Number(Current(RLIMIT_AS) / kMiB), Number(kMinAddressSpaceMiB))
                   .toStdString() +
               '\n';
    }
    return std::nullopt;
}
