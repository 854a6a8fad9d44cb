// The general data-access class: amounts in words, key filters, and its statements over its own
// connection with bound values and checked names.
#include "data/CLSConnect.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Exercises CLSConnect: NumWord spells a Money amount in words, Character and numeric filter typed
// key codes, and its statement methods run on a connection of its own against the file
// StartDatabase set up. Writes made through it are read back through the shared connection, which
// shows they reach the same file. Table and column names passed as text are accepted only when
// they are the database's own, and FindId looks only in tables it knows. GetField searches an open
// result with wildcard patterns. Each case that touches the database calls StartDatabase first.
class TestCLSConnect : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void numWord_data();
    void numWord();
    void keyFilters_data();
    void keyFilters();
    void statementsOnItsOwnConnection();
    void namesMustBeTheDatabases();
    void findingRows();
};

// The expected texts are exact, doubled and trailing blanks included, so the rows also pin down
// the spacing NumWord produces.
void TestCLSConnect::numWord_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("words");
    QTest::newRow("thousands and cents") << "1234.56"
                                         << "One Thousand Two Hundred Thirty Four and Point Fifty Six Only";
    // Cents below ten are spelt with a leading Zero: .05 becomes "Zero Five".
    QTest::newRow("millions, cents below ten")
        << "2050017.05"
        << "Two Million Fifty Thousand Seventeen and Point Zero Five Only";
    QTest::newRow("teen cents") << "15.10"
                                << "Fifteen Point Ten Only";
    QTest::newRow("tens of cents") << "12.50"
                                   << "Twelve Point Fifty Only";
    QTest::newRow("hundred") << "100"
                             << "One Hundred  Only ";
    QTest::newRow("round millions") << "2000000"
                                    << "Two Million  Only ";
    QTest::newRow("billion and more") << "3000000001"
                                      << "Three Billion, One Only ";
    QTest::newRow("round billions") << "3000000000"
                                    << "Three Billion  Only ";
    QTest::newRow("trillion") << "1500000000000"
                              << "One Trillion, Five Hundred  Billion  Only ";
    QTest::newRow("cents only") << "0.05"
                                << " and Point Zero Five Only";
    QTest::newRow("zero") << "0"
                          << " Only ";
    // Half a cent rounds up: 0.005 becomes one cent, "Zero One".
    QTest::newRow("rounds to the cent") << "0.005"
                                        << " and Point Zero One Only";
    QTest::newRow("hundred and teens") << "119.19"
                                       << "One Hundred Nineteen Point Nineteen Only";
    QTest::newRow("negative") << "-12.50"
                              << "Minus Twelve Point Fifty Only";
    // The smallest amount has no positive twin in 64 bits.
    QTest::newRow("smallest amount") << "-922337203685477.5808"
                                     << "Minus Nine Hundred Twenty Two Trillion, Three Hundred Thirty Seven "
                                        "Billion, Two Hundred Three Million Six Hundred Eighty Five Thousand "
                                        "Four Hundred Seventy Seven and Point Fifty Eight Only";
    // Only whole cents are spelt: the fraction .5807 is said as Fifty Eight, just as .5808 is in
    // the row above.
    QTest::newRow("largest amount") << "922337203685477.5807"
                                    << "Nine Hundred Twenty Two Trillion, Three Hundred Thirty Seven "
                                       "Billion, Two Hundred Three Million Six Hundred Eighty Five Thousand "
                                       "Four Hundred Seventy Seven and Point Fifty Eight Only";
}

void TestCLSConnect::numWord() {
    QFETCH(QString, amount);
    // The text goes through Money::parse first, so a row whose amount it rejects fails before
    // NumWord is reached.
    const auto money = Money::parse(amount);
    QVERIFY(money);
    QTEST(CLSConnect::NumWord(*money), "words");
}

