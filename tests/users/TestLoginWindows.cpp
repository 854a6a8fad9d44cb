// The user login and management login windows.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/TestCase.h"
#include "users/Auth.h"
#include "users/UsersTesting.h"
#include "users/screens/UsersScreens.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Registry keys of the user login window and of the management login window.
const QString kUserLogin = QStringLiteral("UMgrLogin");
const QString kManagerLogin = QStringLiteral("FrmloginA");

} // namespace

class TestLoginWindows : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void userLoginLoadShowsTheLastLogin();
    void userLoginRecordsTheLogin();
    void failedLoginLeavesTheTypedPairAsCurrentUser();
    void logOut_data();
    void logOut();
    void closeKeepsTheUserAndForgetsTheSession_data();
    void closeKeepsTheUserAndForgetsTheSession();
    void managementLogin_data();
    void managementLogin();
    void enterInThePasswordLogsIn_data();
    void enterInThePasswordLogsIn();
    void helpPictures_data();
    void helpPictures();

private:
    // Writes the user file with two records. Per managementLogin_data, ann holds only area 4 and
    // her password is plain; boss holds areas 1 and 2 and his password is hashed. No Users table
    // is set up here, so both windows check against this file.
    void setUp() override {
        // ann: a plain password from an older file, no Manager area; boss: a hashed manager.
        writeFile(homeFile(QStringLiteral("data.ini")),
                  "[USER]:ann:Pw1:4:E\r\n[USER]:boss:" +
                      PasswordHash::hash(QStringLiteral("Boss1")).toLatin1() + ":1:2:E\r\n");
        registerUsersScreens(registry());
        m_host = new HostWindow;
        registry().setHost(m_host);
    }
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Returns the window from show; most tests ignore it and look controls up by key instead.
    QWidget* open(const QString& name) {
        QWidget* window = registry().show(name);
        return window;
    }
    template <class T = QWidget>
    T* control(const QString& window, const char* name) {
        T* found = registry().screen(window)->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s on %s", name, qPrintable(window));
        return found;
    }
    void type(const QString& window, const char* box, const QString& text) {
        control<QLineEdit>(window, box)->setText(text);
    }
    // Sends a real left click at (2,2) rather than QAbstractButton::click. This lets it press
    // labels and pictures as well as buttons, since several commands here (Label4, Label5,
    // Picture1) are labels or pictures.
    void click(const QString& window, const char* name) {
        QWidget* widget = control(window, name);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
    }
    // session.ini names the logged-in user. loginsession.ini holds the record of the last login,
    // which the user login window shows in its Old boxes.
    QString sessionFile() const { return homeFile(QStringLiteral("session.ini")); }
    QString loginSessionFile() const { return homeFile(QStringLiteral("loginsession.ini")); }

    HostWindow* m_host = nullptr;
};

void TestLoginWindows::userLoginLoadShowsTheLastLogin() {
    open(kUserLogin);
    // With no record present, opening writes a starting record in spaced "key = value" form and
    // shows its values in the Old boxes.
    QCOMPARE(readFile(loginSessionFile()), QByteArray("[Program Settings]\r\nTheDate = 3/14/2026\r\n"
                                                      "TheTime = 10:30:00 AM\r\n"
                                                      "TheData = Begin Logging of Sessions.\r\n"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldDate")->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldTime")->text(), QStringLiteral("10:30:00 AM"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldData")->text(),
             QStringLiteral("Begin Logging of Sessions."));

    // An existing record is shown as it stands; New Date and New Time follow the clock.
    QVERIFY(registry().close(kUserLogin));
    // An existing record is shown and left byte for byte as it was. The New boxes follow the
    // clock: 13:05:09 appears as 1:05:09 PM.
    const QByteArray earlier =
        "[Program Settings]\r\nTheDate=1/2/2026\r\nTheTime=8:00:00 AM\r\nTheData=ann\r\n";
    writeFile(loginSessionFile(), earlier);
    clock().set(QDateTime(QDate(2026, 3, 15), QTime(13, 5, 9)));
    open(kUserLogin);
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldDate")->text(), QStringLiteral("1/2/2026"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldData")->text(), QStringLiteral("ann"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtNewDate")->text(), QStringLiteral("3/15/2026"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtNewTime")->text(), QStringLiteral("1:05:09 PM"));
    QCOMPARE(readFile(loginSessionFile()), earlier);

    // A double click on "New Date" / "New Time" puts the clock back into an edited box.
    type(kUserLogin, "txtNewDate", QStringLiteral("x"));
    type(kUserLogin, "txtNewTime", QStringLiteral("y"));
    // After the clock moves 60 seconds, double-clicking lblNewTime replaces the edited "y" with
    // 1:06:09 PM, and lblNewDate restores the date box.
    clock().advanceSeconds(60);
    QTest::mouseDClick(control(kUserLogin, "lblNewDate"), Qt::LeftButton);
    QTest::mouseDClick(control(kUserLogin, "lblNewTime"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtNewDate")->text(), QStringLiteral("3/15/2026"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtNewTime")->text(), QStringLiteral("1:06:09 PM"));
    QVERIFY(prompts().messages().isEmpty());
}

