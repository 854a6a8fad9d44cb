// The two ticket-list screens: the tickets of a typed range or of a clicked day, every column, in the grid.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/GridModel.h"
#include "platform/screens/ScreenRegistry.h"
#include "reports/screens/ReportsScreens.h"
#include "reports/screens/TicketListScreen.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/TestCase.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace braidmere;
using namespace braidmere::test;

// Every test starts from the database that setUp builds fresh, with the same four tickets, so each
// expected list in the data rows rests on those tickets alone.
class TestTicketLists : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void rangeListsItsTickets_data();
    void rangeListsItsTickets();
    void dayListsItsTickets_data();
    void dayListsItsTickets();
    void bothBoxesEmpty();
    void badBoxIsNamed_data();
    void badBoxIsNamed();
    void theTwoScreens();

private:
    // A failed start stops the test with the error text, and the report screens must be registered
    // before open() can show them by name.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        registerReportsScreens(ScreenRegistry::instance());
        // Ticket 2 has a time of day; ticket 4 is open (no memo), the others closed.
        addTicket(1, "2026-03-10", "Closed");
        addTicket(2, "2026-03-10 14:30:00", "Closed");
        addTicket(3, "2026-03-12", "Closed");
        addTicket(4, "2026-03-20", QString());
    }
    void addTicket(qint64 id, const char* date, const QString& memo) {
        // An empty memo is bound as a null QString variant, so ticket 4's Memo is SQL NULL rather
        // than an empty string, and each date is stored as the text it is given.
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO Orders (TicketID, OrderDate, Memo) VALUES (?, ?, ?)"),
            {id, QString::fromLatin1(date), memo.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : memo});
    }

    // qobject_cast yields null when the screen shown under that name is not a TicketListScreen.
    TicketListScreen* open(const QString& name = screens::frminvoicereport) {
        return qobject_cast<TicketListScreen*>(ScreenRegistry::instance().show(name));
    }
    // The screen's controls, by their given names.
    struct TicketListControls {
        // Each control is found by its object name, and findChild gives null for a name the screen
        // lacks.
        explicit TicketListControls(TicketListScreen* screen)
            : calendar(screen->findChild<QCalendarWidget*>(QStringLiteral("MonthView2")))
            , from(screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(48)")))
            , to(screen->findChild<QLineEdit*>(QStringLiteral("Txtfields(49)")))
            , find(screen->findChild<QPushButton*>(QStringLiteral("Command7")))
            , grid(screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"))) {}
        QCalendarWidget* calendar;
        QLineEdit* from;
        QLineEdit* to;
        QPushButton* find;
        QTableView* grid;
    };
    // The ticket numbers the grid lists, top to bottom.
    static QList<qint64> listed(TicketListScreen* screen) {
        // A TicketListControls is built here only to reach the grid.
        QAbstractItemModel* model = TicketListControls(screen).grid->model();
        QList<qint64> tickets;
        // Before any search has run the grid can have no model, which makes the list empty, as
        // badBoxIsNamed expects.
        if (!model)
            return tickets;
        // A model that loads rows in batches counts only what it has fetched, so fetching until
        // canFetchMore is false makes rowCount cover every ticket.
        while (model->canFetchMore({}))
            model->fetchMore({});
        // Column 0 is the TicketID column, as the header checks confirm, and a non-numeric cell
        // reads as 0.
        for (int row = 0; row < model->rowCount(); ++row)
            tickets << model->data(model->index(row, 0)).toLongLong();
        return tickets;
    }
};

void TestTicketLists::rangeListsItsTickets_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The range row's end, "3/12/26", has a two-digit year that must be read as 2026 for ticket 3
    // to be listed.
    QTest::addColumn<QList<qint64>>("tickets");
    // Both days whole, a ticket with a time of day on the last day included.
    QTest::newRow("range") << QStringLiteral("3/10/2026") << QStringLiteral("3/12/26")
                           << QList<qint64>{1, 2, 3};
    // Ticket 2 at 14:30 is listed, so a range that starts and ends on the same day still covers
    // that whole day.
    QTest::newRow("one day") << QStringLiteral("3/10/2026") << QStringLiteral("3/10/2026")
                             << QList<qint64>{1, 2};
    // A start after the end yields an empty grid; this row checks the listed tickets only, not any
    // message.
    QTest::newRow("start after end") << QStringLiteral("3/20/2026") << QStringLiteral("3/10/2026")
                                     << QList<qint64>{};
}

void TestTicketLists::rangeListsItsTickets() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QList<qint64>, tickets);
    TicketListScreen* screen = open();
    const TicketListControls controls(screen);
    controls.from->setText(from);
    controls.to->setText(to);
    // Command7 runs the range search on the two boxes.
    controls.find->click();
    QCOMPARE(listed(screen), tickets);
    // The expected width is 1065 / 15 in integer division, 71 pixels, at 15 twips to a pixel.
    QAbstractItemModel* model = controls.grid->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TicketID"));
    // The range list's fixed widths: the first column 1065 twips.
    QCOMPARE(controls.grid->horizontalHeader()->sectionSize(0), 1065 / 15);
}

