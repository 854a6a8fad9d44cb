// The bulk e-mail screen: customers listed and their addresses taken into To and Bcc, at most 50 a send,
// the message sent through an SMTP server the test runs, the options and their frame, the attachments,
// the outcome said, Reset, and what the next opening shows again.
#include "core/AppContext.h"
#include "core/Settings.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "mail/CustomerMailList.h"
#include "mail/clsSendMail.h"
#include "mail/screens/BulkMailScreen.h"
#include "mail/screens/MailScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include "MailTesting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The From address every send here uses; received mail is checked against it as the envelope
// sender, and the next opening must show it again in txtFrom.
const QString kSender = QStringLiteral("desk@salon.example.com");

// Customers "M000" to "M<count-1>" in ID order (stored last first), customer i "Last<i>" "First<i>" with
// the address "m<i>@salon.example.com", but for the customers in `withoutAddress`.
void addMailCustomers(int count, const QList<int>& withoutAddress = {}) {
    QSqlDatabase db = GetConnection();
    // One transaction around all the inserts, closed by the COMMIT below, so a batch of a hundred
    // or more customers goes in as one write.
    RUN_OK(db, QStringLiteral("BEGIN"));
    // Inserting from the highest number down puts the rows in the table in reverse ID order, so a
    // list that comes out M000 first has to sort by ID. The ID is zero-padded to three digits: i =
    // 7 gives "M007", so text order matches number order up to 999.
    for (int i = count - 1; i >= 0; --i) {
        // A customer listed in withoutAddress gets a NULL Email, which the list shows as a line
        // ending after the first name.
        RUN_OK(db,
               QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, Email) "
                              "VALUES (?, ?, ?, ?)"),
               {QStringLiteral("M%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("Last%1").arg(i),
                QStringLiteral("First%1").arg(i),
                withoutAddress.contains(i) ? QVariant()
                                           : QVariant(QStringLiteral("m%1@salon.example.com").arg(i))});
    }
    RUN_OK(db, QStringLiteral("COMMIT"));
}

// "m<first>@salon.example.com" to "m<last>@...", joined by ";".
QString addressRun(int first, int last, const QString& prefix = QStringLiteral("m")) {
    // Both ends count: addressRun(0, 49) gives fifty addresses, m0 to m49, and addressRun(0, 50)
    // gives fifty-one. If first is greater than last, the result is an empty string.
    QStringList addresses;
    for (int i = first; i <= last; ++i)
        addresses << QStringLiteral("%1%2@salon.example.com").arg(prefix).arg(i);
    return addresses.join(u';');
}

// The selected row numbers, in ascending order. The selection model gives no promised order, so
// the sort is what lets the result be compared to rowRange.
QList<int> selectedRows(const QListView& list) {
    QList<int> rows;
    for (const QModelIndex& index : list.selectionModel()->selectedRows())
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Both ends count: rowRange(0, 50) gives 51 rows, and appending 100 makes 52.
QList<int> rowRange(int first, int last) {
    QList<int> rows;
    for (int row = first; row <= last; ++row)
        rows << row;
    return rows;
}

} // namespace

// Drives the registered bulk mail screen through its own child widgets, found by object name, so
// each renamed widget breaks the lookups here. The screen's prompts are scripted: their answers
// are queued, and each message shown is recorded.
class TestBulkMailScreen : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void opensWithEveryCustomer();
    void fiftyInBccAreSentWithoutABccHeader();
    void moreThanFiftyAddressesAreRefused();
    void thirtyToAndTwentyOneBccCountFifty();
    void selectFirst50TakesFiftyAndDeselectsTheRest();
    void removeSelectedTakesOutThoseRows();
    void uuencodeTurnsOffTheMimeOptions();
    void theFrameGrowsWithEitherLogin();
    void priorityTakesOnlyTheArrowKeys();
    void browseAddsTheFilesPicked();
    void aFailedSendIsSaidAndKeepsEverything();
    void sendIsOffWhileSendingAndClosingEndsTheSend();
    void resetReadsEveryCustomerAgain();
    void theNextOpeningShowsTheSavedServerOnly();
    void helpText();

