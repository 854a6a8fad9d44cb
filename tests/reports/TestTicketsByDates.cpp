// The tickets by dates screen in its two modes (from the reports menu, and from the commissions screen's
// "All Tips"), its tips and ticket reports read back from PDF for a range and a day, and the commissions
// screen's tips of one employee, which bind the tips report to that employee's tickets.
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "reports/screens/ReportsMenuScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "reports/screens/TicketsByDatesScreen.h"
#include "staff/screens/CommissionsScreen.h"
#include "staff/screens/StaffScreens.h"
#include "support/FreshDatabase.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A ticket of the day (ISO, with a time of day or not), its employee, its tip in cents (-1: none) and its
// customer's name on the ticket.
void addTipTicket(int id, const QString& day, const QString& employee, qint64 tipCents,
                  const QString& customer = QStringLiteral("Ann Adams")) {
    // The tip is multiplied by 100 once more before it is stored, so 900 cents is written as 90000
    // and prints as $9.00. A negative tip is bound as a null QVariant, which makes the ticket's
    // tip empty, and every ticket gets customer ANN1 with the same address.
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Orders (TicketID, OrderDate, EmployeeID1, Tips, CustomerID, ShipName, "
                          "ShipAddress, ShipCity, ShipRegion, ShipPostalCode) VALUES (?, ?, ?, ?, 'ANN1', ?, "
                          "'12 Elm St', 'Dayton', 'OH', '45402')"),
           {id, day, employee, tipCents < 0 ? QVariant() : QVariant(tipCents * 100), customer});
}

// The colour most of the printed word's box is painted in, other than white, on the first page rendered at
// 72 dots per inch.
QColor inkOf(const QString& pdf, const PdfWord& word) {
    // Every pixel in the word's box is scanned, both edges included, and the one with the lowest
    // lightness is kept.
    const QImage page = pdfFirstPage(pdf);
    // Starting from white means a box with nothing darker in it comes back white.
    QColor darkest(Qt::white);
    for (int y = int(word.box.top()); y <= int(word.box.bottom()); ++y) {
        for (int x = int(word.box.left()); x <= int(word.box.right()); ++x) {
            const QColor ink = page.pixelColor(x, y);
            if (ink.lightness() < darkest.lightness())
                darkest = ink;
        }
    }
    return darkest;
}

} // namespace

// setUp gives every test two employees and six tickets: ticket 13 has a time of day and no tip,
// ticket 12's employee is SplitTicket, ticket 14's is "ames" in lower case, and tickets 10 and 15
// fall just outside the 5/5/02 to 12/5/02 range used below.
class TestTicketsByDates : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void ticketsModeFromTheReportsMenu();
    void tipsModeFromAllTips();
    void tipsOfARange();
    void rangeRefusals_data();
    void rangeRefusals();
    void ticketCardsOfADay();
    void clearEmptiesTheDates();
    void tipsByEmployee_data();
    void tipsByEmployee();
    void rangesEndWithTheirLastDayWhole_data();
    void rangesEndWithTheirLastDayWhole();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerStaffScreens(registry());
        registerReportsScreens(registry());
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Employees (EmployeeID, LastName) VALUES (1, 'Ames'), "
                              "(2, 'O''Neil')"));
        addTipTicket(10, QStringLiteral("2002-05-04"), QStringLiteral("Ames"), 900);
        addTipTicket(11, QStringLiteral("2002-05-05"), QStringLiteral("Ames"), 500);
        // Ticket 13 is added before ticket 12, so the reports putting 12 first shows that they
        // order tickets by number, not by the order of insertion.
        addTipTicket(13, QStringLiteral("2002-07-01 15:30:00"), QStringLiteral("O'Neil"), -1,
                     QStringLiteral("Bo Li"));
        addTipTicket(12, QStringLiteral("2002-07-01"), QStringLiteral("SplitTicket"), 250);
        addTipTicket(14, QStringLiteral("2002-12-05"), QStringLiteral("ames"), 125);
        addTipTicket(15, QStringLiteral("2002-12-06"), QStringLiteral("Ames"), 10000);
    }
    // The report layouts are cleared after each test, so a layout loaded in one test does not
    // carry into the next.
    void tearDown() override { ReportLayouts::instance().clear(); }
    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    // value(0) gives null when no Form2 is open, so callers check the result with QVERIFY.
    static TicketsByDatesScreen* form2() {
        return qobject_cast<TicketsByDatesScreen*>(registry().openInstances(screens::Form2).value(0));
    }
    // A control of the screen by its given name ("Txtfields(48)").
    template <class T = QPushButton>
    static T* control(TicketsByDatesScreen* screen, const char* name) {
        return screen->findChild<T*>(QString::fromLatin1(name));
    }
    // Txtfields(48) is the start box and Txtfields(49) the end box.
    static void typeRange(TicketsByDatesScreen* screen, const QString& from, const QString& to) {
        control<QLineEdit>(screen, "Txtfields(48)")->setText(from);
        control<QLineEdit>(screen, "Txtfields(49)")->setText(to);
    }
};

