// The gift certificate logs beside the customer screen and the point-of-sale screen, and the two add
// dialogs, over a real database file with the real customer screens open: crediting a certificate once
// only, on file and on the open screen without touching what else was typed there, and the add dialogs'
// amounts stored with the customer.
#include "core/AppContext.h"
#include "core/Money.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "giftcards/screens/AddToTotalDialog.h"
#include "giftcards/screens/GiftLogScreen.h"
#include "giftcards/screens/GiftcardsScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordSession.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/ScriptedPrompts.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Reads one value straight from the file through the shared connection, with the values bound in
// order to the ? marks. The checks use it to see what was stored apart from anything a screen
// shows.
QVariant onFile(const QString& sql, const QVariantList& values = {}) {
    return scalar(GetConnection(), sql, values);
}

// The stored gift total in stored units, as text. A NULL total gives an empty string, which the
// checks compare against QString() where no total was ever set.
QString giftTotalOf(const QString& customerId) {
    return onFile(QStringLiteral("SELECT GiftCardBalance FROM Customers WHERE CustomerID = ?"), {customerId})
        .toString();
}

// The amount a box shows, in stored units; -1 when it shows none.
qint64 shownAmount(const RecordTextBox* box) {
    // Money::parse reads the box's shown form, so "$1,234.50" gives 12345000. An empty or
    // unreadable box gives -1, which no stored amount in these checks equals, so a box that shows
    // nothing never passes as 0.
    const std::optional<Money> amount = Money::parse(box->text());
    return amount ? amount->units() : -1;
}

// Clears the whole text first so the new text replaces it and is not appended. The text then goes
// in key by key, so any per-key filtering of the box applies as it would for a user; the "4x7"
// check depends on that.
void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// A customer box takes keys itself, or through its line edit once it is being edited.
void retype(RecordTextBox* box, const QString& text) {
    // Which widget takes the Delete and the typed keys is chosen after selectAll, once the box's
    // editing state is known. Sending the keys to the wrong widget would leave the old text in
    // place.
    box->selectAll();
    QWidget* keys = box->isEditing() ? static_cast<QWidget*>(box->editor()) : box;
    QTest::keyClick(keys, Qt::Key_Delete);
    QTest::keyClicks(keys, text);
}

} // namespace

// Each _data slot fills the rows that QFETCH reads in the slot of the same name without the
// suffix, and that slot runs once per row. The checks drive the screens through their buttons and
// compare what the file holds with what the screens show.
class TestGiftLog : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void logsListAndFilter_data();
    void logsListAndFilter();
    void creditOnce_data();
    void creditOnce();
    void creditKeepsATypedTotal();
    void creditRefused_data();
    void creditRefused();
    void newCertificateStoredThenCredited();
    void recordCommands();
    void listReachesEveryCertificate();
    void unreadableValueNamesItsBox_data();
    void unreadableValueNamesItsBox();
    void pastedGiftNumberKept_data();
    void pastedGiftNumberKept();
    void addDialogs_data();
    void addDialogs();
    void addDialogRefusesWhatIsNoAmount_data();
    void addDialogRefusesWhatIsNoAmount();
    void addDialogOnANewCustomer();
    void customerScreensOpenThem_data();
    void customerScreensOpenThem();
    void actsOnTheStoredCustomer_data();
    void actsOnTheStoredCustomer();
    void creditedCustomerKeepsItsId();
    void creditFromTwoDesks();

private:
    // Starts a fresh database file, stores two customers and five certificates, registers both
    // screen sets, sets the current user and opens a host window for the registry's screens.
    void setUp() override;
    // The registry is one instance for the whole process (ScreenRegistry::instance), so the host
    // given to it in setUp is taken back here.
    void tearDown() override { registry().setHost(nullptr); }
    // Returns the prompts shown since the last take and empties the record. Each check then counts
    // only its own prompts; creditOnce expects exactly two, the question and the refusal, on the
    // second press.
    QList<ScriptedPrompts::Shown> takeShown() {
        const QList<ScriptedPrompts::Shown> shown = prompts().shown();
        prompts().clearShown();
        return shown;
    }
    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // Shows the screen by registry name and casts it. The result is null if that name shows
    // anything but a CustomerScreen; "Customers" and "FRMPOS" are both used through it.
    static CustomerScreen* customerScreen(const QString& name) {
        return qobject_cast<CustomerScreen*>(registry().show(name));
    }
    // The same for the log screens, "GiftLog" and "GiftLog2".
    static GiftLogScreen* log(const QString& name) {
        return qobject_cast<GiftLogScreen*>(registry().show(name));
    }
    // Shows the customer with this last name on the screen through its name list.
    static void showCustomer(CustomerScreen* screen, const QString& lastName) {
        // Starts at the first row and steps with next() until CompanyName matches or next()
        // reports the end. The QCOMPARE after the loop then fails when no row matched, so a
        // missing customer is not silently left on the last row.
        RecordSession& s = screen->session();
        (void)s.first();
        while (s.cursor().value(QStringLiteral("CompanyName")).toString() != lastName && s.next()) {
        }
        QCOMPARE(s.cursor().value(QStringLiteral("CompanyName")).toString(), lastName);
    }
    static void showCertificate(GiftLogScreen* screen, const QString& number) {
        // Walks the log's own session by certificate number in the same way, reading the value
        // through the session rather than a cursor.
        RecordSession& s = screen->frame().session();
        (void)s.first();
        while (s.value(QStringLiteral("GiftCertificateID3")).toString() != number && s.next()) {
        }
        QCOMPARE(s.value(QStringLiteral("GiftCertificateID3")).toString(), number);
    }

    // Created anew in each setUp and handed to the registry, which shows its screens in it.
    TestHostWindow* m_host = nullptr;
};

