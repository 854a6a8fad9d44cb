// The commissions screen over a real database file: the employee picked or the house ticked, the lines of a
// range listed with their totals, the date boxes' refusals, the commission rows, the three line reports and
// the printout read back from PDF, and the date and rate boxes given what a front desk may type.
#include "core/Dates.h"
#include "core/ScreenNames.h"
#include "staff/CommissionTesting.h"
#include "staff/StaffTesting.h"
#include "staff/screens/CommissionsScreen.h"
#include "support/InputSweep.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The refusal given when both date boxes are empty, used by the first row of dateRefusals; its two
// sentences are joined with no space, as the screen shows them.
const QString kBothEmpty = QStringLiteral("Enter a range of dates:Example  4/5/02 to 5/5/02");

// The first word printed with this text.
PdfWord printedWord(const QList<PdfWord>& words, const QString& text) {
    // Scans the words in the order pdfWords returns them and stops at the first match, so a word
    // printed twice, such as "$750.00", is always found at its first place; when nothing matches
    // it returns a default PdfWord, so a missing word fails a position check rather than stopping
    // the test.
    for (const PdfWord& word : words) {
        if (word.text == text)
            return word;
    }
    return PdfWord{};
}

} // namespace

// Every slot runs against the database that StaffScreenCase starts; Qt Test calls each _data slot
// to build the rows, and then runs the slot of the same name once for each row.
class TestCommissionsScreen : public StaffScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheFirstEmployee();
    void pickEmptiesTheCommissions();
    void houseBox();
    void linesAndTotals();
    void dateRefusals_data();
    void dateRefusals();
    void commissionRows_data();
    void commissionRows();
    void totalsRow();
    void datePickers();
    void lineReports_data();
    void lineReports();
    void printout();
    void inputSweep_data();
    void inputSweep();

private:
    // Two employees with known stored figures: Ames, ID 1, comes first in the pick list, and
    // O'Neil's last name has a trailing blank and a doubled quote for its apostrophe in SQL, so
    // the tests can see trimming and quoting; the stored CommissionsPaid of 1000000 shows as
    // $100.00 and the Totals of 2500000 as $250.00.
    void setUp() override {
        startStaff();
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO Employees (EmployeeID, LastName, CommissionsPaid, Totals) VALUES "
                              "(1, 'Ames', 1000000, 2500000), (2, 'O''Neil ', 30000, 40000)"));
    }
    CommissionsScreen* openScreen() {
        // The registry keeps one screen for each name, so a second call returns the same object
        // with its text intact; the cast gives null if Form20 is not a CommissionsScreen, and the
        // size is set only on a real screen.
        auto* screen = qobject_cast<CommissionsScreen*>(registry().show(screens::Form20));
        if (screen)
            screen->resize(1100, 800);
        return screen;
    }
    static void pickEmployee(CommissionsScreen* screen, int index) {
        screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt raises only for a user's choice,
        // so the signal is sent by hand to run the screen's pick handler.
        Q_EMIT screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->activated(index);
    }
    // Boxes 48 and 49 are the first and last date of the range, as the refusal messages in
    // dateRefusals and inputSweep name them.
    static void typeRange(CommissionsScreen* screen, const QString& from, const QString& to) {
        screen->box(48)->setText(from);
        screen->box(49)->setText(to);
    }
    // Collects the texts in the order asked, so each comparison lists its expected strings box by
    // box.
    static QStringList boxTexts(CommissionsScreen* screen, const QList<int>& boxes) {
        QStringList texts;
        for (int box : boxes)
            texts << screen->box(box)->text();
        return texts;
    }
};

void TestCommissionsScreen::opensOnTheFirstEmployee() {
    CommissionsScreen* screen = openScreen();
    QVERIFY(screen);
    QCOMPARE(screen->windowTitle(), QStringLiteral("Employee Commissions"));
    // Two rows for the two employees, yet no current text: the combo is not set on a name until
    // one is picked, and name() stays empty to match.
    QCOMPARE(screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->count(), 2);
    QCOMPARE(screen->findChild<QComboBox*>(QStringLiteral("DataCombo1"))->currentText(), QString());
    QCOMPARE(screen->name(), QString());
    // The first employee's name and stored figures; the date boxes empty, the pickers on today.
    QCOMPARE(boxTexts(screen, {10, 3, 7, 6, 4, 48, 49}),
             (QStringList{"Ames", "$100.00", "$100.00", "$250.00", "$250.00", "", ""}));
    QCOMPARE(screen->findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->date(), kTestNow.date());
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->model()->rowCount(), 0);
    // Opening it again shows the same screen as it was.
    screen->box(2)->setText(QStringLiteral(".5"));
    // The rate typed in box 2 survives because the registry returns the existing screen instead of
    // building a new one.
    QCOMPARE(openScreen(), screen);
    QCOMPARE(screen->box(2)->text(), QStringLiteral(".5"));
}

