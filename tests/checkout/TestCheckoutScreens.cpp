// The checkout's devices and screens: the drawer kick through a real pseudo-terminal pair, the receipt and
// the drawer balance report read back from PDF, and the cash-in-drawer screen.
#include "checkout/CashDrawerBalanceReport.h"
#include "checkout/Receipt.h"
#include "checkout/TicketTender.h"
#include "checkout/screens/CashDrawerBalanceScreen.h"
#include "checkout/screens/CashDrawerKick.h"
#include "checkout/screens/CashDrawerScreen.h"
#include "checkout/screens/CheckoutScreens.h"
#include "checkout/screens/ReceiptPrinter.h"
#include "core/AppContext.h"
#include "core/SettingKeys.h"
#include "customers/screens/CustomerPanels.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportRenderer.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/PtyPair.h"
#include "support/SalonFixture.h"
#include "support/TestCase.h"
#include "tickets/TicketLines.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

#include <fcntl.h>
#include <unistd.h>

using namespace braidmere;
using namespace braidmere::test;

// Each test starts from a fresh database holding the customer ONEIL1, on whom the receipt tickets
// and the drawer report's orders are written.
class TestCheckoutScreens : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void drawerKickWritesTheSeries();
    void drawerKickWithoutAPortDoesNothing();
    void receiptPrinterChoice_data();
    void receiptPrinterChoice();
    void receiptWithoutAPrinter();
    void receiptReadBack();
    void drawerReportReadBack();
    void cashDrawerScreen();

private:
    // A database that does not start ends the test here with its error text, before the customer
    // is added.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addCustomer(QStringLiteral("ONEIL1"), QStringLiteral("O'Neil"));
    }
    // Registering the checkout screens also puts the tender panel on the customer screens: a later test
    // class starts without it.
    void tearDown() override { CustomerPanels::clear(); }
};

// The kick is written to one end of a pseudo-terminal pair and read back, byte for byte, from the
// other end.
void TestCheckoutScreens::drawerKickWritesTheSeries() {
    PtyPair pty(home());
    QVERIFY2(pty.ready(), "socat made no pseudo-terminal pair");
    // Non-blocking, so a read past what was written comes back short instead of hanging; O_NOCTTY
    // keeps the terminal from becoming the test process's controlling terminal.
    const int reader =
        ::open(QFile::encodeName(pty.readerEnd()).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY);
    QVERIFY(reader >= 0);
    // The guard closes the reader on every way out, including a failed QVERIFY that returns early.
    const auto closeReader = qScopeGuard([reader] { ::close(reader); });
    // The port setting is written before the kick is made and fired, so the kick opens the program
    // end of the pair.
    app().settings().setValue(keys::CashDrawerPort, pty.programEnd());

    CashDrawerKick kick;
    kick.OpenDrawer();
    QVERIFY(kick.isPortOpen());
    // 26 is the length of the expected series: 1 + 2 + 2 + 5 + 5 + 5 + 1 + 5 bytes.
    const QByteArray once = readBytes(reader, 26);
    const QByteArray expected = QByteArray::fromHex("4f"
                                                    "4141"
                                                    "4141"
                                                    "1b700040f0"
                                                    "1b700019fa"
                                                    "1b070a3207"
                                                    "07"
                                                    "1b070b3707");
    QCOMPARE(once, expected);
    // The second kick goes out on the port the first left open.
    kick.OpenDrawer();
    QCOMPARE(readBytes(reader, 26), expected);
    // After the two series one more byte is asked for and none comes: the kick wrote nothing
    // beyond them.
    QCOMPARE(readBytes(reader, 1), QByteArray());
}

// The port is a path under the test home that does not exist; the kick stays closed and shows no
// prompt, so the failure is silent.
void TestCheckoutScreens::drawerKickWithoutAPortDoesNothing() {
    app().settings().setValue(keys::CashDrawerPort, home() + QStringLiteral("/no-such-port"));
    CashDrawerKick kick;
    kick.OpenDrawer();
    QVERIFY(!kick.isPortOpen());
    QCOMPARE(prompts().shown().size(), 0);
}