private:
    // Each case starts on an empty database. The mail screens are registered in the same step,
    // before any case asks the registry for frmSendMail.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerMailScreens(ScreenRegistry::instance());
    }
    // Asks the registry for the screen typed as a BulkMailScreen, through screenAs instead of
    // show.
    BulkMailScreen* open() {
        return ScreenRegistry::instance().screenAs<BulkMailScreen>(screens::frmSendMail);
    }
    // qobject_cast gives null if the registry shows something other than a BulkMailScreen, which
    // opensWithEveryCustomer checks before it uses the pointer.
    BulkMailScreen* show() {
        return qobject_cast<BulkMailScreen*>(ScreenRegistry::instance().show(screens::frmSendMail));
    }
    // Sends through an SMTP server of this case on a loopback port, from the front desk; the outcome said.
    void sendTo(BulkMailScreen& s, SmtpServer& server) {
        // The test's server listens on loopback, so the host is "localhost", and the port comes
        // from the server on the next line.
        s.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("localhost"));
        // The port is set on the screen's mail object itself, since the test server takes a free
        // port of its own, not the standard one.
        s.mail()->setSMTPPort(server.port());
        s.findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(kSender);
        s.findChild<QLineEdit*>(QStringLiteral("txtFromName"))->setText(QStringLiteral("Front Desk"));
        s.findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("Spring hours"));
        s.findChild<QPlainTextEdit*>(QStringLiteral("txtMsg"))
            ->setPlainText(QStringLiteral("We open at nine."));
        // The event recorder is made before the click, so every outcome signal of this send
        // reaches it.
        MailEvents events(*s.mail());
        s.findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
        // Checked at once after the click: while the send runs, Send is off. A QVERIFY that fails
        // here returns only from sendTo, and the case is already marked failed.
        QVERIFY(!s.findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
        QVERIFY(events.waitForOutcomes());
        // Once the outcome has come, Send is on again, whatever the outcome was.
        QVERIFY(s.findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    }
};

void TestBulkMailScreen::opensWithEveryCustomer() {
    // Three customers, and customer 1 has no address. Its line stops after the first name, as row
    // 1 shows below.
    addMailCustomers(3, {1});
    // A customer with only an ID. "Z" sorts after "M002", so it is row 3, and with nothing to show
    // its line is empty.
    RUN_OK(GetConnection(), QStringLiteral("INSERT INTO Customers (CustomerID) VALUES ('Z')"));
    BulkMailScreen* s = show();
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), QStringLiteral("Bulk Email Client"));
    QAbstractItemModel* rows = s->customerList()->model();
    // All four rows are there at once, since four is well under one batch read.
    QCOMPARE(rows->rowCount(), 4);
    QCOMPARE(rows->index(0, 0).data().toString(), QStringLiteral("Last0 - First0 - m0@salon.example.com - "));
    QCOMPARE(rows->index(1, 0).data().toString(), QStringLiteral("Last1 - First1 - "));
    QCOMPARE(rows->index(3, 0).data().toString(), QString());
    // Extended selection lets the user pick many rows with Shift and Ctrl, which Add and Remove
    // then act on.
    QCOMPARE(s->customerList()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblProgress"))->text(), QString());
    // The first encoding option, MIME, is chosen at opening.
    QVERIFY(s->findChild<QRadioButton*>(QStringLiteral("optEncodeType(0)"))->isChecked());
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->currentText(),
             QStringLiteral("Normal"));
    // isVisibleTo(s) checks against the screen itself, so this holds whether or not the window is
    // on the display. The POP server box and its label stay hidden until POP Login is checked.
    QVERIFY(!s->findChild<QLineEdit*>(QStringLiteral("txtPopServer"))->isVisibleTo(s));
    QVERIFY(!s->findChild<QLabel*>(QStringLiteral("lblPopServer"))->isVisibleTo(s));
}

