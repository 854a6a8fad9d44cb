// The user manager: the users of the user file, their passwords and their areas, written on Save.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/TestCase.h"
#include "users/Auth.h"
#include "users/UserFileDraft.h"
#include "users/UsersTesting.h"
#include "users/screens/UsersScreens.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <csignal>
#include <sys/resource.h>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The object name of the user manager screen; open(), control() and the registry's isOpen and
// close calls all find the screen by it.
const QString kUserManager = QStringLiteral("UMgrAdmin");

// One user line of the file as written: name, password field, area list.
struct Line {
    QString name;
    QString password;
    // Everything after the password field, joined again with colons, so "[USER]:boss:<hash>:1:2:E"
    // gives "1:2:E"; an "E" alone is a user with no areas.
    QString areas;
};

// The area field of a user holding every area, ending in "E" like each area field written here;
// with three areas it would read "1:2:3:E".
QString allAreaList() {
    QString list;
    for (int area = 1; area <= kRightsAreaCount; ++area)
        list += QString::number(area) + u':';
    return list + u'E';
}

// Makes every file write past a size fail, as a full disk or a crash part-way would, until it goes.
class FileSizeLimit {
public:
    // Only the soft limit is lowered, and the old limits are kept to put back. SIGXFSZ is ignored
    // before the limit takes effect, so a write past it fails with an error instead of the
    // signal's default action ending the test process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit is lifted before the old handler comes back, so no write made between the two
    // steps can raise the signal with its default action.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

// Drives the user manager screen through its controls by object name, then checks the list, the
// area boxes, the prompts and the bytes of the user file.
class TestUserManager : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void loadShowsTheUsersOfTheFile();
    void areaCaptions();
    void addUser_data();
    void addUser();
    void areasFollowTheBoxesAndSaveRewritesTheFile();
    void deleteSelectsTheNextUserAndKeepsTheLast();
    void saveRefusesToLeaveNoManager();
    void fileWithoutUsers();
    void changePassword();
    void resetAndCancelDiscardEdits();
    void logOutEmptiesTheCurrentUserAndCloses();
    void failedWriteKeepsTheOldFile();
    void saveRechecksTheManagerArea();
    void windowClosesWhenTheSignedInUserChanges_data();
    void windowClosesWhenTheSignedInUserChanges();
    void helpPicture();

private:
    // The fixture file holds boss (areas 1 and 2, hashed "Boss1"), a junk line, a blank line, ann
    // (the plain "Pw1", area 4) and cy (boss's hash, no areas). m_original keeps these bytes so a
    // test can prove that a path wrote nothing.
    void setUp() override {
        m_bossHash = PasswordHash::hash(QStringLiteral("Boss1"));
        m_original = "[USER]:boss:" + m_bossHash.toLatin1() +
                     ":1:2:E\r\njunk line\r\n\r\n[USER]:ann:Pw1:4:E\r\n[USER]:cy:" + m_bossHash.toLatin1() +
                     ":E\r\n";
        writeFile(userFile(), m_original);
        registerUsersScreens(registry());
        m_host = new HostWindow;
        registry().setHost(m_host);
        // The management login that opens the window signs the manager in.
        app().setCurrentUser(QStringLiteral("boss"), QStringLiteral("Boss1"));
    }
    ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    QString userFile() const { return homeFile(QStringLiteral("data.ini")); }
    void open() { QVERIFY(registry().show(kUserManager)); }
    template <class T = QWidget>
    T* control(const QString& name) {
        // qFatal ends the whole run when a control is missing, so a renamed object name shows up
        // by name instead of as a null dereference later.
        T* found = registry().screen(kUserManager)->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QListWidget* list() { return control<QListWidget>(QStringLiteral("List1")); }
    // Area boxes are named "lvl(n)" with n counting from 1.
    QCheckBox* box(int area) { return control<QCheckBox>(QStringLiteral("lvl(%1)").arg(area)); }
    // Looked up as QAbstractButton so that push buttons and check boxes alike can be clicked;
    // click() emits the same signals as a mouse click.
    void click(const char* name) { control<QAbstractButton>(QString::fromLatin1(name))->click(); }
    void type(const char* name, const QString& text) {
        // Sets the text directly, with no key events.
        control<QLineEdit>(QString::fromLatin1(name))->setText(text);
    }
    QStringList listed() {
        QStringList names;
        for (int i = 0; i < list()->count(); ++i)
            names << list()->item(i)->text();
        return names;
    }
    // The area numbers of the checked boxes, in ascending order, e.g. {1, 2} for boss as loaded.
    QList<int> checkedAreas() {
        QList<int> areas;
        for (int area = 1; area <= kRightsAreaCount; ++area) {
            if (box(area)->isChecked())
                areas << area;
        }
        return areas;
    }
    // The user lines of the file; the test fails on any other line.
    QList<Line> fileLines() {
        QList<Line> lines;
        const QString text = QString::fromUtf8(readFile(userFile()));
        // A file that does not end in CRLF gives an empty list, which no test expects, so a
        // missing final line break fails the comparison.
        if (!text.endsWith(QStringLiteral("\r\n")))
            return lines;
        // chopped(2) drops the final CRLF so the split yields no trailing empty entry; a blank
        // line inside the file splits to a single field and empties the result.
        for (const QString& line : text.chopped(2).split(QStringLiteral("\r\n"))) {
            const QStringList fields = line.split(u':');
            // Any line that is not a user line, such as the fixture's junk line, empties the whole
            // result. A match therefore also proves that Save dropped the foreign lines.
            if (fields.size() < 4 || fields[0] != u"[USER]")
                return {};
            lines << Line{fields[1], fields[2], fields.mid(3).join(u':')};
        }
        return lines;
    }
    // Empty whenever fileLines rejects the file, so comparing it against names also checks that
    // the file holds only user lines.
    QStringList fileNames() {
        QStringList names;
        for (const Line& line : fileLines())
            names << line.name;
        return names;
    }

    // The screens' host, handed to the registry in setUp.
    HostWindow* m_host = nullptr;
    // One hash of "Boss1" serves both boss and cy, so cy also signs in with "Boss1".
    QString m_bossHash;
    QByteArray m_original;
};

void TestUserManager::loadShowsTheUsersOfTheFile() {
    open();
    QCOMPARE(listed(), (QStringList{"boss", "ann", "cy"}));
    // The first user is selected on load, and its name and areas fill the detail controls.
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(control<QLineEdit>(QStringLiteral("Duser"))->text(), QStringLiteral("boss"));
    QVERIFY(control<QGroupBox>(QStringLiteral("Framelvl"))->isVisible());
    QCOMPARE(checkedAreas(), (QList<int>{1, 2}));
    QCOMPARE(box(1)->text(), QStringLiteral("Manager"));
    QCOMPARE(box(34)->text(), QStringLiteral("Permission to re-open a closed ticket."));
    // There is no box for an area 0.
    QVERIFY(!registry().screen(kUserManager)->findChild<QCheckBox*>(QStringLiteral("lvl(0)")));

    // Selecting another row refills Duser and the boxes from that user.
    list()->setCurrentRow(1);
    QCOMPARE(control<QLineEdit>(QStringLiteral("Duser"))->text(), QStringLiteral("ann"));
    QCOMPARE(checkedAreas(), QList<int>{4});
    QVERIFY(prompts().takeMessages().isEmpty());
    QCOMPARE(readFile(userFile()), m_original); // loading never writes

    // A missing file is created with its administrator, and its message, when the window opens.
    QVERIFY(registry().close(kUserManager));
    QVERIFY(QFile::remove(userFile()));
    open();
    // The creation message is the only prompt, and the single created user holds every area.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("User Access Database Created")});
    QCOMPARE(listed(), QStringList{QStringLiteral("vexil")});
    QCOMPARE(checkedAreas().size(), kRightsAreaCount);
}

void TestUserManager::areaCaptions() {
    // The 34 areas as the user manager shows them, each with the caption the user file's areas have.
    const QList<std::pair<int, QString>> captions = {
        {1, QStringLiteral("Manager")},
        {2, QStringLiteral("Inventory")},
        {3, QStringLiteral("Services")},
        {4, QStringLiteral("Customers")},
        {5, QStringLiteral("Employees")},
        {6, QStringLiteral("Contractors")},
        {7, QStringLiteral("Assets")},
        {8, QStringLiteral("TimeClock")},
        {9, QStringLiteral("Payroll")},
        {10, QStringLiteral("Payables")},
        {11, QStringLiteral("Ledger")},
        {12, QStringLiteral("Report")},
        {13, QStringLiteral("Backup")},
        {14, QStringLiteral("Folders")},
        {15, QStringLiteral("Corvanta")},
        {16, QStringLiteral("Send Email")},
        {17, QStringLiteral("Tips")},
        {18, QStringLiteral("Calculator")},
        {19, QStringLiteral("Appointment Book")},
        {20, QStringLiteral("Emergency Database Repair")},
        {21, QStringLiteral("Schedules")},
        {22, QStringLiteral("Cash Drawer")},
        {23, QStringLiteral("Exit Option")},
        {24, QStringLiteral("Sub Login Screens")},
        {25, QStringLiteral("Delete Services-POS Screens")},
        {26, QStringLiteral("Delete Products-POS Screens")},
        {27, QStringLiteral("Delete Children")},
        {28, QStringLiteral("Download Updates")},
        {29, QStringLiteral("SMS text message")},
        {30, QStringLiteral("Restrict Appt Book Deletes")},
        {31, QStringLiteral("Restrict Random ID creation")},
        {32, QStringLiteral("Restrict Formula Deletes")},
        {33, QStringLiteral("Restrict Adding Services to Appt Book")},
        {34, QStringLiteral("Permission to re-open a closed ticket.")},
    };
    // Each expected entry reads "number caption", e.g. "1 Manager", so a mismatch names its area.
    QStringList expected;
    for (const auto& [area, caption] : captions)
        expected << QString::number(area) + u' ' + caption;
    open();
    QStringList shown;
    QStringList named;
    // The loaded list is indexed by area number, so its entry 0 is never compared; value() gives
    // an empty string past the end, so a short list shows up as a mismatch and does not crash.
    const QStringList loaded = Auth::LoadPermissionNames();
    QStringList listed;
    for (int area = 1; area <= kRightsAreaCount; ++area) {
        shown << QString::number(area) + u' ' + box(area)->text();
        named << QString::number(area) + u' ' + Auth::PermissionName(RightsArea(area));
        listed << QString::number(area) + u' ' + loaded.value(area);
    }
    // The same expected list is checked against the boxes, the single-name lookup and the loaded
    // list, so all three must agree.
    QCOMPARE(shown, expected);
    QCOMPARE(named, expected);
    QCOMPARE(listed, expected);
}

void TestUserManager::addUser_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("refusal"); // empty: added