void TestGiftLog::setUp() {
    // Any failure to start the database stops the test with the error text, before the seeding
    // below could run against no file.
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    // Adams holds a gift total of $1,250.00 and no package total; O'Neil holds neither.
    RUN_OK(db,
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone, "
                          "GiftCardBalance, PackageIssuedAmt) VALUES "
                          "('ada1', 'Adams', 'Al', 'Mr.', '555-0101', 12500000, NULL), "
                          "('ONE01', 'O''Neil', 'Shannon', 'Ms.', '555-0104', NULL, NULL)"));
    // Three certificates for Zoe, one for Ben (its number with letters), one without a sold amount.
    RUN_OK(db,
           QStringLiteral(
               "INSERT INTO GiftCertificates (DatePurchased, GiftCertificateID3, GiftCertificateSoldAmount, "
               "PurchasedFor, SoldBy, TicketID, PurchasedBy) VALUES "
               "('2026-03-01', '1001', 500000, 'Zoe', 'Kim', 41, 'Mom'), "
               "('2026-03-02', 'GC1002', 250000, 'Ben', 'Kim', 42, 'Dad'), "
               "('2026-03-03', '1003', 125000, 'Zoe', 'Lee', 43, 'Aunt'), "
               "('2026-03-04', '1004', 12345000, 'Zoe', 'Lee', 44, 'O''Hara'), "
               "('2026-03-05', '1005', NULL, 'Amy', 'Lee', 45, 'Gran')"));
    // Both screen sets are registered before any test asks the registry to show a screen by name.
    registerCustomersScreens(registry());
    registerGiftcardsScreens(registry());
    // The user set here is the one the log writes as CreditedBy when it credits a certificate;
    // creditOnce reads it back from the file.
    app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    m_host = new TestHostWindow;
    registry().setHost(m_host);
    m_host->resize(1400, 900);
    m_host->show();
}

void TestGiftLog::logsListAndFilter_data() {
    // One row per log screen: its registry name and the window title it must show.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("customer desk") << QStringLiteral("GiftLog") << QStringLiteral("Gift Card Log");
    QTest::newRow("point of sale") << QStringLiteral("GiftLog2") << QStringLiteral("Gift issue Log");
}

void TestGiftLog::logsListAndFilter() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    GiftLogScreen* s = log(name);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(s->Label1->text(),
             QStringLiteral(
                 "Click Enter if you want this amount added to the total gift amount. It is cumulative."));
    QStringList headers;
    // Reads the grid's column captions from its model, in column order, including the trailing
    // blank of "Date Purchased ".
    for (int c = 0; c < s->grdDataGrid->model()->columnCount(); ++c)
        headers << s->grdDataGrid->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(headers, (QStringList{QStringLiteral("Purchased For"), QStringLiteral("Date Purchased "),
                                   QStringLiteral("GiftCertificateID"), QStringLiteral("Sold Amount")}));
    // By recipient, each certificate listed once: Zoe three times.
    QStringList listed;
    // The list holds one entry per certificate, sorted by recipient, so Zoe's three certificates
    // appear three times and are not merged into one entry.
    for (int i = 0; i < s->cmbCustomer->count(); ++i)
        listed << s->cmbCustomer->itemText(i);
    QCOMPARE(listed, (QStringList{QStringLiteral("Amy"), QStringLiteral("Ben"), QStringLiteral("Zoe"),
                                  QStringLiteral("Zoe"), QStringLiteral("Zoe")}));
    // A newly opened log stands on its first row, Amy's, and the status counts rows from 1.
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1"));

    // Choosing the last Zoe shows her certificate, in the boxes' forms.
    s->cmbCustomer->setCurrentIndex(4);
    Q_EMIT s->cmbCustomer->activated(4);
    // Box 1 is the number, box 0 the date, box 2 the sold amount and box 6 the buyer. The stored
    // amount 12345000 shows as "$1,234.50", and the stored ISO date shows as month/day/year with
    // no leading zeros.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("1004"));
    QCOMPARE(s->txtFields[0]->text(), QStringLiteral("3/4/2026"));
    QCOMPARE(s->txtFields[2]->text(), QStringLiteral("$1,234.50"));
    QCOMPARE(s->txtFields[6]->text(), QStringLiteral("O'Hara"));
    // Certificate 1004 is the fifth row in the list's order, so the status shows 5 and not its
    // database position.
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 5"));
    s->frame().cmdFirst->click();
    QCOMPARE(s->cmbCustomer->currentText(), QStringLiteral("Amy"));

    // The gift number and the ticket take amounts' keys only; a stored gift number with letters shows
    // and saves as it is stored.
    retype(s->txtFields[5], QStringLiteral("4x7"));
    QCOMPARE(s->txtFields[5]->text(), QStringLiteral("47"));
    s->frame().cmdCancel->click();
    s->cmbCustomer->setCurrentIndex(1);
    Q_EMIT s->cmbCustomer->activated(1);
    // The stored number GC1002 keeps its letters when it is shown.
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("GC1002"));
    // Changing only the seller (box 4) and saving stores the row with its number still GC1002.
    // Saving does not pass the stored number through the typed-key filter.
    retype(s->txtFields[4], QStringLiteral("Kat"));
    s->frame().cmdUpdate->click();
    QCOMPARE(onFile(QStringLiteral("SELECT GiftCertificateID3 FROM GiftCertificates WHERE SoldBy = 'Kat'"))
                 .toString(),
             QStringLiteral("GC1002"));
    // Typed keys in the number box are filtered, so "GC2.5x" leaves "2.5". Only what is typed is
    // filtered, never what was stored.
    retype(s->txtFields[1], QStringLiteral("GC2.5x"));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("2.5"));
    s->frame().cmdCancel->click();
    // The recipient box, unlike the number and the ticket, takes letters, blanks and digits as
    // typed.
    retype(s->txtFields[3], QStringLiteral("Amy 2"));
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("Amy 2"));

    // QList::value(0) gives an empty Shown when no prompt appeared, so a missing hint fails the
    // comparisons below instead of reading past the list.
    s->Picture1->click();
    const ScriptedPrompts::Shown hint = takeShown().value(0);
    QCOMPARE(hint.text,
             QStringLiteral("Please see Reports at top of toolbar to get\r\na printout of the gift logs."));
    QCOMPARE(hint.title, QStringLiteral("Reports of Gift Log"));
    QCOMPARE(hint.icon, PromptIcon::Question);
}

