// Backups of the live database into a dated folder, and the backup window.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseBackup.h"
#include "data/FileConnection.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/BackupWindow.h"
#include "shell/screens/ShellScreens.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// One user line, written to data.ini in setUp; backups are expected to copy that file byte for
// byte, so tests compare the copies against this constant.
const QByteArray kUsers = "[USER]:admin:pbkdf2-sha256$1$c2FsdA==$aGFzaA==:1:2:13:E\r\n";

// The customers' names in a database file, read on a connection of its own.
QStringList customersIn(const QString& path) {
    // A connection of its own reads what is in that file on disk, apart from the program's open
    // connections. An open failure comes back as a one-item list holding the error, so a failing
    // QCOMPARE shows the reason.
    FileConnection copy(path);
    if (Result<void> opened = copy.open(); !opened)
        return {opened.error()};
    return column(copy.database(), QStringLiteral("SELECT CompanyName FROM Customers ORDER BY CustomerID"));
}

QStringList entriesOf(const QString& folder) {
    // Hidden entries are listed too, sorted by name, so the order is stable and any leftover
    // temporary or journal file makes a folder comparison fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

class TestBackup : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void snapshotHoldsTheRowsStillInTheLog();
    void secondBackupTheSameDayReplacesTheFirst();
    void failedSnapshotKeepsTheDaysBackup();
    void destinationThatCannotBeMade_data();
    void destinationThatCannotBeMade();
    void noFolderChosenNothingHappens();
    void sizeText_data();
    void sizeText();

private:
    void setUp() override;
    void addCustomer(const QString& id, const QString& name);
    // Opens the window as the main window does and picks the folder with "...".
    BackupWindow* backUpInto(const QString& folder);
};

// Each test starts from a fresh database and user file; registering the shell screens lets the
// registry show BackupWindow::kName.
void TestBackup::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    writeFile(homeFile(QStringLiteral("data.ini")), kUsers);
    registerShellScreens(ScreenRegistry::instance());
}

void TestBackup::addCustomer(const QString& id, const QString& name) {
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES (?, ?)"),
           {id, name});
}

// Returns nullptr when the registry gives no BackupWindow. The folder answer must be queued before
// the click, because the click opens the folder prompt that consumes it.
BackupWindow* TestBackup::backUpInto(const QString& folder) {
    auto* window = qobject_cast<BackupWindow*>(ScreenRegistry::instance().show(BackupWindow::kName));
    if (!window)
        return nullptr;
    prompts().answerFolder(folder);
    window->findChild<QPushButton*>(QStringLiteral("cmdDestination"))->click();
    return window;
}

