// The finds and find boxes, given what a front desk may type or paste (see support/InputSweep.h) and the
// two wildcards of SQL's LIKE: nothing breaks, nothing in the file changes, and what is found is what
// holds the text as typed (quotes, wildcards and all, letters in either case), or, where nothing does or
// the text is empty, a message and nothing found. A date box given a text that is no date refuses it with
// a message and keeps the text.
#include "appointments/tools/screens/CustomerLookupScreen.h"
#include "appointments/tools/screens/TanningRecordScreen.h"
#include "appointments/tools/screens/WaitListScreen.h"
#include "catalogue/screens/FindPurchaseOrderScreen.h"
#include "customers/CustomerProfile.h"
#include "customers/screens/AddressBookScreen.h"
#include "customers/screens/BirthMonthListScreen.h"
#include "customers/screens/CustomerFinder.h"
#include "customers/screens/CustomerScreen.h"
#include "giftcards/screens/ReminderListScreen.h"
#include "record/RecordSession.h"
#include "report/screens/ReportWindow.h"
#include "support/FreshDatabase.h"
#include "support/InputSweep.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "tickets/screens/OpenClosedTicketsScreen.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The names on file: each a customer's last and first name, and a name in the appointment book.
QStringList namesOnFile() {
    return {QStringLiteral("O'Neil"),
            QStringLiteral("Robert'); DROP TABLE Customers;--"),
            QStringLiteral("Zo\u00eb \u65e5\u672c \U0001F487"),
            QStringLiteral("100% Natural"),
            QStringLiteral("Ana_Lee"),
            QStringLiteral("Lovelace"),
            QStringLiteral("Zane")};
}

// The names holding the text as it stands (every name holds the empty text).
QStringList namesHolding(const QString& text) {
    QStringList holding;
    for (const QString& name : namesOnFile()) {
        if (name.contains(text, Qt::CaseInsensitive))
            holding << name;
    }
    std::sort(holding.begin(), holding.end());
    return holding;
}

// The names starting with the text, in order.
QStringList namesStarting(const QString& text) {
    QStringList starting;
    for (const QString& name : namesOnFile()) {
        if (name.startsWith(text, Qt::CaseInsensitive))
            starting << name;
    }
    std::sort(starting.begin(), starting.end());
    return starting;
}

// The customer of a name on file ("c1" for the first), and the task of its appointment.
QString customerOf(const QString& name) {
    return QStringLiteral("c%1").arg(namesOnFile().indexOf(name) + 1);
}
QString taskOf(const QString& name) {
    return QStringLiteral("Task%1").arg(namesOnFile().indexOf(name) + 1);
}

// The day of every row of the fixture: the test clock's today.
const QDate kFixtureDay(2026, 3, 14);

enum class Find { AddressBookLastName, AddressBookFirstName, AppointmentCustomer };

QList<std::pair<const char*, Find>> finds() {
    return {{"address book by last name", Find::AddressBookLastName},
            {"address book by first name", Find::AddressBookFirstName},
            {"appointment customer look-up", Find::AppointmentCustomer}};
}

} // namespace

class TestFindSweep : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void findsWhatTheTextNames_data();
    void findsWhatTheTextNames();
    void customerScreenFindsTheName_data();
    void customerScreenFindsTheName();
    void tanningBoxReportsTheCustomerNamed_data();
    void tanningBoxReportsTheCustomerNamed();
    void purchaseOrderByTheNumberTyped_data();
    void purchaseOrderByTheNumberTyped();
    void reminderMovesOnlyTheNamesChosen_data();
    void reminderMovesOnlyTheNamesChosen();
    void birthMonthListsWhatHoldsTheText_data();
    void birthMonthListsWhatHoldsTheText();
    void dateBoxRefusesWhatIsNoDate_data();
    void dateBoxRefusesWhatIsNoDate();

