// The withholding tables' file as it is read: the shipped file passes its check, and a file with one
// figure wrong, a bound that no annual figure of its year explains, or two tables' labels exchanged, is
// refused whole with a message naming the table and row.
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
    void boundsOfOneYear_data();
    void boundsOfOneYear();
    void aNewYearsFilePasses();
    void aNewYearsTruncatedScheduleRefused_data();
    void aNewYearsTruncatedScheduleRefused();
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

// An amount as the file writes it ("1,388.00", "30.80") in cents.
qint64 centsOf(QString text) {
    text.remove(u',');
    const QStringList parts = text.split(u'.');
    return parts[0].toLongLong() * 100 +
           (parts.size() > 1 ? parts[1].leftJustified(2, u'0').toLongLong() : 0);
}

// A row's base as a published table carries it on: the base of the row before plus that row's per cent of
// the distance between their lower bounds, to the cent, a half cent up.
qint64 carriedBase(qint64 baseBefore, qint64 fromBefore, int percentBefore, qint64 from) {
    return baseBefore + ((from - fromBefore) * percentBefore + 50) / 100;
}

// The shipped file with some lower bounds moved, each given as "schedule status row from", and the bases of
// each table moved carried on from its bounds, so that each table stays consistent by itself; empty when a
// row moved is not in the file.
QString withBoundsMoved(const QStringList& moves) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList lines = WithholdingTables::standardText().split(u'\n');
    QStringList tables;
    for (const QString& move : moves) {
        const QStringList to = move.split(u' ');
        bool found = false;
        for (QString& line : lines) {
            QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
            if (fields.size() != 6 || fields.mid(0, 3) != to.mid(0, 3))
                continue;
            fields[3] = to[3];
            line = fields.join(u' ');
            found = true;
        }
        if (!found)
            return {};
        if (!tables.contains(to[0] + u' ' + to[1]))
            tables << to[0] + u' ' + to[1];
    }
    for (const QString& table : std::as_const(tables)) {
        qint64 from = 0;
        qint64 base = 0;
        int percent = 0;
        for (QString& line : lines) {
            QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
            if (fields.size() != 6 || fields[0] + u' ' + fields[1] != table)
                continue;
            const qint64 bound = centsOf(fields[3]);
            base = fields[2] == u"1" ? 0 : carriedBase(base, from, percent, bound);
            from = bound;
            percent = fields[5].toInt();
            fields[4] = centsText(base);
            line = fields.join(u' ');
        }
    }
    return lines.join(u'\n');
}

