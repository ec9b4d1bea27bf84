// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "zones/Plan.h"

// The planner's strip of hours: one band a zone, one column an hour, each zone's own hours
// shaded for night, work and the rest, the hours when everyone works marked above them, a
// zone's new date and its change of offset marked in the column where they happen, and a
// line at the chosen instant. Clicks, drags, the wheel and the keys ask to move the
// instant; the owner decides and shows the result with SetInstant. Right to left, later
// hours lie to the left.
class HourStrip : public QWidget {
    Q_OBJECT
public:
    explicit HourStrip(QWidget* parent = nullptr);

    // The bands: each zone's name and its cells from first, one an hour.
    void SetRows(const QStringList& names, std::vector<std::vector<PlanCell>> cells,
                 std::int64_t first);
    // The chosen instant, and what a screen reader says for it.
    void SetInstant(std::int64_t instant, const QString& spoken);

    std::int64_t Instant() const { return instant_; }
    std::int64_t First() const { return first_; }
    const QString& Spoken() const { return spoken_; }
    int Columns() const { return kColumns; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    static constexpr int kColumns = 24;

signals:
    // Left/Right a quarter hour, with Shift an hour, Page Up/Down a day, a click or a drag.
    void instantChosen(std::int64_t instant);
    // Home.
    void nowRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int NameWidth() const;
    int ColumnWidth() const;
    int BandHeight() const;
    // The left edge of the column's area (the strip's own x, right to left aware).
    double XOf(double column) const;
    std::int64_t InstantAtX(int x) const;
    void ChooseFromMouse(int x);

    QStringList names_;
    std::vector<std::vector<PlanCell>> cells_;
    std::vector<bool> allAtWork_;
    std::int64_t first_ = 0;
    std::int64_t instant_ = 0;
    QString spoken_;
};
