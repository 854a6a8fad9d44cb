// The payment types screens and their report, read back from PDF: per tender the tickets paid with it and
// the amounts taken in it, over a range of ticket dates or every ticket, with or without a line per ticket;
// the date boxes' checks.
#include "core/ScreenNames.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "reports/screens/PaymentTypesScreen.h"
#include "reports/screens/ReportsScreens.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// A ticket's tender marks and amounts (in cents; -1 for none), in the order cash, check, credit card,
// debit card, gift certificate.
struct PaidTicket {
    // Stored into OrderDate exactly as written, so a date may carry a time of day, as the 3/10
    // ticket does.
    const char* date;
    std::array<QVariant, 5> marks;
    std::array<qint64, 5> cents;
    // The ticket's whole total, written to AllTotal: the amount the old screen credits to every
    // tender the ticket is marked with.
    qint64 totalCents;
};

// A null string, bound as SQL NULL; this differs from QStringLiteral(""), which binds an empty
// text. The tickets use both to show that neither counts as a tender.
QVariant noMark() {
    return QVariant(QMetaType(QMetaType::QString));
}

// A negative count of cents stands for no amount and binds a null integer. Otherwise the column
// holds a hundred units per cent: 1550 cents is stored as 155000 and prints as $15.50.
QVariant storedCents(qint64 cents) {
    return cents < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(cents * 100);
}

// The fixed lines of each printed page. The page lambda below puts them around the header and body
// lines that each row expects.
const QString kPaymentTypesTitle = QStringLiteral("Payment Types: Counts and Totals");
const QString kPaymentHeadings =
    QStringLiteral("Counts of Tickets by payment Type Total Amounts by payment Type *");
const QString kPaymentColumns =
    QStringLiteral("Date Cash Check Credit Card Gift Debit Cash Check Credit Card Gift Cert. Debit Card");
const QString kPaymentNote =
    QStringLiteral("* This report shows the payment types including split tendered amounts.");

} // namespace

// Drives the two payment types screens, the current one and the old twin, through their widgets.
// Each case opens a screen through the registry, ticks boxes or types dates, and then either reads
// the printed PDF back line by line or checks the prompts shown.
class TestPaymentTypes : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void reportReadBack_data();
    void reportReadBack();
    void ignoreShowsTheUnfilteredFrame();
    void closeUnloadsTheTickedBoxes_data();
    void closeUnloadsTheTickedBoxes();
    void typingTGivesToday_data();
    void typingTGivesToday();
    void startAfterEndIsRefused();
    void badDatesAreRefused_data();
    void badDatesAreRefused();