// Next year's tables, as the publication makes them: each annual bound 3 % up to the whole dollar, divided
// by the periods of a year and rounded to the dollar (the daily to the dime), half up, but the tables of the
// schedule `truncated` cut down to the unit instead; each base worked out from the row before. One year, no
// "year" line: the file replaces the old one alone. Empty when the shipped tables cannot be read.
QString nextYearsTables(const QString& truncated = {}) {
    const Result<WithholdingTables>& shipped = WithholdingTables::standard();
    if (!shipped.ok())
        return {};
    const int percents[] = {10, 15, 25, 28, 33, 35};
    QString text = QStringLiteral("# next year\n");
    for (const auto& [schedule, periods] : periodsOfTheSchedules()) {
        for (const FilingStatus status : {FilingStatus::Single, FilingStatus::Married}) {
            const WithholdingTable* annual = shipped.value().table(QStringLiteral("Annual"), status);
            if (!annual)
                return {};
            const qint64 unit = schedule == u"Daily" ? 10 : 100; // in cents
            const qint64 half = schedule == truncated ? 0 : periods * unit / 2;
            qint64 from = 0;
            qint64 base = 0;
            for (int row = 0; row < WithholdingTables::kRows; ++row) {
                const qint64 annualCents = (*annual)[std::size_t(row)].from.units() / 100;
                const qint64 raised = (annualCents * 103 + 5000) / 10000 * 100;
                const qint64 bound = (raised + half) / (periods * unit) * unit;
                if (row > 0)
                    base = carriedBase(base, from, percents[row - 1], bound);
                from = bound;
                text += QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                            .arg(schedule, status == FilingStatus::Single ? "Single" : "Married")
                            .arg(row + 1)
                            .arg(centsText(from), centsText(base))
                            .arg(percents[row]);
            }
        }
    }
    return text;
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
           "year, $1,601.60, give or take $2.60, allows none of the annual figures from $2,639.00 to "
           "$2,652.00 that the other Single tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
    // 667 x 4 stands $18.00 from the annual table's $2,650.00, beyond the $2.00 its rounding allows.
    QTest::newRow("quarterly single and monthly married")
        << "Quarterly Single"
        << "Monthly Married"
        << "The withholding table \"Quarterly\" Single, row 1: its lower bound $667.00 times 4 pay periods a "
           "year, $2,668.00, give or take $2.00, allows none of the annual figures from $2,649.50 to "
           "$2,650.50 that the other Single tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
    QTest::newRow("quarterly married and semi-annual single")
        << "Quarterly Married"
        << "Semi-Annual Single"
        << "The withholding table \"Semi-Annual\" Single, row 1: its lower bound $2,000.00 times 2 pay "
           "periods a year, $4,000.00, give or take $1.00, allows none of the annual figures from $2,650.00 "
           "to $2,650.50 that the other Single tables published the same year allow; was a bound "
           "misprinted, or were the tables' labels exchanged?";
    // The annual table itself is the one out of step: the other tables of its year agree without it.
    QTest::newRow("semi-annual married and annual single")
        << "Semi-Annual Married"
        << "Annual Single"
        << "The withholding table \"Annual\" Single, row 1: its lower bound $4,000.00 times 1 pay period a "
           "year, $4,000.00, give or take $0.50, allows none of the annual figures from $2,650.00 to "
           "$2,651.00 that the other Single tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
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

void TestWithholdingTables::boundsOfOneYear_data() {
    // Lower bounds moved (each "schedule status row from"), their tables' bases carried on; the message
    // of the refusal, or empty when the file is accepted.
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("message");
    // The other married tables of 2007 allow $7,999.00 to $8,001.00 a year at row 1: the quarterly's
    // $2,000.00 x 4 give or take $2.00, the monthly's $667.00 x 12 give or take $6.00, the semi-annual's
    // $4,000.00 x 2 give or take $1.00. The annual table's own bound allows 50 cents either side of it.
    QTest::newRow("an annual bound a dollar up, just inside")
        << QStringList{"Annual Married 1 8,001.00"} << QString();
    QTest::newRow("an annual bound two dollars up, just outside")
        << QStringList{"Annual Married 1 8,002.00"}
        << "The withholding table \"Annual\" Married, row 1: its lower bound $8,002.00 times 1 pay period a "
           "year, $8,002.00, give or take $0.50, allows none of the annual figures from $7,999.00 to "
           "$8,001.00 that the other Married tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
    // $8,000.00 a year is $153.85 a week, published as $154.00; at $153.00 the week's tax above $453.00
    // is 10 cents more, $5.20 a year. The other married tables of 2008 allow $7,995.00 (the bi-weekly's
    // $308.00 x 26 less $13.00, the daily's $30.80 x 260 less $13.00) to $8,004.00 (the semi-monthly's
    // $333.00 x 24 and $12.00); $153.00 x 52 reaches $7,982.00 at most.
    QTest::newRow("weekly married at $153.00")
        << QStringList{"Weekly Married 1 153.00"}
        << "The withholding table \"Weekly\" Married, row 1: its lower bound $153.00 times 52 pay periods a "
           "year, $7,956.00, give or take $26.00, allows none of the annual figures from $7,995.00 to "
           "$8,004.00 that the other Married tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
    // The 2007 annual single bounds divided by 4 and cut down to the dollar: $662.50 to $662.00,
    // $19,268.75 to $19,268.00 and $87,912.50 to $87,912.00. Row 1's $662.00 x 4 give or take $2.00 still
    // reaches $2,650.00; row 4's $77,072.00 give or take $2.00 stops short of $77,075.00, where the annual
    // table's $77,075.00 less 50 cents and the semi-annual's $38,538.00 x 2 less $1.00 begin.
    QTest::newRow("a schedule truncated instead of rounded")
        << QStringList{"Quarterly Single 1 662.00", "Quarterly Single 4 19,268.00",
                       "Quarterly Single 6 87,912.00"}
        << "The withholding table \"Quarterly\" Single, row 4: its lower bound $19,268.00 times 4 pay "
           "periods "
           "a year, $77,072.00, give or take $2.00, allows none of the annual figures from $77,075.00 to "
           "$77,075.50 that the other Single tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
    // Two tables off at row 4 of the 2007 single tables, a dollar down and $1.00 a quarter up: the annual
    // table's $77,074.00 give or take 50 cents, the quarterly's $77,080.00 give or take $2.00, and between
    // them the semi-annual's $77,076.00 give or take $1.00 meets neither. No one table stands alone against
    // the others, so the first table that misses another is named, with that other.
    QTest::newRow("two bounds of one year off")
        << QStringList{"Annual Single 4 77,074.00", "Quarterly Single 4 19,270.00"}
        << "The withholding table \"Annual\" Single, row 4: its lower bound $77,074.00 times 1 pay period a "
           "year, $77,074.00, give or take $0.50, allows none of the annual figures that the \"Quarterly\" "
           "Single table's $19,270.00 times 4 pay periods a year, $77,080.00, give or take $2.00, published "
           "the same year, allows; was a bound misprinted, or were the tables' labels exchanged?";
}

void TestWithholdingTables::boundsOfOneYear() {
    QFETCH(QStringList, moves);
    QFETCH(QString, message);
    const QString text = withBoundsMoved(moves);
    QVERIFY(!text.isEmpty());
    QVERIFY(text != WithholdingTables::standardText());
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    if (message.isEmpty()) {
        QVERIFY2(read.ok(), qPrintable(read.error()));
        return;
    }
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), message);
}

