// The generated salon's paychecks, as a salon that made them on the paycheck screen would hold them: every
// amount in whole cents, each figure worked out here by hand arithmetic from the paycheck's own hours,
// rate and dependents (the federal tax from the bi-weekly tables as published), the net the gross less
// the withholdings and deductions, and the paycheck's ledger row and check holding that net, the check
// with its amount in words.
#include "SalonGenerator.h"
#include "SalonPlan.h"

#include "data/Connections.h"
#include "ledger/AmountToWords.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace braidmere;
using namespace braidmere::bench;

namespace {

const QString kSalonConnection = QStringLiteral("salon paychecks");

// The bi-weekly percentage-method tables: lower bound and base in cents, per cent.
struct TableRow {
    qint64 from;
    qint64 base;
    qint64 percent;
};
const TableRow kBiWeeklySingle[] = {{10200, 0, 10},      {39600, 2940, 15},    {130600, 16590, 25},
                                    {306600, 60590, 28}, {640400, 154054, 33}, {1383300, 399211, 35}};
const TableRow kBiWeeklyMarried[] = {{30800, 0, 10},      {90600, 5980, 15},    {277500, 34015, 25},
                                     {530200, 97190, 28}, {798800, 172398, 33}, {1404200, 372180, 35}};

// A positive amount in millionths of a dollar to whole cents, half a cent away from zero.
qint64 centsOf(qint64 millionths) {
    return (millionths + 5000) / 10000;
}

// The federal tax in cents on a wage in cents; nothing below the first row.
qint64 federalOf(qint64 wage, bool married) {
    const TableRow* rows = married ? kBiWeeklyMarried : kBiWeeklySingle;
    if (wage < rows[0].from)
        return 0;
    int row = 5;
    while (wage < rows[row].from)
        --row;
    // base + (wage - from) x per cent / 100, a half cent rounding up.
    return rows[row].base + ((wage - rows[row].from) * rows[row].percent + 50) / 100;
}

} // namespace

class TestSalonPaychecks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void paychecksAreWorkedToTheCent();
    void ledgerRowAndCheckHoldTheNet();
    void cleanupTestCase();

private:
    QTemporaryDir m_home;
    QTemporaryDir m_settings;
};

void TestSalonPaychecks::initTestCase() {
    QVERIFY(m_home.isValid() && m_settings.isValid());
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("BRAIDMERE_HOME", m_home.path().toUtf8());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // The smallest salon the benchmarks' smoke run makes: ten years of paychecks for a few employees.
    const std::optional<SalonPlan> plan = SalonPlan::forSize(0.002);
    QVERIFY(plan);
    const Result<SalonCounts> made = SalonGenerator(*plan, 1).generate();
    QVERIFY2(made.ok(), qPrintable(made.error()));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kSalonConnection);
    db.setDatabaseName(DatabasePath());
    QVERIFY2(db.open(), qPrintable(db.lastError().text()));
}

void TestSalonPaychecks::cleanupTestCase() {
    QSqlDatabase::database(kSalonConnection).close();
    QSqlDatabase::removeDatabase(kSalonConnection);
}