void TestBulkMailScreen::fiftyInBccAreSentWithoutABccHeader() {
    // Sixty customers, so there are more rows than the 51 that cmd3 selects.
    addMailCustomers(60);
    SmtpServer server(homeFile(QStringLiteral("smtp")), {});
    QVERIFY(server.port());
    BulkMailScreen* s = show();
    // cmd3 selects the first 51 rows.
    s->findChild<QPushButton*>(QStringLiteral("cmd3"))->click(); // the first 51 rows
    // cmd4 takes the first 50 selected rows into Bcc and deselects row 50, the 51st.
    s->findChild<QPushButton*>(QStringLiteral("cmd4"))->click(); // the first 50 into Bcc, the 51st deselected
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtBcc"))->text(), addressRun(0, 49));
    QCOMPARE(selectedRows(*s->customerList()), rowRange(0, 49));
    sendTo(*s, server);
    // One message box only, with the application title and no icon.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Send Successful!")});
    QCOMPARE(prompts().shown().last().title, Prompts::applicationTitle());
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    const QList<ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().from, kSender);
    // The envelope recipients are the fifty Bcc addresses in row order, even though To was left
    // empty.
    QCOMPARE(received.first().to, addressRun(0, 49).split(u';'));
    // The Bcc list is used only for the envelope; no Bcc header appears in the message bytes.
    QVERIFY(!received.first().bytes.contains("Bcc:"));
    // The header line ends in CRLF, as SMTP message text does.
    QVERIFY(received.first().bytes.contains("Subject: Spring hours\r\n"));
    // The status texts of the send stand in the list, none selected; the progress is emptied.
    QVERIFY(s->findChild<QListWidget*>(QStringLiteral("lstStatus"))->count() > 0);
    QVERIFY(s->findChild<QListWidget*>(QStringLiteral("lstStatus"))->selectedItems().isEmpty());
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblProgress"))->text(), QString());
    // The addresses and the selection stay for the next step of the cycle.
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtBcc"))->text(), addressRun(0, 49));
    QCOMPARE(selectedRows(*s->customerList()), rowRange(0, 49));
}

void TestBulkMailScreen::moreThanFiftyAddressesAreRefused() {
    // No server is started: the count check has to refuse the send before any connection is tried.
    BulkMailScreen* s = show();
    s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("localhost"));
    s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(kSender);
    // addressRun(0, 50) is 51 addresses with 50 separators. The count is the separators plus one,
    // so 51, one more than the limit.
    s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(addressRun(0, 50));
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("You have entered 51 e-mails. Please remove 1 of them.")});
    QCOMPARE(prompts().shown().last().title, Prompts::applicationTitle());
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    // Nothing was begun, and every box keeps its text.
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    QVERIFY(!s->mail()->busy());
    QCOMPARE(s->findChild<QListWidget*>(QStringLiteral("lstStatus"))->count(), 0);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(), addressRun(0, 50));
}

// The limit counts the To and Bcc texts run together, not the recipients.
void TestBulkMailScreen::thirtyToAndTwentyOneBccCountFifty() {
    SmtpServer server(homeFile(QStringLiteral("smtp")), {});
    QVERIFY(server.port());
    BulkMailScreen* s = show();
    // 30 To addresses have 29 separators, and the 21 Bcc addresses on the next line have 20. 29 +
    // 20 + 1 = 50, which is at the limit, so the send goes ahead.
    s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(addressRun(0, 29, QStringLiteral("to")));
    s->findChild<QLineEdit*>(QStringLiteral("txtBcc"))->setText(addressRun(0, 20, QStringLiteral("bcc")));
    sendTo(*s, server);
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Send Successful!")});
    const QList<ReceivedMail> received = server.received();
    QCOMPARE(received.size(), 1);
    // The server still gets 30 + 21 = 51 recipients, one more than the count the limit was checked
    // against.
    QCOMPARE(received.first().to.size(), 51);
}