// Next year's file, as the publication makes it, passes.
void TestWithholdingTables::aNewYearsFilePasses() {
    const QString text = nextYearsTables();
    QVERIFY(!text.isEmpty());
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    QVERIFY2(read.ok(), qPrintable(read.error() + u'\n' + text));
    // 23,350 a year, married, 3 % up is 24,050.50, published as 24,051: 2,004.25 a month, $2,004.
    const WithholdingTable* monthly = read.value().table(QStringLiteral("Monthly"), FilingStatus::Married);
    QVERIFY(monthly);
    QCOMPARE((*monthly)[1].from, Money::fromDollars(2004));
}

void TestWithholdingTables::aNewYearsTruncatedScheduleRefused_data() {
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QString>("message");
    // Next year's single bound of row 2, $10,120.00 3 % up: $10,423.60, published as $10,424.00.
    // Bi-weekly, $400.92 cut to $400.00: $10,400.00 give or take $13.00 stops short of the annual table's
    // $10,423.50.
    QTest::newRow("bi-weekly")
        << "Bi-Weekly"
        << "The withholding table \"Bi-Weekly\" Single, row 2: its lower bound $400.00 times 26 pay periods "
           "a year, $10,400.00, give or take $13.00, allows none of the annual figures from $10,423.50 to "
           "$10,424.50 that the other Single tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
    // Daily, $40.092 cut to $40.00: $10,400.00 give or take $13.00 again.
    QTest::newRow("daily")
        << "Daily"
        << "The withholding table \"Daily\" Single, row 2: its lower bound $40.00 times 260 pay periods a "
           "year, $10,400.00, give or take $13.00, allows none of the annual figures from $10,423.50 to "
           "$10,424.50 that the other Single tables published the same year allow; was a bound misprinted, "
           "or were the tables' labels exchanged?";
}

void TestWithholdingTables::aNewYearsTruncatedScheduleRefused() {
    QFETCH(QString, schedule);
    QFETCH(QString, message);
    const QString text = nextYearsTables(schedule);
    QVERIFY(!text.isEmpty());
    QVERIFY(text != nextYearsTables());
    const Result<WithholdingTables> read = WithholdingTables::parse(text);
    QVERIFY(!read.ok());
    QCOMPARE(read.error(), message);
}

BRAIDMERE_TEST(TestWithholdingTables)
#include "TestWithholdingTables.moc"