    // A row with a refusal expects exactly that message and no change. " ann " trims to the listed
    // "ann" and is refused, while "Ann" differs only in case and is added.
    QTest::newRow("added, blanks trimmed") << "  dee "
                                           << " pw 2 "
                                           << "";
    QTest::newRow("empty password") << "dee"
                                    << "" << UserFileDraft::kNeedsPassword;
    QTest::newRow("blank password") << "dee"
                                    << "   " << UserFileDraft::kNeedsPassword;
    QTest::newRow("listed name, blanks aside") << " ann "
                                               << "x" << UserFileDraft::kAlreadyExists;
    QTest::newRow("names are case-sensitive") << "Ann"
                                              << "Secret-9"
                                              << "";
    QTest::newRow("blank name") << "   "
                                << "x" << UserFileDraft::kNeedsName;
    // The file's fields are split on colons and its lines on CRLF, so either character in a name
    // or password would break a line; both are refused.
    const QString badName = QStringLiteral("A user name cannot contain \":\" or control characters.");
    const QString badPassword = QStringLiteral("A password cannot contain \":\" or control characters.");
    QTest::newRow("colon in the name") << "d:ee"
                                       << "x" << badName;
    QTest::newRow("tab in the name") << "d\tee"
                                     << "x" << badName;
    QTest::newRow("colon in the password") << "dee"
                                           << "p:w" << badPassword;
    QTest::newRow("line break in the password") << "dee"
                                                << "p\r\nw" << badPassword;
}

