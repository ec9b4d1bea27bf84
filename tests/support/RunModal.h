// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <QTimer>
#include <functional>

#include "ui/ClockDlg.h"

// Runs the settings window's own loop with script inside it, once the loop is up, and
// returns the run's result. A run that does not end within 20 s is ended and fails.
inline int RunModal(CClockDlg& dlg, const std::function<void()>& script) {
    QTimer::singleShot(0, &dlg, script);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dlg, [&dlg] {
        ADD_FAILURE() << "the window's run did not end";
        dlg.EndDialog(-1);
    });
    watchdog.start(20000);
    return dlg.DoModal();
}
