// The withholding tables' file as it is read: the shipped file passes its check, and a file with one
// figure wrong, or with two tables' labels exchanged, is refused whole with a message naming the table and
// row.
#include "payroll/withholding/WithholdingTables.h"
#include "support/TestCase.h"

#include <QRegularExpression>

using namespace braidmere;
using namespace braidmere::test;

class TestWithholdingTables : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void shippedTablesPass();
    void refused_data();
    void refused();
    void exchangedLabelsRefused_data();
    void exchangedLabelsRefused();
};

void TestWithholdingTables::shippedTablesPass() {
    const Result<WithholdingTables>& tables = WithholdingTables::standard();
    QVERIFY2(tables.ok(), qPrintable(tables.error()));
    // Two rows of the published tables, read back.
    const WithholdingTable* weekly = tables.value().table("Weekly", FilingStatus::Married);
    QVERIFY(weekly);
    QCOMPARE((*weekly)[2].from, Money::fromDollars(1388));
    QCOMPARE((*weekly)[2].base, Money::fromCents(17015));
    QCOMPARE((*weekly)[2].percent, Percent::fromUnits(25 * Percent::kScale));
    const WithholdingTable* daily = tables.value().table("Daily", FilingStatus::Single);
    QVERIFY(daily);
    QCOMPARE((*daily)[5].from, Money::fromCents(138330));
    QCOMPARE((*daily)[5].base, Money::fromCents(39921));
    QVERIFY(!tables.value().table("weekly", FilingStatus::Single));
    QVERIFY(!tables.value().table("Weekly", FilingStatus::None));
}

void TestWithholdingTables::refused_data() {
    // The line of the shipped file that starts so is replaced (or removed, when the replacement is empty).
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("message");

    QTest::newRow("a base one cent up") << R"(^Weekly\s+Single\s+3\s.*$)"
                                        << "Weekly Single 3 653.00 82.96 25"
                                        << "The withholding table \"Weekly\" Single, row 3: the base is "
                                           "$82.96, where row 2's base and its 15 per "
                                           "cent of the distance between their lower bounds make $82.95.";
    QTest::newRow("a base one cent down") << R"(^Daily\s+Married\s+5\s.*$)"
                                          << "Daily Married 5 798.80 172.40 33"
                                          << "The withholding table \"Daily\" Married, row 5: the base is "
                                             "$172.40, where row 4's base and its 28 per "
                                             "cent of the distance between their lower bounds make $172.41.";
    QTest::newRow("a per cent")
        << R"(^Monthly\s+Married\s+4\s.*$)"
        << "Monthly Married 4 11,150.00 2,034.30 27"
        << "The withholding table \"Monthly\" Married, row 4: the per cent is 27, not 28.";
    QTest::newRow("a bound not ascending")
        << R"(^Bi-Weekly\s+Single\s+2\s.*$)"
        << "Bi-Weekly Single 2 102.00 29.40 15"
        << "The withholding table \"Bi-Weekly\" Single, row 2: its lower bound $102.00 is not above row 1's "
           "$102.00.";
    QTest::newRow("a first base not zero") << R"(^Annual\s+Married\s+1\s.*$)"
                                           << "Annual Married 1 8,000.00 1.00 10"
                                           << "The withholding table \"Annual\" Married, row 1: the base is "
                                              "$1.00, not $0.00: nothing is withheld "
                                              "below it.";
    QTest::newRow("a row missing") << R"(^Annual\s+Single\s+6\s.*$)"
                                   << ""
                                   << "The withholding table \"Annual\" Single has 5 rows, not six.";
    QTest::newRow("a whole table missing")
        << R"(^Quarterly\s+Married\s.*$)"
        << ""
        << "The withholding tables have no table for \"Quarterly\" Married.";
    QTest::newRow("rows out of order")
        << R"(^Semi-Monthly\s+Single\s+1\s.*$)"
        << "Semi-Monthly Single 2 110.00 0.00 10"
        << "The withholding table \"Semi-Monthly\" Single has row 2 where row 1 "
           "should come.";
    QTest::newRow("an unknown schedule")
        << R"(^Semi-Annual\s+Single\s+1\s.*$)"
        << "SemiAnnual Single 1 1,325.00 0.00 10"
        << "Line 74 of the withholding tables names the pay schedule \"SemiAnnual\", which is none of "
           "Weekly, "
           "Bi-Weekly, Quarterly, Monthly, Semi-Monthly, Semi-Annual, Annual or Daily.";
    QTest::newRow("a field short")
        << R"(^Weekly\s+Single\s+1\s.*$)"
        << "Weekly Single 1 51.00 0.00"
        << "Line 9 of the withholding tables does not read as \"schedule status row "
           "from base per cent\": Weekly Single 1 51.00 0.00";
    QTest::newRow("not a number")
        << R"(^Weekly\s+Married\s+2\s.*$)"
        << "Weekly Married 2 453.00 29,9O 15"
        << "The withholding table \"Weekly\" Married, row 2: \"453.00\", \"29,9O\" or "
           "\"15\" is not a number.";
}

