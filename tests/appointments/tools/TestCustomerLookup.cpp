// The customer look-up: the book's customers in name order with each one's appointments by date below,
// picked, found by part of a name and stepped through; it writes nothing.
#include "appointments/ApptTesting.h"
#include "appointments/tools/screens/CustomerLookupScreen.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The grid's rows as "date time task", as shown.
QStringList shown(const CustomerLookupScreen& s) {
    // Builds each row from the model's column 2 (date), column 3 (start) and column 1 (task),
    // joined by spaces; column 0 is never read. For example, row 0 for Ada Marsh becomes
    // "3/10/2026 9:00 AM Color".
    QStringList rows;
    const QAbstractItemModel* m = s.grdDataGrid->model();
    for (int r = 0; r < m->rowCount(); ++r)
        rows << m->index(r, 2).data().toString() + u' ' + m->index(r, 3).data().toString() + u' ' +
                    m->index(r, 1).data().toString();
    return rows;
}

} // namespace

// Tests the read-only customer look-up: which customer it opens on, picking one through the combo
// box, stepping with buttons and keys, finding by part of a name, and an empty book.
class TestCustomerLookup : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void customersAndTheirAppointments();
    void find_data();
    void find();
    void anEmptyBook();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        // Three customers sort by name as Ada Marsh, Cy O'Doe and Zed Park. Cy's three
        // appointments are added out of order, the Perm a week after kDay first, and one of them
        // is with Bea Brown, so they can only come out sorted by date and start.
        addAppointment(QStringLiteral("Ann Lee"), kDay.addDays(7), QStringLiteral("9:00 AM"),
                       QStringLiteral("Cy O'Doe"), QStringLiteral("Perm"), 120);
        addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("10:00 AM"),
                       QStringLiteral("Cy O'Doe"), QStringLiteral("Cut"), 30);
        addAppointment(QStringLiteral("Bea Brown"), kDay, QStringLiteral("9:30 AM"),
                       QStringLiteral("Cy O'Doe"), QStringLiteral("Wash"), 15);
        addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("9:00 AM"),
                       QStringLiteral("Ada Marsh"), QStringLiteral("Color"), 60);
        addAppointment(QStringLiteral("Ann Lee"), kDay, QStringLiteral("11:00 AM"),
                       QStringLiteral("Zed Park"), QStringLiteral("Cut"), 30);
    }
    CustomerLookupScreen* open() {
        auto* s = new CustomerLookupScreen;
        s->setAttribute(Qt::WA_DeleteOnClose);
        // load() fills the screen; the tests read it only after this.
        s->load();
        return s;
    }
};

