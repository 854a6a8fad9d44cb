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
    void everyExchangeOfTwoTablesRefused();
    void aNewYearsFilePasses();
};

namespace {

// The lines of two tables' labels (a schedule, or a schedule and status) exchanged on every line of both;
// each table stays consistent by itself.
QString withLabelsExchanged(QString text, const QString& first, const QString& second) {
    const auto starting = [](const QString& label) {
        QStringList words = label.split(u' ');
        for (QString& word : words)
            word = QRegularExpression::escape(word);
        return QRegularExpression(QStringLiteral("^") + words.join(QStringLiteral("\\s+")) +
                                      QStringLiteral("(?=\\s)"),
                                  QRegularExpression::MultilineOption);
    };
    if (!starting(first).match(text).hasMatch() || !starting(second).match(text).hasMatch())
        return {};
    const QString held = QStringLiteral("@held@");
    text.replace(starting(first), held);
    text.replace(starting(second), first);
    text.replace(starting(held), second);
    return text;
}

// The pay periods of a year of each schedule.
const QList<std::pair<QString, int>>& periodsOfTheSchedules() {
    static const QList<std::pair<QString, int>> periods{
        {"Weekly", 52},   {"Bi-Weekly", 26},  {"Semi-Monthly", 24}, {"Monthly", 12},
        {"Quarterly", 4}, {"Semi-Annual", 2}, {"Annual", 1},        {"Daily", 260}};
    return periods;
}

QString centsText(qint64 cents) {
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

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
        << "Line 98 of the withholding tables names the pay schedule \"SemiAnnual\", which is none of "
           "Weekly, "
           "Bi-Weekly, Quarterly, Monthly, Semi-Monthly, Semi-Annual, Annual or Daily.";
    QTest::newRow("a field short")
        << R"(^Weekly\s+Single\s+1\s.*$)"
        << "Weekly Single 1 51.00 0.00"
        << "Line 17 of the withholding tables does not read as \"schedule status row "
           "from base per cent\": Weekly Single 1 51.00 0.00";
    QTest::newRow("a year that is no year")
        << R"(^year 2008$)"
        << "year 08"
        << "Line 14 of the withholding tables names the year \"08\", which "
           "is no year.";
    QTest::newRow("a table alone in its year")
        << R"(^Daily\s+Single\s+1\s.*$)"
        << "year 2009\nDaily Single 1 10.20 0.00 10"
        << "The withholding table \"Daily\" Single is the only Single table of the year 2009: it cannot be "
           "checked against the annual table it was divided from.";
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
    // Each of these keeps married above single and a longer period above a shorter one: only the bounds
    // times the periods of a year tell them from the tables they stand for.
    QTest::newRow("weekly single and daily married")
        << "Weekly Single"
        << "Daily Married"
        << "The withholding table \"Weekly\" Single, row 1: its lower bound $30.80 times 52 pay periods a "
           "year, "
           "$1,601.60, does not agree with the \"Bi-Weekly\" Single table's $102.00 times 26, $2,652.00, "
           "published the same year; were the tables' labels exchanged?";
    // 667 x 4 stands $18.00 from the annual table, beyond the $2.50 the rounding of the two allows.
    QTest::newRow("quarterly single and monthly married")
        << "Quarterly Single"
        << "Monthly Married"
        << "The withholding table \"Quarterly\" Single, row 1: its lower bound $667.00 times 4 pay periods a "
           "year, $2,668.00, does not agree with the \"Annual\" Single table's $2,650.00 times 1, $2,650.00, "
           "published the same year; were the tables' labels exchanged?";
    QTest::newRow("quarterly married and semi-annual single")
        << "Quarterly Married"
        << "Semi-Annual Single"
        << "The withholding table \"Semi-Annual\" Single, row 1: its lower bound $2,000.00 times 2 pay "
           "periods "
           "a year, $4,000.00, does not agree with the \"Annual\" Single table's $2,650.00 times 1, "
           "$2,650.00, published the same year; were the tables' labels exchanged?";
    // The annual table itself is the one out of step: it is measured against the quarterly, which agrees
    // with the rest of its year.
    QTest::newRow("semi-annual married and annual single")
        << "Semi-Annual Married"
        << "Annual Single"
        << "The withholding table \"Annual\" Single, row 1: its lower bound $4,000.00 times 1 pay period a "
           "year, $4,000.00, does not agree with the \"Quarterly\" Single table's $663.00 times 4, "
           "$2,652.00, published the same year; were the tables' labels exchanged?";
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
    const QString text = withLabelsExchanged(WithholdingTables::standardText(), first, second);
    QVERIFY(!text.isEmpty());
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), message);
}