private:
    // Each case starts from a new database holding the same seven tickets, with the report screens
    // registered. The screens open with 3/14/2026 in both date boxes, which is why no ticket falls
    // on the default day.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerReportsScreens(ScreenRegistry::instance());
        const QVariant x = QStringLiteral("X");
        // The range is 3/1/2026 to 3/10/2026: the first ticket on its first day, the last on its last
        // day with a time of day; one ticket before it and one after.
        const PaidTicket tickets[] = {
            // cash and a check: a split tender
            {"2026-03-01", {x, x, noMark(), noMark(), noMark()}, {2000, 1550, -1, -1, -1}, 3550},
            {"2026-03-10 14:30:00",
             {noMark(), noMark(), QStringLiteral("Visa"), noMark(), noMark()},
             {-1, -1, 4225, -1, -1},
             4225},
            // an open ticket: no marks at all
            {"2026-03-05", {noMark(), noMark(), noMark(), noMark(), noMark()}, {-1, -1, -1, -1, -1}, 1200},
            // a cash mark of blanks is no cash, whatever amount stands beside it
            {"2026-03-07",
             {QStringLiteral("   "), QStringLiteral(""), noMark(), x, x},
             {300, -1, -1, 501, 1000},
             1501},
            {"2026-03-08", {x, noMark(), x, noMark(), noMark()}, {725, -1, 275, -1, -1}, 1000},
            {"2026-02-28", {x, noMark(), noMark(), noMark(), noMark()}, {999, -1, -1, -1, -1}, 999},
            {"2026-03-11", {noMark(), x, noMark(), noMark(), noMark()}, {-1, 123456, -1, -1, -1}, 123456},
        };
        // The marks and amounts go into the columns in the struct's order, with debit card before
        // gift certificate. The report prints gift before debit, so the fourth and fifth values of
        // each total appear swapped against this array.
        for (const PaidTicket& t : tickets) {
            RUN_OK(GetConnection(),
                   QStringLiteral(
                       "INSERT INTO Orders (OrderDate, Cash, \"Check\", CreditCard, DebitCard, "
                       "PaymentGiftCertificate, CashAMT, CheckAMT, CreditCardAMT, DebitAMT, "
                       "PaymentGiftCertificateAMT, AllTotal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(t.date), t.marks[0], t.marks[1], t.marks[2], t.marks[3], t.marks[4],
                    storedCents(t.cents[0]), storedCents(t.cents[1]), storedCents(t.cents[2]),
                    storedCents(t.cents[3]), storedCents(t.cents[4]), storedCents(t.totalCents)});
        }
    }

    // Returns null if the registry shows something other than a PaymentTypesScreen, or if the
    // window never gets exposed. A single QVERIFY on the result therefore catches both.
    PaymentTypesScreen* open(const QString& name) {
        auto* screen = qobject_cast<PaymentTypesScreen*>(ScreenRegistry::instance().show(name));
        return screen && QTest::qWaitForWindowExposed(screen) ? screen : nullptr;
    }
};

