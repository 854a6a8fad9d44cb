// The lock windows: a manager account of the Users table opens the appointment editor or unlocks the
// customer screen's delete controls; anyone else is refused.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "users/DeleteLock.h"
#include "users/UsersTesting.h"
#include "users/screens/UsersScreens.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Registry keys of the two lock windows and of the appointment editor. Every show, close and
// control lookup in these tests goes through one of these names.
const QString kEditorLogin = QStringLiteral("frmLogin1");
const QString kDeleteLock = QStringLiteral("frmLoginB");
const QString kEditor = QStringLiteral("ApptBookEdit");

// The customer screen, as far as the lock window needs it.
class CustomerScreen : public QWidget, public DeleteLock {
public:
    // Records every request in the order it arrives: true for an unlock, false for a lock. A test
    // can then compare the exact sequence the lock window sent, and an empty list means nothing
    // reached the customer screen.
    void setDeletesUnlocked(bool unlocked) override { calls << unlocked; }
    QList<bool> calls;
};

} // namespace

class TestLockWindows : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void windowsShowTheirBoxes_data();
    void windowsShowTheirBoxes();
    void wrongPairIsRefused_data();
    void wrongPairIsRefused();
    void managerAccountOpensTheEditor();
    void openIsOffUntilTheEditorExists();
    void unlockAndLockTheCustomerScreen();
    void managementLoginEnsuresTheUsersTable();
    void helpPicture();

private:
    // Makes one Users row for Mara with a hashed password and one user-file entry for ann, who is
    // not in the table. Tests can then tell the table-backed manager check apart from the user
    // file. The customer screen is registered as a Shared MDI child built as the recording
    // CustomerScreen. The editor is left out so that each test decides whether it exists.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        // The database has to be running before the insert below, and a failure stops the test
        // with its error text.
        QVERIFY2(started.ok(), qPrintable(started.error()));
        RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Users (Username, Passwd) VALUES (?, ?)"),
               {QStringLiteral("Mara"), PasswordHash::hash(QStringLiteral("Lock-1"))});
        // A user of the user file, who is no manager account.
        writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:1:24:E\r\n");
        registerUsersScreens(registry());
        registry().add({DeleteLock::kScreen, ScreenMode::MdiChild, ScreenInstances::Shared,
                        [] { return new CustomerScreen; }});
        // Every test gets a new host window, and the singleton registry is pointed at it.
        m_host = new HostWindow;
        registry().setHost(m_host);
    }
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Registers the editor with a factory for a plain QWidget. Call it before a show when the
    // editor must be able to open or the Open button must be enabled.
    void addEditor() {
        registry().add({kEditor, ScreenMode::MdiChild, ScreenInstances::Shared, [] { return new QWidget; }});
    }
    // Casts the registry's customer screen to the recording class. dynamic_cast gives null if the
    // registered screen is not a CustomerScreen.
    CustomerScreen* customers() {
        return dynamic_cast<CustomerScreen*>(registry().screen(DeleteLock::kScreen));
    }
    // The result of screen(window) is used without a check, so the window must exist. A missing
    // control ends the whole run through qFatal instead of dereferencing null later.
    template <class T = QWidget>
    T* control(const QString& window, const char* name) {
        T* found = registry().screen(window)->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s on %s", name, qPrintable(window));
        return found;
    }
    // Sets both boxes through setText, without key events. Both lock windows use the same box
    // names.
    void fill(const QString& window, const QString& name, const QString& password) {
        control<QLineEdit>(window, "txtUserName")->setText(name);
        control<QLineEdit>(window, "TxtPassword")->setText(password);
    }
    // QAbstractButton::click does nothing on a disabled button, so clicking a disabled Open has no
    // effect.
    void click(const QString& window, const char* name) { control<QPushButton>(window, name)->click(); }

    HostWindow* m_host = nullptr;
};

void TestLockWindows::windowsShowTheirBoxes_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("commands"); // cmdOK, cmdCancel
    // Each row names a window, its title, and the texts of cmdOK and cmdCancel in that order.
    QTest::newRow("management login") << kEditorLogin << "Management Login" << QStringList{"Open", "Cancel"};
    QTest::newRow("lock window") << kDeleteLock << "Lock Delete Button" << QStringList{"Unlock", "Close"};
}

