// The customer screen on the salon: opening it, moving to the house account by the name list (its thousands
// of tickets listed), to the next customer by key with a change stored on the way, saving a new customer, and
// dropping the name list down, each beside the same SQL run bare.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Gestures.h"
#include "Steps.h"

#include "customers/CustomerFinds.h"
#include "customers/CustomerNameList.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerFinder.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/PhoneDigits.h"
#include "record/KeysetQueries.h"
#include "record/RecordCursor.h"
#include "record/RecordSession.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace braidmere::bench {

namespace {

const QString kNewId = QStringLiteral("BENCH1");

RecordSource g_customers; // as the screen spells the table's names
RecordSource g_tickets;
// The statements of the screen's record and of its name list, as their cursors make them.
std::optional<KeysetQueries> g_customerRows;
std::optional<KeysetQueries> g_nameRows;
QVariant g_firstKey;       // the first customer by last name
QVariant g_houseKey;       // the house account, with the most tickets
int g_houseRow = 0;        // its place in the name list, from 0
QVariantList g_houseTerms; // its order values
QVariant g_houseFax;       // its cell number, as the salon has it
QVariant g_nextFax;        // the fax of the customer after it, as the salon has it
QVariant g_nextKey;
QVariantList g_titles; // the two customers' contact titles, as the salon has them

// The customer screen stops a move off a customer without a contact title (the save requires one, so a
// salon kept with the program has them): the two customers the path moves between get one for the runs.
Result<void> giveTitles() {
    g_titles.clear();
    for (const QVariant& key : {g_houseKey, g_nextKey}) {
        const Result<QVariant> title =
            ReadValue(GetConnection(),
                      {QStringLiteral("SELECT ContactTitle FROM Customers WHERE CustomerID = ?"), {key}});
        if (!title || !title.value().isValid())
            return Failure{QStringLiteral("the customer %1 is missing").arg(key.toString())};
        g_titles << title.value();
        const Result<Written> given =
            Write(GetConnection(),
                  {QStringLiteral("UPDATE Customers SET ContactTitle = 'Mr.' WHERE CustomerID = ? AND "
                                  "trim(ifnull(ContactTitle, '')) = ''"),
                   {key}});
        if (!given)
            return Failure{given.error()};
    }
    return success();
}

// The program's connection has read the columns of the screen's tables, as after the first screen that used
// them (it keeps them for as long as it is open). The start-up path, run in the same process, makes new
// connections, whose first use reads them again: two statements that belong to the first opening after a
// start, not to every opening.
Result<void> readyScreen() {
    for (const RecordSource& source : {CustomerScreen::source(CustomerProfile::customers()),
                                       CustomerScreen::ticketSource(), CustomerNameList::source()}) {
        RecordCursor cursor;
        if (Result<void> opened = cursor.open(source, GetConnection()); !opened)
            return opened;
    }
    return giveTitles();
}

Result<void> takeTitles() {
    const QVariantList keys{g_houseKey, g_nextKey};
    for (int i = 0; i < g_titles.size(); ++i) {
        const Result<Written> back = Write(
            GetConnection(), {QStringLiteral("UPDATE Customers SET ContactTitle = ? WHERE CustomerID = ?"),
                              {g_titles[i], keys[i]}});
        if (!back)
            return Failure{back.error()};
    }
    return success();
}

Result<void> run(const QString& sql, const QVariantList& values) {
    const Result<Written> done = Write(GetConnection(), {sql, values});
    return done ? success() : Failure{done.error()};
}

// Asks the grid's model for every cell it shows, as painting it will.
void fetchCustomersShown(QTableView* grid) {
    QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    const int first = std::max(0, grid->rowAt(0));
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = model->rowCount() - 1;
    for (int row = first; row <= last && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column)
            (void)model->data(model->index(row, column));
    }
}

// What a run wrote, undone: the new customer gone, the two faxes as the salon has them.
QList<std::pair<QString, QVariantList>> undoing() {
    return {{QStringLiteral("DELETE FROM Customers WHERE CustomerID = ?"), {kNewId}},
            {QStringLiteral("UPDATE Customers SET Fax = ? WHERE CustomerID = ?"), {g_houseFax, g_houseKey}},
            {QStringLiteral("UPDATE Customers SET Fax = ? WHERE CustomerID = ?"), {g_nextFax, g_nextKey}}};
}

