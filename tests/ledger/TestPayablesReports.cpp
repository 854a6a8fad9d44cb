// The payables report by due dates and the payees of every invoice, printed to PDF and read back, and the
// report screen's checks of its two dates.
#include "ledger/PayablesReport.h"
#include "ledger/PayablesTesting.h"
#include "ledger/screens/PayablesReportScreen.h"
#include "report/screens/ReportWindow.h"
#include "support/PrintedReport.h"

#include <QLineEdit>

using namespace braidmere;
using namespace braidmere::test;

// setUp's four invoices are due 4/29, 4/30, 5/15 and 5/16 of 2026, so the edges of a range can be
// seen.
class TestPayablesReports : public PayablesScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void rangeOfDueDates();
    void firstDayAfterLast();
    void datesChecked_data();
    void datesChecked();
    void clearEmptiesBothBoxes();
    void payeesOfEveryInvoice();

private:
    void setUp() override {
        startLedger();
        addInvoice({3, "Miller Supply", "INV-7", "2026-04-30", "250", "50", "175"});
        // Miller's 30-day payment of $25 (250000 units) is written straight to the table, so its
        // card shows a dated payment line.
        writeOrFail(
            QStringLiteral("UPDATE Supplier SET Date1 = '2026-05-10', Paid1 = 250000 WHERE BusinessID = 3"),
            {});
        // The eighth value gives Zeta Beauty SupplierID 7; the other invoices print SupplierID 0.
        addInvoice({12, "Zeta Beauty", "Z-1001", "2026-05-15", "80", "0", "80", 7});
        // The apostrophe in the name goes through the report's query and printing as plain text.
        addInvoice({21, "O'Neil Salon Goods", "ON-55", "2026-05-16", "40.5", "0", "40.5"});
        addInvoice({22, "Early Goods", "E-1", "2026-04-29", "10", "0", "10"});
    }
    PayablesReportScreen* openScreen() {
        // Null if the registry shows something that is not a PayablesReportScreen; callers check
        // for it.
        return qobject_cast<PayablesReportScreen*>(registry().show(screens::frmfindpayablesreport));
    }
    // Fills both date boxes and clicks Find while PrintedReport watches for "Payables Report". It
    // returns the text lines read back from the PDF. It returns instead one line saying why
    // nothing printed, or an empty list if the screen did not open.
    QStringList printFor(const QString& first, const QString& last) {
        PayablesReportScreen* screen = openScreen();
        if (!screen)
            return {};
        screen->firstDateBox()->setText(first);
        screen->lastDateBox()->setText(last);
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("payables.pdf")),
                                    QStringLiteral("Payables Report"));
        screen->findButton()->click();
        if (!printed.printed())
            return {QStringLiteral("not printed: ") + printed.error()};
        return printed.lines();
    }
};

void TestPayablesReports::rangeOfDueDates() {
    // The first date has a two-digit year and the last a four-digit one; both forms are accepted.
    const QStringList lines = printFor(QStringLiteral("4/30/26"), QStringLiteral("5/15/2026"));
    // The day before and the day after the range are left out; the last day is listed. A card stands
    // whole on its page, and two do not fit on one.
    const QStringList expected{
        QStringLiteral("Payables Report"),
        QStringLiteral("Pg# 1 Saturday, March 14, 2026"),
        QStringLiteral("Total Pgs 2"),
        QStringLiteral("SupplierID: 0"),
        QStringLiteral("InvoiceNumber: INV-7"),
        QStringLiteral("BusinessID: 3"),
        QStringLiteral("SupplierID1: 3"),
        QStringLiteral("Name: Miller Supply"),
        QStringLiteral("Address: 1 Main St"),
        QStringLiteral("City: Dayton"),
        QStringLiteral("State: OH"),
        QStringLiteral("Zip: 45402"),
        QStringLiteral("Phone: 555-0100"),
        QStringLiteral("Amount Invoiced: $250.00"),
        QStringLiteral("Due Date: 4/30/2026"),
        QStringLiteral("Paid To date: $50.00"),
        QStringLiteral("Date: 5/10/2026 Paid 30: $25.00"),
        QStringLiteral("Date: Paid 60:"),
        QStringLiteral("Date: Paid 90:"),
        QStringLiteral("Balance Due: $175.00"),
        QStringLiteral("Pg# 2 Saturday, March 14, 2026"),
        QStringLiteral("Total Pgs 2"),
        QStringLiteral("SupplierID: 7"),
        QStringLiteral("InvoiceNumber: Z-1001"),
        QStringLiteral("BusinessID: 12"),
        QStringLiteral("SupplierID1: 12"),
        QStringLiteral("Name: Zeta Beauty"),
        QStringLiteral("Address: 1 Main St"),
        QStringLiteral("City: Dayton"),
        QStringLiteral("State: OH"),
        QStringLiteral("Zip: 45402"),
        QStringLiteral("Phone: 555-0100"),
        QStringLiteral("Amount Invoiced: $80.00"),
        QStringLiteral("Due Date: 5/15/2026"),
        QStringLiteral("Paid To date: $0.00"),
        QStringLiteral("Date: Paid 30:"),
        QStringLiteral("Date: Paid 60:"),
        QStringLiteral("Date: Paid 90:"),
        QStringLiteral("Balance Due: $80.00"),
    };
    // On a mismatch, all printed lines are shown in the failure.
    QVERIFY2(lines == expected, qPrintable(lines.join(u'\n')));
    // A good range shows no prompt besides the report.
    QCOMPARE(prompts().messages(), QStringList());
}

