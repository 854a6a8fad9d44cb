// The reports menu: its 46 entries as the board shows them, which are open to use, and what each kind of
// entry does: open a screen (setting its frames or buttons), run a query into a report modal, and count
// into a report on a connection of its own, only when something was found.
#include "core/AppContext.h"
#include "core/Money.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "report/screens/ReportWindow.h"
#include "reports/screens/GiftBalancesScreen.h"
#include "reports/screens/ReportsMenuScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The three kinds of entry, matched in boardHoldsEveryEntry to reportsmenu::Action: Open to
// OpenScreen, Report to QueryReport and Count to CountReport.
enum class Does { Open, Report, Count };

// One board entry: the button's object name, its text exactly as shown with odd spacing and
// characters included, what it does, and the screen or layout it targets.
struct Expected {
    const char* label;
    const char* caption;
    Does does;
    const char* target;
};

// The board as the menu's table lists it, column by column from the top.
const Expected kEntries[] = {
    {"Label32", "Employee History of Customers", Does::Open, "frmEmpHistory"},
    {"Label34", "Employee History of Customers W/O TX  and +  WO Discounts", Does::Open, "FrmCustHistEmp"},
    {"Label35", "Employee History of customer sales + WO Tax + WITH discounts", Does::Open,
     "frmCustHistEmp2"},
    {"Label8", "Employee Earnings and Commissions screen", Does::Open, "Form20"},
    {"Label4", "Employee Database", Does::Report, "DataReport7A"},
    {"Label7", "Sales totals and sales taxes for products and services sold", Does::Open, "Form8"},
    {"Label47", "Daily Sales History With Details", Does::Open, "frmCustHistEmp3"},
    {"Label45", "Sales Taxes Report by date Range", Does::Open, "frmTaxBreakdown"},
    {"Label46", "BackBar Taxes Report by date Range", Does::Open, "frmBBTaxes"},
    {"Label12", "Only Solicit Report |", Does::Report, "ActRptSolicit"},
    {"Label9", "Only Active Report  ", Does::Report, "ActiveRPTOnly"},
    {"Label13", "Combined Active and Solicit Report", Does::Report, "ActiveRPT"},
    {"Label37", "Cash,Check, CC totals of Tickets", Does::Open, "FrmPaymentTypeOLD"},
    {"Label16", "Cash,Check, CC totals of Payment Amts", Does::Open, "frmBRDX"},
    {"Label18", "Cash Drawer Balances Daily and by  Range of dates", Does::Open, "FrmCashDrawerBal"},
    {"Label3", "Report of Payables by Dates", Does::Open, "frmfindpayablesreport"},
    {"Label19", "Heard about us report", Does::Count, "rptheardabotus"},
    {"Label29", "Referral Report", Does::Count, "DataReportCustomers5"},
    {"Label31", "Salon Suppliers", Does::Report, "DTRSuppliersSalon"},
    {"Label49", "Service List", Does::Report, "DataReportServicesMenu"},
    {"Label28", "Vendors From Payables", Does::Report, "DTRSuppliersPayables"},
    {"Label24", "Gross and Net Product Profit Margins", Does::Open, "frmRpt1"},
    {"Label50", "Net Product Profit Report W/Details", Does::Open, "frmnetprofit"},
    {"Label2", "Report Of Services sold by dates", Does::Open, "frmCRReports5"},
    {"Label11", "Inventory by Category", Does::Open, "frmProductsRpt"},
    {"Label5", "Report of Inventory", Does::Report, "DataReport3"},
    {"Label25", "Totals of Inventory", Does::Report, "DataReport9"},
    {"Label22", "Inventory Markups", Does::Report, "DTRProductsNet"},
    {"Label6", "Report Of Products sold by dates", Does::Open, "frmCRReports5"},
    {"Label26", "Reorder Levels", Does::Report, "DataReport9"},
    {"Label48", "Bulk Emailer", Does::Open, "frmSendMail"},
    {"Label36", "Gift Log Reports", Does::Open, "frmSearch"},
    {"Label38", "Package Reports", Does::Open, "FrmPackagesRpt"},
    {"Label17", "Individual Gift Certificate Balances ", Does::Open, "frmCustBalances"},
    {"Label15", "Carry Over Gift Balances", Does::Report, "DTRGiftCertBalances"},
    {"Label23", "Customer History With Sales Taxes", Does::Open, "frmDataEnv"},
    {"Label20", "Purge Gift Carryover Balances", Does::Open, "FrmPurge"},
    {"Label1", "Report  of Tickets by dates", Does::Open, "Form2"},
    {"Label33", "Customer History W/O sales taxes", Does::Open, "frmCustHistoryWOTX"},
    {"Label10", "Customer Retention report", Does::Open, "frmCRReports5"},
    {"Label21", "Customer Email", Does::Report, "DTREmail"},
    {"Label44", "Customer Database", Does::Report, "DataReportCustomers"},
    {"Label27", "Find Open and Closed tickets", Does::Open, "FrmOpenClosedTickets"},
    {"Label40", "Customers Birthmonths Report", Does::Open, "Birthdays"},
    {"Label43", "Childrens Birthmonth Report", Does::Open, "FrmChildBirthday"},
    {"Label14", "SALON", Does::Report, "DTRPaymentTotals"},
};

