// The typed boxes of the paycheck entry screen (the pay period's dates, hours, overtime, the five
// deductions and the commission amount) given what a front desk may type or paste, then Save: the paycheck
// stores what the box took, as its column's kind reads it (a deduction in whole cents), or the screen says
// why, keeps the text and stores nothing.
#include "core/Dates.h"
#include "core/Money.h"
#include "core/TypedEntry.h"
#include "payroll/PayrollTesting.h"
#include "support/InputSweep.h"

#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

class TestPaycheckInputSweep : public PayrollScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void typedBoxTakesOrRefuses_data();
    void typedBoxTakesOrRefuses();

private:
    void setUp() override { startPayroll(); }
};

void TestPaycheckInputSweep::typedBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("kind"); // how the column reads what the box took
    QTest::addColumn<QString>("input");
    addSweepRows(QStringLiteral("From"), 2, QStringLiteral("DatePaid"), QStringLiteral("date"));
    addSweepRows(QStringLiteral("To"), 36, QStringLiteral("PayPeriodEnd"), QStringLiteral("date"));
    addSweepRows(QStringLiteral("hours"), 11, QStringLiteral("HoursWorked"), QStringLiteral("hours"));
    addSweepRows(QStringLiteral("overtime"), 29, QStringLiteral("OverTime"), QStringLiteral("hours"));
    addSweepRows(QStringLiteral("state tax"), 8, QStringLiteral("StateTax"), QStringLiteral("money"));
    addSweepRows(QStringLiteral("city tax"), 13, QStringLiteral("CityTax"), QStringLiteral("money"));
    addSweepRows(QStringLiteral("medical"), 10, QStringLiteral("Medical"), QStringLiteral("money"));
    addSweepRows(QStringLiteral("miscellaneous"), 6, QStringLiteral("MiscDed"), QStringLiteral("money"));
    addSweepRows(QStringLiteral("additional tax"), 30, QStringLiteral("XtraWitholding"),
                 QStringLiteral("money"));
    addSweepRows(QStringLiteral("commission"), 21, QStringLiteral("PayRate"), QStringLiteral("money"));
}

void TestPaycheckInputSweep::typedBoxTakesOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, column);
    QFETCH(QString, kind);
    QFETCH(QString, input);
    const QString place = sweptWith(column, input);
    // Baker's paycheck, hourly; the commission goes on Cole's, flat.
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Payroll (PayrollID, EmployeeID, LastName, DatePaid, PayPeriodEnd, HoursWorked, "
               "OverTime, PayRate, TypeRate, Dependents, Single, Married) VALUES "
               "(1, 5, 'Baker', '2026-03-02', '2026-03-08', 40, 5, 125000, 'Hourly', 1, 'Single', ''), "
               "(2, 10, 'Cole', '2026-03-02', '2026-03-08', 1, 0, 1000000, 'Flat', 1, 'Single', '')"));
    PaycheckScreen* screen = openPaycheck();
    QVERIFY(screen);
    if (box == 21) {
        screen->frame().cmdNext->click();
        prompts().answer(PromptButton::Yes);
        screen->findChild<QToolButton*>(QStringLiteral("Command10"))->click();
        prompts().takeMessages();
    }
    const qint64 payrollId = screen->session().cursor().currentKey().toLongLong();
    const QStringList others =
        dumpWithout({{QStringLiteral("Payroll"), QStringLiteral("PayrollID"), payrollId}});
    const QVariantMap before = rowOf({QStringLiteral("Payroll"), QStringLiteral("PayrollID"), payrollId});

    RecordTextBox* typed = text(screen, box);
    pasteInto(typed, input);
    const QString taken = typed->text();
    screen->frame().cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();
    const QVariantMap after = rowOf({QStringLiteral("Payroll"), QStringLiteral("PayrollID"), payrollId});
    QVERIFY2(dumpWithout({{QStringLiteral("Payroll"), QStringLiteral("PayrollID"), payrollId}}) == others,
             qPrintable(place + QStringLiteral(": another row changed")));

    // What the column reads of the text; nothing when it is no value of the kind.
    std::optional<QVariant> read;
    if (kind == u"date") {
        if (const std::optional<QDate> day = dates::parse(taken.trimmed()); day && dates::isStorable(*day))
            read = dates::toIso(*day);
    } else if (kind == u"hours") {
        if (const std::optional<Quantity> hours = Quantity::parse(taken))
            read = hours->toDouble();
        else if (taken.isEmpty() && column == u"OverTime")
            read = 0.0; // no overtime
    } else if (taken.trimmed().isEmpty()) {
        read = qlonglong(0); // a blank amount is none
    } else if (const std::optional<Money> amount = Money::parse(taken); amount && WithinRowRange(*amount)) {
        read = qlonglong(amount->roundedToCents(Rounding::HalfAwayFromZero).units());
    }
    if (!messages.isEmpty()) {
        const QString fault = refusalFault(messages, taken, typed->text());
        QVERIFY2(fault.isEmpty(), qPrintable(place + fault));
        QVERIFY2(after == before, qPrintable(place + QStringLiteral(": refused, yet stored")));
        // A pay rate below zero reads, but its paycheck's net would be below zero: no check could pay it.
        const bool netBelowZero = column == u"PayRate" && read && read->toLongLong() < 0;
        QVERIFY2(!read || taken.isEmpty() || kind == u"hours" || netBelowZero,
                 qPrintable(place + QStringLiteral(": refused what reads: ") + messages.join(u' ')));
        return;
    }
    QVERIFY2(read,
             qPrintable(place + QStringLiteral(": stored \"%1\", which is no value").arg(taken.left(20))));
    // An amount left blank is none, stored empty or 0 alike.
    const bool same = kind == u"hours"   ? after.value(column).toDouble() == read->toDouble()
                      : kind == u"money" ? after.value(column).toLongLong() == read->toLongLong()
                                         : after.value(column).toString() == read->toString();
    QVERIFY2(same, qPrintable(place + QStringLiteral(": stored %1, not %2")
                                          .arg(after.value(column).toString(), read->toString())));
}

BRAIDMERE_TEST(TestPaycheckInputSweep)
#include "TestPaycheckInputSweep.moc"