void TestLockWindows::windowsShowTheirBoxes() {
    QFETCH(QString, window);
    QFETCH(QStringList, commands);
    // The editor is registered so that the management login is shown in its usable state.
    addEditor();
    QWidget* shown = registry().show(window);
    QVERIFY(shown);
    QTEST(shown->windowTitle(), "caption");
    QCOMPARE(control<QPushButton>(window, "cmdOK")->text(), commands[0]);
    QCOMPARE(control<QPushButton>(window, "cmdCancel")->text(), commands[1]);
    // The boxes have captions and room for what is typed; each opening starts with them empty.
    QCOMPARE(control<QLabel>(window, "Label1(0)")->text(), QStringLiteral("User Name:"));
    QCOMPARE(control<QLabel>(window, "Label6")->text(), QStringLiteral("Password:"));
    for (const char* label : {"Label1(0)", "Label6"})
        QVERIFY(control(window, label)->isVisible());
    for (const char* box : {"txtUserName", "TxtPassword"}) {
        auto* edit = control<QLineEdit>(window, box);
        // Each box must be at least as wide as a long sample name drawn in the box's own font.
        // This holds whatever font is in use.
        QVERIFY(edit->width() >= edit->fontMetrics().horizontalAdvance(QStringLiteral("Administrator-2026")));
    }
    QCOMPARE(control<QLineEdit>(window, "TxtPassword")->echoMode(), QLineEdit::Password);

    fill(window, QStringLiteral("Mara"), QStringLiteral("x"));
    // Escape closes the window. The second show must then start with both boxes empty, and neither
    // step may raise a prompt.
    QTest::keyClick(shown, Qt::Key_Escape);
    QVERIFY(!registry().isOpen(window));
    registry().show(window);
    QVERIFY(control<QLineEdit>(window, "txtUserName")->text().isEmpty());
    QVERIFY(control<QLineEdit>(window, "TxtPassword")->text().isEmpty());
    QVERIFY(prompts().messages().isEmpty());
}

// Builds six refusals for each window, twelve rows in all. The last row types a hash as the
// password, so a check that compared the typed text with the stored column would let it in; the
// test requires a refusal.
void TestLockWindows::wrongPairIsRefused_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    const QString stored = PasswordHash::hash(QStringLiteral("Lock-1"));
    for (const QString& window : {kEditorLogin, kDeleteLock}) {
        // addRow takes a printf-style format, so the window key is passed as Latin-1 bytes. This
        // gives row names such as "frmLogin1: wrong password".
        const QByteArray w = window.toLatin1();
        QTest::addRow("%s: empty boxes", w.constData()) << window << ""
                                                        << "";
        QTest::addRow("%s: wrong password", w.constData()) << window << "Mara"
                                                           << "Lock-2";
        QTest::addRow("%s: password in another case", w.constData()) << window << "Mara"
                                                                     << "lock-1";
        QTest::addRow("%s: unknown name", w.constData()) << window << "Marta"
                                                         << "Lock-1";
        QTest::addRow("%s: a user of the user file", w.constData()) << window << "ann"
                                                                    << "Pw1";
        QTest::addRow("%s: a hash typed as the password", w.constData()) << window << "Mara" << stored;
    }
}

void TestLockWindows::wrongPairIsRefused() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, password);
    // The editor and the customer screen both exist here, so any refusal comes from the credential
    // check and not from a missing target.
    addEditor();
    registry().show(DeleteLock::kScreen);
    registry().show(window);
    fill(window, name, password);
    click(window, "cmdOK");

    QCOMPARE(prompts().messages(), QStringList{kRestricted});
    QCOMPARE(prompts().shown().first().title, QStringLiteral("Warning!"));
    QCOMPARE(prompts().shown().first().icon, PromptIcon::Critical);
    QVERIFY(registry().isOpen(window));
    QVERIFY(!registry().isOpen(kEditor));
    // A refusal must not unlock anything on the open customer screen.
    QVERIFY(customers()->calls.isEmpty());
}

void TestLockWindows::managerAccountOpensTheEditor() {
    addEditor();
    registry().show(kEditorLogin);
    // The editor is registered, so Open is enabled before anything is typed.
    QVERIFY(control(kEditorLogin, "cmdOK")->isEnabled());
    // Names compare without case and blanks around them; the password exactly. Enter presses Open.
    fill(kEditorLogin, QStringLiteral(" mara "), QStringLiteral("Lock-1"));
    // Return in the password box acts as Open. On success the login closes and the editor opens,
    // with no prompt.
    QTest::keyClick(control(kEditorLogin, "TxtPassword"), Qt::Key_Return);
    QVERIFY(prompts().messages().isEmpty());
    QVERIFY(registry().isOpen(kEditor));
    QVERIFY(!registry().isOpen(kEditorLogin));

    // The first account that every database gets opens it too.
    registry().close(kEditor);
    registry().show(kEditorLogin);
    // Reopening the login after a success shows empty boxes, not the previous name.
    QVERIFY(control<QLineEdit>(kEditorLogin, "txtUserName")->text().isEmpty());
    fill(kEditorLogin, QStringLiteral("vexil"), QStringLiteral("vexil"));
    click(kEditorLogin, "cmdOK");
    QVERIFY(registry().isOpen(kEditor));
    QVERIFY(prompts().messages().isEmpty());
}