void TestCustomerLookup::customersAndTheirAppointments() {
    // The appointment count is taken first, to show at the end that browsing wrote nothing.
    const int before = appointmentCount();
    CustomerLookupScreen* s = open();
    // The screen opens on the first customer by name.
    QCOMPARE(s->customer(), QStringLiteral("Ada Marsh"));
    // The status tells the customer's place among the book's customers in name order.
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: 1"));
    QCOMPARE(shown(*s), QStringList{QStringLiteral("3/10/2026 9:00 AM Color")});
    // The grid's caption bar above it, and its light yellow.
    QCOMPARE(s->grdDataGridCaption->text(), QStringLiteral("Customer Lookup"));
    QCOMPARE(s->grdDataGridCaption->buddy(), s->grdDataGrid);
    QCOMPARE(s->grdDataGrid->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));

    // Typed, completed from the book's names, and picked with Enter: that customer's appointments by date,
    // then by start (not by the label's text).
    s->DataCombo1->setFocus();
    // Typing "cy" completes the box to the only name in the book that starts with it.
    QTest::keyClicks(s->DataCombo1, QStringLiteral("cy"));
    QCOMPARE(s->DataCombo1->text(), QStringLiteral("Cy O'Doe"));
    QTest::keyClick(s->DataCombo1, Qt::Key_Return);
    QCOMPARE(s->Text1->text(), QStringLiteral("Cy O'Doe"));
    QCOMPARE(s->customer(), QStringLiteral("Cy O'Doe"));
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: 2"));
    // 9:30 comes before 10:00 on 3/10 by the clock, and then comes the 3/17 Perm.
    QCOMPARE(shown(*s),
             (QStringList{QStringLiteral("3/10/2026 9:30 AM Wash"), QStringLiteral("3/10/2026 10:00 AM Cut"),
                          QStringLiteral("3/17/2026 9:00 AM Perm")}));

    s->cmdNext->click();
    QCOMPARE(s->customer(), QStringLiteral("Zed Park"));
    // Moving to another customer clears the combo box's text.
    QVERIFY(s->DataCombo1->text().isEmpty());
    s->cmdNext->click(); // past the end: stays on the last
    QCOMPARE(s->customer(), QStringLiteral("Zed Park"));
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: 3"));
    // Home jumps to the first customer; Previous there stays put. Ctrl+Down jumps to the last, and
    // Up steps back one.
    QTest::keyClick(s, Qt::Key_Home);
    QCOMPARE(s->customer(), QStringLiteral("Ada Marsh"));
    s->cmdPrevious->click();
    QCOMPARE(s->customer(), QStringLiteral("Ada Marsh"));
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: 1"));
    QTest::keyClick(s, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(s->customer(), QStringLiteral("Zed Park"));
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: 3"));
    QCOMPARE(shown(*s), QStringList{QStringLiteral("3/10/2026 11:00 AM Cut")});
    QTest::keyClick(s, Qt::Key_Up);
    QCOMPARE(s->customer(), QStringLiteral("Cy O'Doe"));
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: 2"));
    // Nothing to change here: no button adds, edits or deletes.
    QVERIFY(!s->findChild<QPushButton*>(QStringLiteral("cmdAdd")));
    QVERIFY(!s->findChild<QPushButton*>(QStringLiteral("cmdDelete")));
    QCOMPARE(appointmentCount(), before);
    s->close();
}

void TestCustomerLookup::find_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("message");

    // Upper-case "PAR" matches inside "Zed Park", so the match is case-blind and can fall anywhere
    // in the name.
    QTest::newRow("inside a name, any case") << "PAR"
                                             << "Zed Park"
                                             << "";
    // "a" matches Ada Marsh and Zed Park. The search starts from Cy O'Doe yet lands on Ada Marsh,
    // the first in name order, not the next one after Cy.
    QTest::newRow("the first of several") << "a"
                                          << "Ada Marsh"
                                          << "";
    QTest::newRow("an apostrophe") << "o'd"
                                   << "Cy O'Doe"
                                   << "";
    // "%" is matched as a plain character. No name has one, so the screen stays on Cy O'Doe with a
    // message.
    QTest::newRow("a wildcard is text") << "%"
                                        << "Cy O'Doe"
                                        << "No results found for \"%\".";
    QTest::newRow("no match stays") << "xyz"
                                    << "Cy O'Doe"
                                    << "No results found for \"xyz\".";
}

void TestCustomerLookup::find() {
    QFETCH(QString, typed);
    QFETCH(QString, customer);
    QFETCH(QString, message);
    CustomerLookupScreen* s = open();
    // Moving first to Cy O'Doe, the second customer, shows that a failed find stays where it was
    // rather than going back to the first.
    s->cmdNext->click();
    // Queues the text that the find prompt will receive.
    prompts().answerInput(typed);
    s->Command1->click();
    // A message appears only when nothing is found.
    QCOMPARE(prompts().takeMessages(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(s->customer(), customer);
    // Found, the customer's place is counted: Ada Marsh, Cy O'Doe, Zed Park.
    const QStringList order{QStringLiteral("Ada Marsh"), QStringLiteral("Cy O'Doe"),
                            QStringLiteral("Zed Park")};
    QCOMPARE(s->lblStatus->text(), QStringLiteral("Record: %1").arg(order.indexOf(customer) + 1));
    s->close();
}

void TestCustomerLookup::anEmptyBook() {
    // With every appointment deleted, the look-up has no customers to show.
    RUN_OK(GetConnection(), QStringLiteral("DELETE FROM tbl_Appointments"));
    CustomerLookupScreen* s = open();
    QVERIFY(s->customer().isEmpty());
    QCOMPARE(s->grdDataGrid->model()->rowCount(), 0);
    // Next on an empty book is answered with a message instead of a move.
    s->cmdNext->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("You have no records.")});
    s->close();
}

BRAIDMERE_TEST(TestCustomerLookup)
#include "TestCustomerLookup.moc"