Result<void> cleanUp() {
    for (const auto& [sql, values] : undoing()) {
        if (Result<void> done = run(sql, values); !done)
            return done;
    }
    return success();
}

Result<void> customerOurs(Laps& laps) {
    // Opening, one figure from the command to the painted screen (the page cache emptied first), with its
    // three parts kept beside it: the widgets built (no SQL), the data read into them (beside the same SQL
    // bare), and the screen shown and painted (no SQL).
    std::unique_ptr<CustomerScreen> screen;
    emptyOursPageCache();
    if (Result<void> opened = timeOpen(laps, QStringLiteral("customers.whole/ours"),
                                       [&]() -> QWidget* {
                                           laps.restart();
                                           screen =
                                               std::make_unique<CustomerScreen>(CustomerProfile::customers());
                                           laps.lap(QStringLiteral("customers.build/ours"));
                                           laps.restart();
                                           screen->load();
                                           laps.lap(QStringLiteral("customers.open/ours"));
                                           laps.restart();
                                           showAsWindow(*screen);
                                           fetchCustomersShown(screen->grdTickets);
                                           QApplication::processEvents();
                                           laps.lap(QStringLiteral("customers.shown/ours"));
                                           return screen.get();
                                       });
        !opened)
        return opened;
    if (screen->session().cursor().currentKey() != g_firstKey)
        return Failure{QStringLiteral("the customer screen did not open on the first customer")};

    // A pick is a click on a name the list shows: the list dropped down and scrolled to the name (the
    // drop-down's own path) before the click.
    if (!dropDownTo(*screen->cmbList, g_houseRow))
        return Failure{QStringLiteral("the name list did not drop down to the house account")};
    if (Result<void> picked = timeStep(laps, QStringLiteral("customers.pick/ours"), *screen,
                                       [&] { clickListRow(*screen->cmbList, g_houseRow); });
        !picked)
        return picked;
    if (screen->session().cursor().currentKey() != g_houseKey || screen->grdTickets->model()->rowCount() == 0)
        return Failure{QStringLiteral("the name list did not show the house account and its tickets")};

    // A change typed on the house account is stored as the key moves on.
    screen->fields().box(10)->setText(QStringLiteral("555-0188"));
    if (Result<void> moved = timeStep(laps, QStringLiteral("customers.next/ours"), *screen,
                                      [&] { QTest::keyClick(screen.get(), Qt::Key_Down); });
        !moved)
        return moved;
    if (screen->session().cursor().currentKey() != g_nextKey)
        return Failure{QStringLiteral("the key did not move to the next customer")};
    if (Result<void> back = run(QStringLiteral("UPDATE Customers SET Fax = ? WHERE CustomerID = ?"),
                                {g_houseFax, g_houseKey});
        !back)
        return back;

    // A new customer typed (untimed), then Save clicked.
    QTest::mouseClick(screen->cmdAddCustomer, Qt::LeftButton);
    const char* typed[] = {"Benchley", "Ann", "Ms.", "BENCH1"};
    for (int i = 0; i < 4; ++i)
        screen->fields().box(i)->setText(QLatin1String(typed[i]));
    if (Result<void> saved = timeStep(laps, QStringLiteral("customers.save/ours"), *screen,
                                      [&] { QTest::mouseClick(screen->cmdSaveChanges, Qt::LeftButton); });
        !saved)
        return saved;
    if (screen->isNewCustomer() || screen->session().cursor().currentKey() != kNewId)
        return Failure{QStringLiteral("the new customer was not saved and shown")};

    const qint64 readBefore = screen->names().rowsRead();
    if (Result<void> dropped = timeStep(laps, QStringLiteral("customers.list/ours"), *screen,
                                        [&] { QTest::keyClick(screen->cmbList, Qt::Key_F4); });
        !dropped)
        return dropped;
    screen->cmbList->hidePopup();
    if (const qint64 read = screen->names().rowsRead() - readBefore; read > 4 * 128)
        return Failure{QStringLiteral("the name list read %1 names to drop down").arg(read)};

    screen.reset();
    if (Result<void> cleaned = cleanUp(); !cleaned)
        return cleaned;
    return nothingAsked();
}