void TestUserManager::addUser() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QString, refusal);
    open();
    type("SUname", name);
    type("SUPass", password);
    // Label5 adds the typed user to the list only; the file changes only on Label12, and
    // resetAndCancelDiscardEdits shows that closing without it leaves the file as it was.
    click("Label5");

    if (!refusal.isEmpty()) {
        // A refusal leaves the list and the typed name in place. Saving afterwards writes the
        // three users, and fileNames also confirms that the rewrite dropped the junk line.
        QCOMPARE(prompts().takeMessages(), QStringList{refusal});
        QCOMPARE(listed(), (QStringList{"boss", "ann", "cy"}));
        QCOMPARE(control<QLineEdit>(QStringLiteral("SUname"))->text(), name);
        click("Label12");
        QCOMPARE(fileNames(), (QStringList{"boss", "ann", "cy"}));
        return;
    }
    QVERIFY(prompts().takeMessages().isEmpty());
    // The new user is appended after the three loaded ones at row 3, selected, with no areas, and
    // both entry boxes are cleared.
    QCOMPARE(listed().last(), name.trimmed());
    QCOMPARE(list()->currentRow(), 3);
    QCOMPARE(control<QLineEdit>(QStringLiteral("Duser"))->text(), name.trimmed());
    QVERIFY(checkedAreas().isEmpty());
    QVERIFY(control<QLineEdit>(QStringLiteral("SUname"))->text().isEmpty());
    QVERIFY(control<QLineEdit>(QStringLiteral("SUPass"))->text().isEmpty());

    click("Label12");
    QVERIFY(prompts().takeMessages().isEmpty());
    const QList<Line> lines = fileLines();
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.last().name, name.trimmed());
    // An area field of just "E" marks a user with no areas; the password is stored in hash form.
    QCOMPARE(lines.last().areas, QStringLiteral("E"));
    QVERIFY(PasswordHash::isHashForm(lines.last().password));
    // The new user logs in with the password as it would be typed; the login trims what is typed.
    QVERIFY(Auth::LogIn(name, password).isValid());
    // The new user has no areas, so HasAccess refuses Customers after this login.
    QVERIFY(!Auth::HasAccess(RightsArea::Customers));
    // Skipped for empty text, because contains() would find an empty needle in any file; otherwise
    // the trimmed password must not appear in the file's bytes.
    if (!password.trimmed().isEmpty())
        QVERIFY(!readFile(userFile()).contains(password.trimmed().toUtf8()));
}

