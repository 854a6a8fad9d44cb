#pragma once

#include "users/RightsArea.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace braidmere {

// Where a navigation entry sits on the main window.
enum class NavPlace { SidePanel, Toolbar, ScreensMenu, MenuBar, DocumentsMenu, WindowMenu, HelpMenu };

// What an entry does once its rights check (if any) has passed.
enum class NavAction {
    ShowScreen, // close-and-release first (if any), show the screen, close its list
    UserLogin,  // delete the session file, show the user login
    HidePanel,
    ShowPanel,
    CloseForms, // close every open child window, the active one first
    // The three exits (rights area 23) differ in what they close before the main window goes.
    ExitProgram,            // the menu's: the main window, which closes every window with it
    ExitUnloadingWindows,   // the toolbar's: every window, then the named windows, then the main one
    ExitClosingConnections, // the side panel's: the child windows, then the shared connections
    Repair,    // close the supplier and services screens, then the repair window if nothing else is open
    Payroll,   // the payroll screen, only when an employee exists
    WebSite,   // the maker's home page
    SendEmail, // a message to the maker's support address
    Nothing,   // pictures that only decorate the panel
    // The document windows: the active child window's document, or a new one.
    NewDocument,
    OpenDocument,
    SaveDocument,   // the save dialog titled "Save"
    SaveDocumentAs, // the save dialog titled "Save As"
    PrintDocument,  // the toolbar's button and the menu item say different things with no document
    PrintSetup,
    CopyText,
    CutText,
    PasteText,
    CloseChild, // close the active child window, whatever screen it is
    Cascade,
    TileHorizontal,
    TileVertical,
    UpdateProgram, // start the maker's updater, then close
    WhatsNew,      // the what's-new message
};

// One entry of the side panel, the toolbar or the menus: the control's given name, its text, its
// rights area (none: no rights check), and what it does.
struct NavigationEntry {
    QString control;
    NavPlace place = NavPlace::ScreensMenu;
    QString caption; // menu or button caption, or the picture's label
    QString tooltip;
    std::optional<RightsArea> area;
    NavAction action = NavAction::ShowScreen;
    QString screen;               // the screen it shows
    QString closeAndReleaseFirst; // closed and discarded before the screen is shown
    QStringList closeList;        // closed after the screen is shown, in order
    QString releaseAfterClose;    // a screen of the close list discarded right after it is closed
    QString icon;                 // freedesktop icon name; the program's own picture stands in without one
    QString shortcut;             // a menu item's key, "F1"
};

// A menu of the menu bar that entries sit in.
struct NavigationMenu {
    NavPlace place;
    QString control;
    QString caption;
};

// Every navigation entry of the main window, in the order each place lists them.
const QList<NavigationEntry>& navigationEntries();
const NavigationEntry* findNavigationEntry(const QString& control);
// The menus of the menu bar, in menu-bar order.
const QList<NavigationMenu>& navigationMenus();

// The windows the toolbar's exit unloads by name after every open window.
const QStringList& exitUnloadList();

} // namespace braidmere
