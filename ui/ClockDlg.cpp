// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ClockDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <utility>

#include "clock/Clock.h"
#include "clock/Difference.h"
#include "clock/Tick.h"
#include "res/Resources.h"
#include "res/Translations.h"
#include "settings/Autostart.h"
#include "settings/Settings.h"
#include "ui/DifferenceField.h"
#include "ui/MoreZonesEditor.h"
#include "ui/PlaceLoader.h"
#include "ui/ZoneSearchBox.h"
#include "ui/widgets/ComboBox.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui/widgets/SpinBox.h"
#include "ui_ClockDlg.h"

namespace {
bool InRange(int difference) {
    return Difference::FromHours(difference).has_value();
}
}  // namespace

CClockDlg::CClockDlg(const ClockDlgServices& services, QWidget* pParent)
    : QDialog(pParent), m_services(services), m_clock(m_services), m_moreZones(services.findZone) {
    connect(&m_clock, &ClockController::iconActivated, this, &CClockDlg::OnIconActivated);
    connect(&m_clock, &ClockController::timerFired, this, &CClockDlg::OnTimer);
    connect(&m_clock, &ClockController::inkChoiceChanged, this, &CClockDlg::inkChoiceChanged);
    m_pPlaces = std::make_unique<PlaceLoader>(m_services, this);
    const ClockSettings stored = ReadClockSettings(m_services.settings);
    m_nDifference = InRange(stored.difference) ? stored.difference : 0;
    if (!InRange(stored.difference)) m_storedOutOfRange = stored.difference;
    m_nShape = stored.shape;
    m_strZoneName = stored.zoneName;
    m_strZoneId = stored.zoneId;
    ApplyStoredZone();
    // A line of the file that could not be read, or further zones beyond all reason: said
    // once, and on the window's line unless the zone's own line takes it.
    QStringList notices;
    if (const std::string read = m_services.settings.ReadNotice(); !read.empty())
        notices << QString::fromStdString(read);
    if (stored.moreZonesRefused) notices << Translated(FurtherZonesRefusedMessage());
    for (const QString& notice : notices) {
        if (!m_pZone) SetZoneLine(notice);
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     notice.toLocal8Bit().constData());
    }
    m_bShowDay = ReadShowDaySetting(m_services.settings);
    CreateIconMenu();
    if (stored.moreZones) {
        SetMoreZones(*stored.moreZones);
    }
}

CClockDlg::~CClockDlg() {
    DeleteIconSet();
}

bool CClockDlg::HasPlaces() const {
    return m_pPlaces->Loaded();
}

bool CClockDlg::LoadingPlaces() const {
    return m_pPlaces->Loading();
}