void TestTicketsByDates::ticketsModeFromTheReportsMenu() {
    auto* menu = qobject_cast<ReportsMenuScreen*>(registry().show(ReportsMenuScreen::kName));
    QVERIFY(menu);
    // Label1 on the reports menu is a push button that opens Form2 in tickets mode: Command7 and
    // MonthView2 are shown, while Command1 and MonthView1 are hidden.
    menu->findChild<QPushButton*>(QStringLiteral("Label1"))->click();
    TicketsByDatesScreen* screen = form2();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Find By Appointment Dates"));
    QVERIFY(control(screen, "Command1")->isHidden());
    QVERIFY(!control(screen, "Command7")->isHidden());
    QVERIFY(control<QCalendarWidget>(screen, "MonthView2")->isVisible());
    QVERIFY(!control<QCalendarWidget>(screen, "MonthView1")->isVisible());
    QCOMPARE(control<QCalendarWidget>(screen, "MonthView2")->selectedDate(), kTestNow.date());
    QCOMPARE(control<QLineEdit>(screen, "Txtfields(48)")->text(), QString());
}

void TestTicketsByDates::tipsModeFromAllTips() {
    auto* commissions = qobject_cast<CommissionsScreen*>(registry().show(screens::Form20));
    QVERIFY(commissions);
    // Command5 on the commissions screen opens Form2 in tips mode, the reverse of the tickets
    // mode: Command1 and MonthView1 are shown.
    commissions->findChild<QPushButton*>(QStringLiteral("Command5"))->click();
    TicketsByDatesScreen* screen = form2();
    QVERIFY(screen);
    QVERIFY(!control(screen, "Command1")->isHidden());
    QVERIFY(control(screen, "Command7")->isHidden());
    QVERIFY(control<QCalendarWidget>(screen, "MonthView1")->isVisible());
    QVERIFY(!control<QCalendarWidget>(screen, "MonthView2")->isVisible());
    QCOMPARE(control<QCalendarWidget>(screen, "MonthView1")->selectedDate(), kTestNow.date());

    // A tips day clicked: that day's tickets, by number, a tip or none, the later one with a time of day.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("day.pdf")), QStringLiteral("Tip Report"));
    // The PrintedReport is set up before the click that prints, as it is in every test here, and
    // is read only after that click.
    Q_EMIT control<QCalendarWidget>(screen, "MonthView1")->clicked(QDate(2002, 7, 1));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    const QStringList lines = printed.lines();
    QVERIFY2(lines.contains(QStringLiteral("Ticket # 12 Ticket Date 7/1/2002 Tip Amount $2.50")),
             qPrintable(lines.join(u'\n')));
    // O'Neil's ticket 13 comes after SplitTicket's ticket 12 even though it was inserted first.
    QVERIFY(lines.indexOf(QStringLiteral("Employee SplitTicket")) <
            lines.indexOf(QStringLiteral("Employee O'Neil")));
    QVERIFY(lines.contains(QStringLiteral("Ticket # 13 Ticket Date 7/1/2002 Tip Amount")));
    // Ticket 13 has no tip, so its line ends at "Tip Amount" and the total is ticket 12's $2.50
    // alone.
    QCOMPARE(lines.last(), QStringLiteral("Tip Totals $2.50"));
}

