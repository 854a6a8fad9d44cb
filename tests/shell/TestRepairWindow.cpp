// The repair window: compaction and repair on the database file while the shared connections are
// closed, and the connections afterwards.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseMaintenance.h"
#include "data/FileConnection.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/RepairWindow.h"
#include "shell/screens/ShellScreens.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Finds a push button by object name anywhere under the window. On a miss it logs the name before
// returning null, so the log shows which button was absent.
QPushButton* button(QDialog& window, const QString& name) {
    auto* found = window.findChild<QPushButton*>(name);
    if (!found)
        qWarning("no button %s", qPrintable(name));
    return found;
}

// The compact and repair buttons carry their index in the object name; index 0 gives
// "cmdCompactRepair(0)". The tests use 0 for compaction and 1 for repair.
QPushButton* compactRepair(QDialog& window, int index) {
    return button(window, QStringLiteral("cmdCompactRepair(%1)").arg(index));
}

// Writes content over a file (the database, while nothing holds it open).
bool overwrite(const QString& path, const QByteArray& content) {
    QFile file(path);
    // Truncation drops any longer old content. The result is true only when the open succeeds and
    // a single write call takes every byte.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace

// Every test opens the repair window through the screen registry, just as the main window does.
// Each test checks the database and both shared connections while the window is open and again
// after it closes.
class TestRepairWindow : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void compactKeepsEveryRowAndFreesThePages();
    void repairReportsWhatItFound_data();
    void repairReportsWhatItFound();
    void damageBeyondTheIndexes();
    void failureKeepsTheWindowOpen_data();
    void failureKeepsTheWindowOpen();
    void everyWayOfClosingReopens_data();
    void everyWayOfClosingReopens();
    void failedReopenEndsTheProgram();

private:
    // Starts a fresh database and registers the shell screens, so showModal and screen can find
    // RepairWindow::kName.
    void setUp() override;
    // Adds rows to a table of its own and deletes every other one, leaving free pages in the file.
    void fillAndThin(int rows);
    // Shows the window as the main window does, and runs the script while it is open.
    int runWindow(const std::function<void(RepairWindow&)>& script);
};

void TestRepairWindow::setUp() {
    const Result<void> started = startFreshDatabase();
    // Setup stops with the error text if the fresh database cannot be started.
    QVERIFY2(started.ok(), qPrintable(started.error()));
    registerShellScreens(ScreenRegistry::instance());
}

// The inserts run inside one transaction, so they commit together. Each body is "note i " repeated
// 20 times, and the index on Body holds the same text again, so the rows fill many pages.
void TestRepairWindow::fillAndThin(int rows) {
    QSqlDatabase db = GetConnection();
    RUN_OK(db, QStringLiteral("CREATE TABLE Notes (NoteID INTEGER PRIMARY KEY, Body TEXT)"));
    RUN_OK(db, QStringLiteral("CREATE INDEX NotesBody ON Notes (Body)"));
    RUN_OK(db, QStringLiteral("BEGIN"));
    for (int i = 1; i <= rows; ++i)
        RUN_OK(db, QStringLiteral("INSERT INTO Notes (NoteID, Body) VALUES (?, ?)"),
               {i, QStringLiteral("note %1 ").arg(i).repeated(20)});
    RUN_OK(db, QStringLiteral("COMMIT"));
    // Deleting the even IDs leaves rows 1, 3, 5 and so on: 6 rows leave 3, and 2000 rows leave
    // 1000. The freed pages go onto the file's free list.
    RUN_OK(db, QStringLiteral("DELETE FROM Notes WHERE NoteID % 2 = 0"));
}

int TestRepairWindow::runWindow(const std::function<void(RepairWindow&)>& script) {
    // The script is installed as the answer to the next dialog shown, so it runs while the window
    // is open and its connections are closed. The answer hands back window.result() as that
    // dialog's outcome.
    prompts().answerDialog([script](QDialog& dialog) {
        // The cast assumes the dialog answered here is the repair window that showModal opens
        // below.
        auto& window = static_cast<RepairWindow&>(dialog);
        script(window);
        return window.result();
    });
    return ScreenRegistry::instance().showModal(RepairWindow::kName);
}