void TestBulkMailScreen::selectFirst50TakesFiftyAndDeselectsTheRest() {
    // Customer 3 has no address: taken as one of the fifty, it adds nothing.
    addMailCustomers(120, {3});
    BulkMailScreen* s = show();
    // A row selected further down stays selected by "Select first 50".
    s->customerList()->selectionModel()->select(s->customerList()->model()->index(100, 0),
                                                QItemSelectionModel::Select);
    s->findChild<QPushButton*>(QStringLiteral("cmd3"))->click();
    // cmd3 adds rows 0 to 50, and row 100 stays selected, 52 rows in all.
    QCOMPARE(selectedRows(*s->customerList()), rowRange(0, 50) << 100);
    // Command1 adds to To. It takes the first 50 selected rows in row order, 0 to 49. Row 3 has no
    // address, so 49 addresses are added.
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QStringList expected;
    for (int i = 0; i < 50; ++i) {
        if (i != 3)
            expected << QStringLiteral("m%1@salon.example.com").arg(i);
    }
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(), expected.join(u';'));
    // Row 50 and row 100, the selected rows after the first fifty, are deselected; rows 0 to 49
    // stay selected.
    QCOMPARE(selectedRows(*s->customerList()), rowRange(0, 49));
    // A second press adds the same addresses again.
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(),
             expected.join(u';') + u';' + expected.join(u';'));
}

void TestBulkMailScreen::removeSelectedTakesOutThoseRows() {
    // Ten customers, all with addresses, so every remaining row has a known address.
    addMailCustomers(10);
    BulkMailScreen* s = show();
    QItemSelectionModel* selection = s->customerList()->selectionModel();
    // Rows 2, 3 and 7 are selected, and cmd2 removes exactly those rows.
    for (const int row : {2, 3, 7})
        selection->select(s->customerList()->model()->index(row, 0), QItemSelectionModel::Select);
    s->findChild<QPushButton*>(QStringLiteral("cmd2"))->click();
    QStringList left;
    for (int row = 0; row < s->customerList()->model()->rowCount(); ++row)
        left << s->customers().addressAt(row);
    // Seven rows are left, in their old order, with the gaps closed up.
    QCOMPARE(left,
             (QStringList{QStringLiteral("m0@salon.example.com"), QStringLiteral("m1@salon.example.com"),
                          QStringLiteral("m4@salon.example.com"), QStringLiteral("m5@salon.example.com"),
                          QStringLiteral("m6@salon.example.com"), QStringLiteral("m8@salon.example.com"),
                          QStringLiteral("m9@salon.example.com")}));
    // The line at position 2 is now customer 4's, so the display lines moved along with the
    // addresses.
    QCOMPARE(s->customerList()->model()->index(2, 0).data().toString(),
             QStringLiteral("Last4 - First4 - m4@salon.example.com - "));
    // Each line's address went with it: Add takes the addresses of the rows now shown.
    selection->select(s->customerList()->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(),
             QStringLiteral("m4@salon.example.com"));
}

void TestBulkMailScreen::uuencodeTurnsOffTheMimeOptions() {
    BulkMailScreen* s = show();
    // Clicking each of the four boxes checks it. Login and POP Login together open the options
    // frame.
    for (QCheckBox* box : {s->findChild<QCheckBox*>(QStringLiteral("ckHtml")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckReceipt")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckLogin")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))})
        box->click();
    // Index 1 is "High", as priorityTakesOnlyTheArrowKeys shows.
    s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->setCurrentIndex(1);
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsExpandedTwips);

    // Choosing the second encoding option unchecks and disables HTML, Receipt and Login, and
    // disables the priority box while keeping its value.
    s->findChild<QRadioButton*>(QStringLiteral("optEncodeType(1)"))->click();
    for (QCheckBox* box : {s->findChild<QCheckBox*>(QStringLiteral("ckHtml")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckReceipt")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckLogin"))}) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    }
    QVERIFY(!s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->isEnabled());
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->currentText(), QStringLiteral("High"));
    // POP Login is left as it was, and keeps the frame open.
    QVERIFY(s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->isChecked());
    QVERIFY(s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->isEnabled());
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsExpandedTwips);

    // Without POP Login the frame closes; MIME again enables the options, still unchecked.
    s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->click();
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsCollapsedTwips);
    // Going back to MIME enables the three options again but does not restore their checks.
    s->findChild<QRadioButton*>(QStringLiteral("optEncodeType(0)"))->click();
    for (QCheckBox* box : {s->findChild<QCheckBox*>(QStringLiteral("ckHtml")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckReceipt")),
                           s->findChild<QCheckBox*>(QStringLiteral("ckLogin"))}) {
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        QVERIFY2(box->isEnabled(), qPrintable(box->objectName()));
    }
    QVERIFY(s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->isEnabled());
}

