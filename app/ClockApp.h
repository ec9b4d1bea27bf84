// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The application: names the program, runs the settings window as its only window and
// ends with it. A QApplication must exist before InitInstance runs.
class CClockApp {
public:
    // showPlanner: velmora --plan, which asks a running clock for its planner, or shows it
    // at the start of this one.
    explicit CClockApp(bool showPlanner = false) : showPlanner_(showPlanner) {}

    // The executable's name without folder and extension, so a renamed copy keeps
    // settings of its own.
    static QString ApplicationName();

    // Runs the whole life of the program. False, as there is nothing left to run after.
    bool InitInstance();

private:
    bool showPlanner_;
};
