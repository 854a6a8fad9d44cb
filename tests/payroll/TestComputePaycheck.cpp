// A paycheck's computation in one pass, from typed inputs: the worked paychecks (federal tax worked by hand
// from the withholding tables), its refusals, the settings it reads from the stored tax-rate row, and the
// reading of the boxes it is given.
#include "books/CurrencyOrZero.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "payroll/ComputePaycheck.h"
#include "payroll/PayrollSettings.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Empty text reads as $0.00. Text CurrencyOrZero refuses falls back to Money::largest(), so a
// mistyped test amount shows as a huge value rather than a quiet zero.
Money amountOf(const QString& text) {
    return CurrencyOrZero(text).valueOr(Money::largest());
}

Quantity quantityOf(const QString& text) {
    // Text that does not parse becomes a default Quantity. An empty overtime column therefore adds
    // no pay, as the "no rate type" row's $20.00 for 2 hours at 10 shows.
    return Quantity::parse(text).value_or(Quantity());
}

// Weekly, one allowance $67.31, Medicare 1.45 %, Social Security 6.20 %.
PayrollSettings weeklySettings() {
    // The same figures as the tax-rate row PayrollScreenCase stores, with percents written as
    // plain numbers. Each parse is dereferenced unchecked.
    return {.schedule = QStringLiteral("Weekly"),
            .allowance = *Money::parse(u"67.31"),
            .socialSecurity = *Percent::parse(u"6.2"),
            .medicare = *Percent::parse(u"1.45")};
}

// Returns an input that passes every check ComputePaycheck makes: employee 7, fixed dates, single,
// one dependent. Each refused row then needs to change only one field.
PaycheckInput paycheckOf(const QString& rateType, const QString& rate, const QString& hours) {
    PaycheckInput input;
    input.employeeId = QStringLiteral("7");
    input.datePaid = QDate(2026, 3, 2);
    input.payPeriodEnd = QDate(2026, 3, 8);
    input.rateType = rateType;
    input.rate = amountOf(rate);
    // Empty hours leave hours unset, the same state the "hours" refusal makes with reset().
    if (!hours.isEmpty())
        input.hours = quantityOf(hours);
    // One dependent is one $67.31 allowance; computed() overwrites it per row.
    input.dependents = quantityOf(QStringLiteral("1"));
    input.status = FilingStatus::Single;
    return input;
}

} // namespace

class TestComputePaycheck : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void computed_data();
    void computed();
    void refused_data();
    void refused();
    void settingsFromTheStoredRow();
    void boxesRead_data();
    void boxesRead();
    void currencyOrZero_data();
    void currencyOrZero();
};

