#pragma once

#include <functional>
#include <string_view>

#include "res/Strings.h"

class KeyedStore;
class MessageBoxes;

// What the settings window works through instead of globals: the application hands in
// the real ones, tests hand in fakes. Each service the window comes to need is one more
// reference here.
struct ClockDlgServices {
    KeyedStore& settings;
    MessageBoxes& messageBoxes;
    // The string table; tests hand in one of their own.
    std::function<std::string_view(int)> loadString = LoadStringResource;
};