// Compared whole, carriage return and line feed included, with the message a counting entry gives
// when nothing is counted.
const QString kNoRows = QStringLiteral("No report will be generated.\r\nNo matching records were found.");

// A stand-in for a screen built elsewhere, with the controls the menu sets on it.
void registerStandIn(const QString& name, const QStringList& controls = {}, const QString& nestedIn = {}) {
    // The factory makes a QWidget with one empty child per name. The child named nestedIn becomes
    // the parent of every control listed after it, while those before it stay on the screen
    // itself. For {Frame1, Frame2, Frame3} nested in Frame2, Frame1 and Frame2 sit on the screen
    // and Frame3 inside Frame2. Both lists are captured by value, so the factory can run long
    // after this call returns.
    ScreenRegistry::instance().add({name, ScreenMode::Window, ScreenInstances::Shared, [controls, nestedIn] {
                                        auto* screen = new QWidget;
                                        QWidget* outer = nullptr;
                                        for (const QString& control : controls) {
                                            QWidget* parent = control != nestedIn && outer ? outer : screen;
                                            auto* child = new QWidget(parent);
                                            child->setObjectName(control);
                                            if (control == nestedIn)
                                                outer = child;
                                        }
                                        return screen;
                                    }});
}

// A layout that prints each row's mode and cnt, and their total, standing in for one not designed yet.
ReportDefinition countLayout(const QString& name) {
    using namespace rpt;
    // Each detail row prints mode then cnt, read back from the PDF as one line such as "friend 2".
    // The footer prints Total and the Function over cnt, read as "total 5" once lower-cased.
    return ReportDefinition{
        .name = name,
        .title = name,
        .detail = {.height = 260,
                   .items = {Field{.field = QStringLiteral("mode"), .rect = {0, 0, 3000, 240}},
                             Field{.field = QStringLiteral("cnt"), .rect = {3200, 0, 1000, 240}}}},
        .reportFooter = {.height = 260,
                         .items = {Label{.caption = QStringLiteral("Total"), .rect = {0, 0, 3000, 240}},
                                   Function{.field = QStringLiteral("cnt"), .rect = {3200, 0, 1000, 240}}}},
    };
}

// Prints CompanyName with Active and Solicit through the yes/no format, so 1 reads Yes and 0 reads
// No, giving lines such as "Young Yes No".
ReportDefinition customerLayout(const QString& name) {
    using namespace rpt;
    return ReportDefinition{
        .name = name,
        .title = name,
        .detail = {.height = 260,
                   .items = {Field{.field = QStringLiteral("CompanyName"), .rect = {0, 0, 3000, 240}},
                             Field{.field = QStringLiteral("Active"),
                                   .rect = {3200, 0, 1000, 240},
                                   .format = fmt::yesNo},
                             Field{.field = QStringLiteral("Solicit"),
                                   .rect = {4400, 0, 1000, 240},
                                   .format = fmt::yesNo}}},
    };
}

} // namespace