void TestBackup::snapshotHoldsTheRowsStillInTheLog() {
    addCustomer(QStringLiteral("C1"), QStringLiteral("Checkpointed"));
    // Truncating the log moves the first row into the main file, and turning off automatic
    // checkpoints keeps the next row from following it.
    RUN_OK(GetConnection(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    RUN_OK(GetConnection(), QStringLiteral("PRAGMA wal_autocheckpoint = 0"));
    addCustomer(QStringLiteral("C2"), QStringLiteral("O'Neil"));
    // The second row is only in the log: a copy of the file alone would miss it.
    const QString plain = homeFile(QStringLiteral("plain.db"));
    QVERIFY(QFile::copy(DatabasePath(), plain));
    // The plain file copy sees only the checkpointed row, which shows that the backup below must
    // read through the database rather than copy the file.
    QCOMPARE(customersIn(plain), QStringList{"Checkpointed"});

    const QString destination = homeFile(QStringLiteral("O'Neil's backups"));
    QVERIFY(QDir().mkpath(destination));
    BackupWindow* window = backUpInto(destination);
    QVERIFY(window);
    // The size label shows the live database file's size in DatabaseSizeText form.
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblSize"))->text(),
             DatabaseSizeText(QFileInfo(DatabasePath()).size()));
    auto* bar = window->findChild<QProgressBar*>(QStringLiteral("progStat"));
    // The spy is attached after the click, so the progress it records arrives once the event loop
    // runs, which QTRY_VERIFY keeps doing until the completion message shows.
    QSignalSpy progress(bar, &QProgressBar::valueChanged);
    QTRY_VERIFY(!prompts().messages().isEmpty());

    // The day's folder name comes from the test clock, which is why a fixed name can be expected.
    const QString folder = QDir(destination).filePath(QStringLiteral("Backup - 2026.03.14"));
    QCOMPARE(
        prompts().messages(),
        QStringList{QStringLiteral("Backup database complete\r\nThe database and the user file data.ini were "
                                   "saved in %1.")
                        .arg(QDir::toNativeSeparators(folder))});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Information);
    // A successful backup closes the window.
    QVERIFY(!ScreenRegistry::instance().isOpen(BackupWindow::kName));
    // Each step showed as it was done, up to the whole.
    QVERIFY(progress.size() >= 3);
    for (qsizetype i = 1; i < progress.size(); ++i)
        QVERIFY(progress.at(i).first().toInt() > progress.at(i - 1).first().toInt());
    QCOMPARE(progress.last().first().toInt(), 100);

    // Only the database and the user file are there; no log or temporary file remains in the day's
    // folder.
    QCOMPARE(entriesOf(folder), QStringList({"BRDX.db", "data.ini"}));
    QCOMPARE(customersIn(QDir(folder).filePath(QStringLiteral("BRDX.db"))),
             QStringList({"Checkpointed", "O'Neil"}));
    // The user file is copied byte for byte.
    QCOMPARE(readFile(QDir(folder).filePath(QStringLiteral("data.ini"))), kUsers);
    {
        FileConnection copy(QDir(folder).filePath(QStringLiteral("BRDX.db")));
        QVERIFY(copy.open().ok());
        // A file that stands alone, with no log to carry along.
        QCOMPARE(scalar(copy.database(), QStringLiteral("PRAGMA journal_mode")).toString(),
                 QStringLiteral("delete"));
        QCOMPARE(scalar(copy.database(), QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
    }
    // The program's connections stayed open through it.
    addCustomer(QStringLiteral("C3"), QStringLiteral("After"));
    // The row added through GetConnection is counted through GetJetConnection, so both connections
    // stayed usable and see the same data.
    QCOMPARE(scalar(GetJetConnection(), QStringLiteral("SELECT count(*) FROM Customers")).toInt(), 3);
}

// A second run on the same day returns the same folder and overwrites its contents with the newer
// rows and user file. The progress callback starts at 0 and ends at 100.
void TestBackup::secondBackupTheSameDayReplacesTheFirst() {
    const QString destination = homeFile(QStringLiteral("backups"));
    QVERIFY(QDir().mkpath(destination));
    addCustomer(QStringLiteral("C1"), QStringLiteral("First"));
    Result<BackupOutcome> first = BackupDatabase(DatabasePath(), destination);
    QVERIFY2(first.ok(), qPrintable(first.error()));

    addCustomer(QStringLiteral("C2"), QStringLiteral("Second"));
    writeFile(homeFile(QStringLiteral("data.ini")), kUsers + "[USER]:mary:x:3:E\r\n");
    QList<int> steps;
    Result<BackupOutcome> second =
        BackupDatabase(DatabasePath(), destination, [&steps](int percent) { steps << percent; });
    QVERIFY2(second.ok(), qPrintable(second.error()));
    QCOMPARE(second.value().folder, first.value().folder);
    QCOMPARE(steps.first(), 0);
    QCOMPARE(steps.last(), 100);

    QCOMPARE(entriesOf(destination), QStringList{"Backup - 2026.03.14"});
    QCOMPARE(entriesOf(second.value().folder), QStringList({"BRDX.db", "data.ini"}));
    QCOMPARE(customersIn(second.value().databaseFile), QStringList({"First", "Second"}));
    QCOMPARE(readFile(second.value().userFile), kUsers + "[USER]:mary:x:3:E\r\n");

    // The next day has a folder of its own; without a user file there is none to copy.
    clock().set(kTestNow.addDays(1));
    QVERIFY(QFile::remove(homeFile(QStringLiteral("data.ini"))));
    Result<BackupOutcome> third = BackupDatabase(DatabasePath(), destination);
    QVERIFY2(third.ok(), qPrintable(third.error()));
    QCOMPARE(entriesOf(destination), QStringList({"Backup - 2026.03.14", "Backup - 2026.03.15"}));
    QVERIFY(third.value().userFile.isEmpty());
    QCOMPARE(entriesOf(third.value().folder), QStringList{"BRDX.db"});
}

// A morning backup is made first; the evening one must fail without touching it.
void TestBackup::failedSnapshotKeepsTheDaysBackup() {
    const QString destination = homeFile(QStringLiteral("backups"));
    QVERIFY(QDir().mkpath(destination));
    addCustomer(QStringLiteral("C1"), QStringLiteral("Morning"));
    Result<BackupOutcome> morning = BackupDatabase(DatabasePath(), destination);
    QVERIFY2(morning.ok(), qPrintable(morning.error()));
    const QByteArray kept = readFile(morning.value().databaseFile);

    // The snapshot cannot be written where it is made.
    addCustomer(QStringLiteral("C2"), QStringLiteral("Evening"));
    // mkpath makes both ~BRDX.db and a folder inside it, so that name in the day's folder is taken
    // by a non-empty directory.
    QVERIFY(QDir().mkpath(QDir(morning.value().folder).filePath(QStringLiteral("~BRDX.db/x"))));
    Result<BackupOutcome> evening = BackupDatabase(DatabasePath(), destination);
    QVERIFY(!evening.ok());
    QVERIFY2(evening.error().startsWith(QStringLiteral("The copy of the database cannot be written to ")),
             qPrintable(evening.error()));
    // The earlier BRDX.db stays byte-identical and still holds only the morning row.
    QCOMPARE(readFile(morning.value().databaseFile), kept);
    QCOMPARE(customersIn(morning.value().databaseFile), QStringList{"Morning"});
}

// Each row turns blocked into a regular file. In the first row it stands where a parent of the
// destination must go. In the second it stands where the day's folder itself goes. Either way, the
// message names the day's folder.
void TestBackup::destinationThatCannotBeMade_data() {
    QTest::addColumn<QString>("destination"); // below the program folder
    QTest::addColumn<QString>("blocked");     // the path that is made a regular file first
    QTest::addColumn<QString>("folder");      // the folder the message names
    QTest::newRow("below a regular file") << "plain/inner"
                                          << "plain"
                                          << "plain/inner/Backup - 2026.03.14";
    QTest::newRow("the day's folder is a file") << "backups"
                                                << "backups/Backup - 2026.03.14"
                                                << "backups/Backup - 2026.03.14";
}

void TestBackup::destinationThatCannotBeMade() {
    QFETCH(QString, destination);
    QFETCH(QString, blocked);
    QFETCH(QString, folder);
    // The blocked file's parent is created first so writeFile can place the file there.
    QVERIFY(QDir().mkpath(QFileInfo(homeFile(blocked)).path()));
    writeFile(homeFile(blocked), "not a folder");

    BackupWindow* window = backUpInto(homeFile(destination));
    QVERIFY(window);
    QTRY_VERIFY(!prompts().messages().isEmpty());
    QCOMPARE(prompts().messages(),
             QStringList{QStringLiteral("The database was not backed up.\r\nThe folder %1 cannot be created.")
                             .arg(QDir::toNativeSeparators(homeFile(folder)))});
    // The failure is shown with the critical icon, and the blocking file is left as it was.
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Critical);
    // The window stays for another folder, its progress put away.
    QVERIFY(ScreenRegistry::instance().isOpen(BackupWindow::kName));
    QVERIFY(window->findChild<QProgressBar*>(QStringLiteral("progStat"))->isHidden());
    QCOMPARE(readFile(homeFile(blocked)), QByteArray("not a folder"));
}

// Two folder answers are queued, one per click: the first picks a folder, the second cancels the
// picker.
void TestBackup::noFolderChosenNothingHappens() {
    auto* window = qobject_cast<BackupWindow*>(ScreenRegistry::instance().show(BackupWindow::kName));
    QVERIFY(window);
    auto* destination = window->findChild<QLineEdit*>(QStringLiteral("txtDestination"));
    prompts().answerFolder(homeFile(QStringLiteral("nowhere")));
    prompts().answerFolder(std::nullopt);
    // A folder is picked, then the window closes before the backup starts.
    window->findChild<QPushButton*>(QStringLiteral("cmdDestination"))->click();
    window->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    QVERIFY(!ScreenRegistry::instance().isOpen(BackupWindow::kName));

    // Opened again it starts idle, and a cancelled picker leaves it idle.
    QCOMPARE(ScreenRegistry::instance().show(BackupWindow::kName), window);
    QVERIFY(destination->text().isEmpty());
    window->findChild<QPushButton*>(QStringLiteral("cmdDestination"))->click();
    // The wait gives any deferred work time to run before the absence checks. The checks are: no
    // message, no folder created for the first pick, and the window still open.
    QTest::qWait(300);
    QVERIFY(destination->text().isEmpty());
    QVERIFY(prompts().messages().isEmpty());
    QVERIFY(!QFileInfo::exists(homeFile(QStringLiteral("nowhere"))));
    QVERIFY(ScreenRegistry::instance().isOpen(BackupWindow::kName));
}

// The text is the byte count divided by 1048576, with two decimals, thousands grouping and the
// suffix MB. For example, 3 * 1024 * 1048576 + 524288 bytes is 3072.5 and reads 3,072.50MB. The
// qint64 casts keep the products from overflowing int.
void TestBackup::sizeText_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "0.00MB.";
    QTest::newRow("one megabyte") << qint64(1048576) << "1.00MB.";
    QTest::newRow("five megabytes") << qint64(5242880) << "5.00MB.";
    QTest::newRow("thousands") << qint64(1536) * 1048576 << "1,536.00MB.";
    QTest::newRow("past two gigabytes") << qint64(3) * 1024 * 1048576 + 524288 << "3,072.50MB.";
}

void TestBackup::sizeText() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(DatabaseSizeText(bytes), text);
}

BRAIDMERE_TEST(TestBackup)

#include "TestBackup.moc"