private:
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        int number = 0;
        for (const QString& name : namesOnFile()) {
            ++number;
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName, ContactName, "
                                  "ContactTitle) VALUES (?, ?, ?, "
                                  "'Ms')"),
                   {QStringLiteral("c%1").arg(number), name, name});
            RUN_OK(GetConnection(),
                   QStringLiteral("INSERT INTO tbl_Appointments (Customer, \"Date\", StartTime, Task) VALUES "
                                  "(?, '2026-03-14', '9:00 am', ?)"),
                   {name, taskOf(name)});
            RUN_OK(GetConnection(),
                   QStringLiteral("UPDATE Customers SET BirthDayReminder = ? WHERE CustomerID = ?"),
                   {name, customerOf(name)});
            RUN_OK(
                GetConnection(),
                QStringLiteral("INSERT INTO AddChildren (ChildName, BirthDayReminder, CustomerID) VALUES (?, "
                               "?, ?)"),
                {name, name, customerOf(name)});
            RUN_OK(
                GetConnection(),
                QStringLiteral(
                    "INSERT INTO RenewalPackages (FirstName, LastName, PackageName, PackageType, TicketID, "
                    "DateBegin, DateEnd, DateRenewalReminder) VALUES (?, ?, 'Ten Tans', 'Tanning', ?, "
                    "'2026-01-02', '2026-04-01', '2026-03-14')"),
                {name, name, QString::number(number)});
        }
        // Orders 2 and 12 before the find's first range (this month), order 40 inside it.
        RUN_OK(GetConnection(),
               QStringLiteral("INSERT INTO PurchaseOrder (PONumber, DateOrdered, TotalAmount) VALUES (2, "
                              "'2025-01-02', 10000), (12, '2025-01-03', 20000), (40, '2026-03-02', 30000)"));
        RUN_OK(GetConnection(),
               QStringLiteral(
                   "INSERT INTO tbl_WaitList (Employee, Customer, Subject, Status, WaitDate, WaitTime) "
                   "VALUES ('Ann Lee', 'O''Neil', 'Cut', 'Waiting', '3/14/2026', '9:00 AM')"));
        // Tickets of today, of this month's first and of last year.
        RUN_OK(
            GetConnection(),
            QStringLiteral("INSERT INTO Orders (CustomerID, OrderDate) VALUES ('c1', '2026-03-14'), ('c2', "
                           "'2026-03-01'), ('c3', '2025-12-31')"));
        showSweepHost({1000, 700});
    }
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }

    // What the find shows for the text, names in order; the text as the box took it.
    QStringList addressBookFinds(const QString& text, bool lastName, QString& took);
    // The customer the look-up shows after the find, and before it (`shown`).
    QString appointmentCustomerFinds(const QString& text, QString& shown);
};

QStringList TestFindSweep::addressBookFinds(const QString& text, bool lastName, QString& took) {
    AddressBookScreen screen;
    screen.load();
    screen.show();
    (lastName ? screen.optLastName : screen.optFirstName)->setChecked(true);
    pasteInto(screen.txtSearch, text);
    took = screen.txtSearch->text();
    screen.cmdSearch->click();
    QStringList found;
    for (int row = 0; row < screen.lstContacts->count(); ++row)
        found << screen.lstContacts->item(row)->text();
    std::sort(found.begin(), found.end());
    return found;
}

QString TestFindSweep::appointmentCustomerFinds(const QString& text, QString& shown) {
    CustomerLookupScreen screen;
    screen.load();
    screen.show();
    shown = screen.customer();
    prompts().answerInput(text);
    screen.Command1->click();
    return screen.customer();
}

void TestFindSweep::findsWhatTheTextNames_data() {
    QTest::addColumn<int>("find");
    QTest::addColumn<QString>("text");
    for (const auto& [name, find] : finds()) {
        addSweepRows(QLatin1String(name), int(find));
        QTest::addRow("%s: percent", name) << int(find) << QStringLiteral("%");
        QTest::addRow("%s: underscore", name) << int(find) << QStringLiteral("_");
        QTest::addRow("%s: another case", name) << int(find) << QStringLiteral("o'NEIL");
    }
}