void CClockDlg::ConnectCommands() {
    connect(ui->okButton, &QPushButton::clicked, this, &CClockDlg::OnOkButton);
    connect(ui->exitButton, &QPushButton::clicked, this, &CClockDlg::reject);
    connect(ui->zoneBox, &ComboBox::SelChange, this, &CClockDlg::OnSelChangeZone);
    connect(ui->aboutButton, &QPushButton::clicked, this, &CClockDlg::OnAboutButton);
    connect(ui->planButton, &QPushButton::clicked, this, &CClockDlg::ShowPlanner);
    // The shape buttons are one stop for Tab, the checked one; the arrow keys move within.
    connect(ui->shapeGroup, &QButtonGroup::buttonToggled, this, [this] {
        const bool none = ui->shapeGroup->checkedButton() == nullptr;
        for (QAbstractButton* button : ui->shapeGroup->buttons()) {
            const bool stop = button->isChecked() || (none && button == ui->shapeStandard);
            button->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    });
}

int CClockDlg::DoModal() {
    const bool shown = OnInitDialog();
    // The run may have been ended already, from a box that OnInitDialog showed.
    if (m_bEnded) return m_nResult;
    if (shown) {
        show();
    } else if (!m_bTrayPresent) {
        AwaitTray();
    }
    QEventLoop loop;
    m_pLoop = &loop;
    loop.exec();
    m_pLoop = nullptr;
    hide();
    return m_nResult;
}

bool CClockDlg::ShowsAtStart() const {
    return (m_nDifference == 0 && m_strZoneId.empty()) || m_storedOutOfRange.has_value();
}

void CClockDlg::AwaitTray() {
    // The desktop's tray may answer over D-Bus, or a panel's second protocol be awaited;
    // showing the window meanwhile would only flash it.
    m_pTrayWait = new QTimer(this);
    m_pTrayWait->setSingleShot(true);
    connect(m_pTrayWait, &QTimer::timeout, this, [this] {
        // A window the user opened meanwhile (a second launch while this one starts) is
        // theirs: it stays when the tray comes.
        if (m_bTrayPresent || isVisible()) return;
        ShowWindow();
        m_bShownForNoTray = true;
    });
    m_pTrayWait->start(m_services.traySearchMs);
}

void CClockDlg::EndDialog(int nResult) {
    m_nResult = nResult;
    m_bEnded = true;
    hide();
    if (m_pLoop) m_pLoop->exit(nResult);
}

bool CClockDlg::UpdateData(bool bSaveAndValidate) {
    return DoDataExchange(bSaveAndValidate);
}

int CClockDlg::CheckedShape() const {
    if (ui->shapeStandard->isChecked()) return 0;
    return ui->shapeLed->isChecked() ? 1 : -1;
}

void CClockDlg::CheckShape(int shape) {
    // An exclusive group refuses to lose its last checked button.
    ui->shapeGroup->setExclusive(false);
    ui->shapeStandard->setChecked(shape == 0);
    ui->shapeLed->setChecked(shape == 1);
    ui->shapeGroup->setExclusive(true);
}

bool CClockDlg::DoDataExchange(bool bSaveAndValidate) {
    if (!HasControls()) return true;

    if (!bSaveAndValidate) {
        ui->differenceBox->SetText(QString::number(m_storedOutOfRange.value_or(m_nDifference)));
        m_storedOutOfRange.reset();
        CheckShape(m_nShape);
        return true;
    }

    const DifferenceEntry entry = ReadForm();
    if (!entry.value) {
        FailExchange(entry.message);
        return false;
    }
    return true;
}

DifferenceEntry CClockDlg::ReadForm() {
    const DifferenceEntry entry = CheckDifferenceText(ui->differenceBox->text().toStdString());
    if (entry.value) {
        m_nDifference = *entry.value;
        m_nShape = CheckedShape();
    }
    return entry;
}

void CClockDlg::FailExchange(const UserText& message) {
    m_services.messageBoxes.Show(this, MessageIcon::Warning, Translated(message));
    SpinBox* edit = ui->differenceBox;
    // OK and the tick exchange with the window hidden: the user meets the box on the next show.
    if (isVisible()) {
        edit->setFocus();
    } else {
        m_pFocusOnShow = edit;
    }
    edit->selectAll();
}

bool CClockDlg::OnInitDialog() {
    // Before the zone list, so a list that cannot be read leaves the clock running.
    StartClock();
    m_bStarted = true;
    CheckZoneFile();
    if (!ShowsAtStart() || m_bEnded) return false;
    CreateControls();
    m_bFirstPaint = true;
    return true;
}

void CClockDlg::CreateControls() {
    if (HasControls()) return;
    InstallQtTranslations();
    ui = std::make_unique<Ui::SettingsWindow>();
    ui->setupUi(this);
    // A title and a close box, neither minimise nor maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_cbZone = ui->zoneBox;
    m_cbZone->SetDropDown(true);
    m_cbZone->SetSorted(true);
    ui->differenceBox->SetRange(Difference::kMin, Difference::kMax);
    NameAfterLabels();
    ConnectCommands();
    ConnectZoneEdits();
    UpdateData(false);
    CreateWindowMenu();
    setWindowIcon(ApplicationIcon(kWindowIconSize));
    ui->zoneBox->SetPlaces(*m_pPlaces);
    connect(ui->zoneBox, &ZoneSearchBox::zoneTyped, this, &CClockDlg::ApplyTypedZoneName);
    connect(ui->zoneBox, &ZoneSearchBox::placeChosen, this, &CClockDlg::OnPlaceChosen);
    FillZoneList();
    ui->moreZonesEditor->SetServices(*m_pPlaces, m_services.messageBoxes, m_services.findZone);
    FillMoreZoneList();
    // What the window says was decided before it existed.
    const QString line = std::exchange(m_strZoneLine, {});
    SetZoneLine(line);
    SetTrayPresent(m_bTrayPresent);
    ui->differenceBox->setFocus(Qt::TabFocusReason);
}

void CClockDlg::NameAfterLabels() {
    // Qt names a field after its label, but not the entry field inside a combo box, which
    // screen readers read out apart from the box.
    const auto name = [](const QLabel* label) {
        QString text = label->text();
        return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
            .remove(u'&')
            .replace(QStringLiteral("\x01"), QStringLiteral("&"));
    };
    ui->zoneBox->lineEdit()->setAccessibleName(name(ui->zoneLabel));
    ui->differenceBox->setAccessibleName(name(ui->differenceLabel));
}

void CClockDlg::paintEvent(QPaintEvent* event) {
    OnPaint();
    QDialog::paintEvent(event);
}

bool CClockDlg::HidesAtFirstPaint() const {
    return m_bFirstPaint && (m_nDifference != 0 || !m_strZoneId.empty()) && m_bTrayPresent;
}

void CClockDlg::OnPaint() {
    // Hidden from the event loop, not from inside the paint; without a tray the window
    // is the only way back in. A zone chosen by name is a setting too, even one level with
    // local time.
    if (HidesAtFirstPaint()) QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
    m_bFirstPaint = false;
}

void CClockDlg::hideEvent(QHideEvent* event) {
    // A focused box blinks its caret, a wake-up twice a second, and a hidden window must
    // not. QDialog's show hands its focus widget a focus-in of its own, activated or not;
    // where nothing activated the window (no window manager), no focus-out ever ends it.
    QWidget* focus = focusWidget();
    if (focus) {
        m_pFocusOnShow = focus;
        focus->clearFocus();
    }
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    if (focus) QCoreApplication::sendEvent(focus, &focusOut);
    if (m_pFocusedAtShow && m_pFocusedAtShow != focus) {
        QCoreApplication::sendEvent(m_pFocusedAtShow, &focusOut);
    }
    m_pPlaces->Release();
    QDialog::hideEvent(event);
}

void CClockDlg::showEvent(QShowEvent* event) {
    if (m_pFocusOnShow) {
        m_pFocusOnShow->setFocus(Qt::ActiveWindowFocusReason);
        // As a dialog gives the focus back to a text box: with the whole text selected.
        if (auto* edit = qobject_cast<QLineEdit*>(m_pFocusOnShow.data())) edit->selectAll();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(m_pFocusOnShow.data())) spin->selectAll();
        m_pFocusOnShow.clear();
    }
    m_pFocusedAtShow = focusWidget();
    // Read while the user finds the box, so that the first keystroke has them; not for the
    // show that only paints once before the window hides (see OnPaint).
    if (HasControls() && !HidesAtFirstPaint()) m_pPlaces->StartLoading();
    QDialog::showEvent(event);
}