void TestBulkMailScreen::theFrameGrowsWithEitherLogin() {
    BulkMailScreen* s = show();
    // The frame's height in pixels, kept so it can be compared once the frame has grown and shrunk
    // again.
    const int collapsed = s->findChild<QGroupBox*>(QStringLiteral("fraOptions"))->height();
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsCollapsedTwips);
    QVERIFY(!s->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->isVisibleTo(s));
    QVERIFY(!s->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->isVisibleTo(s));
    // At 15 twips to a pixel, 2475 / 15 is 165 in integer division, so the collapsed frame is at
    // least 165 pixels tall.
    QVERIFY(collapsed >= 2475 / 15);

    // SMTP Login shows the user name and password boxes, with the password masked. The POP server
    // box stays hidden, because it belongs to POP Login only.
    s->findChild<QCheckBox*>(QStringLiteral("ckLogin"))->click();
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsExpandedTwips);
    QVERIFY(s->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->isVisibleTo(s));
    QVERIFY(s->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->isVisibleTo(s));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->echoMode(), QLineEdit::Password);
    QVERIFY(!s->findChild<QLineEdit*>(QStringLiteral("txtPopServer"))->isVisibleTo(s));
    const int expanded = s->findChild<QGroupBox*>(QStringLiteral("fraOptions"))->height();
    // 3555 / 15 is 237, so the expanded frame is at least 237 pixels tall.
    QVERIFY(expanded >= 3555 / 15);
    QVERIFY(expanded > collapsed);

    // Either login keeps it open when the other is unchecked, both ways round.
    s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->click();
    QVERIFY(s->findChild<QLineEdit*>(QStringLiteral("txtPopServer"))->isVisibleTo(s));
    QVERIFY(s->findChild<QLabel*>(QStringLiteral("lblPopServer"))->isVisibleTo(s));
    // Login is cleared while POP Login is still checked: the frame keeps its expanded height.
    s->findChild<QCheckBox*>(QStringLiteral("ckLogin"))->click();
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsExpandedTwips);
    QCOMPARE(s->findChild<QGroupBox*>(QStringLiteral("fraOptions"))->height(), expanded);
    // Login goes back on and POP Login goes off. The POP server box hides, but Login keeps the
    // frame expanded.
    s->findChild<QCheckBox*>(QStringLiteral("ckLogin"))->click();
    s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->click();
    QVERIFY(!s->findChild<QLineEdit*>(QStringLiteral("txtPopServer"))->isVisibleTo(s));
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsExpandedTwips);
    // Both logins are now off, so the frame collapses to exactly the height measured at the start.
    s->findChild<QCheckBox*>(QStringLiteral("ckLogin"))->click();
    QCOMPARE(s->optionsTwips(), BulkMailScreen::kOptionsCollapsedTwips);
    QCOMPARE(s->findChild<QGroupBox*>(QStringLiteral("fraOptions"))->height(), collapsed);
}