void TestUserManager::areasFollowTheBoxesAndSaveRewritesTheFile() {
    open();
    list()->setCurrentRow(1); // ann: 4
    // Each click toggles a box: ann loses 4 and gains 7 and 34, giving {7, 34}.
    box(7)->click();
    box(4)->click();
    box(34)->click();
    list()->setCurrentRow(2); // cy: none, then every area
    // Label8 checks every box for the selected user, and Label9 clears them all.
    click("Label8");
    QCOMPARE(checkedAreas().size(), kRightsAreaCount);
    list()->setCurrentRow(0); // boss: 1, 2, then none but the Manager area
    click("Label9");
    QVERIFY(checkedAreas().isEmpty());
    // boss keeps only the Manager area, which leaves one manager so the save is allowed.
    box(1)->click();
    // Moving between users shows each one's edited areas.
    list()->setCurrentRow(1);
    QCOMPARE(checkedAreas(), (QList<int>{7, 34}));

    // Label12 saves and leaves the window open.
    click("Label12");
    QVERIFY(prompts().takeMessages().isEmpty());
    QVERIFY(registry().isOpen(kUserManager));
    // Only the user lines are written; ann's password from the older file is hashed on the way.
    const QList<Line> lines = fileLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].name, QStringLiteral("boss"));
    QCOMPARE(lines[0].password, m_bossHash);
    // Areas are written in ascending order and end in "E"; boss's hash is written back unchanged.
    QCOMPARE(lines[0].areas, QStringLiteral("1:E"));
    QCOMPARE(lines[1].name, QStringLiteral("ann"));
    QCOMPARE(lines[1].areas, QStringLiteral("7:34:E"));
    QVERIFY(PasswordHash::verify(QStringLiteral("Pw1"), lines[1].password));
    QCOMPARE(lines[2].areas, allAreaList());

    // The rights check reads the saved file at once.
    QVERIFY(Auth::GetUserAccess(QStringLiteral("ann"), QStringLiteral("Pw1")).has(RightsArea::Assets));
    QVERIFY(!Auth::GetUserAccess(QStringLiteral("ann"), QStringLiteral("Pw1")).has(RightsArea::Customers));
    // boss lost area 2 in this save, so Inventory is now refused.
    QVERIFY(!Auth::GetUserAccess(QStringLiteral("boss"), QStringLiteral("Boss1")).has(RightsArea::Inventory));
    QVERIFY(prompts().takeMessages().isEmpty());
}

