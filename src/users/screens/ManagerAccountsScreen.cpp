/*
 * Builds the managers window. Its top group holds three lock buttons, each applying a
 * NavigationLock command to the screen host. Below it, a list of manager accounts has Add, Rename,
 * Set Password and Delete as buttons and as a right-click menu. Each account change goes to
 * ManagerAccounts first and changes the list only when that call succeeds; a failure is shown in a
 * message titled with the window caption. Each item keeps its stored name in Qt::UserRole beside
 * the shown text, and m_settingText keeps the window's own text changes from counting as renames.
 */
#include "users/screens/ManagerAccountsScreen.h"

#include "core/AppContext.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/ManagerAccounts.h"
#include "users/screens/PasswordDialog.h"

#include "platform/screens/NamedControls.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// The window title, and the title of every message from inform and of the delete question.
const QString kCaption = QStringLiteral("Managers Screen");

QIcon themeIcon(const char* name, QStyle::StandardPixmap fallback, const QStyle* style) {
    // QIcon::fromTheme returns the style's standard pixmap when the desktop theme has no icon of
    // that name.
    return QIcon::fromTheme(QString::fromLatin1(name), style->standardIcon(fallback));
}

} // namespace

ManagerAccountsScreen::ManagerAccountsScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(kCaption);

    fraLock = new QGroupBox(QStringLiteral("Lock and Unlock screens"), this);
    fraLock->setObjectName(QStringLiteral("fraLock"));
    cmdOK = namedButton(fraLock, QStringLiteral("cmdOK"), {});
    cmdOK->setIcon(themeIcon("changes-allow", QStyle::SP_DialogYesButton, style()));
    Command3 = namedButton(fraLock, QStringLiteral("Command3"), {});
    Command3->setIcon(themeIcon("changes-prevent", QStyle::SP_DialogNoButton, style()));
    // Lock all is the default button, so Enter, which keyPressEvent passes on to QDialog, presses
    // it.
    Command3->setDefault(true);
    Command2 = namedButton(fraLock, QStringLiteral("Command2"), {});
    Command2->setIcon(themeIcon("system-users", QStyle::SP_DialogApplyButton, style()));
    auto* locks = new QGridLayout(fraLock);
    // Each pair fills one grid column, with its caption in row 0 and its button in row 1. The
    // columns, from 0 to 2, are unlock all, lock all and the partial unlock.
    const std::pair<QPushButton*, QString> lockButtons[] = {
        {cmdOK, QStringLiteral("Unlock all screens for data entry")},
        {Command3, QStringLiteral("Lock all screens ")},
        {Command2, QStringLiteral("Unlock only Customers and Appointment book")}};
    int column = 0;
    for (const auto& [lockButton, caption] : lockButtons) {
        auto* label = new QLabel(caption, fraLock);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        lockButton->setIconSize(QSize(32, 32));
        // trimmed() drops the trailing blank of "Lock all screens " from the tooltip, while the
        // label keeps the caption as written.
        lockButton->setToolTip(caption.trimmed());
        locks->addWidget(label, 0, column);
        locks->addWidget(lockButton, 1, column, Qt::AlignHCenter);
        ++column;
    }

    fraUsers = new QGroupBox(QStringLiteral("Assign Users to Management area"), this);
    fraUsers->setObjectName(QStringLiteral("fraUsers"));
    lsvUsers = new QListWidget(fraUsers);
    lsvUsers->setObjectName(QStringLiteral("lsvUsers"));
    // With single selection, selectedItem() is the one user every command acts on.
    lsvUsers->setSelectionMode(QAbstractItemView::SingleSelection);
    // Renaming starts from a second click or the Rename command, not from the view's own triggers.
    lsvUsers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The right-click menu is opened by eventFilter on button release, not by a context-menu
    // event.
    lsvUsers->setContextMenuPolicy(Qt::NoContextMenu);
    // Mouse releases reach the list's viewport, not the list itself, so the filter watches the
    // viewport.
    lsvUsers->viewport()->installEventFilter(this);
    cmdAdd = namedButton(fraUsers, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    cmdAdd->setToolTip(QStringLiteral("Add a new user"));
    cmdRename = namedButton(fraUsers, QStringLiteral("cmdRename"), QStringLiteral("Rename"));
    cmdRename->setToolTip(QStringLiteral("Rename a user"));
    cmdSetPassword = namedButton(fraUsers, QStringLiteral("cmdSetPassword"), QStringLiteral("Set Password"));
    cmdSetPassword->setToolTip(QStringLiteral("Set User Password"));
    cmdDelete = namedButton(fraUsers, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    cmdDelete->setToolTip(QStringLiteral("Delete a user"));
    // The login test has never done anything.
    cmdTestLogin = namedButton(fraUsers, QStringLiteral("cmdTestLogin"), QStringLiteral("Test Login "));
    cmdTestLogin->setEnabled(false);
    auto* userCommands = new QVBoxLayout;
    for (QPushButton* command : {cmdAdd, cmdRename, cmdSetPassword, cmdDelete, cmdTestLogin})
        userCommands->addWidget(command);
    userCommands->addStretch();
    auto* users = new QHBoxLayout(fraUsers);
    users->addWidget(lsvUsers, 1);
    users->addLayout(userCommands);

    mnuUser = new QMenu(QStringLiteral("User"), this);
    mnuUser->setObjectName(QStringLiteral("mnuUser"));
    // Adds a captioned action to mnuUser, which owns it, and gives it the Latin-1 object name.
    auto menuItem = [this](const char* name, const QString& caption) {
        QAction* action = mnuUser->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QAction* mnuAdd = menuItem("mnuAdd", QStringLiteral("Add"));
    QAction* mnuRename = menuItem("mnuRename", QStringLiteral("Rename"));
    QAction* mnuSetPassword = menuItem("mnuSetPassword", QStringLiteral("Set Password"));
    mnuUser->addSeparator();
    QAction* mnuDelete = menuItem("mnuDelete", QStringLiteral("Delete"));
    // Like the Test Login button, this entry is disabled and gets no connection.
    menuItem("mnuTestLogin", QStringLiteral("Test Login"))->setEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraLock);
    // Stretch factor 1 gives the users group the extra height, so the list grows with the window.
    layout->addWidget(fraUsers, 1);

    connect(cmdOK, &QPushButton::clicked, this,
            [this] { lockNavigation(NavigationLock::Command::UnlockAll); });
    connect(Command2, &QPushButton::clicked, this,
            [this] { lockNavigation(NavigationLock::Command::UnlockCustomersAndAppointments); });
    connect(Command3, &QPushButton::clicked, this,
            [this] { lockNavigation(NavigationLock::Command::LockAll); });
    connect(cmdAdd, &QPushButton::clicked, this, &ManagerAccountsScreen::addUser);
    connect(cmdRename, &QPushButton::clicked, this, &ManagerAccountsScreen::renameUser);
    connect(cmdSetPassword, &QPushButton::clicked, this, &ManagerAccountsScreen::setPassword);
    connect(cmdDelete, &QPushButton::clicked, this, &ManagerAccountsScreen::deleteUser);
    connect(mnuAdd, &QAction::triggered, this, &ManagerAccountsScreen::addUser);
    connect(mnuRename, &QAction::triggered, this, &ManagerAccountsScreen::renameUser);
    connect(mnuSetPassword, &QAction::triggered, this, &ManagerAccountsScreen::setPassword);
    connect(mnuDelete, &QAction::triggered, this, &ManagerAccountsScreen::deleteUser);
    // itemChanged also fires for the window's own setText and setData calls, so nameEdited filters
    // those out with m_settingText and the UserRole comparison.
    connect(lsvUsers, &QListWidget::itemChanged, this, &ManagerAccountsScreen::nameEdited);
}

void ManagerAccountsScreen::load() {
    // Forgets the last click, so the first click after a reload only selects.
    m_lastClicked = -1;
    {
        // Blocked so removing the old items sends nothing to the window's slots.
        const QSignalBlocker blocker(lsvUsers);
        lsvUsers->clear();
    }
    const Result<QStringList> names = ManagerAccounts::names();
    // On a read error the list stays empty and the error is shown as critical.
    if (!names) {
        inform(names.error(), PromptIcon::Critical);
        return;
    }
    for (const QString& name : names.value())
        addItem(name);
    // Starts with nothing selected, so Rename, Set Password and Delete ask for a selection first.
    lsvUsers->clearSelection();
    lsvUsers->setCurrentItem(nullptr);
}

void ManagerAccountsScreen::addItem(const QString& name) {
    // The flag is held across the insert so that any itemChanged it raises is not taken as a
    // rename.
    m_settingText = true;
    auto* item = new QListWidgetItem(style()->standardIcon(QStyle::SP_FileDialogInfoView), name);
    item->setData(Qt::UserRole, name);
    // The editable flag lets editItem open an editor. With NoEditTriggers set on the list, only
    // this window's code opens one.
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    lsvUsers->addItem(item);
    m_settingText = false;
}

QListWidgetItem* ManagerAccountsScreen::selectedItem() const {
    // value(0) gives nullptr when nothing is selected, and every command checks for that first.
    return lsvUsers->selectedItems().value(0);
}

void ManagerAccountsScreen::inform(const QString& text, PromptIcon icon) {
    app().prompts().message({.text = text, .title = kCaption, .icon = icon});
}

bool ManagerAccountsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lsvUsers->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            // The menu opens at the cursor even over an empty area; its actions then check the
            // selection themselves.
            mnuUser->popup(mouse->globalPosition().toPoint());
        } else if (lsvUsers->itemAt(mouse->position().toPoint())) {
            // A second click on the selected user renames it.
            QListWidgetItem* selected = selectedItem();
            // Example: with row 2 selected and m_lastClicked at -1, a click stores 2, and a later
            // click while row 2 is still selected opens the editor. m_lastClicked keeps 2, so
            // further clicks on that row edit again.
            const int row = selected ? lsvUsers->row(selected) : -1;
            if (row >= 0 && row == m_lastClicked)
                lsvUsers->editItem(selected);
            else
                m_lastClicked = row;
        }
    }
    // The event is always passed on, so the list still handles its own clicks and selection.
    return QDialog::eventFilter(watched, event);
}