void TestLoginWindows::userLoginRecordsTheLogin() {
    open(kUserLogin);
    type(kUserLogin, "SUname", QStringLiteral("  ann"));
    type(kUserLogin, "SUPass", QStringLiteral("Pw1 "));
    type(kUserLogin, "txtNewDate", QStringLiteral("someday"));
    // Label4 logs in. Both name and password are trimmed before the check and before being stored
    // as the current user, so "  ann" becomes "ann" and "Pw1 " becomes "Pw1".
    click(kUserLogin, "Label4");

    QVERIFY(prompts().messages().isEmpty());
    QCOMPARE(app().currentUserName(), QStringLiteral("ann"));
    QCOMPARE(app().currentUserPwd(), QStringLiteral("Pw1"));
    QVERIFY(!registry().isOpen(kUserLogin));
    QVERIFY(m_host->isVisible());
    // After a success the window is hidden, the host shown, and Label4 left as a disabled "Wait"
    // button.
    QCOMPARE(control<QPushButton>(kUserLogin, "Label4")->text(), QStringLiteral("Wait"));
    QVERIFY(!control(kUserLogin, "Label4")->isEnabled());
    // The session file names the user; its password line stays empty.
    QCOMPARE(readFile(sessionFile()), QByteArray("ann\r\n\r\n"));
    // The record keeps the boxes as they were: an edited date, the name with its blanks.
    const QByteArray record = readFile(loginSessionFile());
    QVERIFY2(record.contains("TheDate=someday\r\n"), record.constData());
    QVERIFY2(record.contains("TheTime=10:30:00 AM\r\n"), record.constData());
    QVERIFY2(record.contains("TheData=  ann\r\n"), record.constData());
    QVERIFY(Auth::HasAccess(RightsArea::Customers));

    // The next opening starts afresh and shows that login.
    open(kUserLogin);
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldDate")->text(), QStringLiteral("someday"));
    QCOMPARE(control<QLineEdit>(kUserLogin, "txtOldData")->text(), QStringLiteral("ann"));
    QCOMPARE(control<QPushButton>(kUserLogin, "Label4")->text(), QStringLiteral("Login"));
    QVERIFY(control(kUserLogin, "Label4")->isEnabled());
    QVERIFY(control<QLineEdit>(kUserLogin, "SUname")->text().isEmpty());
    QVERIFY(control<QLineEdit>(kUserLogin, "SUPass")->text().isEmpty());
}

// Only the password's case is wrong ("pw1" for "Pw1"). The plain "Invalid Username or Password"
// message appears with no icon, and the window stays open with the name kept.
void TestLoginWindows::failedLoginLeavesTheTypedPairAsCurrentUser() {
    app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    open(kUserLogin);
    const QByteArray record = readFile(loginSessionFile());
    type(kUserLogin, "SUname", QStringLiteral("ann"));
    type(kUserLogin, "SUPass", QStringLiteral("pw1"));
    click(kUserLogin, "Label4");

    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Invalid Username or Password")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Braidmere"));
    QVERIFY(registry().isOpen(kUserLogin));
    QCOMPARE(control<QLineEdit>(kUserLogin, "SUname")->text(), QStringLiteral("ann"));
    // Even on failure, the typed pair replaces the earlier valid current user. No session file is
    // written and the record is unchanged.
    QCOMPARE(app().currentUserPwd(), QStringLiteral("pw1"));
    QVERIFY(!QFile::exists(sessionFile()));
    QCOMPARE(readFile(loginSessionFile()), record);
    // The next guarded action is refused.
    QVERIFY(!Auth::RequireAccess(RightsArea::Customers));
    QCOMPARE(prompts().takeMessages(), QStringList{kRestricted});
}

