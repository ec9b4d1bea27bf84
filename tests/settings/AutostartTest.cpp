// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Autostart.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include "settings/AutostartEntry.h"

namespace {

// The user folder and system folder lie inside the temporary root. The program path and working
// directory are only text written into entries.
class AutostartTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return root.filePath(name); }

    void WriteFile(const QString& path, const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A missing file reads as an empty string, the same as an empty file.
    std::string ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

    QTemporaryDir root;
    const QString program = QStringLiteral("/usr/bin/velmora");
    Autostart autostart{program,
                        Path("config/autostart"),
                        {Path("xdg/autostart")},
                        QStringLiteral("/usr/share/velmora")};
};

TEST_F(AutostartTest, SwitchingOnWritesAnEntryThatSwitchingOffRemoves) {
    EXPECT_FALSE(autostart.IsEnabled());
    ASSERT_EQ(autostart.SetEnabled(true), std::nullopt);
    EXPECT_TRUE(autostart.IsEnabled());
    const std::string text = ReadFile(Path("config/autostart/velmora.desktop"));
    EXPECT_NE(text.find("\nExec=/usr/bin/velmora\nTryExec=/usr/bin/velmora\n"), std::string::npos)
        << text;
    // QDir::Hidden also lists dot files, so a leftover temporary file of either kind would show
    // here.
    EXPECT_EQ(QDir(Path("config/autostart")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"velmora.desktop"})
        << "no temporary file left behind";

    ASSERT_EQ(autostart.SetEnabled(false), std::nullopt);
    EXPECT_FALSE(autostart.IsEnabled());
    EXPECT_FALSE(QFile::exists(Path("config/autostart/velmora.desktop")));
}

TEST_F(AutostartTest, ASystemWideEntryIsHiddenAndShownAgain) {
    WriteFile(Path("xdg/autostart/velmora.desktop"),
              "[Desktop Entry]\nType=Application\nName=Velmora\nExec=velmora\n");
    // A visible system entry alone already counts as switched on.
    EXPECT_TRUE(autostart.IsEnabled());

    ASSERT_EQ(autostart.SetEnabled(false), std::nullopt);
    EXPECT_FALSE(autostart.IsEnabled());
    // Switching off hides the system entry through a user entry of the same name, since the
    // system's file is left in place.
    EXPECT_TRUE(autostart::ParseEntry(ReadFile(Path("config/autostart/velmora.desktop"))).hidden);
    EXPECT_NE(ReadFile(Path("xdg/autostart/velmora.desktop")), "") << "the system's file is kept";

    ASSERT_EQ(autostart.SetEnabled(true), std::nullopt);
    EXPECT_TRUE(autostart.IsEnabled());
}

TEST_F(AutostartTest, AFolderThatCannotBeMadeIsReportedAndChangesNothing) {
    // A regular file stands at the folder's path, so the folder cannot be made. The error must
    // name it, and the file is left as it was.
    WriteFile(Path("config/autostart"), "a file where the folder should be");
    const std::optional<QString> error = autostart.SetEnabled(true);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(Path("config/autostart"))) << error->toStdString();
    EXPECT_FALSE(autostart.IsEnabled());
    EXPECT_EQ(ReadFile(Path("config/autostart")), "a file where the folder should be");
}

TEST_F(AutostartTest, TheMenuItemShowsTheStateWhenTheMenuOpensAndSwitchesIt) {
    QMenu menu;
    QStringList errors;
    QAction* item =
        AddAutostartItem(menu, autostart, [&](const QString& error) { errors << error; });
    EXPECT_TRUE(item->isCheckable());
    EXPECT_EQ(item->text(), "Start with the desktop &session");

    // Copied by hand after the item was made, as the user's guide once told.
    WriteFile(Path("config/autostart/velmora.desktop"),
              "[Desktop Entry]\nType=Application\nName=Velmora\nExec=/opt/velmora/velmora\n");
    // The check mark follows the state read when the menu opens, not the state when the item was
    // made.
    emit menu.aboutToShow();
    EXPECT_TRUE(item->isChecked());

    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(autostart.IsEnabled());

    // A failed switch reports why and leaves the check mark on the real state.
    ASSERT_TRUE(QDir().rmdir(Path("config/autostart")));
    WriteFile(Path("config/autostart"), "blocking file");
    item->trigger();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("autostart")) << errors[0].toStdString();
    // The failed switch on calls the error handler once and leaves the item unchecked, matching
    // the state that actually holds.
    EXPECT_FALSE(item->isChecked());
}

}  // namespace
