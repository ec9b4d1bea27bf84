// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PlannerDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cstdlib>

#include "clock/Clock.h"
#include "res/Translations.h"
#include "settings/Settings.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui_PlannerDlg.h"
#include "zones/PlanZones.h"

namespace {

// Instants here are counted in seconds: kHour is one hour and kReach, 604800, is the one week
// either side that SetInstant holds to.
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kReach = 7 * 86400;  // how far from now the planner looks

QDate DateOf(const WallClock& wall) {
    return QDate(wall.year, wall.month, wall.day);
}

// The long date format with abbreviated day and month names, for a line that pastes well.
QString Shortened(QString format) {
    // Only four-letter runs are shortened: "dddd, d MMMM yyyy" becomes "ddd, d MMM yyyy", and a
    // format already short stays as it is.
    format.replace(QLatin1String("dddd"), QLatin1String("ddd"));
    format.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
    return format;
}

std::vector<std::string> Words(const QString& list) {
    std::vector<std::string> words;
    // Pieces are trimmed after the split, so a translation "heute | heut" gives "heute" and
    // "heut".
    for (const QString& word : list.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        words.push_back(word.trimmed().toStdString());
    return words;
}

}  // namespace

PlannerDlg::PlannerDlg(PlannerServices services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::PlannerDlg>()),
      services_(std::move(services)),
      formats_(services_.locale) {
    // The form's widgets exist only after setupUi, and all below uses them.
    ui_->setupUi(this);
    setLocale(services_.locale);
    // Made once, so a later change of the locale's formats reaches the planner only in a new
    // window.
    shortDateFormat_ = Shortened(formats_.DateFormat());
    // What people type before a time, in their language and always in English.
    //: Typed before a time in the planner ("today 9"), lower case; more than one with "|".
    dayWords_.today = Words(tr("today"));
    //: Typed before a time in the planner ("tomorrow 9"), lower case; more than one with "|".
    dayWords_.tomorrow = Words(tr("tomorrow"));
    //: Typed before a time in the planner ("yesterday 9"), lower case; more than one with "|".
    dayWords_.yesterday = Words(tr("yesterday"));
    // The English words follow the translated ones, so "tomorrow 9" is read in any language.
    dayWords_.today.push_back("today");
    dayWords_.tomorrow.push_back("tomorrow");
    dayWords_.yesterday.push_back("yesterday");
    // Shown again only by ShowMessage with a text.
    ui_->messageLine->hide();
    connect(ui_->strip, &HourStrip::instantChosen, this, &PlannerDlg::SetInstant);
    connect(ui_->strip, &HourStrip::nowRequested, this, &PlannerDlg::BackToNow);
    connect(ui_->nowButton, &QPushButton::clicked, this, &PlannerDlg::BackToNow);
    connect(ui_->copyButton, &QPushButton::clicked, this, &PlannerDlg::CopyPlan);
    connect(ui_->workHoursEdit, &QLineEdit::editingFinished, this, &PlannerDlg::OnWorkHoursEdited);
    // In a field, Ctrl+C copies what is selected there, as in any field.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &PlannerDlg::CopyPlan);
    // Builds the rows and goes to now, so the window is whole before it is first shown.
    Reload();
}

PlannerDlg::~PlannerDlg() {
    // A field that loses the focus as the window goes says it was edited; nobody is left to
    // hear it.
    for (Row& row : rows_) row.field->disconnect(this);
    ui_->workHoursEdit->disconnect(this);
}

void PlannerDlg::ShowPlanner() {
    // A window already shown keeps its instant and whatever is being typed; only a hidden one
    // reads the settings again.
    if (!isVisible()) Reload();
    show();
    raise();
    activateWindow();
}

void PlannerDlg::Reload() {
    // The working hours come first, as BackToNow draws the strip's cells with them; the rows come
    // before BackToNow, which walks them.
    work_ = ReadWorkHoursSetting(services_.settings);
    ui_->workHoursEdit->setText(QString::fromStdString(FormatWorkHours(work_)));
    BuildRows();
    ShowMessage({});
    BackToNow();
    if (!rows_.empty()) rows_.front().field->setFocus();
}

void PlannerDlg::BuildRows() {
    // Deleting the widgets also takes them out of the grid, so the new rows can take the same
    // lines.
    for (Row& row : rows_) {
        delete row.nameLabel;
        delete row.field;
        delete row.offsetLabel;
    }
    rows_.clear();
    const std::string localId = services_.localZoneId();
    const ClockSettings settings = ReadClockSettings(services_.settings);
    const std::vector<FurtherZone> further =
        settings.moreZones.value_or(std::vector<FurtherZone>{});
    // The difference keeps its sign: 3 gives "+3", -2 gives "-2" and 0 gives "0".
    const QString hours = (settings.difference > 0 ? QStringLiteral("+") : QString()) +
                          QString::number(settings.difference);
    const QString here = localId.empty()
                             ? tr("Here")
                             : tr("Here (%1)").arg(QString::fromStdString(CityOfZoneId(localId)));
    std::vector<PlanZone> zones =
        PlanZones({.asked = std::nullopt,
                   .here = {here.toStdString(), localId, std::make_unique<LocalZoneRules>()},
                   .trayZoneId = settings.zoneId,
                   .trayName = settings.zoneName,
                   .trayDifference = settings.difference,
                   //: A tray zone kept as a plain difference from local time: "Local time +3 h".
                   .differenceName = tr("Local time %1 h").arg(hours).toStdString(),
                   .further = further},
                  services_.findZone);
    for (PlanZone& zone : zones)
        rows_.push_back({QString::fromStdString(zone.name), std::move(zone.rules)});

    // Line i of the grid holds row i: name in column 0, field in 1, offsets in 2.
    auto* grid = static_cast<QGridLayout*>(ui_->rowsBox->layout());
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const int line = static_cast<int>(i);
        row.nameLabel = new QLabel(row.name, ui_->rowsBox);
        row.field = new QLineEdit(ui_->rowsBox);
        row.field->setObjectName(QStringLiteral("rowField%1").arg(line));
        row.field->setAccessibleName(row.name);
        row.field->setToolTip(tr("Type a time there, such as 9, 9:30, 9pm, 21:00 or tomorrow 9"));
        // The label's shortcut key then puts the focus in its field.
        row.nameLabel->setBuddy(row.field);
        row.offsetLabel = new QLabel(ui_->rowsBox);
        grid->addWidget(row.nameLabel, line, 0);
        grid->addWidget(row.field, line, 1);
        grid->addWidget(row.offsetLabel, line, 2);
        // Enter sends both signals; the second finds the field no longer modified and OnRowEdited
        // returns at once.
        connect(row.field, &QLineEdit::returnPressed, this, [this, line] { OnRowEdited(line); });
        connect(row.field, &QLineEdit::editingFinished, this, [this, line] { OnRowEdited(line); });
        // The rows first, in order, then the strip and the rest as the form has them.
        if (previous != nullptr) setTabOrder(previous, row.field);
        previous = row.field;
    }
    grid->setColumnStretch(1, 1);
    // The last field goes to the strip, whose own successors stay as the form sets them.
    if (previous != nullptr) setTabOrder(previous, ui_->strip);
}