void TestGiftLog::creditOnce_data() {
    // giftBox is the index of the gift total among each screen's fields: 17 on the customer desk
    // and 20 on the point-of-sale screen.
    QTest::addColumn<QString>("logName");
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<int>("giftBox");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("title");
    QTest::newRow("customer desk")
        << QStringLiteral("GiftLog") << QStringLiteral("Customers") << 17
        << QStringLiteral(
               "By clicking the enter button, you will be entering this amount that is on\r\nthe Gift "
               "Log screen to the current open Customers screen( it will be cumulative). Continue?")
        << QStringLiteral("Enter issued amount to Customers");
    QTest::newRow("point of sale")
        << QStringLiteral("GiftLog2") << QStringLiteral("FRMPOS") << 20
        << QStringLiteral(
               "By clicking the enter button, you will be entering the amount that is on\r\nthe Gift Log "
               "screen to the current open POS Screen screen( it is cumulative). Continue?")
        << QStringLiteral("Enter issued amount to POS Screen");
}

void TestGiftLog::creditOnce() {
    QFETCH(QString, logName);
    QFETCH(QString, screenName);
    QFETCH(int, giftBox);
    QFETCH(QString, question);
    QFETCH(QString, title);
    CustomerScreen* customers = customerScreen(screenName);
    showCustomer(customers, QStringLiteral("Adams"));
    // Before anything else, the screen must show Adams's stored 12500000, so that the sum checked
    // later starts from a known value.
    QCOMPARE(shownAmount(customers->fields().box(giftBox)), 12500000);
    // A change typed on the customer screen and not yet stored.
    retype(customers->fields().box(10), QStringLiteral("555-0199"));

    GiftLogScreen* s = log(logName);
    showCertificate(s, QStringLiteral("1004"));
    // The answer is queued before the click because the question is asked inside the click. The
    // queued Ok is taken by that question.
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    const ScriptedPrompts::Shown asked = takeShown().value(0);
    QCOMPARE(asked.text, question);
    QCOMPARE(asked.title, title);
    QCOMPARE(asked.buttons, PromptButtons(PromptButton::Ok | PromptButton::Cancel));
    QCOMPARE(asked.icon, PromptIcon::Warning);

    // $1,250.00 + $1,234.50, on file and on the screen; the certificate marked to whom, by whom, when.
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("24845000"));
    QCOMPARE(shownAmount(customers->fields().box(giftBox)), 24845000);
    // The three credit columns are joined with '/' so that one comparison checks the customer ID,
    // the user from setUp and the time together.
    QCOMPARE(onFile(QStringLiteral("SELECT CreditedTo || '/' || CreditedBy || '/' || CreditedOn FROM "
                                   "GiftCertificates WHERE GiftCertificateID3 = '1004'"))
                 .toString(),
             QStringLiteral("ada1/ann/2026-03-14 10:30:00"));
    // What else was typed there stays typed, and the total is no pending change.
    QCOMPARE(customers->fields().box(10)->text(), QStringLiteral("555-0199"));
    // Fax is the only pending change, so the credited total was written into the box without being
    // marked as a change to be saved.
    QCOMPARE(customers->session().changedColumns(), QStringList{QStringLiteral("Fax")});

    // A second press adds nothing and says why.
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    const QList<ScriptedPrompts::Shown> second = takeShown();
    QCOMPARE(second.size(), 2);
    QCOMPARE(second.at(1).text,
             QStringLiteral("This gift certificate was already credited to ada1 on 3/14/2026."));
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("24845000"));
    QCOMPARE(shownAmount(customers->fields().box(giftBox)), 24845000);

    // Cancel in the question changes nothing.
    showCertificate(s, QStringLiteral("GC1002"));
    prompts().answer(PromptButton::Cancel);
    s->Command1->click();
    takeShown();
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("24845000"));
    QVERIFY(
        onFile(QStringLiteral("SELECT CreditedOn FROM GiftCertificates WHERE GiftCertificateID3 = 'GC1002'"))
            .isNull());

    // A customer whose total was never set is credited from 0.
    showCustomer(customers, QStringLiteral("O'Neil"));
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    takeShown();
    QCOMPARE(giftTotalOf(QStringLiteral("ONE01")), QStringLiteral("250000"));
    QCOMPARE(shownAmount(customers->fields().box(giftBox)), 250000);
}