void TestFindSweep::findsWhatTheTextNames() {
    QFETCH(int, find);
    QFETCH(QString, text);
    const QStringList before = dataDump(GetConnection());

    const QString where =
        QStringLiteral("%1 given \"%2\"").arg(QLatin1String(QTest::currentDataTag()), text.left(20));
    if (Find(find) == Find::AppointmentCustomer) {
        // Typed into a prompt, as it stands: the first name in the book's order that holds it is shown
        // (the empty text is held by every name), else the customer shown stays and a message says so.
        QString shown;
        const QString found = appointmentCustomerFinds(text, shown);
        const QStringList messages = prompts().takeMessages();
        QVERIFY2(dataDump(GetConnection()) == before,
                 qPrintable(where + QStringLiteral(": the file changed")));
        const QStringList named = namesHolding(text);
        if (named.isEmpty()) {
            QCOMPARE(found, shown);
            QCOMPARE(messages.size(), 1);
        } else {
            QCOMPARE(found, named.first());
        }
        return;
    }

    // Pasted into the box: every name that holds what the box took is listed; the empty text is refused
    // with a message.
    QString took;
    const QStringList found = addressBookFinds(text, Find(find) == Find::AddressBookLastName, took);
    const QStringList messages = prompts().takeMessages();
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
    if (took.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(where + QStringLiteral(": found ") + found.join(u',')));
        QVERIFY2(!messages.isEmpty(), qPrintable(where + QStringLiteral(": refused unsaid")));
        return;
    }
    QCOMPARE(found, namesHolding(took));
}

namespace {

// The two ways the customer screen finds a name: "&Search" (a last name holding the text) and keys typed
// into the name list (a name starting with them).
enum class NameFind { Search, NameList };

// The sweep's texts, LIKE's wildcards and a name in another case.
void addFindRows(const char* place, int way) {
    addSweepRows(QLatin1String(place), way);
    QTest::addRow("%s: percent", place) << way << QStringLiteral("%");
    QTest::addRow("%s: underscore", place) << way << QStringLiteral("_");
    QTest::addRow("%s: another case", place) << way << QStringLiteral("o'NEIL");
}

} // namespace

void TestFindSweep::customerScreenFindsTheName_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("text");
    addFindRows("search", int(NameFind::Search));
    addFindRows("name list", int(NameFind::NameList));
}

void TestFindSweep::customerScreenFindsTheName() {
    QFETCH(int, way);
    QFETCH(QString, text);
    const QString where = sweptWith(QLatin1String(QTest::currentDataTag()), text);
    CustomerScreen screen(CustomerProfile::customers());
    screen.load();
    screen.show();
    // Leaving a customer stores the row as the screen keeps it (a blank phone as 000-0000): every row is
    // visited first, so what a find may not change is the file as the screen left it. It ends on the
    // last, away from the first, where an empty find lands.
    for (int row = 1; row < int(namesOnFile().size()); ++row)
        QVERIFY(screen.session().next().ok());
    const QStringList before = dataDump(GetConnection());
    const QVariant shown = screen.shownCustomerKey();
    QCOMPARE(shown.toString(), customerOf(namesHolding(QString()).last()));
    QStringList named;
    if (NameFind(way) == NameFind::Search) {
        // The first customer in name order whose last name holds the text, else the one shown and a message.
        prompts().answerInput(text);
        screen.finder().cmdSearch->click();
        named = namesHolding(text);
    } else {
        // As a list box finds by keys: each key moves it to the first name that starts with the keys typed
        // so far, and where none does it stays.
        typeText(screen.cmbList, text);
        for (qsizetype length = 1; length <= text.size(); ++length) {
            if (const QStringList starting = namesStarting(text.left(length)); !starting.isEmpty())
                named = starting;
        }
    }
    const QStringList messages = prompts().takeMessages();
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
    if (named.isEmpty()) {
        QVERIFY2(screen.shownCustomerKey() == shown,
                 qPrintable(where + QStringLiteral(": moved to ") + screen.shownCustomerKey().toString()));
        if (NameFind(way) == NameFind::Search)
            QCOMPARE(messages, QStringList{QStringLiteral("No results found for \"%1\".").arg(text)});
        return;
    }
    QCOMPARE(messages, QStringList());
    QCOMPARE(screen.shownCustomerKey().toString(), customerOf(named.first()));
}