void TestBulkMailScreen::priorityTakesOnlyTheArrowKeys() {
    BulkMailScreen* s = show();
    QComboBox* priority = s->findChild<QComboBox*>(QStringLiteral("cboPriority"));
    QStringList entries;
    for (int i = 0; i < priority->count(); ++i)
        entries << priority->itemText(i);
    // The entries, in order: "Normal", "High", "Low".
    QCOMPARE(entries, (QStringList{QStringLiteral("Normal"), QStringLiteral("High"), QStringLiteral("Low")}));
    // Typed text, in either case, and the End key leave the choice where it was.
    QTest::keyClicks(priority, QStringLiteral("Low"));
    QTest::keyClicks(priority, QStringLiteral("high"));
    QTest::keyClick(priority, Qt::Key_End);
    QCOMPARE(priority->currentText(), QStringLiteral("Normal"));
    // Each arrow key moves one entry: Down goes Normal to High to Low, and Up goes back to High.
    QTest::keyClick(priority, Qt::Key_Down);
    QCOMPARE(priority->currentText(), QStringLiteral("High"));
    QTest::keyClick(priority, Qt::Key_Down);
    QCOMPARE(priority->currentText(), QStringLiteral("Low"));
    QTest::keyClick(priority, Qt::Key_Up);
    QCOMPARE(priority->currentText(), QStringLiteral("High"));
}

void TestBulkMailScreen::browseAddsTheFilesPicked() {
    BulkMailScreen* s = show();
    // A path already in the box, so the test can show that picked files are added after it.
    s->findChild<QLineEdit*>(QStringLiteral("txtAttach"))->setText(QStringLiteral("/srv/menu.pdf"));
    // The scripted file picker answers with three paths, and one of them contains a space.
    prompts().answerFiles({QStringLiteral("/home/desk/pics/a.jpg"), QStringLiteral("/home/desk/pics/b c.gif"),
                           QStringLiteral("/home/desk/pics/d.htm")});
    s->findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->click();
    // The picked paths follow the existing one, each after a ";". The space is kept as it is, with
    // no quoting.
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtAttach"))->text(),
             QStringLiteral("/srv/menu.pdf;/home/desk/pics/a.jpg;/home/desk/pics/b c.gif;"
                            "/home/desk/pics/d.htm"));
    // The file picker is recorded with this text as its prompt.
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Select File Attachment(s)"));

    // Cancelled: the box stays as it was, nothing said.
    prompts().answerFile(std::nullopt);
    s->findChild<QPushButton*>(QStringLiteral("cmdBrowse"))->click();
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtAttach"))->text(),
             QStringLiteral("/srv/menu.pdf;/home/desk/pics/a.jpg;/home/desk/pics/b c.gif;"
                            "/home/desk/pics/d.htm"));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestBulkMailScreen::aFailedSendIsSaidAndKeepsEverything() {
    BulkMailScreen* s = show();
    s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("localhost"));
    // "front desk" is not an e-mail address, so the send fails, reporting
    // clsSendMail::kInvalidSender.
    s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(QStringLiteral("front desk"));
    s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QStringLiteral("m1@salon.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("Hello"));
    MailEvents events(*s->mail());
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    QVERIFY(events.waitForOutcomes());
    // The reason comes after a fixed opening, each line ending in CRLF, and it is shown with no
    // icon.
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("Your attempt to send mail failed for the following reason(s): \r\n") +
                    clsSendMail::kInvalidSender + QStringLiteral("\r\n")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    // After a failure, Send is on again, the typed boxes keep their text, and the progress label
    // is empty.
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->text(), QStringLiteral("front desk"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(),
             QStringLiteral("m1@salon.example.com"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->text(), QStringLiteral("Hello"));
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("lblProgress"))->text(), QString());
}

