// The managers window: the manager accounts of the Users table, stored hashed, and the three buttons
// that lock and unlock the main window's entries.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "core/SettingKeys.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "users/ManagerAccounts.h"
#include "users/UsersTesting.h"
#include "users/screens/UsersScreens.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The registry key for this window, used to show it, find it and ask whether it is still open;
// kCaption is both the window title and the title of the window's own warning prompts.
const QString kWindow = QStringLiteral("Frmmanagementadd");
const QString kCaption = QStringLiteral("Managers Screen");

} // namespace

// Every slot starts from the database setUp makes, whose single account is "vexil"; that is why
// the expected lists below begin with it and why unchanged password rows expect "vexil" to verify.
class TestManagersWindow : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void loadListsTheAccounts();
    void addGivesNewUsersTheInitialPassword();
    void renameInPlace_data();
    void renameInPlace();
    void secondClickStartsRenaming();
    void setPassword_data();
    void setPassword();
    void deleteKeepsOneAccount();
    void lockButtons_data();
    void lockButtons();

private:
    // A new HostWindow per test gives each slot an empty entries map, so the lock checks see only
    // what that test switched.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerUsersScreens(registry());
        m_host = new HostWindow;
        registry().setHost(m_host);
    }
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // A failed show returns only from open itself, as QVERIFY does in a helper, so the calling
    // test goes on and fails at its next check.
    void open() { QVERIFY(registry().show(kWindow)); }
    template <class T = QWidget>
    T* control(const char* name) {
        // Callers must have opened the window first, since the lookup goes through the open
        // screen; qFatal ends the whole run on a missing name instead of failing one test.
        T* found = registry().screen(kWindow)->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    QListWidget* list() { return control<QListWidget>("lsvUsers"); }
    void click(const char* name) { control<QPushButton>(name)->click(); }
    // Row texts in display order, compared with accounts(), which lists the table in insertion
    // order.
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }
    QStringList accounts() {
        return column(GetConnection(), QStringLiteral("SELECT Username FROM Users ORDER BY rowid"));
    }
    QString storedPassword(const QString& name) {
        return scalar(GetConnection(), QStringLiteral("SELECT Passwd FROM Users WHERE Username = ?"), {name})
            .toString();
    }
    // Writes the row straight into the table, hashed as the window would store it, so the window
    // must pick it up when it loads.
    void addAccount(const QString& name, const QString& password) {
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Users (Username, Passwd) VALUES (?, ?)"),
               {name, PasswordHash::hash(password)});
    }
    void select(int row) { list()->setCurrentRow(row); }
    // A click of the mouse on a row of the list.
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton) {
        // Clicks go to the viewport at the row's centre, since that widget receives a list view's
        // mouse events.
        const QRect rect = list()->visualItemRect(list()->item(row));
        QTest::mouseClick(list()->viewport(), button, {}, rect.center());
    }
    QLineEdit* nameEditor() {
        // The in-place editor is a line edit parented to the viewport; nullptr means no rename is
        // in progress, which the tests use to check that a click did not start one.
        for (QLineEdit* editor : list()->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible())
                return editor;
        }
        return nullptr;
    }

    // The host records each entry the lock buttons switch, as name to enabled.
    HostWindow* m_host = nullptr;
};

void TestManagersWindow::loadListsTheAccounts() {
    // The quote in the name checks that loading copes with it.
    addAccount(QStringLiteral("O'Neil"), QStringLiteral("pw"));
    open();
    QCOMPARE(registry().screen(kWindow)->windowTitle(), kCaption);
    QCOMPARE(listed(), (QStringList{"vexil", "O'Neil"}));
    QVERIFY(list()->selectedItems().isEmpty());
    QVERIFY(prompts().messages().isEmpty());
    // Enter presses its default button, "Lock all screens ".
    QTest::keyClick(registry().screen(kWindow), Qt::Key_Return);
    // The default passed to value() is the opposite of the expected state, so an entry that was
    // never switched fails the check.
    QCOMPARE(m_host->entries.value(QStringLiteral("Picture3"), true), false);
    QCOMPARE(m_host->entries.value(QStringLiteral("Command16"), false), true);
    // Esc closes it, as its close box does.
    QTest::keyClick(registry().screen(kWindow), Qt::Key_Escape);
    QVERIFY(!registry().isOpen(kWindow));
}