void TestLoginWindows::logOut_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("nameBox");
    QTest::addColumn<QByteArray>("passwordBox");
    QTest::addColumn<QString>("message");
    // Three ways to log out: Label5 on the user login, and cmdCancel or Label5 on the management
    // login. Each row also names its window's boxes, which differ in case between the two windows.
    QTest::newRow("user login") << kUserLogin << QByteArray("Label5") << QByteArray("SUname")
                                << QByteArray("SUPass") << "User Logged Out";
    QTest::newRow("management Log Out") << kManagerLogin << QByteArray("cmdCancel") << QByteArray("suname")
                                        << QByteArray("supass") << "Logged Out";
    QTest::newRow("management restricted label")
        << kManagerLogin << QByteArray("Label5") << QByteArray("suname") << QByteArray("supass")
        << "Logged Out";
}

void TestLoginWindows::logOut() {
    QFETCH(QString, window);
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, nameBox);
    QFETCH(QByteArray, passwordBox);
    app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    open(window);
    type(window, nameBox.constData(), QStringLiteral("ann"));
    type(window, passwordBox.constData(), QStringLiteral("Pw1"));
    click(window, command.constData());

    // The row's message must be the only prompt. The window stays open, both boxes are emptied,
    // the current user is cleared, and no area is granted afterwards.
    QTEST(prompts().takeMessages().join(u'|'), "message");
    QVERIFY(registry().isOpen(window));
    QVERIFY(control<QLineEdit>(window, nameBox.constData())->text().isEmpty());
    QVERIFY(control<QLineEdit>(window, passwordBox.constData())->text().isEmpty());
    QVERIFY(app().currentUserName().isEmpty() && app().currentUserPwd().isEmpty());
    QVERIFY(!Auth::HasAccess(RightsArea::Customers));
}

void TestLoginWindows::closeKeepsTheUserAndForgetsTheSession_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("command");
    // Three ways to close: Label6 on the user login, and Command1 or Label6 on the management
    // login.
    QTest::newRow("user login Close") << kUserLogin << QByteArray("Label6");
    QTest::newRow("management Close") << kManagerLogin << QByteArray("Command1");
    QTest::newRow("management Password label") << kManagerLogin << QByteArray("Label6");
}

void TestLoginWindows::closeKeepsTheUserAndForgetsTheSession() {
    QFETCH(QString, window);
    QFETCH(QByteArray, command);
    // A successful login, then the window again.
    open(kUserLogin);
    type(kUserLogin, "SUname", QStringLiteral("ann"));
    type(kUserLogin, "SUPass", QStringLiteral("Pw1"));
    click(kUserLogin, "Label4");
    QVERIFY(QFile::exists(sessionFile()));
    m_host->hide();

    open(window);
    // Closing removes session.ini but keeps the logged-in user and that user's rights, with no
    // prompt.
    click(window, command.constData());
    QVERIFY(!registry().isOpen(window));
    QVERIFY(!QFile::exists(sessionFile()));
    QVERIFY(m_host->isVisible());
    QCOMPARE(app().currentUserName(), QStringLiteral("ann"));
    QVERIFY(Auth::HasAccess(RightsArea::Customers));
    QVERIFY(prompts().messages().isEmpty());
}

void TestLoginWindows::managementLogin_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("admitted");
    // granted lists which of the areas 1, 2 and 4 HasAccess should report afterwards. The typed
    // pair always becomes the current user, so refused ann still holds her area 4, while boss with
    // a wrong-case password holds nothing.
    QTest::addColumn<QList<int>>("granted"); // areas the resulting current user holds
    QTest::newRow("manager") << " boss "
                             << "Boss1" << true << QList<int>{1, 2};
    QTest::newRow("user without the Manager area") << "ann"
                                                   << "Pw1" << false << QList<int>{4};
    QTest::newRow("wrong password") << "boss"
                                    << "boss1" << false << QList<int>{};
}