void TestBulkMailScreen::sendIsOffWhileSendingAndClosingEndsTheSend() {
    // A server that takes the connection and never greets: the send waits on it.
    ScriptedPeer silent;
    // With the greeting cleared, the peer accepts the connection but sends nothing, so the send
    // stays busy until it is ended.
    silent.greeting.clear();
    BulkMailScreen* s = show();
    s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("localhost"));
    s->mail()->setSMTPPort(silent.port());
    s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->setText(kSender);
    s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QStringLiteral("m1@salon.example.com"));
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    // Waits up to 5000 ms for the one connection to arrive.
    QVERIFY(QTest::qWaitFor([&] { return silent.connections() == 1; }, 5000));
    QVERIFY(!s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    QVERIFY(s->mail()->busy());
    // The busy cursor is set on the screen for as long as the send runs.
    QCOMPARE(s->cursor().shape(), Qt::BusyCursor);
    // A second press while it sends begins nothing.
    s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->click();
    // Still one connection: the disabled button started no second send.
    QCOMPARE(silent.connections(), 1);

    // A QPointer turns null when its object is deleted, so it shows whether closing the screen
    // destroyed the mail object.
    QPointer<clsSendMail> sender = s->mail();
    // Closing the screen ends the send: the mail object is deleted, and mail() returns null.
    QVERIFY(ScreenRegistry::instance().close(screens::frmSendMail));
    QVERIFY(!sender);
    QVERIFY(!s->mail());
    // The wait gives any late outcome time to arrive. None is shown, so nothing is said for a send
    // ended by closing.
    QTest::qWait(200);
    QCOMPARE(prompts().takeMessages(), QStringList());

    // Opened again, the screen is ready to send.
    QVERIFY(show());
    QVERIFY(s->findChild<QPushButton*>(QStringLiteral("cmdSend"))->isEnabled());
    // The arrow cursor is back once the screen opens again.
    QCOMPARE(s->cursor().shape(), Qt::ArrowCursor);
}

void TestBulkMailScreen::resetReadsEveryCustomerAgain() {
    addMailCustomers(12);
    // With persistent settings on, the saved host, From address and user name are what Reset shows
    // again.
    app().settings().setValue(keys::MailPersistentSettings, true);
    app().settings().setValue(keys::MailRemoteHost, QStringLiteral("mail.salon.example.com"));
    app().settings().setValue(keys::MailFrom, kSender);
    app().settings().setValue(keys::MailUsername, QStringLiteral("desk"));
    BulkMailScreen* s = show();
    // cmd3 selects all 12 customers, since there are fewer than 51. Add takes them all, and cmd2
    // then removes every row.
    s->findChild<QPushButton*>(QStringLiteral("cmd3"))->click();
    s->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    s->findChild<QPushButton*>(QStringLiteral("cmd2"))->click();
    QCOMPARE(s->customerList()->model()->rowCount(), 0);
    // The typed server is overwritten by Reset with the saved host.
    s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(QStringLiteral("typed.example.com"));
    s->findChild<QLineEdit*>(QStringLiteral("txtSubject"))->setText(QStringLiteral("Hello"));
    s->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("secret"));
    s->findChild<QPlainTextEdit*>(QStringLiteral("txtMsg"))->setPlainText(QStringLiteral("Body"));
    s->findChild<QCheckBox*>(QStringLiteral("ckHtml"))->click();
    // A status line added by hand, to show that Reset empties the list.
    s->findChild<QListWidget*>(QStringLiteral("lstStatus"))->addItem(QStringLiteral("an old status"));

    // Reset reads all 12 customers back with nothing selected, and empties To, Bcc, Cc, Subject,
    // Password, the attachments, the message and the status list. It unchecks HTML and fills the
    // server, From and user name from the settings.
    s->findChild<QPushButton*>(QStringLiteral("cmdReset"))->click();
    QCOMPARE(s->customerList()->model()->rowCount(), 12);
    QVERIFY(selectedRows(*s->customerList()).isEmpty());
    for (QLineEdit* box : {s->findChild<QLineEdit*>(QStringLiteral("txtTo")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtBcc")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtCc")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtSubject")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtPassword")),
                           s->findChild<QLineEdit*>(QStringLiteral("txtAttach"))})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QCOMPARE(s->findChild<QPlainTextEdit*>(QStringLiteral("txtMsg"))->toPlainText(), QString());
    QCOMPARE(s->findChild<QListWidget*>(QStringLiteral("lstStatus"))->count(), 0);
    QVERIFY(!s->findChild<QCheckBox*>(QStringLiteral("ckHtml"))->isChecked());
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->text(),
             QStringLiteral("mail.salon.example.com"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->text(), kSender);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->text(), QStringLiteral("desk"));
}