void readAllCustomers(const KeysetQueries::Statement& statement, qint64 limit = -1) {
    BareStatement query(floorDb(), statement.sql);
    for (int i = 0; i < statement.values.size(); ++i)
        query.bind(i + 1, statement.values[i]);
    while (limit != 0 && query.step()) {
        query.readRow();
        --limit;
    }
}

qint64 countOf(const KeysetQueries::Statement& statement) {
    BareStatement query(floorDb(), statement.sql);
    for (int i = 0; i < statement.values.size(); ++i)
        query.bind(i + 1, statement.values[i]);
    return query.step() ? query.int64(0) : 0;
}

// One customer's tickets as the list reads them: their count, then the first page, of no more rows than
// there are (none without tickets).
void readTickets(const QVariant& customer) {
    RecordSource source = g_tickets;
    source.filter = {{QStringLiteral("CustomerID"), customer}};
    const KeysetQueries tickets(source);
    if (const qint64 count = countOf(tickets.count()); count > 0)
        readAllCustomers(tickets.page(0, std::min<qint64>(count, RecordTableModel::kPageSize), false));
}

// The row after the one with these order values, as a move reads it: the nearest range first, on to the
// next only when one holds no row.
void readNext(const KeysetQueries& customers, const QVariantList& terms) {
    for (const KeysetQueries::Statement& step : customers.neighbourSteps(terms, true)) {
        BareStatement query(floorDb(), step.sql);
        for (int i = 0; i < step.values.size(); ++i)
            query.bind(i + 1, step.values[i]);
        if (query.step()) {
            query.readRow();
            return;
        }
    }
}

// A write as the program makes it: in a transaction that takes the write lock at once.
void write(const QString& sql, const QVariantList& values) {
    floorDb().exec("BEGIN IMMEDIATE");
    {
        BareStatement statement(floorDb(), sql);
        for (int i = 0; i < values.size(); ++i)
            statement.bind(i + 1, values[i]);
        statement.run();
    }
    floorDb().exec("COMMIT");
}

// The floor's two writes, as the screen makes them: the change typed on the house account stored, and the
// new customer stored.
void storeChange() {
    write(QStringLiteral("UPDATE \"Customers\" SET \"Fax\" = ? WHERE \"CustomerID\" = ?"),
          {QStringLiteral("555-0188"), g_houseKey});
}

void storeNew() {
    write(
        QStringLiteral("INSERT INTO \"Customers\" (\"CompanyName\", \"ContactName\", \"ContactTitle\", "
                       "\"CustomerID\", \"PhoneDigits\", \"PhoneDigitsReversed\") VALUES (?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("Benchley"), QStringLiteral("Ann"), QStringLiteral("Ms."), kNewId, QVariant(),
         QVariant()});
}

// Each floor runs the statements the screen runs on its path (a statement trace of both, with
// BRAIDMERE_BENCH_SQL set, shows them side by side), bare.
Result<void> customerFloor(Laps& laps) {
    Result<void> ran = bare([&] {
        const KeysetQueries& customers = *g_customerRows;
        const KeysetQueries& names = *g_nameRows;
        emptyFloorPageCache();
        laps.restart();
        // The first customer and its tickets, the names counted, the package types listed.
        readAllCustomers(customers.edge(false));
        readTickets(g_firstKey);
        countOf(names.count());
        readAllCustomers({QStringLiteral("SELECT ID, PackageName FROM Renewal_Tbl"), {}});
        laps.lap(QStringLiteral("customers.open/floor"));

        laps.restart();
        readAllCustomers(customers.byKey(g_houseKey));
        readTickets(g_houseKey);
        laps.lap(QStringLiteral("customers.pick/floor"));

        laps.restart();
        storeChange();
        readNext(customers, g_houseTerms);
        readTickets(g_nextKey);
        laps.lap(QStringLiteral("customers.next/floor"));

        // Saving a new customer: the least that shows it saved is its row stored and read back. What the
        // screen runs beyond that is its own cost.
        laps.restart();
        storeNew();
        readAllCustomers(customers.byKey(kNewId));
        laps.lap(QStringLiteral("customers.save/floor"));
        const qint64 customersNow = countOf(customers.count());

        // The names in sight: the first page, warm as the screen's are.
        laps.restart();
        readAllCustomers(names.page(0, std::min<qint64>(customersNow, RecordTableModel::kPageSize), false));
        laps.lap(QStringLiteral("customers.list/floor"));
    });
    if (!ran)
        return ran;
    // Undone on the floor's own connection, as the floor wrote it.
    return bare([] {
        for (const auto& [sql, values] : undoing())
            write(sql, values);
    });
}

} // namespace