void CClockDlg::OnIconActivated(TrayIcon::Reason reason) {
    // A double-click on XEmbed; on StatusNotifierItem the host's activation, its only click.
    if (reason == TrayIcon::Reason::DoubleClick || reason == TrayIcon::Reason::Activate)
        ShowWindow();
}

void CClockDlg::OnOkButton() {
    // A refused entry keeps the window open, with its message and the focus in the box;
    // nothing is saved until the entry is put right.
    if (!UpdateData(true)) return;
    // What the user typed is taken: a label typed later is a label over what is in force
    // now, not over a zone of an earlier visit of the window.
    m_typedFrom.reset();
    TakeMoreZoneList();
    if (m_bTrayPresent) hide();
    SaveSettings();
    // The icons and the tooltip show the new zone now, not at the next minute.
    OnTimer(ClockTimerId);
}

void CClockDlg::reject() {
    OnExit();
}

void CClockDlg::OnExit() {
    SaveSettings();
    EndDialog(0);
}

void CClockDlg::SaveSettings() {
    // The whole hours written for older builds are those of the zone right now.
    ShowZone(m_services.clock.Now());
    UpdateData(true);
    const QString report = WriteSettingsInForce();
    if (!report.isEmpty()) m_services.messageBoxes.Show(this, MessageIcon::Warning, report);
}

void CClockDlg::SaveSettingsQuietly() {
    if (!m_bStarted) return;  // nothing is in force but the store
    ShowZone(m_services.clock.Now());
    if (HasControls()) ReadForm();
    const QString report = WriteSettingsInForce();
    if (!report.isEmpty()) std::fprintf(stderr, "%s\n", report.toLocal8Bit().constData());
}

QString CClockDlg::WriteSettingsInForce() {
    if (HasControls()) m_strZoneName = m_cbZone->currentText().toStdString();
    ClockSettings values{m_nDifference, m_nShape, m_strZoneName, m_strZoneId};
    if (m_moreZones.Stored()) values.moreZones = MoreZones();
    const KeyedStore::WriteResult result = WriteClockSettings(m_services.settings, values);
    if (!result.ok)
        return Translated(SaveFailureMessage(m_services.settings.Location(), result.reason));
    return QString::fromStdString(result.notice);
}

void CClockDlg::OnEndSession() {
    SaveSettingsQuietly();
    // Open boxes run loops of their own inside the window's; each must end for the window's
    // run to end.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog != nullptr && dialog != this && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    }
    EndDialog(0);
}
