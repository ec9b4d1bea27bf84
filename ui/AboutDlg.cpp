// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AboutDlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "res/Resources.h"
#include "res/Version.h"
#include "ui/widgets/MessageBoxes.h"
#include "ui_AboutDlg.h"

// The generated form is owned through ui, and licenseFiles is kept for ShowLicense.
CAboutDlg::CAboutDlg(QWidget* pParent, QStringList licenseFiles)
    : QDialog(pParent),
      ui(std::make_unique<Ui::AboutBox>()),
      m_licenseFiles(std::move(licenseFiles)) {
    ui->setupUi(this);
    // Only a title bar, system menu and close button are shown; the customize hint drops the
    // minimize and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const int large = style()->pixelMetric(QStyle::PM_LargeIconSize);
    ui->iconLabel->setPixmap(ApplicationIcon().pixmap(large, large));
    // The label's %1 is filled with the build's version string.
    ui->versionLabel->setText(ui->versionLabel->text().arg(QStringLiteral(VELMORA_VERSION)));
    connect(ui->licenseButton, &QPushButton::clicked, this, &CAboutDlg::ShowLicense);
}

CAboutDlg::~CAboutDlg() = default;

int CAboutDlg::DoModal() {
    ui->okButton->setFocus(Qt::TabFocusReason);
    // Any result other than Accepted counts as kIdCancel.
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

QStringList CAboutDlg::InstalledLicenseFiles() {
    // Beside the program's own prefix, so an install under another prefix finds its copy.
    const QString prefix = QCoreApplication::applicationDirPath() + QStringLiteral("/..");
    return {QDir::cleanPath(prefix + QStringLiteral("/share/doc/velmora/LICENSE")),
            QStringLiteral("/usr/share/common-licenses/GPL-3")};
}

void CAboutDlg::ShowLicense() {
    QString text;
    // The first file that opens ends the search, even if it is empty; empty text then leads to the
    // warning below.
    for (const QString& path : m_licenseFiles) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            text = QString::fromUtf8(file.readAll());
            break;
        }
    }
    if (text.isEmpty()) {
        QtMessageBoxes().Show(
            this, MessageIcon::Warning,
            tr("The license text is not installed. It can be read at %1.")
                .arg(QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")));
        return;
    }
    // The box lives on the stack and its child widgets are parented to it, so all of them are
    // freed when ShowLicense returns.
    QDialog box(this);
    box.setObjectName(QStringLiteral("licenseBox"));
    box.setWindowTitle(tr("License"));
    auto* view = new QPlainTextEdit(text, &box);
    view->setReadOnly(true);
    view->setAccessibleName(tr("License"));
    // The text's own lines, as the file sets them.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(view->font());
    // The minimum size is 82 widths of "x" across and 30 lines down, in the fixed-width font.
    view->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('x')) * 82, metrics.height() * 30);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &box);
    // Close emits rejected, which closes the box.
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(view);
    layout->addWidget(buttons);
    box.exec();
}