// Federal is compared through text(), so a paycheck with nothing withheld shows "0" rather than a
// currency amount.
void TestComputePaycheck::computed_data() {
    QTest::addColumn<QString>("rateType");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("overtime");
    QTest::addColumn<QString>("dependents");
    QTest::addColumn<QString>("stateTax");
    // gross, Medicare, allowances, subject to withholding, Social Security, deductions, federal, net
    QTest::addColumn<QStringList>("shown");

    // 100 - 67.31 leaves 32.69 subject to withholding. Medicare 1.45 plus Social Security 6.20
    // makes 7.65 deducted, so net is 92.35, with no federal tax taken.
    QTest::newRow("flat at 100, one dependent")
        << "Flat"
        << "100"
        << ""
        << ""
        << "1"
        << "" << QStringList{"$100.00", "$1.45", "$67.31", "$32.69", "$6.20", "$7.65", "0", "$92.35"};
    // Whatever was typed, a flat paycheck is one hour and no overtime.
    QTest::newRow("flat, hours and overtime typed")
        << "Flat"
        << "100"
        << "8"
        << "3"
        << "1"
        << "" << QStringList{"$100.00", "$1.45", "$67.31", "$32.69", "$6.20", "$7.65", "0", "$92.35"};
    // 500.00 + 5 x 12.50 x 1.5; Medicare from 8.609375, Social Security from 36.8125. Federal: row 2,
    // 14.70 + 15 % of (526.44 - 198.00) = 63.966.
    QTest::newRow("40 hours and 5 overtime at 12.50")
        << "Hourly"
        << "12.50"
        << "40"
        << "5"
        << "1"
        << ""
        << QStringList{"$593.75", "$8.61", "$67.31", "$526.44", "$36.81", "$45.42", "$63.97", "$484.36"};
    // Allowances lower the federal tax alone: 14.70 + 15 % of (391.82 - 198.00) = 43.773.
    QTest::newRow("three dependents")
        << "Hourly"
        << "12.50"
        << "40"
        << "5"
        << "3"
        << ""
        << QStringList{"$593.75", "$8.61", "$201.93", "$391.82", "$36.81", "$45.42", "$43.77", "$504.56"};
    // 92.35 of state tax plus 7.65 equals the gross exactly, so net $0.00 is accepted. One cent
    // more is refused, as "deductions a cent above the gross" shows.
    QTest::newRow("deductions up to the gross")
        << "Flat"
        << "100"
        << ""
        << ""
        << "1"
        << "92.35" << QStringList{"$100.00", "$1.45", "$67.31", "$32.69", "$6.20", "$100.00", "0", "$0.00"};
    // Subject to withholding stops at $0.00 rather than 50 - 67.31. Medicare 0.725 rounds to
    // $0.73, and net is 50 - 3.83 = 46.17.
    QTest::newRow("allowances above the gross")
        << "Flat"
        << "50"
        << ""
        << ""
        << "1"
        << "" << QStringList{"$50.00", "$0.73", "$67.31", "$0.00", "$3.10", "$3.83", "0", "$46.17"};
    // A typed deduction is whole cents, half a cent away from zero.
    QTest::newRow("a typed half cent")
        << "Flat"
        << "100"
        << ""
        << ""
        << "1"
        << "1.005" << QStringList{"$100.00", "$1.45", "$67.31", "$32.69", "$6.20", "$8.66", "0", "$91.34"};
    // Social Security and Medicare come from the gross before it is rounded to the cent: 0.29 hours at
    // 12.50 is 3.625, shown $3.63; 6.2 % of 3.625 is 0.22475 (of 3.63 it would be 0.22506, $0.23), and
    // 1.45 % of it 0.0525625. Net 3.63 - (0.05 + 0.22).
    QTest::newRow("Social Security from the unrounded gross")
        << "Hourly"
        << "12.50"
        << "0.29"
        << ""
        << "0"
        << "" << QStringList{"$3.63", "$0.05", "$0.00", "$3.63", "$0.22", "$0.27", "0", "$3.36"};
    // 0.91 hours at 12.50 is 11.375, shown $11.38; 1.45 % of 11.375 is 0.1649375 (of 11.38 it would be
    // 0.16501, $0.17); 6.2 % of it 0.70525. Net 11.38 - (0.16 + 0.71).
    QTest::newRow("Medicare from the unrounded gross")
        << "Hourly"
        << "12.50"
        << "0.91"
        << ""
        << "0"
        << "" << QStringList{"$11.38", "$0.16", "$0.00", "$11.38", "$0.71", "$0.87", "0", "$10.51"};
    // Any other rate type pays the hours as typed.
    QTest::newRow("no rate type") << ""
                                  << "10"
                                  << "2"
                                  << ""
                                  << "0"
                                  << "" << QStringList{"$20.00", "$0.29", "$0.00", "$20.00",
                                                       "$1.24",  "$1.53", "0",     "$18.47"};
}

// Each row's overtime, dependents and state tax overwrite paycheckOf's values. Empty columns
// become a zero quantity or $0.00 through the helpers.
void TestComputePaycheck::computed() {
    QFETCH(QString, rateType);
    QFETCH(QString, rate);
    QFETCH(QString, hours);
    QFETCH(QString, overtime);
    QFETCH(QString, dependents);
    QFETCH(QString, stateTax);
    QFETCH(QStringList, shown);
    PaycheckInput input = paycheckOf(rateType, rate, hours);
    input.overtime = quantityOf(overtime);
    input.dependents = quantityOf(dependents);
    input.stateTax = amountOf(stateTax);
    // A refusal here fails the row with the computation's own message.
    const Result<PaycheckAmounts> paid = ComputePaycheck(input, weeklySettings());
    QVERIFY2(paid.ok(), qPrintable(paid.error()));
    const PaycheckAmounts& p = paid.value();
    // The list is built in the same order as the "shown" column.
    QCOMPARE((QStringList{p.totals.toCurrency(), p.medicare.toCurrency(), p.fedTax.toCurrency(),
                          p.subjectToWithholding.toCurrency(), p.fica.toCurrency(),
                          p.deductionTotals.toCurrency(), p.federal.text(), p.net.toCurrency()}),
             shown);
    // The flat rows typed 8 hours and 3 overtime. The result must still be 1 hour and 0 overtime.
    if (rateType == u"Flat") {
        QCOMPARE(p.hours.toText(), QStringLiteral("1"));
        QCOMPARE(p.overtime.toText(), QStringLiteral("0"));
    }
}