void TestSalonPaychecks::paychecksAreWorkedToTheCent() {
    QSqlQuery rows(QSqlDatabase::database(kSalonConnection));
    QVERIFY2(
        rows.exec(QStringLiteral(
            "SELECT PayrollID, TypeRate, PayRate, HoursWorked, OverTime, Dependents, Married, Totals, FICA, "
            "Medicare, FedTax, SubjecttoWithholding, FederalIncomeTax, StateTax, CityTax, Medical, MiscDed, "
            "XtraWitholding, DeductionTotals, TaxableThisPeriod FROM Payroll ORDER BY PayrollID")),
        qPrintable(rows.lastError().text()));
    bool flat = false;
    bool overtime = false;
    bool withheld = false;
    bool married = false;
    while (rows.next()) {
        const QString where = QStringLiteral("paycheck %1").arg(rows.value(0).toLongLong());
        // Every amount column in whole cents (stored in ten-thousandths).
        for (int column = 7; column <= 19; ++column) {
            const qint64 units = rows.value(column).toLongLong();
            QVERIFY2(
                units % 100 == 0,
                qPrintable(where +
                           QStringLiteral(": column %1 holds %2 ten-thousandths").arg(column).arg(units)));
        }
        const auto cents = [&](int column) { return rows.value(column).toLongLong() / 100; };
        const qint64 rate = rows.value(2).toLongLong(); // ten-thousandths
        const qint64 hours = std::llround(rows.value(3).toDouble() * 10);
        const qint64 extra = std::llround(rows.value(4).toDouble() * 10);
        const bool isFlat = rows.value(1).toString() == u"Flat";
        const bool isMarried = rows.value(6).toString() == u"Married";
        flat |= isFlat;
        overtime |= extra > 0;
        married |= isMarried;
        if (isFlat)
            QVERIFY2(hours == 10 && extra == 0,
                     qPrintable(where + QStringLiteral(": a flat paycheck is one hour")));
        // rate x hours + rate x overtime x 1.5, in millionths of a dollar (hours in tenths).
        const qint64 exact = rate * hours * 10 + rate * extra * 15;
        const qint64 gross = centsOf(exact);
        const qint64 socialSecurity = centsOf(exact * 62 / 1000);
        const qint64 medicare = centsOf(exact * 145 / 10000);
        const qint64 allowances = 13462 * rows.value(5).toLongLong();
        const qint64 subject = std::max<qint64>(0, gross - allowances);
        const qint64 federal = federalOf(subject, isMarried);
        const qint64 state = (gross * 25 + 500) / 1000;
        withheld |= federal > 0;
        QCOMPARE(cents(7), gross);
        QCOMPARE(cents(8), socialSecurity);
        QCOMPARE(cents(9), medicare);
        QCOMPARE(cents(10), allowances);
        QCOMPARE(cents(11), subject);
        QCOMPARE(cents(12), federal);
        QCOMPARE(cents(13), state);
        // The deductions are the seven withholdings but the federal tax; the net is the gross less both.
        const qint64 deductions =
            cents(9) + cents(17) + cents(13) + cents(14) + cents(8) + cents(15) + cents(16);
        QCOMPARE(cents(18), deductions);
        QCOMPARE(cents(19), cents(7) - (cents(12) + deductions));
    }
    // The paychecks this salon holds are of every kind the computation tells apart.
    QVERIFY(flat && overtime && withheld && married);
}

void TestSalonPaychecks::ledgerRowAndCheckHoldTheNet() {
    QSqlQuery rows(QSqlDatabase::database(kSalonConnection));
    QVERIFY2(rows.exec(QStringLiteral(
                 "SELECT p.PayrollID, p.TaxableThisPeriod, l.WithdrawalAmount, l.AccountType, "
                 "l.TransactionDate = p.DatePaid, e.Amount, e.Dollaramount FROM Payroll p LEFT JOIN "
                 "BusinessLedger l ON l.AccountID = p.ledgerid LEFT JOIN Echeck e ON e.ledgerid = p.ledgerid "
                 "ORDER BY p.PayrollID")),
             qPrintable(rows.lastError().text()));
    static const QRegularExpression inWords(QStringLiteral("^[A-Z][A-Za-z ,-]* and (\\d\\d)/100$"));
    bool any = false;
    while (rows.next()) {
        any = true;
        const QString where = QStringLiteral("paycheck %1").arg(rows.value(0).toLongLong());
        const qint64 net = rows.value(1).toLongLong();
        QVERIFY2(!rows.value(2).isNull() && !rows.value(5).isNull(),
                 qPrintable(where + QStringLiteral(": no ledger row or no check")));
        QCOMPARE(rows.value(2).toLongLong(), net);
        QCOMPARE(rows.value(3).toString(), QStringLiteral("Payroll"));
        QVERIFY2(rows.value(4).toInt() == 1, qPrintable(where + QStringLiteral(": posted on another day")));
        QCOMPARE(rows.value(5).toLongLong(), net);
        const QString words = rows.value(6).toString();
        const QRegularExpressionMatch match = inWords.match(words);
        QVERIFY2(match.hasMatch(), qPrintable(where + QStringLiteral(": the check reads \"%1\"").arg(words)));
        QCOMPARE(match.captured(1).toLongLong(), net / 100 % 100);
        QCOMPARE(words, AmountToWords(Money::fromUnits(net)).valueOr(QString()));
    }
    QVERIFY(any);
}

QTEST_GUILESS_MAIN(TestSalonPaychecks)
#include "TestSalonPaychecks.moc"