void TestUserManager::deleteSelectsTheNextUserAndKeepsTheLast() {
    open();
    list()->setCurrentRow(1);
    click("Label6"); // ann: cy moves into her place
    QCOMPARE(listed(), (QStringList{"boss", "cy"}));
    QCOMPARE(list()->currentRow(), 1);
    QCOMPARE(control<QLineEdit>(QStringLiteral("Duser"))->text(), QStringLiteral("cy"));

    click("Label6"); // cy, the last entry: the new last is selected
    QCOMPARE(listed(), QStringList{QStringLiteral("boss")});
    QCOMPARE(list()->currentRow(), 0);
    // boss's areas 1 and 2 show again as the selection moves to boss.
    QCOMPARE(checkedAreas(), (QList<int>{1, 2}));
    QVERIFY(prompts().takeMessages().isEmpty());

    // The only user stays, and gets every area.
    click("Label6");
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("You must have at least one user with full manager permissions.")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QCOMPARE(listed(), QStringList{QStringLiteral("boss")});
    QCOMPARE(checkedAreas().size(), kRightsAreaCount);

    click("Label4"); // Save && Close
    QVERIFY(!registry().isOpen(kUserManager));
    // The saved file holds the one remaining user, with the full area list given on the refused
    // delete.
    const QList<Line> lines = fileLines();
    QCOMPARE(lines.size(), 1);
    QCOMPARE(lines[0].name, QStringLiteral("boss"));
    QCOMPARE(lines[0].areas, allAreaList());
}

