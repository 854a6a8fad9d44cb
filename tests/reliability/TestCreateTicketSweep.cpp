// Every box of the create-ticket dialog, given what a front desk may type or paste (see
// support/InputSweep.h), then Save: one ticket is made whose column holds what the box took (the customer
// box only says whether there is a customer: the ticket keeps the customer's number), the other columns
// what the dialog showed, and nothing else in the file changes; or, for an empty customer or a blank
// employee, the dialog says why, keeps the text and stores nothing.
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"
#include "tickets/screens/CreateTicketDialog.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The dialog's boxes in order, with the ticket column each fills.
const char* const kTicketColumns[] = {"CustomerID", "ShipName",       "ShipAddress", "ShipCity",
                                      "ShipRegion", "ShipPostalCode", "EmployeeID1"};

const CreateTicketDialog::Customer& sweptCustomer() {
    static const CreateTicketDialog::Customer customer{
        QStringLiteral("ada1"),        QStringLiteral("Lovelace"), QStringLiteral("1 Main St"),
        QStringLiteral("Springfield"), QStringLiteral("IL"),       QStringLiteral("62701")};
    return customer;
}

// What a ticket made with nothing typed holds, column by column.
QVariantMap untouchedTicket() {
    const CreateTicketDialog::Customer& c = sweptCustomer();
    return {{QStringLiteral("CustomerID"), c.customerId},
            {QStringLiteral("ShipName"), c.lastName},
            {QStringLiteral("ShipAddress"), c.address},
            {QStringLiteral("ShipCity"), c.city},
            {QStringLiteral("ShipRegion"), c.region},
            {QStringLiteral("ShipPostalCode"), c.postalCode},
            {QStringLiteral("EmployeeID1"), QStringLiteral("Lee")},
            {QStringLiteral("OrderDate"), QStringLiteral("2026-03-14")}};
}

} // namespace

class TestCreateTicketSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void everyBoxMakesTheTicketOrRefuses_data();
    void everyBoxMakesTheTicketOrRefuses();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Employees (FirstName, LastName) VALUES ('Kim', 'Lee')"));
        showSweepHost();
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }
};

void TestCreateTicketSweep::everyBoxMakesTheTicketOrRefuses_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    for (int box = 0; box < int(std::size(kTicketColumns)); ++box)
        addSweepRows(QLatin1String(kTicketColumns[box]), box);
}

void TestCreateTicketSweep::everyBoxMakesTheTicketOrRefuses() {
    QFETCH(int, box);
    QFETCH(QString, text);
    const QStringList before = dataDump(GetConnection());

    CreateTicketDialog dialog(CreateTicketDialog::Screen::Customers, sweptCustomer());
    dialog.show();
    QLineEdit* typed = box < 6 ? dialog.txtfields[size_t(box)] : dialog.cmbEmpList->lineEdit();
    pasteInto(typed, text);
    const QString took = typed->text();
    dialog.cmdUpdate->click();
    const QStringList messages = prompts().takeMessages();
    const QString column = QLatin1String(kTicketColumns[box]);
    const QString where = sweptWith(column, took);

    const bool refused = box == 0 ? took.isEmpty() : box == 6 && took.trimmed().isEmpty();
    if (refused) {
        QVERIFY2(!dialog.createdTicket(), qPrintable(where + QStringLiteral(": made a ticket")));
        QVERIFY2(refusalFault(messages, took, typed->text()).isEmpty(),
                 qPrintable(where + refusalFault(messages, took, typed->text())));
        QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": stored")));
        return;
    }
    QVERIFY2(dialog.createdTicket(), qPrintable(where + QStringLiteral(": refused ") + messages.join(u'/')));
    QVERIFY2(messages.isEmpty(), qPrintable(where + QStringLiteral(": said ") + messages.join(u'/')));
    const RowKey ticket{QStringLiteral("Orders"), QStringLiteral("TicketID"), *dialog.createdTicket()};
    // The new ticket's row, and the count SQLite keeps of the tickets' numbers.
    const RowKey numbering{QStringLiteral("sqlite_sequence"), QStringLiteral("name"),
                           QStringLiteral("Orders")};
    QVERIFY2(dumpWithout({ticket, numbering}) == before,
             qPrintable(where + QStringLiteral(": another row changed")));
    QVariantMap expected = untouchedTicket();
    if (box > 0)
        expected[column] = took;
    const QVariantMap stored = rowOf(ticket);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(storedText(stored.value(it.key())) == it.value().toString(),
                 qPrintable(where + QStringLiteral(": %1 holds \"%2\"")
                                        .arg(it.key(), storedText(stored.value(it.key())).left(20))));
}

BRAIDMERE_TEST(TestCreateTicketSweep)

#include "TestCreateTicketSweep.moc"