void TestManagersWindow::addGivesNewUsersTheInitialPassword() {
    open();
    // Two button clicks and the menu action all add an account.
    click("cmdAdd");
    click("cmdAdd");
    registry().screen(kWindow)->findChild<QAction*>(QStringLiteral("mnuAdd"))->trigger();
    // The first name keeps its trailing blank; later ones add 1, 2 after it.
    const QStringList added{"New User ", "New User 1", "New User 2"};
    QCOMPARE(listed(), QStringList{"vexil"} + added);
    QCOMPARE(accounts(), QStringList{"vexil"} + added);
    for (const QString& name : added) {
        const QString stored = storedPassword(name);
        QVERIFY(PasswordHash::isHashForm(stored));
        // With the setting untouched, new accounts get "Quintrel".
        QVERIFY(PasswordHash::verify(QStringLiteral("Quintrel"), stored));
    }

    // After a rename the count names an account that exists: the next free number is used. The
    // initial password comes from its setting.
    const Result<QString> renamed =
        ManagerAccounts::rename(QStringLiteral("New User 1"), QStringLiteral("Spare"));
    QVERIFY2(renamed.ok(), qPrintable(renamed.error()));
    // The setting changes after the window is open, so the add must read it at the moment of
    // adding.
    app().settings().setValue(keys::ManagerInitialPassword, QStringLiteral("Fresh-7"));
    click("cmdAdd");
    // After the rename the names are "New User ", "Spare" and "New User 2", so 2 is taken and 3 is
    // expected.
    QCOMPARE(listed().last(), QStringLiteral("New User 3"));
    QVERIFY(PasswordHash::verify(QStringLiteral("Fresh-7"), storedPassword(QStringLiteral("New User 3"))));
    QVERIFY(prompts().messages().isEmpty());
}

// Each row gives what the user typed, the name the account has afterwards, and the warning
// expected, empty when none.
void TestManagersWindow::renameInPlace_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // the account's name afterwards
    QTest::addColumn<QString>("message");
    QTest::newRow("renamed") << "Boss"
                             << "Boss"
                             << "";
    QTest::newRow("blanks trimmed") << "  Boss "
                                    << "Boss"
                                    << "";
    QTest::newRow("a quote") << "O'Neil"
                             << "O'Neil"
                             << "";
    QTest::newRow("its own name in another case") << "VEXIL"
                                                  << "VEXIL"
                                                  << "";
    QTest::newRow("blank") << "   "
                           << "vexil"
                           << "User must have a name.";
    // "mara" differs from "Mara" only in case and is still refused, while the account's own name
    // in another case is allowed.
    QTest::newRow("another account's name") << "mara"
                                            << "vexil"
                                            << "mara is already in use by another user.";
    // 256 characters, one past the 255 the message states.
    QTest::newRow("too long") << QString(256, u'x') << "vexil"
                              << "A user name can be at most 255 characters.";
}

void TestManagersWindow::renameInPlace() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    addAccount(QStringLiteral("Mara"), QStringLiteral("pw"));
    open();
    // What the in-place editor hands back when it closes.
    list()->item(0)->setText(typed);
    QCOMPARE(list()->item(0)->text(), stored);
    // The table is checked as well, so a refused name must be undone both in the list and in the
    // row.
    QCOMPARE(accounts(), (QStringList{stored, "Mara"}));
    if (message.isEmpty()) {
        QVERIFY(prompts().messages().isEmpty());
        return;
    }
    QCOMPARE(prompts().messages(), QStringList{message});
    QCOMPARE(prompts().shown().first().title, kCaption);
    QCOMPARE(prompts().shown().first().icon, PromptIcon::Warning);
}