void TestGiftLog::creditKeepsATypedTotal() {
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    // Typing "2000" puts 20000000 in the box as a pending change, which differs from the stored
    // 12500000.
    retype(customers->fields().box(17), QStringLiteral("2000"));
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    showCertificate(s, QStringLiteral("GC1002"));
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    takeShown();
    // On file: the stored total and the credit; on the screen: what was typed and the credit, which the
    // next save stores.
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("12750000"));
    QCOMPARE(shownAmount(customers->fields().box(17)), 20250000);
    QVERIFY(customers->session().store());
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("20250000"));
}

void TestGiftLog::creditRefused_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("message");
    QTest::newRow("no customer screen")
        << QStringLiteral("closed")
        << QStringLiteral("There is no customer open on the Customers screen to add this amount to.");
    QTest::newRow("a customer not yet saved")
        << QStringLiteral("new")
        << QStringLiteral(
               "Save the new customer on the Customers screen before adding a gift certificate to it.");
    QTest::newRow("a certificate without an amount")
        << QStringLiteral("no amount") << QStringLiteral("This gift certificate has no sold amount.");
}

void TestGiftLog::creditRefused() {
    QFETCH(QString, situation);
    QFETCH(QString, message);
    // "closed" opens no customer screen at all. "new" presses Add so that the screen holds an
    // unsaved customer. "no amount" picks certificate 1005, whose sold amount is NULL.
    if (situation != QLatin1String("closed")) {
        CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
        showCustomer(customers, QStringLiteral("Adams"));
        if (situation == QLatin1String("new"))
            customers->cmdAddCustomer->click();
    }
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    showCertificate(s, situation == QLatin1String("no amount") ? QStringLiteral("1005")
                                                               : QStringLiteral("1001"));
    // In each case the Ok answers the first prompt, the question; the second prompt is the
    // refusal, shown under the same title.
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    const QList<ScriptedPrompts::Shown> asked = takeShown();
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(1).text, message);
    QCOMPARE(asked.at(1).title, QStringLiteral("Enter issued amount to Customers"));
    // Refused in every situation: Adams's total is unchanged, and no certificate carries a
    // CreditedOn.
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("12500000"));
    QCOMPARE(
        onFile(QStringLiteral("SELECT count(*) FROM GiftCertificates WHERE CreditedOn IS NOT NULL")).toInt(),
        0);
}

void TestGiftLog::newCertificateStoredThenCredited() {
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    // Update of a new row with nothing typed stores nothing.
    s->frame().cmdAdd->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Add record"));
    s->frame().cmdUpdate->click();
    const ScriptedPrompts::Shown refused = takeShown().value(0);
    QCOMPARE(
        refused.text,
        QStringLiteral("You must have something added before you can update. \r\nPlease enter data now."));
    QCOMPARE(refused.title, QStringLiteral("Update Error"));
    QCOMPARE(refused.icon, PromptIcon::Information);
    QVERIFY(s->frame().session().isAdding());

    // A recipient and "$40.00" are typed into the new row and it is credited without Update. The
    // credit stores the row first, then marks it as credited to ada1 and adds 400000, giving
    // 12500000 + 400000 = 12900000. The frame ends up browsing.
    retype(s->txtFields[3], QStringLiteral("Cy"));
    retype(s->txtFields[2], QStringLiteral("$40.00"));
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    takeShown();
    QCOMPARE(onFile(QStringLiteral("SELECT CreditedTo FROM GiftCertificates WHERE PurchasedFor = 'Cy'"))
                 .toString(),
             QStringLiteral("ada1"));
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("12900000"));
    QVERIFY(s->frame().session().isBrowsing());
}

void TestGiftLog::recordCommands() {
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    // Deleting the last row makes the new last row current.
    s->frame().cmdLast->click();
    prompts().answer(PromptButton::Yes);
    s->frame().cmdDelete->click();
    const ScriptedPrompts::Shown asked = takeShown().value(0);
    QCOMPARE(asked.text, QStringLiteral("Do you want to delete this gift issued information? "));
    QCOMPARE(asked.title, QStringLiteral("Delete?"));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("1003"));
    QCOMPARE(onFile(QStringLiteral("SELECT count(*) FROM GiftCertificates")).toInt(), 4);

    // Esc while adding does nothing; the window's close abandons the new row.
    s->frame().cmdAdd->click();
    retype(s->txtFields[3], QStringLiteral("Dee"));
    QTest::keyClick(s->txtFields[3], Qt::Key_Escape);
    QVERIFY(s->isVisible());
    s->close();
    QVERIFY(!registry().isOpen(QStringLiteral("GiftLog")));
    QCOMPARE(onFile(QStringLiteral("SELECT count(*) FROM GiftCertificates")).toInt(), 4);
}