void ManagerAccountsScreen::keyPressEvent(QKeyEvent* event) {
    // Esc closes this window as its close box does (it has no cancel button to reject it); Enter still
    // presses the default button.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ManagerAccountsScreen::addUser() {
    // ManagerAccounts::addNew chooses the name, and the list gets an item only after the account
    // is stored.
    const Result<QString> added = ManagerAccounts::addNew();
    if (!added) {
        inform(added.error(), PromptIcon::Critical);
        return;
    }
    addItem(added.value());
}

void ManagerAccountsScreen::renameUser() {
    QListWidgetItem* selected = selectedItem();
    if (!selected) {
        inform(QStringLiteral("Select a user to rename."), PromptIcon::Information);
        return;
    }
    // The list takes focus before the editor opens; the outcome of the edit comes back through
    // nameEdited.
    lsvUsers->setFocus();
    lsvUsers->editItem(selected);
}

void ManagerAccountsScreen::nameEdited(QListWidgetItem* item) {
    // Skips text changes made by the window and edits that end with the text unchanged.
    if (m_settingText)
        return;
    const QString oldName = item->data(Qt::UserRole).toString();
    const QString typed = item->text();
    if (typed == oldName)
        return;
    // Example: editing "ann" to "bob" calls rename("ann", "bob"). On success the shown text and
    // UserRole both take the name rename returns; on failure the item shows "ann" again.
    const Result<QString> renamed = ManagerAccounts::rename(oldName, typed);
    // Raised around both setText branches, since each of them fires itemChanged again.
    m_settingText = true;
    if (renamed) {
        item->setData(Qt::UserRole, renamed.value());
        item->setText(renamed.value());
    } else {
        item->setText(oldName);
    }
    m_settingText = false;
    // The warning comes after the flag is lowered and after the old name is already back in place.
    if (!renamed)
        inform(renamed.error(), PromptIcon::Warning);
}

