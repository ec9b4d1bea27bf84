// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/ClockFace.h"

#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "tray/LedRaster.h"

namespace {

// One seven-segment cell as tall as two lines of large text, square as in the tray.
constexpr int kLedCell = 56;

}  // namespace

// The time itself. Its pictures are made when the content changes, once a minute, and
// only painted otherwise.
class ClockFace::Digits final : public QWidget {
public:
    // Fixed vertically, so the layout gives it exactly the height its sizeHint reports; it only
    // displays, so it never takes the focus.
    explicit Digits(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFocusPolicy(Qt::NoFocus);
    }

    // In LED mode each non-empty piece (hour, minute, am/pm, day) is rasterized into a
    // kLedCell-square mask and kept, so painting never rasterizes; a piece for which RasterizeLed
    // yields nothing is skipped, so there may be fewer than four cells. updateGeometry makes the
    // layout ask for the new sizeHint.
    void Set(const ClockFaceContent& content) {
        content_ = content;
        cells_.clear();
        if (content.renderer == Renderer::Led) {
            for (const std::string* text :
                 {&content.hourText, &content.minuteText, &content.amPmText, &content.dayText}) {
                if (text->empty()) continue;
                if (const auto mask = RasterizeLed(*text, {kLedCell, kLedCell}))
                    cells_.push_back(*mask);
            }
        }
        updateGeometry();
        update();
    }

    QSize sizeHint() const override {
        if (content_.renderer == Renderer::Led) {
            const int cells = static_cast<int>(cells_.size());
            // Cells plus a quarter-cell gap between neighbours: 3 cells give 3*56 + 2*14 = 196
            // pixels. With no cells the sum is -14, clamped to 0.
            return {std::max(0, cells * kLedCell + (cells - 1) * kLedCell / 4), kLedCell};
        }
        // The large text's advance plus 8 pixels of room, and one line of the large font high.
        return {QFontMetrics(LargeFont()).horizontalAdvance(FontText()) + 8,
                QFontMetrics(LargeFont()).height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        if (content_.renderer == Renderer::Text) {
            painter.setFont(LargeFont());
            painter.setPen(ink);
            painter.drawText(rect(), Qt::AlignCenter, FontText());
            return;
        }
        // Digits read left to right in every language, as on the panel.
        const QSize hint = sizeHint();
        // Centres the row of cells as sizeHint measured it; a narrower widget gives a negative
        // start and the cells overflow both sides evenly.
        int x = (width() - hint.width()) / 2;
        const int y = (height() - kLedCell) / 2;
        for (const IconMask& mask : cells_) {
            for (int row = 0; row < mask.Height(); ++row) {
                // Each row is painted as runs of ink, one 1-pixel-high rectangle per run rather
                // than one per pixel. The pixel at end is not ink (or lies past the width), so the
                // scan resumes after it.
                for (int column = 0; column < mask.Width();) {
                    int end = column;
                    while (end < mask.Width() && mask.IsInk(end, row)) ++end;
                    if (end > column) painter.fillRect(x + column, y + row, end - column, 1, ink);
                    column = end + 1;
                }
            }
            // The same step as sizeHint's: a cell plus a quarter-cell gap.
            x += kLedCell + kLedCell / 4;
        }
    }

private:
    QFont LargeFont() const {
        QFont large = font();
        // Three and a half times the widget's own point size, so the time follows the user's font
        // setting.
        large.setPointSizeF(large.pointSizeF() * 3.5);
        large.setBold(true);
        return large;
    }
    QString FontText() const {
        QString text = content_.timeText;
        if (!content_.dayText.empty())
            text += QChar(' ') + QString::fromStdString(content_.dayText);
        // The time keeps its own order in a right-to-left window.
        return QChar(0x2066) + text + QChar(0x2069);
    }

    ClockFaceContent content_;
    std::vector<IconMask> cells_;
};

ClockFace::ClockFace(QWidget* parent)
    : QWidget(parent),
      digits_(new Digits(this)),
      zoneLine_(new QLabel(this)),
      dateLine_(new QLabel(this)),
      furtherLines_(new QLabel(this)) {
    // Object names let style sheets and tests find each part.
    setObjectName(QStringLiteral("clockFace"));
    digits_->setObjectName(QStringLiteral("clockFaceTime"));
    zoneLine_->setObjectName(QStringLiteral("clockFaceZone"));
    dateLine_->setObjectName(QStringLiteral("clockFaceDate"));
    furtherLines_->setObjectName(QStringLiteral("clockFaceFurtherZones"));
    QFont zoneFont = zoneLine_->font();
    zoneFont.setPointSizeF(zoneFont.pointSizeF() * 1.4);
    zoneLine_->setFont(zoneFont);
    // Plain text, so that a zone name or date holding markup shows as written; word wrap lets long
    // zone lists fit the window's width.
    for (QLabel* label : {zoneLine_, dateLine_, furtherLines_}) {
        label->setAlignment(Qt::AlignHCenter);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    // Top to bottom: zone name, the time, its date, then the further zones.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(zoneLine_);
    layout->addWidget(digits_);
    layout->addWidget(dateLine_);
    layout->addWidget(furtherLines_);
}

void ClockFace::SetContent(const ClockFaceContent& content) {
    // SetContent is called on every tick; unchanged content costs no rasterizing, relayout or
    // repaint.
    if (content == content_) return;
    content_ = content;
    digits_->Set(content);
    zoneLine_->setText(content.zoneName);
    // An empty line is hidden, so the layout leaves no gap for it.
    zoneLine_->setVisible(!content.zoneName.isEmpty());
    dateLine_->setText(content.dateText);
    furtherLines_->setText(content.furtherLines.join(QChar('\n')));
    furtherLines_->setVisible(!content.furtherLines.isEmpty());
    // Set on both the digits and the face, so a screen reader gets the same text whichever it
    // lands on.
    digits_->setAccessibleName(SpokenText());
    setAccessibleName(SpokenText());
}

QString ClockFace::SpokenText() const {
    const QString time = content_.timeText + QStringLiteral(", ") + content_.dateText;
    return content_.zoneName.isEmpty() ? time : content_.zoneName + QStringLiteral(": ") + time;
}
