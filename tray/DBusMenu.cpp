// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/DBusMenu.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QDBusMetaType>
#include <QGuiApplication>
#include <QMenu>
#include <QSet>
#include <set>
#include <utility>

// Children go as an array of variants, each holding a nested layout item, so the structure can
// recurse.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is named explicitly so that an empty children list still carries the
    // variant element signature.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

// Mirrors the writer field for field. Children are cleared first so a reused item keeps none from
// before, and each variant is unpacked recursively.
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    item.children.clear();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        item.children.append(qdbus_cast<DBusMenuLayoutItem>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys) {
    argument.beginStructure();
    argument << keys.id << keys.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys) {
    argument.beginStructure();
    argument >> keys.id >> keys.names;
    argument.endStructure();
    return argument;
}

// The four fields must be written and read in the same order as the matching reader.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

// The function-local static runs the registrations once, however many adaptors call this. They
// must happen before any of these types is marshalled.
void RegisterDBusMenuTypes() {
    static const bool once = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItemList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        // The adaptor's signatures name the lists by these aliases; QtDBus finds a type by
        // that name, and without it drops EventGroup and never sends ItemsPropertiesUpdated.
        qRegisterMetaType<DBusMenuItemList>("DBusMenuItemList");
        qRegisterMetaType<DBusMenuItemKeysList>("DBusMenuItemKeysList");
        qRegisterMetaType<DBusMenuEventList>("DBusMenuEventList");
        return true;
    }();
    (void)once;
}

// Turns Qt's mnemonic text into the bus menu's form. '_' is doubled so it shows as itself, "&&"
// becomes a literal '&', a lone '&' becomes the '_' marker, and a trailing '&' is dropped. For
// example, "Save && _Quit &Now" becomes "Save & __Quit _Now".
QString DBusMenuLabel(const QString& text) {
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'_') {
            label += QStringLiteral("__");
        } else if (c == u'&') {
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                label += u'&';
                ++i;
            } else if (i + 1 < text.size()) {
                label += u'_';
            }
        } else {
            label += c;
        }
    }
    return label;
}

DBusMenuAdaptor::DBusMenuAdaptor(DBusMenuObject* parent, QMenu* menu)
    : QDBusAbstractAdaptor(parent), menu_(menu) {
    // The root menu, id 0, is watched from the start, so its changes are noticed even before a
    // layout is asked for.
    RegisterDBusMenuTypes();
    if (menu != nullptr) Watch(menu);
}

DBusMenuAdaptor::~DBusMenuAdaptor() {
    // Menus leave watched_ as they are destroyed (see Watch), so only live ones are reached here.
    for (QObject* watched : std::as_const(watched_)) watched->removeEventFilter(this);
}

QString DBusMenuAdaptor::TextDirection() const {
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl")
                                                                 : QStringLiteral("ltr");
}

// ids_ maps an action to its id, and actions_ maps the id back through a guarded pointer. A stored
// id counts only while actions_ still points at this very action. Ids come from nextId_ and are
// never handed out twice.
int DBusMenuAdaptor::IdOf(QAction* action) {
    const auto found = ids_.constFind(action);
    if (found != ids_.constEnd() && actions_.value(*found) == action) return *found;
    // A new action may reuse a gone one's address: it gets an id of its own.
    const int id = nextId_++;
    ids_.insert(action, id);
    actions_.insert(id, action);
    return id;
}

QAction* DBusMenuAdaptor::ActionOf(int id) const {
    // Null for an id never given out or one whose action is gone.
    return actions_.value(id).data();
}

QMenu* DBusMenuAdaptor::MenuOf(int id) const {
    // Id 0 is the root. Any other id gives its action's submenu, or null for a plain action or an
    // unknown id.
    if (id == 0) return menu_.data();
    QAction* action = ActionOf(id);
    return action != nullptr ? action->menu() : nullptr;
}

void DBusMenuAdaptor::Watch(QMenu* menu) {
    // Each menu is filtered once. Removal on destruction lets a later menu at the same address be
    // watched again.
    if (watched_.contains(menu)) return;
    watched_.insert(menu);
    menu->installEventFilter(this);
    connect(menu, &QObject::destroyed, this, [this, menu] { watched_.remove(menu); });
}