Result<void> addCustomerPaths(Paths& paths) {
    RecordCursor cursor;
    if (Result<void> opened =
            cursor.open(CustomerScreen::source(CustomerProfile::customers()), GetConnection());
        !opened)
        return opened;
    g_customers = cursor.source();
    g_customerRows = cursor.queries();
    RecordCursor names;
    if (Result<void> opened = names.open(CustomerNameList::source(), GetConnection()); !opened)
        return opened;
    g_nameRows = names.queries();
    RecordCursor tickets;
    if (Result<void> opened = tickets.open(CustomerScreen::ticketSource(), GetConnection()); !opened)
        return opened;
    g_tickets = tickets.source();
    if (!cursor.first().valueOr(false))
        return Failure{QStringLiteral("the salon has no customers")};
    g_firstKey = cursor.currentKey();

    const Result<QVariant> house = ReadValue(
        GetConnection(),
        {QStringLiteral("SELECT CustomerID FROM Orders GROUP BY CustomerID ORDER BY count(*) DESC LIMIT 1")});
    if (!house || !house.value().isValid())
        return Failure{QStringLiteral("the salon has no tickets")};
    if (!cursor.moveTo(house.value()).valueOr(false))
        return Failure{QStringLiteral("the customer with the most tickets is not on file")};
    g_houseKey = cursor.currentKey();
    g_houseTerms = cursor.currentTerms();
    g_houseRow = int(cursor.position().valueOr(1) - 1);
    g_houseFax = cursor.value(QStringLiteral("Fax"));
    if (!cursor.next().valueOr(false))
        return Failure{QStringLiteral("the house account is the last customer")};
    g_nextKey = cursor.currentKey();
    g_nextFax = cursor.value(QStringLiteral("Fax"));

    paths.run(QStringLiteral("customers/ours"), {.run = customerOurs, .setUp = readyScreen, .tearDown = [] {
                                                     // Also after a run that broke off.
                                                     if (Result<void> cleaned = cleanUp(); !cleaned)
                                                         return cleaned;
                                                     return takeTitles();
                                                 }});
    // Both sides' timed writes start on a connection that has made such writes before, as the screen's
    // has in earlier batches of runs. The floor's connection, opened afresh for each batch, made them
    // first in the timed laps of its first run, which paid two costs a connection pays once: SQLite syncs
    // the log file's folder at its first commit (an extra fsync, in "next"), and the new customer's
    // insert connects the phone-digit search table its trigger writes (in "save"). With few floor runs a
    // batch, the floor's median was those first runs. So the floor's set-up makes both writes and undoes
    // them, untimed; the path's own values, since SQLite writes nothing for an unchanged one.
    Side floor = floorSide(customerFloor);
    floor.setUp = [connect = std::move(floor.setUp)]() -> Result<void> {
        if (Result<void> connected = connect(); !connected)
            return connected;
        return bare([] {
            storeChange();
            storeNew();
            for (const auto& [sql, values] : undoing())
                write(sql, values);
        });
    };
    paths.run(QStringLiteral("customers/floor"), std::move(floor));
    paths.workLines(kOpenMs, {{"customer screen: open", "customers.whole"}});
    paths.waitLines(kStepMs,
                    {
                        {"customer screen: the house account by the name list", "customers.pick"},
                        {"customer screen: the next customer by key, a change stored", "customers.next"},
                        {"customer screen: save a new customer", "customers.save"},
                        {"customer screen: drop the name list down", "customers.list"},
                    },
                    kNoRatio);
    // The opening's parts: its data read against its floor, its widgets built and painted.
    paths.waitLines(0, {{"  customer screen: its data read", "customers.open"}});
    paths.workLines(0, {
                           {"  customer screen: its widgets built", "customers.build"},
                           {"  customer screen: shown and painted", "customers.shown"},
                       });
    return success();
}