void PlannerDlg::BackToNow() {
    now_ = services_.clock.Now();
    for (Row& row : rows_) {
        // Each row's coming change is worked out from this now only, and is said until the next
        // BackToNow.
        const auto change = NextOffsetChange(*row.rules, now_);
        row.change = change ? ChangeText(*change) : QString();
    }
    // At 10:37 the strip starts at 10:00; the cells are drawn here because SetInstant redraws them
    // only when the instant leaves the strip.
    first_ = FloorTo(now_, kHour);
    UpdateCells();
    instant_ = now_ - 1;  // never equal, so the rows are shown
    SetInstant(now_);
}

void PlannerDlg::SetInstant(std::int64_t instant) {
    // An instant eight days ahead is held at now plus seven days, and the message says why.
    const std::int64_t held = std::clamp(instant, now_ - kReach, now_ + kReach);
    if (held != instant) {
        ShowMessage(tr("The planner looks one week back and one week ahead."));
    } else if (!ui_->messageLine->isHidden() && instant != instant_) {
        ShowMessage({});
    }
    // Nothing changed: the rows already show this instant.
    if (held == instant_) return;
    instant_ = held;
    // The strip follows an instant that leaves it by whole hours.
    const std::int64_t span = HourStrip::kColumns * kHour;
    if (instant_ < first_) {
        first_ = FloorTo(instant_, kHour);
        UpdateCells();
    } else if (instant_ >= first_ + span) {
        // This makes the strip's last column, first_ + span - kHour, begin at the instant's own
        // hour.
        first_ = FloorTo(instant_, kHour) - span + kHour;
        UpdateCells();
    }
    ShowRows();
}