void TestPayablesReports::firstDayAfterLast() {
    // A first date after the last is not refused. The report prints only its heading on a single
    // page, with no cards.
    const QStringList lines = printFor(QStringLiteral("5/16/2026"), QStringLiteral("4/29/2026"));
    QCOMPARE(lines,
             (QStringList{QStringLiteral("Payables Report"), QStringLiteral("Pg# 1 Saturday, March 14, 2026"),
                          QStringLiteral("Total Pgs 1")}));
}

void TestPayablesReports::datesChecked_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    // Each message starts with a blank and is matched exactly.
    QTest::newRow("both empty") << ""
                                << ""
                                << " You must enter a range of dates.";
    QTest::newRow("the last empty") << "4/30/2026"
                                    << ""
                                    << " You must enter the last date of the range.";
    QTest::newRow("the first empty") << ""
                                     << "4/30/2026"
                                     << " You must enter the first date of the range.";
    // April has 30 days, so 4/31/2026 is refused like text that is no date.
    QTest::newRow("the first no date") << "4/31/2026"
                                       << "5/15/2026"
                                       << " The first date \"4/31/2026\" is not a date.";
    // Text with an apostrophe in a date box is quoted back in the message as typed.
    QTest::newRow("the last no date") << "4/30/2026"
                                      << "O'Neil"
                                      << " The last date \"O'Neil\" is not a date.";
}

void TestPayablesReports::datesChecked() {
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    PayablesReportScreen* screen = openScreen();
    QVERIFY(screen);
    screen->firstDateBox()->setText(first);
    screen->lastDateBox()->setText(last);
    screen->findButton()->click();
    QCOMPARE(prompts().messages(), QStringList{message});
    QCOMPARE(prompts().shown().size(), 1); // no report
    // After a refusal, both boxes keep what was typed.
    QCOMPARE(screen->firstDateBox()->text(), first);
    QCOMPARE(screen->lastDateBox()->text(), last);
}

void TestPayablesReports::clearEmptiesBothBoxes() {
    PayablesReportScreen* screen = openScreen();
    QVERIFY(screen);
    screen->firstDateBox()->setText(QStringLiteral("4/30/2026"));
    screen->lastDateBox()->setText(QStringLiteral("5/15/2026"));
    // Clear works whatever the boxes hold, here two valid dates.
    screen->clearButton()->click();
    QCOMPARE(screen->firstDateBox()->text(), QString());
    QCOMPARE(screen->lastDateBox()->text(), QString());
}

void TestPayablesReports::payeesOfEveryInvoice() {
    // The reports menu's rows for the layout: every invoice.
    Result<ReportData> rows = ReportData::read(
        GetConnection(),
        {QStringLiteral("SELECT SupplierID, Name, Address, City, State, Zip, Phone FROM Supplier"), {}});
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    // PrintedReport watches for the title "DTRSuppliersPayables", while the heading printed on the
    // page reads "Suppliers from Payables".
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("payees.pdf")),
                                QStringLiteral("DTRSuppliersPayables"));
    ReportWindow::showReport(SuppliersPayablesReport::layout(), rows.value());
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QStringList expected{QStringLiteral("Suppliers from Payables"),
                         QStringLiteral("Pg# 1 Saturday, March 14, 2026"), QStringLiteral("Total Pgs 1")};
    // A name wider than its column goes on over further lines.
    for (const auto& [id, name, more] :
         {std::tuple("0", "Miller Supply", ""), std::tuple("7", "Zeta Beauty", ""),
          std::tuple("0", "O'Neil Salon", "Goods"), std::tuple("0", "Early Goods", "")}) {
        expected << QStringLiteral("SupplierID CompanyName Address City Region Postal Code")
                 << QStringLiteral("%1 %2 1 Main St Dayton OH 45402")
                        .arg(QLatin1String(id), QString::fromUtf8(name));
        // more is an empty literal for every invoice but O'Neil's, so *more is then '\0' and no
        // line is added.
        if (*more)
            expected << QString::fromLatin1(more);
        expected << QStringLiteral("Phone") << QStringLiteral("555-0100");
    }
    QCOMPARE(printed.lines(), expected);
}

BRAIDMERE_TEST(TestPayablesReports)
#include "TestPayablesReports.moc"
