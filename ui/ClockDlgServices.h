// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "zones/NamedTimeZone.h"

#include "zones/PlaceData.h"
#include "zones/ZoneList.h"

class Clock;
class IconRenderers;
class KeyedStore;
class LocaleFormatter;
class MessageBoxes;
class NotificationArea;
class TimeZoneInfo;
class TimerService;

// What the settings window works through instead of globals: the application hands in
// the real ones, tests hand in fakes. Each service the window comes to need is one more
// reference here.
struct ClockDlgServices {
    KeyedStore& settings;
    MessageBoxes& messageBoxes;
    // The clock: the tray its icons go to, how they are drawn, its timer, the time and the
    // user's formats.
    NotificationArea& notificationArea;
    const IconRenderers& iconRenderers;
    TimerService& timers;
    const Clock& clock;
    const LocaleFormatter& formats;
    TimeZoneInfo& timeZone;
    // Reads zones.dat; the real one takes the first readable list of the working directory
    // and the XDG data folders (FindZoneFile).
    std::function<ZoneFileContents()> readZoneFile;
    // How long a start with stored settings waits for a tray before it shows the window:
    // the time the tray layer takes to choose between the protocols, and some.
    int traySearchMs = 3000;
    // The rules of a zone by its tz name, or nothing when this machine does not know it.
    std::function<std::unique_ptr<ZoneRules>(const std::string&)> findZone = FindNamedTimeZone;
    // The places the zone box searches, the zone list's entries first; called when the box
    // is first typed into.
    std::function<PlaceIndex(std::vector<Place>)> loadPlaces = [](std::vector<Place> list) {
        return LoadPlaceIndex(std::move(list));
    };
    // What the places lack (MissingPlaceData), said once when they are loaded.
    std::function<std::vector<UserText>()> missingPlaceData = [] { return MissingPlaceData(); };
};