// A depth of 0 stops at this item, a negative depth is unlimited and passes -1 down, and a
// positive depth shrinks by one per level. Submenus are watched as they are laid out, and children
// get their ids here through IdOf.
DBusMenuLayoutItem DBusMenuAdaptor::Layout(int id, int depth, const QStringList& names) {
    DBusMenuLayoutItem item;
    item.id = id;
    item.properties = Properties(id, names);
    QMenu* menu = MenuOf(id);
    if (menu == nullptr || depth == 0) return item;
    Watch(menu);
    for (QAction* action : menu->actions())
        item.children.append(Layout(IdOf(action), depth < 0 ? -1 : depth - 1, names));
    return item;
}

QVariantMap DBusMenuAdaptor::Properties(int id, const QStringList& names) const {
    QVariantMap properties;
    // The root carries only children-display. An id that maps to no action yields an empty map.
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (QAction* action = ActionOf(id)) {
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("label"), DBusMenuLabel(action->text()));
        }
        // Sent even at their defaults, so an update that restores one is seen.
        properties.insert(QStringLiteral("enabled"), action->isEnabled());
        properties.insert(QStringLiteral("visible"), action->isVisible());
        // An action in a group with an exclusion policy shows as radio, any other checkable one as
        // a checkmark. Its state is sent as 1 or 0.
        if (action->isCheckable()) {
            const QActionGroup* group = action->actionGroup();
            const bool radio =
                group != nullptr && group->exclusionPolicy() != QActionGroup::ExclusionPolicy::None;
            properties.insert(QStringLiteral("toggle-type"),
                              radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
            properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
        }
        if (action->menu() != nullptr)
            properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    }
    // An empty name list means every property. Otherwise the others are erased; erase returns the
    // next iterator, so the loop advances only past kept keys.
    if (!names.isEmpty()) {
        for (auto it = properties.begin(); it != properties.end();) {
            it = names.contains(it.key()) ? std::next(it) : properties.erase(it);
        }
    }
    return properties;
}

uint DBusMenuAdaptor::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                                DBusMenuLayoutItem& layout) {
    // An id Known rejects gets a bare item with no properties or children. The revision lets the
    // host match later LayoutUpdated signals.
    layout = Known(parentId) ? Layout(parentId, recursionDepth, propertyNames)
                             : DBusMenuLayoutItem{parentId, {}, {}};
    return revision_;
}

DBusMenuItemList DBusMenuAdaptor::GetGroupProperties(const QList<int>& ids,
                                                     const QStringList& propertyNames) {
    DBusMenuItemList items;
    for (int id : ids) {
        // Ids Known rejects are left out without an error.
        if (Known(id)) items.append({id, Properties(id, propertyNames)});
    }
    return items;
}

QDBusVariant DBusMenuAdaptor::GetProperty(int id, const QString& name) {
    // Asking for one name leaves the value invalid when the item lacks that property, for example
    // "toggle-type" on an action that is not checkable.
    const QVariant value = Known(id) ? Properties(id, {name}).value(name) : QVariant();
    const auto* context = static_cast<DBusMenuObject*>(parent());
    if (!value.isValid() && context->calledFromDBus()) {
        // No value at all cannot be sent; without an answer the caller waits out its timeout.
        context->sendErrorReply(
            QDBusError::InvalidArgs,
            Known(id) ? QStringLiteral("Item %1 has no property %2.").arg(id).arg(name)
                      : QStringLiteral("There is no item %1.").arg(id));
    }
    // An invalid QVariant cannot be marshalled, so an empty string stands in. Outside a bus call
    // that string is what the caller gets.
    return QDBusVariant(value.isValid() ? value : QVariant(QString()));
}

bool DBusMenuAdaptor::HandleEvent(int id, const QString& eventId) {
    if (!Known(id)) return false;
    if (eventId == QLatin1String("clicked")) {
        // Clicking an action that opens a submenu does nothing. Events other than "clicked" and
        // "opened" are accepted and ignored.
        QPointer<QAction> action = ActionOf(id);
        // Queued: the handler may open a window or end the program, which must not
        // happen inside the bus's delivery of the call.
        if (action != nullptr && action->menu() == nullptr) {
            QMetaObject::invokeMethod(
                this,
                [action] {
                    // Checked again when the queued call runs: the action may have been destroyed
                    // or disabled by then.
                    if (action != nullptr && action->isEnabled()) action->trigger();
                },
                Qt::QueuedConnection);
        }
    } else if (eventId == QLatin1String("opened")) {
        AboutToShow(id);
    }
    return true;
}

