// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps Qt's own StatusNotifierItem code out of the process. Our items speak that
// protocol themselves; Qt's tray icon is used for XEmbed only, and the platform theme
// would otherwise ask the session bus's watcher, waiting up to 25 s on the main thread,
// whether a host is there the first time a tray icon is made. With a watcher that never
// answers that froze the clock. Call once, after the application object exists and
// before the first tray icon.
void KeepQtOffItsDBusTray();