void TestFindSweep::tanningBoxReportsTheCustomerNamed_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("text");
    addFindRows("tanning customer", 0);
}

void TestFindSweep::tanningBoxReportsTheCustomerNamed() {
    QFETCH(QString, text);
    const QString where = sweptWith(QLatin1String(QTest::currentDataTag()), text);
    const QStringList before = dataDump(GetConnection());
    TanningRecordScreen screen;
    screen.load();
    screen.show();
    // The box completes the text to the first name of the book that starts with it; the day's report lists
    // the appointments of exactly the customer the box then names.
    pasteInto(screen.LstCust, text);
    const QStringList starting = namesStarting(text);
    const QString named = text.isEmpty() || starting.isEmpty() ? screen.LstCust->text() : starting.first();
    if (!text.isEmpty() && !starting.isEmpty())
        QCOMPARE(screen.LstCust->text(), named);
    const PrintedReport report(prompts(), homeFile(QStringLiteral("tanning.pdf")));
    Q_EMIT screen.MonthView2->clicked(kFixtureDay);
    const QString printed = report.text();
    QVERIFY2(!printed.isEmpty(), qPrintable(where + QStringLiteral(": no report")));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
    for (const QString& name : namesOnFile()) {
        const bool listed = name.compare(named, Qt::CaseInsensitive) == 0;
        QVERIFY2(
            printed.contains(taskOf(name)) == listed,
            qPrintable(where + (listed ? QStringLiteral(": missed ") : QStringLiteral(": listed ")) + name));
    }
}

void TestFindSweep::purchaseOrderByTheNumberTyped_data() {
    // The order whose number the text starts with (blanks skipped), listed before the range's; a text that
    // starts with no number, or with one no order has, lists the range's alone.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("numbered");
    for (const SweepInput& input : sweepInputs())
        QTest::addRow("%s", input.name)
            << input.text << qint64(input.text == QStringLiteral("12abc") ? 12 : 0);
    QTest::addRow("a number") << QStringLiteral("12") << qint64(12);
    QTest::addRow("blanks first") << QStringLiteral("  2") << qint64(2);
    QTest::addRow("a fraction") << QStringLiteral("2.5") << qint64(0);
    QTest::addRow("past the largest number") << QStringLiteral("99999999999999999999") << qint64(0);
    QTest::addRow("percent") << QStringLiteral("%") << qint64(0);
    QTest::addRow("underscore") << QStringLiteral("_") << qint64(0);
}

void TestFindSweep::purchaseOrderByTheNumberTyped() {
    QFETCH(QString, text);
    QFETCH(qint64, numbered);
    const QString where = sweptWith(QLatin1String(QTest::currentDataTag()), text);
    const QStringList before = dataDump(GetConnection());
    FindPurchaseOrderScreen screen;
    screen.show();
    pasteInto(screen.txtPONumber, text);
    const QString took = screen.txtPONumber->text();
    screen.cmdFind->click();
    QList<qint64> listed;
    for (int row = 0; row < screen.lstPO->model()->rowCount(); ++row)
        listed << screen.lstPO->model()->index(row, 0).data(Qt::UserRole).toLongLong();
    QList<qint64> expected{40};
    if (numbered != 0)
        expected.prepend(numbered);
    QVERIFY2(listed == expected, qPrintable(where + QStringLiteral(": listed %1").arg(listed.size())));
    QCOMPARE(prompts().takeMessages(), QStringList());
    QCOMPARE(screen.txtPONumber->text(), took);
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
}

void TestFindSweep::reminderMovesOnlyTheNamesChosen_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("text");
    addFindRows("reminder names", 0);
}