// Each slot starts on a fresh database with the reports screens registered; no host window is set.
class TestReportsMenu : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void boardHoldsEveryEntry();
    void onlyBuiltEntriesAreOpen();
    void entryOpensOnceItsScreenIsRegistered();
    void opensTheBalancesScreen();
    void setsTheFramesOfTheSalesScreen();
    void ticketsEntryLeavesTheTicketSearch();
    void profitScreensCloseEachOther();
    void missingControlIsReported();
    void countingEntries_data();
    void countingEntries();
    void countingEntryFindsNothing();
    void countingRunsOnAConnectionOfItsOwn();
    void queryEntryShowsEveryRowModal();
    void queryEntryWithNoRowsStillShowsTheReport();
    void failingQueryIsReported();
    void markupsOverAFractionalStock();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerReportsScreens(ScreenRegistry::instance());
    }
    // Clears every layout, including any a slot added, so none carries into the next slot.
    void tearDown() override { ReportLayouts::instance().clear(); }

    // Null when the registry gives no ReportsMenuScreen under that name.
    ReportsMenuScreen* openMenu() {
        auto* menu =
            qobject_cast<ReportsMenuScreen*>(ScreenRegistry::instance().show(ReportsMenuScreen::kName));
        return menu;
    }
    // Null when no button under the menu has that object name.
    static QPushButton* entry(QWidget* menu, const char* label) {
        return menu->findChild<QPushButton*>(QString::fromLatin1(label));
    }
    // heard and referred may be null QString variants to store NULL; Active and Solicit default to
    // 0.
    void addCustomer(const QString& id, const QString& last, const QVariant& heard, const QVariant& referred,
                     int active = 0, int solicit = 0) {
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO Customers (CustomerID, CompanyName, HeardAboutUs, ReferredBy, Active, "
                   "Solicit) VALUES (?, ?, ?, ?, ?, ?)"),
               {id, last, heard, referred, active, solicit});
    }
};