// Each row gives a key code and what Character and numeric return for it, which the rows show as
// either the key itself or 0.
void TestCLSConnect::keyFilters_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("character");
    QTest::addColumn<int>("numeric");
    // Backspace, 8, comes back unchanged from both filters.
    QTest::newRow("backspace") << 8 << 8 << 8;
    QTest::newRow("blank") << 32 << 32 << 0;
    QTest::newRow("full stop") << 46 << 0 << 46;
    QTest::newRow("slash") << 47 << 0 << 47;
    QTest::newRow("0") << 48 << 0 << 48;
    QTest::newRow("8") << 56 << 0 << 56;
    QTest::newRow("9") << 57 << 57 << 57;
    QTest::newRow("less-than") << 60 << 60 << 60;
    QTest::newRow("equals") << 61 << 61 << 0;
    QTest::newRow("A") << 65 << 65 << 0;
    QTest::newRow("minus") << 45 << 0 << 0;
}

void TestCLSConnect::keyFilters() {
    QFETCH(int, key);
    // The key is narrowed to short, the type the filters take, and each result is widened back to
    // int for the compare.
    QTEST(int(CLSConnect::Character(short(key))), "character");
    QTEST(int(CLSConnect::numeric(short(key))), "numeric");
    // zeroadd puts a 0 before the text, "12" becoming "012"; it is checked once per row, apart
    // from the key.
    QCOMPARE(CLSConnect::zeroadd(QStringLiteral("12")), QStringLiteral("012"));
}

void TestCLSConnect::statementsOnItsOwnConnection() {
    QVERIFY(StartDatabase().ok());
    CLSConnect data;
    QVERIFY2(data.isOpen(), qPrintable(data.error()));
    // GenMaxPk gives 1 on the empty table and 10 once keys 5 and 9 exist, so its result is one
    // past the largest key; valueOr(-1) makes a failure show as -1.
    QCOMPARE(data.GenMaxPk(QStringLiteral("Categories"), QStringLiteral("CategoryID")).valueOr(-1), 1);
    // add binds its values, so the quote in "O'Neil's" needs no doubling.
    QVERIFY(data.add(QStringLiteral("INSERT INTO Categories (CategoryID, CategoryName) VALUES (?, ?)"),
                     {5, QStringLiteral("O'Neil's")})
                .ok());
    // DML runs a statement whose values are written in its text.
    QVERIFY(data.DML(QStringLiteral("INSERT INTO Categories (CategoryID, CategoryName) VALUES (9, 'color')"))
                .ok());
    // add_update with no WHERE sets Description on every row.
    QVERIFY(
        data.add_update(QStringLiteral("UPDATE Categories SET Description = ?"), {QStringLiteral("x")}).ok());
    // Its writes are in the file the shared connections see.
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT CategoryName FROM Categories WHERE CategoryID = 5")),
        QVariant(QStringLiteral("O'Neil's")));
    // Table and column names match without regard to case.
    QCOMPARE(data.GenMaxPk(QStringLiteral("categories"), QStringLiteral("categoryid")).valueOr(-1), 10);
    // CmbFill lists the values in name order without regard to case: "color" comes first, although
    // by character code and by key it would come after "O'Neil's".
    QCOMPARE(data.CmbFill(QStringLiteral("Categories"), QStringLiteral("CategoryName")).valueOr({}),
             QStringList({"color", "O'Neil's"}));
    // The database's refusals come back as failures.
    QVERIFY(!data.add(QStringLiteral("INSERT INTO Categories (CategoryID) VALUES (5)")).ok());
    QVERIFY(!data.OpenRec(QStringLiteral("SELECT nothing FROM nowhere")).ok());
}