// A row names the screen, the two boxes' ticks and the date texts. An empty list of dates leaves
// the boxes at their opening day.
void TestPaymentTypes::reportReadBack_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<bool>("details");
    QTest::addColumn<QStringList>("from"); // the two boxes' texts
    QTest::addColumn<QStringList>("expected");

    // The range is inclusive of its end day. The 3/10 ticket stamped 14:30 is still in it, while
    // the 3/11 ticket is not.
    const QStringList range{QStringLiteral("3/1/2026"), QStringLiteral("3/10/2026")};
    const QString rangeLine = QStringLiteral("From: 3/1/2026 To: 3/10/2026");
    const auto page = [](QStringList header, const QStringList& body) {
        QStringList lines{kPaymentTypesTitle};
        lines << header << kPaymentHeadings << kPaymentColumns << body << kPaymentNote
              << QStringLiteral("Page: 1");
        return lines;
    };
    // By date: each ticket's own amount under each tender it used; the split ticket counts once in both.
    QTest::newRow("own amounts, a line per ticket")
        << QString(screens::frmBRDX) << false << true << range
        << page({rangeLine},
                {QStringLiteral("3/1/2026 X X $20.00 $15.50"), QStringLiteral("3/5/2026"),
                 QStringLiteral("3/7/2026 X X $10.00 $5.01"), QStringLiteral("3/8/2026 X X $7.25 $2.75"),
                 QStringLiteral("3/10/2026 X $42.25"),
                 QStringLiteral("Total: 2 1 2 1 1 $27.25 $15.50 $45.00 $10.00 $5.01")});
    QTest::newRow("own amounts, totals alone")
        << QString(screens::frmBRDX) << false << false << range
        << page({rangeLine}, {QStringLiteral("Total: 2 1 2 1 1 $27.25 $15.50 $45.00 $10.00 $5.01")});
    // The old twin credits every tender marked with the whole ticket: the split ticket's total twice.
    QTest::newRow("whole tickets, a line per ticket")
        << QString(screens::FrmPaymentTypeOLD) << false << true << range
        << page({rangeLine},
                {QStringLiteral("3/1/2026 X X $35.50 $35.50"), QStringLiteral("3/5/2026"),
                 QStringLiteral("3/7/2026 X X $15.01 $15.01"), QStringLiteral("3/8/2026 X X $10.00 $10.00"),
                 QStringLiteral("3/10/2026 X $42.25"),
                 QStringLiteral("Total: 2 1 2 1 1 $45.50 $35.50 $52.25 $15.01 $15.01")});
    QTest::newRow("whole tickets, totals alone")
        << QString(screens::FrmPaymentTypeOLD) << false << false << range
        << page({rangeLine}, {QStringLiteral("Total: 2 1 2 1 1 $45.50 $35.50 $52.25 $15.01 $15.01")});
    // Every ticket, and the dates the hidden boxes hold printed all the same.
    QTest::newRow("every ticket, a line per ticket")
        << QString(screens::frmBRDX) << true << true << QStringList{}
        << page({QStringLiteral("*** Not Filtered ***"), QStringLiteral("From: 3/14/2026 To: 3/14/2026")},
                {QStringLiteral("2/28/2026 X $9.99"), QStringLiteral("3/1/2026 X X $20.00 $15.50"),
                 QStringLiteral("3/5/2026"), QStringLiteral("3/7/2026 X X $10.00 $5.01"),
                 QStringLiteral("3/8/2026 X X $7.25 $2.75"), QStringLiteral("3/10/2026 X $42.25"),
                 QStringLiteral("3/11/2026 X $1,234.56"),
                 QStringLiteral("Total: 3 2 2 1 1 $37.24 $1,250.06 $45.00 $10.00 $5.01")});
    // Dates are given here but Ignore is ticked. The totals cover every ticket (45.50 + 9.99 =
    // $55.49 cash), while the header still prints the boxes' range under the Not Filtered line.
    QTest::newRow("every ticket, whole tickets, totals alone")
        << QString(screens::FrmPaymentTypeOLD) << true << false << range
        << page({QStringLiteral("*** Not Filtered ***"), rangeLine},
                {QStringLiteral("Total: 3 2 2 1 1 $55.49 $1,270.06 $52.25 $15.01 $15.01")});
    // A range with no tickets still prints a totals line, with every count 0 and every amount
    // $0.00.
    QTest::newRow("a day without tickets")
        << QString(screens::frmBRDX) << false << false
        << QStringList{QStringLiteral("3/9/2026"), QStringLiteral("3/9/2026")}
        << page({QStringLiteral("From: 3/9/2026 To: 3/9/2026")},
                {QStringLiteral("Total: 0 0 0 0 0 $0.00 $0.00 $0.00 $0.00 $0.00")});
}

void TestPaymentTypes::reportReadBack() {
    QFETCH(QString, screen);
    QFETCH(bool, ignore);
    QFETCH(bool, details);
    QFETCH(QStringList, from);
    QFETCH(QStringList, expected);

    PaymentTypesScreen* shown = open(screen);
    QVERIFY(shown);
    // Only fills the boxes when the row gives dates. Otherwise the boxes keep the 3/14/2026 they
    // open with, which the every-ticket row expects in its header.
    if (!from.isEmpty()) {
        shown->findChild<QLineEdit*>(QStringLiteral("txtDate(0)"))->setText(from[0]);
        shown->findChild<QLineEdit*>(QStringLiteral("txtDate(1)"))->setText(from[1]);
    }
    shown->findChild<QCheckBox*>(QStringLiteral("chkIgnore"))->setChecked(ignore);
    shown->findChild<QCheckBox*>(QStringLiteral("chkDetails"))->setChecked(details);
    // Set up before the click, because the click is what prints. The title given is the one the
    // PDF's first line must carry.
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("payments.pdf")), kPaymentTypesTitle);
    shown->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    // Both screens print under the same report name; they differ only in the amounts credited.
    QCOMPARE(printed.name(), QString(screens::rptPmtTypes));
    QCOMPARE(printed.lines(), expected);
}