void TestTicketsByDates::tipsOfARange() {
    registry().show(screens::Form2);
    TicketsByDatesScreen* screen = form2();
    // offerTips switches a Form2 opened directly from the registry into tips mode.
    screen->offerTips();
    // 5/5/02 to 12/5/02: the tickets from 5 May to 5 December 2002, ends included, also those without a tip.
    typeRange(screen, QStringLiteral("5/5/02"), QStringLiteral("12/5/02"));
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("tips.pdf")),
                                QStringLiteral("Tip Report"));
    control(screen, "Command1")->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), screens::RptTips);
    // Ticket 10 of 5/4 and ticket 15 of 12/6 are out of the range, and 5.00 + 2.50 + 0 + 1.25
    // gives the $8.75 total. The header's date is the test's today.
    QCOMPARE(printed.lines(),
             (QStringList{"Employee Tips by Dates", "Pg# 1 Saturday, March 14, 2026", "Total Pgs 1",
                          "Ticket # 11 Ticket Date 5/5/2002 Tip Amount $5.00", "Employee Ames",
                          "Ticket # 12 Ticket Date 7/1/2002 Tip Amount $2.50", "Employee SplitTicket",
                          "Ticket # 13 Ticket Date 7/1/2002 Tip Amount", "Employee O'Neil",
                          "Ticket # 14 Ticket Date 12/5/2002 Tip Amount $1.25", "Employee ames",
                          "Tip Totals $8.75"}));
}

void TestTicketsByDates::rangeRefusals_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    // The both-empty message begins with a space and ends with a period.
    QTest::newRow("both empty") << ""
                                << ""
                                << " You must enter a range of dates.";
    QTest::newRow("no last date") << "5/5/02"
                                  << ""
                                  << "Enter the last date of the range, for example 5/5/02.";
    QTest::newRow("not a date")
        << "5/5/02"
        << "soon"
        << "The last date of the range, \"soon\", is not a date. Enter it as in 5/5/02.";
}

void TestTicketsByDates::rangeRefusals() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    registry().show(screens::Form2);
    TicketsByDatesScreen* screen = form2();
    typeRange(screen, from, to);
    // Both buttons give the same refusal in either mode, and takeMessages empties the queue so
    // each click is checked against its own message alone.
    for (const char* button : {"Command1", "Command7"}) {
        control(screen, button)->click();
        QCOMPARE(prompts().takeMessages(), QStringList{message});
    }
}

void TestTicketsByDates::ticketCardsOfADay() {
    registry().show(screens::Form2);
    TicketsByDatesScreen* screen = form2();
    const QString pdf = homeFile(QStringLiteral("cards.pdf"));
    const PrintedReport printed(prompts(), pdf, QStringLiteral("Tickets by Dates"));
    // In tickets mode a day clicked on MonthView2 prints the DataReport1 cards.
    Q_EMIT control<QCalendarWidget>(screen, "MonthView2")->clicked(QDate(2002, 7, 1));
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.name(), screens::DataReport1);
    const QStringList card{"TicketID: 12 CustomerID: ANN1",
                           "Appt Date: 7/1/2002",
                           "Cust\"Name: Ann Adams",
                           "Address: 12 Elm St",
                           "City: Dayton",
                           "Region: OH",
                           "PostalCode: 45402",
                           "EmployeeID: SplitTicket"};
    const QStringList lines = printed.lines();
    QCOMPARE(lines.mid(0, 3),
             (QStringList{"Ticket Reports", "Pg# 1 Saturday, March 14, 2026", "Total Pgs 1"}));
    QCOMPARE(lines.mid(3, 8), card);
    QCOMPARE(lines.mid(11, 2), (QStringList{"TicketID: 13 CustomerID: ANN1", "Appt Date: 7/1/2002"}));
    // The report has 19 lines: 3 header lines plus 8 lines for each of the two cards, tickets 12
    // and 13.
    QCOMPARE(lines.size(), 19);
    // The date in dark red.
    const QColor date = inkOf(pdf, [&] {
        // The first word that reads 7/1/2002 is the date of ticket 12's card, and an empty PdfWord
        // stands in if none is found.
        for (const PdfWord& word : pdfWords(pdf)) {
            if (word.text == QLatin1String("7/1/2002"))
                return word;
        }
        return PdfWord{};
    }());
    // A dark red pixel passes: red above 90, with green and blue both under 40.
    QVERIFY2(date.red() > 90 && date.green() < 40 && date.blue() < 40, qPrintable(date.name()));

    // The range search of the tickets mode shows the same cards.
    typeRange(screen, QStringLiteral("7/1/02"), QStringLiteral("7/1/02"));
    const PrintedReport range(prompts(), homeFile(QStringLiteral("range.pdf")),
                              QStringLiteral("Tickets by Dates"));
    control(screen, "Command7")->click();
    QCOMPARE(range.lines(), lines);
}