void TestUserManager::saveRefusesToLeaveNoManager() {
    open();
    box(1)->click(); // boss, the only manager, loses the Manager area
    // Both saving commands, Label12 and Label4, must refuse without writing, and Label4 must not
    // close the window.
    for (const char* command : {"Label12", "Label4"}) {
        click(command);
        QCOMPARE(prompts().takeMessages(), QStringList{UserFileDraft::kNoManager});
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
        QCOMPARE(readFile(userFile()), m_original);
        QVERIFY(registry().isOpen(kUserManager)); // the edits are still there to put right
    }

    // Deleting the only manager is refused the same way at Save.
    box(1)->click();
    click("Label6");
    click("Label12");
    QCOMPARE(prompts().takeMessages(), QStringList{UserFileDraft::kNoManager});
    QCOMPARE(readFile(userFile()), m_original);

    // Another user made manager: the save goes through.
    list()->setCurrentRow(1); // cy
    box(1)->click();
    // The save goes through although the draft no longer holds the signed-in boss. The signed-in
    // check reads the file on disk, which still makes boss a manager, as
    // saveRechecksTheManagerArea shows.
    click("Label12");
    QVERIFY(prompts().takeMessages().isEmpty());
    QCOMPARE(fileNames(), (QStringList{"ann", "cy"}));
    // cy kept boss's password hash, so "Boss1" signs cy in with the new Manager area.
    QVERIFY(Auth::GetUserAccess(QStringLiteral("cy"), QStringLiteral("Boss1")).has(RightsArea::Manager));
}

void TestUserManager::fileWithoutUsers() {
    const QByteArray foreign = "junk\r\n";
    writeFile(userFile(), foreign);
    open();
    // A file of foreign lines loads as no users, and the area group is hidden.
    QVERIFY(listed().isEmpty());
    QVERIFY(!control<QGroupBox>(QStringLiteral("Framelvl"))->isVisible());
    type("Chpass", QStringLiteral("new"));
    // With no user selected, Label7, Label6 and Label8 together show exactly one message, checked
    // below.
    click("Label7");
    click("Label6"); // nothing to delete, nothing said
    click("Label8");
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Select a user first.")});

    type("SUname", QStringLiteral("ann"));
    type("SUPass", QStringLiteral("pw"));
    click("Label5");
    // Adding the first user shows the area group again, and box 1 makes ann a manager so the
    // no-manager check passes.
    QVERIFY(control<QGroupBox>(QStringLiteral("Framelvl"))->isVisible());
    box(1)->click();
    // No line of the file makes the signed-in user a manager any more: nothing is saved.
    click("Label12");
    // Two prompts, in order: the report of the one unreadable foreign line, then kRestricted,
    // because the file on disk has no line for the signed-in boss.
    QCOMPARE(
        prompts().takeMessages(),
        (QStringList{QStringLiteral("User Access Database Corrupted, Contact Corvanta for reset utility.\n\n"
                                    "1 line of the user file cannot be read."),
                     kRestricted}));
    QCOMPARE(readFile(userFile()), foreign);
}

void TestUserManager::changePassword() {
    // The manager changes their own password: the session's password no longer matches after Save.
    QVERIFY(Auth::LogIn(QStringLiteral("boss"), QStringLiteral("Boss1")).isValid());
    open();
    // A blank password and one with a colon are each refused by Label7, in that order.
    for (const QString& refused : {QStringLiteral("  "), QStringLiteral("a:b")}) {
        type("Chpass", refused);
        click("Label7");
    }
    QCOMPARE(prompts().takeMessages(),
             (QStringList{UserFileDraft::kNeedsPassword,
                          QStringLiteral("A password cannot contain \":\" or control characters.")}));

    // Changed, then Cancel: the file keeps the old password.
    type("Chpass", QStringLiteral("Secret2"));
    click("Label7");
    // Label7 confirms at once, before any save, and clears the entry box.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("New Password is Saved !")});
    QVERIFY(control<QLineEdit>(QStringLiteral("Chpass"))->text().isEmpty());
    // Label3 closes without saving, so the file and the session's match with it stay as they were.
    click("Label3");
    QVERIFY(!registry().isOpen(kUserManager));
    QCOMPARE(readFile(userFile()), m_original);
    QVERIFY(Auth::HasAccess(RightsArea::Manager));

    // Changed and saved: stored hashed, the old password refused, the new one (as typed) accepted.
    open();
    // Set with spaces around it; the login below uses the same spaced text.
    type("Chpass", QStringLiteral(" Secret2 "));
    click("Label7");
    click("Label12");
    // The only message comes from Label7; the save itself shows none.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("New Password is Saved !")});
    QVERIFY(!readFile(userFile()).contains("Secret2"));
    QVERIFY(PasswordHash::isHashForm(fileLines().first().password));
    // The session still carries "Boss1", which the file no longer matches, so the manager's access
    // is gone until a new login.
    QVERIFY(!Auth::HasAccess(RightsArea::Manager));
    QVERIFY(Auth::LogIn(QStringLiteral("boss"), QStringLiteral(" Secret2 ")).has(RightsArea::Manager));
    QVERIFY(!Auth::GetUserAccess(QStringLiteral("boss"), QStringLiteral("Boss1")).isValid());
}