void DBusMenuAdaptor::Event(int id, const QString& eventId, const QDBusVariant&, uint) {
    // The event's data and timestamp are not used.
    HandleEvent(id, eventId);
}

// Each unknown id is reported once. A repeated (id, event) pair of "clicked" or "opened" in one
// group acts once, so a doubled click triggers a single time.
QList<int> DBusMenuAdaptor::EventGroup(const DBusMenuEventList& events) {
    QList<int> errors;
    QSet<int> unknown;
    std::set<std::pair<int, QString>> handled;
    for (const DBusMenuEvent& event : events) {
        if (!Known(event.id)) {
            if (!unknown.contains(event.id)) {
                unknown.insert(event.id);
                errors.append(event.id);
            }
            continue;
        }
        // Only the events that do something are remembered, so a flood of others costs
        // no memory.
        const bool acts =
            event.eventId == QLatin1String("clicked") || event.eventId == QLatin1String("opened");
        if (acts && handled.insert({event.id, event.eventId}).second)
            HandleEvent(event.id, event.eventId);
    }
    return errors;
}

bool DBusMenuAdaptor::AboutToShow(int id) {
    // Items that read their state as the menu opens (autostart, the zone's line) listen
    // for this; what they change is announced as any change is, and the host told to
    // read again before it shows the menu.
    if (QMenu* menu = MenuOf(id)) emit menu->aboutToShow();
    // Read after the emit, so what its handlers changed counts. True tells the host that an update
    // is pending before it shows the menu.
    return layoutChanged_ || !changed_.isEmpty();
}

QList<int> DBusMenuAdaptor::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    // An out parameter, cleared so no earlier contents leak into the reply.
    idErrors.clear();
    QList<int> updatesNeeded;
    for (int id : ids) {
        if (!Known(id)) {
            idErrors.append(id);
            continue;
        }
        if (AboutToShow(id)) updatesNeeded.append(id);
    }
    return updatesNeeded;
}

// Added or removed actions in any watched menu mark the whole layout as changed. A changed action
// is recorded only under an id still valid by the same test IdOf uses. Other events pass straight
// to the base class without scheduling a flush, and no event is eaten.
bool DBusMenuAdaptor::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
            layoutChanged_ = true;
            break;
        case QEvent::ActionChanged: {
            auto* action = static_cast<QActionEvent*>(event)->action();
            const auto found = ids_.constFind(action);
            // An item the host has not seen yet needs no word.
            if (found != ids_.constEnd() && actions_.value(*found) == action)
                changed_.insert(*found);
            break;
        }
        default:
            return QDBusAbstractAdaptor::eventFilter(watched, event);
    }
    // At most one Flush is queued at a time, and Flush clears the flag before doing its work.
    if (!flushScheduled_) {
        flushScheduled_ = true;
        // One announcement for a burst of changes, as a rebuilt menu makes many.
        QMetaObject::invokeMethod(this, &DBusMenuAdaptor::Flush, Qt::QueuedConnection);
    }
    return QDBusAbstractAdaptor::eventFilter(watched, event);
}

void DBusMenuAdaptor::Flush() {
    flushScheduled_ = false;
    // A layout change supersedes item changes. The revision goes up and parent 0 asks the host to
    // read from the root, which brings the changed items too, so they are dropped.
    if (layoutChanged_) {
        layoutChanged_ = false;
        changed_.clear();
        // A submenu that appeared or went changes the layout too; the host reads it all.
        emit LayoutUpdated(++revision_, 0);
        return;
    }
    DBusMenuItemList updated;
    // Each changed item still alive is sent with all its properties. Items whose action is gone
    // are skipped, and the list of removed properties stays empty.
    for (int id : std::as_const(changed_)) {
        QAction* action = ActionOf(id);
        if (action == nullptr) continue;
        updated.append({id, Properties(id, {})});
    }
    changed_.clear();
    if (!updated.isEmpty()) emit ItemsPropertiesUpdated(updated, {});
}
