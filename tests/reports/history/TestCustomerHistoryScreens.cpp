// The customer history screens: one customer's lines of a date range printed with and without discounts
// and taxes, read back from PDF, the customer's card in the header, and the checks on the three boxes.
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "reports/history/HistoryTesting.h"
#include "reports/history/screens/CustomerHistoryScreen.h"
#include "reports/history/screens/HistoryScreens.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "widgets/screens/PrefixListCombo.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Heading of the customer card block, shared by cardLines and by the expected page for an unknown
// ID so that both blocks begin the same way.
const QString kCardHeading = QStringLiteral("CUSTOMER INFORMATION");
const QString kLineHeadings =
    QStringLiteral("Ticket Number: Date: Product/Service Name: Sales Price (Product) "
                   "BackBar Quantity (Product) Employee ID (Service)");
// First printed line of every one-page report these tests read back; each expected page puts it
// ahead of the card lines.
const QString kTopLine = QStringLiteral("Pg# 1 Total Pgs 1 Saturday, March 14, 2026");

// The page header for a customer: the card's lines, as printed.
QStringList cardLines(const QString& name, const QString& address, const QString& phone, const QString& email,
                      const QString& month, const QString& card) {
    // Each label is joined to its value with nothing between, so callers pass every value with its
    // leading blank as printed, and an empty value leaves the bare label. The card ends with the
    // transaction heading and the column headings, so the returned list stops where the ticket
    // lines begin.
    QStringList lines{kCardHeading,
                      QStringLiteral("Customer Name:") + name,
                      QStringLiteral("Address:") + address,
                      QStringLiteral("Phone:") + phone,
                      QStringLiteral("Email:") + email,
                      QStringLiteral("BirthMonth:") + month,
                      QStringLiteral("Card Info:") + card,
                      QStringLiteral("TRANSACTION INFORMATION"),
                      kLineHeadings};
    return lines;
}

} // namespace

class TestCustomerHistoryScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reportWithAndWithoutTaxes_data();
    void reportWithAndWithoutTaxes();
    void cardWithEmptyParts();
    void idNotInTheList();
    void secondRunShowsTheSecondCustomer();
    void inputIsCheckedInOrder_data();
    void inputIsCheckedInOrder();
    void leavingADateBox();
    void sweptBoxes_data();
    void sweptBoxes();
    void help();
    void missingSavedQueryIsSaid();

private:
    // Runs before each test. Every test starts on a new database with the history sample data
    // loaded, so no test's totals depend on another's run. loadHistorySalon returns an empty
    // string on success and the error text otherwise, which QVERIFY2 prints. The screens are
    // registered last, once the data they read exists.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        const QString loaded = loadHistorySalon();
        QVERIFY2(loaded.isEmpty(), qPrintable(loaded));
        registerHistoryScreens(ScreenRegistry::instance());
    }

    // Returns null when the shown widget is not a CustomerHistoryScreen, so callers check the
    // result. The screen is made the active window so that the focus moves in leavingADateBox
    // reach its boxes.
    CustomerHistoryScreen* open(const QString& name = screens::frmDataEnv) {
        auto* screen = qobject_cast<CustomerHistoryScreen*>(ScreenRegistry::instance().show(name));
        if (screen) {
            QApplication::setActiveWindow(screen);
        }
        return screen;
    }

    // The screen's boxes and its Show Report button, by their given names.
    struct CustomerHistoryControls {
        PrefixListCombo* cmbName;
        QLineEdit* txtDate1;
        QLineEdit* txtDate2;
        QPushButton* Command2;
    };
    // Each control is found by object name. A name no child has gives a null member, and the tests
    // use the members without checking them.
    static CustomerHistoryControls controlsOf(CustomerHistoryScreen* screen) {
        return {screen->findChild<PrefixListCombo*>(QStringLiteral("cmbName")),
                screen->findChild<QLineEdit*>(QStringLiteral("txtDate1")),
                screen->findChild<QLineEdit*>(QStringLiteral("txtDate2")),
                screen->findChild<QPushButton*>(QStringLiteral("Command2"))};
    }

    // Fills the boxes, runs the report and reads it back; empty when none was shown.
    QStringList report(CustomerHistoryScreen* screen, const QString& customer,
                       const QString& from = QStringLiteral("3/1/2026"),
                       const QString& to = QStringLiteral("3/31/2026")) {
        const CustomerHistoryControls c = controlsOf(screen);
        // The ID goes in as edit text rather than as a list choice, so an ID that is not in the
        // list still reaches the screen as typed.
        c.cmbName->setEditText(customer);
        c.txtDate1->setText(from);
        c.txtDate2->setText(to);
        // The reader of the printed PDF is made before the click and read after it, so the lines
        // it returns are those printed by this click on Command2.
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("history.pdf")),
                                    QStringLiteral("DataReport1"));
        c.Command2->click();
        return printed.lines();
    }
};