// The finds on the customer screen: a customer by part of the last name that only the last customer in name
// order may hold, one by the phone of the last customer (both walk the whole name order when nothing earlier
// matches), one by six digits from the middle of that phone (few numbers hold them), one by three of its
// digits that thousands of numbers hold, and a ticket of the house account by its number.
namespace {

QString g_lastName;     // the last customer's last name, as stored
QString g_lastPhone;    // its phone
QString g_middleDigits; // six digits from inside its phone's digits, neither their beginning nor their end
QString g_threeDigits;  // three of them, which thousands of numbers hold
QString g_houseTicket;  // the number of the house account's last ticket
QVariant g_foundByName; // where each find lands, as the bare statement finds it
QVariant g_foundByPhone;
QVariant g_foundByMiddle;
QVariant g_foundByThree;
QVariantList g_foundByNameTerms; // their order values: the screen counts the place of where it lands
QVariantList g_foundByPhoneTerms;
QVariantList g_foundByMiddleTerms;
QVariantList g_foundByThreeTerms;

// Every last name read in name order: what the screen's find must land on, found without its indexes.
const QString kByName =
    QStringLiteral("SELECT CustomerID FROM Customers WHERE instr(lower(CompanyName), lower(?)) "
                   "> 0 ORDER BY CompanyName, CustomerID LIMIT 1");
// A last name by part of it, and a phone by its digits anywhere in a number's: the statements are the
// screen's own.
KeysetQueries::Statement byName(const QString& typed) {
    const CustomerFinds::Statement statement =
        CustomerFinds::CustomerStatement(CustomerFinds::By::LastName, typed);
    return {statement.sql, statement.values};
}
KeysetQueries::Statement byPhone(const QString& typed) {
    const CustomerFinds::Statement statement =
        CustomerFinds::CustomerStatement(CustomerFinds::By::Phone, typed);
    return {statement.sql, statement.values};
}

QVariantList g_findTitles; // the contact titles of the customers the finds move off, as the salon has them

// As for the paths above: every customer a find moves off gets a contact title for the runs.
QVariantList findMovesOff() {
    return {g_firstKey, g_foundByName, g_foundByPhone, g_foundByMiddle, g_foundByThree};
}

Result<void> giveFindTitles() {
    g_findTitles.clear();
    for (const QVariant& key : findMovesOff()) {
        const Result<QVariant> title =
            ReadValue(GetConnection(),
                      {QStringLiteral("SELECT ContactTitle FROM Customers WHERE CustomerID = ?"), {key}});
        if (!title || !title.value().isValid())
            return Failure{QStringLiteral("the customer %1 is missing").arg(key.toString())};
        g_findTitles << title.value();
        if (Result<void> given =
                run(QStringLiteral("UPDATE Customers SET ContactTitle = 'Mr.' WHERE CustomerID = ? "
                                   "AND trim(ifnull(ContactTitle, '')) = ''"),
                    {key});
            !given)
            return given;
    }
    return success();
}

Result<void> takeFindTitles() {
    const QVariantList keys = findMovesOff();
    // In reverse, so a customer listed twice gets its own title back.
    for (qsizetype i = g_findTitles.size() - 1; i >= 0; --i) {
        if (Result<void> back =
                run(QStringLiteral("UPDATE Customers SET ContactTitle = ? WHERE CustomerID = ?"),
                    {g_findTitles[i], keys[i]});
            !back)
            return back;
    }
    return success();
}

// A find on the shown screen as a person makes it (timeFind), whole under `key` + ".whole"; inside it, the
// find's own work and the cells the grid then shows read and formatted (the data part, beside its floor)
// under `key`.
Result<void> timeCustomerFind(Laps& laps, const QString& key, CustomerScreen& screen, QAbstractButton& button,
                              const QString& typed) {
    return timeFind(
        laps, key + QStringLiteral(".whole/ours"), screen, button, typed, [&] { laps.restart(); },
        [&] {
            fetchCustomersShown(screen.grdTickets);
            (void)screen.lblRec->text();
            laps.lap(key + QStringLiteral("/ours"));
        });
}

Result<void> findOurs(Laps& laps) {
    auto screen = std::make_unique<CustomerScreen>(CustomerProfile::customers());
    screen->load();
    showAsWindow(*screen);
    QApplication::processEvents();
    CustomerFinder& finder = screen->finder();

    if (Result<void> found = timeCustomerFind(laps, QStringLiteral("customers.findName"), *screen,
                                              *finder.cmdSearch, g_lastName);
        !found)
        return found;
    if (screen->session().cursor().currentKey() != g_foundByName)
        return Failure{QStringLiteral("the last-name find did not land where the bare statement does")};

    for (const auto& [typed, landing, key] :
         {std::tuple{&g_lastPhone, &g_foundByPhone, QStringLiteral("customers.findPhone")},
          std::tuple{&g_middleDigits, &g_foundByMiddle, QStringLiteral("customers.findPhoneMiddle")},
          std::tuple{&g_threeDigits, &g_foundByThree, QStringLiteral("customers.findPhoneThree")}}) {
        screen->cmdNav[0]->click();
        if (Result<void> found = timeCustomerFind(laps, key, *screen, *finder.Command26, *typed); !found)
            return found;
        if (screen->session().cursor().currentKey() != *landing)
            return Failure{
                QStringLiteral("the find of %1 did not land where the bare statement does").arg(*typed)};
    }

    screen->cmbList->setCurrentIndex(g_houseRow);
    Q_EMIT screen->cmbList->activated(g_houseRow);
    if (Result<void> found = timeCustomerFind(laps, QStringLiteral("customers.findTicket"), *screen,
                                              *finder.cmdFindTicket, g_houseTicket);
        !found)
        return found;
    if (screen->currentTicketId().isNull())
        return Failure{QStringLiteral("the ticket find found nothing")};
    screen.reset();
    return nothingAsked();
}

// Where a find lands: the row read by its key, its place counted, its tickets read.
void landOn(const KeysetQueries& customers, const QVariant& key, const QVariantList& terms) {
    readAllCustomers(customers.byKey(key));
    for (const KeysetQueries::Statement& step : customers.countBeforeSteps(terms))
        readAllCustomers(step);
    readTickets(key);
}

Result<void> findFloor(Laps& laps) {
    return bare([&] {
        const KeysetQueries customers(g_customers);
        laps.restart();
        readAllCustomers(byName(g_lastName), 1);
        landOn(customers, g_foundByName, g_foundByNameTerms);
        laps.lap(QStringLiteral("customers.findName/floor"));

        laps.restart();
        readAllCustomers(byPhone(g_lastPhone), 1);
        landOn(customers, g_foundByPhone, g_foundByPhoneTerms);
        laps.lap(QStringLiteral("customers.findPhone/floor"));

        laps.restart();
        readAllCustomers(byPhone(g_middleDigits), 1);
        landOn(customers, g_foundByMiddle, g_foundByMiddleTerms);
        laps.lap(QStringLiteral("customers.findPhoneMiddle/floor"));

        laps.restart();
        readAllCustomers(byPhone(g_threeDigits), 1);
        landOn(customers, g_foundByThree, g_foundByThreeTerms);
        laps.lap(QStringLiteral("customers.findPhoneThree/floor"));

        laps.restart();
        readAllCustomers(
            {QStringLiteral("SELECT TicketID FROM Orders INDEXED BY idx_Orders_CustomerID_TicketID1 "
                            "WHERE CustomerID = ? AND instr(CAST(TicketID1 AS TEXT), ?) > 0 ORDER BY "
                            "TicketID LIMIT 1"),
             {g_houseKey, g_houseTicket}},
            1);
        laps.lap(QStringLiteral("customers.findTicket/floor"));
    });
}

Result<QVariant> firstFound(const QString& sql, const QVariantList& values) {
    const Result<QVariant> found = ReadValue(GetConnection(), {sql, values});
    if (!found)
        return Failure{found.error()};
    if (!found.value().isValid())
        return Failure{QStringLiteral("the find of \"%1\" finds nothing").arg(values.value(0).toString())};
    return found.value();
}

} // namespace