void TestManagersWindow::secondClickStartsRenaming() {
    addAccount(QStringLiteral("Mara"), QStringLiteral("pw"));
    open();
    click("cmdRename");
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Select a user to rename.")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);

    // The first click selects row 0 and the second moves the selection; only a click on a row that
    // is already selected opens the editor.
    clickRow(0);
    QVERIFY(!nameEditor());
    clickRow(1);
    QVERIFY(!nameEditor());
    clickRow(1); // the same row again
    QLineEdit* editor = nameEditor();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Marla"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text back once events run; Enter goes to it, not to the lock button.
    QTRY_COMPARE(accounts(), (QStringList{"vexil", "Marla"}));
    QCOMPARE(listed(), (QStringList{"vexil", "Marla"}));
    // An empty map proves Enter never reached the default lock button.
    QVERIFY(m_host->entries.isEmpty());

    // The Rename button edits the selected account at once.
    select(0);
    click("cmdRename");
    QVERIFY(nameEditor());
    QCOMPARE(prompts().messages().size(), 1);

    // The right button shows the User menu.
    clickRow(0, Qt::RightButton);
    // The menu is found by its object name and hidden afterwards so it does not stay open over
    // later tests.
    auto* menu = registry().screen(kWindow)->findChild<QMenu*>(QStringLiteral("mnuUser"));
    QVERIFY(menu->isVisible());
    menu->hide();
}

// "boxes differ" differs only in case, so the comparison of the two boxes is case-sensitive; in
// every row but "set", "vexil" is expected to still open the account.
void TestManagersWindow::setPassword_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("password"); // the password that opens the account afterwards
    QTest::addColumn<QString>("message");
    QTest::newRow("set") << "N3w pass"
                         << "N3w pass" << QByteArray("cmdOK") << "N3w pass"
                         << "";
    QTest::newRow("boxes differ") << "N3w"
                                  << "n3w" << QByteArray("cmdOK") << "vexil"
                                  << "Passwords do not match.";
    QTest::newRow("both empty: nothing is stored") << ""
                                                   << "" << QByteArray("cmdOK") << "vexil"
                                                   << "";
    QTest::newRow("cancelled") << "N3w"
                               << "N3w" << QByteArray("cmdCancel") << "vexil"
                               << "";
}

void TestManagersWindow::setPassword() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, button);
    QFETCH(QString, password);
    QFETCH(QString, message);
    open();
    // With nothing selected no dialog opens, only this prompt.
    click("cmdSetPassword");
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("Select a user to set the password for by clicking on Icon.")});

    select(0);
    // The handler is set before the click that runs the dialog; it fills both boxes, presses the
    // row's button and hands the dialog's result back as the result of exec.
    prompts().answerDialog([&](QDialog& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("txtPass1"))->setText(first);
        dialog.findChild<QLineEdit*>(QStringLiteral("txtPass2"))->setText(second);
        dialog.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        return dialog.result();
    });
    click("cmdSetPassword");
    // Counts the recorded dialog runs, so exactly one password dialog, the one from the second
    // click, opened.
    const auto dialogs =
        std::count_if(prompts().shown().cbegin(), prompts().shown().cend(), [](const auto& shown) {
            return shown.kind == u"exec" && shown.text == u"FrmPassword" && shown.title == u"Set Password";
        });
    QCOMPARE(dialogs, 1);
    if (message.isEmpty()) {
        QVERIFY(prompts().takeMessages().isEmpty());
    } else {
        QCOMPARE(prompts().takeMessages(), QStringList{message});
        QCOMPARE(prompts().shown().last().title, QStringLiteral("Set Password"));
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    }
    // Even when nothing changed, the stored value must still be in hash form.
    const QString stored = storedPassword(QStringLiteral("vexil"));
    QVERIFY(PasswordHash::isHashForm(stored));
    QVERIFY(PasswordHash::verify(password, stored));
    // valueOr(false) counts an error from verify as a failure.
    QVERIFY(ManagerAccounts::verify(QStringLiteral("vexil"), password).valueOr(false));
}