// Weekly single employees once were taxed by the daily married table when the two were exchanged.
void TestWithholdingTables::everyExchangeOfTwoTablesRefused() {
    QStringList labels;
    for (const auto& [schedule, periods] : periodsOfTheSchedules()) {
        for (const char* status : {"Single", "Married"})
            labels << schedule + u' ' + QLatin1String(status);
    }
    QCOMPARE(labels.size(), 16);
    int exchanged = 0;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            const QString text = withLabelsExchanged(WithholdingTables::standardText(), labels[i], labels[j]);
            QVERIFY(!text.isEmpty());
            QVERIFY(text != WithholdingTables::standardText());
            const Result<WithholdingTables> read = WithholdingTables::parse(text);
            const QString pair = labels[i] + QStringLiteral(" with ") + labels[j];
            QVERIFY2(!read.ok(), qPrintable(pair + QStringLiteral(" was accepted")));
            QVERIFY2(read.error().endsWith(QStringLiteral("were the tables' labels exchanged?")),
                     qPrintable(pair + QStringLiteral(": ") + read.error()));
            ++exchanged;
        }
    }
    QCOMPARE(exchanged, 16 * 15 / 2);
}

// Next year's tables, as the publication makes them: each annual bound 3 % up to the whole dollar, divided
// by the periods of a year and rounded to the dollar (the daily to the dime), half up; each base worked out
// from the row before. One year, no "year" line: the file replaces the old one alone.
void TestWithholdingTables::aNewYearsFilePasses() {
    const Result<WithholdingTables>& shipped = WithholdingTables::standard();
    QVERIFY2(shipped.ok(), qPrintable(shipped.error()));
    const int percents[] = {10, 15, 25, 28, 33, 35};
    QString text = QStringLiteral("# next year\n");
    for (const auto& [schedule, periods] : periodsOfTheSchedules()) {
        for (const FilingStatus status : {FilingStatus::Single, FilingStatus::Married}) {
            const WithholdingTable* annual = shipped.value().table(QStringLiteral("Annual"), status);
            QVERIFY(annual);
            const qint64 unit = schedule == u"Daily" ? 10 : 100; // in cents
            qint64 from = 0;
            qint64 base = 0;
            for (int row = 0; row < WithholdingTables::kRows; ++row) {
                const qint64 annualCents = (*annual)[std::size_t(row)].from.units() / 100;
                const qint64 raised = (annualCents * 103 + 5000) / 10000 * 100;
                const qint64 bound = (raised + periods * unit / 2) / (periods * unit) * unit;
                if (row > 0)
                    base += ((bound - from) * percents[row - 1] + 50) / 100;
                from = bound;
                text += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                            .arg(schedule, status == FilingStatus::Single ? "Single" : "Married")
                            .arg(row + 1)
                            .arg(centsText(from), centsText(base))
                            .arg(percents[row]);
            }
        }
    }
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    QVERIFY2(read.ok(), qPrintable(read.error() + u'\n' + text));
    // 23,350 a year, married, 3 % up is 24,050.50, published as 24,051: 2,004.25 a month, $2,004.
    const WithholdingTable* monthly = read.value().table(QStringLiteral("Monthly"), FilingStatus::Married);
    QVERIFY(monthly);
    QCOMPARE((*monthly)[1].from, Money::fromDollars(2004));
}

BRAIDMERE_TEST(TestWithholdingTables)
#include "TestWithholdingTables.moc"