// Each row names one change refused() makes to a 40-hour paycheck at 12.50, plus the exact message
// expected back.
void TestComputePaycheck::refused_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message");
    QTest::newRow("no employee") << "employee"
                                 << "You must now cancel this transaction as you did not enter an employee.";
    QTest::newRow("no From date") << "from"
                                  << "Reminder:Don't forget to add pay period Begin and End.";
    QTest::newRow("no To date") << "to"
                                << "Reminder:Don't forget to enter pay period Begin and End.";
    QTest::newRow("no hours") << "hours"
                              << "You must enter hours worked.";
    QTest::newRow("no schedule") << "schedule"
                                 << " You must have not entered the payroll schedule. Return to payroll main "
                                    "screen and add tax rates.";
    QTest::newRow("a schedule the tables do not know")
        << "biweekly"
        << "The pay schedule \"Biweekly\" of the tax rates is none of Weekly, Bi-Weekly, Quarterly, Monthly, "
           "Semi-Monthly, Semi-Annual, Annual or Daily, so no withholding table applies. Correct it in the "
           "tax "
           "rates.";
    // What a paycheck's row stores and its post writes stays within one row's amount.
    QTest::newRow("a gross beyond a row")
        << "rate"
        << "The gross pay of this paycheck, $39,999,999,999.60, is beyond the $999,999,999.99 a paycheck may "
           "hold.";
    // 500.00 gross: Medicare 7.25, Social Security 31.00, and the two typed deductions.
    QTest::newRow("deductions beyond a row together")
        << "deductions"
        << "The deduction total of this paycheck, $1,000,000,039.24, is beyond the $999,999,999.99 a "
           "paycheck "
           "may hold.";
    // 500.00 gross: federal 14.70 + 15 % of (432.69 - 198.00) = 49.9035, Medicare 7.25, Social Security
    // 31.00; a net below zero could be worded on no check.
    QTest::newRow("deductions above the gross")
        << "medical"
        << "The federal withholding of $49.90 and the deductions of $2,038.25 of this paycheck are more than "
           "its gross pay of $500.00: its net pay would be -$1,588.15, for which no check can be written. "
           "Correct the deductions and compute again.";
    // Medical 411.86 plus Medicare 7.25 and Social Security 31.00 is 450.11. With federal 49.90
    // that is 500.01 against a 500.00 gross, a net of -0.01.
    QTest::newRow("deductions a cent above the gross")
        << "a cent over"
        << "The federal withholding of $49.90 and the deductions of $450.11 of this paycheck are more than "
           "its "
           "gross pay of $500.00: its net pay would be -$0.01, for which no check can be written. Correct "
           "the "
           "deductions and compute again.";
    // -500.00 gross: Medicare -7.25 and Social Security -31.00 come back, and nothing is withheld.
    QTest::newRow("a gross below zero") << "negative rate"
                                        << "The gross pay of this paycheck is -$500.00: its net pay would be "
                                           "-$461.75, for which no check can "
                                           "be written. Correct the pay rate or the hours and compute again.";
    // Filing status None stands for neither Single nor Married.
    QTest::newRow("no filing status")
        << "status"
        << "The paycheck has no filing status (Single or Married), so no withholding "
           "table applies. Set it on the employee's record and add the paycheck "
           "again.";
}

// Exactly one branch matches each row's change, so every refusal comes from that single change.
void TestComputePaycheck::refused() {
    QFETCH(QString, change);
    QFETCH(QString, message);
    PaycheckInput input = paycheckOf(QStringLiteral("Hourly"), QStringLiteral("12.50"), QStringLiteral("40"));
    PayrollSettings settings = weeklySettings();
    if (change == u"employee")
        input.employeeId.clear();
    else if (change == u"from")
        input.datePaid = QDate();
    else if (change == u"to")
        input.payPeriodEnd = QDate();
    else if (change == u"hours")
        input.hours.reset();
    else if (change == u"schedule")
        settings.schedule.clear();
    else if (change == u"biweekly")
        settings.schedule = QStringLiteral("Biweekly");
    else if (change == u"status")
        input.status = FilingStatus::None;
    else if (change == u"rate")
        input.rate = amountOf(QStringLiteral("999999999.99"));
    else if (change == u"negative rate")
        input.rate = amountOf(QStringLiteral("-12.50"));
    else if (change == u"medical")
        input.medical = amountOf(QStringLiteral("2000"));
    else if (change == u"a cent over")
        input.medical = amountOf(QStringLiteral("411.86"));
    else if (change == u"deductions") {
        // Each deduction fits a row alone, but 999,999,999.99 + 1.00 + Medicare 7.25 + Social
        // Security 31.00 comes to 1,000,000,039.24.
        input.medical = amountOf(QStringLiteral("999999999.99"));
        input.miscDed = amountOf(QStringLiteral("1.00"));
    }
    // The computation returns a Result, so a refusal is a value and not an exception.
    const Result<PaycheckAmounts> paid = ComputePaycheck(input, settings);
    QVERIFY(!paid.ok());
    // The message is compared whole, including its leading space and wording.
    QCOMPARE(paid.error(), message);
}