void TestBulkMailScreen::theNextOpeningShowsTheSavedServerOnly() {
    SmtpServer server(homeFile(QStringLiteral("smtp")), {});
    QVERIFY(server.port());
    BulkMailScreen* s = show();
    // The user name and the From fields used by this send are shown at the next opening; the
    // password and To are not.
    s->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->setText(QStringLiteral("frontdesk"));
    s->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("secret"));
    s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->setText(QStringLiteral("m1@salon.example.com"));
    sendTo(*s, server);
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Send Successful!")});
    // These options are changed after the send, then the screen is closed without sending again,
    // so only what the send used comes back.
    s->findChild<QCheckBox*>(QStringLiteral("ckHtml"))->click();
    s->findChild<QCheckBox*>(QStringLiteral("ckReceipt"))->click();
    s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->click();
    s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->setCurrentIndex(2);
    s->findChild<QRadioButton*>(QStringLiteral("optEncodeType(1)"))->click();
    // A POP log-in saved by an earlier send is not shown again either.
    app().settings().setValue(keys::MailUsePopAuthentication, true);
    QVERIFY(ScreenRegistry::instance().close(screens::frmSendMail));

    // Opened again, the screen shows the server, From, From name and user name of the send, and
    // clears the password and To. HTML, Receipt and POP Login are unchecked, and the priority is
    // back to "Normal".
    s = show();
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtServer"))->text(), QStringLiteral("localhost"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->text(), kSender);
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtFromName"))->text(), QStringLiteral("Front Desk"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtUserName"))->text(), QStringLiteral("frontdesk"));
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->text(), QString());
    QCOMPARE(s->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(), QString());
    QVERIFY(!s->findChild<QCheckBox*>(QStringLiteral("ckHtml"))->isChecked());
    QVERIFY(!s->findChild<QCheckBox*>(QStringLiteral("ckReceipt"))->isChecked());
    QVERIFY(!s->findChild<QCheckBox*>(QStringLiteral("ckPopLogin"))->isChecked());
    QCOMPARE(s->findChild<QComboBox*>(QStringLiteral("cboPriority"))->currentText(),
             QStringLiteral("Normal"));
    // The encoding of the last send (MIME) comes back.
    QVERIFY(s->findChild<QRadioButton*>(QStringLiteral("optEncodeType(0)"))->isChecked());
}

void TestBulkMailScreen::helpText() {
    BulkMailScreen* s = show();
    // The help button shows an information box titled "Bulk Emailer".
    s->findChild<QToolButton*>(QStringLiteral("Picture1"))->click();
    const ScriptedPrompts::Shown help = prompts().shown().last();
    QCOMPARE(help.title, QStringLiteral("Bulk Emailer"));
    QCOMPARE(help.icon, PromptIcon::Information);
    // The text is split on CRLF. Since every line ends in CRLF, the last piece is empty, which
    // gives 14 pieces for 13 lines.
    const QStringList lines = help.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 14); // thirteen lines, each ended
    QCOMPARE(lines.first(),
             QStringLiteral("This email client will allow you to send emails up to 50 at a time."));
    QCOMPARE(lines.at(5), QStringLiteral("Then do the same for the next 50 "));
    QCOMPARE(lines.at(8), QString());
    QCOMPARE(lines.at(12), QStringLiteral("Outlook Express."));
    QCOMPARE(lines.last(), QString());
    // Drains the prompt messages recorded by this case.
    prompts().takeMessages();
}

BRAIDMERE_TEST(TestBulkMailScreen)
#include "TestBulkMailScreen.moc"