// Both rows expect the same ticket lines. Only the screen, its caption, the note under the boxes
// and the two totals change between them.
void TestCustomerHistoryScreens::reportWithAndWithoutTaxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("totals");
    // Gel: 20.00 x 2 less 10 per cent with taxes of 5, 1 and 1 per cent is 38.52, its back bar 3.86 (3.60
    // and its shares of the ticket's taxes). Ticket 5 has no lines: its number and date, nothing added.
    QTest::newRow("with taxes") << screens::frmDataEnv << "Customer History"
                                << "Totals Reflect Discounts and sales taxes."
                                << QStringList{"1 3/2/2026 Gel $20.00 $2.00 2 Lee",
                                               "1 3/2/2026 Trim $30.00 1 Lee",
                                               "1 3/2/2026 Color $50.00 1 Kim",
                                               "2 3/5/2026 Spray $8.00 3 Lee",
                                               "2 3/5/2026 Cut $25.00 1 Lee",
                                               "5 3/12/2026",
                                               "6 3/15/2026 Color $50.00 1 Kim"}
                                << QStringList{"Total Sales: $221.62", "BackBarTotal: $3.86"};
    // Price times quantity: 40.00 + 30.00 + 50.00 + 24.00 + 25.00 + 50.00, back bar 2.00 x 2.
    QTest::newRow("without")
        << screens::frmCustHistoryWOTX << "Customer History report Without sales tax/discounts"
        << "Totals Reflect sales without taxes and discounts"
        << QStringList{"1 3/2/2026 Gel $20.00 $2.00 2 Lee", "1 3/2/2026 Trim $30.00 1 Lee",
                       "1 3/2/2026 Color $50.00 1 Kim",     "2 3/5/2026 Spray $8.00 3 Lee",
                       "2 3/5/2026 Cut $25.00 1 Lee",       "5 3/12/2026",
                       "6 3/15/2026 Color $50.00 1 Kim"}
        << QStringList{"Total Sales: $219.00", "BackBarTotal: $4.00"};
}

void TestCustomerHistoryScreens::reportWithAndWithoutTaxes() {
    QFETCH(QString, screen);
    QFETCH(QString, caption);
    QFETCH(QString, note);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, totals);
    // The row gives the screen name, so one test body covers both the screen with taxes and the
    // one without.
    CustomerHistoryScreen* s = open(screen);
    QVERIFY(s);
    QCOMPARE(s->windowTitle(), caption);
    QCOMPARE(s->findChild<QLabel*>(QStringLiteral("Label5"))->text(), note);
    // The whole page is compared line by line: the top line, then the card with each value after
    // its blank, then the row's ticket lines, then the row's two totals.
    const QStringList expected =
        QStringList{kTopLine} +
        cardLines(QStringLiteral(" Ms. Ann Adams"), QStringLiteral(" 1 Elm St,Springfield,IL,62701"),
                  QStringLiteral(" 555-0101"), QStringLiteral(" ann@example.com"), QStringLiteral(" March"),
                  QStringLiteral(" 4242")) +
        lines + totals;
    QCOMPARE(report(s, QStringLiteral("ANN")), expected);
    // A successful run may show no message box. takeMessages also takes the recorded messages, so
    // later checks in the test start from none.
    QVERIFY(prompts().takeMessages().isEmpty());
    // The screen stays open with its inputs, ready for another run.
    QVERIFY(ScreenRegistry::instance().isOpen(screen));
    QCOMPARE(controlsOf(s).txtDate1->text(), QStringLiteral("3/1/2026"));
}