// PayrollSettings::read goes to the database, unlike the other tests, which build settings by
// hand.
void TestComputePaycheck::settingsFromTheStoredRow() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    // No row yet: no schedule, which the computation refuses with its reminder.
    Result<PayrollSettings> settings = PayrollSettings::read();
    // An empty SetTaxRate still reads successfully. The missing row shows only as an empty
    // schedule, which ComputePaycheck then refuses.
    QVERIFY2(settings.ok(), qPrintable(settings.error()));
    QCOMPARE(settings.value().schedule, QString());

    RUN_OK(db,
           QStringLiteral("INSERT INTO SetTaxRate (Weekly, WitholdingAllowance, SSTaxRate, MedicareTaxRate) "
                          "VALUES ('Bi-Weekly', 1346200, 6.2, 1.45), ('Daily', 134600, 1, 1)"));
    // With two rows stored, the values read are the Bi-Weekly row's, not the Daily row's.
    settings = PayrollSettings::read();
    QVERIFY2(settings.ok(), qPrintable(settings.error()));
    QCOMPARE(settings.value().schedule, QStringLiteral("Bi-Weekly"));
    // 1346200 ten-thousandths of a dollar is $134.62.
    QCOMPARE(settings.value().allowance.toCurrency(), QStringLiteral("$134.62"));
    QCOMPARE(settings.value().socialSecurity.toText(), QStringLiteral("6.2"));
    QCOMPARE(settings.value().medicare.toText(), QStringLiteral("1.45"));
}

// Each row replaces one column's box with typed text and a stored value, while the other boxes
// come from boxesRead()'s stored paycheck. Messages name the box's label, such as "OT", not the
// column.
void TestComputePaycheck::boxesRead_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored"); // none: the text does not read as the column's kind
    QTest::addColumn<QString>("message"); // empty: read
    QTest::newRow("hours")
        << "HoursWorked"
        << "4x" << QVariant()
        << "The box \"HoursWorked:\" holds \"4x\", which is not a number. Correct it and compute "
           "again.";
    QTest::newRow("overtime") << "OverTime"
                              << "-" << QVariant()
                              << "The box \"OT\" holds \"-\", which is not a number. Correct it "
                                 "and compute again.";
    QTest::newRow("a date")
        << "DatePaid"
        << "13/45/26" << QVariant()
        << "The box \"PayPeriod From\" holds \"13/45/26\", which is not a date. Correct it and "
           "compute again.";
    QTest::newRow("a deduction")
        << "Medical"
        << "12..5" << QVariant()
        << "The box \"Medical:\" holds \"12..5\", which is not an amount. Correct it and "
           "compute again.";
    // Typed deductions are whole cents, as typed and as kept; allowances a whole number from 0 to 99.
    QTest::newRow("a deduction typed with a half cent")
        << "StateTax"
        << "0.005" << QVariant(qlonglong(50))
        << "The State Income Tax must be in whole cents: \"0.005\" has a fraction of a cent.";
    // Stored as 10000, a clean $1.00, yet refused for its fifth typed place, so the typed text is
    // checked as well as the stored value.
    QTest::newRow("a deduction typed with five places")
        << "XtraWitholding"
        << "1.00001" << QVariant(qlonglong(10000))
        << "The Addtional Taxes must be in whole cents: \"1.00001\" has a fraction of a cent.";
    // The box shows "$0.01", but the stored 50 ten-thousandths is 0.005, and the message quotes
    // the stored value.
    QTest::newRow("a deduction kept with a half cent")
        << "Medical"
        << "$0.01" << QVariant(qlonglong(50))
        << "The Medical must be in whole cents: \"0.005\" has a fraction of a cent.";
    // 10000000000000 ten-thousandths is $1,000,000,000.00, one cent past the largest a row holds.
    QTest::newRow("a deduction beyond a row's range")
        << "MiscDed"
        << "1000000000" << QVariant(qlonglong(10000000000000))
        << "The MiscDed may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    // 1.5, -100 and 100 are all refused with one message for the 0 to 99 range.
    QTest::newRow("half a dependent")
        << "Dependents"
        << "1.5" << QVariant(1.5) << "The Allowances (ie. Dependents) must be a whole number from 0 to 99.";
    QTest::newRow("negative dependents")
        << "Dependents"
        << "-100" << QVariant(-100) << "The Allowances (ie. Dependents) must be a whole number from 0 to 99.";
    QTest::newRow("a hundred dependents")
        << "Dependents"
        << "100" << QVariant(100) << "The Allowances (ie. Dependents) must be a whole number from 0 to 99.";
    // An empty column matches no box name, so every box comes from the stored paycheck and the
    // read succeeds.
    QTest::newRow("all read") << ""
                              << "" << QVariant() << "";
}