void TestTicketLists::dayListsItsTickets_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QList<qint64>>("tickets");
    QTest::newRow("two tickets, one with a time") << QDate(2026, 3, 10) << QList<qint64>{1, 2};
    QTest::newRow("an open ticket") << QDate(2026, 3, 20) << QList<qint64>{4};
    // No tickets: the header row of field names alone.
    QTest::newRow("no tickets") << QDate(2026, 3, 11) << QList<qint64>{};
}

// Emitting clicked runs the screen's day handler directly, without a mouse event on the calendar.
void TestTicketLists::dayListsItsTickets() {
    QFETCH(QDate, day);
    QFETCH(QList<qint64>, tickets);
    TicketListScreen* screen = open();
    const TicketListControls controls(screen);
    Q_EMIT controls.calendar->clicked(day);
    QCOMPARE(listed(screen), tickets);
    QAbstractItemModel* model = controls.grid->model();
    // The day list shows every column of the ticket, more than ten, and its second column is
    // headed TicketID1.
    QVERIFY(model->columnCount() > 10);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TicketID"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("TicketID1"));
    // Fitted to the widest text and a margin.
    const int header = controls.grid->horizontalHeader()->sectionSizeHint(0);
    QVERIFY(controls.grid->horizontalHeader()->sectionSize(0) >= header);
}

void TestTicketLists::bothBoxesEmpty() {
    TicketListScreen* screen = open();
    const TicketListControls controls(screen);
    // Clicking a day first fills the grid with tickets 1 and 2, so the check at the end can show
    // that the refused search leaves them in place.
    Q_EMIT controls.calendar->clicked(QDate(2026, 3, 10));
    controls.find->click();
    // The message begins with a space and is shown with no icon.
    QCOMPARE(prompts().takeMessages(), QStringList{QStringLiteral(" You must enter a range of dates")});
    QCOMPARE(prompts().shown().last().icon, PromptIcon::None);
    // The grid keeps what it showed.
    QCOMPARE(listed(screen), (QList<qint64>{1, 2}));
}

void TestTicketLists::badBoxIsNamed_data() {
    QTest::addColumn<bool>("start");
    QTest::addColumn<QString>("text");
    // The swept rows come twice, once for the start box and once for the end box, and the bool
    // column picks which box gets the text.
    addSweepRows(QStringLiteral("start"), true);
    addSweepRows(QStringLiteral("end"), false);
    // February 30 has the form of a date but is no day of the calendar.
    QTest::newRow("no such day") << true << QStringLiteral("2/30/2026");
}

void TestTicketLists::badBoxIsNamed() {
    QFETCH(bool, start);
    QFETCH(QString, text);
    TicketListScreen* screen = open();
    const TicketListControls controls(screen);
    // The other box always gets a valid date, so only the swept box can be the one named in the
    // message.
    controls.from->setText(start ? text : QStringLiteral("3/10/2026"));
    controls.to->setText(start ? QStringLiteral("3/12/2026") : text);
    controls.find->click();
    // Both boxes empty has its own message (above); one box empty names that box.
    QCOMPARE(prompts().takeMessages(), QStringList{start ? QStringLiteral("Please enter a valid start date.")
                                                         : QStringLiteral("Please enter a valid end date.")});
    // No search ran before the refusal, so the grid has nothing to list.
    QCOMPARE(listed(screen), QList<qint64>{});
    // The refused text stays in its box rather than being cleared.
    QCOMPARE((start ? controls.from : controls.to)->text(), text);
}

void TestTicketLists::theTwoScreens() {
    TicketListScreen* invoices = open();
    QCOMPARE(invoices->windowTitle(), QStringLiteral("Invoice / Report  Customers"));
    QVERIFY(invoices->findChild<QLabel*>(QStringLiteral("Label1")));
    // The invoice screen's calendar opens on 4/10/2002, not on today's date, and both of its boxes
    // open empty.
    QCOMPARE(TicketListControls(invoices).calendar->selectedDate(), QDate(2002, 4, 10));
    QVERIFY(TicketListControls(invoices).from->text().isEmpty());

    // Form10 is the same TicketListScreen class shown with its own title and labels, and without
    // Label1.
    TicketListScreen* byDates = open(screens::Form10);
    QCOMPARE(byDates->windowTitle(), QStringLiteral("Find by dates"));
    QVERIFY(!byDates->findChild<QLabel*>(QStringLiteral("Label1")));
    QCOMPARE(
        byDates->findChild<QLabel*>(QStringLiteral("Label6"))->text(),
        QStringLiteral(" Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"));
    const TicketListControls controls(byDates);
    // This screen's calendar opens on 3/14/2026, the test's today.
    QCOMPARE(controls.calendar->selectedDate(), QDate(2026, 3, 14));
    // The same search on both.
    controls.from->setText(QStringLiteral("3/12/2026"));
    controls.to->setText(QStringLiteral("3/20/2026"));
    controls.find->click();
    // The open ticket 4 of 3/20 is listed with closed ticket 3, so the range search does not leave
    // out tickets that have no memo.
    QCOMPARE(listed(byDates), (QList<qint64>{3, 4}));
}

BRAIDMERE_TEST(TestTicketLists)
#include "TestTicketLists.moc"