void TestUserManager::resetAndCancelDiscardEdits() {
    open();
    type("SUname", QStringLiteral("dee"));
    type("SUPass", QStringLiteral("pw"));
    click("Label5");
    box(3)->click();

    // The answer is set before the click that shows the confirmation. Cancel keeps the added dee,
    // so four users stay listed.
    prompts().answer(PromptButton::Cancel);
    click("Label10");
    QCOMPARE(
        prompts().shown().last().text,
        QStringLiteral("This will reset all the permissions to default for the administrator. Continue?"));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Reset"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QCOMPARE(prompts().shown().last().buttons, PromptButton::Ok | PromptButton::Cancel);
    QCOMPARE(listed().size(), 4);

    // Ok reloads from the file: dee and the box 3 change are dropped, and the first user is
    // selected again.
    prompts().answer(PromptButton::Ok);
    click("Label10");
    QCOMPARE(listed(), (QStringList{"boss", "ann", "cy"}));
    QCOMPARE(list()->currentRow(), 0);
    QCOMPARE(checkedAreas(), (QList<int>{1, 2}));

    // Closed without saving, then opened again: the file as it was.
    type("SUname", QStringLiteral("eve"));
    type("SUPass", QStringLiteral("pw"));
    click("Label5");
    click("Label3");
    // Reopening loads from the file afresh and starts with an empty new-user name box.
    open();
    QCOMPARE(listed(), (QStringList{"boss", "ann", "cy"}));
    QVERIFY(control<QLineEdit>(QStringLiteral("SUname"))->text().isEmpty());
    QCOMPARE(readFile(userFile()), m_original);
}

void TestUserManager::logOutEmptiesTheCurrentUserAndCloses() {
    Auth::LogIn(QStringLiteral("boss"), QStringLiteral("Boss1"));
    open();
    box(5)->click();
    type("SUname", QStringLiteral("typed"));
    // Label19 logs out, discarding the box 5 change and the typed name.
    click("Label19");
    // The check behind the log-out still reports the file's foreign line.
    QCOMPARE(
        prompts().takeMessages(),
        (QStringList{QStringLiteral("User Access Database Corrupted, Contact Corvanta for reset utility.\n\n"
                                    "1 line of the user file cannot be read."),
                     QStringLiteral("Logged Out")}));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    QVERIFY(!registry().isOpen(kUserManager));
    // Both the name and the password of the current user are emptied, so no area is granted
    // afterwards.
    QVERIFY(app().currentUserName().isEmpty() && app().currentUserPwd().isEmpty());
    QVERIFY(!Auth::HasAccess(RightsArea::Manager));
    QCOMPARE(readFile(userFile()), m_original);
}

