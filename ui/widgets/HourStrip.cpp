// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/HourStrip.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTime>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Instants are counted in seconds, so a quarter hour is 900, an hour 3600 and a day 86400; the
// quarter is the grid that clicks, drags and the plain arrow keys land on.
constexpr std::int64_t kQuarter = 900;
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;
// Bands start at kTopMark + 2, which leaves a two-pixel gap between this mark and the first band.
constexpr int kTopMark = 4;  // the everyone-at-work mark above the bands

QColor Blend(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - share) + b.redF() * share),
                            static_cast<float>(a.greenF() * (1 - share) + b.greenF() * share),
                            static_cast<float>(a.blueF() * (1 - share) + b.blueF() * share));
}

// A slider to screen readers: its value is the chosen instant, said as a time.
class HourStripAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // Presents the strip with the Slider role, so its value, range and step below are what
    // assistive tools read and set.
    explicit HourStripAccessible(HourStrip* strip)
        : QAccessibleWidget(strip, QAccessible::Slider) {}

    // Only the value interface is handed out here; every other interface type is left to
    // QAccessibleWidget.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        // The value is read out as the owner's spoken text from SetInstant, not as a number of
        // minutes.
        if (t == QAccessible::Value) return Strip()->Spoken();
        return QAccessibleWidget::text(t);
    }
    // Minutes from the first column.
    QVariant currentValue() const override {
        // For example, an instant 5400 seconds after the first column gives 90.
        return static_cast<int>((Strip()->Instant() - Strip()->First()) / 60);
    }
    void setCurrentValue(const QVariant& value) override {
        // Minutes are turned back into seconds from the first column and only requested through
        // instantChosen, as keys and clicks are; the owner decides and answers with SetInstant.
        emit Strip()->instantChosen(Strip()->First() + std::int64_t{value.toInt()} * 60);
    }
    // 24 × 60 − 15 = 1425 minutes, the last quarter of the last column, the same limit InstantAtX
    // clamps to.
    QVariant maximumValue() const override { return HourStrip::kColumns * 60 - 15; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 15; }

private:
    // widget() is the strip given to the constructor, so the cast holds.
    HourStrip* Strip() const { return static_cast<HourStrip*>(widget()); }
};

// Answers only for objects whose class name is exactly HourStrip; null lets other factories and
// Qt's defaults handle everything else.
QAccessibleInterface* StripAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("HourStrip") && object != nullptr && object->isWidgetType())
        return new HourStripAccessible(static_cast<HourStrip*>(object));
    return nullptr;
}

}  // namespace

HourStrip::HourStrip(QWidget* parent) : QWidget(parent) {
    // The static local is initialised once per process, so the accessibility factory is installed
    // once however many strips are created.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(StripAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    // Strong focus takes focus both by Tab and by click, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    // Width expands with the window; height stays at the size hint computed from the rows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HourStrip::SetRows(const QStringList& names, std::vector<std::vector<PlanCell>> cells,
                        std::int64_t first) {
    // The cells are taken by value and moved in; allAtWork_ is derived from them once here, so
    // painting only reads it.
    names_ = names;
    cells_ = std::move(cells);
    first_ = first;
    allAtWork_ = EveryoneAtWork(cells_);
    // The number of rows sets the height and the names set NameWidth, so the layout must be asked
    // again.
    updateGeometry();
    update();
}

void HourStrip::SetInstant(std::int64_t instant, const QString& spoken) {
    // Screen readers are told only when the instant really moves; a new spoken text alone just
    // repaints.
    const bool moved = instant != instant_;
    instant_ = instant;
    spoken_ = spoken;
    update();
    if (moved && QAccessible::isActive()) {
        // Reports minutes from the first column, the same scale as currentValue.
        QAccessibleValueChangeEvent event(this, static_cast<int>((instant_ - first_) / 60));
        QAccessible::updateAccessibility(&event);
    }
}

// Width of the widest name, capped at 18 average character widths, plus 8 pixels; longer names are
// elided when painted. With 6-pixel characters the name area is at most 108 + 8 = 116.
int HourStrip::NameWidth() const {
    int widest = 0;
    for (const QString& name : names_)
        widest = std::max(widest, fontMetrics().horizontalAdvance(name));
    return std::min(widest, fontMetrics().averageCharWidth() * 18) + 8;
}