Result<void> addCustomerFindPaths(Paths& paths) {
    // The customer paths above have found the house account.
    RecordCursor cursor;
    if (Result<void> opened = cursor.open(g_customers, GetConnection()); !opened)
        return opened;
    if (!cursor.last().valueOr(false))
        return Failure{QStringLiteral("the salon has no customers")};
    g_lastName = cursor.value(QStringLiteral("CompanyName")).toString();
    g_lastPhone = cursor.value(QStringLiteral("Phone")).toString();
    const QString digits = phonedigits::digits(g_lastPhone);
    if (digits.size() < 8)
        return Failure{QStringLiteral("the last customer's phone has fewer than eight digits")};
    g_middleDigits = digits.mid(2, 6);
    g_threeDigits = digits.mid(3, 3);
    const Result<QVariant> ticket =
        ReadValue(GetConnection(),
                  {QStringLiteral("SELECT max(TicketID1) FROM Orders WHERE CustomerID = ?"), {g_houseKey}});
    if (!ticket || !ticket.value().isValid())
        return Failure{QStringLiteral("the house account has no tickets")};
    g_houseTicket = ticket.value().toString();
    Result<QVariant> byName = firstFound(kByName, {g_lastName});
    for (auto [typed, found] :
         {std::pair{&g_lastPhone, &g_foundByPhone}, std::pair{&g_middleDigits, &g_foundByMiddle},
          std::pair{&g_threeDigits, &g_foundByThree}}) {
        const KeysetQueries::Statement statement = byPhone(*typed);
        Result<QVariant> key = firstFound(statement.sql, statement.values);
        if (!key)
            return Failure{key.error()};
        *found = key.value();
    }
    if (!byName)
        return Failure{byName.error()};
    g_foundByName = byName.value();
    for (auto [key, terms] :
         {std::pair{&g_foundByName, &g_foundByNameTerms}, std::pair{&g_foundByPhone, &g_foundByPhoneTerms},
          std::pair{&g_foundByMiddle, &g_foundByMiddleTerms},
          std::pair{&g_foundByThree, &g_foundByThreeTerms}}) {
        if (!cursor.moveTo(*key).valueOr(false))
            return Failure{QStringLiteral("the customer %1 is missing").arg(key->toString())};
        *terms = cursor.currentTerms();
    }

    paths.run(QStringLiteral("customerFinds/ours"),
              {.run = findOurs, .setUp = giveFindTitles, .tearDown = takeFindTitles});
    paths.run(QStringLiteral("customerFinds/floor"), floorSide(findFloor));
    // Each find whole, from the press of its button to the last repaint, beside its data part.
    for (const auto& [title, key] :
         {std::pair{"customer screen: find by last name (the last in name order)", "customers.findName"},
          std::pair{"customer screen: find by phone (the last in name order)", "customers.findPhone"},
          std::pair{"customer screen: find by six digits from inside a phone", "customers.findPhoneMiddle"},
          std::pair{"customer screen: find by three digits thousands of phones hold",
                    "customers.findPhoneThree"},
          std::pair{"customer screen: find a ticket of the house account", "customers.findTicket"}}) {
        const QString name = QLatin1String(key);
        paths.line({QLatin1String(title), name + QStringLiteral(".whole/ours"),
                    name + QStringLiteral("/floor"), kStepMs, kNoRatio});
        paths.line({QStringLiteral("  ") + QLatin1String(title) + QStringLiteral(": its data"),
                    name + QStringLiteral("/ours"), name + QStringLiteral("/floor"), 0, kMaxRatio});
    }
    return success();
}

} // namespace braidmere::bench