void PlannerDlg::UpdateCells() {
    QStringList names;
    std::vector<std::vector<PlanCell>> cells;
    for (const Row& row : rows_) {
        names << row.name;
        // Each row gets kColumns hours of cells from first_, marked with the working hours.
        cells.push_back(PlanCells(*row.rules, first_, HourStrip::kColumns, work_));
    }
    ui_->strip->SetRows(names, std::move(cells), first_);
}

void PlannerDlg::ShowRows() {
    // Row 0 is the one every other row's offset is measured from; with no rows or no offset there,
    // no row shows one.
    const auto here = rows_.empty() ? std::nullopt : rows_.front().rules->OffsetAt(instant_);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        const auto wall = WallClockAt(*row.rules, instant_);
        const QString text = wall ? ShortDateTime(*wall) : QString();
        // What the user is typing stays until they are done with it.
        if (!(row.field->hasFocus() && row.field->isModified()) && row.field->text() != text) {
            row.field->setText(text);
            row.field->setModified(false);
        }
        // Offsets are in seconds: a row at UTC+9 against UTC+1 here gives 28800, said as "8 h
        // ahead".
        QString offset = i == 0 || !wall || !here ? QString() : OffsetText(wall->offset - *here);
        if (!row.change.isEmpty())
            offset = offset.isEmpty() ? row.change : tr("%1; %2").arg(offset, row.change);
        if (row.offsetLabel->text() != offset) row.offsetLabel->setText(offset);
        // RowSpoken reads the offset label, so this comes after the label is set.
        row.field->setAccessibleDescription(RowSpoken(static_cast<int>(i)));
    }
    ui_->strip->SetInstant(instant_, RowSpoken(0));
}

QString PlannerDlg::ShortDateTime(const WallClock& wall) const {
    return locale().toString(DateOf(wall), shortDateFormat_) + QLatin1Char(' ') +
           locale().toString(QTime(wall.hour, wall.minute), formats_.TimeFormat());
}

QString PlannerDlg::LongDateTime(const WallClock& wall) const {
    return locale().toString(DateOf(wall), formats_.DateFormat()) + QLatin1Char(' ') +
           locale().toString(QTime(wall.hour, wall.minute), formats_.TimeFormat());
}

QString PlannerDlg::OffsetText(std::int32_t ahead) const {
    if (ahead == 0) return tr("same time");
    // Seconds under a minute are dropped: -19800 gives 330 minutes, said as "5 h 30 min behind".
    const int minutes = std::abs(ahead) / 60;
    const QString hours = locale().toString(minutes / 60);
    if (minutes % 60 == 0)
        return ahead > 0 ? tr("%1 h ahead").arg(hours) : tr("%1 h behind").arg(hours);
    const QString rest = locale().toString(minutes % 60);
    return ahead > 0 ? tr("%1 h %2 min ahead").arg(hours, rest)
                     : tr("%1 h %2 min behind").arg(hours, rest);
}

QString PlannerDlg::ChangeText(const OffsetChange& change) const {
    // Said in the wall time the clocks show as they change: 02:00 when they go forward to 03:00.
    const WallClock wall = WallClockOf(change.at, change.before);
    const int minutes = std::abs(change.after - change.before) / 60;
    // A change of 60 minutes is said as "1 h", one of 30 as "30 min", and one of 90 as "90 min",
    // as it is not whole hours.
    const QString by = minutes % 60 == 0 ? tr("%1 h").arg(locale().toString(minutes / 60))
                                         : tr("%1 min").arg(locale().toString(minutes));
    return change.after > change.before
               ? tr("clocks go forward %1 on %2").arg(by, LongDateTime(wall))
               : tr("clocks go back %1 on %2").arg(by, LongDateTime(wall));
}