void TestGiftLog::listReachesEveryCertificate() {
    // More certificates than the grid is given at once: the list reaches every one of them, those the
    // grid holds and those it does not, wherever the grid stands.
    RUN_OK(GetConnection(), QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                           "WHERE i < 1500) INSERT INTO GiftCertificates (DatePurchased, "
                                           "GiftCertificateID3, PurchasedFor) SELECT '2026-04-01', 5000 + i, "
                                           "printf('P%04d', i) FROM n"));
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    QComboBox* list = s->cmbCustomer;
    // In recipient order, Amy and Ben come first, so recipient Pn sits at index n+1: P1199 at 1200
    // and P1500 at 1501. Zoe's three entries fill 1502 to 1504.
    QCOMPARE(list->count(), 1505);
    QCOMPARE(list->currentText(), QStringLiteral("Amy"));
    auto listed = [list](int row) { return list->itemText(row); };
    QCOMPARE(listed(1), QStringLiteral("Ben"));
    QCOMPARE(listed(2), QStringLiteral("P0001"));
    QCOMPARE(listed(1200), QStringLiteral("P1199"));
    QCOMPARE(listed(1501), QStringLiteral("P1500"));
    QCOMPARE(listed(1504), QStringLiteral("Zoe"));

    auto pick = [s, list](int row) {
        list->setCurrentIndex(row);
        Q_EMIT list->activated(row);
    };
    // Index 1501 is P1500, certificate 5000 + 1500 = 6500. The status counts from 1, so it shows
    // 1502.
    pick(1501);
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("P1500"));
    QCOMPARE(s->txtFields[1]->text(), QStringLiteral("6500"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1502"));
    // The grid has followed to the end; the first rows are listed still.
    QCOMPARE(listed(0), QStringLiteral("Amy"));
    QCOMPARE(listed(3), QStringLiteral("P0002"));
    pick(3);
    QCOMPARE(s->txtFields[3]->text(), QStringLiteral("P0002"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 4"));

    // A recipient retyped moves the certificate in the order: the list follows it, near and far.
    retype(s->txtFields[3], QStringLiteral("Zz"));
    s->frame().cmdUpdate->click();
    QCOMPARE(list->count(), 1505);
    QCOMPARE(listed(3), QStringLiteral("P0003"));
    QCOMPARE(listed(1500), QStringLiteral("P1500"));
    QCOMPARE(listed(1503), QStringLiteral("Zoe"));
    QCOMPARE(listed(1504), QStringLiteral("Zz"));
    QCOMPARE(list->currentText(), QStringLiteral("Zz"));
    // The status tells its new place; after Edit it tells the mode until the next move.
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 1505"));
    // After Edit and Update, "Aa" sorts first and is current, while the status still shows the
    // mode. The next move, to row 2, brings back the record number.
    s->frame().cmdEdit->click();
    retype(s->txtFields[3], QStringLiteral("Aa"));
    s->frame().cmdUpdate->click();
    QCOMPARE(list->currentText(), QStringLiteral("Aa"));
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Edit record"));
    s->frame().cmdNext->click();
    QCOMPARE(s->frame().lblStatus->text(), QStringLiteral("Record: 2"));
}

void TestGiftLog::unreadableValueNamesItsBox_data() {
    // box is the field index: 0 for the date and 2 for the sold amount. The message names the box
    // and gives a form it takes.
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("a day past the month's end")
        << 0 << "2/30/2026"
        << "The DatePurchased box cannot take \"2/30/2026\". Please type a date, as 3/14/2026.";
    QTest::newRow("a word for a date")
        << 0 << "soon"
        << "The DatePurchased box cannot take \"soon\". Please type a date, as 3/14/2026.";
    QTest::newRow("an amount with letters")
        << 2 << "12abc"
        << "The SoldAmount box cannot take \"12abc\". Please type an amount, as 25.00.";
}

void TestGiftLog::unreadableValueNamesItsBox() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    showCertificate(s, QStringLiteral("1003"));
    // A full dump taken before the bad value, compared afterwards, proves that nothing at all was
    // written.
    const QStringList before = dataDump(GetConnection());
    QLineEdit* edited = s->txtFields[size_t(box)];
    edited->setFocus();
    edited->selectAll();
    // The text goes in by insert, all at once, so the bad value reaches the box whole and is not
    // typed key by key.
    edited->insert(typed);
    s->frame().cmdUpdate->click();
    // Said once, naming the box; the text stays to be mended and nothing is written.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    QCOMPARE(edited->text(), typed);
    QVERIFY(s->frame().session().hasChanges());
    QCOMPARE(dataDump(GetConnection()), before);
    // Mended, it is stored.
    edited->selectAll();
    // The mended value is stored: "3/9/2026" as an ISO date, and 12.50 as 125000 units.
    edited->insert(box == 0 ? QStringLiteral("3/9/2026") : QStringLiteral("12.50"));
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(onFile(QStringLiteral("SELECT %1 FROM GiftCertificates WHERE GiftCertificateID3 = '1003'")
                        .arg(box == 0 ? QStringLiteral("DatePurchased")
                                      : QStringLiteral("GiftCertificateSoldAmount")))
                 .toString(),
             box == 0 ? QStringLiteral("2026-03-09") : QStringLiteral("125000"));
}

void TestGiftLog::pastedGiftNumberKept_data() {
    // Pasted text reaches the number box whole, letters and apostrophe included, unlike typed
    // keys. In the adding row, a new certificate with recipient Dee and ticket 46 receives the
    // paste.
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("pasted");
    QTest::newRow("a name with an apostrophe") << false << "O'Neil";
    QTest::newRow("letters and digits") << false << "GC-2044";
    QTest::newRow("a new certificate's") << true << "O'Neil";
}

void TestGiftLog::pastedGiftNumberKept() {
    QFETCH(bool, adding);
    QFETCH(QString, pasted);
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    showCertificate(s, QStringLiteral("1003"));
    if (adding) {
        s->frame().cmdAdd->click();
        retype(s->txtFields[3], QStringLiteral("Dee"));
        retype(s->txtFields[5], QStringLiteral("46"));
    }
    QLineEdit* number = s->txtFields[1];
    QApplication::clipboard()->setText(pasted);
    number->setFocus();
    number->selectAll();
    QTest::keyClick(number, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(number->text(), pasted);
    s->frame().cmdUpdate->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
    // The row is found by ticket: 46 for the new row, or 43, which belongs to certificate 1003.
    QCOMPARE(onFile(QStringLiteral("SELECT GiftCertificateID3 FROM GiftCertificates WHERE TicketID = ?"),
                    {adding ? 46 : 43})
                 .toString(),
             pasted);
}

void TestGiftLog::addDialogs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<qint64>("shown");
    // "$1,000.50" is 10005000 units, added to Adams's 12500000 to give 22505000.
    QTest::newRow("gift, currency typed")
        << QStringLiteral("frmaddtogift") << QStringLiteral("Add to Gift")
        << QStringLiteral("Enter amt to add to Gift Totals- it is cumulative")
        << QStringLiteral("GiftCardBalance") << 17 << QStringLiteral("$1,000.50")
        << QStringLiteral("22505000") << qint64(22505000);
    // A total never set counts as 0.
    QTest::newRow("package, plain number")
        << QStringLiteral("frmaddtopackage") << QStringLiteral("Add to Package- ")
        << QStringLiteral("Enter amt to add to Pkg totals, it is cumulative.")
        << QStringLiteral("PackageIssuedAmt") << 20 << QStringLiteral("75") << QStringLiteral("750000")
        << qint64(750000);
}

void TestGiftLog::addDialogs() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, label);
    QFETCH(QString, column);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(qint64, shown);
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    auto* dialog = qobject_cast<AddToTotalDialog*>(registry().show(name));
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->Label1->text(), label);
    // The dialog opens empty, so the amount typed is the only amount added.
    QVERIFY(dialog->txtcustomer->text().isEmpty());
    QTest::keyClicks(dialog->txtcustomer, typed);
    // The amount is written to the file and to the open screen's box. The session reports no
    // changed column afterwards, so nothing is left pending.
    dialog->Command1->click();
    QCOMPARE(
        onFile(QStringLiteral("SELECT %1 FROM Customers WHERE CustomerID = 'ada1'").arg(column)).toString(),
        stored);
    QCOMPARE(shownAmount(customers->fields().box(box)), shown);
    QVERIFY(customers->session().changedColumns().isEmpty());
    // QTRY_VERIFY keeps processing events while it retries, so a dialog that closes after the
    // click has returned is still seen as closed.
    QTRY_VERIFY(!registry().isOpen(name));
}

