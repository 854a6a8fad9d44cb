#pragma once

#include "platform/screens/ScreenHost.h"
#include "shell/screens/DocumentCommands.h"
#include "shell/screens/MainNavigation.h"
#include "users/NavigationLock.h"

#include <QHash>
#include <QMainWindow>
#include <QSet>

class QAbstractButton;
class QAction;
class QDockWidget;
class QMdiArea;
class QMenu;
class QToolBar;

namespace braidmere {

// The main window "MDIForm1": the work area every main screen opens in, the side panel, toolbar and
// Screens menu that open them behind their rights checks, the start-up and the exits.
class MainWindow : public QMainWindow, public ScreenHost, public NavigationLock {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // The start-up: database, entries, placement, then the window shows. Once it has painted, the rest:
    // the program folder's leftovers removed, its help texts put in place, the blank phones filled, then
    // the tips over it. False when the database cannot be used (the message has been shown); the program
    // then ends.
    bool startUp();
    // Whether the start-up's work after the first paint is done.
    bool isSettled() const { return m_settled; }

    QMdiArea* mdiArea() const { return m_mdiArea; }
    QWidget* sidePanel() const;
    bool isSidePanelShown() const;

    // Runs a navigation entry as a click on its control would.
    void activate(const QString& control);
    // Whether the entry's control is enabled (its screen is built and registered).
    bool isEntryEnabled(const QString& control) const;

    QMdiSubWindow* addChild(QWidget* screen) override;
    QWidget* activeChild() const override;
    QWidget* hostWindow() override { return this; }

    // The managers window's lock buttons switch entries off and on again.
    void setEntriesEnabled(const QStringList& controls, bool enabled) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildSidePanel();
    void addEntryControl(const NavigationEntry& entry, QWidget* container);
    void refreshEnabled();
    bool entryAvailable(const NavigationEntry& entry) const;

    void run(const NavigationEntry& entry);
    void showScreenEntry(const NavigationEntry& entry);
    void exitUnloadingWindows();
    void exitClosingConnections();
    void repairEntry(const NavigationEntry& entry);
    void payrollEntry(const NavigationEntry& entry);
    // Closes every open child window, the most recently active first; false when one refused.
    bool closeChildWindows();
    void closeActiveChild();
    void arrange(NavAction how);
    void updateEntry();
    // The Window menu lists the open child windows below its separator.
    void fillWindowList();
    // What the start-up leaves until the window has painted: none of it shows in the window.
    void settle();

    QMdiArea* m_mdiArea;
    QDockWidget* m_panelDock = nullptr;
    QToolBar* m_toolbar = nullptr;
    QHash<QString, QAction*> m_actions;         // menu items
    QHash<QString, QAbstractButton*> m_buttons; // toolbar and side-panel controls
    QSet<QString> m_locked;                     // entries a manager switched off
    DocumentCommands m_documents{*this};
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowList;
    bool m_settled = false;
};

} // namespace braidmere