void TestCustomerHistoryScreens::cardWithEmptyParts() {
    CustomerHistoryScreen* s = open();
    // Bob has no title and only a street: the commas stay. Cat has no address at all.
    QStringList printed = report(s, QStringLiteral("BOB"));
    QVERIFY(printed.contains(QStringLiteral("Customer Name: Bob O'Neil")));
    QVERIFY(printed.contains(QStringLiteral("Address: 9 Oak Ave,,,")));
    QVERIFY(printed.contains(QStringLiteral("3 3/10/2026 Shave $15.00 1 Lee")));
    // The second customer has one shave of 15.00 taxed at 8.25 per cent: 15.00 x 1.0825 = 16.2375,
    // printed as $16.24.
    QVERIFY(printed.contains(QStringLiteral("Total Sales: $16.24")));
    // The same open screen is run again for a third ID. The card and totals are replaced by that
    // customer's, and the total is $0.00 because the range holds no ticket for them.
    printed = report(s, QStringLiteral("CAT"));
    QVERIFY(printed.contains(QStringLiteral("Customer Name: Mr. Cat Clark")));
    QVERIFY(printed.contains(QStringLiteral("Address: ,,,")));
    QVERIFY(printed.contains(QStringLiteral("Total Sales: $0.00")));
}

void TestCustomerHistoryScreens::idNotInTheList() {
    CustomerHistoryScreen* s = open();
    const QStringList expected{kTopLine,
                               kCardHeading,
                               QStringLiteral("Customer Name:"),
                               QStringLiteral("Address:"),
                               QStringLiteral("Phone:"),
                               QStringLiteral("Email:"),
                               QStringLiteral("BirthMonth:"),
                               QStringLiteral("Card Info:"),
                               QStringLiteral("TRANSACTION INFORMATION"),
                               kLineHeadings,
                               QStringLiteral("Total Sales: $0.00"),
                               QStringLiteral("BackBarTotal: $0.00")};
    // An ID that no customer has is not refused. The report still prints, with every card label
    // bare, no ticket lines and both totals at zero.
    QCOMPARE(report(s, QStringLiteral("ZED")), expected);
}

void TestCustomerHistoryScreens::secondRunShowsTheSecondCustomer() {
    // One screen is run twice. The second customer's card and lines must replace the first's in
    // full.
    CustomerHistoryScreen* s = open();
    QVERIFY(report(s, QStringLiteral("ANN")).contains(QStringLiteral("Phone: 555-0101")));
    // The second run moves the begin date one day earlier. That brings in the second customer's
    // ticket from just before the default range.
    const QStringList second = report(s, QStringLiteral("BOB"), QStringLiteral("2/28/2026"));
    // The second customer has no phone. The bare label shows that the first customer's number was
    // not carried over into this run.
    QVERIFY(second.contains(QStringLiteral("Phone:")));
    QVERIFY(second.contains(QStringLiteral("4 2/28/2026 Trim $30.00 1 Lee")));
    // The whole printout is searched, not single lines, so no trace of the first customer's Gel
    // line may remain anywhere.
    QVERIFY(!second.join(u'\n').contains(QStringLiteral("Gel")));
}