void TestGiftLog::addDialogRefusesWhatIsNoAmount_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString gift = QStringLiteral("frmaddtogift");
    const QString package = QStringLiteral("frmaddtopackage");
    QTest::newRow("gift, a word") << gift << "ten"
                                  << "The amount to add \"ten\" is not an amount.";
    // A balance that held half a cent could never be spent to zero at the counter.
    QTest::newRow("gift, half a cent")
        << gift << "0.005"
        << "The amount to add must be in whole cents: \"0.005\" has a fraction of a cent.";
    QTest::newRow("gift, a fraction of a cent above whole dollars")
        << gift << "149.995"
        << "The amount to add must be in whole cents: \"149.995\" has a fraction of a cent.";
    // 1000000000 is above the limit of 999,999,999.99 that a row may hold, so it is refused before
    // any sum is made.
    QTest::newRow("gift, beyond a row's amount")
        << gift << "1000000000"
        << "The amount to add may not be more than $999,999,999.99 or less than ($999,999,999.99).";
    // Ada's $1,250.00 and the largest amount: a total no row may hold.
    QTest::newRow("gift, a total beyond a row's amount")
        << gift << "999999999.99"
        << "The gift total would be more than $999,999,999.99. Nothing was added.";
    // A blank within the digits stands only where a thousands comma may: "5 00" was added as $500.00,
    // and "(-5)" as $5.00.
    QTest::newRow("gift, a blank as a decimal point") << gift << "5 00"
                                                      << "The amount to add \"5 00\" is not an amount.";
    QTest::newRow("gift, blanks among the digits") << gift << "1 2 . 5"
                                                   << "The amount to add \"1 2 . 5\" is not an amount.";
    QTest::newRow("gift, a minus in parentheses") << gift << "(-5)"
                                                  << "The amount to add \"(-5)\" is not an amount.";
    QTest::newRow("package, half a cent")
        << package << "0.005"
        << "The amount to add must be in whole cents: \"0.005\" has a fraction of a cent.";
    QTest::newRow("package, a fraction of a cent above whole dollars")
        << package << "149.995"
        << "The amount to add must be in whole cents: \"149.995\" has a fraction of a cent.";
    QTest::newRow("package, beyond a row's amount")
        << package << "1000000000"
        << "The amount to add may not be more than $999,999,999.99 or less than ($999,999,999.99).";
}