void TestTicketsByDates::clearEmptiesTheDates() {
    registry().show(screens::Form2);
    TicketsByDatesScreen* screen = form2();
    typeRange(screen, QStringLiteral("5/5/02"), QStringLiteral("12/5/02"));
    // Command8 is the Clear button, and it empties both boxes.
    control(screen, "Command8")->click();
    QCOMPARE(control<QLineEdit>(screen, "Txtfields(48)")->text(), QString());
    QCOMPARE(control<QLineEdit>(screen, "Txtfields(49)")->text(), QString());
    QCOMPARE(control(screen, "Command8")->toolTip(), QStringLiteral("Click Clear and type in your dates."));
}

void TestTicketsByDates::tipsByEmployee_data() {
    QTest::addColumn<int>("pick"); // the employee picked; -1: the house ticked
    QTest::addColumn<QStringList>("tickets");
    QTest::addColumn<QString>("total");
    // Ames's tickets of the range in any letter case; never the split ticket.
    QTest::newRow("Ames") << 0 << QStringList{"11", "14"} << "Tip Totals $6.25";
    // O'Neil's only ticket, 13, has no tip, so the total is $0.00.
    QTest::newRow("an apostrophe") << 1 << QStringList{"13"} << "Tip Totals $0.00";
    QTest::newRow("the house") << -1 << QStringList{} << "Tip Totals $0.00";
}

void TestTicketsByDates::tipsByEmployee() {
    QFETCH(int, pick);
    QFETCH(QStringList, tickets);
    QFETCH(QString, total);
    auto* screen = qobject_cast<CommissionsScreen*>(registry().show(screens::Form20));
    if (pick < 0) {
        // Ticking Check1 picks the house, which has no tickets in the range.
        screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    } else {
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(pick);
        // setCurrentIndex does not emit activated, since Qt emits that signal only on user
        // interaction, so the test emits it to run the screen's pick handler.
        Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(pick);
    }
    // box(48) and box(49) are the commissions screen's start and end boxes.
    screen->box(48)->setText(QStringLiteral("5/5/02"));
    screen->box(49)->setText(QStringLiteral("12/5/02"));
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("employee.pdf")),
                                QStringLiteral("Tip Report"));
    screen->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QStringList listed;
    for (const QString& line : printed.lines()) {
        // In "Ticket # 11 Ticket Date ..." the third space-separated field, section 2, is the
        // ticket number "11".
        if (line.startsWith(QLatin1String("Ticket # ")))
            listed << line.section(u' ', 2, 2);
    }
    QCOMPARE(listed, tickets);
    QCOMPARE(printed.lines().last(), total);
    // An empty prompt queue shows the report printed without any message, even when its total is
    // zero.
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestTicketsByDates::rangesEndWithTheirLastDayWhole_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("tickets"); // listed by the tips, the tickets and Ames's tips, in order
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QStringList>("earned"); // the commissions' products, back bar, services
    // 12/31/9999 is the last day a date box takes: the day after it cannot be stored. The ticket of the day
    // before, at its last second, stays out.
    QTest::newRow("the last storable day")
        << "12/31/9999"
        << "12/31/9999" << QStringList{"21"} << "Tip Totals $3.00" << QStringList{"$9.99", "$4.00", "$15.00"};
    // A ticket at 23:59:59 of the last day is in, the next day's is not: 100.00 + 4.00 of tips.
    QTest::newRow("a ticket at the end of an ordinary last day")
        << "12/6/02"
        << "12/31/02" << QStringList{"15", "20"} << "Tip Totals $104.00"
        << QStringList{"$10.00", "$2.00", "$30.00"};
}