void TestCommissionsScreen::pickEmptiesTheCommissions() {
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 1);
    // The name trimmed; the product, service and total commissions emptied, the back bar's showing the
    // employee's stored total.
    QCOMPARE(screen->name(), QStringLiteral("O'Neil"));
    // $4.00 comes from O'Neil's Totals of 40000, on the same scale as Ames' 2500000 reading
    // $250.00; the dump below shows the trailing blank still stored, so the trim affects only what
    // is shown.
    QCOMPARE(boxTexts(screen, {10, 3, 7, 6, 4}), (QStringList{"O'Neil", "", "", "$4.00", ""}));
    // The screen stores nothing.
    QCOMPARE(
        column(GetConnection(), QStringLiteral("SELECT LastName || CommissionsPaid || Totals FROM Employees "
                                               "ORDER BY EmployeeID")),
        (QStringList{"Ames10000002500000", "O'Neil 3000040000"}));
}

void TestCommissionsScreen::houseBox() {
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    // Ticking the box puts HOUSE in name(), in the name box and in the check's own caption at
    // once.
    screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    QCOMPARE(screen->name(), QStringLiteral("HOUSE"));
    QCOMPARE(screen->box(10)->text(), QStringLiteral("HOUSE"));
    QCOMPARE(screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->text(), QStringLiteral("HOUSE"));
    // Unticked: no name, while the caption and the name box stay.
    screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    QCOMPARE(screen->name(), QString());
    QCOMPARE(screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->text(), QStringLiteral("HOUSE"));
    QCOMPARE(screen->box(10)->text(), QStringLiteral("HOUSE"));
    // Picking an employee while it is ticked unticks it.
    screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    // The box was ticked again just before, so only this pick can untick it and bring Ames back.
    pickEmployee(screen, 0);
    QVERIFY(!screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked());
    QCOMPARE(screen->name(), QStringLiteral("Ames"));
}

void TestCommissionsScreen::linesAndTotals() {
    // The arguments read as ticket, employee, date, quantity, price, back bar and discount: 3 ×
    // 9.99 gives the $29.97 in box 0 and 3 × 4.00 gives the $12.00 back bar in box 1.
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 3, QStringLiteral("9.99"),
                   QStringLiteral("4.00"), 0);
    // A HOUSE line inside the range; it stays out of Ames' totals and is listed only once the
    // house box is ticked.
    addProductLine(2, QStringLiteral("HOUSE"), QStringLiteral("2002-04-06"), 1, QStringLiteral("50.00"),
                   QStringLiteral("20.00"), 0);
    // The employee is written in lower case, yet the line still lists for Ames; 2 × 15.00 less 10
    // per cent gives the $27.00 in box 5, and its date on the last day of the range shows that the
    // end date is included.
    addServiceLine(3, QStringLiteral("ames"), QStringLiteral("2002-05-05"), 2, QStringLiteral("15.00"), 10);
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    // Two-digit years read as 2002, which the grid's date column prints as 4/5/2002.
    typeRange(screen, QStringLiteral("4/5/02"), QStringLiteral("5/5/02"));
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    QVERIFY(screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->isVisibleTo(screen));
    QVERIFY(!screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))->isVisibleTo(screen));
    // One row only: the HOUSE line belongs to another name.
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->model()->rowCount(), 1);
    QCOMPARE(
        screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->model()->index(0, 3).data().toString(),
        QStringLiteral("$9.99"));
    QCOMPARE(
        screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->model()->index(0, 7).data().toString(),
        QStringLiteral("4/5/2002"));
    // Box 5, the service total, is still empty because only the products have been listed so far.
    QCOMPARE(boxTexts(screen, {0, 1, 5}), (QStringList{"$29.97", "$12.00", ""}));

    // Command4 lists the services and switches which grid is visible.
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    QVERIFY(!screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->isVisibleTo(screen));
    QVERIFY(screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))->isVisibleTo(screen));
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))->model()->rowCount(), 1);
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))
                 ->model()
                 ->headerData(2, Qt::Horizontal)
                 .toString(),
             QStringLiteral("Service"));
    // Emp+Service leaves the product totals as they were.
    QCOMPARE(boxTexts(screen, {0, 1, 5}), (QStringList{"$29.97", "$12.00", "$27.00"}));

    // The house's lines.
    screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    // With the box ticked the listing picks the HOUSE line: 1 × 50.00, and its back bar of 20.00.
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    QCOMPARE(boxTexts(screen, {0, 1}), (QStringList{"$50.00", "$20.00"}));
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestCommissionsScreen::dateRefusals_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::newRow("both empty") << ""
                                << "" << kBothEmpty;
    QTest::newRow("no last date") << "4/5/02"
                                  << ""
                                  << "Enter the last date of the range, for example 5/5/02.";
    QTest::newRow("no first date") << ""
                                   << "5/5/02"
                                   << "Enter the first date of the range, for example 4/5/02.";
    // April has thirty days, so 4/31/02 is refused, and the message quotes the text exactly as
    // typed.
    QTest::newRow("not a date")
        << "4/31/02"
        << "5/5/02"
        << "The first date of the range, \"4/31/02\", is not a date. Enter it as in 4/5/02.";
}