void TestUserManager::failedWriteKeepsTheOldFile() {
    open();
    list()->setCurrentRow(1);
    // Label8 gives ann every area, so the file to write grows.
    click("Label8");
    {
        // The new file is larger than any write may now be.
        FileSizeLimit limit(64);
        // Only this save runs under the limit; the destructor lifts it at the closing brace.
        click("Label12");
    }
    const QStringList messages = prompts().takeMessages();
    // A single critical message, of which only the start is checked; QVERIFY2 prints the full text
    // if the check fails.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("The user file could not be written")),
             qPrintable(messages.first()));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    // The old file is left byte for byte, and no other file stays in the home folder beside it.
    QCOMPARE(readFile(userFile()), m_original);
    QCOMPARE(QDir(home()).entryList(QDir::Files), QStringList{QStringLiteral("data.ini")});
    // Access is still read from the old file, where boss is a manager.
    QVERIFY(Auth::GetUserAccess(QStringLiteral("boss"), QStringLiteral("Boss1")).has(RightsArea::Manager));

    // Nothing was lost: the same edits save once the disk takes them.
    click("Label12");
    QVERIFY(prompts().takeMessages().isEmpty());
    QCOMPARE(fileLines().at(1).areas, allAreaList());
}

void TestUserManager::saveRechecksTheManagerArea() {
    open();
    list()->setCurrentRow(1); // ann
    box(1)->click();
    // Meanwhile the signed-in manager loses the Manager area (another manager's save).
    const QByteArray withdrawn =
        "[USER]:boss:" + m_bossHash.toLatin1() + ":2:E\r\n[USER]:cy:" + m_bossHash.toLatin1() + ":1:E\r\n";
    // In the new file boss holds only area 2 and cy holds area 1, so a manager still exists and
    // only the signed-in check can refuse.
    writeFile(userFile(), withdrawn);
    for (const char* command : {"Label12", "Label4"}) {
        click(command);
        // kRestricted alone, with no no-manager message, because the draft still has boss and ann
        // as managers.
        QCOMPARE(prompts().takeMessages(), QStringList{kRestricted});
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
        // The file written by the other manager is not overwritten.
        QCOMPARE(readFile(userFile()), withdrawn);
    }

    // Granted again, the same edits save.
    writeFile(userFile(), m_original);
    click("Label12");
    QVERIFY(prompts().takeMessages().isEmpty());
    // The draft from the first load is saved: ann's area 4 plus the Manager area added above.
    QCOMPARE(fileLines().at(1).areas, QStringLiteral("1:4:E"));
}

// Each row signs in something other than boss with "Boss1": another user, boss with a wrong
// password, or nobody.
void TestUserManager::windowClosesWhenTheSignedInUserChanges_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::newRow("another user") << "ann"
                                  << "Pw1";
    QTest::newRow("a failed login") << "boss"
                                    << "wrong";
    QTest::newRow("nobody") << ""
                            << "";
}

void TestUserManager::windowClosesWhenTheSignedInUserChanges() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    open();
    list()->setCurrentRow(1); // ann becomes a manager, not yet saved
    box(1)->click();
    app().setCurrentUser(QStringLiteral("boss"), QStringLiteral("Boss1")); // the same user: it stays
    QVERIFY(registry().isOpen(kUserManager));

    // Any change of name or password closes the window, whether or not the new pair would log in,
    // and ann's unsaved Manager area is not written.
    app().setCurrentUser(name, password);
    QVERIFY(!registry().isOpen(kUserManager));
    QCOMPARE(readFile(userFile()), m_original);
}

void TestUserManager::helpPicture() {
    open();
    // Clicked at (2, 2), just inside the picture control's top-left corner.
    QTest::mouseClick(control(QStringLiteral("Picture2")), Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(prompts().shown().size(), 1);
    const auto& shown = prompts().shown().first();
    QCOMPARE(shown.title, QStringLiteral("Assign User Permissions"));
    QCOMPARE(shown.icon, PromptIcon::Question);
    // The help text's lines are separated by CRLF; only their count and the first and last lines
    // are checked.
    const QStringList lines = shown.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 7);
    QCOMPARE(lines.first(),
             QStringLiteral("To assign user permissions to the software, enter the user name and "
                            "password then click Add User button."));
    QCOMPARE(
        lines.last(),
        QStringLiteral("If you delete all the usernames and passwords by accident, contact us for help."));
}

BRAIDMERE_TEST(TestUserManager)
#include "TestUserManager.moc"
