#pragma once

#include "platform/screens/ScreenHost.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QDialog;
class QMdiSubWindow;

namespace braidmere {

enum class ScreenMode {
    MdiChild, // a child window of the main window
    Window,   // a window of its own over the main window
    Modal,    // a modal dialog, run through Prompts::exec
};

enum class ScreenInstances {
    Shared, // one instance, created when first referred to
    Many,   // a new instance for every show (documents)
};

// The size a child window of the work area opens at.
enum class ScreenOpening {
    OwnSize,   // the size its screen needs, as far as the work area has room
    FillsArea, // the whole work area: a screen kept open beside everything else all day
};

struct ScreenKind {
    QString name; // the screen's given name; also its objectName
    ScreenMode mode = ScreenMode::MdiChild;
    ScreenInstances instances = ScreenInstances::Shared;
    std::function<QWidget*()> create;
    ScreenOpening opening = ScreenOpening::OwnSize;
};

// Knows every screen kind by its given name and how it opens. Shows a screen (creating it on first use,
// bringing it to the front when open; a window or child window that was not open opens whole on the
// screen or in the work area, see FitOnScreen), closes it (the screen may refuse), releases it (the next use
// makes a fresh one) and answers whether it is open. Every screen is registered explicitly at start-up.
class ScreenRegistry : public QObject {
    Q_OBJECT
public:
    static ScreenRegistry& instance();

    void add(ScreenKind kind);
    bool isRegistered(const QString& name) const;
    // How the screen opens; nothing for an unknown name.
    std::optional<ScreenMode> mode(const QString& name) const;
    QStringList names() const;

    void setHost(ScreenHost* host) { m_host = host; }
    ScreenHost* host() const { return m_host; }

    // The shared instance, created (not shown) on first reference; null for an unknown name. For a
    // many-instance kind, its most recent open instance.
    QWidget* screen(const QString& name);
    template <class T>
    T* screenAs(const QString& name) {
        return qobject_cast<T*>(screen(name));
    }

    // Shows the screen modeless, running its load when it was not open; brings an open one to the front.
    // A many-instance kind gets a new instance. Modal kinds run as in showModal. Null for an unknown name
    // or a screen that unloaded itself during its load.
    QWidget* show(const QString& name);
    // Runs a dialog screen modally through Prompts::exec and returns its result; -1 for an unknown name.
    int showModal(const QString& name);

    // Closes every open instance of the screen (its close handler runs and may refuse). Closing a
    // screen that is not open does nothing. False when a screen refused.
    bool close(const QString& name);
    // Closes the screens in order and stops at the first that refuses; false then.
    bool closeAll(const QStringList& names);
    // Closes every open screen, newest kind last registered first; stops at a refusal.
    bool closeEverything();
    // Discards the instance(s); the next reference makes a fresh one.
    void release(const QString& name);

    bool isOpen(const QString& name) const;
    QList<QWidget*> openInstances(const QString& name) const;

    // Forgets every kind and deletes every instance (tests, shut-down).
    void clear();

Q_SIGNALS:
    void screenRegistered(const QString& name);

private:
    struct Entry {
        ScreenKind kind;
        std::vector<QPointer<QWidget>> instances;
    };
    Entry* find(const QString& name);
    const Entry* find(const QString& name) const;
    QWidget* create(Entry& entry);
    // Loads (when not open) and shows; false when the screen unloaded itself during its load.
    bool present(Entry& entry, QWidget* widget);
    static bool isShown(const QWidget* widget);
    // A child window opens whole inside the main window's work area.
    static void fitInWorkArea(QMdiSubWindow& frame);
    static QWidget* frameOf(QWidget* widget);

    QHash<QString, Entry> m_entries;
    QStringList m_order;
    ScreenHost* m_host = nullptr;
};

} // namespace braidmere