void TestCommissionsScreen::dateRefusals() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    // A valid service listing first gives the service grid a row and box 5 a total, so the refused
    // clicks below can be seen to leave both alone.
    addServiceLine(3, QStringLiteral("Ames"), QStringLiteral("2002-05-05"), 2, QStringLiteral("15.00"), 10);
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    typeRange(screen, QStringLiteral("5/1/02"), QStringLiteral("5/31/02"));
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))->model()->rowCount(), 1);
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    QVERIFY(screen->findChild<QTableView*>(QStringLiteral("DataGrid1"))->isVisibleTo(screen));

    // Each button asks for the dates and queries nothing; the grid shown has switched all the same.
    typeRange(screen, from, to);
    // Six buttons: the two listings, the three line reports and Command6; each must raise exactly
    // one message, and the messages are taken after each click so none carries over to the next.
    for (QPushButton* button : {screen->findChild<QPushButton*>(QStringLiteral("Command4")),
                                screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct")),
                                screen->findChild<QPushButton*>(QStringLiteral("Command7")),
                                screen->findChild<QPushButton*>(QStringLiteral("Command8")),
                                screen->findChild<QPushButton*>(QStringLiteral("Command9")),
                                screen->findChild<QPushButton*>(QStringLiteral("Command6"))}) {
        button->click();
        QCOMPARE(prompts().takeMessages(), QStringList{message});
    }
    QVERIFY(screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))
                ->isVisibleTo(screen)); // Tips By Employee shows the service grid
    // Still the row and the $27.00 from the valid listing, so the refused listings cleared
    // nothing.
    QCOMPARE(screen->findChild<QTableView*>(QStringLiteral("DataGrid2"))->model()->rowCount(), 1);
    QCOMPARE(screen->box(5)->text(), QStringLiteral("$27.00"));
}

void TestCommissionsScreen::commissionRows_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("rateAfter");
    QTest::addColumn<QString>("commission"); // of a products total of $1,250.00
    // The rate multiplies the products total as typed, with no scaling for per cent: .60 ×
    // 1,250.00 = $750.00, while 60 × 1,250.00 = $75,000.00.
    QTest::newRow(".60") << ".60"
                         << ".60"
                         << "$750.00";
    QTest::newRow("60") << "60"
                        << "60"
                        << "$75,000.00";
    // An empty rate is written back as .00 and gives $0.00.
    QTest::newRow("empty") << ""
                           << ".00"
                           << "$0.00";
    // A leading zero or a missing trailing digit stays as typed, and the value is the same.
    QTest::newRow(".6") << ".6"
                        << ".6"
                        << "$750.00";
    QTest::newRow("0.60") << "0.60"
                          << "0.60"
                          << "$750.00";
    // Unreadable: the commission box keeps what it showed, empty since the pick.
    QTest::newRow("60%") << "60%"
                         << "60%"
                         << "";
    // Blanks alone do not count as empty: the rate keeps them and, as with 60%, the commission box
    // stays as the pick left it.
    QTest::newRow("blanks") << "  "
                            << "  "
                            << "";
}

