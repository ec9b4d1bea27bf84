// SPDX-License-Identifier: GPL-3.0-or-later
// A small program of the tray layer for the end-to-end tests: three icons (101, 102, 104)
// added in this order, redrawn when the tray's icon size changes. It prints one line per
// event:
//   ink #rrggbb             the colour the icons' ink takes
//   ready                   all three icons added
//   size WxH                the icons were redrawn at this size
//   callback 1024 ID CLICK  a click on icon ID, in decimal: 513 a click, 515 a
//                           double-click, 516 the menu, 519 the middle button (the
//                           numbers the tests have always read)
#include <QApplication>
#include <cstdio>
#include <memory>
#include <vector>

#include "tray/Renderers.h"
#include "tray/TrayNotificationArea.h"

namespace {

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

void PrintClick(unsigned id, unsigned click) {
    std::printf("callback 1024 %u %u\n", id, click);
    std::fflush(stdout);
}

unsigned ClickNumber(TrayIcon::Reason reason) {
    switch (reason) {
        case TrayIcon::Reason::Click:
            return 0x201;
        case TrayIcon::Reason::DoubleClick:
        case TrayIcon::Reason::Activate:
            return 0x203;
        case TrayIcon::Reason::Secondary:
            return 0x207;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    TrayNotificationArea area;
    IconSizes sizes;
    std::vector<std::unique_ptr<TrayIcon>> icons;
    // Everything is drawn as LED glyphs, whose pixels the tests know exactly.
    const auto content = [&sizes](const DemoEntry& entry) {
        TrayIconContent shown;
        shown.pictures = RenderLedIcon(entry.text, sizes);
        shown.tip = QString::fromLatin1(entry.tip);
        return shown;
    };

    // One ink and no halo, so every pixel is known.
    area.SetInkChoice(InkChoice::Dark);
    std::printf("ink #000000\n");
    for (const auto& e : kEntries) {
        auto icon = area.AddIcon(QString::number(e.id), content(e));
        QObject::connect(icon.get(), &TrayIcon::activated, [id = e.id](TrayIcon::Reason reason) {
            PrintClick(id, ClickNumber(reason));
        });
        QObject::connect(icon.get(), &TrayIcon::menuRequested,
                         [id = e.id] { PrintClick(id, 0x204); });
        icons.push_back(std::move(icon));
    }
    std::printf("ready\n");
    std::fflush(stdout);

    QObject::connect(&area, &TrayNotificationArea::iconSizesChanged, [&](const IconSizes& now) {
        sizes = now;
        for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->Update(content(kEntries[i]));
        std::printf("size %dx%d\n", now.small.width, now.small.height);
        std::fflush(stdout);
    });
    return app.exec();
}