void TestRepairWindow::compactKeepsEveryRowAndFreesThePages() {
    fillAndThin(2000);
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES (?, ?)"),
           {QStringLiteral("C1"), QStringLiteral("O'Neil")});
    // Proves that the thinning left free pages, without which the size comparison at the end would
    // show nothing.
    QVERIFY(scalar(GetConnection(), QStringLiteral("PRAGMA freelist_count")).toInt() > 0);
    // A TRUNCATE checkpoint copies the write-ahead log into the main file and empties the log.
    // This makes `before` the size of a file that holds every row.
    RUN_OK(GetConnection(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const qint64 before = QFileInfo(DatabasePath()).size();

    const int result = runWindow([this](RepairWindow& window) {
        QSignalSpy beeps(&window, &RepairWindow::beeped);
        // The window alone works on the file.
        QVERIFY(!GetConnection().isOpen());
        QVERIFY(!GetJetConnection().isOpen());
        // A successful compaction gives one beep and shows no message, as the next two checks
        // require.
        compactRepair(window, 0)->click();
        QCOMPARE(beeps.size(), 1);
        QVERIFY(prompts().shown().size() == 1); // the window itself, and no message
        QVERIFY(!GetConnection().isOpen());
        button(window, QStringLiteral("cmdOk"))->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));

    // Both connections must be reopened and see the same data. That means 1000 rows (2000 less the
    // even IDs), the name with an apostrophe intact, a sound file and no free pages left.
    for (QSqlDatabase db : {GetConnection(), GetJetConnection()}) {
        QVERIFY(db.isOpen());
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Notes")).toInt(), 1000);
        QCOMPARE(scalar(db, QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = 'C1'"))
                     .toString(),
                 QStringLiteral("O'Neil"));
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA freelist_count")).toInt(), 0);
    }
    QVERIFY(QFileInfo(DatabasePath()).size() < before);
    // The program writes as before.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Notes (NoteID, Body) VALUES (5000, 'later')"));
    QCOMPARE(
        scalar(GetJetConnection(), QStringLiteral("SELECT Body FROM Notes WHERE NoteID = 5000")).toString(),
        QStringLiteral("later"));
}

// The damaged case expects the report to list each problem on its own line, ended by "\r\n".
void TestRepairWindow::repairReportsWhatItFound_data() {
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("report");
    QTest::newRow("sound file")
        << false << "The database was checked and its indexes were rebuilt. No problems were found.";
    QTest::newRow("index out of step with its table")
        << true
        << "The database was checked and its indexes were rebuilt. These problems were found and are now "
           "mended:\r\nrow 1 missing from index NotesBody\r\n";
}

void TestRepairWindow::repairReportsWhatItFound() {
    QFETCH(bool, damaged);
    QFETCH(QString, report);
    fillAndThin(6);
    // With writable_schema, only the stored SQL of NotesBody changes, while the index still holds
    // Body values. The index and its table then disagree, which the repair reports as "row 1
    // missing from index NotesBody".
    if (damaged) {
        // The index now claims to hold another column than the one it was filled from.
        QSqlDatabase db = GetConnection();
        RUN_OK(db, QStringLiteral("PRAGMA writable_schema = ON"));
        RUN_OK(db, QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE INDEX NotesBody ON Notes (NoteID)' "
                                  "WHERE name = 'NotesBody'"));
        RUN_OK(db, QStringLiteral("PRAGMA writable_schema = OFF"));
    }

    runWindow([&](RepairWindow& window) {
        QSignalSpy beeps(&window, &RepairWindow::beeped);
        compactRepair(window, 1)->click();
        QCOMPARE(beeps.size(), 1);
        const QStringList messages = prompts().takeMessages();
        QCOMPARE(messages.size(), 1);
        // Only the beginning of the report is pinned, so more problem lines may follow the
        // expected text.
        QVERIFY2(messages.first().startsWith(report), qPrintable(messages.first()));
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);
        button(window, QStringLiteral("cmdOk"))->click();
    });
    // After the repair the file checks as sound and rows 1, 3 and 5 remain, so rebuilding the
    // index lost no rows.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("PRAGMA integrity_check")).toString(),
             QStringLiteral("ok"));
    QCOMPARE(column(GetConnection(), QStringLiteral("SELECT NoteID FROM Notes ORDER BY NoteID")),
             QStringList({"1", "3", "5"}));
}

void TestRepairWindow::damageBeyondTheIndexes() {
    fillAndThin(200);
    // Two tables on the same pages: no index rebuild mends that.
    QSqlDatabase db = GetConnection();
    // Copy is filled from Notes, and then Notes is pointed at Copy's root page. Two schema entries
    // then share one tree, and the check reports "2nd reference to page".
    RUN_OK(db, QStringLiteral("CREATE TABLE Copy AS SELECT * FROM Notes"));
    RUN_OK(db, QStringLiteral("PRAGMA writable_schema = ON"));
    RUN_OK(db, QStringLiteral("UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master WHERE "
                              "name = 'Copy') WHERE name = 'Notes'"));
    RUN_OK(db, QStringLiteral("PRAGMA writable_schema = OFF"));

    runWindow([&](RepairWindow& window) {
        QSignalSpy beeps(&window, &RepairWindow::beeped);
        compactRepair(window, 1)->click();
        // A failed repair gives no beep. It shows one warning whose title carries SQLite's code
        // and whose text carries SQLite's message.
        QCOMPARE(beeps.size(), 0);
        const QStringList messages = prompts().takeMessages();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("Unable to Repair Database. \r\nError:")),
                 qPrintable(messages.first()));
        QVERIFY2(messages.first().contains(QStringLiteral("2nd reference to page")),
                 qPrintable(messages.first()));
        QCOMPARE(prompts().shown().last().title, QStringLiteral("SQLite : 11"));
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
        button(window, QStringLiteral("cmdOk"))->click();
    });
    // The connections are reopened even after a failed repair once the window is left with cmdOk.
    QVERIFY(GetConnection().isOpen());
}