void TestManagersWindow::deleteKeepsOneAccount() {
    open();
    click("cmdDelete");
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Select a user to Delete.")});

    // The only account stays, whatever is answered.
    select(0);
    prompts().answer(PromptButton::Yes);
    click("cmdDelete");
    QCOMPARE(prompts().takeMessages(), (QStringList{"Are you sure you want to Delete vexil",
                                                    "Must have one manager profile. Cannot Delete"}));
    // The confirmation is the second-to-last prompt, with Yes and No; the refusal after it is a
    // warning.
    QCOMPARE(prompts().shown().at(prompts().shown().size() - 2).buttons,
             PromptButton::Yes | PromptButton::No);
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    QCOMPARE(accounts(), QStringList{QStringLiteral("vexil")});

    click("cmdAdd");
    select(1);
    // Answering No keeps both accounts; only the second click, answered Yes, deletes.
    prompts().answer(PromptButton::No);
    click("cmdDelete");
    QCOMPARE(accounts().size(), 2);
    prompts().answer(PromptButton::Yes);
    click("cmdDelete");
    QCOMPARE(prompts().takeMessages(), (QStringList{"Are you sure you want to Delete New User ",
                                                    "Are you sure you want to Delete New User "}));
    QCOMPARE(accounts(), QStringList{QStringLiteral("vexil")});
    QCOMPARE(listed(), QStringList{QStringLiteral("vexil")});
    // Nothing is left selected once the selected row is gone.
    QVERIFY(list()->selectedItems().isEmpty());
}

void TestManagersWindow::lockButtons_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QStringList>("off");
    QTest::addColumn<int>("switched"); // entries switched in all
    // These lists name a sample of the entries in each group; "switched" counts every entry
    // touched, so the totals of 34 and 29 catch entries switched by mistake or left out.
    const QStringList frontDesk{"Picture3", "Picture16", "Command9", "mnuOrderEntry", "mnuappointment"};
    const QStringList someBackOffice{"Picture2",  "Picture7",       "Command5",
                                     "Command19", "mnuFilePayroll", "mnucashdrawer"};
    const QStringList pictures{"Picture18(0)", "Picture18(4)"};
    QTest::newRow("unlock all") << QByteArray("cmdOK")
                                << frontDesk + someBackOffice + QStringList{"Command16"} + pictures
                                << QStringList{} << 34;
    QTest::newRow("customers and appointments only")
        << QByteArray("Command2") << frontDesk << someBackOffice + QStringList{"Command16"} << 29;
    // Lock all still turns Command16 on while the named groups go off.
    QTest::newRow("lock all") << QByteArray("Command3") << QStringList{"Command16"}
                              << frontDesk + someBackOffice << 29;
}

void TestManagersWindow::lockButtons() {
    QFETCH(QByteArray, button);
    QFETCH(QStringList, on);
    QFETCH(QStringList, off);
    open();
    click(button.constData());
    for (const QString& entry : on)
        QVERIFY2(m_host->entries.value(entry, false), qPrintable(entry));
    for (const QString& entry : off)
        QVERIFY2(!m_host->entries.value(entry, true), qPrintable(entry));
    // QTEST reads the expected count from the "switched" column without a QFETCH.
    QTEST(int(m_host->entries.size()), "switched");
    // Entries outside the groups (the logins, the side-panel toggles) are never touched.
    for (const char* entry : {"Command21", "Command1", "Command11", "Picture10", "Command4"})
        QVERIFY(!m_host->entries.contains(QString::fromLatin1(entry)));
    // The Picture18 entries are switched only by unlock all.
    if (button != "cmdOK")
        QVERIFY(!m_host->entries.contains(QStringLiteral("Picture18(0)")));
}

BRAIDMERE_TEST(TestManagersWindow)
#include "TestManagersWindow.moc"