// The board holds 46 buttons named Label plus digits. The pattern leaves out the Command1 close
// button, and the headings are QLabels, so neither counts. Each button's text, target and action
// must match its row in kEntries. Label14 and Command1 are hidden, yet a click from code still
// acts: Command1 closes the menu.
void TestReportsMenu::boardHoldsEveryEntry() {
    ReportsMenuScreen* menu = openMenu();
    QVERIFY(menu);
    QCOMPARE(menu->windowTitle(), QStringLiteral("Reports"));
    QCOMPARE(menu->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^Label\\d+$"))).size(), 46);
    for (const Expected& expected : kEntries) {
        QPushButton* button = entry(menu, expected.label);
        QVERIFY2(button, expected.label);
        QCOMPARE(button->text(), QString::fromLatin1(expected.caption));
        // The entry is looked up by the same object name and dereferenced, so every label in
        // kEntries must be known to reportsmenu.
        const reportsmenu::Entry* e = reportsmenu::find(QString::fromLatin1(expected.label));
        QCOMPARE(e->target, QString::fromLatin1(expected.target));
        const auto action = expected.does == Does::Open     ? reportsmenu::Action::OpenScreen
                            : expected.does == Does::Report ? reportsmenu::Action::QueryReport
                                                            : reportsmenu::Action::CountReport;
        QCOMPARE(e->action, action);
    }
    const char* headings[][2] = {
        {"Label30", "EMPLOYEES"}, {"Label41", "SALON"}, {"Label39", "SALON"}, {"Label42", "CUSTOMERS"}};
    for (const auto& heading : headings) {
        auto* label = menu->findChild<QLabel*>(QString::fromLatin1(heading[0]));
        QVERIFY2(label, heading[0]);
        QCOMPARE(label->text(), QString::fromLatin1(heading[1]));
    }
    // Drawn outside the window: the close button and the payment totals entry are never seen.
    QVERIFY(entry(menu, "Label14")->isHidden());
    QVERIFY(entry(menu, "Command1")->isHidden());
    entry(menu, "Command1")->click();
    QVERIFY(!ScreenRegistry::instance().isOpen(ReportsMenuScreen::kName));
}

// An entry is enabled only when its target exists: a registered screen for Open entries, a layout
// for the other two kinds. Disabled entries carry notAvailableText as tooltip and enabled ones
// none. A target shared by several entries, such as frmCRReports5 for Label2, Label6 and Label10,
// enables all of them.
void TestReportsMenu::onlyBuiltEntriesAreOpen() {
    // Of the screens the menu opens, this folder has built the balances, gross margin, products by category,
    // sales-by-dates, sales counts, tickets-by-dates and payment types screens, and the layouts of the
    // board's customer, vendor, service, stock and balance lists.
    ReportsMenuScreen* menu = openMenu();
    const QStringList builtHere{"frmCustBalances",
                                "frmRpt1",
                                "frmProductsRpt",
                                "Form8",
                                "frmCRReports5",
                                "Form2",
                                "frmBRDX",
                                "FrmPaymentTypeOLD",
                                "ActRptSolicit",
                                "ActiveRPTOnly",
                                "ActiveRPT",
                                "rptheardabotus",
                                "DataReportCustomers5",
                                "DTRSuppliersSalon",
                                "DataReportServicesMenu",
                                "DataReport3",
                                "DataReport9",
                                "DTRProductsNet",
                                "DTRGiftCertBalances",
                                "DTREmail",
                                "DataReportCustomers",
                                "DTRPaymentTotals"};
    for (const Expected& expected : kEntries) {
        QPushButton* button = entry(menu, expected.label);
        const bool built = builtHere.contains(QLatin1String(expected.target));
        QCOMPARE(button->isEnabled(), built);
        QCOMPARE(button->toolTip(), built ? QString() : ReportsMenuScreen::notAvailableText());
    }
    // Checked only for the phrase, ignoring letter case.
    QVERIFY(ReportsMenuScreen::notAvailableText().contains(QStringLiteral("not available yet"),
                                                           Qt::CaseInsensitive));
}

// A screen registered while the menu is open enables its entry at once, without reopening. A
// layout is looked up when the menu is shown, so Label19 stays disabled until the menu is closed
// and shown again after its layout is added.
void TestReportsMenu::entryOpensOnceItsScreenIsRegistered() {
    ReportsMenuScreen* menu = openMenu();
    QVERIFY(!entry(menu, "Label20")->isEnabled());
    registerStandIn(QStringLiteral("FrmPurge"));
    QVERIFY(entry(menu, "Label20")->isEnabled());
    QVERIFY(entry(menu, "Label20")->toolTip().isEmpty());
    entry(menu, "Label20")->click();
    QVERIFY(ScreenRegistry::instance().isOpen(QStringLiteral("FrmPurge")));
    // The menu stays open and usable beside it.
    QVERIFY(ScreenRegistry::instance().isOpen(ReportsMenuScreen::kName));

    // A layout added later is found when the menu is next shown.
    ReportLayouts::instance().clear();
    menu->close();
    menu = openMenu();
    QVERIFY(!entry(menu, "Label19")->isEnabled());
    ReportLayouts::instance().add(QStringLiteral("rptheardabotus"),
                                  [] { return countLayout(QStringLiteral("rptheardabotus")); });
    menu->close();
    menu = openMenu();
    QVERIFY(entry(menu, "Label19")->isEnabled());
}

// Label17 opens the balances screen; its first open instance must be a GiftBalancesScreen with
// that title.
void TestReportsMenu::opensTheBalancesScreen() {
    ReportsMenuScreen* menu = openMenu();
    entry(menu, "Label17")->click();
    auto* balances = qobject_cast<GiftBalancesScreen*>(
        ScreenRegistry::instance().openInstances(GiftBalancesScreen::kName).value(0));
    QVERIFY(balances);
    QCOMPARE(balances->windowTitle(), QStringLiteral("Customers' Gift Certificate Balances"));
}

// The sales screen's frames are built with Frame3 inside Frame2. isVisibleTo(screen) counts hidden
// ancestors, so a frame not hidden itself still reads as not shown while its parent is hidden.
void TestReportsMenu::setsTheFramesOfTheSalesScreen() {
    // The product-sales frame sits inside the service-sales frame.
    registerStandIn(QStringLiteral("frmCRReports5"),
                    {QStringLiteral("Frame1"), QStringLiteral("Frame2"), QStringLiteral("Frame3")},
                    QStringLiteral("Frame2"));
    ReportsMenuScreen* menu = openMenu();
    // The checks read this one instance; the clicks below are expected to act on it.
    QWidget* screen = ScreenRegistry::instance().screen(QStringLiteral("frmCRReports5"));
    const auto shown = [&](const char* frame) {
        return screen->findChild<QWidget*>(QString::fromLatin1(frame))->isVisibleTo(screen);
    };

    // Services sold shows only the service-sales frame, Frame2.
    entry(menu, "Label2")->click(); // services sold
    QVERIFY(ScreenRegistry::instance().isOpen(QStringLiteral("frmCRReports5")));
    QVERIFY(!shown("Frame1"));
    QVERIFY(shown("Frame2"));
    QVERIFY(!shown("Frame3"));

    entry(menu, "Label10")->click(); // retention: only the service-sales frame goes
    QVERIFY(!shown("Frame2"));
    QVERIFY(!shown("Frame1"));

    // Products sold sets only its own frame, which stays inside the hidden service-sales frame.
    entry(menu, "Label6")->click();
    // Frame3 is not hidden itself, yet stays unseen inside the hidden Frame2.
    QVERIFY(!screen->findChild<QWidget*>(QStringLiteral("Frame3"))->isHidden());
    QVERIFY(!shown("Frame3"));
    QVERIFY(!shown("Frame2"));
}

// Form2 is opened first with Command7 hidden. The tickets entry then hides Command1 and shows
// Command7 on that same open instance.
void TestReportsMenu::ticketsEntryLeavesTheTicketSearch() {
    registerStandIn(QStringLiteral("Form2"), {QStringLiteral("Command1"), QStringLiteral("Command7")});
    ReportsMenuScreen* menu = openMenu();
    // Already open from elsewhere with the tips search in view.
    QWidget* form2 = ScreenRegistry::instance().show(QStringLiteral("Form2"));
    form2->findChild<QWidget*>(QStringLiteral("Command7"))->hide();
    entry(menu, "Label1")->click();
    QVERIFY(form2->findChild<QWidget*>(QStringLiteral("Command1"))->isHidden());
    QVERIFY(!form2->findChild<QWidget*>(QStringLiteral("Command7"))->isHidden());
}

// The two profit screens exclude each other: opening one closes the other and also the open window
// named Margins or rptNetProfit2. Margins is made after frmRpt1 opens, so the net profit click
// must close both; rptNetProfit2 is made after frmnetprofit opens, for the reverse.
void TestReportsMenu::profitScreensCloseEachOther() {
    registerStandIn(QStringLiteral("frmRpt1"));
    registerStandIn(QStringLiteral("frmnetprofit"));
    ScreenRegistry& registry = ScreenRegistry::instance();
    ReportsMenuScreen* menu = openMenu();
    const auto reportWindow = [](const char* name) {
        auto* window = new QWidget;
        // WA_DeleteOnClose turns a close into deleteLater, so the QPointer goes null only once
        // events are processed, which is why QTRY_VERIFY waits on it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QString::fromLatin1(name));
        window->show();
        return QPointer<QWidget>(window);
    };

    entry(menu, "Label24")->click();
    QPointer<QWidget> margins = reportWindow("Margins");
    QVERIFY(registry.isOpen(QStringLiteral("frmRpt1")));
    entry(menu, "Label50")->click();
    QVERIFY(registry.isOpen(QStringLiteral("frmnetprofit")));
    QVERIFY(!registry.isOpen(QStringLiteral("frmRpt1")));
    QTRY_VERIFY(margins.isNull());

    QPointer<QWidget> netProfit = reportWindow("rptNetProfit2");
    entry(menu, "Label24")->click();
    QVERIFY(registry.isOpen(QStringLiteral("frmRpt1")));
    QVERIFY(!registry.isOpen(QStringLiteral("frmnetprofit")));
    QTRY_VERIFY(netProfit.isNull());
}

// The registered sales screen lacks Frame3, which the services entry sets. The click ends in one
// error message naming the screen and the control, titled with the entry's caption, and the screen
// is not left open.
void TestReportsMenu::missingControlIsReported() {
    registerStandIn(QStringLiteral("frmCRReports5"), {QStringLiteral("Frame1"), QStringLiteral("Frame2")});
    ReportsMenuScreen* menu = openMenu();
    entry(menu, "Label2")->click();
    QCOMPARE(prompts().takeMessages(),
             QStringList{QStringLiteral("An unexpected error has occured: The screen frmCRReports5 has no "
                                        "control Frame3.")});
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Report Of Services sold by dates"));
    QVERIFY(!ScreenRegistry::instance().isOpen(QStringLiteral("frmCRReports5")));
}

// With heard set the answers go into HeardAboutUs, otherwise into ReferredBy; the other column
// stays NULL.
void TestReportsMenu::countingEntries_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("heard");
    QTest::newRow("heard about us") << "Label19"
                                    << "rptheardabotus" << true;
    QTest::newRow("referrals") << "Label29"
                               << "DataReportCustomers5" << false;
}

