// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusContext>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QMenu;

// com.canonical.dbusmenu's records, with the D-Bus signatures hosts insist on.
// (ia{sv}av): an item, its properties and its children, each a variant of the same.
struct DBusMenuLayoutItem {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};
// (ia{sv})
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
// (ias)
struct DBusMenuItemKeys {
    int id = 0;
    QStringList names;
};
// (isvu)
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuItemList = QList<DBusMenuItem>;
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;
using DBusMenuEventList = QList<DBusMenuEvent>;

Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuItem)
Q_DECLARE_METATYPE(DBusMenuItemKeys)
Q_DECLARE_METATYPE(DBusMenuEvent)

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

// Makes the records above known to QtDBus; safe to call more than once.
void RegisterDBusMenuTypes();

// A menu's label in dbusmenu's spelling: the mnemonic "&" becomes "_", a literal "_" is
// doubled and "&&" is a plain "&".
QString DBusMenuLabel(const QString& text);

// A QMenu as com.canonical.dbusmenu, for hosts that draw the menu themselves. Any menu
// works: its actions, separators, checkable and exclusive items, disabled and hidden ones
// and submenus are read afresh at each call, and a change announced (LayoutUpdated when
// items come or go, ItemsPropertiesUpdated when one changes). Id 0 is the menu itself.
// The menu is not owned; when it goes, the layout is empty.
// The object a menu is exported on. Qt hands the call being answered to the object an
// adaptor belongs to, not to the adaptor, so this is where the adaptor finds it.
class DBusMenuObject : public QObject, public QDBusContext {
    Q_OBJECT

public:
    using QObject::QObject;
};

class DBusMenuAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ Version)
    Q_PROPERTY(QString TextDirection READ TextDirection)
    Q_PROPERTY(QString Status READ Status)
    Q_PROPERTY(QStringList IconThemePath READ IconThemePath)

public:
    // parent is the object registered on the bus; menu may be null.
    DBusMenuAdaptor(DBusMenuObject* parent, QMenu* menu);
    ~DBusMenuAdaptor() override;

    uint Version() const { return 3; }
    QString TextDirection() const;
    QString Status() const { return QStringLiteral("normal"); }
    QStringList IconThemePath() const { return {}; }
    uint Revision() const { return revision_; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   DBusMenuLayoutItem& layout);
    DBusMenuItemList GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames);
    // An unknown id or property is answered with an error.
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    // Each item's click or opening is handled once however often one call repeats it, so
    // the work of a call is bounded by the menu's size; the unknown ids come back.
    QList<int> EventGroup(const DBusMenuEventList& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    void LayoutUpdated(uint revision, int parent);
    void ItemsPropertiesUpdated(const DBusMenuItemList& updatedProps,
                                const DBusMenuItemKeysList& removedProps);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int IdOf(QAction* action);
    QAction* ActionOf(int id) const;
    // The menu whose actions are the children of id; null for a plain item.
    QMenu* MenuOf(int id) const;
    bool Known(int id) const { return id == 0 || ActionOf(id) != nullptr; }
    void Watch(QMenu* menu);
    DBusMenuLayoutItem Layout(int id, int depth, const QStringList& names);
    QVariantMap Properties(int id, const QStringList& names) const;
    bool HandleEvent(int id, const QString& eventId);
    void Flush();

    QPointer<QMenu> menu_;
    QHash<QAction*, int> ids_;
    QHash<int, QPointer<QAction>> actions_;
    QSet<QObject*> watched_;
    int nextId_ = 1;
    uint revision_ = 1;
    bool layoutChanged_ = false;
    QSet<int> changed_;
    bool flushScheduled_ = false;
};