QString PlannerDlg::RowName(int row) const {
    // at() throws std::out_of_range for a row past the end.
    return rows_.at(static_cast<std::size_t>(row)).name;
}

QLineEdit* PlannerDlg::RowField(int row) const {
    return rows_.at(static_cast<std::size_t>(row)).field;
}

QString PlannerDlg::RowSpoken(int row) const {
    // Unlike RowName, a row out of range gives an empty text here, and a row with no time at the
    // instant gives its name alone.
    if (row < 0 || row >= RowCount()) return {};
    const Row& line = rows_[static_cast<std::size_t>(row)];
    const auto wall = WallClockAt(*line.rules, instant_);
    if (!wall) return line.name;
    const QString offset = line.offsetLabel->text();
    //: A planner row as a screen reader says it: the zone, its date and time, how far ahead.
    return offset.isEmpty() ? tr("%1, %2").arg(line.name, LongDateTime(*wall))
                            : tr("%1, %2, %3").arg(line.name, LongDateTime(*wall), offset);
}

QString PlannerDlg::PlanText() const {
    QString text;
    for (const Row& row : rows_) {
        const auto wall = WallClockAt(*row.rules, instant_);
        // A row with no time at the instant is left out; with no rows the text is empty.
        if (!wall) continue;
        text += row.name + QLatin1String("   ") + ShortDateTime(*wall) + QLatin1Char('\n');
    }
    return text;
}

void PlannerDlg::CopyPlan() {
    QApplication::clipboard()->setText(PlanText());
}

void PlannerDlg::OnRowEdited(int line) {
    Row& row = rows_.at(static_cast<std::size_t>(line));
    // Nothing typed since the field was last set: nothing to read.
    if (!row.field->isModified()) return;
    const std::string typed = row.field->text().trimmed().toStdString();
    const auto wall = WallClockAt(*row.rules, instant_);
    // The field's own text, untouched, names the instant already.
    if (wall && row.field->text() == ShortDateTime(*wall)) {
        row.field->setModified(false);
        return;
    }
    // The typed time is read in the row's own zone; the current instant and now are passed along,
    // as the text may name only a time or a day word.
    const auto instant =
        InstantOfTypedTime(*row.rules, typed, instant_, services_.clock.Now(), dayWords_);
    if (!instant) {
        ShowMessage(tr("\"%1\" is not a time the planner can read; write one such as 9, 9:30, "
                       "9pm, 21:00 or tomorrow 9.")
                        .arg(row.field->text()));
        // The field stays modified, so ShowRows does not write over it while it has the focus, and
        // the next key replaces the whole text.
        row.field->selectAll();
        return;
    }
    row.field->setModified(false);
    ShowMessage({});
    // SetInstant may hold the instant within the week, or return without ShowRows when it is
    // unchanged, hence the call below.
    SetInstant(*instant);
    // Moved or not, the field shows the time again instead of what was typed.
    ShowRows();
    const auto shown = WallClockAt(*row.rules, instant_);
    if (shown) row.field->setText(ShortDateTime(*shown));
    row.field->setModified(false);
}

void PlannerDlg::OnWorkHoursEdited() {
    const auto hours = ParseWorkHours(ui_->workHoursEdit->text().toStdString());
    // The hours in use stay, and the field keeps what was typed.
    if (!hours) {
        ShowMessage(tr("Write the working hours as two hours with a dash, such as 9-17."));
        return;
    }
    ShowMessage({});
    // The field shows the hours as FormatWorkHours writes them, even when they are the ones in
    // use.
    ui_->workHoursEdit->setText(QString::fromStdString(FormatWorkHours(*hours)));
    if (*hours == work_) return;
    work_ = *hours;
    // The new hours are in use before the write; a failed write only warns and leaves them so.
    UpdateCells();
    const KeyedStore::WriteResult result = WriteWorkHoursSetting(services_.settings, *hours);
    if (!result.ok) {
        const UserText text = SaveFailureMessage(services_.settings.Location(), result.reason);
        services_.messageBoxes.Show(this, MessageIcon::Warning, Translated(text));
    }
}

void PlannerDlg::ShowMessage(const QString& text) {
    ui_->messageLine->setText(text);
    // An empty text hides the line, so it takes no room.
    ui_->messageLine->setVisible(!text.isEmpty());
}