void TestFindSweep::reminderMovesOnlyTheNamesChosen() {
    QFETCH(QString, text);
    const QString where = sweptWith(QLatin1String(QTest::currentDataTag()), text);
    auto* screen = new ReminderListScreen;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->load();
    screen->show();
    auto* grid = screen->findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));
    auto* first = screen->findChild<QLineEdit*>(QStringLiteral("txtfirstname"));
    auto* last = screen->findChild<QLineEdit*>(QStringLiteral("txtlastname"));
    auto* newDate = screen->findChild<QDateEdit*>(QStringLiteral("DTPicker2"));
    auto* change = screen->findChild<QPushButton*>(QStringLiteral("Command3"));
    QVERIFY(grid && first && last && newDate && change);

    // The row whose names the text is, else the first; the text then typed over both names.
    const QStringList holding = namesHolding(text);
    const auto same = std::find_if(holding.cbegin(), holding.cend(), [&](const QString& name) {
        return name.compare(text, Qt::CaseInsensitive) == 0;
    });
    const QString chosen = same != holding.cend() ? *same : QString();
    int row = 0;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        // The grid's columns: begin, end, reminder, first name, last name, ...
        if (!chosen.isEmpty() && grid->model()->index(r, 3).data().toString() == chosen)
            row = r;
    }
    const QString rowName = grid->model()->index(row, 3).data().toString();
    QCOMPARE(grid->model()->rowCount(), int(namesOnFile().size()));
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QCOMPARE(first->text(), rowName);
    pasteInto(first, text);
    pasteInto(last, text);
    newDate->setDate(QDate(2026, 4, 1));
    const QStringList before = dataDump(GetConnection());
    change->click();
    const QStringList messages = prompts().takeMessages();
    screen->close();

    const QVariant movedTo =
        scalar(GetConnection(),
               QStringLiteral(
                   "SELECT group_concat(FirstName, '|') FROM RenewalPackages WHERE DateRenewalReminder <> "
                   "'2026-03-14'"));
    if (chosen.isEmpty()) {
        // Names that are not the row's: nothing moves, and the screen says to choose the row.
        QCOMPARE(messages,
                 QStringList{QStringLiteral("Please click the grid and select the records first to update")});
        QVERIFY2(dataDump(GetConnection()) == before,
                 qPrintable(where + QStringLiteral(": the file changed")));
        return;
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(QStringLiteral("updated")), qPrintable(messages.first()));
    QCOMPARE(movedTo.toString(), chosen);
    QCOMPARE(scalar(GetConnection(),
                    QStringLiteral("SELECT DateRenewalReminder FROM RenewalPackages WHERE "
                                   "FirstName = ? AND LastName = ?"),
                    {chosen, chosen})
                 .toString(),
             QStringLiteral("2026-04-01"));
}

void TestFindSweep::birthMonthListsWhatHoldsTheText_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    addFindRows("customers' birth months", int(BirthMonthList::Kind::Customers));
    addFindRows("children's birth months", int(BirthMonthList::Kind::Children));
}

void TestFindSweep::birthMonthListsWhatHoldsTheText() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    const QString where = sweptWith(QLatin1String(QTest::currentDataTag()), text);
    const QStringList before = dataDump(GetConnection());
    BirthMonthListScreen screen{BirthMonthList::Kind(kind)};
    screen.load();
    screen.show();
    // Every record whose month holds the text as typed; all of them for no text; none, and a count of
    // none, when nothing does.
    pasteInto(screen.Combo10->lineEdit(), text);
    const QString took = screen.Combo10->currentText();
    QStringList listed;
    for (int row = 0; row < screen.lstList->model()->rowCount(); ++row)
        listed << screen.lstList->model()->index(row, 0).data().toString();
    std::sort(listed.begin(), listed.end());
    QCOMPARE(prompts().takeMessages(), QStringList());
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
    QCOMPARE(listed, namesHolding(took));
    QVERIFY2(screen.LblLstInfo->text().endsWith(QString::number(listed.size())),
             qPrintable(where + QStringLiteral(": the count reads ") + screen.LblLstInfo->text()));
}

namespace {

enum class DateBoxes { WaitList, Tanning, OpenClosedTickets };

} // namespace

