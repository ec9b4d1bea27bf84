#pragma once

class Clock;
class IconRenderers;
class KeyedStore;
class LocaleFormatter;
class MessageBoxes;
class NotificationArea;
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
};
