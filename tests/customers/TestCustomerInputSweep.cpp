// Every bound box of the customer screen given what a front desk may type or paste (see
// support/InputSweep.h), then saved: nothing but the box's own column of that customer changes, and it
// holds what the box took, or the screen refuses with a message, keeps the text and changes nothing. A
// shown customer's changes are stored when the screen closes.
#include "customers/CustomerProfile.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

using namespace braidmere;
using namespace braidmere::test;

class TestCustomerInputSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxTakesOrRefuses_data();
    void everyBoxTakesOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Adams is shown first; Baker and a ticket of Adams's must stay as they are.
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone, "
                   "GiftCardBalance, PackageIssuedAmt) VALUES ('ada1', 'Adams', 'Ann', 'Ms.', '555-0101', "
                   "125000, 0), ('bak2', 'Baker', 'Bo', 'Dr.', '555-0102', NULL, NULL)"));
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Orders (TicketID, TicketID1, CustomerID, EmployeeID1, OrderDate) "
                              "VALUES (7, 7, 'ada1', 'HOUSE', '2026-03-01')"));
        registerCustomersScreens(ScreenRegistry::instance());
        showSweepHost();
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }
};

void TestCustomerInputSweep::everyBoxTakesOrRefuses_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    for (const CustomerBox& box : CustomerProfile::customers().boxes) {
        if (box.column.isEmpty())
            continue;
        addSweepRows(box.column, box.index, box.column);
    }
}

void TestCustomerInputSweep::everyBoxTakesOrRefuses() {
    QFETCH(int, index);
    QFETCH(QString, column);
    QFETCH(QString, text);
    const qint64 rowId = scalar(GetConnection(), QStringLiteral("SELECT rowid FROM Customers WHERE "
                                                                "CustomerID = 'ada1'"))
                             .toLongLong();
    // The key is one of the boxes: the row is found by its rowid.
    const RowKey swept{QStringLiteral("Customers"), QStringLiteral("rowid"), rowId};
    const QVariantMap before = rowOf(swept);
    const QStringList othersBefore = dumpWithout({swept});

    QPointer<CustomerScreen> screen =
        qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(QStringLiteral("Customers")));
    QVERIFY(screen);
    RecordTextBox* box = screen->fields().box(index);
    QVERIFY(box);
    const QString shown = box->text();
    // Asked whether to close without what could not be stored: no, stay and mend it.
    prompts().answerEveryQuestion(PromptButton::No);
    pasteInto(box, text);
    const QString took = box->text();
    // Close stores a shown customer's changes, or says why not and stays.
    screen->cmdClose->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QStringList messages = prompts().takeMessages();

    const QVariantMap after = rowOf(swept);
    QCOMPARE(dumpWithout({swept}), othersBefore);
    const QString where = sweptWith(column, took);
    if (after == before) {
        // Nothing stored: the box took nothing new, or the screen said why and kept the text to mend.
        if (took != shown) {
            QVERIFY2(screen, qPrintable(where + QStringLiteral(": closed unstored")));
            // A missing ID is offered the last name to start from.
            const QString kept =
                index == 3 && took.isEmpty() ? before.value(QStringLiteral("CompanyName")).toString() : took;
            const QString fault = refusalFault(messages, kept, box->text());
            QVERIFY2(fault.isEmpty(), qPrintable(where + fault));
        }
        return;
    }
    QVERIFY2(!screen, qPrintable(QStringLiteral("stored, yet the screen stays: ") + messages.join(u'|')));
    // A phone's digits are kept beside it, forwards and backwards.
    const bool phone = column == QStringLiteral("Phone");
    const QStringList digitColumns{QStringLiteral("PhoneDigits"), QStringLiteral("PhoneDigitsReversed")};
    QStringList changed = changedBesides(before, after, column);
    if (phone) {
        for (const QString& digits : digitColumns)
            changed.removeOne(digits);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(where + QStringLiteral(": changed ") + changed.join(u',')));
    const QVariant stored = after.value(column);
    if (phone) {
        QString digits = stored.toString();
        digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        QString backwards;
        for (const QChar c : std::as_const(digits))
            backwards.prepend(c);
        QCOMPARE(after.value(digitColumns[0]).toString(), digits);
        QCOMPARE(after.value(digitColumns[1]).toString(), backwards);
        QCOMPARE(after.value(digitColumns[0]).isNull(), digits.isEmpty());
    }
    if (column == QStringLiteral("GiftCardBalance") || column == QStringLiteral("PackageIssuedAmt")) {
        // An amount is stored in ten-thousandths of a dollar; a box left empty stores none.
        if (took.isEmpty()) {
            QVERIFY2(stored.isNull() || stored.toLongLong() == 0, qPrintable(stored.toString()));
        } else {
            bool number = false;
            const qint64 dollars = took.toLongLong(&number);
            QVERIFY2(number, qPrintable(QStringLiteral("stored %1 for \"%2\"").arg(stored.toString(), took)));
            QCOMPARE(stored.toLongLong(), dollars * 10000);
        }
    } else {
        QCOMPARE(storedText(stored), took);
    }
}

BRAIDMERE_TEST(TestCustomerInputSweep)

#include "TestCustomerInputSweep.moc"