void TestCommissionsScreen::commissionRows() {
    QFETCH(QString, rate);
    QFETCH(QString, rateAfter);
    QFETCH(QString, commission);
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("1250.00"),
                   QStringLiteral("100.00"), 0);
    CommissionsScreen* screen = openScreen();
    // Before any total is worked out, "=" fills an empty rate and keeps the commission as it was.
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The $100.00 is Ames' stored CommissionsPaid, loaded when the screen opens; only a pick
    // clears it.
    QCOMPARE(boxTexts(screen, {2, 3}), (QStringList{".00", "$100.00"}));

    // The pick empties box 3, which is why the rows with unreadable rates expect an empty
    // commission.
    pickEmployee(screen, 0);
    typeRange(screen, QStringLiteral("4/5/02"), QStringLiteral("5/5/02"));
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    // The total is fixed before the rate is typed, so each row's commission is its rate ×
    // $1,250.00.
    QCOMPARE(screen->box(0)->text(), QStringLiteral("$1,250.00"));
    screen->box(2)->setText(rate);
    screen->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // The rate box is rewritten only when it is empty, so rateAfter matches the typed rate in
    // every row except the empty one.
    QCOMPARE(screen->box(2)->text(), rateAfter);
    QCOMPARE(screen->box(3)->text(), commission);
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestCommissionsScreen::totalsRow() {
    // Products of 1 × 1000.00 with a 200.00 back bar, and one service of 500.00: these are the
    // three totals that the rates in boxes 2, 8 and 14 apply to.
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("1000.00"),
                   QStringLiteral("200.00"), 0);
    addServiceLine(2, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("500.00"), 0);
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    typeRange(screen, QStringLiteral("4/5/02"), QStringLiteral("5/5/02"));
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    // Both listings run, so all three totals are filled before Command2 works the row.
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    // All three rates empty: each becomes ".00" and every commission and the total $0.00.
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    QCOMPARE(boxTexts(screen, {2, 8, 14, 3, 6, 7, 4}),
             (QStringList{".00", ".00", ".00", "$0.00", "$0.00", "$0.00", "$0.00"}));
    // The totals row adds the three commissions.
    screen->box(2)->setText(QStringLiteral(".10"));
    screen->box(8)->setText(QStringLiteral(".5"));
    screen->box(14)->setText(QStringLiteral(".40"));
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    // Products $1,000.00 × .10 = $100.00 in box 3, back bar $200.00 × .5 = $100.00 in box 6,
    // services $500.00 × .40 = $200.00 in box 7, and box 4 adds them to $400.00.
    QCOMPARE(boxTexts(screen, {3, 6, 7, 4}), (QStringList{"$100.00", "$100.00", "$200.00", "$400.00"}));
}

void TestCommissionsScreen::datePickers() {
    CommissionsScreen* screen = openScreen();
    screen->findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(QDate(2002, 4, 5));
    screen->findChild<QDateEdit*>(QStringLiteral("DTPicker2"))->setDate(QDate(2002, 5, 5));
    // Setting a picker's date writes it into its date box with a four-digit year, without any pick
    // or listing.
    QCOMPARE(boxTexts(screen, {48, 49}), (QStringList{"4/5/2002", "5/5/2002"}));
}

void TestCommissionsScreen::lineReports_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("twelve"); // twelve product lines, else two
    QTest::addColumn<QStringList>("footer");
    // Twelve lines: ten of one at 5.00, two of three at 2.00 less 10 per cent. The count prints with the
    // dollar picture.
    QTest::newRow("products") << "Command7"
                              << "Employee Products  Reports" << true
                              << QStringList{"Ticket Counts $12.00", "Product Totals After Discounts $60.80"};
    // The service lines are the same in every row: two fall inside the range, and the one without
    // a quantity still counts toward the $2.00.
    QTest::newRow("services") << "Command8"
                              << "Employee Report of Services Sold" << true
                              << QStringList{"Service Ticket Counts $2.00",
                                             "Service Totals After Discounts $27.00"};
    // Two lines of three at a back bar of 2.00: the first sum adds unit prices.
    QTest::newRow("back bar") << "Command9"
                              << "BackBar Report for Employees" << false
                              << QStringList{"BackBar Totals Before Discounts $4.00",
                                             "BackBar Totals After Discounts $12.00"};
}