// Each row gives the installed printer names, the configured setting and the name expected back;
// an empty expected name stands for the default printer.
void TestCheckoutScreens::receiptPrinterChoice_data() {
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("chosen");
    // Office Laser and PDF are passed over, and of the two receipt models the later one in the
    // list is chosen.
    QTest::newRow("the last model in the list wins")
        << QStringList{"Office Laser", "EPSON TM-T88", "Star TSP-700", "PDF"} << ""
        << "Star TSP-700";
    // A lower-case name and one with a trailing space both fail to match, so the choice falls back
    // to the default.
    QTest::newRow("names match exactly, case included") << QStringList{"epson tm-t88", "EPSON TM-T88 "} << ""
                                                        << "";
    QTest::newRow("no model: the default printer") << QStringList{"Office Laser"} << ""
                                                   << "";
    // A configured name is returned as it is, though it is not among the installed names.
    QTest::newRow("the setting wins") << QStringList{"EPSON TM-T88II"} << "Front Desk"
                                      << "Front Desk";
}

void TestCheckoutScreens::receiptPrinterChoice() {
    QFETCH(QStringList, installed);
    QFETCH(QString, configured);
    QFETCH(QString, chosen);
    QCOMPARE(ChooseReceiptPrinter(installed, configured), chosen);
}

// No receipt printer and no default printer on this machine: the receipt is offered in the print dialog
// and saved as a PDF; a printer that is named and missing is said once.
void TestCheckoutScreens::receiptWithoutAPrinter() {
    // The test programs see no printer on any machine (tests/support/TestMain.cpp): no receipt printer is
    // found and there is no default printer to take the job.
    QVERIFY(QPrinterInfo::availablePrinterNames().isEmpty());
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    const qint64 ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14), QStringLiteral("Baker"));
    const qint64 cut = addService({.name = QStringLiteral("Cut & Style"), .sales = "30", .onHand = 10});
    QVERIFY(AddTicketLine(ItemKind::Service, {ticket, cut, QStringLiteral("1"), {}}).ok());
    const Result<Receipt> receipt = Receipt::load(ticket);
    QVERIFY2(receipt.ok(), qPrintable(receipt.error()));

    const QString pdf = homeFile(QStringLiteral("saved receipt.pdf"));
    prompts().answerPrint(PrintTarget::pdf(pdf));
    // An empty printer name opens the print dialog, which the scripted prompt answers with a PDF
    // file.
    const Result<void> saved = PrintReceipt(receipt.value(), PrintTarget::printer(QString()));
    QVERIFY2(saved.ok(), qPrintable(saved.error()));
    QCOMPARE(prompts().shown().value(0).kind, QStringLiteral("print"));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("Salon Receipt")));
    QVERIFY(pdfText(pdf).contains(QStringLiteral("1 Cut & Style")));

    // A dialog answered with no target is a cancel, and the print returns an error instead of
    // writing a file.
    prompts().answerPrint(std::nullopt);
    const Result<void> cancelled = PrintReceipt(receipt.value(), PrintTarget::printer(QString()));
    QCOMPARE(cancelled.error(), QStringLiteral("no printer was chosen."));

    // Clearing the shown prompts lets the last check prove that a named, missing printer opens no
    // dialog at all.
    prompts().clearShown();
    const Result<void> missing =
        PrintReceipt(receipt.value(), PrintTarget::printer(QStringLiteral("Front Desk")));
    QCOMPARE(missing.error(), QStringLiteral("the printer \"Front Desk\" is not available."));
    QVERIFY(prompts().shown().isEmpty());
}