// Five customers answer Radio, Friend, friend, an empty text and O'Neil & Sons, and C9 answers
// neither. The count merges Friend and friend into 2, prints the empty answer as a line with only
// its count, skips C9's NULL and totals 5. Lines are lower-cased before the compare, so which
// spelling of friend prints does not matter.
void TestReportsMenu::countingEntries() {
    QFETCH(QString, label);
    QFETCH(QString, layout);
    QFETCH(bool, heard);
    // The layout is added before the menu is shown, since the menu looks layouts up when shown.
    ReportLayouts::instance().add(layout, [layout] { return countLayout(layout); });
    // Answers in mixed letter case count together; an empty answer counts as one of its own; no answer
    // is not counted.
    const QVariant none(QMetaType(QMetaType::QString));
    const QStringList answers{QStringLiteral("Radio"), QStringLiteral("Friend"), QStringLiteral("friend"),
                              QString(""), QStringLiteral("O'Neil & Sons")};
    int n = 0;
    for (const QString& answer : answers) {
        ++n;
        addCustomer(QStringLiteral("C%1").arg(n), QStringLiteral("Last"), heard ? QVariant(answer) : none,
                    heard ? none : QVariant(answer));
    }
    addCustomer(QStringLiteral("C9"), QStringLiteral("Last"), none, none);

    ReportsMenuScreen* menu = openMenu();
    entry(menu, label.toLatin1().constData())->click();
    // The report window is looked up by its layout name after the click has returned, and must not
    // be modal.
    ReportWindow* report = openReport(layout);
    QVERIFY2(report, "the counting report opens modeless");
    QVERIFY(!report->isModal());
    // Prints the window to count.pdf and reads its text back line by line.
    const PrintedReport printed(*report, homeFile(QStringLiteral("count.pdf")));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QStringList rows;
    for (const QString& line : printed.lines())
        rows << line.toLower();
    // In the order of the answers, the empty one first.
    QCOMPARE(rows,
             (QStringList{QStringLiteral("1"), QStringLiteral("friend 2"), QStringLiteral("o'neil & sons 1"),
                          QStringLiteral("radio 1"), QStringLiteral("total 5")}));
    // The menu goes on beside it.
    QVERIFY(ScreenRegistry::instance().isOpen(ReportsMenuScreen::kName));
}

