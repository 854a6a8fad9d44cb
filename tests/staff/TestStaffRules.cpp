// The staff rules over a real database file: which employees may be deleted, the key's copy written with a
// new employee, the rental report's range read from its two boxes and the periods it lists.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "staff/EmployeeRecords.h"
#include "staff/RentalPeriods.h"
#include "staff/StaffProfile.h"
#include "staff/StaffReports.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// Groups the staff-rule tests. setUp below starts a fresh database through startFreshDatabase, and
// if that fails it reports the Result's error text.
class TestStaffRules : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void deleteRefusal_data();
    void deleteRefusal();
    void keyCopy();
    void rentalRange_data();
    void rentalRange();
    void rentalRows();
    void employeeDependents_data();
    void employeeDependents();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
    }
};

// Each row pairs the SQL put on file for employee 7 with the word the refusal names; an empty kept
// means CheckDelete must pass.
void TestStaffRules::deleteRefusal_data() {
    QTest::addColumn<QStringList>("onFile");
    QTest::addColumn<QString>("kept"); // empty: may be deleted
    QTest::newRow("nothing on file") << QStringList() << QString();
    QTest::newRow("a paycheck") << QStringList{"INSERT INTO Payroll (EmployeeID) VALUES (7)"} << "paychecks";
    QTest::newRow("a schedule period")
        << QStringList{"INSERT INTO EmpSchedule (EmployeeID) VALUES (7)"} << "schedules";
    // With both tables holding rows for the employee, the message names both words joined by
    // "and", with paychecks first.
    QTest::newRow("both") << QStringList{"INSERT INTO Payroll (EmployeeID) VALUES (7)",
                                         "INSERT INTO EmpSchedule (EmployeeID) VALUES (7)"}
                          << "paychecks and schedules";
    // The schedule row's ID 70 contains the digit 7, yet it keeps nobody: only a whole-ID match on
    // 7 blocks the delete.
    QTest::newRow("another employee's") << QStringList{"INSERT INTO Payroll (EmployeeID) VALUES (8)",
                                                       "INSERT INTO EmpSchedule (EmployeeID) VALUES (70)"}
                                        << QString();
    // Sales history names employees by last name; it keeps nobody.
    QTest::newRow("ticket lines")
        << QStringList{"INSERT INTO OrderDetails2 (TicketID, EmployeeID) VALUES (1, 'Ames')"} << QString();
}

// Employee 7 is stored first, then the rows on file. CheckDelete succeeds exactly when kept is
// empty; otherwise the whole message must match, with kept put in at %1.
void TestStaffRules::deleteRefusal() {
    QFETCH(QStringList, onFile);
    QFETCH(QString, kept);
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Employees (EmployeeID, LastName) VALUES (7, 'Ames')"));
    for (const QString& sql : onFile)
        RUN_OK(GetConnection(), sql);
    const Result<void> may = EmployeeRecords::CheckDelete(GetConnection(), 7);
    QCOMPARE(may.ok(), kept.isEmpty());
    if (!kept.isEmpty())
        QCOMPARE(may.error(),
                 QStringLiteral("This employee cannot be deleted: %1 for this employee are on file "
                                "and would be left without their employee. To keep the employee "
                                "from being scheduled and paid, enter a Termination Date instead.")
                     .arg(kept));
}

// Employee 7 starts with a NULL copy and employee 8 with 'x'. ifnull turns a NULL into '-', so a
// copy left unwritten would show as '-' rather than "7".
void TestStaffRules::keyCopy() {
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Employees (EmployeeID, EmployeeID1, LastName) VALUES "
                                           "(7, NULL, 'Ames'), (8, 'x', 'Boyd')"));
    QVERIFY(EmployeeRecords::WriteKeyCopy(GetConnection(), 7).ok());
    // Only the employee named.
    QCOMPARE(column(GetConnection(),
                    QStringLiteral("SELECT ifnull(EmployeeID1, '-') FROM Employees ORDER BY EmployeeID")),
             QStringList({"7", "x"}));
}

// The two boxes' texts go in, with the dates expected back, or the message when the range is
// refused. A refused row carries QDate() for both dates.
void TestStaffRules::rentalRange_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("message"); // empty: read
    // The two-digit year 02 is read as 2002.
    QTest::newRow("the example") << "4/5/02"
                                 << "5/5/02" << QDate(2002, 4, 5) << QDate(2002, 5, 5) << QString();
    // The blanks around " 3/1/2026 " are trimmed before the date is read.
    QTest::newRow("four-digit years, blanks around")
        << " 3/1/2026 "
        << "3/31/2026" << QDate(2026, 3, 1) << QDate(2026, 3, 31) << QString();
    // When both boxes are empty (the second holds only a blank), one combined prompt is given
    // instead of the first-empty message.
    QTest::newRow("both empty")
        << ""
        << " " << QDate() << QDate()
        << "Choose contractor from Drop Down List, Enter a range of dates:Example  4/5/02 to "
           "5/5/02";
    QTest::newRow("the first empty") << ""
                                     << "5/5/02" << QDate() << QDate()
                                     << "Enter the first date of the range, for example 4/5/02.";
    QTest::newRow("the last empty") << "4/5/02"
                                    << "" << QDate() << QDate()
                                    << "Enter the last date of the range, for example 5/5/02.";
    // Text that does not parse is quoted back inside the message, for example "April" or the
    // impossible "13/45/02".
    QTest::newRow("the first no date")
        << "April"
        << "5/5/02" << QDate() << QDate()
        << "The first date of the range, \"April\", is not a date. Enter it as in "
           "4/5/02.";
    QTest::newRow("the last no date")
        << "4/5/02"
        << "13/45/02" << QDate() << QDate()
        << "The last date of the range, \"13/45/02\", is not a date. Enter it as in "
           "5/5/02.";
}