void TestCheckoutScreens::receiptReadBack() {
    const qint64 ticket = addTicket(QStringLiteral("ONEIL1"), QDate(2026, 3, 14), QStringLiteral("Baker"));
    const qint64 cut = addService({.name = QStringLiteral("Cut & Style"), .sales = "30", .onHand = 10});
    const qint64 gel = addProduct(
        {.name = QStringLiteral("O'Neil's Gel"), .sales = "10", .backBar = "4", .state = 5, .onHand = 10});
    QVERIFY(AddTicketLine(ItemKind::Service, {ticket, cut, QStringLiteral("1"), {}}).ok());
    QVERIFY(AddTicketLine(ItemKind::Product, {ticket, gel, QStringLiteral("2"), {}}).ok());
    // Sixty in cash, all of it tendered, with a one-dollar tip; settling against 59.40 leaves the
    // change and change-less-tip that the receipt prints.
    TicketTender tender;
    tender.cash = kCashWord;
    tender.cashAmount = *Money::parse(u"60");
    tender.tendered = tender.tenderTotal();
    tender.tips = *Money::parse(u"1");
    // 30 + (10 + 4) x 2 x 1.05 = 59.40; 0.60 change, less the tip -0.40.
    tender.settle(*Money::parse(u"59.4"));
    QVERIFY(tender.store(ticket).ok());

    const Result<Receipt> receipt = Receipt::load(ticket);
    QVERIFY2(receipt.ok(), qPrintable(receipt.error()));
    const QString pdf = homeFile(QStringLiteral("receipt.pdf"));
    const Result<void> printed = PrintReceipt(receipt.value(), PrintTarget::pdf(pdf));
    QVERIFY2(printed.ok(), qPrintable(printed.error()));

    QStringList lines;
    // Each PDF line is simplified so that runs of spaces collapse to one, and blank lines are
    // dropped, so the expected list can be matched exactly and in order.
    for (const QString& line : pdfText(pdf).split(u'\n')) {
        const QString simplified = line.simplified();
        if (!simplified.isEmpty())
            lines << simplified;
    }
    // The back bar total is 4 x 2 = 8.00, taxed at 5% to 0.40; the product tax is 5% of 20.00,
    // 1.00; the negative change-less-tip prints in parentheses.
    const QStringList expected{"Salon Receipt",
                               "____________________________________",
                               "CustomerID: ONEIL1",
                               "Employee: Baker",
                               "Customer Name: ONEIL1",
                               "1 Cut & Style $30.00",
                               "2 O'Neil's Gel $10.00",
                               "________________Back Bar____________",
                               "2 O'Neil's Gel $4.00",
                               "____________________________________",
                               "Product Total-> $20.00",
                               "Services Total-> $30.00",
                               "Back Bar Total-> $8.00",
                               "Product Tax Total-> $1.00",
                               "Service Tax Total-> $0.00",
                               "BB Tax Total-> $0.40",
                               "____________________________________",
                               "All Total: $59.40",
                               "Tendered: $60.00",
                               "_____________PaymentType____________",
                               "Cash $60.00",
                               "____________________________________",
                               "Change: $0.60",
                               "Tips: $1.00",
                               "Change-Tips: ($0.40)",
                               "Appt Date: 3/14/2026",
                               QStringLiteral("TicketID: %1").arg(ticket),
                               "Thank You !"};
    QCOMPARE(lines, expected);
}

// Three drawer rows and four orders over two days, read back from the printed drawer balance
// summary.
void TestCheckoutScreens::drawerReportReadBack() {
    // The 14th: starting cash 100 and later a petty-cash row of 20; three tickets. The 15th: one ticket.
    for (const auto& [cash, petty, date] :
         {std::tuple{"100", "0", "2026-03-14"}, std::tuple{"0", "20", "2026-03-14"},
          std::tuple{"150", "5", "2026-03-15"}})
        insertRow(
            QStringLiteral("INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, ?)"),
            {money(cash), money(petty), QString::fromLatin1(date)});
    // date, AllTotal, Change (handed back), AmountTendered, CashAMT: the 12.50 was paid by card.
    for (const auto& [date, total, change, tendered, cash] :
         {std::tuple{"2026-03-14", "50", "0", "50", "50"}, std::tuple{"2026-03-14", "30", "5", "35", "35"},
          std::tuple{"2026-03-14", "12.5", "0", "12.5", "0"},
          std::tuple{"2026-03-15", "40", "1", "41", "41"}})
        insertRow(QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate, AllTotal, Change, ChangeDue, "
                                 "AmountTendered, CashAMT) VALUES ('ONEIL1', ?, ?, ?, ?, ?, ?)"),
                  {QString::fromLatin1(date), money(total), money(change), money(change), money(tendered),
                   money(cash)});

    // The date range spans all of March, so both days fall inside it.
    CashDrawerBalanceScreen screen;
    screen.dtBeginDate->setDate(QDate(2026, 3, 1));
    screen.dtEndDate->setDate(QDate(2026, 3, 31));
    // The printed report is set up before the click, so the report's print prompt is answered with
    // drawer.pdf.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("drawer.pdf")));
    screen.cmdSummary->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));

    const QStringList lines = printed.lines();
    QVERIFY(lines.contains(QStringLiteral("Daily Cash Balances from Cash Drawer")));
    // The drawer holds the cash only: on the 14th 100 + 85 in cash - 5 handed back, the card's 12.50 not.
    const qsizetype first =
        lines.indexOf(QStringLiteral("3/14/2026 $100.00 $0.00 $92.50 $97.50 $5.00 $180.00"));
    // The report's title comes before the rows, so a found row sits past index 0; on failure the
    // whole report is printed.
    QVERIFY2(first > 0, qPrintable(lines.join(u'\n')));
    // The 14th's petty-cash row is a row of its own: 0 - 20 = -20, shown in parentheses.
    QCOMPARE(lines.value(first + 1), QStringLiteral("3/14/2026 $0.00 $20.00 ($20.00)"));
    // 150 + 41 - 1 - 5 = 185.
    QCOMPARE(lines.value(first + 2), QStringLiteral("3/15/2026 $150.00 $5.00 $40.00 $41.00 $1.00 $185.00"));
    // Sum 345.00 over two dates: an average of 172.50; petty cash 25.
    const QString footer = lines.mid(first + 3).join(u'\n');
    // 180 - 20 + 185 = 345 over the three rows; the three rows count as two dates, hence the
    // average of 172.50.
    QVERIFY2(footer.contains(QStringLiteral("Totals: Cash Balance In Drawer By Date(s) $345.00")),
             qPrintable(footer));
    QVERIFY(footer.contains(QStringLiteral("Totals:Cash Balance Averages In Drawer By Date(s) $172.50")));
    QVERIFY(footer.contains(QStringLiteral("Count Of all Dates 2")));
    QVERIFY(footer.contains(QStringLiteral("Sum Petty Cash $25.00")));
}