// The only customer has a ReferredBy but no HeardAboutUs answer, so the heard count finds nothing.
// The entry shows kNoRows in an information box with only OK under its own title, and opens no
// report.
void TestReportsMenu::countingEntryFindsNothing() {
    ReportLayouts::instance().add(QStringLiteral("rptheardabotus"),
                                  [] { return countLayout(QStringLiteral("rptheardabotus")); });
    addCustomer(QStringLiteral("C1"), QStringLiteral("Last"), QVariant(QMetaType(QMetaType::QString)),
                QStringLiteral("Ann"));
    ReportsMenuScreen* menu = openMenu();
    entry(menu, "Label19")->click();
    QCOMPARE(prompts().takeMessages(), QStringList{kNoRows});
    const auto& box = prompts().shown().last();
    QCOMPARE(box.title, QStringLiteral("No matching records..."));
    QCOMPARE(box.icon, PromptIcon::Information);
    QCOMPARE(box.buttons, PromptButtons(PromptButton::Ok));
    QVERIFY(!openReport(QStringLiteral("rptheardabotus")));
}

// The click runs while C2 exists only inside the main connection's open transaction, and the
// rollback comes after. The report can lack Uncommitted only if the count did not read through
// that connection; the rollback then drops C2 for good.
void TestReportsMenu::countingRunsOnAConnectionOfItsOwn() {
    // What the main connection has not committed yet is not seen by a connection of its own.
    ReportLayouts::instance().add(QStringLiteral("rptheardabotus"),
                                  [] { return countLayout(QStringLiteral("rptheardabotus")); });
    addCustomer(QStringLiteral("C1"), QStringLiteral("Last"), QStringLiteral("Radio"), QVariant());
    QSqlDatabase db = GetConnection();
    QVERIFY(db.transaction());
    addCustomer(QStringLiteral("C2"), QStringLiteral("Last"), QStringLiteral("Uncommitted"), QVariant());
    ReportsMenuScreen* menu = openMenu();
    entry(menu, "Label19")->click();
    QVERIFY(db.rollback());
    ReportWindow* report = openReport(QStringLiteral("rptheardabotus"));
    QVERIFY(report);
    const PrintedReport printed(*report, homeFile(QStringLiteral("count.pdf")));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    const QString text = printed.text();
    QVERIFY(text.contains(QStringLiteral("Radio")));
    QVERIFY(!text.contains(QStringLiteral("Uncommitted")));
}

