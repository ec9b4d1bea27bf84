// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ClockFace.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QLabel>

namespace {

// Builds the content both tests start from: a Tokyo time split into hour, minute, am/pm and day
// cells for drawing, the texts the spoken form is made of, and one further zone line; the caller
// picks the renderer.
ClockFaceContent Tokyo(Renderer renderer) {
    ClockFaceContent content;
    content.renderer = renderer;
    content.hourText = "10:";
    content.minuteText = "27";
    content.amPmText = "am";
    content.dayText = "+1";
    content.timeText = QStringLiteral("10:27 AM");
    content.zoneName = QStringLiteral("Tokyo (Japan)");
    content.dateText = QStringLiteral("Wednesday, December 16, 2026");
    content.furtherLines = {QStringLiteral("London (United Kingdom) - 1:27 AM")};
    return content;
}

}  // namespace

TEST(ClockFace, ReadsAsTheTimeWithTheZonesName) {
    ClockFace face;
    face.SetContent(Tokyo(Renderer::Led));
    // The spoken form is the zone name, a colon, the time text, a comma and the date text, and the
    // time widget's accessible name must carry the same string.
    const QString spoken = QStringLiteral("Tokyo (Japan): 10:27 AM, Wednesday, December 16, 2026");
    EXPECT_EQ(face.SpokenText(), spoken);
    const QWidget* time = face.findChild<QWidget*>(QStringLiteral("clockFaceTime"));
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->accessibleName(), spoken);
    const QLabel* further = face.findChild<QLabel*>(QStringLiteral("clockFaceFurtherZones"));
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(further->text(), QStringLiteral("London (United Kingdom) - 1:27 AM"));

    // With no zone name the spoken form starts at the time, and with no further lines their label
    // is hidden rather than left empty.
    ClockFaceContent unnamed = Tokyo(Renderer::Text);
    unnamed.zoneName.clear();
    unnamed.furtherLines.clear();
    face.SetContent(unnamed);
    EXPECT_EQ(face.SpokenText(), QStringLiteral("10:27 AM, Wednesday, December 16, 2026"));
    EXPECT_TRUE(further->isHidden());
}

TEST(ClockFace, DrawsEveryIconsCellLargeInTheLedShape) {
    ClockFace face;
    ClockFaceContent content = Tokyo(Renderer::Led);
    face.SetContent(content);
    QWidget* time = face.findChild<QWidget*>(QStringLiteral("clockFaceTime"));
    // Four cells and then two: the height stays and the width must grow by more than half, so with
    // two cells 100 pixels wide, four must pass 150.
    const QSize four = time->sizeHint();
    content.amPmText.clear();
    content.dayText.clear();
    face.SetContent(content);
    const QSize two = time->sizeHint();
    EXPECT_EQ(four.height(), two.height());
    EXPECT_GT(four.width(), two.width() * 3 / 2);
    // Large enough to read across a room, not a tray's 16 pixels.
    EXPECT_GE(two.height(), 48);

    // Renders the face onto white and counts pixels exactly in the window text colour inside the
    // time widget's rectangle; over 500 shows the digits are drawn in ink.
    face.resize(face.sizeHint());
    QImage picture(face.size(), QImage::Format_ARGB32);
    picture.fill(Qt::white);
    face.render(&picture);
    const QRgb ink = face.palette().color(QPalette::WindowText).rgb();
    int inkPixels = 0;
    const QRect digits = time->geometry();
    for (int y = digits.top(); y <= digits.bottom(); ++y)
        for (int x = digits.left(); x <= digits.right(); ++x)
            inkPixels += picture.pixel(x, y) == ink;
    EXPECT_GT(inkPixels, 500);
}
