// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingNotificationArea.h"

#include <algorithm>

// Each icon holds a pointer back to its area, which it uses to leave the live list and to log its
// calls; after Forget it logs nothing.
class RecordingNotificationArea::RecordingIcon final : public TrayIcon {
public:
    explicit RecordingIcon(RecordingNotificationArea& area) : area_(&area) {}
    // The removal entry is written from here, so destroying the handed-out unique_ptr is what
    // records a Delete, with empty content.
    ~RecordingIcon() override {
        if (area_ == nullptr) return;
        std::erase(area_->icons_, this);
        area_->calls_.push_back({Command::Delete, objectName().toStdString(), {}});
    }
    void Update(const TrayIconContent& content) override {
        if (area_ != nullptr)
            area_->calls_.push_back({Command::Update, objectName().toStdString(), content});
    }
    void Forget() { area_ = nullptr; }

private:
    RecordingNotificationArea* area_;
};

// Callers own the icons, so icons can outlive the area; clearing their back pointers keeps a later
// update or destruction from reaching a destroyed area.
RecordingNotificationArea::~RecordingNotificationArea() {
    for (RecordingIcon* icon : icons_) icon->Forget();
}

std::unique_ptr<TrayIcon> RecordingNotificationArea::AddIcon(const QString& name,
                                                             const TrayIconContent& content) {
    auto icon = std::make_unique<RecordingIcon>(*this);
    icon->setObjectName(name);
    // The area keeps only a raw pointer, and ownership goes to the caller.
    icons_.push_back(icon.get());
    calls_.push_back({Command::Add, name.toStdString(), content});
    return icon;
}

TrayIcon* RecordingNotificationArea::Icon(const QString& name) const {
    // The first live icon with that object name.
    const auto found =
        std::find_if(icons_.begin(), icons_.end(),
                     [&name](const RecordingIcon* icon) { return icon->objectName() == name; });
    return found != icons_.end() ? *found : nullptr;
}

int RecordingNotificationArea::CountOf(Command command) const {
    return static_cast<int>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Call& call) { return call.command == command; }));
}