// The PrintedReport over prompts() is set up before the click so it can capture the report the
// click shows modally. Lines come by last name with the yes/no flags: Young is active, Moore
// solicits, Adams neither. The last prompt records an exec of ActiveRPT, a modal showing.
void TestReportsMenu::queryEntryShowsEveryRowModal() {
    // The combined list holds every customer whatever the two flags, by last name.
    ReportLayouts::instance().add(QStringLiteral("ActiveRPT"),
                                  [] { return customerLayout(QStringLiteral("ActiveRPT")); });
    addCustomer(QStringLiteral("C1"), QStringLiteral("Young"), {}, {}, 1, 0);
    addCustomer(QStringLiteral("C2"), QStringLiteral("Adams"), {}, {}, 0, 0);
    addCustomer(QStringLiteral("C3"), QStringLiteral("Moore"), {}, {}, 0, 1);
    ReportsMenuScreen* menu = openMenu();
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("report.pdf")));
    entry(menu, "Label13")->click();
    QCOMPARE(printed.lines(), (QStringList{QStringLiteral("Adams No No"), QStringLiteral("Moore No Yes"),
                                           QStringLiteral("Young Yes No")}));
    QCOMPARE(prompts().shown().last().kind, QStringLiteral("exec"));
    QCOMPARE(prompts().shown().last().text, QStringLiteral("ActiveRPT"));
}

