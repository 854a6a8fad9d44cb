// The user file and the rights check.
#include "core/AppContext.h"
#include "core/PasswordHash.h"
#include "core/SettingKeys.h"
#include "support/Sanitized.h"
#include "support/TestCase.h"
#include "users/Auth.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

using namespace braidmere;

namespace {

// Shown when a missing user file is created, with no icon, before anything else is checked.
const QString kCreated = QStringLiteral("User Access Database Created");
// corruptedMessage appends a line count to this text to form the one message a check shows.
const QString kCorrupted =
    QStringLiteral("User Access Database Corrupted, Contact Corvanta for reset utility.");

// The corrupted-file message, once per check, with the number of lines it could not read.
QString corruptedMessage(int lines) {
    // One line reads "1 line …"; three read "3 lines …".
    return kCorrupted + (lines == 1
                             ? QStringLiteral("\n\n1 line of the user file cannot be read.")
                             : QStringLiteral("\n\n%1 lines of the user file cannot be read.").arg(lines));
}

// Builds "1:2:…:E" for every area up to kRightsAreaCount. The tests expect it to grant areas 1 to
// 34.
QByteArray allAreas() {
    QByteArray list;
    for (int area = 1; area <= kRightsAreaCount; ++area)
        list += QByteArray::number(area) + ':';
    return list + 'E';
}

// Probes every flag from 0 to kHighestRightsFlag, so flags outside 1–34, such as 0, 35 or 50, show
// up too.
QList<int> grantedAreas(const UserRights& rights) {
    QList<int> areas;
    for (int area = 0; area <= kHighestRightsFlag; ++area) {
        if (rights.has(area))
            areas << area;
    }
    return areas;
}

// Both ends are included: range(1, 34) has 34 items.
QList<int> range(int from, int to) {
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list << i;
    return list;
}

// One hash shared by the cases that need a stored hash, at the count of files written by earlier
// releases (each verification costs a few milliseconds).
const QString& hashOfSecret() {
    // A function-local static, so the costly hash is made on first use and then shared by every
    // case that needs a stored hash.
    static const QString hash = PasswordHash::hash(QStringLiteral("s3cret"), 20000);
    return hash;
}

} // namespace

class TestAuth : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void getUserAccess_data();
    void getUserAccess();
    void missingFileIsCreatedWithDefaultAdministrator();
    void unreadableOrUncreatableFileGrantsNothing();
    void countAndListUsers();
    void parsePermissions_data();
    void parsePermissions();
    void writeUsersHashesAndRefusesWhatTheFileCannotHold();
    void guardedStepUsesCurrentUser();
    void checkStaysFastWithHashedPasswords();
    void guardedActionsPayNoDerivation();

