// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clock/LocaleFormats.h"
#include "zones/LocalZone.h"
#include "zones/NamedTimeZone.h"
#include "zones/Plan.h"

class Clock;
class KeyedStore;
class MessageBoxes;
class QLabel;
class QLineEdit;
namespace Ui {
class PlannerDlg;
}

// What the planner works through: the settings it reads the zones from and keeps the
// working hours in, the time now, the user's formats and the zones' rules.
struct PlannerServices {
    KeyedStore& settings;
    const Clock& clock;
    MessageBoxes& messageBoxes;
    QLocale locale = QLocale::system();
    std::function<std::unique_ptr<ZoneRules>(const std::string&)> findZone = FindNamedTimeZone;
    // The local zone's tz name, which names the first row ("Here (Berlin)").
    std::function<std::string()> localZoneId = LocalZoneId;
};

// "Plan a Time": the kept zones (here, the tray's zone, the further zones) at one chosen
// instant, chosen on a strip of hours or by typing a time into a zone's field, within a
// week either side of now. Made when first opened; it runs no timer.
class PlannerDlg : public QDialog {
    Q_OBJECT
public:
    explicit PlannerDlg(PlannerServices services, QWidget* parent = nullptr);
    ~PlannerDlg() override;

    // Reads the zones and the working hours again, goes back to now and shows the window in
    // front; while it is shown already, only brings it forward.
    void ShowPlanner();
    // The zones and the working hours from the settings, at now.
    void Reload();

    std::int64_t Instant() const { return instant_; }
    // Moves to instant, held within a week of now.
    void SetInstant(std::int64_t instant);
    void BackToNow();

    // One line a zone: "Tokyo (Japan)   Wed, 16 Dec 2026 18:00".
    QString PlanText() const;
    void CopyPlan();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    QString RowName(int row) const;
    QLineEdit* RowField(int row) const;
    // As a screen reader reads the row: "Tokyo (Japan), Wednesday, 16 December 2026 18:00,
    // 9 h ahead".
    QString RowSpoken(int row) const;

private:
    struct Row {
        QString name;
        std::unique_ptr<ZoneRules> rules;
        QLabel* nameLabel = nullptr;
        QLineEdit* field = nullptr;
        QLabel* offsetLabel = nullptr;
        // Its clocks' next change within a week of now, said; empty when none comes.
        QString change = {};
    };
    void BuildRows();
    void ShowRows();
    void UpdateCells();
    void OnRowEdited(int row);
    void OnWorkHoursEdited();
    void ShowMessage(const QString& text);
    QString ShortDateTime(const WallClock& wall) const;
    QString LongDateTime(const WallClock& wall) const;
    QString OffsetText(std::int32_t ahead) const;
    QString ChangeText(const OffsetChange& change) const;

    std::unique_ptr<Ui::PlannerDlg> ui_;
    PlannerServices services_;
    LocaleFormats formats_;
    QString shortDateFormat_;
    DayWords dayWords_;
    WorkHours work_;
    std::vector<Row> rows_;
    std::int64_t now_ = 0;
    std::int64_t instant_ = 0;
    std::int64_t first_ = 0;  // the strip's first column
};