void TestComputePaycheck::boxesRead() {
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, message);
    // PayRate 125000 is $12.50 and StateTax 50000 is $5.00. The filing status comes from the
    // Married column, with Single empty.
    const QHash<QString, QVariant> kept{
        {"EmployeeID", 7},       {"DatePaid", "2026-03-02"}, {"PayPeriodEnd", "2026-03-08"},
        {"HoursWorked", 40.5},   {"OverTime", QVariant()},   {"PayRate", 125000},
        {"TypeRate", "Hourly"},  {"Dependents", 2},          {"Single", ""},
        {"Married", "Married"},  {"StateTax", 50000},        {"Medical", QVariant()},
        {"MiscDed", QVariant()}, {"CityTax", QVariant()},    {"XtraWitholding", 25000},
    };
    // What each box shows of the stored paycheck.
    const QHash<QString, QString> shown{{"StateTax", "$5.00"}, {"XtraWitholding", "$2.50"}};
    // read asks this callback for each box by column name.
    const Result<PaycheckInput> input = PaycheckInput::read([&](const QString& name) {
        if (name == column)
            return PaycheckInput::Box{.stored = stored, .valid = stored.isValid(), .typed = typed};
        const QVariant value = kept.value(name);
        // Typed text is the shown currency text when listed, else the stored value as text; a NULL
        // stored value types nothing.
        return PaycheckInput::Box{.stored = value,
                                  .typed = shown.value(name, value.isNull() ? QString() : value.toString())};
    });
    if (!message.isEmpty()) {
        QVERIFY(!input.ok());
        QCOMPARE(input.error(), message);
        return;
    }
    QVERIFY2(input.ok(), qPrintable(input.error()));
    const PaycheckInput& in = input.value();
    QCOMPARE(in.employeeId, QStringLiteral("7"));
    QCOMPARE(in.datePaid, QDate(2026, 3, 2));
    QCOMPARE(in.payPeriodEnd, QDate(2026, 3, 8));
    QCOMPARE(in.hours.value_or(Quantity()).toText(), QStringLiteral("40.5"));
    // A NULL OverTime reads as 0, and a NULL Medical as $0.00.
    QCOMPARE(in.overtime.toText(), QStringLiteral("0"));
    QCOMPARE(in.rate.toCurrency(), QStringLiteral("$12.50"));
    QCOMPARE(in.dependents.toText(), QStringLiteral("2"));
    // The enum is compared as int.
    QCOMPARE(int(in.status), int(FilingStatus::Married));
    QCOMPARE(in.stateTax.toCurrency(), QStringLiteral("$5.00"));
    QCOMPARE(in.medical.toCurrency(), QStringLiteral("$0.00"));
    QCOMPARE(in.xtraWitholding.toCurrency(), QStringLiteral("$2.50"));
}

// Parentheses mark a negative, and an empty amount column marks a refused text.
void TestComputePaycheck::currencyOrZero_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("amount"); // empty: refused
    QTest::newRow("empty") << ""
                           << "$0.00";
    QTest::newRow("currency format") << "$1,234.56"
                                     << "$1,234.56";
    QTest::newRow("plain") << "12"
                           << "$12.00";
    QTest::newRow("negative in parentheses") << "($5.00)"
                                             << "($5.00)";
    QTest::newRow("a letter") << "12a"
                              << "";
    QTest::newRow("a lone minus") << "-"
                                  << "";
}

void TestComputePaycheck::currencyOrZero() {
    QFETCH(QString, text);
    QFETCH(QString, amount);
    // Unlike amountOf, the Result is kept so the refusal message can be checked.
    const Result<Money> read = CurrencyOrZero(text);
    if (amount.isEmpty()) {
        QVERIFY(!read.ok());
        // The refusal quotes the text exactly as given.
        QCOMPARE(read.error(), QStringLiteral("\"%1\" is not an amount.").arg(text));
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error()));
    QCOMPARE(read.value().toCurrency(), amount);
}

BRAIDMERE_TEST(TestComputePaycheck)
#include "TestComputePaycheck.moc"