private:
    // The user file is data.ini in the test's home folder.
    QString userFile() const { return homeFile(QStringLiteral("data.ini")); }
    // Writes the raw bytes, replacing any content, so a case controls the line ends and encoding
    // exactly.
    void writeUserFile(const QByteArray& bytes) {
        QFile file(userFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened reads as empty.
    QByteArray readUserFile() const {
        QFile file(userFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

void TestAuth::getUserAccess_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("areas");
    QTest::addColumn<int>("corrupted"); // foreign lines the check reports, in its one message

    // The administrator's line with a plain password equal to its name and every area.
    const QByteArray admin = "[USER]:vexil:vexil:" + allAreas() + "\r\n";
    // A line whose password field is the shared hash, granting areas 4 and 9.
    const QByteArray hashed = "[USER]:ann:" + hashOfSecret().toLatin1() + ":4:9:E\r\n";
    const QList<int> none;

    QTest::newRow("plain password from an older file") << admin << "vexil"
                                                       << "vexil" << true << range(1, 34) << 0;
    QTest::newRow("name is case-sensitive") << admin << "Vexil"
                                            << "vexil" << false << none << 0;
    QTest::newRow("password is case-sensitive") << admin << "vexil"
                                                << "Vexil" << false << none << 0;
    // The check does not trim the name. Only LogIn does.
    QTest::newRow("name must match exactly") << admin << " vexil"
                                             << "vexil" << false << none << 0;
    QTest::newRow("hashed password") << hashed << "ann"
                                     << "s3cret" << true << QList<int>{4, 9} << 0;
    QTest::newRow("hashed, wrong password") << hashed << "ann"
                                            << "s3creT" << false << none << 0;
    // Giving the stored hash text as the password fails, because a hashed line is matched only by
    // verifying against it.
    QTest::newRow("the stored hash is not the password")
        << hashed << "ann" << hashOfSecret() << false << none << 0;
    // Repeated and unordered areas grant a plain set, read back in order.
    QTest::newRow("areas in any order, repeated") << QByteArray("[USER]:ann:pw:34:1:7:7:E\r\n") << "ann"
                                                  << "pw" << true << QList<int>{1, 7, 34} << 0;
    QTest::newRow("field 3 is E: no area") << QByteArray("[USER]:ann:pw:E\r\n") << "ann"
                                           << "pw" << true << none << 0;
    // Leading spaces and trailing text are ignored (" 3 " is 3, "4abc" is 4). A fraction is
    // rounded: 7.6 is 8 and 2.5 ties to the even 2.
    QTest::newRow("fields read by their leading number")
        << QByteArray("[USER]:ann:pw:0:x:35:50: 3 :7.6:2.5:4abc:E\r\n") << "ann"
        << "pw" << true << QList<int>{0, 2, 3, 4, 8, 35, 50} << 0;
    QTest::newRow("fields after E are ignored") << QByteArray("[USER]:ann:pw:2:E:5:99\r\n") << "ann"
                                                << "pw" << true << QList<int>{2} << 0;
    QTest::newRow("empty password") << QByteArray("[USER]:ann::4:E\r\n") << "ann"
                                    << "" << true << QList<int>{4} << 0;
    QTest::newRow("first matching line wins")
        << QByteArray("[USER]:ann:pw:2:E\r\n[USER]:ann:pw:3:E\r\n") << "ann"
        << "pw" << true << QList<int>{2} << 0;
    // A line whose name matches but whose password does not is passed over for a later one.
    QTest::newRow("same name, other password: a later line")
        << QByteArray("[USER]:ann:old:2:E\r\n[USER]:ann:pw:3:E\r\n") << "ann"
        << "pw" << true << QList<int>{3} << 0;
    // A lowercase tag, a leading space and plain junk are each foreign: three lines, reported
    // together.
    QTest::newRow("foreign lines above: one message counts them")
        << QByteArray("junk\r\n[user]:ann:pw:1:E\r\n  [USER]:ann:pw:1:E\r\n[USER]:ann:pw:4:E\r\n") << "ann"
        << "pw" << true << QList<int>{4} << 3;
    QTest::newRow("10,000 foreign lines: still one message")
        << QByteArray("not a user line\r\n").repeated(10000) + "[USER]:ann:pw:4:E\r\n"
        << "ann"
        << "pw" << true << QList<int>{4} << 10000;
    // Reading stops at the match, so lines below it are never counted.
    QTest::newRow("foreign lines below the match are not read")
        << QByteArray("[USER]:ann:pw:4:E\r\njunk\r\nmore junk\r\n") << "ann"
        << "pw" << true << QList<int>{4} << 0;
    // Without a match the whole file is read. Another user's valid line is not foreign; the two
    // junk lines are.
    QTest::newRow("foreign lines with no match")
        << QByteArray("junk\r\n[USER]:bob:pw:4:E\r\njunk\r\n") << "ann"
        << "pw" << false << none << 2;
    // Blank and whitespace-only lines are not counted as foreign.
    QTest::newRow("blank lines are skipped")
        << QByteArray("\r\n   \r\n[USER]:bob:x:1:E\r\n\r\n[USER]:ann:pw:4:E\r\n\r\n") << "ann"
        << "pw" << true << QList<int>{4} << 0;
    QTest::newRow("LF line ends") << QByteArray("junk\n[USER]:ann:pw:4:E\n") << "ann"
                                  << "pw" << true << QList<int>{4} << 1;
    // A tag with fewer than the needed fields is foreign: three such lines.
    QTest::newRow("too few fields counts as foreign")
        << QByteArray("[USER]:ann\r\n[USER]:ann:pw\r\n[USER]\r\n[USER]:ann:pw:4:E\r\n") << "ann"
        << "pw" << true << QList<int>{4} << 3;
    QTest::newRow("no closing E never matches") << QByteArray("[USER]:ann:pw:4:5\r\n") << "ann"
                                                << "pw" << false << none << 1;
    // 50 is the highest area a line may name. Any area beyond it makes the whole line foreign.
    QTest::newRow("area above 50 never matches") << QByteArray("[USER]:ann:pw:4:51:E\r\n") << "ann"
                                                 << "pw" << false << none << 1;
    QTest::newRow("negative area never matches") << QByteArray("[USER]:ann:pw:-1:4:E\r\n") << "ann"
                                                 << "pw" << false << none << 1;
    QTest::newRow("huge area never matches") << QByteArray("[USER]:ann:pw:1e400:E\r\n") << "ann"
                                             << "pw" << false << none << 1;
    // A line refused for its areas is counted, and the search still goes on to the valid line
    // below.
    QTest::newRow("a bad line does not hide a good one below")
        << QByteArray("[USER]:ann:pw:99:E\r\n[USER]:ann:pw:4:E\r\n") << "ann"
        << "pw" << true << QList<int>{4} << 1;
    // An empty name never matches, not even a line with an empty name and password, and nothing is
    // reported.
    QTest::newRow("nobody logged in never matches")
        << QByteArray("[USER]:::1:2:E\r\n[USER]:ann:pw:4:E\r\n") << ""
        << "" << false << none << 0;
    // The same name stored in UTF-8 and, in the next case, in a Windows code page both match the
    // name given.
    QTest::newRow("UTF-8 name") << QByteArray("[USER]:Ren\xc3\xa9\x65:pw:4:E\r\n") << "Renée"
                                << "pw" << true << QList<int>{4} << 0;
    QTest::newRow("Windows code page name") << QByteArray("[USER]:Ren\xe9\x65:pw:4:E\r\n") << "Renée"
                                            << "pw" << true << QList<int>{4} << 0;
}

void TestAuth::getUserAccess() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(bool, valid);
    QFETCH(int, corrupted);
    writeUserFile(file);

    const UserRights rights = Auth::GetUserAccess(name, password);
    QCOMPARE(rights.isValid(), valid);
    // valid mirrors isValid as 1 or 0.
    QCOMPARE(rights.valid, valid ? 1 : 0);
    QTEST(grantedAreas(rights), "areas");
    QCOMPARE(rights.userName, valid ? name : QString());
    // A check never fills areaList. Only GetUserByIndex does.
    QVERIFY(rights.areaList.isEmpty());
    // On success the password is kept, unless it was empty.
    if (valid)
        QVERIFY(!rights.password.isEmpty() || password.isEmpty());
    else
        QVERIFY(rights.password.isEmpty());

    // However many lines were foreign, there is at most one message.
    if (corrupted == 0)
        QCOMPARE(prompts().messages(), QStringList());
    else
        QCOMPARE(prompts().messages(), QStringList{corruptedMessage(corrupted)});
    // Every prompt a check shows has the program's title, no icon and a single OK.
    for (const auto& shown : prompts().shown()) {
        QCOMPARE(shown.title, QStringLiteral("Braidmere"));
        QCOMPARE(shown.icon, PromptIcon::None);
        QCOMPARE(shown.buttons, PromptButtons(PromptButton::Ok));
    }
    // A check never writes an existing file.
    QCOMPARE(readUserFile(), file); // a check never writes an existing file
}

void TestAuth::missingFileIsCreatedWithDefaultAdministrator() {
    // Nobody logged in: the file is created, its message shown, and nothing granted.
    QVERIFY(!Auth::GetUserAccess(QString(), QString()).isValid());
    // takeMessages removes what it returns, so later checks in this test start from none.
    QCOMPARE(prompts().takeMessages(), QStringList{kCreated});
    QCOMPARE(prompts().shown().first().icon, PromptIcon::None);

    const QByteArray created = readUserFile();
    // The created file is exactly one CRLF line: the default administrator, a password field
    // without colons, and every area.
    const QRegularExpression line(
        QStringLiteral("^\\[USER\\]:vexil:([^:]+):%1\r\n$").arg(QString::fromLatin1(allAreas())));
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(created));
    QVERIFY2(match.hasMatch(), created.constData());
    QVERIFY(PasswordHash::isHashForm(match.captured(1))); // never the password in the clear
    QVERIFY(PasswordHash::verify(QStringLiteral("vexil"), match.captured(1)));

    // Its password is the same as its name, checked against the stored hash.
    const UserRights admin = Auth::GetUserAccess(QStringLiteral("vexil"), QStringLiteral("vexil"));
    QVERIFY(admin.isValid());
    QCOMPARE(grantedAreas(admin), range(1, 34));
    QVERIFY(prompts().takeMessages().isEmpty());

    // The default password comes from its setting; CountUsers creates the file the same way.
    QVERIFY(QFile::remove(userFile()));
    // A file created later takes its default password from this setting.
    app().settings().setValue(keys::DefaultPassword, QStringLiteral("Tr0ub4dor"));
    // CountUsers creates the missing file like a check does and counts its one user.
    QCOMPARE(Auth::CountUsers(), 1);
    QCOMPARE(prompts().takeMessages(), QStringList{kCreated});
    QVERIFY(Auth::GetUserAccess(QStringLiteral("vexil"), QStringLiteral("Tr0ub4dor")).isValid());
    // Once the setting is used, the former default password is refused.
    QVERIFY(!Auth::GetUserAccess(QStringLiteral("vexil"), QStringLiteral("vexil")).isValid());

    // The default file as the user manager lists it.
    const UserRights first = Auth::GetUserByIndex(1);
    // Indexes start at 1.
    QCOMPARE(first.userName, QStringLiteral("vexil"));
    QVERIFY(PasswordHash::verify(QStringLiteral("Tr0ub4dor"), first.password));
    // areaList holds the line's area text as stored.
    QCOMPARE(first.areaList, QString::fromLatin1(allAreas()));
    // Past the last user, the name is empty.
    QVERIFY(Auth::GetUserByIndex(2).userName.isEmpty());
    QVERIFY(prompts().takeMessages().isEmpty());
}

void TestAuth::unreadableOrUncreatableFileGrantsNothing() {
    // A user file that exists but cannot be read (here a folder) fails closed with a message each time.
    QVERIFY(QDir(home()).mkdir(QStringLiteral("data.ini")));
    // A folder named like the user file cannot be read as one.
    QVERIFY(!Auth::GetUserAccess(QStringLiteral("vexil"), QStringLiteral("vexil")).isValid());
    QCOMPARE(Auth::CountUsers(), 0);
    QVERIFY(Auth::GetUserByIndex(1).userName.isEmpty());
    const QStringList messages = prompts().messages();
    // The three calls leave two messages, each starting "The user file could not be read". The
    // first has the critical icon.
    QCOMPARE(messages.size(), 2);
    for (const QString& text : messages)
        QVERIFY2(text.startsWith(QStringLiteral("The user file could not be read")), qPrintable(text));
    QCOMPARE(prompts().shown().first().icon, PromptIcon::Critical);

    // A user file that cannot be created is not reported as created, and grants nothing either.
    prompts().clearShown();
    // A plain file named blocker means no folder can be made beneath it.
    QFile blocker(homeFile(QStringLiteral("blocker")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With the home set under the blocker, the user file cannot be created. It is reported as
    // such, not as created.
    qputenv("BRAIDMERE_HOME", homeFile(QStringLiteral("blocker/program")).toUtf8());
    QVERIFY(!Auth::GetUserAccess(QStringLiteral("vexil"), QStringLiteral("vexil")).isValid());
    QCOMPARE(prompts().messages().size(), 1);
    QVERIFY2(prompts().messages().first().startsWith(QStringLiteral("The user file could not be created")),
             qPrintable(prompts().messages().first()));
}

void TestAuth::countAndListUsers() {
    // GetUserByIndex does not create a missing file.
    QVERIFY(Auth::GetUserByIndex(1).userName.isEmpty());
    // The file is still missing after the lookup.
    QVERIFY(!QFile::exists(userFile()));

    writeUserFile("[USER]:ann:pw:34:1:7:7:E\r\njunk\r\n\r\n[USER]:bob\r\n[USER]:cy:" +
                  hashOfSecret().toLatin1() + ":E\r\n[USER]:dee:x:3:E:9\r\n[USER]:eve:x:3\r\n");
    // Junk, the blank line, the line with too few fields and the line without E are skipped. The
    // three users left are the first, the one with a hashed password and the one whose list reads
    // "3:E:9".
    QCOMPARE(Auth::CountUsers(), 3); // foreign and broken lines are skipped, silently
    struct Expected {
        QString name, password, areaList;
    };
    // areaList keeps the text up to and including E, repeats and all, and drops what follows, so
    // "3:E:9" lists as "3:E".
    const QList<Expected> expected{
        {QStringLiteral("ann"), QStringLiteral("pw"), QStringLiteral("34:1:7:7:E")},
        {QStringLiteral("cy"), hashOfSecret(), QStringLiteral("E")},
        {QStringLiteral("dee"), QStringLiteral("x"), QStringLiteral("3:E")}};
    for (int i = 0; i < expected.size(); ++i) {
        const UserRights user = Auth::GetUserByIndex(i + 1);
        QCOMPARE(user.userName, expected[i].name);
        QCOMPARE(user.password, expected[i].password);
        QCOMPARE(user.areaList, expected[i].areaList);
        // Listing grants nothing and never marks a user valid.
        QCOMPARE(user.valid, 0);
        QVERIFY(grantedAreas(user).isEmpty());
    }
    // Index 0, a negative index and one past the last all give an empty user.
    for (int index : {0, -1, 4}) {
        const UserRights none = Auth::GetUserByIndex(index);
        QVERIFY(none.userName.isEmpty() && none.password.isEmpty() && none.areaList.isEmpty());
    }
    // Listing stays silent about broken lines.
    QVERIFY(prompts().messages().isEmpty());
}

void TestAuth::parsePermissions_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("areas");
    QTest::newRow("E alone") << "E" << QList<int>{};
    QTest::newRow("one area") << "3:E" << QList<int>{3};
    QTest::newRow("any order, repeated") << "34:1:7:7:E" << QList<int>{1, 7, 34};
    QTest::newRow("after E ignored") << "3:E:9" << QList<int>{3};
    QTest::newRow("area 0") << "0:E" << QList<int>{0};
    QTest::newRow("no E grants nothing") << "3:4" << QList<int>{};
    QTest::newRow("empty") << "" << QList<int>{};
    QTest::newRow("above 50 grants nothing") << "3:51:E" << QList<int>{};
    QTest::newRow("negative grants nothing") << "-2:3:E" << QList<int>{};
}

void TestAuth::parsePermissions() {
    QFETCH(QString, list);
    // ParsePermissions fills only the area flags. The name, password and list stay empty.
    const UserRights rights = Auth::ParsePermissions(list);
    QTEST(grantedAreas(rights), "areas");
    QCOMPARE(rights.valid, 0);
    QVERIFY(rights.userName.isEmpty() && rights.password.isEmpty() && rights.areaList.isEmpty());
}

void TestAuth::writeUsersHashesAndRefusesWhatTheFileCannotHold() {
    // An older file with a plain password, read back the way the user manager reads it.
    writeUserFile("[USER]:old:plain:1:E\r\n");
    // The older user, with its plain password as the list reads it.
    UserRights old = Auth::GetUserByIndex(1);
    UserRights ann;
    ann.userName = QStringLiteral("ann");
    ann.password = QStringLiteral("a:b"); // a ":" is fine once hashed
    ann.grant(34);
    ann.grant(2);
    // AreaListOf builds a sorted list ending in E from grants given in any order: 34 then 2
    // becomes "2:34:E".
    ann.areaList = Auth::AreaListOf(ann);
    QCOMPARE(ann.areaList, QStringLiteral("2:34:E"));
    UserRights cy;
    cy.userName = QStringLiteral("cy");
    cy.password = hashOfSecret(); // already hashed: kept as it is
    UserRights blank;
    // A blank name is dropped from the written file.
    blank.userName = QStringLiteral("  ");
    blank.password = QStringLiteral("x");

    QVERIFY(Auth::WriteUsers({old, ann, blank, cy}).ok());
    const QByteArray written = readUserFile();
    QVERIFY(written.endsWith("\r\n"));
    // The file ends in CRLF. Dropping its last two bytes and splitting on LF leaves "\r" on every
    // line but the last.
    const QList<QByteArray> lines = written.left(written.size() - 2).split('\n');
    // Three lines: the blank-named user was left out.
    QCOMPARE(lines.size(), 3);
    QVERIFY(!written.contains("plain") && !written.contains("a:b"));
    // A plain password is written as a hash whose text starts with "pbkdf2-sha256$", after which
    // the areas follow.
    QVERIFY(lines[0].startsWith("[USER]:old:pbkdf2-sha256$") && lines[0].endsWith(":1:E\r"));
    QVERIFY(lines[1].startsWith("[USER]:ann:pbkdf2-sha256$") && lines[1].endsWith(":2:34:E\r"));
    // An already hashed password is written byte for byte.
    QCOMPARE(lines[2], "[USER]:cy:" + hashOfSecret().toLatin1() + ":E");

    // The written file still grants each user their areas for the password they had.
    QCOMPARE(grantedAreas(Auth::GetUserAccess(QStringLiteral("old"), QStringLiteral("plain"))),
             QList<int>{1});
    QCOMPARE(grantedAreas(Auth::GetUserAccess(QStringLiteral("ann"), QStringLiteral("a:b"))),
             (QList<int>{2, 34}));
    QVERIFY(Auth::GetUserAccess(QStringLiteral("cy"), QStringLiteral("s3cret")).isValid());
    // No areas give "E" alone.
    QCOMPARE(Auth::AreaListOf(UserRights{}), QStringLiteral("E"));

    // What a line cannot hold is refused, and the file stays as it was.
    UserRights colon = ann;
    // ":" separates the fields, so a name containing one cannot be written.
    colon.userName = QStringLiteral("a:nn");
    UserRights badList = ann;
    // A list without E is refused.
    badList.areaList = QStringLiteral("1:2");
    for (const UserRights& bad : {colon, badList}) {
        const Result<void> result = Auth::WriteUsers({cy, bad});
        QVERIFY(!result.ok());
        QVERIFY(!result.error().isEmpty());
        // After a refusal the file is exactly as it was before.
        QCOMPARE(readUserFile(), written);
    }
    QVERIFY(prompts().messages().isEmpty());
}

void TestAuth::guardedStepUsesCurrentUser() {
    // Nobody logged in and no file: the file is created before the refusal.
    QVERIFY(!Auth::RequireAccess(RightsArea::Customers));
    // With no file, the check creates it first, and then the refusal warning follows.
    QCOMPARE(prompts().takeMessages(),
             (QStringList{kCreated, QStringLiteral("You are in a Restricted Area. Contact Administrator")}));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Warning!"));
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);

    // LogIn trims the name and the password, unlike GetUserAccess.
    QVERIFY(Auth::LogIn(QStringLiteral("  vexil "), QStringLiteral(" vexil")).isValid());
    QCOMPARE(app().currentUserName(), QStringLiteral("vexil"));
    // The current user's password is kept as typed, after trimming.
    QCOMPARE(app().currentUserPwd(), QStringLiteral("vexil"));
    QVERIFY(Auth::HasAccess(RightsArea::Customers));
    QVERIFY(Auth::RequireAccess(RightsArea::ReopenClosedTicket));
    // Areas 0 and 35 lie outside the administrator's 1 to 34.
    QVERIFY(!Auth::HasAccess(RightsArea(0)));
    QVERIFY(!Auth::HasAccess(RightsArea(35)));
    QVERIFY(prompts().takeMessages().isEmpty());

    // A failed attempt still becomes the current user, and is refused everywhere.
    QVERIFY(!Auth::LogIn(QStringLiteral("vexil"), QStringLiteral("wrong")).isValid());
    // A failed login still replaces the current user and password.
    QCOMPARE(app().currentUserPwd(), QStringLiteral("wrong"));
    QVERIFY(!Auth::HasAccess(RightsArea::Customers));

    Auth::LogIn(QStringLiteral("vexil"), QStringLiteral("vexil"));
    // LogOut clears both the name and the password.
    Auth::LogOut();
    QVERIFY(app().currentUserName().isEmpty() && app().currentUserPwd().isEmpty());
    QVERIFY(!Auth::HasAccess(RightsArea::Customers));
    QVERIFY(prompts().takeMessages().isEmpty());
}

void TestAuth::checkStaysFastWithHashedPasswords() {
    // Many users above the one asked for, all hashed: only the line of that name may cost a hash.
    QByteArray file;
    // Forty hashed users come before the one asked for.
    for (int i = 0; i < 40; ++i)
        file += "[USER]:user" + QByteArray::number(i) + ':' + hashOfSecret().toLatin1() + ":1:E\r\n";
    file += "[USER]:target:" + hashOfSecret().toLatin1() + ":4:E\r\n";
    writeUserFile(file);

    // Both a right and a wrong password must stay fast.
    for (const QString& password : {QStringLiteral("s3cret"), QStringLiteral("wrong")}) {
        qint64 best = std::numeric_limits<qint64>::max();
        for (int run = 0; run < 3; ++run) { // the best of three keeps a busy machine from deciding
            QElapsedTimer timer;
            timer.start();
            const UserRights rights = Auth::GetUserAccess(QStringLiteral("target"), password);
            best = std::min(best, timer.elapsed());
            // Customers is granted only with the right password.
            QCOMPARE(rights.has(RightsArea::Customers), password == u"s3cret");
        }
        // One verification costs about 20 ms (its own budget is tested with the hash); hashing every
        // line above the match would cost forty times that. The margin keeps a busy machine from deciding.
        if (!test::kSanitized)
            QVERIFY2(best < 150, qPrintable(QStringLiteral("%1 ms").arg(best)));
    }
}

// A login derives the key once; the checks before guarded actions derive nothing until the user's line
// changes, and a password changed in the file takes effect at the next action.
void TestAuth::guardedActionsPayNoDerivation() {
    // A hash of its own: what earlier cases verified stays remembered for this run.
    const QByteArray stored = PasswordHash::hash(QStringLiteral("s3cret"), 20000).toLatin1();
    // Two users share the same stored hash text and the same password.
    writeUserFile("[USER]:other:" + stored + ":1:E\r\n[USER]:target:" + stored + ":4:E\r\n");
    // derivationCount counts key derivations. Each step below checks how many it adds.
    quint64 derivations = PasswordHash::derivationCount();
    QVERIFY(Auth::LogIn(QStringLiteral("target"), QStringLiteral("s3cret")).has(RightsArea::Customers));
    // The login costs one derivation.
    QCOMPARE(PasswordHash::derivationCount(), derivations + 1);
    for (int i = 0; i < 5; ++i)
        QVERIFY(Auth::HasAccess(RightsArea::Customers));
    QVERIFY(!Auth::HasAccess(RightsArea::Manager));
    // Later checks cost none, even when they refuse an area.
    QCOMPARE(PasswordHash::derivationCount(), derivations + 1);

    // Another user with the same password and the same stored text is verified on their own.
    derivations = PasswordHash::derivationCount();
    QVERIFY(Auth::LogIn(QStringLiteral("other"), QStringLiteral("s3cret")).has(RightsArea::Manager));
    // The other user is verified on their own, at the cost of a derivation, despite the same
    // stored text.
    QCOMPARE(PasswordHash::derivationCount(), derivations + 1);

    // The manager gives "target" a new password: the old one is refused at the next action.
    Auth::LogIn(QStringLiteral("target"), QStringLiteral("s3cret"));
    // The file now holds a new hash for the target user.
    writeUserFile("[USER]:other:" + stored + ":1:E\r\n[USER]:target:" +
                  PasswordHash::hash(QStringLiteral("n3w")).toLatin1() + ":4:E\r\n");
    // The next action re-reads the line and refuses the old password.
    QVERIFY(!Auth::HasAccess(RightsArea::Customers));
    derivations = PasswordHash::derivationCount();
    QVERIFY(Auth::LogIn(QStringLiteral("target"), QStringLiteral("n3w")).has(RightsArea::Customers));
    QVERIFY(Auth::HasAccess(RightsArea::Customers));
    // The new login costs one derivation, and the check after it costs none.
    QCOMPARE(PasswordHash::derivationCount(), derivations + 1);

    // A wrong password is never remembered: each attempt pays in full.
    derivations = PasswordHash::derivationCount();
    Auth::LogIn(QStringLiteral("target"), QStringLiteral("guess"));
    QVERIFY(!Auth::HasAccess(RightsArea::Customers));
    // A wrong login costs one derivation, and the check after it pays again: two.
    QCOMPARE(PasswordHash::derivationCount(), derivations + 2);
}

BRAIDMERE_TEST(TestAuth)
#include "TestAuth.moc"