void TestFindSweep::dateBoxRefusesWhatIsNoDate_data() {
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, DateBoxes> places[] = {
        {"wait list", DateBoxes::WaitList},
        {"tanning record", DateBoxes::Tanning},
        {"open and closed tickets", DateBoxes::OpenClosedTickets}};
    for (const auto& [name, boxes] : places) {
        for (int box : {0, 1}) {
            const QString place = QStringLiteral("%1, %2 date")
                                      .arg(QLatin1String(name), QLatin1String(box == 0 ? "first" : "last"));
            addSweepRows(place, int(boxes), box);
            QTest::addRow("%s: a date", qPrintable(place))
                << int(boxes) << box << QStringLiteral("3/14/2026");
            QTest::addRow("%s: no such day", qPrintable(place))
                << int(boxes) << box << QStringLiteral("2/30/2026");
        }
    }
}

void TestFindSweep::dateBoxRefusesWhatIsNoDate() {
    QFETCH(int, boxes);
    QFETCH(int, box);
    QFETCH(QString, text);
    const QString where = sweptWith(QLatin1String(QTest::currentDataTag()), text);
    const QStringList before = dataDump(GetConnection());
    const QString today = QStringLiteral("3/14/2026");
    // A date is the fixture's day written one way or another; the report and purge screens' boxes read a
    // letter T as today.
    const bool readsToday =
        DateBoxes(boxes) != DateBoxes::OpenClosedTickets && text.contains(u'T', Qt::CaseInsensitive);
    const bool isDate = readsToday || text == today;

    std::unique_ptr<QWidget> screen;
    QLineEdit* dates[2] = {};
    QPushButton* find = nullptr;
    OpenClosedTicketsScreen* tickets = nullptr;
    if (DateBoxes(boxes) == DateBoxes::WaitList) {
        auto* waitList = new WaitListScreen;
        screen.reset(waitList);
        dates[0] = waitList->txtDtStart;
        dates[1] = waitList->txtDtEnd;
        find = waitList->cmdReport;
    } else if (DateBoxes(boxes) == DateBoxes::Tanning) {
        auto* tanning = new TanningRecordScreen;
        tanning->load();
        screen.reset(tanning);
        tanning->LstCust->setText(QStringLiteral("O'Neil"));
        dates[0] = tanning->Txtfields48;
        dates[1] = tanning->Txtfields49;
        find = tanning->Command7;
    } else {
        tickets = new OpenClosedTicketsScreen;
        screen.reset(tickets);
        dates[0] = tickets->Txtfields48;
        dates[1] = tickets->Txtfields49;
        find = tickets->Command1;
    }
    screen->show();
    dates[1 - box]->setText(today);
    pasteInto(dates[box], text);
    const QString took = dates[box]->text();
    const int ticketsShown = tickets ? tickets->rows()->rowCount() : 0;
    bool reported = false;
    if (isDate && !tickets) {
        prompts().answerDialog([&](QDialog& dialog) {
            reported = qobject_cast<ReportWindow*>(&dialog) != nullptr;
            return int(QDialog::Accepted);
        });
    }
    find->click();
    const QStringList messages = prompts().takeMessages();
    QVERIFY2(dataDump(GetConnection()) == before, qPrintable(where + QStringLiteral(": the file changed")));
    if (isDate) {
        QCOMPARE(messages, QStringList());
        if (tickets)
            QCOMPARE(tickets->rows()->rowCount(), 1); // today's ticket alone
        else
            QVERIFY2(reported, qPrintable(where + QStringLiteral(": no report")));
        return;
    }
    QVERIFY2(messages.size() == 1, qPrintable(where + QStringLiteral(": %1 messages").arg(messages.size())));
    if (tickets) {
        QVERIFY2(messages.first().startsWith(QStringLiteral("Error ")) &&
                     messages.first().endsWith(
                         QStringLiteral(") in procedure. Please check your format for dates and try again.")),
                 qPrintable(messages.first().left(200)));
        QCOMPARE(tickets->rows()->rowCount(), ticketsShown);
    } else {
        QCOMPARE(messages.first(), QStringLiteral("Please enter a valid date."));
    }
    QVERIFY2(dates[box]->text() == took,
             qPrintable(where + QStringLiteral(": the box now holds ") + dates[box]->text().left(20)));
}

BRAIDMERE_TEST(TestFindSweep)

#include "TestFindSweep.moc"