void TestWithholdingTables::refused() {
    QFETCH(QString, line);
    QFETCH(QString, replacement);
    QFETCH(QString, message);
    QString text = WithholdingTables::standardText();
    const QRegularExpression pattern(line, QRegularExpression::MultilineOption);
    QVERIFY(pattern.match(text).hasMatch());
    if (replacement.isEmpty())
        text.replace(QRegularExpression(line + QStringLiteral("\\n"), QRegularExpression::MultilineOption),
                     {});
    else
        text.replace(pattern, replacement);
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), message);
}

void TestWithholdingTables::exchangedLabelsRefused_data() {
    // The labels that start the lines of two tables (a schedule, or a schedule and status), exchanged on
    // every line of both; each table stays consistent by itself.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("message");
    QTest::newRow("weekly single and married")
        << "Weekly Single"
        << "Weekly Married"
        << "The withholding table \"Weekly\" Married, row 1: its lower bound $51.00 is below the single "
           "table's $154.00 at the same row; were the tables' labels exchanged?";
    QTest::newRow("daily single and married")
        << "Daily Single"
        << "Daily Married"
        << "The withholding table \"Daily\" Married, row 1: its lower bound $10.20 is below the single "
           "table's $30.80 at the same row; were the tables' labels exchanged?";
    QTest::newRow("weekly and bi-weekly")
        << "Weekly"
        << "Bi-Weekly"
        << "The withholding table \"Bi-Weekly\" Single, row 1: its lower bound $51.00 is below the "
           "\"Weekly\" table's $102.00 at the same row, though its pay period is the longer; were the "
           "tables' labels exchanged?";
    QTest::newRow("monthly and semi-monthly, married only")
        << "Monthly Married"
        << "Semi-Monthly Married"
        // Rows 1 to 3 of the semi-monthly married table stand above the monthly single's; row 4 does not.
        << "The withholding table \"Monthly\" Married, row 4: its lower bound $5,744.00 is below the single "
           "table's $6,423.00 at the same row; were the tables' labels exchanged?";
    QTest::newRow("annual and semi-annual")
        << "Annual"
        << "Semi-Annual"
        << "The withholding table \"Annual\" Single, row 1: its lower bound $1,325.00 is below the "
           "\"Semi-Annual\" table's $2,650.00 at the same row, though its pay period is the longer; were "
           "the tables' labels exchanged?";
}

void TestWithholdingTables::exchangedLabelsRefused() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, message);
    const auto starting = [](const QString& label) {
        QStringList words = label.split(u' ');
        for (QString& word : words)
            word = QRegularExpression::escape(word);
        return QRegularExpression(QStringLiteral("^") + words.join(QStringLiteral("\\s+")) +
                                      QStringLiteral("(?=\\s)"),
                                  QRegularExpression::MultilineOption);
    };
    QString text = WithholdingTables::standardText();
    QVERIFY(starting(first).match(text).hasMatch());
    QVERIFY(starting(second).match(text).hasMatch());
    const QString held = QStringLiteral("@held@");
    text.replace(starting(first), held);
    text.replace(starting(second), first);
    text.replace(starting(held), second);
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), message);
}

BRAIDMERE_TEST(TestWithholdingTables)
#include "TestWithholdingTables.moc"