void TestRepairWindow::failureKeepsTheWindowOpen_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("compact") << 0 << "Unable to Compact Database. ";
    QTest::newRow("repair") << 1 << "Unable to Repair Database. ";
}

void TestRepairWindow::failureKeepsTheWindowOpen() {
    QFETCH(int, index);
    QFETCH(QString, sentence);
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('C1')"));

    const int result = runWindow([&](RepairWindow& window) {
        QSignalSpy beeps(&window, &RepairWindow::beeped);
        const QString path = DatabasePath();
        const QByteArray good = readFile(path);
        QVERIFY(!good.isEmpty());
        // No write-ahead file exists while the window holds the connections closed. The main file
        // is therefore the whole database, and the saved bytes restore it fully.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
        // 8192 'x' bytes make the file unreadable as a database for both operations.
        QVERIFY(overwrite(path, QByteArray(8192, 'x')));

        compactRepair(window, index)->click();
        QCOMPARE(prompts().takeMessages(),
                 QStringList{sentence + QStringLiteral("\r\nError:file is not a database")});
        QCOMPARE(prompts().shown().last().title, QStringLiteral("SQLite : 26"));
        QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
        QCOMPARE(beeps.size(), 0);
        QVERIFY(!GetConnection().isOpen());
        // The failed attempt left the file as it was.
        QCOMPARE(readFile(path), QByteArray(8192, 'x')); // nothing written over it

        // The file comes back; the user tries again.
        QVERIFY(overwrite(path, good));
        compactRepair(window, index)->click();
        QCOMPARE(beeps.size(), 1);
        button(window, QStringLiteral("cmdOk"))->click();
    });
    QCOMPARE(result, int(QDialog::Accepted));
    prompts().takeMessages();
    // The row inserted before the window opened is present again, so the restored file is the one
    // that was reopened.
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 1);
}

// Three ways out of the window: its exit button, closing it like the window frame does, and the
// Escape key.
void TestRepairWindow::everyWayOfClosingReopens_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("exit button") << "cmdOk";
    QTest::newRow("window frame") << "close";
    QTest::newRow("escape") << "reject";
}

void TestRepairWindow::everyWayOfClosingReopens() {
    QFETCH(QString, how);
    runWindow([&](RepairWindow& window) {
        QVERIFY(!GetConnection().isOpen());
        if (how == u"cmdOk") {
            button(window, how)->click();
        } else if (how == u"close") {
            // The window is shown first so that close() and the key event reach a visible dialog.
            window.show();
            QVERIFY(window.close());
        } else {
            window.show();
            QTest::keyClick(&window, Qt::Key_Escape);
        }
        // Every way of closing leaves the window hidden.
        QVERIFY(!window.isVisible());
    });
    // A clean reopen shows no message.
    QVERIFY(prompts().messages().isEmpty());
    for (QSqlDatabase db : {GetConnection(), GetJetConnection()}) {
        QVERIFY(db.isOpen());
        // Both connections come back in WAL mode, and the fresh database still has no customers.
        QCOMPARE(scalar(db, QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
        QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 0);
    }
    // Opening it again closes them again.
    runWindow([](RepairWindow& window) {
        QVERIFY(!GetConnection().isOpen());
        window.reject();
    });
    QVERIFY(GetConnection().isOpen());
}

void TestRepairWindow::failedReopenEndsTheProgram() {
    // The spy is attached to the registered screen before the run, so a signal sent while the
    // window closes is recorded. The cast assumes the screen registered under kName is a
    // RepairWindow.
    QSignalSpy lost(static_cast<RepairWindow*>(ScreenRegistry::instance().screen(RepairWindow::kName)),
                    &RepairWindow::connectionsLost);
    const QString path = DatabasePath();
    const int result = runWindow([&](RepairWindow& window) {
        // The file is spoiled while the connections are closed, so the reopen that cmdOk starts
        // fails.
        QVERIFY(overwrite(path, QByteArray(8192, 'x')));
        button(window, QStringLiteral("cmdOk"))->click();
        QCOMPARE(window.result(), RepairWindow::ConnectionsLost);
    });
    // The caller learns it from the result and the signal, after the user was told.
    QCOMPARE(result, RepairWindow::ConnectionsLost);
    QCOMPARE(lost.size(), 1);
    // The signal's argument and the single message shown must both equal DatabaseOpenFailureText
    // for this path and SQLite's error text. That message is shown as critical, and the
    // connections stay closed.
    const QString expected = DatabaseOpenFailureText(path, QStringLiteral("file is not a database"));
    QCOMPARE(lost.first().first().toString(), expected);
    QCOMPARE(prompts().messages(), QStringList{expected});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    QVERIFY(!GetConnection().isOpen());
}

BRAIDMERE_TEST(TestRepairWindow)

#include "TestRepairWindow.moc"