void TestPaymentTypes::ignoreShowsTheUnfilteredFrame() {
    for (const QString& name : {QString(screens::frmBRDX), QString(screens::FrmPaymentTypeOLD)}) {
        PaymentTypesScreen* screen = open(name);
        QVERIFY(screen);
        // The two screens differ in title, and the current one's title begins with a space.
        QCOMPARE(screen->windowTitle(), name == screens::frmBRDX
                                            ? QStringLiteral(" Payment Types Report")
                                            : QStringLiteral("Payment Types Report OLD Version"));
        auto* ignore = screen->findChild<QCheckBox*>(QStringLiteral("chkIgnore"));
        auto* range = screen->findChild<QGroupBox*>(QStringLiteral("fraRange"));
        auto* all = screen->findChild<QGroupBox*>(QStringLiteral("fraAll"));
        QVERIFY(!ignore->isChecked());
        QVERIFY(!screen->findChild<QCheckBox*>(QStringLiteral("chkDetails"))->isChecked());
        QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtDate(0)"))->text(),
                 QStringLiteral("3/14/2026"));
        QCOMPARE(screen->findChild<QLineEdit*>(QStringLiteral("txtDate(1)"))->text(),
                 QStringLiteral("3/14/2026"));
        QVERIFY(range->isVisible());
        QVERIFY(!all->isVisible());
        // A real mouse click near the box's left edge, where its indicator sits. This checks the
        // frames swap on a user's click and not only on setChecked; the plain click() below then
        // unticks it.
        QTest::mouseClick(ignore, Qt::LeftButton, {}, QPoint(8, ignore->height() / 2));
        QVERIFY(ignore->isChecked());
        QVERIFY(!range->isVisible());
        QVERIFY(all->isVisible());
        QCOMPARE(all->findChild<QLabel*>(QStringLiteral("Label5"))->text(), QStringLiteral("Not Filtered !"));
        ignore->click();
        QVERIFY(range->isVisible());
        QVERIFY(!all->isVisible());
        screen->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        // Closing removes the screen from the registry.
        QVERIFY(!ScreenRegistry::instance().isOpen(name));
    }
}

void TestPaymentTypes::closeUnloadsTheTickedBoxes_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<bool>("details");
    QTest::newRow("Ignore ticked") << QString(screens::frmBRDX) << true << false;
    QTest::newRow("Show Details ticked") << QString(screens::frmBRDX) << false << true;
    QTest::newRow("both ticked, the old twin") << QString(screens::FrmPaymentTypeOLD) << true << true;
}

// Ticks are set on a first opening and must not survive a close.
void TestPaymentTypes::closeUnloadsTheTickedBoxes() {
    QFETCH(QString, screen);
    QFETCH(bool, ignore);
    QFETCH(bool, details);
    PaymentTypesScreen* first = open(screen);
    QVERIFY(first);
    first->findChild<QCheckBox*>(QStringLiteral("chkIgnore"))->setChecked(ignore);
    first->findChild<QCheckBox*>(QStringLiteral("chkDetails"))->setChecked(details);
    first->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    QVERIFY(!ScreenRegistry::instance().isOpen(screen));
    // Delivers pending deferred deletions, so whatever the close left to be deleted later is
    // destroyed before the screen opens again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again: both boxes unticked, the range's frame showing, and the report filtered to the day.
    PaymentTypesScreen* again = open(screen);
    QVERIFY(again);
    QVERIFY(!again->findChild<QCheckBox*>(QStringLiteral("chkIgnore"))->isChecked());
    QVERIFY(!again->findChild<QCheckBox*>(QStringLiteral("chkDetails"))->isChecked());
    QVERIFY(again->findChild<QGroupBox*>(QStringLiteral("fraRange"))->isVisible());
    QVERIFY(!again->findChild<QGroupBox*>(QStringLiteral("fraAll"))->isVisible());
    const PrintedReport printed(prompts(), homeFile(QStringLiteral("again.pdf")), kPaymentTypesTitle);
    again->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
    QVERIFY2(printed.printed(), qPrintable(printed.error()));
    QCOMPARE(printed.lines().mid(0, 2),
             (QStringList{kPaymentTypesTitle, QStringLiteral("From: 3/14/2026 To: 3/14/2026")}));
    QCOMPARE(printed.lines().mid(4, 1),
             QStringList{QStringLiteral("Total: 0 0 0 0 0 $0.00 $0.00 $0.00 $0.00 $0.00")});
}