// A refusal shows one prompt under the dialog's own title. Neither total changes, and the dialog
// stays open with the typed text so that it can be corrected.
void TestGiftLog::addDialogRefusesWhatIsNoAmount() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    auto* dialog = qobject_cast<AddToTotalDialog*>(registry().show(name));
    QVERIFY(dialog);
    const QString title = dialog->windowTitle();
    QTest::keyClicks(dialog->txtcustomer, typed);
    dialog->Command1->click();
    const ScriptedPrompts::Shown refused = takeShown().value(0);
    QCOMPARE(refused.text, message);
    QCOMPARE(refused.title, title);
    // Nothing added to either total, and what was typed stays to be corrected.
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("12500000"));
    QVERIFY(
        onFile(QStringLiteral("SELECT PackageIssuedAmt FROM Customers WHERE CustomerID = 'ada1'")).isNull());
    QVERIFY(registry().isOpen(name));
    QCOMPARE(dialog->txtcustomer->text(), typed);
}

void TestGiftLog::addDialogOnANewCustomer() {
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    // Add leaves the screen on an unsaved customer. "30" becomes 300000 in its gift box, stays
    // part of that new customer and is not written to the file.
    customers->cmdAddCustomer->click();
    auto* dialog = qobject_cast<AddToTotalDialog*>(registry().show(QStringLiteral("frmaddtogift")));
    QTest::keyClicks(dialog->txtcustomer, QStringLiteral("30"));
    dialog->Command1->click();
    // Not on file yet: the amount is part of the new customer being typed.
    QCOMPARE(shownAmount(customers->fields().box(17)), 300000);
    QVERIFY(customers->session().isAdding());
    QTRY_VERIFY(!registry().isOpen(QStringLiteral("frmaddtogift")));
}

void TestGiftLog::customerScreensOpenThem_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    // Each row names a screen, the object name of its button, and the registry name that the
    // button must open.
    QTest::newRow("customer desk's GiftLog")
        << QStringLiteral("Customers") << QStringLiteral("Command24") << QStringLiteral("GiftLog");
    QTest::newRow("customer desk's add to gift")
        << QStringLiteral("Customers") << QStringLiteral("Command30") << QStringLiteral("frmaddtogift");
    QTest::newRow("customer desk's add to package")
        << QStringLiteral("Customers") << QStringLiteral("Command31") << QStringLiteral("frmaddtopackage");
    QTest::newRow("point of sale's GiftLog")
        << QStringLiteral("FRMPOS") << QStringLiteral("Command2") << QStringLiteral("GiftLog2");
}

void TestGiftLog::customerScreensOpenThem() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    CustomerScreen* customers = customerScreen(screen);
    // The button is found by its object name. It must exist and be enabled before its click is
    // expected to open the named screen.
    QAbstractButton* opener = customers->findChild<QAbstractButton*>(button);
    QVERIFY(opener);
    QVERIFY(opener->isEnabled());
    opener->click();
    QVERIFY(registry().isOpen(opens));
}

BRAIDMERE_TEST(TestGiftLog)
#include "TestGiftLog.moc"

void TestGiftLog::actsOnTheStoredCustomer_data() {
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // before is QString() for the package total because Adams has none stored.
    QTest::newRow("gift log") << QStringLiteral("GiftLog") << QStringLiteral("GiftCardBalance")
                              << QStringLiteral("12500000") << QStringLiteral("12750000");
    QTest::newRow("add to gift") << QStringLiteral("frmaddtogift") << QStringLiteral("GiftCardBalance")
                                 << QStringLiteral("12500000") << QStringLiteral("12750000");
    QTest::newRow("add to package") << QStringLiteral("frmaddtopackage") << QStringLiteral("PackageIssuedAmt")
                                    << QString() << QStringLiteral("250000");
}