void TestLoginWindows::managementLogin() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, admitted);
    QFETCH(QList<int>, granted);
    open(kManagerLogin);
    QCOMPARE(registry().screen(kManagerLogin)->windowTitle(), QStringLiteral("Management Screen"));
    type(kManagerLogin, "suname", name);
    type(kManagerLogin, "supass", password);
    // The management window's Open is cmdOk. The name is trimmed when stored, the password is kept
    // exactly as typed, and the login record is never written.
    click(kManagerLogin, "cmdOk");

    // Whatever the outcome, the typed pair is now the current user.
    QCOMPARE(app().currentUserName(), name.trimmed());
    QCOMPARE(app().currentUserPwd(), password);
    for (int area : {1, 2, 4})
        QCOMPARE(Auth::HasAccess(RightsArea(area)), granted.contains(area));
    QVERIFY(!QFile::exists(loginSessionFile()));
    // On admission UMgrAdmin opens with two entries in List1, the host is shown and session.ini
    // names boss. On refusal the critical Warning! appears, nothing opens, and the name box keeps
    // the text as typed.
    if (admitted) {
        QVERIFY(prompts().messages().isEmpty());
        QVERIFY(!registry().isOpen(kManagerLogin));
        QVERIFY(registry().isOpen(QStringLiteral("UMgrAdmin")));
        QCOMPARE(registry().screen(QStringLiteral("UMgrAdmin"))->findChild<QListWidget*>("List1")->count(),
                 2);
        QVERIFY(m_host->isVisible());
        QCOMPARE(readFile(sessionFile()), QByteArray("boss\r\n\r\n"));
    } else {
        QCOMPARE(prompts().messages(), QStringList{kRestricted});
        QCOMPARE(prompts().shown().first().title, QStringLiteral("Warning!"));
        QCOMPARE(prompts().shown().first().icon, PromptIcon::Critical);
        QVERIFY(registry().isOpen(kManagerLogin));
        QVERIFY(!registry().isOpen(QStringLiteral("UMgrAdmin")));
        QVERIFY(!QFile::exists(sessionFile()));
        QCOMPARE(control<QLineEdit>(kManagerLogin, "suname")->text(), name);
    }
}

void TestLoginWindows::enterInThePasswordLogsIn_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("userBox");
    QTest::addColumn<QString>("passwordBox");
    QTest::newRow("user login") << kUserLogin << "ann"
                                << "Pw1"
                                << "SUname"
                                << "SUPass";
    // Each row pairs a window with a valid account from setUp and that window's box names.
    QTest::newRow("management login") << kManagerLogin << "boss"
                                      << "Boss1"
                                      << "suname"
                                      << "supass";
}

void TestLoginWindows::enterInThePasswordLogsIn() {
    QFETCH(QString, window);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, userBox);
    QFETCH(QString, passwordBox);
    open(window);
    type(window, qPrintable(userBox), user);
    // Enter in the name box is no login: the password is still to come.
    QTest::keyClick(control<QLineEdit>(window, qPrintable(userBox)), Qt::Key_Return);
    QVERIFY(registry().isOpen(window));
    QVERIFY(app().currentUserName().isEmpty());
    type(window, qPrintable(passwordBox), password);
    QTest::keyClick(control<QLineEdit>(window, qPrintable(passwordBox)), Qt::Key_Return);
    QVERIFY(prompts().messages().isEmpty());
    QCOMPARE(app().currentUserName(), user);
    QVERIFY(!registry().isOpen(window));
}

void TestLoginWindows::helpPictures_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("lines");
    const QString shortHelp =
        QStringLiteral("If you need help with this screen, contact your manager or support.");
    // Four help pictures across the two windows. lines counts the CRLF-separated lines of the
    // prompt text: the short help is one line, the longer tips nine and three.
    QTest::newRow("user login short")
        << kUserLogin << QByteArray("Picture1") << "user login" << shortHelp << 1;
    QTest::newRow("user login long")
        << kUserLogin << QByteArray("Picture2") << "Login/ Logout screen"
        << "To login, enter the assigned username and password which are case sensitive" << 9;
    QTest::newRow("management panel")
        << kManagerLogin << QByteArray("Picture1") << "user login" << shortHelp << 1;
    QTest::newRow("management default login")
        << kManagerLogin << QByteArray("Picture3") << "Manager Login"
        << "Please login using vexil and vexil as the default Password and Username. " << 3;
}

void TestLoginWindows::helpPictures() {
    QFETCH(QString, window);
    QFETCH(QByteArray, picture);
    QFETCH(QString, firstLine);
    open(window);
    click(window, picture.constData());
    // Each click must show exactly one information prompt. Only the first line is compared word
    // for word; the remaining lines are only counted.
    QCOMPARE(prompts().shown().size(), 1);
    const auto& shown = prompts().shown().first();
    QTEST(shown.title, "title");
    QCOMPARE(shown.icon, PromptIcon::Information);
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.first(), firstLine);
    QTEST(int(lines.size()), "lines");
}

BRAIDMERE_TEST(TestLoginWindows)
#include "TestLoginWindows.moc"