// Each row leaves exactly one input bad and the others valid, so exactly one message is expected
// per row.
void TestCustomerHistoryScreens::inputIsCheckedInOrder_data() {
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("begin");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    QTest::newRow("no begin") << "ANN"
                              << ""
                              << "3/31/2026"
                              << "You must enter a valid begin date";
    QTest::newRow("begin no date") << "ANN"
                                   << "abc"
                                   << "3/31/2026"
                                   << "You must enter a valid begin date";
    QTest::newRow("no end") << "ANN"
                            << "3/1/2026"
                            << ""
                            << "You must enter a valid end date.";
    QTest::newRow("no customer") << ""
                                 << "3/1/2026"
                                 << "3/31/2026"
                                 << "Please select any customer ID from list";
}

void TestCustomerHistoryScreens::inputIsCheckedInOrder() {
    QFETCH(QString, customer);
    QFETCH(QString, begin);
    QFETCH(QString, end);
    QFETCH(QString, message);
    // The screen without taxes is used here. sweptBoxes gets the same message texts from the
    // screen with taxes.
    CustomerHistoryScreen* s = open(screens::frmCustHistoryWOTX);
    const CustomerHistoryControls c = controlsOf(s);
    c.cmbName->setEditText(customer);
    c.txtDate1->setText(begin);
    c.txtDate2->setText(end);
    c.Command2->click();
    // A refused run shows one box only: the application's title, no icon and an OK button alone.
    QCOMPARE(prompts().takeMessages(), QStringList{message});
    const auto& box = prompts().shown().last();
    QCOMPARE(box.title, QGuiApplication::applicationDisplayName()); // the application's title
    QCOMPARE(box.icon, PromptIcon::None);
    QCOMPARE(box.buttons, PromptButtons(PromptButton::Ok));
    for (const auto& shown : prompts().shown())
        QVERIFY(shown.kind != QStringLiteral("exec"));
}

void TestCustomerHistoryScreens::leavingADateBox() {
    CustomerHistoryScreen* s = open();
    const CustomerHistoryControls c = controlsOf(s);
    // A begin date typed and left fills the empty end date.
    c.txtDate1->setFocus();
    QTRY_VERIFY(c.txtDate1->hasFocus());
    QTest::keyClicks(c.txtDate1, QStringLiteral("3/2/2026"));
    // Moving the focus with a tab reason is what counts as leaving the box. The other box is
    // checked right after, once the fill has happened.
    c.cmbName->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c.cmbName->hasFocus());
    QCOMPARE(c.txtDate2->text(), QStringLiteral("3/2/2026"));
    // An end date that holds a date keeps it; the begin date is not filled when it holds one.
    c.txtDate2->setFocus();
    QTRY_VERIFY(c.txtDate2->hasFocus());
    c.txtDate2->setText(QStringLiteral("3/9/2026"));
    c.cmbName->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c.cmbName->hasFocus());
    QCOMPARE(c.txtDate1->text(), QStringLiteral("3/2/2026"));
    // The reverse: an end date left fills the empty begin date.
    c.txtDate1->clear();
    c.txtDate2->setFocus();
    QTRY_VERIFY(c.txtDate2->hasFocus());
    // Here the focus leaves for the button instead of the list, and the empty begin box still
    // takes the end date.
    c.Command2->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(c.Command2->hasFocus());
    QCOMPARE(c.txtDate1->text(), QStringLiteral("3/9/2026"));
    // An empty box cannot be left: the focus comes back to it.
    c.txtDate1->clear();
    c.txtDate1->setFocus();
    QTRY_VERIFY(c.txtDate1->hasFocus());
    // A mouse reason is used this time, so the focus coming back to the empty box does not depend
    // on tabbing.
    c.cmbName->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(c.txtDate1->hasFocus());
    QCOMPARE(c.txtDate2->text(), QStringLiteral("3/9/2026"));
    // The screen still closes.
    QVERIFY(ScreenRegistry::instance().close(screens::frmDataEnv));
    QVERIFY(!ScreenRegistry::instance().isOpen(screens::frmDataEnv));
}

