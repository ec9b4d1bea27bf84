// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/NotifyIcon.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/RecordingNotificationArea.h"

namespace {

// Draws one ink pixel per character, so a test can tell the icons apart; the LED side
// draws nothing for fewer than two characters, as the real one does.
class FakeRenderers : public IconRenderers {
public:
    IconHandle RenderText(const std::string& text) const override { return Draw(text); }
    IconHandle RenderLed(const std::string& text) const override {
        return text.size() < 2 ? nullptr : Draw(text);
    }

private:
    // Ink runs along row 0 from x 0 to the text's length, so "12:" gives an InkCount of 3.
    static IconHandle Draw(const std::string& text) {
        IconMask mask(16, 16);
        mask.FillInk(0, 0, static_cast<int>(text.size()), 1);
        return CreateMaskIcon(mask);
    }
};

class NoWindow : public MessageWindow {
public:
    // Only the window's address is used, as the callback target the tests compare; messages are
    // dropped.
    void HandleMessage(unsigned, std::uintptr_t, std::intptr_t) override {}
};

class NotifyIconTest : public ::testing::Test {
public:
    void TearDown() override {
        // The entry goes first so that icons its destructor releases are counted before comparing
        // with the starting count.
        entry.reset();
        EXPECT_EQ(LiveIconCount(), liveAtStart) << "an icon handle leaked or was freed twice";
    }

    // The ink count, 3 by default, lets a test tell which icon the tray was sent.
    IconHandle NewIcon(int ink = 3) {
        IconMask mask(16, 16);
        mask.FillInk(0, 0, ink, 1);
        return CreateMaskIcon(mask);
    }

    void MakeShown() {
        entry->Add();
        // Clearing drops the Add, so later checks see only the calls they cause.
        area.Clear();
    }