// Typing over a selected date: a T alone, or one reached after other characters, replaces the
// whole box.
void TestPaymentTypes::typingTGivesToday_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("t alone, first box") << 0 << QStringLiteral("t");
    QTest::newRow("T in the middle, last box") << 1 << QStringLiteral("3/1T");
}

void TestPaymentTypes::typingTGivesToday() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    PaymentTypesScreen* screen = open(screens::frmBRDX);
    auto* edit = screen->findChild<QLineEdit*>(QStringLiteral("txtDate(%1)").arg(box));
    edit->setFocus();
    edit->setText(QStringLiteral("1/1/2026"));
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    // The box holds today's date with all of it selected, not the characters typed.
    QCOMPARE(edit->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(edit->selectedText(), QStringLiteral("3/14/2026"));
}

// A start of 3/15 falls after the end box's opening 3/14, so the range is refused when focus
// leaves the first box.
void TestPaymentTypes::startAfterEndIsRefused() {
    PaymentTypesScreen* screen = open(screens::FrmPaymentTypeOLD);
    auto* first = screen->findChild<QLineEdit*>(QStringLiteral("txtDate(0)"));
    first->setFocus();
    first->setText(QStringLiteral("3/15/2026"));
    // Leaving the box is refused, and the text selected again.
    screen->findChild<QLineEdit*>(QStringLiteral("txtDate(1)"))->setFocus();
    // takeMessages empties the prompts seen so far, so the check after the print click sees only
    // the prompt that click raised.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Invalid date range.")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::Warning);
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(first->selectedText(), QStringLiteral("3/15/2026"));
    // And the report does not run: no report window comes (an unanswered dialog fails the case).
    screen->findChild<QPushButton*>(QStringLiteral("cmdPriint"))->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Invalid date range.")});
}

// The sweep rows are checked in both boxes, followed by two dates whose month or day is out of
// range.
void TestPaymentTypes::badDatesAreRefused_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    for (int box : {0, 1})
        addSweepRows(QStringLiteral("box %1").arg(box), box);
    QTest::newRow("a thirteenth month") << 0 << QStringLiteral("13/1/2026");
    QTest::newRow("a 45th day") << 1 << QStringLiteral("3/45/2026");
}

void TestPaymentTypes::badDatesAreRefused() {
    QFETCH(int, box);
    QFETCH(QString, text);
    PaymentTypesScreen* screen = open(screens::frmBRDX);
    auto* edit = screen->findChild<QLineEdit*>(QStringLiteral("txtDate(%1)").arg(box));
    auto* print = screen->findChild<QPushButton*>(QStringLiteral("cmdPriint"));
    edit->setText(text);
    // setText alone, with no typing, is enough to turn any text holding a T into today's date. A
    // sweep row containing a T therefore has to print rather than be refused.
    if (text.contains(u'T', Qt::CaseInsensitive)) {
        // A T anywhere is today's date: the report runs on the day.
        QCOMPARE(edit->text(), QStringLiteral("3/14/2026"));
        const PrintedReport printed(prompts(), homeFile(QStringLiteral("today.pdf")), kPaymentTypesTitle);
        print->click();
        QVERIFY(printed.printed());
        QVERIFY(printed.lines().contains(QStringLiteral("From: 3/14/2026 To: 3/14/2026")));
        return;
    }
    // A bad date is refused only when the report is asked for. The box keeps the text as entered,
    // so the user can correct it.
    print->click();
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral("Please enter a valid date.")});
    QCOMPARE(edit->text(), text);
}

BRAIDMERE_TEST(TestPaymentTypes)
#include "TestPaymentTypes.moc"
