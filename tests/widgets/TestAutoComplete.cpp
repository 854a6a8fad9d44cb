// Completing a text box from a column of a real database file.
#include "core/AppContext.h"
#include "data/DataTesting.h"
#include "support/TestCase.h"
#include "widgets/screens/AutoComplete.h"

#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace braidmere;

// Builds a Customers table on the main connection, attaches an AutoComplete to a shown line edit
// and types into it, then checks the completed text, the selected offer and the cursor.
class TestAutoComplete : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void typing_data();
    void typing();
    void textSetFromCodeCompletes();
    void valuesAreLookedUpAsTyped();
    void initFailures_data();
    void initFailures();

private:
    void setUp() override;
    void tearDown() override { m_box.reset(); }
    void insert(const QVariant& name);
    // A shown box completed from Customers.CompanyName.
    void makeBox(const QString& field = QStringLiteral("CompanyName"),
                 const QString& table = QStringLiteral("Customers"), const QString& path = QString());

    std::unique_ptr<QLineEdit> m_box;
    AutoComplete* m_complete = nullptr;
    // Init's result, kept so that initFailures can expect false and makeBox does not fail on it.
    bool m_initialised = false;
};

void TestAutoComplete::setUp() {
    // Opens the program's main connection on the home folder's BRDX.db, the file AutoComplete
    // reads by default.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), AppContext::kMainConnection);
    db.setDatabaseName(homeFile(QStringLiteral("BRDX.db")));
    QVERIFY(db.open());
    QVERIFY(db.transaction()); // one write to disk for the whole fixture
    QSqlQuery query(db);
    // NOCASE on both columns makes "smith" equal "Smith", so lower-case typing matches the stored
    // values.
    QVERIFY(query.exec(QStringLiteral("CREATE TABLE Customers (CustomerID TEXT COLLATE NOCASE, "
                                      "CompanyName TEXT COLLATE NOCASE)")));
    // Eight rows in all, counting the NULL one: seven names, among them a lower-case duplicate and
    // an empty name. initFailures counts on these 8.
    for (const char* name : {"Smithers", "Zane", "Smith", "O'Brien", "Adams", "smith", ""})
        insert(QString::fromUtf8(name));
    insert(QVariant()); // a customer without a last name
    QVERIFY(db.commit());
}

void TestAutoComplete::insert(const QVariant& name) {
    QSqlQuery query(QSqlDatabase::database(AppContext::kMainConnection));
    query.prepare(QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES (?, ?)"));
    // CustomerID is "C" plus the name; for the NULL row toString() gives an empty string, so its
    // ID is "C", the same as the empty name's.
    query.addBindValue(QStringLiteral("C") + name.toString());
    query.addBindValue(name);
    QVERIFY(query.exec());
}

void TestAutoComplete::makeBox(const QString& field, const QString& table, const QString& path) {
    m_box = std::make_unique<QLineEdit>();
    m_box->setObjectName(QStringLiteral("txtListItem"));
    m_complete = new AutoComplete(m_box.get());
    // Before any setter runs, the path is already the program's BRDX.db.
    QCOMPARE(m_complete->DatabasePathName(), homeFile(QStringLiteral("BRDX.db"))); // the program's own file
    // A path is set only when one is given, so the default tests run against the table built in
    // setUp.
    if (!path.isEmpty())
        m_complete->setDatabasePathName(path);
    m_complete->setTableName(table);
    m_complete->setFieldName(field);
    m_complete->setTheTextbox(m_box.get());
    // The result is stored, not checked, so a failed Init still leaves a box to type into.
    m_initialised = m_complete->Init();
    m_box->show();
    // Keys are sent only once the box is shown and exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_box.get()));
}

void TestAutoComplete::typing_data() {
    // The values in their order: Adams, O'Brien, Smith, Smithers, Zane. "\b" is Backspace, "\x7f" Delete.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("cursor");

    // Typed "smi" becomes "Smith" with "th" selected; the cursor stays at 3, where the selection
    // starts.
    QTest::newRow("lower case shows the stored case") << "smi"
                                                      << "Smith"
                                                      << "th" << 3;
    QTest::newRow("apostrophe") << "o'b"
                                << "O'Brien"
                                << "rien" << 3;
    QTest::newRow("no match keeps the typed text") << "q"
                                                   << "q"
                                                   << "" << 1;
    QTest::newRow("whole value typed") << "SMITH"
                                       << "Smith"
                                       << "" << 5;
    QTest::newRow("typing on narrows") << "smithe"
                                       << "Smithers"
                                       << "rs" << 6;
    // Backspace or Delete with the offer selected removes only the offer, leaving the typed "Smi".
    QTest::newRow("backspace deletes the offer") << "smi\b"
                                                 << "Smi"
                                                 << "" << 3;
    QTest::newRow("delete deletes the offer") << "smi\x7f"
                                              << "Smi"
                                              << "" << 3;
    // After a Backspace, typing "t" completes again: "Smit" offers "Smith" with "h" selected.
    QTest::newRow("the next key completes again") << "smi\bt"
                                                  << "Smith"
                                                  << "h" << 4;
    // Back to a shorter prefix: the search goes on from the value found last (Smithers).
    QTest::newRow("search goes on from the last value") << "smithe\b\b\bh"
                                                        << "Smithers"
                                                        << "ers" << 5;
    // From Zane nothing starting with "s" lies ahead: no completion, and the search starts over ...
    QTest::newRow("a miss after the last value") << "z\b\bs"
                                                 << "s"
                                                 << "" << 1;
    // ... so the next key finds the first value again.
    QTest::newRow("after a miss the search starts over") << "z\b\bsm"
                                                         << "Smith"
                                                         << "ith" << 2;
}

void TestAutoComplete::typing() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(int, cursor);
    makeBox();
    QVERIFY(m_initialised);
    // Backspace and Delete are sent as key codes; every other character is typed as text. Tracing
    // "smithe\b\b\bh": "Smithers" appears with "rs" selected, the first Backspace removes "rs",
    // two more leave "Smit", and "h" searches on from Smithers, offering it with "ers" selected at
    // 5.
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(m_box.get(), Qt::Key_Backspace);
        else if (key == u'\x7f')
            QTest::keyClick(m_box.get(), Qt::Key_Delete);
        else
            QTest::keyClicks(m_box.get(), QString(key));
    }
    QCOMPARE(m_box->text(), text);
    QCOMPARE(m_box->selectedText(), selected);
    QCOMPARE(m_box->cursorPosition(), cursor);
    // When there is a selection, it must start at the cursor, so the offer follows the typed text.
    if (!selected.isEmpty())
        QCOMPARE(m_box->selectionStart(), cursor);
}