void TestTicketsByDates::rangesEndWithTheirLastDayWhole() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, tickets);
    QFETCH(QString, tips);
    QFETCH(QStringList, earned);
    // Each ticket with a product line and a service line of Ames's, dated as the ticket.
    struct Dated {
        int ticket;
        const char* day;
        qint64 tipCents;
        qint64 priceCents, backBarCents, serviceCents;
    };
    // All amounts are in cents and go through the same extra factor of 100 on insert as the tips,
    // so 999 cents prints as $9.99.
    const Dated dated[] = {{20, "2002-12-31 23:59:59", 400, 1000, 200, 3000},
                           {22, "2003-01-01", 5000, 50000, 100, 7000},
                           {23, "9999-12-30 23:59:59", 700, 70000, 300, 9000},
                           {21, "9999-12-31", 300, 999, 400, 1500}};
    for (const Dated& d : dated) {
        const QString day = QString::fromLatin1(d.day);
        addTipTicket(d.ticket, day, QStringLiteral("Ames"), d.tipCents);
        // The product line's WholesalePrice is the back bar amount, which the commissions screen
        // shows as the second earned value.
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO OrderDetails (TicketID, ProductID, ProductName, EmployeeID, "
                              "TicketDate, Quantity, SalesPrice, WholesalePrice, Discount) VALUES (?, 11, "
                              "'Shampoo', 'Ames', ?, 1, ?, ?, 0)"),
               {d.ticket, day, d.priceCents * 100, d.backBarCents * 100});
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO OrderDetails2 (TicketID, ServiceName, EmployeeID, TicketDate, "
                              "Quantity, SalesPrice, Discount) VALUES (?, 'Haircut', 'Ames', ?, 1, ?, 0)"),
               {d.ticket, day, d.serviceCents * 100});
    }
    // field picks the ticket number's position: 1 in "TicketID: 12 ..." and 2 in "Ticket # 12
    // ...".
    const auto listed = [](const QStringList& lines, const QString& head, int field) {
        QStringList numbers;
        for (const QString& line : lines) {
            if (line.startsWith(head))
                numbers << line.section(u' ', field, field);
        }
        return numbers;
    };

    // The tickets' cards, and the tips of every employee.
    registry().show(screens::Form2);
    TicketsByDatesScreen* screen = form2();
    typeRange(screen, from, to);
    const PrintedReport cards(prompts(), homeFile(QStringLiteral("cards.pdf")),
                              QStringLiteral("Tickets by Dates"));
    control(screen, "Command7")->click();
    QVERIFY2(cards.printed(), qPrintable(cards.error()));
    QCOMPARE(listed(cards.lines(), QStringLiteral("TicketID: "), 1), tickets);
    screen->offerTips();
    // The range is typed again after offerTips, so the tips search does not depend on the boxes
    // keeping their text across the switch of mode.
    typeRange(screen, from, to);
    const PrintedReport everyTip(prompts(), homeFile(QStringLiteral("tips.pdf")),
                                 QStringLiteral("Tip Report"));
    control(screen, "Command1")->click();
    QVERIFY2(everyTip.printed(), qPrintable(everyTip.error()));
    QCOMPARE(listed(everyTip.lines(), QStringLiteral("Ticket # "), 2), tickets);
    QCOMPARE(everyTip.lines().last(), tips);

    // Ames's tips, lines and their totals on the commissions screen.
    auto* commissions = qobject_cast<CommissionsScreen*>(registry().show(screens::Form20));
    QVERIFY(commissions);
    // Index 0 is taken to be Ames, whose order lines and tickets hold the expected values.
    commissions->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(0);
    Q_EMIT commissions->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(0);
    commissions->box(48)->setText(from);
    commissions->box(49)->setText(to);
    const PrintedReport amesTips(prompts(), homeFile(QStringLiteral("ames.pdf")),
                                 QStringLiteral("Tip Report"));
    commissions->findChild<QPushButton*>(QStringLiteral("Command6"))->click();
    QVERIFY2(amesTips.printed(), qPrintable(amesTips.error()));
    QCOMPARE(listed(amesTips.lines(), QStringLiteral("Ticket # "), 2), tickets);
    QCOMPARE(amesTips.lines().last(), tips);
    // The last listed ticket is the only one in the range with order lines, 21 in the first row
    // and 20 in the second.
    const QString lineTicket = tickets.last();
    // Cmdproduct and then Command4 fill the two grids that are checked next, DataGrid1 and
    // DataGrid2.
    commissions->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    commissions->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    for (QTableView* grid : {commissions->findChild<QTableView*>(QStringLiteral("DataGrid1")),
                             commissions->findChild<QTableView*>(QStringLiteral("DataGrid2"))}) {
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            shown << grid->model()->index(row, 0).data().toString();
        QCOMPARE(shown, QStringList{lineTicket});
    }
    // Boxes 0, 1 and 5 hold the product, back bar and service totals: 999, 400 and 1500 cents give
    // $9.99, $4.00 and $15.00 for ticket 21.
    QCOMPARE(
        (QStringList{commissions->box(0)->text(), commissions->box(1)->text(), commissions->box(5)->text()}),
        earned);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestTicketsByDates)
#include "TestTicketsByDates.moc"