void TestCheckoutScreens::cashDrawerScreen() {
    // The 12th has a NULL petty cash, which the load turns into 0.
    insertRow(
        QStringLiteral(
            "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, NULL, '2026-03-12')"),
        {money("100")});
    insertRow(
        QStringLiteral(
            "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, '2026-03-13')"),
        {money("120"), money("7.5")});
    // Registered, the main window's Cash Drawer entries open it by name.
    ScreenRegistry& registry = ScreenRegistry::instance();
    registerCheckoutScreens(registry);
    QVERIFY(registry.isRegistered(QStringLiteral("CashDrawer")));
    QVERIFY(registry.isRegistered(QStringLiteral("FrmCashDrawerBal")));
    // The registry gives back the screen it keeps under the name, cast to the drawer screen; a
    // null here means another type was registered.
    auto* screen = qobject_cast<CashDrawerScreen*>(registry.screen(QStringLiteral("CashDrawer")));
    QVERIFY(screen);
    screen->load();
    // The load stored 0 for the empty petty cash; the newest day shows first.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM CashDrawer WHERE PettyCash IS NULL")).toInt(), 0);
    // Txtfields[1] holds the date in month/day/year and Txtfields[0] the cash as currency.
    QCOMPARE(screen->Txtfields[1]->text(), QStringLiteral("3/13/2026"));
    QCOMPARE(screen->Txtfields[0]->text(), QStringLiteral("$120.00"));
    QCOMPARE(screen->grdDataGrid->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Cash In Drawer"));

    // A day added with an empty petty cash stores 0.00.
    screen->findChild<QPushButton*>(QStringLiteral("cmdAdd"))->click();
    screen->Txtfields[0]->setText(QStringLiteral("80"));
    screen->Txtfields[1]->setText(QStringLiteral("3/14/2026"));
    // Update writes the new day with the petty cash left empty.
    screen->findChild<QPushButton*>(QStringLiteral("cmdUpdate"))->click();
    QCOMPARE(
        valueOf(QStringLiteral("SELECT CashDrawer || '|' || PettyCash FROM CashDrawer WHERE CashDrawerDate = "
                               "'2026-03-14'"))
            .toString(),
        QStringLiteral("%1|0").arg(money("80")));

    // Delete asks nothing.
    screen->findChild<QPushButton*>(QStringLiteral("cmdFirst"))->click();
    // Newest first, so the first record is the day just added.
    QCOMPARE(screen->Txtfields[1]->text(), QStringLiteral("3/14/2026"));
    screen->findChild<QPushButton*>(QStringLiteral("cmdDelete"))->click();
    // Three rows before the delete, two after, with no prompt answered.
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM CashDrawer")).toInt(), 2);
    QCOMPARE(valueOf(QStringLiteral("SELECT count(*) FROM CashDrawer WHERE CashDrawerDate = '2026-03-14'"))
                 .toInt(),
             0);
    // Picture8 shows exactly one message, which is taken so no later check sees it.
    screen->Picture8->click();
    QCOMPARE(prompts().takeMessages().size(), 1);
    screen->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
}

BRAIDMERE_TEST(TestCheckoutScreens)
#include "TestCheckoutScreens.moc"