void TestAutoComplete::textSetFromCodeCompletes() {
    makeBox();
    // Text set from code completes as typing does.
    m_box->setText(QStringLiteral("ada"));
    QCOMPARE(m_box->text(), QStringLiteral("Adams"));
    QCOMPARE(m_box->selectedText(), QStringLiteral("ms"));
    // After a Backspace the flag stands until the next key: text set from code is then left alone.
    QTest::keyClick(m_box.get(), Qt::Key_Backspace);
    m_box->setText(QStringLiteral("zan"));
    QCOMPARE(m_box->text(), QStringLiteral("zan"));
}

void TestAutoComplete::valuesAreLookedUpAsTyped() {
    // Nothing is read when the box is set up: a name added since is offered, one removed since is not.
    makeBox();
    // Added and removed after Init, so a match here shows that the lookup runs on each key.
    insert(QStringLiteral("Quinn"));
    RUN_OK(QSqlDatabase::database(AppContext::kMainConnection),
           QStringLiteral("DELETE FROM Customers WHERE CompanyName = 'Zane'"));
    QTest::keyClicks(m_box.get(), QStringLiteral("qu"));
    QCOMPARE(m_box->text(), QStringLiteral("Quinn"));
    // Cleared before typing again, so "z" starts a fresh prefix.
    m_box->clear();
    QTest::keyClicks(m_box.get(), QStringLiteral("z"));
    QCOMPARE(m_box->text(), QStringLiteral("z"));
}

void TestAutoComplete::initFailures_data() {
    QTest::addColumn<QString>("path"); // the database file, relative to the program folder
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString main = QStringLiteral("BRDX.db");
    // Each row expects Init to fail with one warning prompt carrying the database error text.
    QTest::newRow("no such table") << main << "Clients"
                                   << "CompanyName"
                                   << "Unexpected Error #1 no such table: Clients";
    // SQLite would read an unknown quoted name as a text constant; the check stops it first.
    QTest::newRow("no such column") << main << "Customers"
                                    << "Surname"
                                    << "Unexpected Error #1 no such column: Surname";
    // A field holding a whole statement is reported as an unknown column; the row count of 8
    // checked in initFailures shows the table is still whole.
    QTest::newRow("a name that is SQL") << main << "Customers"
                                        << "CompanyName FROM Customers; DROP TABLE Customers; --"
                                        << "Unexpected Error #1 no such column: CompanyName FROM Customers; "
                                           "DROP TABLE Customers; --";
    // A folder that does not exist under the home folder, so the file cannot be opened.
    QTest::newRow("no database file") << "gone/BRDX.db"
                                      << "Customers"
                                      << "CompanyName"
                                      << "Unexpected Error #14 unable to open database file";
}

void TestAutoComplete::initFailures() {
    QFETCH(QString, path);
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, message);
    // homeFile joins the row's relative path onto the home folder.
    makeBox(field, table, homeFile(path));
    QVERIFY(!m_initialised);
    QCOMPARE(prompts().messages(), QStringList{message});
    QCOMPARE(prompts().shown().front().title, QStringLiteral("Error!"));
    QCOMPARE(prompts().shown().front().icon, PromptIcon::Warning);
    // The box stays usable and completes nothing.
    QTest::keyClicks(m_box.get(), QStringLiteral("smi"));
    QCOMPARE(m_box->text(), QStringLiteral("smi"));
    // Counting through the main connection confirms that all 8 rows from setUp are still there.
    QSqlQuery count(QSqlDatabase::database(AppContext::kMainConnection));
    QVERIFY(count.exec(QStringLiteral("SELECT count(*) FROM Customers")));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 8);
}

BRAIDMERE_TEST(TestAutoComplete)
#include "TestAutoComplete.moc"