// Without a registered editor, Open is disabled. The login is closed and reopened after addEditor,
// so the enabled state follows the registry at the time the window opens.
void TestLockWindows::openIsOffUntilTheEditorExists() {
    registry().show(kEditorLogin);
    QVERIFY(!control(kEditorLogin, "cmdOK")->isEnabled());
    registry().close(kEditorLogin);
    addEditor();
    registry().show(kEditorLogin);
    QVERIFY(control(kEditorLogin, "cmdOK")->isEnabled());
}

void TestLockWindows::unlockAndLockTheCustomerScreen() {
    // With the customer screen closed, nothing is unlocked and the screen is not opened for it.
    registry().show(kDeleteLock);
    fill(kDeleteLock, QStringLiteral("Mara"), QStringLiteral("Lock-1"));
    click(kDeleteLock, "cmdOK");
    QVERIFY(!registry().isOpen(DeleteLock::kScreen));
    QVERIFY(customers()->calls.isEmpty());

    registry().show(DeleteLock::kScreen);
    // Lock needs no credentials and sends false. The two Unlocks with Mara's pair then each send
    // true, giving {false, true, true}. A repeated unlock is passed on again, not dropped.
    click(kDeleteLock, "Command1"); // Lock needs no manager
    click(kDeleteLock, "cmdOK");
    click(kDeleteLock, "cmdOK");
    QCOMPARE(customers()->calls, (QList<bool>{false, true, true}));
    QVERIFY(registry().isOpen(kDeleteLock)); // the window stays for the next Lock
    QVERIFY(prompts().messages().isEmpty());

    // A database that cannot be reached refuses, with its error.
    CloseConnections();
    // With the connections closed, Unlock shows one critical prompt carrying the database error
    // and sends nothing, so the call count stays at 3.
    click(kDeleteLock, "cmdOK");
    QCOMPARE(prompts().messages().size(), 1);
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QCOMPARE(customers()->calls.size(), 3);

    // Only Close (cmdCancel) shuts the lock window; Lock and Unlock leave it open.
    click(kDeleteLock, "cmdCancel");
    QVERIFY(!registry().isOpen(kDeleteLock));
}

void TestLockWindows::managementLoginEnsuresTheUsersTable() {
    QSqlDatabase db = GetConnection();
    // With Users dropped, showing the management login creates the table again with a single
    // default account. Its password is stored as a hash that PasswordHash::verify accepts.
    RUN_OK(db, QStringLiteral("DROP TABLE Users"));
    addEditor();
    registry().show(kEditorLogin);
    QCOMPARE(column(db, QStringLiteral("SELECT Username FROM Users")), QStringList{QStringLiteral("vexil")});
    QVERIFY(PasswordHash::verify(QStringLiteral("vexil"),
                                 scalar(db, QStringLiteral("SELECT Passwd FROM Users")).toString()));
    // Names are unique, without regard to case.
    QVERIFY(!run(db, QStringLiteral("INSERT INTO Users (Username, Passwd) VALUES ('VEXIL', 'x')")).isEmpty());

    // An existing table, even an emptied one, is left as it is.
    RUN_OK(db, QStringLiteral("DELETE FROM Users"));
    registry().close(kEditorLogin);
    registry().show(kEditorLogin);
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Users")).toInt(), 0);
    fill(kEditorLogin, QStringLiteral("vexil"), QStringLiteral("vexil"));
    click(kEditorLogin, "cmdOK");
    QCOMPARE(prompts().messages(), QStringList{kRestricted});
}

void TestLockWindows::helpPicture() {
    registry().show(kDeleteLock);
    QCOMPARE(control(kDeleteLock, "Picture2")->toolTip(), QStringLiteral("Click ? for quick tip."));
    // A click at (2,2) on the help picture shows the tip with no icon and the application title,
    // unlike the critical Warning! shown on a refusal.
    QTest::mouseClick(control(kDeleteLock, "Picture2"), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(
        prompts().messages(),
        QStringList{QStringLiteral(
            "Click on Lock or unlock to lock or unlock the delete button or the X button on the grid.")});
    QCOMPARE(prompts().shown().first().icon, PromptIcon::None);
    QCOMPARE(prompts().shown().first().title, QStringLiteral("Braidmere"));
}

BRAIDMERE_TEST(TestLockWindows)
#include "TestLockWindows.moc"