void TestCLSConnect::namesMustBeTheDatabases() {
    QVERIFY(StartDatabase().ok());
    CLSConnect data;
    // A table name carrying a second statement; it must be refused as a name, not run.
    const QString injected = QStringLiteral("Categories; DROP TABLE Customers");
    QVERIFY(!data.GenMaxPk(injected, QStringLiteral("CategoryID")).ok());
    // The column name tries to close the max() call and read another table; the name check refuses
    // it.
    QVERIFY(
        !data.GenMaxPk(QStringLiteral("Categories"), QStringLiteral("CategoryID) FROM Customers --")).ok());
    QVERIFY(!data.CmbFill(injected, QStringLiteral("CategoryName")).ok());
    // A plain name that is no column of the table is refused just the same.
    QVERIFY(!data.CmbFill(QStringLiteral("Categories"), QStringLiteral("Nope")).ok());
    // Customers still existing shows that the DROP carried in the name never ran.
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Customers'"))
            .toInt(),
        1);
    // Only two look-ups exist, and neither table is in this database.
    QVERIFY(!data.FindId(QStringLiteral("Categories"), QStringLiteral("x")).ok());
    QVERIFY(!data.FindId(QStringLiteral("class"), QStringLiteral("x")).ok());
    // group1 is made here so FindId has a table it knows: it returns grpid for a matching grpname.
    RUN_OK(GetConnection(), QStringLiteral("CREATE TABLE group1 (grpid INTEGER, grpname TEXT)"));
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO group1 VALUES (4, 'O''Neil'), (NULL, 'Empty')"));
    // The name is bound, so the quote in O'Neil needs no doubling; the id comes back as 4.
    QCOMPARE(data.FindId(QStringLiteral("group1"), QStringLiteral("O'Neil")).valueOr({}), QVariant(4));
    // A matching row whose id is NULL is a success holding an invalid QVariant, unlike a name with
    // no row, which fails.
    const Result<QVariant> empty = data.FindId(QStringLiteral("group1"), QStringLiteral("Empty"));
    QVERIFY(empty.ok());
    QVERIFY(!empty.value().isValid());
    QVERIFY(!data.FindId(QStringLiteral("group1"), QStringLiteral("Nobody")).ok());
}

void TestCLSConnect::findingRows() {
    QVERIFY(StartDatabase().ok());
    // Color and Colour differ by one letter, so the patterns below show what a star and an
    // underscore match.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Categories (CategoryID, CategoryName) VALUES "
                                           "(1, 'Cuts'), (2, 'Color'), (3, 'Colour'), (4, NULL)"));
    CLSConnect data;
    Result<QSqlQuery> rows =
        data.OpenRec(QStringLiteral("SELECT CategoryID, CategoryName FROM Categories ORDER BY CategoryID"));
    QVERIFY(rows.ok());
    QSqlQuery& records = rows.value();
    // A star matches any run of characters and case is ignored: "col*" finds Color, key 2.
    QCOMPARE(CLSConnect::GetField(records, QStringLiteral("CategoryName"), QStringLiteral("col*"),
                                  QStringLiteral("CategoryID")),
             std::optional<QVariant>(2));
    // An underscore stands for one character: "Col_ur" fits Colour, key 3, but not the shorter
    // Color.
    QCOMPARE(CLSConnect::GetField(records, QStringLiteral("CategoryName"), QStringLiteral("Col_ur"),
                                  QStringLiteral("CategoryID")),
             std::optional<QVariant>(3));
    // No name starts with Perm, so an empty optional comes back.
    QVERIFY(!CLSConnect::GetField(records, QStringLiteral("CategoryName"), QStringLiteral("Perm%"),
                                  QStringLiteral("CategoryID")));
    Result<QSqlQuery> none =
        data.OpenRec(QStringLiteral("SELECT CategoryID, CategoryName FROM Categories WHERE 0"));
    QVERIFY(none.ok());
    // On a result with no rows even "*" finds nothing.
    QVERIFY(!CLSConnect::GetField(none.value(), QStringLiteral("CategoryName"), QStringLiteral("*"),
                                  QStringLiteral("CategoryID")));
}

BRAIDMERE_TEST(TestCLSConnect)

#include "TestCLSConnect.moc"
