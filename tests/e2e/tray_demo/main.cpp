// SPDX-License-Identifier: GPL-3.0-or-later
// A small program of the tray layer for the end-to-end tests: three icon entries (101,
// 102, 104) added in this order, redrawn when the tray's icon size changes. It prints
// one line per event:
//   ink #rrggbb            the colour the icons' ink takes
//   ready                  all three entries added
//   size WxH               the icons were redrawn at this size
//   callback MSG ID MOUSE  a tray callback, in decimal
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "tray/NotifyIcon.h"
#include "tray/Renderers.h"
#include "tray/TrayNotificationArea.h"

namespace {

// Everything is drawn as LED glyphs, whose pixels the tests know exactly.
class DemoRenderers : public IconRenderers {
public:
    IconHandle RenderText(const std::string& text) const override { return RenderLed(text); }
    IconHandle RenderLed(const std::string& text) const override {
        return RenderLedIcon(text, sizes);
    }
    IconSizes sizes;
};

class PrintingWindow : public MessageWindow {
public:
    void HandleMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
        std::printf("callback %u %ju %jd\n", message, static_cast<std::uintmax_t>(wParam),
                    static_cast<std::intmax_t>(lParam));
        std::fflush(stdout);
    }
};

struct DemoEntry {
    unsigned id;
    const char* text;
    const char* tip;
};
constexpr DemoEntry kEntries[] = {
    {101, "12:", "Entry 101 hours"},
    {102, "34", "Entry 102 minutes"},
    {104, "pm", "Entry 104 marker"},
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    TrayNotificationArea area;
    DemoRenderers renderers;
    PrintingWindow window;
    std::vector<std::unique_ptr<CNotifyIcon>> entries;

    // One ink and no halo, so every pixel is known.
    area.SetInkChoice(InkChoice::Dark);
    std::printf("ink #000000\n");
    for (const auto& e : kEntries) {
        auto entry = std::make_unique<CNotifyIcon>(e.id, area, renderers);
        entry->SetLedIcon(e.text);
        entry->SetNotification(&window, msg::kUser);
        entry->SetTipText(e.tip);
        entry->Add();
        entries.push_back(std::move(entry));
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QObject::connect(&area, &TrayNotificationArea::iconSizesChanged, [&](const IconSizes& sizes) {
        renderers.sizes = sizes;
        const IconSize size = sizes.small;
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->SetLedIcon(kEntries[i].text);
        std::printf("size %dx%d\n", size.width, size.height);
        std::fflush(stdout);
    });
    return app.exec();
}
