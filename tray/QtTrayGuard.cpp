// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/QtTrayGuard.h"

#include <qpa/qplatformtheme.h>

#include <QtGui/private/qguiapplication_p.h>

namespace {

// The desktop's theme in all but the tray: with no platform tray icon, Qt's tray icon
// docks on the X tray directly.
class ThemeWithoutDBusTray final : public QPlatformTheme {
public:
    // The wrapper takes ownership of inner and deletes it in its destructor.
    explicit ThemeWithoutDBusTray(QPlatformTheme* inner) : inner_(inner) {}
    ~ThemeWithoutDBusTray() override { delete inner_; }

    QPlatformMenuItem* createPlatformMenuItem() const override {
        return inner_->createPlatformMenuItem();
    }
    QPlatformMenu* createPlatformMenu() const override { return inner_->createPlatformMenu(); }
    QPlatformMenuBar* createPlatformMenuBar() const override {
        return inner_->createPlatformMenuBar();
    }
    void showPlatformMenuBar() override { inner_->showPlatformMenuBar(); }
    bool usePlatformNativeDialog(DialogType type) const override {
        return inner_->usePlatformNativeDialog(type);
    }
    QPlatformDialogHelper* createPlatformDialogHelper(DialogType type) const override {
        return inner_->createPlatformDialogHelper(type);
    }
#ifndef QT_NO_SYSTEMTRAYICON
    // This is the one override here that does not forward to the inner theme. Any QPlatformTheme
    // virtual not overridden in this class gets the base class default rather than the desktop
    // theme's, so a feature the desktop theme must keep has to be forwarded here.
    QPlatformSystemTrayIcon* createPlatformSystemTrayIcon() const override {
        return nullptr;
    }
#endif
    // Appearance, palettes, fonts and hints come from the desktop theme, so widgets and menus
    // still look as the desktop styles them.
    Appearance appearance() const override {
        return inner_->appearance();
    }
    const QPalette* palette(Palette type) const override {
        return inner_->palette(type);
    }
    const QFont* font(Font type) const override {
        return inner_->font(type);
    }
    QVariant themeHint(ThemeHint hint) const override {
        return inner_->themeHint(hint);
    }
    QPixmap standardPixmap(StandardPixmap sp, const QSizeF& size) const override {
        return inner_->standardPixmap(sp, size);
    }
    QIcon fileIcon(const QFileInfo& info, IconOptions options) const override {
        return inner_->fileIcon(info, options);
    }
    QIconEngine* createIconEngine(const QString& name) const override {
        return inner_->createIconEngine(name);
    }
#if QT_CONFIG(shortcut)
    QList<QKeySequence> keyBindings(QKeySequence::StandardKey key) const override {
        return inner_->keyBindings(key);
    }
    QKeySequence standardButtonShortcut(int button) const override {
        return inner_->standardButtonShortcut(button);
    }
#endif
    QString standardButtonText(int button) const override {
        return inner_->standardButtonText(button);
    }

private:
    QPlatformTheme* inner_;
};

}  // namespace

void KeepQtOffItsDBusTray() {
    // A reference to Qt's own pointer, so the assignment below replaces the theme Qt consults from
    // then on.
    QPlatformTheme*& theme = QGuiApplicationPrivate::platform_theme;
    // Returns early when Qt has no platform theme yet. Also returns when the theme is already
    // wrapped, so a second call does not stack a second wrapper.
    if (theme == nullptr || dynamic_cast<ThemeWithoutDBusTray*>(theme) != nullptr) return;
    // The application deletes the theme it holds as it ends; the wrapper deletes the one
    // it wraps.
    theme = new ThemeWithoutDBusTray(theme);
}