    // Members are built in declaration order. The count is taken before any icon exists, and entry
    // is built after, and destroyed before, the area and renderers it is given.
    const int liveAtStart = LiveIconCount();
    RecordingNotificationArea area;
    FakeRenderers renderers;
    NoWindow window;
    std::unique_ptr<CNotifyIcon> entry = std::make_unique<CNotifyIcon>(101, area, renderers);
};

TEST_F(NotifyIconTest, StateMachine) {
    using Action = std::function<bool(CNotifyIcon&, NotifyIconTest&)>;
    struct Case {
        const char* name;
        bool startShown;
        Action action;
        std::vector<NotifyCommand> sent;
        bool shownAfter;
    };
    const Action add = [](CNotifyIcon& e, NotifyIconTest&) { return e.Add(); };
    const Action remove = [](CNotifyIcon& e, NotifyIconTest&) { return e.Remove(); };
    const Action setIcon = [](CNotifyIcon& e, NotifyIconTest& t) { return e.SetIcon(t.NewIcon()); };
    const Action setText = [](CNotifyIcon& e, NotifyIconTest&) { return e.SetTextIcon("12:"); };
    const Action setLed = [](CNotifyIcon& e, NotifyIconTest&) { return e.SetLedIcon("12:"); };
    const Action setNotify = [](CNotifyIcon& e, NotifyIconTest& t) {
        return e.SetNotification(&t.window, msg::kUser);
    };
    const Action setTip = [](CNotifyIcon& e, NotifyIconTest&) { return e.SetTipText("Tip"); };
    using C = NotifyCommand;
    const Case kCases[] = {
        // An add counts as shown even though the tray refused it.
        {"hidden Add", false, add, {C::Add}, true},
        {"hidden Remove", false, remove, {}, false},
        {"hidden SetIcon", false, setIcon, {}, false},
        {"hidden SetTextIcon", false, setText, {}, false},
        {"hidden SetLedIcon", false, setLed, {}, false},
        {"hidden SetNotification", false, setNotify, {}, false},
        {"hidden SetTipText", false, setTip, {}, false},
        {"shown Add", true, add, {}, true},
        // Hidden again even though the tray refused the delete.
        {"shown Remove", true, remove, {C::Delete}, false},
        // No earlier icon to release, so the answer is the modification's.
        {"shown SetIcon", true, setIcon, {C::Modify}, true},
        {"shown SetTextIcon", true, setText, {C::Modify}, true},
        {"shown SetLedIcon", true, setLed, {C::Modify}, true},
        {"shown SetNotification", true, setNotify, {C::Modify}, true},
        {"shown SetTipText", true, setTip, {C::Modify}, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh entry. Replacing the old one may send a Delete from it, which the
        // Clear calls below drop.
        entry = std::make_unique<CNotifyIcon>(101, area, renderers);
        if (c.startShown) MakeShown();
        area.Clear();
        // With every command refused, the returned value shows whether anything was sent.
        area.SetResult(false);

        const bool result = c.action(*entry, *this);

        std::vector<NotifyCommand> sent;
        for (const auto& call : area.Calls()) sent.push_back(call.command);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(entry->IsShown(), c.shownAfter);
        // Nothing sent: true. Something sent: the tray's answer, here a refusal.
        EXPECT_EQ(result, c.sent.empty());
        // Accepting again so the next case's setup Add is not refused.
        area.SetResult(true);
    }
}

TEST_F(NotifyIconTest, FailedAddIsNotRepeated) {
    area.SetResult(false);
    EXPECT_FALSE(entry->Add());
    // A refused Add still marks the entry shown, so the second Add sends nothing and reports
    // success.
    EXPECT_TRUE(entry->Add());
    EXPECT_EQ(area.Calls().size(), 1u);
}

TEST_F(NotifyIconTest, HiddenSetUpTravelsInOneAdd) {
    ASSERT_TRUE(entry->SetLedIcon("12:"));
    ASSERT_TRUE(entry->SetNotification(&window, msg::kUser));
    ASSERT_TRUE(entry->SetTipText("Zone 12:00"));
    // Setters on a hidden entry only store their values.
    EXPECT_TRUE(area.Calls().empty());

    entry->Add();

    ASSERT_EQ(area.Calls().size(), 1u);
    const auto& call = area.Last();
    EXPECT_EQ(call.command, NotifyCommand::Add);
    EXPECT_EQ(call.data.cbSize, 88u);
    // The stored icon, callback and tip all go in the single Add. The three ink pixels are the
    // fake renderer's mark for "12:".
    EXPECT_EQ(call.data.uFlags, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    EXPECT_EQ(call.data.hWnd, &window);
    EXPECT_EQ(call.data.uID, 101u);
    EXPECT_EQ(call.data.uCallbackMessage, msg::kUser);
    ASSERT_TRUE(call.image.has_value());
    EXPECT_EQ(call.image->InkCount(), 3);
    EXPECT_EQ(call.Tip(), "Zone 12:00");
}

TEST_F(NotifyIconTest, FreshEntryAddsWithEmptyTipOnly) {
    entry->Add();
    // A fresh entry carries no icon or callback, yet the tip flag is set with an empty tip.
    EXPECT_EQ(area.Last().data.uFlags, NIF_TIP);
    EXPECT_EQ(area.Last().Tip(), "");
}

TEST_F(NotifyIconTest, IncompleteCallbackLeavesMessageFlagClearButFieldsWritten) {
    const struct {
        const char* name;
        WindowHandle window;
        unsigned message;
    } kCases[] = {
        {"null window", nullptr, msg::kUser},
        {"message 0", &window, 0},
    };
    MakeShown();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        entry->SetNotification(c.window, c.message);
        // The message flag needs both a non-null window and a nonzero message, but the fields are
        // copied either way.
        EXPECT_FALSE(area.Last().Has(NIF_MESSAGE));
        EXPECT_EQ(area.Last().data.hWnd, c.window);
        EXPECT_EQ(area.Last().data.uCallbackMessage, c.message);
    }
}

TEST_F(NotifyIconTest, ShownReplacedIconIsReleasedAfterTheModification) {
    entry->SetIcon(NewIcon());
    MakeShown();
    const int withOne = LiveIconCount();

    entry->SetIcon(NewIcon(5));

    ASSERT_EQ(area.Calls().size(), 1u);
    // liveIcons is the count seen when the tray got the call: old and new were both alive then,
    // and the old one is freed afterwards.
    EXPECT_EQ(area.Last().liveIcons, withOne + 1)
        << "old handle released before the tray saw the new one";
    EXPECT_EQ(area.Last().image->InkCount(), 5);
    EXPECT_EQ(LiveIconCount(), withOne);
}

TEST_F(NotifyIconTest, NullIconOnShownEntryModifiesWithoutIconAndReleasesOld) {
    entry->SetIcon(NewIcon());
    entry->SetNotification(&window, msg::kUser);
    MakeShown();
    const int withOne = LiveIconCount();

    entry->SetIcon(nullptr);

    ASSERT_EQ(area.Calls().size(), 1u);
    EXPECT_EQ(area.Last().command, NotifyCommand::Modify);
    // A null icon drops the icon flag and keeps the tip and callback flags, and the old handle is
    // freed.
    EXPECT_EQ(area.Last().data.uFlags, NIF_TIP | NIF_MESSAGE);
    EXPECT_EQ(area.Last().data.hIcon, nullptr);
    EXPECT_EQ(LiveIconCount(), withOne - 1);
}

TEST_F(NotifyIconTest, HiddenReplacedIconIsReleasedAtOnce) {
    entry->SetIcon(NewIcon());
    const int withOne = LiveIconCount();
    // A new icon is created and the old one freed, so the count is unchanged.
    entry->SetTextIcon("34");
    EXPECT_EQ(LiveIconCount(), withOne);
    entry->SetLedIcon("3");  // draws nothing
    // A single character renders nothing, so the old icon is freed and none takes its place.
    EXPECT_EQ(LiveIconCount(), withOne - 1);
}

TEST_F(NotifyIconTest, HandingBackTheCurrentIconKeepsIt) {
    IconHandle icon = NewIcon();
    entry->SetIcon(icon);
    MakeShown();
    // Passing the handle already held must not free it: exactly one icon stays alive, and it is
    // still the one sent.
    entry->SetIcon(icon);
    EXPECT_EQ(area.Last().image->InkCount(), 3);
    EXPECT_EQ(LiveIconCount(), liveAtStart + 1);
}

TEST_F(NotifyIconTest, DeletingShownEntrySendsOneDeleteNamingWindowAndId) {
    entry = std::make_unique<CNotifyIcon>(104, area, renderers);
    entry->SetNotification(&window, msg::kUser);
    entry->SetLedIcon("pm");
    MakeShown();

    // Destroying a shown entry sends the Delete with the window and id it was given.
    entry.reset();

    ASSERT_EQ(area.Calls().size(), 1u);
    EXPECT_EQ(area.Last().command, NotifyCommand::Delete);
    EXPECT_EQ(area.Last().data.hWnd, &window);
    EXPECT_EQ(area.Last().data.uID, 104u);
}

TEST_F(NotifyIconTest, DeletingHiddenEntrySendsNothing) {
    entry->SetLedIcon("12:");
    entry->Add();
    // Once removed, the entry is hidden, so its destructor sends nothing.
    entry->Remove();
    area.Clear();
    entry.reset();
    EXPECT_TRUE(area.Calls().empty());
}

// Nothing in these trays limits a tooltip: the entry keeps and sends the whole text, up
// to an embedded zero.
TEST_F(NotifyIconTest, TheWholeTipIsStoredAndSent) {
    // A 10000-character name shows that no length limit is applied.
    const std::string longName(10000, 'z');
    const struct {
        const char* name;
        std::string text;
        std::string sent;
    } kCases[] = {
        {"long", longName + " - Wednesday, September 30, 2026 12:00 PM",
         longName + " - Wednesday, September 30, 2026 12:00 PM"},
        {"stops at a zero", std::string("ab\0cd", 5), "ab"},
    };
    entry->Add();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        entry->SetTipText(c.text);
        // The Tip() of the last call is compared. The five-byte case is built with an explicit
        // length so its zero is kept.
        EXPECT_EQ(area.Last().Tip(), c.sent);
    }
}

}  // namespace