// An ID typed over Adams's and not saved is never credited: the act asks to save Adams under it first.
void TestGiftLog::actsOnTheStoredCustomer() {
    QFETCH(QString, act);
    QFETCH(QString, column);
    QFETCH(QString, before);
    QFETCH(QString, after);
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    // Box 3 holds the customer ID. "ZED9" is typed over ada1 and not saved.
    retype(customers->fields().box(3), QStringLiteral("ZED9"));
    const QString question = QStringLiteral(
        "The Customer ID has been changed to \"ZED9\" and not saved.\r\nSave this customer before going on?");
    // Reads the tested column for a given ID, so the same check serves the gift and the package
    // totals.
    auto total = [&column](const QString& id) {
        return onFile(QStringLiteral("SELECT %1 FROM Customers WHERE CustomerID = ?").arg(column), {id})
            .toString();
    };
    // The log asks to go on first, then about the ID.
    auto press = [&](PromptButton save) {
        if (act == QLatin1String("GiftLog")) {
            GiftLogScreen* s = log(act);
            showCertificate(s, QStringLiteral("GC1002"));
            prompts().answer(PromptButton::Ok);
            prompts().answer(save);
            s->Command1->click();
        } else {
            auto* dialog = qobject_cast<AddToTotalDialog*>(registry().show(act));
            QVERIFY(dialog);
            retype(dialog->txtcustomer, QStringLiteral("25"));
            prompts().answer(save);
            dialog->Command1->click();
        }
    };

    // Not saved: nothing is credited to anyone, and the typed ID stays typed.
    press(PromptButton::No);
    QCOMPARE(takeShown().constLast().text, question);
    QCOMPARE(total(QStringLiteral("ada1")), before);
    QVERIFY(onFile(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = 'ZED9'")).toInt() == 0);
    QVERIFY(onFile(QStringLiteral("SELECT count(*) FROM GiftCertificates WHERE CreditedTo IS NOT NULL"))
                .toInt() == 0);
    QCOMPARE(customers->fields().box(3)->text(), QStringLiteral("ZED9"));

    // Saved: Adams is stored under the new ID, and the amount goes to that row.
    press(PromptButton::Yes);
    QCOMPARE(takeShown().constLast().text, question);
    QCOMPARE(total(QStringLiteral("ZED9")), after);
    QCOMPARE(onFile(QStringLiteral("SELECT CompanyName FROM Customers WHERE CustomerID = 'ZED9'")).toString(),
             QStringLiteral("Adams"));
    QCOMPARE(onFile(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = 'ada1'")).toInt(), 0);
    if (act == QLatin1String("GiftLog"))
        QCOMPARE(onFile(QStringLiteral("SELECT CreditedTo FROM GiftCertificates WHERE GiftCertificateID3 = "
                                       "'GC1002'"))
                     .toString(),
                 QStringLiteral("ZED9"));
}

// A customer credited from the gift log keeps the ID the log names.
void TestGiftLog::creditedCustomerKeepsItsId() {
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    showCertificate(s, QStringLiteral("1001"));
    prompts().answer(PromptButton::Ok);
    s->Command1->click();
    takeShown();
    // Once 1001 is credited to ada1, saving the ID as ZED9 is refused. The message counts the one
    // credited certificate, ada1 stays on file, and the certificate still points at it.
    retype(customers->fields().box(3), QStringLiteral("ZED9"));
    QVERIFY(!customers->session().store());
    QCOMPARE(takeShown().value(0).text,
             QStringLiteral("The Customer ID cannot be changed: this customer's records are filed under it "
                            "(1 credited gift certificate)."));
    QCOMPARE(onFile(QStringLiteral("SELECT count(*) FROM Customers WHERE CustomerID = 'ada1'")).toInt(), 1);
    QCOMPARE(
        onFile(QStringLiteral("SELECT CreditedTo FROM GiftCertificates WHERE GiftCertificateID3 = '1001'"))
            .toString(),
        QStringLiteral("ada1"));
}

// Two desks show the same certificate: the one that credits it second, from a screen read before the
// first credit, is refused and adds nothing.
void TestGiftLog::creditFromTwoDesks() {
    CustomerScreen* customers = customerScreen(QStringLiteral("Customers"));
    showCustomer(customers, QStringLiteral("Adams"));
    GiftLogScreen* s = log(QStringLiteral("GiftLog"));
    showCertificate(s, QStringLiteral("1003"));
    {
        // The other desk: its own connection to the same file, crediting O'Neil as the log does.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherDesk"));
        other.setDatabaseName(DatabasePath());
        QVERIFY(other.open());
        QVERIFY(other.transaction());
        QSqlQuery mark(other);
        // The update matches only while CreditedOn is NULL, so it claims the certificate only if
        // no one else has. One affected row shows that the claim succeeded.
        QVERIFY(
            mark.exec(QStringLiteral("UPDATE GiftCertificates SET CreditedTo = 'ONE01', CreditedBy = 'bo', "
                                     "CreditedOn = '2026-03-14 10:29:00' WHERE GiftCertificateID3 = '1003' "
                                     "AND CreditedOn IS NULL")));
        QCOMPARE(mark.numRowsAffected(), 1);
        // coalesce counts O'Neil's NULL total as 0, giving 125000.
        QVERIFY(mark.exec(QStringLiteral(
            "UPDATE Customers SET GiftCardBalance = coalesce(GiftCardBalance, 0) + 125000 WHERE CustomerID = "
            "'ONE01'")));
        // finish() releases the query's work before the commit.
        mark.finish();
        QVERIFY(other.commit());
        other.close();
    }
    // The block has ended, so no handle to "otherDesk" remains when it is removed, which Qt
    // requires for a removal with no connection in use.
    QSqlDatabase::removeDatabase(QStringLiteral("otherDesk"));
    prompts().answer(PromptButton::Ok);
    // The log still shows 1003 as it was read before the other desk's credit. Its press is refused
    // with the credit found on file, and Adams's total stays 12500000 on file and on screen.
    s->Command1->click();
    QCOMPARE(takeShown().constLast().text,
             QStringLiteral("This gift certificate was already credited to ONE01 on 3/14/2026."));
    QCOMPARE(giftTotalOf(QStringLiteral("ada1")), QStringLiteral("12500000"));
    QCOMPARE(shownAmount(customers->fields().box(17)), 12500000);
    QCOMPARE(giftTotalOf(QStringLiteral("ONE01")), QStringLiteral("125000"));
    QCOMPARE(
        onFile(QStringLiteral("SELECT CreditedTo FROM GiftCertificates WHERE GiftCertificateID3 = '1003'"))
            .toString(),
        QStringLiteral("ONE01"));
}
