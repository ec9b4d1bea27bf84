#pragma once

class KeyedStore;
class MessageBoxes;

// What the settings window works through instead of globals: the application hands in
// the real ones, tests hand in fakes. Each service the window comes to need is one more
// reference here.
struct ClockDlgServices {
    KeyedStore& settings;
    MessageBoxes& messageBoxes;
};
