// What the history screens check before they run: the customer histories' three messages in order, the
// employee histories' employee and dates.
#include "core/Dates.h"
#include "reports/history/HistoryInput.h"
#include "support/TestCase.h"

using namespace braidmere;
using namespace braidmere::test;

// QTest data columns and QFETCH only accept types known to the meta-type system, so HistoryBox
// must be declared here before addColumn<HistoryBox> can use it.
Q_DECLARE_METATYPE(braidmere::HistoryBox)

class TestHistoryInput : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void customerInput_data();
    void customerInput();
    void employeeInput_data();
    void employeeInput();
};

// The rows fix the order of the checks. With every field empty, only the begin message comes. A
// missing end is reported even when there is no customer. The customer is checked last. Each
// refusal also names the box it points at.
void TestHistoryInput::customerInput_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message"); // empty: it runs
    QTest::addColumn<HistoryBox>("box");
    // Messages are compared verbatim, so punctuation counts: the end message ends with a period
    // and the begin message does not.
    const QString noBegin = QStringLiteral("You must enter a valid begin date");
    const QString noEnd = QStringLiteral("You must enter a valid end date.");
    const QString noCustomer = QStringLiteral("Please select any customer ID from list");
    QTest::newRow("nothing") << ""
                             << ""
                             << "" << noBegin << HistoryBox::Begin;
    QTest::newRow("no begin, whatever else") << "ANN"
                                             << ""
                                             << "3/31/2026" << noBegin << HistoryBox::Begin;
    QTest::newRow("begin that is no date") << "ANN"
                                           << "abc"
                                           << "3/31/2026" << noBegin << HistoryBox::Begin;
    QTest::newRow("no end") << ""
                            << "3/1/2026"
                            << "" << noEnd << HistoryBox::End;
    // A first field of 13 is refused, so dates are read month first.
    QTest::newRow("end of month 13") << "ANN"
                                     << "3/1/2026"
                                     << "13/1/2026" << noEnd << HistoryBox::End;
    QTest::newRow("no customer") << ""
                                 << "3/1/2026"
                                 << "3/31/2026" << noCustomer << HistoryBox::Person;
    // Every row that runs must use these same dates, because customerInput compares the request
    // against fixed dates. The two-digit year in the end is expected to give the same year as the
    // begin. The box column is not checked on rows that run.
    QTest::newRow("runs") << "ANN"
                          << "3/1/2026"
                          << "3/31/26"
                          << "" << HistoryBox::Person;
    // Any non-empty customer text passes, apostrophe included; it is not looked up in a list.
    QTest::newRow("an ID not in the list runs") << "O'Neil"
                                                << "3/1/2026"
                                                << "3/31/2026"
                                                << "" << HistoryBox::Person;
}

void TestHistoryInput::customerInput() {
    QFETCH(QString, customer);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(HistoryBox, box);
    // The result is a variant: a HistoryRequest when the input passes, otherwise a HistoryRefusal
    // with a message and a box.
    const HistoryInput input = CheckCustomerHistoryInput(customer, begin, end);
    if (message.isEmpty()) {
        QVERIFY(std::holds_alternative<HistoryRequest>(input));
        const auto& request = std::get<HistoryRequest>(input);
        // The customer text comes back unchanged as the request's person.
        QCOMPARE(request.person, customer);
        QCOMPARE(request.from, QDate(2026, 3, 1));
        QCOMPARE(request.to, QDate(2026, 3, 31));
        return;
    }
    QVERIFY(std::holds_alternative<HistoryRefusal>(input));
    QCOMPARE(std::get<HistoryRefusal>(input).message, message);
    QCOMPARE(std::get<HistoryRefusal>(input).box, box);
}

// When required is true, the employee is checked before the dates. Both bad dates share one
// message, and only the box tells begin from end. With required false, an empty employee passes
// but the dates are still checked.
void TestHistoryInput::employeeInput_data() {
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::addColumn<HistoryBox>("box");
    const QString noEmployee = QStringLiteral("Please select Employee ID");
    const QString noDate = QStringLiteral("Please enter valid date");
    QTest::newRow("no employee") << true << ""
                                 << "3/1/2026"
                                 << "3/31/2026" << noEmployee << HistoryBox::Person;
    // An empty employee with a bad begin and an empty end still reports only the employee.
    QTest::newRow("no employee before bad dates") << true << ""
                                                  << "x"
                                                  << "" << noEmployee << HistoryBox::Person;
    QTest::newRow("letters") << true << "Lee"
                             << "March"
                             << "3/31/2026" << noDate << HistoryBox::Begin;
    QTest::newRow("month 13") << true << "Lee"
                              << "13/1/2026"
                              << "3/31/2026" << noDate << HistoryBox::Begin;
    QTest::newRow("empty end") << true << "Lee"
                               << "3/1/2026"
                               << "" << noDate << HistoryBox::End;
    QTest::newRow("daily, none chosen") << false << ""
                                        << "3/1/2026"
                                        << "3/31/2026"
                                        << "" << HistoryBox::Person;
    // Day 32 is refused even though the month and year are valid.
    QTest::newRow("daily, bad end") << false << ""
                                    << "3/1/2026"
                                    << "3/32/2026" << noDate << HistoryBox::End;
    // A begin after the end passes.
    QTest::newRow("begin after end") << true << "Lee"
                                     << "3/31/2026"
                                     << "3/1/2026"
                                     << "" << HistoryBox::Person;
}

void TestHistoryInput::employeeInput() {
    QFETCH(bool, required);
    QFETCH(QString, employee);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, message);
    QFETCH(HistoryBox, box);
    const HistoryInput input = ValidateHistoryInput(required, employee, begin, end);
    if (message.isEmpty()) {
        QVERIFY(std::holds_alternative<HistoryRequest>(input));
        QCOMPARE(std::get<HistoryRequest>(input).person, employee);
        // Only person and the begin date are compared, the begin through dates::parse, so every
        // passing row needs a begin that parses; the end date is not checked.
        QCOMPARE(std::get<HistoryRequest>(input).from, dates::parse(begin).value());
        return;
    }
    QVERIFY(std::holds_alternative<HistoryRefusal>(input));
    QCOMPARE(std::get<HistoryRefusal>(input).message, message);
    QCOMPARE(std::get<HistoryRefusal>(input).box, box);
}

BRAIDMERE_TEST(TestHistoryInput)

#include "TestHistoryInput.moc"