void TestCommissionsScreen::lineReports() {
    QFETCH(QString, button);
    QFETCH(QString, title);
    QFETCH(bool, twelve);
    QFETCH(QStringList, footer);
    // Ten lines of 1 × 5.00 make $50.00, and tickets 90 and 91 each make 3 × 2.00 less 10 per cent
    // = $5.40, for $60.80 over twelve tickets.
    if (twelve) {
        for (int i = 0; i < 10; ++i)
            addProductLine(100 + i, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1,
                           QStringLiteral("5.00"), QStringLiteral("2.00"), 0);
        addProductLine(90, QStringLiteral("Ames"), QStringLiteral("2002-05-05"), 3, QStringLiteral("2.00"),
                       QStringLiteral("2.00"), 10);
        addProductLine(91, QStringLiteral("Ames"), QStringLiteral("2002-05-05"), 3, QStringLiteral("2.00"),
                       QStringLiteral("2.00"), 10);
    } else {
        // Two undiscounted lines with a 2.00 back bar: the unit back bars add to $4.00 and the
        // extended ones, 3 × 2.00 each, add to $12.00; ticket 90 is dated after ticket 91.
        addProductLine(90, QStringLiteral("Ames"), QStringLiteral("2002-05-05"), 3, QStringLiteral("9.00"),
                       QStringLiteral("2.00"), 0);
        addProductLine(91, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 3, QStringLiteral("9.00"),
                       QStringLiteral("2.00"), 0);
    }
    // Another employee's line, and one a day past the range.
    addProductLine(92, QStringLiteral("Baker"), QStringLiteral("2002-05-05"), 3, QStringLiteral("2.00"),
                   QStringLiteral("2.00"), 10);
    addProductLine(93, QStringLiteral("Ames"), QStringLiteral("2002-05-06"), 3, QStringLiteral("2.00"),
                   QStringLiteral("2.00"), 10);
    // One service line on each side of the month's turn, both in range; the second has no
    // quantity.
    addServiceLine(7, QStringLiteral("Ames"), QStringLiteral("2002-04-30"), 2, QStringLiteral("15.00"), 10);
    addServiceLine(8, QStringLiteral("Ames"), QStringLiteral("2002-05-01"), QVariant(),
                   QStringLiteral("15.00"), 10);
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    typeRange(screen, QStringLiteral("4/5/02"), QStringLiteral("5/5/02"));
    // Built before the click, which is what prints; afterwards printed() tells whether a report
    // with this title came out and lines() gives its text.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("lines.pdf")), title);
    screen->findChild<QPushButton*>(button)->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    const QStringList lines = printed.lines();
    // Each report ends with its two sums, so only the last two lines are compared.
    QCOMPARE(lines.mid(lines.size() - 2), footer);
    QVERIFY2(lines.contains(QStringLiteral("Pg# 1 Saturday, March 14, 2026")), qPrintable(lines.join(u'\n')));
    // The page total printed must match the number of pages read back.
    QVERIFY(lines.contains(QStringLiteral("Total Pgs %1").arg(printed.pageCount())));
    // The employee filter and the end of the range both hold in every report.
    QCOMPARE(lines.count(QStringLiteral("EmployeeID: Baker")), 0);
    QCOMPARE(lines.count(QStringLiteral("TicketID: 93")), 0);
    if (button == QLatin1String("Command7")) {
        // Each line with its total after its discount, in ticket order.
        QCOMPARE(lines.count(QStringLiteral("Product Price: $2.00 Quantity: 3 Discount %: 10")), 2);
        QCOMPARE(lines.count(QStringLiteral("Ticket Total Less Discount %: $5.40")), 2);
        // Ticket 90 is dated a month after ticket 100 yet prints first, so lines follow ticket
        // number, not date.
        QVERIFY(lines.indexOf(QStringLiteral("TicketID: 90")) <
                lines.indexOf(QStringLiteral("TicketID: 100")));
    } else if (button == QLatin1String("Command8")) {
        // A line without a quantity is counted and prints no total.
        QCOMPARE(lines.count(QStringLiteral("Ticket Total Less Discount %: $27.00")), 1);
        // Counted by exact text, the bare label with nothing after it matches only the entry of
        // the line without a quantity.
        QCOMPARE(lines.count(QStringLiteral("Ticket Total Less Discount %:")), 1);
        QVERIFY(lines.contains(QStringLiteral("Service Name: Haircut")));
    } else {
        // Ticket 90, dated 5/5, prints before ticket 91, dated 4/5.
        QVERIFY2(lines.indexOf(QStringLiteral("TicketID: 90 ProductID:11 ProductName: Shampoo")) <
                     lines.indexOf(QStringLiteral("TicketID: 91 ProductID:11 ProductName: Shampoo")),
                 qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.count(QStringLiteral("BackBar: $2.00 Quantity: 3")), 2);
    }
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestCommissionsScreen::printout() {
    // One product line, $1,250.00 with a $100.00 back bar, and no service lines.
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("1250.00"),
                   QStringLiteral("100.00"), 0);
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    typeRange(screen, QStringLiteral("4/5/02"), QStringLiteral("5/5/02"));
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))
        ->click(); // no service lines: a service total of $0.00
    // Only the products rate is filled; Command2 sets the other two to .00 and works out every
    // commission, as totalsRow shows.
    screen->box(2)->setText(QStringLiteral(".60"));
    screen->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    const QString pdf = homeFile(QStringLiteral("commissions.pdf"));
    // The print prompt is answered with a PDF target so the printout can be read back as text.
    prompts().answerPrint(PrintTarget::pdf(pdf));
    screen->findChild<QPushButton*>(QStringLiteral("CmdPrint"))->click();
    // The last prompt is the print dialogue itself, and no message follows it.
    QCOMPARE(prompts().shown().last().text, QStringLiteral("Print"));
    QCOMPARE(prompts().takeMessages(), QStringList());
    // The print font joins "fl" into one glyph, which reads back as its ligature.
    QStringList printedLines = pdfLines(pdf);
    // U+FB02 is the fl ligature; replacing it lets "reflect" be compared as plain letters.
    printedLines.replaceInStrings(QString(QChar(0xFB02)), QStringLiteral("fl"));
    QCOMPARE(
        printedLines,
        (QStringList{"Employee Ames", "Enter Date Ranges 4/5/02", "Enter Date Ranges 5/5/02",
                     "Service Totals: $0.00", "Commission $0.00", "Enter Percentage %: .00",
                     "Products: $1,250.00", "Commission $750.00", "Enter Percentage %: .60",
                     "BackBar: $100.00", "Commission $0.00", "Enter Percentage %: .00", "Totals: $750.00",
                     "Totals above reflect discounts and are computed without sales tax."}));
    // Labels at column 15; values at column 29 after " Commission " and "Totals:", at 43 after the others.
    const QList<PdfWord> words = pdfWords(pdf);
    // "Employee" marks the label column, column 15.
    const double label = printedWord(words, QStringLiteral("Employee")).box.left();
    // The first "$750.00" is on the products Commission line at column 29, fourteen columns right
    // of the label, so this gives the width of one character column.
    const double column = (printedWord(words, QStringLiteral("$750.00")).box.left() - label) / 14;
    // This guards against a zero or tiny width, which would let the position checks below pass
    // trivially.
    QVERIFY2(column > 3, qPrintable(QString::number(column)));
    // Each of these captions starts a line at the label column, within one point of "Employee".
    for (const QString& caption :
         {QStringLiteral("Products:"), QStringLiteral("Enter"), QStringLiteral("BackBar:")})
        QVERIFY2(qAbs(printedWord(words, caption).box.left() - label) < 1,
                 qPrintable(QStringLiteral("%1 at %2, Employee at %3")
                                .arg(caption)
                                .arg(printedWord(words, caption).box.left())
                                .arg(label)));
    // Column 43 lies 28 widths from the label, and the name, the products total and the first date
    // must land there within 1.5 points.
    QVERIFY(qAbs(printedWord(words, QStringLiteral("Ames")).box.left() - (label + 28 * column)) < 1.5);
    QVERIFY(qAbs(printedWord(words, QStringLiteral("$1,250.00")).box.left() - (label + 28 * column)) < 1.5);
    QVERIFY(qAbs(printedWord(words, QStringLiteral("4/5/02")).box.left() - (label + 28 * column)) < 1.5);
    // Nothing printed after a cancel.
    prompts().answerPrint(std::nullopt);
    screen->findChild<QPushButton*>(QStringLiteral("CmdPrint"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList());
}

