// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the idle measurement (scripts/measure-tray-idle.sh): the least a Qt
// tray clock does. Three tray icons, whose 16 x 16 images change just after every full
// minute, drawn without fonts; no window, no settings, no locale.
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>
#include <array>
#include <memory>

namespace {

constexpr int kSide = 16;

// One black bar for each of the low bits of value, so every minute gives new images.
QIcon Bars(int value) {
    QImage image(kSide, kSide, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int bit = 0; bit < 6; ++bit) {
        if ((value >> bit & 1) == 0) continue;
        for (int y = 2; y < kSide - 2; ++y) {
            image.setPixel(1 + bit * 2, y, qRgb(0, 0, 0));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    std::array<std::unique_ptr<QSystemTrayIcon>, 3> icons;
    const auto draw = [&icons] {
        const QDateTime now = QDateTime::currentDateTime();
        const int values[] = {now.time().hour(), now.time().minute(), now.time().hour() / 12};
        for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->setIcon(Bars(values[i]));
    };
    for (auto& icon : icons) icon = std::make_unique<QSystemTrayIcon>();
    draw();
    for (auto& icon : icons) icon->show();

    QTimer minute;
    minute.setSingleShot(true);
    minute.setTimerType(Qt::PreciseTimer);
    const auto arm = [&minute] {
        minute.start(60000 - static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 60000));
    };
    QObject::connect(&minute, &QTimer::timeout, [&] {
        draw();
        arm();
    });
    arm();
    return app.exec();
}