void TestCustomerHistoryScreens::sweptBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // Each call adds the rows for one control, named in the box column, with the text to put into
    // it. All three input boxes are swept.
    addSweepRows(QStringLiteral("txtDate1"), QStringLiteral("txtDate1"));
    addSweepRows(QStringLiteral("txtDate2"), QStringLiteral("txtDate2"));
    addSweepRows(QStringLiteral("cmbName"), QStringLiteral("cmbName"));
}

void TestCustomerHistoryScreens::sweptBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    CustomerHistoryScreen* s = open();
    const CustomerHistoryControls c = controlsOf(s);
    // All three boxes start valid, so any message comes from the swept box alone.
    c.cmbName->setEditText(QStringLiteral("ANN"));
    c.txtDate1->setText(QStringLiteral("3/1/2026"));
    c.txtDate2->setText(QStringLiteral("3/31/2026"));
    if (box == QLatin1String("cmbName")) {
        c.cmbName->setEditText(text);
        // value() is what decides whether the customer counts as empty, and it can differ from the
        // raw text set. A text it reads as empty gets the customer message; any other text runs
        // the report.
        const QString typed = c.cmbName->value();
        if (typed.isEmpty()) {
            c.Command2->click();
            QCOMPARE(prompts().takeMessages(),
                     QStringList{QStringLiteral("Please select any customer ID from list")});
            return;
        }
        // Any other ID is looked up as typed: no customer has it, so the report has no lines.
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("swept.pdf")),
                                    QStringLiteral("DataReport1"));
        c.Command2->click();
        QVERIFY2(printed.printed(), qPrintable(sweptWith(box, text) + printed.error()));
        QVERIFY2(printed.lines().contains(QStringLiteral("Total Sales: $0.00")),
                 qPrintable(sweptWith(box, text)));
        // A run leaves the list's text exactly as it was typed.
        QCOMPARE(c.cmbName->currentText(), text);
        return;
    }
    QLineEdit* date = box == QLatin1String("txtDate1") ? c.txtDate1 : c.txtDate2;
    date->setText(text);
    // Every swept date text is expected to be refused. The message names begin or end by the box,
    // and the refused text stays in the box as typed.
    c.Command2->click();
    QCOMPARE(prompts().takeMessages(), QStringList{box == QLatin1String("txtDate1")
                                                       ? QStringLiteral("You must enter a valid begin date")
                                                       : QStringLiteral("You must enter a valid end date.")});
    QCOMPARE(date->text(), text);
}

void TestCustomerHistoryScreens::help() {
    CustomerHistoryScreen* s = open();
    // The help button shows one plain box: no icon, the application's title, and the stored text
    // with its trailing blank.
    s->findChild<QToolButton*>(QStringLiteral("Picture8"))->click();
    QCOMPARE(
        prompts().takeMessages(),
        QStringList{QStringLiteral("Choose a customer by the Customer ID, then enter a range of dates. ")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    QCOMPARE(prompts().shown().last().title, QGuiApplication::applicationDisplayName());
}

void TestCustomerHistoryScreens::missingSavedQueryIsSaid() {
    // The view is dropped before the screen opens, because the missing query is reported when the
    // screen opens, once, under the title Customers.
    RUN_OK(GetConnection(), QStringLiteral("DROP VIEW SelOrderDetailTot"));
    CustomerHistoryScreen* s = open();
    QCOMPARE(prompts().takeMessages(),
             QStringList{
                 QStringLiteral("The saved query SelOrderDetailTot is missing from the database. Start the "
                                "program again to make it.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Customers"));
    // The list is filled and the report runs on the tables.
    QCOMPARE(controlsOf(s).cmbName->count(), 3);
    QVERIFY(report(s, QStringLiteral("ANN")).contains(QStringLiteral("Total Sales: $221.62")));
}

BRAIDMERE_TEST(TestCustomerHistoryScreens)

#include "TestCustomerHistoryScreens.moc"
