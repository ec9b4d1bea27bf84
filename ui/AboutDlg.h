// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

namespace Ui {
class AboutBox;
}

// The About box: the program's icon, name and version, its licence with a way to read it,
// the source of the place names, and OK. It keeps no state; each opening is a box of its own.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kIdOk = 1;
    static constexpr int kIdCancel = 2;

    // The box belongs to pParent and opens centred over it. The licence shown is the first
    // of licenseFiles that can be read.
    explicit CAboutDlg(QWidget* pParent = nullptr,
                       QStringList licenseFiles = InstalledLicenseFiles());
    ~CAboutDlg() override;

    // Shows the box modally and returns when it closes: kIdOk for OK and Enter, kIdCancel
    // for Esc and the close box. The event loop runs on meanwhile, timers included.
    int DoModal();

    // The licence as the package installs it, then the system's copy of the GPL.
    static QStringList InstalledLicenseFiles();

    // The licence's text in a box of its own over this one.
    void ShowLicense();

private:
    std::unique_ptr<Ui::AboutBox> ui;
    QStringList m_licenseFiles;
};