void TestCommissionsScreen::inputSweep_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("button");      // a rate's "=", empty for a date box
    QTest::addColumn<int>("commission");      // the rate's commission box
    QTest::addColumn<QString>("timesMinus5"); // its total times -5
    QTest::addColumn<QString>("text");
    // Date boxes have no "=" button and no commission, so those columns hold an empty name and a
    // zero.
    addSweepRows(QStringLiteral("txtFields(48)"), 48, QString(), 0, QString());
    addSweepRows(QStringLiteral("txtFields(49)"), 49, QString(), 0, QString());
    // timesMinus5 is each rate's total times -5, shown in brackets: products 1,250.00 gives
    // ($6,250.00), back bar 100.00 gives ($500.00) and services 500.00 gives ($2,500.00).
    addSweepRows(QStringLiteral("txtFields(2)"), 2, QStringLiteral("Command1"), 3,
                 QStringLiteral("($6,250.00)"));
    addSweepRows(QStringLiteral("txtFields(8)"), 8, QStringLiteral("Command10"), 6,
                 QStringLiteral("($500.00)"));
    addSweepRows(QStringLiteral("txtFields(14)"), 14, QStringLiteral("Command11"), 7,
                 QStringLiteral("($2,500.00)"));
}

void TestCommissionsScreen::inputSweep() {
    QFETCH(int, box);
    QFETCH(QString, button);
    QFETCH(int, commission);
    QFETCH(QString, timesMinus5);
    QFETCH(QString, text);
    addProductLine(1, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("1250.00"),
                   QStringLiteral("100.00"), 0);
    addServiceLine(2, QStringLiteral("Ames"), QStringLiteral("2002-04-05"), 1, QStringLiteral("500.00"), 0);
    // A dump of the data before the screen opens; it is compared at the end to show that nothing
    // was written.
    const QStringList before = dataDump(GetConnection());
    CommissionsScreen* screen = openScreen();
    pickEmployee(screen, 0);
    typeRange(screen, QStringLiteral("4/5/02"), QStringLiteral("5/5/02"));
    QLineEdit* typed = screen->box(box);
    replaceText(typed, text);
    // The box may change what is typed, so the checks use what it holds rather than the sweep
    // text.
    const QString took = typed->text();
    // Both listings run after the typing; for a bad date each one refuses on its own, which is why
    // two messages are expected.
    screen->findChild<QPushButton*>(QStringLiteral("Cmdproduct"))->click();
    screen->findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    if (button.isEmpty()) {
        const QStringList said = prompts().takeMessages();
        // dates::parse on the trimmed text decides which outcome this row expects.
        if (dates::parse(took.trimmed()).has_value()) {
            QCOMPARE(said, QStringList());
        } else {
            // Refused, naming the box, with its text kept and nothing listed.
            QCOMPARE(said.size(), 2);
            // Box 48 is the first date and 49 the last; the first message must name the one that
            // was typed in.
            const QString named = box == 48 ? QStringLiteral("first date") : QStringLiteral("last date");
            QVERIFY2(said.first().contains(named), qPrintable(sweptWith(typed->objectName(), text)));
            QCOMPARE(typed->text(), took);
            // Both total boxes are still empty, so neither listing ran.
            QCOMPARE(boxTexts(screen, {0, 5}), (QStringList{"", ""}));
        }
    } else {
        // No message; the rate used as it reads, the commission kept (empty since the pick) where it
        // does not.
        screen->findChild<QPushButton*>(button)->click();
        QCOMPARE(prompts().takeMessages(), QStringList());
        // Readable rates other than -5 and empty are not checked here; the commissionRows rows
        // cover them.
        const QString worked = screen->box(commission)->text();
        if (took.isEmpty())
            QCOMPARE(worked, QStringLiteral("$0.00"));
        else if (took == QLatin1String("-5"))
            QCOMPARE(worked, timesMinus5);
        else if (!Money::parse(took))
            QCOMPARE(worked, commission == 6 ? QStringLiteral("$250.00") : QString());
        // Only an empty rate box is rewritten, to .00.
        QCOMPARE(typed->text(), took.isEmpty() ? QStringLiteral(".00") : took);
    }
    // The screen stores nothing.
    QCOMPARE(dataDump(GetConnection()), before);
}

BRAIDMERE_TEST(TestCommissionsScreen)
#include "TestCommissionsScreen.moc"