void ManagerAccountsScreen::setPassword() {
    QListWidgetItem* selected = selectedItem();
    if (!selected) {
        inform(QStringLiteral("Select a user to set the password for by clicking on Icon."),
               PromptIcon::Information);
        return;
    }
    const QString password = PasswordDialog::ShowModal(this);
    // An empty result counts as a cancel, so this window never sets an empty password.
    if (password.isEmpty())
        return;
    // The account is looked up by its UserRole name, not by the text shown.
    if (Result<void> set = ManagerAccounts::setPassword(selected->data(Qt::UserRole).toString(), password);
        !set)
        inform(set.error(), PromptIcon::Critical);
}

void ManagerAccountsScreen::deleteUser() {
    QListWidgetItem* selected = selectedItem();
    if (!selected) {
        inform(QStringLiteral("Select a user to Delete."), PromptIcon::Information);
        return;
    }
    const QString name = selected->data(Qt::UserRole).toString();
    // Nothing is removed unless the question is answered yes.
    if (!app().prompts().ask(QStringLiteral("Are you sure you want to Delete ") + name, kCaption))
        return;
    if (Result<void> removed = ManagerAccounts::remove(name); !removed) {
        inform(removed.error(), PromptIcon::Warning);
        return;
    }
    // takeItem hands the item over, so delete frees it. The row goes only after
    // ManagerAccounts::remove succeeded, and the selection is then cleared so no command falls on
    // a neighbouring row.
    delete lsvUsers->takeItem(lsvUsers->row(selected));
    lsvUsers->clearSelection();
    lsvUsers->setCurrentItem(nullptr);
}

void ManagerAccountsScreen::lockNavigation(NavigationLock::Command command) {
    // The command is applied only when the registry's host is a NavigationLock; otherwise the
    // click does nothing.
    if (auto* lock = dynamic_cast<NavigationLock*>(ScreenRegistry::instance().host()))
        lock->apply(command);
}

} // namespace braidmere