// On a refusal, Result tests false and error() carries the exact message. Otherwise both dates
// must come back as expected.
void TestStaffRules::rentalRange() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, message);
    const Result<RentalPeriods::Range> range = RentalPeriods::ReadRange(from, to);
    if (!message.isEmpty()) {
        QVERIFY(!range);
        QCOMPARE(range.error(), message);
        return;
    }
    QVERIFY2(range.ok(), qPrintable(range.error()));
    QCOMPARE(range.value().from, first);
    QCOMPARE(range.value().to, last);
}

// Only periods lying wholly inside 3/1 to 3/31 are listed. The one that starts 2/25 and the one
// that ends 4/4 are left out, even though each overlaps the range.
void TestStaffRules::rentalRows() {
    RUN_OK(
        GetConnection(),
        QStringLiteral("INSERT INTO BoothRental1 (LastName, FirstName, RentalDateBegin, RentalDateEnd, "
                       "RentalAmount) VALUES "
                       "('Moss', 'Ivy', '2026-03-01', '2026-03-07', 1500000), "  // on the first day
                       "('Moss', 'Ivy', '2026-02-25', '2026-03-03', 1500000), "  // starts before
                       "('Nash', 'Al', '2026-03-08', '2026-03-14', 2000000), "   // another name
                       "('moss', 'Ian', '2026-03-08', '2026-03-14', 1250050), "  // the name in other letters
                       "('Moss', 'Ivy', '2026-03-29', '2026-04-04', 1500000), "  // ends after
                       "('Moss', 'Ivy', '2026-03-22', '2026-03-31', 1000000)")); // on the last day
    // The name "Moss" also matches the row stored as "moss", so the contractor's name is matched
    // without regard to case.
    const Result<ReportData> rows =
        StaffReports::rentalRows(QStringLiteral("Moss"), QDate(2026, 3, 1), QDate(2026, 3, 31));
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    QStringList listed;
    for (qsizetype row = 0; row < rows.value().rowCount(); ++row)
        listed << rows.value().value(row, u"FirstName").toString() + u' ' +
                      rows.value().value(row, u"RentalDateBegin").toDate().toString(Qt::ISODate);
    // The three periods must appear in this order: Ivy's on the first day, Ian's, and Ivy's ending
    // on the last day.
    QCOMPARE(listed, QStringList({"Ivy 2026-03-01", "Ian 2026-03-08", "Ivy 2026-03-22"}));
    // A range whose first date is after its last lists nothing.
    const Result<ReportData> none =
        StaffReports::rentalRows(QStringLiteral("Moss"), QDate(2026, 3, 31), QDate(2026, 3, 1));
    // A reversed range is not an error: the call succeeds and returns an empty report.
    QVERIFY(none.ok());
    QVERIFY(none.value().isEmpty());
}

// The text is trimmed and must be a whole number from 0 to 99. "2.0" and "1e1" are refused even
// though they denote whole numbers, and an empty box gets its own message, leading space included.
void TestStaffRules::employeeDependents_data() {
    QTest::addColumn<QString>("dependents");
    QTest::addColumn<QString>("message"); // empty: taken
    const QString whole = QStringLiteral("The Dependents must be a whole number from 0 to 99.");
    QTest::newRow("none") << "0" << QString();
    QTest::newRow("three, with blanks around") << " 3 " << QString();
    QTest::newRow("the most") << "99" << QString();
    QTest::newRow("one too many") << "100" << whole;
    QTest::newRow("negative") << "-100" << whole;
    QTest::newRow("a fraction") << "1.5" << whole;
    QTest::newRow("a whole number written with a point") << "2.0" << whole;
    QTest::newRow("an exponent") << "1e1" << whole;
    QTest::newRow("empty")
        << ""
        << " You cannot leave the dependents field blank. You must enter a value of at least 0.";
}

// check asks the lambda for each column's text. QHash::value returns an empty QString for any
// column left out of boxes, so every box not listed reads as empty.
void TestStaffRules::employeeDependents() {
    QFETCH(QString, dependents);
    QFETCH(QString, message);
    // Every other box as a complete employee holds it.
    const QHash<QString, QString> boxes{{"Dependents", dependents},
                                        {"PayRate", "12.50"},
                                        {"TypeRate", "Hourly"},
                                        {"Single", "Single"},
                                        {"EmployeeSS", "123-45-6789"}};
    const Result<void, StaffRefusal> checked =
        StaffProfile::employees().check([&](const QString& column) { return boxes.value(column); });
    if (message.isEmpty()) {
        QVERIFY2(checked.ok(), qPrintable(checked.error()));
        return;
    }
    QVERIFY(!checked.ok());
    QCOMPARE(checked.error(), message);
}

BRAIDMERE_TEST(TestStaffRules)

#include "TestStaffRules.moc"