// The layout has no items, and the one product's stock of 5 equals its reorder level of 5, so the
// query finds no row. The dialog answerer records that the dialog shown is a ReportWindow and
// accepts it. The empty report still shows and, unlike a counting entry, no message appears.
void TestReportsMenu::queryEntryWithNoRowsStillShowsTheReport() {
    ReportLayouts::instance().add(QStringLiteral("DataReport9"), [] {
        return ReportDefinition{.name = QStringLiteral("DataReport9"),
                                .title = QStringLiteral("DataReport9")};
    });
    RUN_OK(GetConnection(),
           QStringLiteral(
               "INSERT INTO Products (ProductName, StartingQuantity, ReorderLevel) VALUES ('Gel', 5, 5)"));
    ReportsMenuScreen* menu = openMenu();
    bool shown = false;
    prompts().answerDialog([&shown](QDialog& dialog) {
        shown = qobject_cast<ReportWindow*>(&dialog) != nullptr;
        return int(QDialog::Accepted);
    });
    entry(menu, "Label26")->click(); // nothing is below its reorder level
    QVERIFY(shown);
    QVERIFY(prompts().takeMessages().isEmpty());
}

// With the Suppliers table dropped, the salon suppliers query fails. There is exactly one message,
// carrying the error prefix and the table name and titled with the entry's caption, and the menu
// stays open.
void TestReportsMenu::failingQueryIsReported() {
    ReportLayouts::instance().add(QStringLiteral("DTRSuppliersSalon"), [] {
        return ReportDefinition{.name = QStringLiteral("DTRSuppliersSalon")};
    });
    RUN_OK(GetConnection(), QStringLiteral("DROP TABLE Suppliers"));
    ReportsMenuScreen* menu = openMenu();
    entry(menu, "Label31")->click();
    const QStringList messages = prompts().takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("An unexpected error has occured: ")) &&
                 messages.first().contains(QStringLiteral("Suppliers")),
             qPrintable(messages.first()));
    QCOMPARE(prompts().shown().last().title, QStringLiteral("Salon Suppliers"));
    QVERIFY(ScreenRegistry::instance().isOpen(ReportsMenuScreen::kName));
}

// The profit over a stock of 2.5 is worked out exactly, (10 - 4) x 2.5 = 15, where money times a REAL
// stock in SQL was no amount ("The column NetProfit holds a value that cannot be read").
void TestReportsMenu::markupsOverAFractionalStock() {
    // SalesPrice 10 and WholesaleAmount 4 go in as Money units, beside a REAL stock of 2.5.
    // runQuery runs an entry's query without the menu, and Markup reads 10 - 4 = $6.00.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Products (ProductName, SalesPrice, WholesaleAmount, StartingQuantity) "
                          "VALUES ('Shine', ?, ?, 2.5)"),
           {Money::parse(u"10")->units(), Money::parse(u"4")->units()});
    const reportsmenu::Entry* markups = reportsmenu::find(u"Label22");
    QVERIFY(markups);
    QCOMPARE(markups->caption, QStringLiteral("Inventory Markups"));
    // find gives null for an unknown label, so Label22's result is checked first; Label25's below
    // is used directly.
    const Result<ReportData> rows = reportsmenu::runQuery(*markups);
    QVERIFY2(rows.ok(), qPrintable(rows.error()));
    QCOMPARE(rows.value().rowCount(), 1);
    QCOMPARE(rows.value().value(0, u"Markup").value<Money>().toCurrency(), QStringLiteral("$6.00"));
    QCOMPARE(rows.value().value(0, u"NetProfit").value<Money>().toCurrency(), QStringLiteral("$15.00"));
    // The stock's value at cost, 4 x 2.5, the same way.
    const Result<ReportData> stock = reportsmenu::runQuery(*reportsmenu::find(u"Label25"));
    QVERIFY2(stock.ok(), qPrintable(stock.error()));
    // Totals of Inventory, Label25, gives the same single row a GrossTotals of $10.00.
    QCOMPARE(stock.value().value(0, u"GrossTotals").value<Money>().toCurrency(), QStringLiteral("$10.00"));
}

BRAIDMERE_TEST(TestReportsMenu)
#include "TestReportsMenu.moc"