int HourStrip::ColumnWidth() const {
    // Columns share what is left after the names, but never drop below the width of "00:00" plus
    // 4, so in a narrow window the columns can run past the strip's edge.
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 4;
    return std::max(least, (width() - NameWidth()) / kColumns);
}

int HourStrip::BandHeight() const {
    // Room for two lines of text, the day name above and the hour below, plus 6 pixels.
    return fontMetrics().height() * 2 + 6;
}

QSize HourStrip::minimumSizeHint() const {
    const int least = fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 4;
    // At least one band of height, so the strip keeps a size before any rows are set.
    return {NameWidth() + least * kColumns,
            kTopMark + 2 + BandHeight() * static_cast<int>(std::max<qsizetype>(names_.size(), 1))};
}

QSize HourStrip::sizeHint() const {
    // Same as the minimum; extra width comes only through the Expanding policy.
    return minimumSizeHint();
}

// Right to left, x is measured from the right edge, so the value is the column's right edge and
// callers subtract a column width. For example, with width 600, names 100 and columns 20, column 2
// is at 140 left to right and at 460 right to left.
double HourStrip::XOf(double column) const {
    const double x = NameWidth() + column * ColumnWidth();
    return isRightToLeft() ? width() - x : x;
}

// Inverse of XOf, floored to a quarter: with names 100 and columns 20, x = 147 gives column 2.35,
// and 2.35 × 3600 / 900 = 9.4 floors to 9, so first + 8100 seconds.
std::int64_t HourStrip::InstantAtX(int x) const {
    const double along = isRightToLeft() ? width() - x : x;
    double column = (along - NameWidth()) / ColumnWidth();
    // Clicks on the name area clamp to the first column, and clicks past the end clamp to the last
    // quarter.
    column = std::clamp(column, 0.0, kColumns - 0.25);
    const auto seconds =
        static_cast<std::int64_t>(std::floor(column * kHour / kQuarter)) * kQuarter;
    return first_ + seconds;
}

void HourStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor text = colours.color(QPalette::Text);
    const QColor highlight = colours.color(QPalette::Highlight);
    // Night darker than the rest in light themes and darker still in dark ones; work tinted.
    const QColor night = Blend(base, colours.color(QPalette::Shadow), 0.28);
    const QColor work = Blend(base, highlight, 0.30);
    const QColor mark = colours.color(QPalette::Link);
    // Unknown cells are filled with this same window colour, so they look empty.
    painter.fillRect(rect(), colours.color(QPalette::Window));

    const int column = ColumnWidth();
    const int band = BandHeight();
    const int nameWidth = NameWidth();
    const bool rtl = isRightToLeft();
    QFont small = font();
    // Smaller type for the day names drawn above the hours.
    small.setPointSizeF(font().pointSizeF() * 0.8);

    // Right to left, a column spans from x − column to x, hence the shift.
    for (std::size_t i = 0; i < allAtWork_.size(); ++i) {
        if (!allAtWork_[i]) continue;
        const double x = XOf(static_cast<double>(i));
        painter.fillRect(QRectF(rtl ? x - column : x, 0, column, kTopMark), highlight);
    }
    const QLocale locale = this->locale();
    for (std::size_t row = 0; row < cells_.size(); ++row) {
        const int top = kTopMark + 2 + static_cast<int>(row) * band;
        // The names sit on the leading side, 6 pixels narrower than NameWidth to leave a gap
        // before the first column.
        const QRect nameRect(rtl ? width() - nameWidth : 0, top, nameWidth - 6, band);
        painter.setPen(colours.color(QPalette::WindowText));
        painter.setFont(font());
        // names_.value gives an empty string for a row that has no name.
        painter.drawText(nameRect, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                         fontMetrics().elidedText(names_.value(static_cast<qsizetype>(row)),
                                                  Qt::ElideRight, nameRect.width()));
        const auto& cells = cells_[row];
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const PlanCell& cell = cells[i];
            const double x = XOf(static_cast<double>(i));
            // One pixel narrower and two shorter than the cell, which leaves grid lines between
            // the boxes.
            const QRectF box(rtl ? x - column : x, top, column - 1, band - 2);
            if (!cell.known) {
                painter.fillRect(box, colours.color(QPalette::Window));
                continue;
            }
            // Any kind other than Night or Work is shaded with the plain base colour.
            painter.fillRect(box, cell.kind == HourKind::Night  ? night
                                  : cell.kind == HourKind::Work ? work
                                                                : base);
            painter.setPen(text);
            painter.setFont(font());
            // In the locale's digits, as the rest of the window.
            const QString hour = cell.wall.minute == 0
                                     ? locale.toString(cell.wall.hour)
                                     : locale.toString(QTime(cell.wall.hour, cell.wall.minute),
                                                       QStringLiteral("H:mm"));
            // The hour goes in the lower half of the box; the top half is left for the day name.
            painter.drawText(box.adjusted(0, band / 2 - 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             hour);
            painter.setFont(small);
            if (cell.newDay) {
                // The date where the zone's day begins, or in the first column.
                const QString day = locale.dayName(cell.wall.weekday == 0 ? 7 : cell.wall.weekday,
                                                   QLocale::ShortFormat);
                painter.drawText(box.adjusted(2, 0, 0, 0), Qt::AlignHCenter | Qt::AlignTop, day);
                // No divider in the first column, where the strip's own edge already bounds the
                // day.
                if (i > 0) {
                    painter.setPen(QPen(text, 1));
                    painter.drawLine(QPointF(x, top), QPointF(x, top + band - 2));
                }
            }
            // A dashed line in the middle of the column marks where the zone's offset changes.
            if (cell.offsetChanges) {
                painter.setPen(QPen(mark, 2, Qt::DashLine));
                const double middle = box.center().x();
                painter.drawLine(QPointF(middle, top), QPointF(middle, top + band - 2));
            }
        }
    }

    // Placed at a fractional column: an instant 90 minutes after the first column draws at column
    // 1.5.
    const double at = XOf(static_cast<double>(instant_ - first_) / kHour);
    painter.setPen(QPen(highlight, 2));
    painter.drawLine(QPointF(at, 0), QPointF(at, height()));
    // The strip paints itself, so it draws its own dotted focus frame.
    if (hasFocus()) {
        painter.setPen(QPen(text, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void HourStrip::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const std::int64_t step = shift ? kHour : kQuarter;
    // Right to left, Right steps back in time, so the arrows follow the direction shown on screen.
    const int forward = isRightToLeft() ? -1 : 1;
    // A step lands on the grid of its size, so one odd minute does not stay in every move.
    const auto stepBy = [&](std::int64_t by) {
        // Going backward from an instant off the grid stops on the grid line at or before it; from
        // an instant on the grid, the whole step is taken.
        const std::int64_t onGrid = FloorTo(instant_, step);
        emit instantChosen(by < 0 && onGrid != instant_ ? onGrid : onGrid + by);
    };
    switch (event->key()) {
        case Qt::Key_Right:
            stepBy(forward * step);
            break;
        case Qt::Key_Left:
            stepBy(-forward * step);
            break;
        case Qt::Key_PageDown:
            // Page keys move exactly a day and keep the instant's minutes, off the grid or not.
            emit instantChosen(instant_ + kDay);
            break;
        case Qt::Key_PageUp:
            emit instantChosen(instant_ - kDay);
            break;
        case Qt::Key_Home:
            // The strip does not know the clock; the owner supplies the current time.
            emit nowRequested();
            break;
        default:
            // Other keys, such as Tab, go to QWidget, and the return skips the accept below.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void HourStrip::ChooseFromMouse(int x) {
    const std::int64_t chosen = InstantAtX(x);
    // Emits only when the quarter changes, so a drag within one quarter sends nothing more.
    if (chosen != instant_) emit instantChosen(chosen);
}

void HourStrip::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    // A click gives the strip focus, so the keys act on it next.
    setFocus(Qt::MouseFocusReason);
    ChooseFromMouse(qRound(event->position().x()));
}

void HourStrip::mouseMoveEvent(QMouseEvent* event) {
    // Without mouse tracking, moves arrive only while a button is held; only the left button
    // drags.
    if (event->buttons() & Qt::LeftButton) ChooseFromMouse(qRound(event->position().x()));
}

void HourStrip::wheelEvent(QWheelEvent* event) {
    // One notch is 120 units; finer wheel steps that add up to less than a notch are dropped.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) return;
    // Turning the wheel away from the user moves back an hour a notch, starting from the quarter
    // grid; the direction is not mirrored right to left.
    emit instantChosen(FloorTo(instant_, kQuarter) - notches * kHour);
    event->accept();
}

void HourStrip::changeEvent(QEvent* event) {
    // The font and the direction change the names' and columns' widths, so the layout is asked
    // again before the event is passed on.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange)
        updateGeometry();
    QWidget::changeEvent(event);
}
