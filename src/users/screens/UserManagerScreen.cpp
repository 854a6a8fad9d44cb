/*
 * Builds the user manager window and keeps its list, edit boxes and area check boxes in step with
 * a UserFileDraft that holds every edit until Save writes it. load, and Reset after its prompt,
 * read the area captions and the draft; showUsers refills the list and selectUser copies the
 * selected row's name and areas into the boxes. Toggling an area box rebuilds that user's area
 * list in the draft, except while m_loadingRights marks the boxes as being filled from the draft.
 * Adding, deleting and password changes go to the draft first, and the list changes only when the
 * draft accepts them. A change of the signed-in user closes the window.
 */
#include "users/screens/UserManagerScreen.h"

#include "core/AppContext.h"
#include "platform/screens/BoxWidth.h"
#include "users/Auth.h"
#include "users/screens/ClickableLabel.h"
#include "users/screens/LabelButton.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Makes a line edit owned by parent and named for lookups by object name, masked when password is
// set.
QLineEdit* box(const char* name, QWidget* parent, bool password = false) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    if (password)
        edit->setEchoMode(QLineEdit::Password);
    // A user's name or password as people make them.
    KeepWideEnoughFor(*edit, QStringLiteral("Administrator1"));
    return edit;
}

} // namespace

UserManagerScreen::UserManagerScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    Picture2 = new ClickableLabel({}, this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    Picture2->setToolTip(QStringLiteral("Help"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    SUname = box("SUname", this);
    SUPass = box("SUPass", this, true);
    Duser = box("Duser", this);
    // Duser only shows the selected user's name; changePassword acts on the list's current row,
    // not on any typed name.
    Duser->setReadOnly(true);
    Chpass = box("Chpass", this, true);

    Label5 = labelButton("Label5", QStringLiteral("Add User"), this);
    Label6 = labelButton("Label6", QStringLiteral("Delete User"), this);
    Label7 = labelButton("Label7", QStringLiteral("Change Password"), this);
    Label10 = labelButton("Label10", QStringLiteral("Reset"), this);
    Label12 = labelButton("Label12", QStringLiteral("Save"), this);
    Label4 = labelButton("Label4", QStringLiteral("Save && Close"), this);
    Label3 = labelButton("Label3", QStringLiteral("Cancel"), this);
    Label19 = labelButton("Label19", QStringLiteral("Logout"), this);

    Framelvl = new QGroupBox(this);
    Framelvl->setObjectName(QStringLiteral("Framelvl"));
    Label8 = labelButton("Label8", QStringLiteral("+"), Framelvl);
    Label9 = labelButton("Label9", QStringLiteral("-"), Framelvl);
    auto* areas = new QGridLayout;
    // The areas' rows close together, as a list of check boxes stands: so the window fits the client area
    // of a 1024x704 desk below the main window's menus and toolbar, its title bar included.
    areas->setVerticalSpacing(2);
    // The boxes fill two columns top to bottom. For example, with nine areas kRows is 5: area 5
    // lands at row 4 of column 0, and area 6 at row 0 of column 1.
    constexpr int kRows = (kRightsAreaCount + 1) / 2;
    for (int area = 1; area <= kRightsAreaCount; ++area) {
        auto* check = new QCheckBox(Framelvl);
        check->setObjectName(QStringLiteral("lvl(%1)").arg(area));
        areas->addWidget(check, (area - 1) % kRows, (area - 1) / kRows);
        // toggled also fires when the code calls setChecked, which is why selectUser raises
        // m_loadingRights before filling the boxes.
        connect(check, &QCheckBox::toggled, this, &UserManagerScreen::areaBoxChanged);
        // Boxes are indexed by area number from 1, matching the captions and the area numbers in
        // the stored list; lvl[0] stays null.
        lvl[size_t(area)] = check;
    }
    auto* allOrNone = new QHBoxLayout;
    allOrNone->addWidget(Label8);
    allOrNone->addWidget(Label9);
    allOrNone->addStretch();
    auto* rights = new QVBoxLayout(Framelvl);
    rights->addWidget(
        new QLabel(QStringLiteral(" User Permissions- Check means YES unchecked is NO access."), Framelvl));
    rights->addLayout(areas);
    rights->addLayout(allOrNone);

    auto* heading = new QHBoxLayout;
    heading->addWidget(Picture1);
    auto* titles = new QVBoxLayout;
    titles->addWidget(new QLabel(QStringLiteral("Manager Screen"), this));
    titles->addWidget(new QLabel(QStringLiteral("Login Screen manager"), this));
    titles->addWidget(new QLabel(QStringLiteral("Braidmere Software"), this));
    heading->addLayout(titles, 1);
    heading->addWidget(new QLabel(QStringLiteral("Click ? Icon for help with this screen"), this));
    heading->addWidget(Picture2);

    auto* adding = new QFormLayout;
    adding->addRow(QStringLiteral("Username"), SUname);
    adding->addRow(QStringLiteral("Password"), SUPass);
    adding->addRow(Label5);
    auto* changing = new QFormLayout;
    changing->addRow(QStringLiteral("Username"), Duser);
    changing->addRow(QStringLiteral("New Password"), Chpass);
    changing->addRow(Label7);
    auto* users = new QVBoxLayout;
    users->addWidget(List1, 1);
    users->addWidget(Label6);
    users->addLayout(adding);
    users->addLayout(changing);

    auto* body = new QHBoxLayout;
    body->addLayout(users);
    body->addWidget(Framelvl, 1);

    auto* commands = new QHBoxLayout;
    for (QPushButton* command : {Label10, Label12, Label4, Label3, Label19})
        commands->addWidget(command);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addLayout(body, 1);
    layout->addLayout(commands);

    // A row change shows that user. showUsers and deleteUser block this signal while they rebuild
    // the list and then call selectUser themselves, so it never runs against a half-built list.
    connect(List1, &QListWidget::currentRowChanged, this, &UserManagerScreen::selectUser);
    connect(Label5, &QPushButton::clicked, this, &UserManagerScreen::addUser);
    connect(Label6, &QPushButton::clicked, this, &UserManagerScreen::deleteUser);
    connect(Label7, &QPushButton::clicked, this, &UserManagerScreen::changePassword);
    connect(Label8, &QPushButton::clicked, this, [this] { setAllAreas(true); });
    connect(Label9, &QPushButton::clicked, this, [this] { setAllAreas(false); });
    connect(Label10, &QPushButton::clicked, this, &UserManagerScreen::reset);
    connect(Label12, &QPushButton::clicked, this, &UserManagerScreen::save);
    connect(Label4, &QPushButton::clicked, this, &UserManagerScreen::saveAndClose);
    // Cancel closes without writing the draft; the next load replaces the draft from the file.
    connect(Label3, &QPushButton::clicked, this, &QWidget::close);
    connect(Label19, &QPushButton::clicked, this, &UserManagerScreen::logOut);
    connect(Picture2, &ClickableLabel::clicked, this, &UserManagerScreen::showHelp);
    // The window acts for the manager who opened it; once someone else (or nobody) is signed in, it
    // goes, and its unsaved edits with it.
    connect(&app().currentUserNotifier(), &CurrentUserNotifier::changed, this, &QWidget::close);
}

void UserManagerScreen::load() {
    // Each opening starts from the file, as a fresh window would.
    SUname->clear();
    // The password box of the change section is cleared by the selectUser that loadUsers ends
    // with.
    SUPass->clear();
    loadUsers();
}

void UserManagerScreen::loadUsers() {
    // QStringList::value gives an empty string past the end, so a short caption list leaves the
    // remaining boxes without text; index 0 of the list is never shown.
    const QStringList captions = Auth::LoadPermissionNames();
    for (int area = 1; area <= kRightsAreaCount; ++area)
        lvl[size_t(area)]->setText(captions.value(area));
    m_draft.load();
    showUsers();
}

void UserManagerScreen::showUsers() {
    {
        // Without the blocker, clear and each addItem could move the current row and call
        // selectUser once per step.
        const QSignalBlocker blocker(List1);
        List1->clear();
        for (const UserFileDraft::User& user : m_draft.users())
            List1->addItem(user.name);
    }
    // setCurrentRow emits the row change. The explicit selectUser below also covers an empty list,
    // where no signal fires and the area group must be hidden.
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    selectUser();
}

void UserManagerScreen::selectUser() {
    // With no users the area group is hidden and the rest of the boxes are left as they were.
    Framelvl->setVisible(List1->count() > 0);
    if (List1->count() == 0)
        return;
    const int row = List1->currentRow();
    // A list with items can still have no current row (-1); then the name is blank and every area
    // box is unchecked.
    Duser->setText(row >= 0 ? m_draft.users().at(row).name : QString());
    Chpass->clear();
    const UserRights granted =
        row >= 0 ? Auth::ParsePermissions(m_draft.users().at(row).areaList) : UserRights{};
    // Each setChecked emits toggled and reaches areaBoxChanged, which ignores it while this flag
    // is up. Otherwise the list would be rewritten, and marked as an edit, on every selection.
    m_loadingRights = true;
    for (int area = 1; area <= kRightsAreaCount; ++area)
        lvl[size_t(area)]->setChecked(granted.has(area));
    m_loadingRights = false;
}

void UserManagerScreen::areaBoxChanged() {
    const int row = List1->currentRow();
    // Edits with no selected user have no row to write to, so they are dropped.
    if (m_loadingRights || row < 0)
        return;
    // The list is rebuilt from every box rather than patched. For example, areas 1 and 3 checked
    // gives "1:3:E", and no box checked gives just "E".
    QString list;
    for (int area = 1; area <= kRightsAreaCount; ++area) {
        if (lvl[size_t(area)]->isChecked())
            list += QString::number(area) + u':';
    }
    m_draft.setAreaList(row, list + u'E');
}

void UserManagerScreen::setAllAreas(bool granted) {
    // Each box changes as a click would, so the selected user's list follows.
    for (int area = 1; area <= kRightsAreaCount; ++area)
        lvl[size_t(area)]->setChecked(granted);
}

void UserManagerScreen::addUser() {
    // A refused add shows the draft's reason and keeps the typed name and password so they can be
    // corrected.
    if (Result<void> added = m_draft.add(SUname->text(), SUPass->text()); !added) {
        app().prompts().inform(added.error());
        return;
    }
    // The list gains the draft's last user and selects it, so the area boxes show that user's
    // rights.
    List1->addItem(m_draft.users().last().name);
    List1->setCurrentRow(List1->count() - 1);
    selectUser();
    SUname->clear();
    SUPass->clear();
}

void UserManagerScreen::deleteUser() {
    const int row = List1->currentRow();
    // Delete without a chosen user does nothing, unless there is only one (which is refused with its
    // message).
    if (m_draft.size() != 1 && row < 0)
        return;
    // With one user, row may still be -1 here; the draft decides, and refuses as the comment above
    // says.
    if (Result<void> removed = m_draft.remove(row); !removed) {
        app().prompts().message({.text = removed.error(), .icon = PromptIcon::Critical});
        // The last user keeps every area, so the manager screens stay reachable.
        if (m_draft.size() == 1)
            setAllAreas(true);
        return;
    }
    {
        const QSignalBlocker blocker(List1);
        // takeItem only detaches the item, so it is deleted here. The blocker keeps selectUser
        // from running before the new row is chosen.
        delete List1->takeItem(row);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(std::min(row, List1->count() - 1));
    selectUser();
}

void UserManagerScreen::changePassword() {
    const int row = List1->currentRow();
    // The draft judges the row and the new password; row may be -1 when nothing is selected.
    if (Result<void> changed = m_draft.changePassword(row, Chpass->text()); !changed) {
        app().prompts().inform(changed.error());
        return;
    }
    // The box is cleared only on success, so a refused password stays for correction.
    Chpass->clear();
    app().prompts().inform(QStringLiteral("New Password is Saved !"));
}

bool UserManagerScreen::save() {
    // The Manager area may have been withdrawn since the window opened (by this window's own last Save,
    // by another manager or by hand).
    if (!Auth::RequireAccess(RightsArea::Manager))
        return false;
    // The false returns let saveAndClose keep the window open.
    if (Result<void> saved = m_draft.save(); !saved) {
        app().prompts().message({.text = saved.error(), .icon = PromptIcon::Critical});
        return false;
    }
    return true;
}

void UserManagerScreen::saveAndClose() {
    // A refused save keeps the window and its edits.
    if (save())
        close();
}

void UserManagerScreen::reset() {
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral(
             "This will reset all the permissions to default for the administrator. Continue?"),
         .title = QStringLiteral("Reset"),
         .buttons = PromptButton::Ok | PromptButton::Cancel,
         .icon = PromptIcon::Critical});
    // Ok rereads the captions and the user file into the draft and refreshes the list, dropping
    // every unsaved edit. Cancel changes nothing.
    if (answer == PromptButton::Ok)
        loadUsers();
}

void UserManagerScreen::logOut() {
    // The add boxes are cleared before the window closes, so a typed password does not stay in
    // them.
    SUname->clear();
    SUPass->clear();
    Auth::LogOut();
    app().prompts().inform(QStringLiteral("Logged Out"));
    // The window is closed here directly, whatever the current-user notifier does.
    close();
}

void UserManagerScreen::showHelp() {
    const QStringList lines{
        QStringLiteral("To assign user permissions to the software, enter the user name and password then "
                       "click Add User button."),
        QStringLiteral("The user should then appear in the list. "),
        QStringLiteral("Once the user is in the list, check off the screens that they MAY have access to in "
                       "the program."),
        QStringLiteral(
            "If they are not allowed permission to access a screen, do not check the box, leave it "
            "blank."),
        QStringLiteral("To change a Password for a user, click on the user name in the list, enter the new "
                       "password and click the Change Password button. Click Save and Close button."),
        QStringLiteral(
            "Close the program after setting the usernames and passwords, then re-open the program."),
        QStringLiteral("If you delete all the usernames and passwords by accident, contact us for help.")};
    // The help lines are joined with CR LF into one message.
    app().prompts().message({.text = lines.join(QStringLiteral("\r\n")),
                             .title = QStringLiteral("Assign User Permissions"),
                             .icon = PromptIcon::Question});
}

} // namespace braidmere
