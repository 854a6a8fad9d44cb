// Tickets and checkout: adding a line to a ticket, the add-products dialog listing every product, the
// checkout tab's panel after a line edit and for another ticket, posting a ticket of ten lines, the open
// and closed tickets finder for a day and for a month, the drawer balance report of a month, and moving
// between the tickets of a customer with 200.
#include "paths/AllPaths.h"

#include "BareStatement.h"
#include "Gestures.h"
#include "SalonUsers.h"
#include "Steps.h"

#include "checkout/CashDrawerBalance.h"
#include "checkout/CashDrawerBalanceReport.h"
#include "checkout/PostTicket.h"
#include "checkout/TicketTender.h"
#include "checkout/screens/TenderPanel.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "customers/CustomerNameList.h"
#include "customers/CustomerProfile.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"
#include "record/KeysetQueries.h"
#include "record/RecordCursor.h"
#include "record/RecordTableModel.h"
#include "report/ReportRenderer.h"
#include "tickets/LineItemFinds.h"
#include "tickets/TicketCheckout.h"
#include "tickets/TicketCreation.h"
#include "tickets/TicketLineEdit.h"
#include "tickets/TicketLines.h"
#include "tickets/TicketLinesModel.h"
#include "tickets/screens/AddLinesDialog.h"
#include "tickets/screens/OpenClosedTicketsScreen.h"
#include "tickets/screens/TicketButtons.h"
#include "tickets/screens/TicketLinesPanel.h"
#include "users/Auth.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>

namespace braidmere::bench {

namespace {

qint64 g_openTicket = 0;   // a ticket made for the benchmarks, so it is never closed
qint64 g_postTicket = 0;   // a ticket of ten lines
qint64 g_productId = 0;    // a product with a category
qint64 g_panelLine = 0;    // a product line of the open ticket, whose price the panel path edits
QVariant g_ticketCustomer; // the customer of both tickets
QDate g_ticketDay;         // that ticket's day
// What the checkout tab stores of a ticket (the UPDATE's values, in its order), as the program stores it:
// the open ticket with its line at each of the two prices the edit path sets, and the ticket of ten lines.
// The floors bind these, so both sides change the same rows by the same bytes.
QVariantList g_panelStored[2];
QVariant g_panelPrice[2]; // the line's stored price: $10.00, $10.01
QVariantList g_ticketStored;
int g_panelPriceNow = 0; // which price the line has now: each run of either side sets the other
QDate g_monthStart;
QDate g_monthEnd;

Result<qint64> programNumber(const QString& sql, const QVariantList& values = {}) {
    const Result<QVariant> number = ReadValue(GetConnection(), {sql, values});
    if (!number)
        return Failure{number.error()};
    if (!number.value().isValid())
        return Failure{QStringLiteral("no row for ") + sql};
    return number.value().toLongLong();
}

// Adding a line: the line, the stock and the ticket's totals in one transaction; the line goes again
// after each run, untimed.
Result<void> addLine(Laps& laps) {
    laps.restart();
    const Result<qint64> line =
        AddTicketLine(ItemKind::Product, {g_openTicket, g_productId, QStringLiteral("1"), {}});
    laps.lap();
    if (!line)
        return Failure{line.error()};
    if (Result<void> removed = RemoveTicketLine(ItemKind::Product, line.value()); !removed)
        return removed;
    return nothingAsked();
}

Result<void> addLineFloor(Laps& laps) {
    return bare([&] {
        BareDatabase& db = floorDb();
        laps.restart();
        db.exec("BEGIN");
        BareStatement ticket(
            db, QStringLiteral("SELECT OrderDate, EmployeeID1, Memo FROM Orders WHERE TicketID = ?"));
        ticket.bind(1, g_openTicket).step();
        BareStatement item(
            db, QStringLiteral("SELECT i.ProductName, i.SalesPrice, i.WholesalePrice, i.UnitPrice, "
                               "i.StateSalesTax, i.CitySalesTax, i.CountySalesTax, i.CategoryID, "
                               "c.CategoryName, i.StartingQuantity FROM Products i LEFT JOIN Categories c "
                               "ON c.CategoryID = i.CategoryID WHERE i.ProductID = ?"));
        item.bind(1, g_productId).step();
        BareStatement insert(
            db, QStringLiteral("INSERT INTO OrderDetails (TicketDate, EmployeeID, TicketID, ProductName, "
                               "Quantity, Discount, ProductID, WholesalePrice, SalesPrice, UnitPrice, "
                               "StateSalesTax, CitySalesTax, CountySalesTax, CategoryID, CategoryName, "
                               "StockTaken) VALUES (?, ?, ?, ?, 1, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"));
        insert.bind(1, ticket.text(0)).bind(2, ticket.text(1)).bind(3, g_openTicket).bind(4, item.text(0));
        insert.bind(5, g_productId).bind(6, item.int64(2)).bind(7, item.int64(1)).bind(8, item.int64(3));
        insert.bind(9, item.real(4)).bind(10, item.real(5)).bind(11, item.real(6)).bind(12, item.int64(7));
        insert.bind(13, item.text(8)).run();
        const qint64 lineId = db.lastInsertId();
        const qint64 onHand = item.int64(9);
        BareStatement stock(db,
                            QStringLiteral("UPDATE Products SET StartingQuantity = ? WHERE ProductID = ?"));
        stock.bind(1, qMax<qint64>(onHand - 1, 0)).bind(2, g_productId).run();
        for (const char* table : {"OrderDetails", "OrderDetails2"}) {
            BareStatement lines(
                db, QStringLiteral("SELECT SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
                                   "CitySalesTax, CountySalesTax FROM %1 WHERE TicketID = ?")
                        .arg(QLatin1String(table)));
            lines.bind(1, g_openTicket);
            while (lines.step())
                lines.readRow();
        }
        BareStatement totals(
            db, QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                               "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                               "TaxTotal = ?, AllTotal = ?, TicketID1 = ? WHERE TicketID = ?"));
        for (int i = 1; i <= 9; ++i)
            totals.bind(i, qint64(0));
        totals.bind(10, g_openTicket).bind(11, g_openTicket).run();
        db.exec("COMMIT");
        laps.lap();
        BareStatement remove(db, QStringLiteral("DELETE FROM OrderDetails WHERE OrderDetailID = ?"));
        remove.bind(1, lineId).run();
        BareStatement back(db,
                           QStringLiteral("UPDATE Products SET StartingQuantity = ? WHERE ProductID = ?"));
        back.bind(1, onHand).bind(2, g_productId).run();
    });
}

// What the checkout tab shows of a ticket, as its panel shows it: both line grids filled from the rows the
// recomputation read.
void showRows(const TicketCheckout& shown) {
    TicketLinesModel products(ItemKind::Product);
    TicketLinesModel services(ItemKind::Service);
    products.showRows(shown.ticketId, shown.productRows);
    services.showRows(shown.ticketId, shown.serviceRows);
}

// Both kinds of a ticket's lines, bare, with every column the line grids show.
void readLinesBare(BareDatabase& db, qint64 ticket) {
    for (const char* sql :
         {"SELECT OrderDetailID, TicketID, ProductID, ProductName, CategoryName, Quantity, UnitPrice, "
          "SalesPrice, WholesalePrice, Discount, StateSalesTax, CitySalesTax, CountySalesTax, TicketDate, "
          "EmployeeID FROM OrderDetails WHERE TicketID = ? ORDER BY OrderDetailID",
          "SELECT OrderDetail2ID, TicketID, ServiceID, ServiceName, CategoryName, Quantity, SalesPrice, "
          "Discount, StateSalesTax, CitySalesTax, CountySalesTax, TicketDate, EmployeeID, WholesalePrice "
          "FROM OrderDetails2 WHERE TicketID = ? ORDER BY OrderDetail2ID"}) {
        BareStatement rows(db, QString::fromLatin1(sql));
        rows.bind(1, ticket);
        while (rows.step())
            rows.readRow();
    }
}

const QString kStoredCheckout =
    QStringLiteral("SELECT RetailTotal, WholesaleTotal, ServiceTotal, SalesTaxState, SalesTaxCounty, "
                   "SalesTaxCity, SubTotal, TaxTotal, AllTotal, TicketID1, Change, Tips, ChangeDue FROM "
                   "Orders WHERE TicketID = ?");

// The checkout tab's pass over a ticket, bare: the amount tendered and the tip, both kinds of lines with
// every column the grids show, then the totals and the change stored in one statement, with the values
// the program stores.
void checkoutFloor(BareDatabase& db, qint64 ticket, bool readTender, const QVariantList& stored) {
    if (readTender) {
        BareStatement tender(db,
                             QStringLiteral("SELECT AmountTendered, Tips FROM Orders WHERE TicketID = ?"));
        tender.bind(1, ticket).step();
        tender.readRow();
    }
    readLinesBare(db, ticket);
    BareStatement totals(
        db, QStringLiteral("UPDATE Orders SET RetailTotal = ?, WholesaleTotal = ?, ServiceTotal = ?, "
                           "SalesTaxState = ?, SalesTaxCounty = ?, SalesTaxCity = ?, SubTotal = ?, "
                           "TaxTotal = ?, AllTotal = ?, TicketID1 = ?, Change = ?, Tips = ?, ChangeDue = ? "
                           "WHERE TicketID = ?"));
    for (int i = 0; i < stored.size(); ++i)
        totals.bind(i + 1, stored[i]);
    totals.bind(14, ticket).run();
}

// A line's price edited in its grid: the line, the ticket's totals and change stored in one transaction,
// the lines read once for the totals and the grids, then the grids filled.
Result<void> panelAfterEdit(Laps& laps) {
    g_panelPriceNow = 1 - g_panelPriceNow;
    laps.restart();
    TicketCheckout shown;
    const LineEditResult edited =
        EditTicketLine(ItemKind::Product, g_panelLine, QStringLiteral("SalesPrice"),
                       g_panelPriceNow ? QStringLiteral("$10.01") : QStringLiteral("$10.00"), &shown);
    if (!edited)
        return Failure{edited.error()};
    showRows(shown);
    laps.lap();
    return nothingAsked();
}

Result<void> panelAfterEditFloor(Laps& laps) {
    return bare([&] {
        BareDatabase& db = floorDb();
        g_panelPriceNow = 1 - g_panelPriceNow;
        laps.restart();
        db.exec("BEGIN IMMEDIATE");
        BareStatement line(db, QStringLiteral("SELECT o.TicketID, o.Memo, o.AmountTendered, o.Tips FROM "
                                              "OrderDetails l JOIN Orders o ON o.TicketID = l.TicketID WHERE "
                                              "l.OrderDetailID = ?"));
        line.bind(1, g_panelLine).step();
        line.readRow();
        BareStatement update(
            db, QStringLiteral("UPDATE OrderDetails SET SalesPrice = ? WHERE OrderDetailID = ?"));
        update.bind(1, g_panelPrice[g_panelPriceNow]).bind(2, g_panelLine).run();
        checkoutFloor(db, g_openTicket, false, g_panelStored[g_panelPriceNow]);
        db.exec("COMMIT");
        laps.lap();
    });
}

// Moving to another ticket of the customer on the checkout tab: the ticket of ten lines shown, its totals
// and change stored.
Result<void> panelForTicket(Laps& laps) {
    laps.restart();
    const Result<TicketCheckout> shown = RecalcTicketCheckout(g_postTicket);
    if (!shown)
        return Failure{shown.error()};
    showRows(shown.value());
    laps.lap();
    return nothingAsked();
}

Result<void> panelForTicketFloor(Laps& laps) {
    return bare([&] {
        BareDatabase& db = floorDb();
        laps.restart();
        db.exec("BEGIN IMMEDIATE");
        checkoutFloor(db, g_postTicket, true, g_ticketStored);
        db.exec("COMMIT");
        laps.lap();
    });
}

// Post of a ticket of ten lines: its sales rows replaced in one transaction.
Result<void> postTicket(Laps& laps) {
    laps.restart();
    const Result<int> posted = PostTicket(g_postTicket);
    laps.lap();
    if (!posted)
        return Failure{posted.error()};
    if (posted.value() != 10)
        return Failure{QStringLiteral("%1 rows posted, not 10").arg(posted.value())};
    return nothingAsked();
}

// Post's statements bare, in the caller's transaction: the ticket's date, its earlier rows deleted, the
// next payment number, then a row per line under its account type.
void postTicketBare(BareDatabase& db) {
    BareStatement date(db, QStringLiteral("SELECT OrderDate FROM Orders WHERE TicketID = ?"));
    date.bind(1, g_postTicket).step();
    const QString day = date.text(0);
    BareStatement earlier(db, QStringLiteral("DELETE FROM BusinessLedger WHERE TicketID = ?"));
    earlier.bind(1, g_postTicket).run();
    BareStatement last(db, QStringLiteral("SELECT max(PaymentID) FROM BusinessLedger"));
    last.step();
    qint64 payment = last.int64(0) + 1;
    BareStatement type(db,
                       QStringLiteral("SELECT AccountTypeID, AccountType, CreditDebit, AccountNumber FROM "
                                      "AccountType WHERE AccountType = ? ORDER BY AccountTypeID LIMIT 1"));
    BareStatement insert(
        db, QStringLiteral("INSERT INTO BusinessLedger (TransactionID, TransactionDescription, "
                           "PaymentID, AccountNumber, AccountType, AccountTypeID, CreditDebit, "
                           "TransactionAmount, TransactionAmountNeg, DepositAmount, WithdrawalAmount, "
                           "TransactionDate, TicketID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const char* sql :
         {"SELECT ProductName, CategoryName, SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
          "CitySalesTax, CountySalesTax FROM OrderDetails WHERE TicketID = ? ORDER BY OrderDetailID",
          "SELECT ServiceName, CategoryName, SalesPrice, WholesalePrice, Quantity, Discount, StateSalesTax, "
          "CitySalesTax, CountySalesTax FROM OrderDetails2 WHERE TicketID = ? ORDER BY OrderDetail2ID"}) {
        BareStatement lines(db, QString::fromLatin1(sql));
        lines.bind(1, g_postTicket);
        while (lines.step()) {
            type.reset();
            type.bind(1, QStringLiteral("Sales - ") + lines.text(1));
            if (!type.step())
                throw BareError("an account type is missing");
            insert.reset();
            insert.bind(1, g_postTicket).bind(2, lines.text(0)).bind(3, payment++).bind(4, type.int64(3));
            insert.bind(5, type.text(1)).bind(6, type.int64(0)).bind(7, type.text(2));
            const qint64 amount = lines.int64(2) * lines.int64(4);
            insert.bind(8, amount).bind(9, qint64(0)).bind(10, amount).bind(11, qint64(0)).bind(12, day);
            insert.bind(13, g_postTicket).run();
        }
    }
}

Result<void> postTicketFloor(Laps& laps) {
    return bare([&] {
        BareDatabase& db = floorDb();
        laps.restart();
        db.exec("BEGIN");
        postTicketBare(db);
        // Kept, as the program's own post keeps its rows: the next post of the ticket replaces them.
        db.exec("COMMIT");
        laps.lap();
    });
}

// The finder a person keeps open while finding day after day: made and shown before a benchmark's runs and
// closed after them, since its grid keeps its query reading the rows not yet shown.
std::unique_ptr<OpenClosedTicketsScreen> g_ticketFinder;

// The open and closed tickets finder over a range: the dates typed (untimed), then Find clicked, timed
// from the click to the grid's first screenful painted.
Result<void> finder(Laps& laps, QDate first, QDate last) {
    OpenClosedTicketsScreen* screen = g_ticketFinder.get();
    screen->Txtfields48->setText(dates::toUs(first));
    screen->Txtfields49->setText(dates::toUs(last));
    if (Result<void> found =
            timeStep(laps, laps.key(), *screen, [&] { QTest::mouseClick(screen->Command1, Qt::LeftButton); });
        !found)
        return found;
    if (screen->rows()->rowCount() == 0)
        return Failure{QStringLiteral("the finder found no ticket from %1 to %2")
                           .arg(dates::toUs(first), dates::toUs(last))};
    return nothingAsked();
}

Side finderSide(QDate first, QDate last) {
    return {.run = [first, last](Laps& laps) { return finder(laps, first, last); },
            .setUp =
                [] {
                    g_ticketFinder = std::make_unique<OpenClosedTicketsScreen>();
                    showAsWindow(*g_ticketFinder);
                    if (Result<void> settled = WholeWait::settle(); !settled)
                        return settled;
                    return nothingAsked();
                },
            .tearDown =
                [] {
                    g_ticketFinder.reset();
                    return success();
                }};
}

Result<void> finderFloor(Laps& laps, QDate first, QDate last) {
    return bare([&] {
        laps.restart();
        BareStatement rows(floorDb(),
                           QStringLiteral("SELECT CustomerID, TicketID1, Memo, TicketID, EmployeeID1, "
                                          "ShipName, OrderDate FROM Orders WHERE OrderDate >= ? AND "
                                          "OrderDate <= ? ORDER BY TicketID"));
        rows.bind(1, dates::toIso(first)).bind(2, dates::toIso(last));
        // The grid's first fetch: 256 rows at most.
        for (int n = 0; n < 256 && rows.step(); ++n)
            rows.readRow();
        laps.lap();
    });
}

// A stored amount (ten-thousandths) in whole cents, half away from zero; an empty one is none.
QString wholeCents(const char* column) {
    return QStringLiteral("((coalesce(%1, 0) + CASE WHEN %1 < 0 THEN -50 ELSE 50 END) / 100 * 100)")
        .arg(QLatin1String(column));
}

// The drawer balance report of a month: its rows (against the floor), then laid out into a PDF.
Result<void> drawerReport(Laps& laps) {
    laps.restart();
    const Result<std::vector<CashDrawerBalanceRow>> rows =
        CashDrawerBalanceRow::read(g_monthStart, g_monthEnd);
    laps.lap(QStringLiteral("drawer.query/ours"));
    if (!rows)
        return Failure{rows.error()};
    if (rows.value().empty())
        return Failure{QStringLiteral("the drawer report of the month has no row")};
    const Result<CashDrawerBalanceReport> report = CashDrawerBalanceReport::make(rows.value());
    if (!report)
        return Failure{report.error()};
    const Result<void> written = writeReportPdf(report.value().definition, report.value().data,
                                                QDir(salon().home).filePath(QStringLiteral("drawer.pdf")));
    laps.lap(QStringLiteral("drawer.render/ours"));
    if (!written)
        return written;
    return nothingAsked();
}

// What the report shows of a day: its tickets' totals, tendered amounts and change, the cash tendered and
// the change handed back, each ticket in whole cents (half away from zero). The generated salon's dates
// carry no time of day, so its tickets group by their stored date as they are in the date index.
Result<void> drawerReportFloor(Laps& laps) {
    static const QString sql =
        QStringLiteral(
            "WITH day AS (SELECT OrderDate, sum(%1) AS AllTotals, sum(%2) AS ChangeTotals, sum(%3) AS "
            "TenderedTotals, sum(%4) AS CashTendered, sum(max(0, %5 - %6)) AS ChangeHandedBack FROM Orders "
            "WHERE OrderDate >= ? AND OrderDate <= ? GROUP BY OrderDate) SELECT d.CashDrawerDate, "
            "d.CashDrawer, d.PettyCash, day.AllTotals, day.ChangeTotals, day.TenderedTotals, "
            "day.CashTendered, day.ChangeHandedBack FROM CashDrawer d JOIN day ON day.OrderDate = "
            "d.CashDrawerDate WHERE d.CashDrawerDate >= ? AND d.CashDrawerDate <= ? ORDER BY "
            "d.CashDrawerDate, d.RowKey")
            .arg(wholeCents("AllTotal"), wholeCents("Change"), wholeCents("AmountTendered"),
                 wholeCents("CashAMT"), wholeCents("ChangeDue"), wholeCents("CashBalance"));
    return bare([&] {
        laps.restart();
        BareStatement rows(floorDb(), sql);
        rows.bind(1, dates::toIso(g_monthStart)).bind(2, dates::toIso(g_monthEnd));
        rows.bind(3, dates::toIso(g_monthStart)).bind(4, dates::toIso(g_monthEnd));
        while (rows.step())
            rows.readRow();
        laps.lap(QStringLiteral("drawer.query/floor"));
    });
}

// One row's values, as stored.
Result<QVariantList> storedRow(const QString& sql, qint64 key) {
    std::optional<QVariantList> values;
    const Result<void> read = Read(GetConnection(), {sql, {key}}, [&](const DataRow& row) {
        values.emplace();
        for (int i = 0; i < row.columnCount(); ++i)
            *values << row.value(i);
        return false;
    });
    if (!read)
        return Failure{read.error()};
    if (!values)
        return Failure{QStringLiteral("no row %1 for ").arg(key) + sql};
    return *values;
}

// What the paths work on: a ticket of ten lines and its month, with a drawer row on each day (the
// generated salon keeps no drawer), a product with a category, and a new ticket for the lines.
Result<void> prepare() {
    const Result<qint64> ticket = programNumber(QStringLiteral(
        "SELECT o.TicketID FROM Orders o WHERE (SELECT count(*) FROM OrderDetails WHERE TicketID = "
        "o.TicketID) + (SELECT count(*) FROM OrderDetails2 WHERE TicketID = o.TicketID) = 10 ORDER BY "
        "o.TicketID DESC LIMIT 1"));
    if (!ticket)
        return Failure{QStringLiteral("The salon has no ticket of ten lines.")};
    g_postTicket = ticket.value();
    const Result<RowSet> row = ReadAll(
        GetConnection(),
        {QStringLiteral("SELECT OrderDate, CustomerID FROM Orders WHERE TicketID = ?"), {g_postTicket}});
    if (!row || row.value().rows() == 0)
        return Failure{QStringLiteral("The ticket of ten lines cannot be read.")};
    g_ticketDay = dates::fromIso(row.value().value(0, 0).toString()).value_or(QDate());
    const QString customer = row.value().value(0, 1).toString();
    g_ticketCustomer = customer;
    g_monthStart = QDate(g_ticketDay.year(), g_ticketDay.month(), 1);
    g_monthEnd = g_monthStart.addMonths(1).addDays(-1);
    for (QDate d = g_monthStart; d <= g_monthEnd; d = d.addDays(1)) {
        const Result<Written> drawer =
            Write(GetConnection(),
                  {QStringLiteral(
                       "INSERT INTO CashDrawer (CashDrawer, PettyCash, CashDrawerDate) VALUES (?, ?, ?)"),
                   {qint64(1500000), qint64(50000), dates::toIso(d)}});
        if (!drawer)
            return Failure{drawer.error()};
    }
    const Result<qint64> open =
        CreateTicket({.customerId = customer, .orderDate = g_ticketDay, .employee = kHouseEmployee});
    if (!open)
        return Failure{open.error()};
    g_openTicket = open.value();
    const Result<qint64> product = programNumber(QStringLiteral(
        "SELECT ProductID FROM Products WHERE CategoryID IS NOT NULL ORDER BY ProductID LIMIT 1"));
    if (!product)
        return Failure{product.error()};
    g_productId = product.value();
    const Result<qint64> line =
        AddTicketLine(ItemKind::Product, {g_openTicket, g_productId, QStringLiteral("1"), {}});
    if (!line)
        return Failure{line.error()};
    g_panelLine = line.value();
    // What the program stores at each price, and for the ticket of ten lines.
    for (int price : {1, 0}) {
        const LineEditResult edited =
            EditTicketLine(ItemKind::Product, g_panelLine, QStringLiteral("SalesPrice"),
                           price ? QStringLiteral("$10.01") : QStringLiteral("$10.00"));
        if (!edited)
            return Failure{edited.error()};
        Result<QVariantList> stored = storedRow(kStoredCheckout, g_openTicket);
        Result<QVariantList> lineRow = storedRow(
            QStringLiteral("SELECT SalesPrice FROM OrderDetails WHERE OrderDetailID = ?"), g_panelLine);
        if (!stored || !lineRow)
            return Failure{!stored ? stored.error() : lineRow.error()};
        g_panelStored[price] = stored.value();
        g_panelPrice[price] = lineRow.value().value(0);
    }
    g_panelPriceNow = 0;
    if (const Result<TicketCheckout> shown = RecalcTicketCheckout(g_postTicket); !shown)
        return Failure{shown.error()};
    Result<QVariantList> stored = storedRow(kStoredCheckout, g_postTicket);
    if (!stored)
        return Failure{stored.error()};
    g_ticketStored = stored.value();
    // The ticket's account types exist from here on, as after any earlier post.
    if (const Result<int> posted = PostTicket(g_postTicket); !posted)
        return Failure{posted.error()};
    return success();
}

// Moving between the tickets of a customer with about 200 of them on the customer screen, its ticket
// panel plugged in as at start-up: each run moves the ticket list's current row one down by the key (back
// up from the last), and the line grids show the new ticket's lines.
constexpr int kWalkTickets = 200;

Result<void> runSql(const QString& sql, const QVariantList& values) {
    const Result<Written> done = Write(GetConnection(), {sql, values});
    return done ? success() : Failure{done.error()};
}

// The customer the customer screen opens on: the screen checks the customer it moves off for a contact
// title, as a salon kept with the program has one, so it gets one for a path's runs and its own back after.
struct OpeningCustomer {
    QVariant key;
    QVariant title; // as the salon has it

    Result<void> titled() {
        RecordCursor cursor;
        if (Result<void> opened =
                cursor.open(CustomerScreen::source(CustomerProfile::customers()), GetConnection());
            !opened)
            return opened;
        if (!cursor.first().valueOr(false))
            return Failure{QStringLiteral("the salon has no customers")};
        key = cursor.currentKey();
        title = cursor.value(QStringLiteral("ContactTitle"));
        return runSql(QStringLiteral("UPDATE Customers SET ContactTitle = 'Mr.' WHERE CustomerID = ? AND "
                                     "trim(ifnull(ContactTitle, '')) = ''"),
                      {key});
    }
    Result<void> restored() const {
        return runSql(QStringLiteral("UPDATE Customers SET ContactTitle = ? WHERE CustomerID = ?"),
                      {title, key});
    }
};

// A customer screen with the panels start-up plugs into it, shown: only a path's own screen gets them, the
// other paths' screens are built as they were.
std::unique_ptr<CustomerScreen> shownCheckoutScreen() {
    CustomerPanels::add(CustomerPanelPlace::TicketButtons, &TicketButtons::make);
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, &TicketLinesPanel::make);
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, &TenderPanel::make);
    auto screen = std::make_unique<CustomerScreen>(CustomerProfile::customers());
    CustomerPanels::clear();
    screen->load();
    showAsWindow(*screen);
    QApplication::processEvents();
    // As a person finds it after its first moments: the name list has read its sample of every customer's
    // place in the background (a few milliseconds at a time, starting a moment after the screen opens),
    // which would otherwise land inside the first steps timed and be counted as theirs.
    QElapsedTimer waited;
    waited.start();
    while (screen->names().isSampling() && waited.elapsed() < 30000) {
        QApplication::processEvents();
        QThread::msleep(1);
    }
    return screen;
}

// The checkout tab on the customer screen, shown with its panels, as a person works it: a line's price
// typed into its grid and Enter pressed, the checkout tab clicked on the ticket of ten lines, Post clicked
// and the sale's "$" on it. Each is timed whole, from the input to the last repaint; the data parts are the
// same statements without Qt's work, beside the same floors.
struct CheckoutScreen {
    std::unique_ptr<CustomerScreen> screen;
    OpeningCustomer openedOn; // moved off to the tickets' customer
    qint64 reopened = 0;      // the ticket re-opened for the runs, 0 for none
    QVariant memo;            // its mark, as generated
};
CheckoutScreen g_checkout;

// One set-up for every checkout path: the screen on the customer of both tickets, the ticket shown on the
// tab given; a ticket the runs sell or show on the checkout tab is re-opened for them (`reopen`) and gets
// its mark back after them.
Result<void> checkoutSetUp(qint64 ticket, int tab, bool reopen = false) {
    if (reopen) {
        const Result<QVariant> memo = ReadValue(
            GetConnection(), {QStringLiteral("SELECT Memo FROM Orders WHERE TicketID = ?"), {ticket}});
        if (!memo || !memo.value().isValid())
            return Failure{QStringLiteral("ticket %1 cannot be read").arg(ticket)};
        g_checkout.memo = memo.value();
        if (Result<void> reopened =
                runSql(QStringLiteral("UPDATE Orders SET Memo = NULL WHERE TicketID = ?"), {ticket});
            !reopened)
            return reopened;
        g_checkout.reopened = ticket;
    }
    if (Result<void> given = g_checkout.openedOn.titled(); !given)
        return given;
    g_checkout.screen = shownCheckoutScreen();
    CustomerScreen& screen = *g_checkout.screen;
    screen.showFound(g_ticketCustomer);
    screen.showTicket(ticket);
    screen.SSTab1->setCurrentIndex(tab);
    QApplication::processEvents();
    const TicketLinesPanel* panel = TicketLinesPanel::of(screen);
    if (!panel || panel->ticketId() != ticket || screen.SSTab1->currentIndex() != tab)
        return Failure{
            QStringLiteral("the customer screen does not show ticket %1 on its tab %2").arg(ticket).arg(tab)};
    return nothingAsked();
}

Result<void> checkoutTearDown() {
    g_checkout.screen.reset();
    app().clearCurrentUser();
    if (Result<void> title = g_checkout.openedOn.restored(); !title)
        return title;
    const qint64 reopened = std::exchange(g_checkout.reopened, 0);
    if (reopened == 0)
        return success();
    return runSql(QStringLiteral("UPDATE Orders SET Memo = ? WHERE TicketID = ?"),
                  {g_checkout.memo, reopened});
}

// A line's price is edited under the products right: the salon's manager has it, its front desk not. The
// manager logs in as a person does, so the password is checked once, at the login, not at the first edit.
Result<void> panelEditSetUp() {
    for (const SalonUser& user : SalonUsers::all()) {
        if (user.name == QLatin1String("Manager") && !Auth::LogIn(user.name, user.password).isValid())
            return Failure{QStringLiteral("the manager's login is refused")};
    }
    if (app().currentUserName() != QLatin1String("Manager"))
        return Failure{QStringLiteral("the generated salon has no manager")};
    return checkoutSetUp(g_openTicket, 1);
}

// A line's price typed into the product grid's cell (untimed), then Enter, to the totals and grids shown
// again: the line, the ticket's totals and change stored in one transaction.
Result<void> panelEditWhole(Laps& laps) {
    CustomerScreen& screen = *g_checkout.screen;
    QTableView* grid = TicketLinesPanel::of(screen)->grdDetails[1];
    auto* model = static_cast<TicketLinesModel*>(grid->model());
    const QModelIndex cell = model->index(0, model->columnOf(QStringLiteral("SalesPrice")));
    // The other of the two prices than the line has now (the data part and the floor set them too).
    Result<QVariantList> was =
        storedRow(QStringLiteral("SELECT SalesPrice FROM OrderDetails WHERE OrderDetailID = ?"), g_panelLine);
    if (!was)
        return Failure{was.error()};
    g_panelPriceNow = was.value().value(0) == g_panelPrice[1] ? 0 : 1;
    const QString price = g_panelPriceNow ? QStringLiteral("10.01") : QStringLiteral("10.00");
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    QLineEdit* editor = nullptr;
    for (QLineEdit* box : grid->viewport()->findChildren<QLineEdit*>()) {
        if (box->isVisible())
            editor = box;
    }
    if (!editor)
        return Failure{QStringLiteral("the product line's price cell opens no editor")};
    editor->setText(price);
    QApplication::processEvents();
    if (Result<void> entered =
            timeStep(laps, laps.key(), screen, [&] { QTest::keyClick(editor, Qt::Key_Return); });
        !entered)
        return entered;
    Result<QVariantList> stored =
        storedRow(QStringLiteral("SELECT SalesPrice FROM OrderDetails WHERE OrderDetailID = ?"), g_panelLine);
    if (!stored)
        return Failure{stored.error()};
    if (stored.value().value(0) != g_panelPrice[g_panelPriceNow])
        return Failure{QStringLiteral("the price typed into the grid was not stored: ") + price};
    return nothingAsked();
}

// The checkout tab clicked with the ticket of ten lines current: its totals and change stored, its lines,
// totals and tender shown. The tab goes back to the tickets untimed. The ticket is open for the runs.
Result<void> panelTicketSetUp() {
    return checkoutSetUp(g_postTicket, 0, true);
}

Result<void> panelTicketWhole(Laps& laps) {
    CustomerScreen& screen = *g_checkout.screen;
    QTabBar* tabs = screen.SSTab1->tabBar();
    if (Result<void> clicked =
            timeStep(laps, laps.key(), screen,
                     [&] { QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center()); });
        !clicked)
        return clicked;
    const TicketLinesPanel& panel = *TicketLinesPanel::of(screen);
    if (!panel.checkoutShowing() || panel.lines(ItemKind::Product).ticketId() != g_postTicket)
        return Failure{QStringLiteral("the checkout tab does not show the ticket of ten lines")};
    screen.SSTab1->setCurrentIndex(0);
    QApplication::processEvents();
    return nothingAsked();
}

struct TicketWalk {
    QVariant customer;
    QVariant house;           // the customer with the most tickets, which lends some
    QList<qint64> lent;       // the house account's tickets the walked customer has for the runs
    QList<qint64> tickets;    // the customer's tickets in the list's order
    OpeningCustomer openedOn; // moved off to the walked one
    int row = 0;              // the program's current row
    int rowStep = 1;
    int floorRow = 0; // the floor's
    int floorStep = 1;
};
TicketWalk g_walk;
std::unique_ptr<CustomerScreen> g_walkScreen;

// The next row of a walk down the list and back up.
int walkOn(int& row, int& step) {
    const int last = int(g_walk.tickets.size()) - 1;
    if (row + step < 0 || row + step > last)
        step = -step;
    row += step;
    return row;
}

// The lent tickets moved from one customer to the other, in one transaction.
Result<void> lendTickets(const QVariant& from, const QVariant& to) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    for (qint64 ticket : std::as_const(g_walk.lent)) {
        if (Result<Written> moved = Write(
                db, {QStringLiteral("UPDATE Orders SET CustomerID = ? WHERE TicketID = ? AND CustomerID = ?"),
                     {to, ticket, from}});
            !moved)
            return Failure{moved.error()};
    }
    return scope.commit();
}

Result<void> walkSetUp() {
    if (Result<void> given = g_walk.openedOn.titled(); !given)
        return given;
    if (Result<void> lent = lendTickets(g_walk.house, g_walk.customer); !lent)
        return lent;
    g_walkScreen = shownCheckoutScreen();
    CustomerScreen& screen = *g_walkScreen;
    screen.showFound(g_walk.customer);
    QAbstractItemModel* list = screen.grdTickets->model();
    if (screen.shownCustomerKey() != g_walk.customer || list->rowCount() != g_walk.tickets.size())
        return Failure{QStringLiteral("the customer screen does not show the customer's %1 tickets")
                           .arg(g_walk.tickets.size())};
    if (!TicketLinesPanel::of(screen))
        return Failure{QStringLiteral("the customer screen has no ticket panel")};
    // Every row of the list read once, as the first walk down reads them.
    (void)list->data(list->index(list->rowCount() - 1, 0));
    screen.grdTickets->setCurrentIndex(list->index(0, 3));
    g_walk.row = 0;
    g_walk.rowStep = 1;
    QApplication::processEvents();
    return nothingAsked();
}

Result<void> walkTearDown() {
    g_walkScreen.reset();
    if (Result<void> back = lendTickets(g_walk.customer, g_walk.house); !back)
        return back;
    return g_walk.openedOn.restored();
}

Result<void> walkTickets(Laps& laps) {
    CustomerScreen& screen = *g_walkScreen;
    const int before = g_walk.row;
    const int row = walkOn(g_walk.row, g_walk.rowStep);
    TicketLinesPanel& panel = *TicketLinesPanel::of(screen);
    // From the key to the ticket list, the ticket's lines and its panels painted.
    if (Result<void> moved =
            timeStep(laps, laps.key(), screen,
                     [&] { QTest::keyClick(screen.grdTickets, row > before ? Qt::Key_Down : Qt::Key_Up); });
        !moved)
        return moved;
    const qint64 expected = g_walk.tickets[row];
    if (screen.currentTicketId().toLongLong() != expected ||
        panel.lines(ItemKind::Service).ticketId() != expected ||
        panel.lines(ItemKind::Product).ticketId() != expected)
        return Failure{QStringLiteral("the move did not show ticket %1").arg(expected)};
    return nothingAsked();
}

Result<void> walkTicketsFloor(Laps& laps) {
    return bare([&] {
        const qint64 ticket = g_walk.tickets[walkOn(g_walk.floorRow, g_walk.floorStep)];
        laps.restart();
        readLinesBare(floorDb(), ticket);
        laps.lap();
    });
}

// The walked customer: the one with the most tickets after the house account, given as many of the house
// account's newest tickets as make 200 (no generated customer but the house account has that many). The
// tickets are lent for a benchmark's runs only, so every other path finds the salon as generated.
Result<void> prepareWalk() {
    QVariantList customers;
    const Result<void> most =
        Read(GetConnection(),
             {QStringLiteral("SELECT CustomerID FROM Orders GROUP BY CustomerID ORDER BY count(*) "
                             "DESC, CustomerID LIMIT 2")},
             [&](const DataRow& row) { customers << row.value(0); });
    if (!most)
        return Failure{most.error()};
    if (customers.size() < 2)
        return Failure{QStringLiteral("the salon has fewer than two customers with tickets")};
    g_walk.house = customers[0];
    g_walk.customer = customers[1];
    for (const QVariant& customer : {g_walk.customer, g_walk.house}) {
        const Result<void> tickets =
            Read(GetConnection(),
                 {QStringLiteral(
                      "SELECT TicketID FROM Orders WHERE CustomerID = ? ORDER BY TicketID DESC LIMIT ?"),
                  {customer, qint64(kWalkTickets - g_walk.tickets.size())}},
                 [&](const DataRow& row) {
                     g_walk.tickets << row.int64(0);
                     if (customer == g_walk.house)
                         g_walk.lent << g_walk.tickets.back();
                 });
        if (!tickets)
            return Failure{tickets.error()};
    }
    std::sort(g_walk.tickets.begin(), g_walk.tickets.end());
    // A small salon's two customers may have fewer between them.
    if (g_walk.tickets.size() < 2)
        return Failure{QStringLiteral("the salon's two customers with the most tickets have fewer than two")};
    return success();
}

// The add-products dialog on the open ticket: "All" chosen in its category box lists every product (as
// it does when opened), the first shown, with the grid's first screenful.
std::unique_ptr<AddLinesDialog> g_addProducts;

Result<void> addProductsSetUp() {
    g_addProducts = std::make_unique<AddLinesDialog>(ItemKind::Product, g_openTicket);
    showAsWindow(*g_addProducts);
    QApplication::processEvents();
    return nothingAsked();
}

Result<void> addProductsTearDown() {
    g_addProducts.reset();
    return success();
}

// The add-products dialog over the open ticket, on the product the data part adds; each run types its
// quantity (untimed) and clicks "Enter", to the dialog's row of the product painted again; the line goes
// again after each run, untimed.
Result<void> addLineSetUp() {
    if (Result<void> shown = addProductsSetUp(); !shown)
        return shown;
    // The dialog opens on its first product: the line is of that one, on both sides.
    bool isNumber = false;
    const qint64 product = g_addProducts->txtfields.value(5)->text().toLongLong(&isNumber);
    if (!isNumber)
        return Failure{QStringLiteral("the add-products dialog shows no product")};
    g_productId = product;
    return nothingAsked();
}

Result<void> addLineWhole(Laps& laps) {
    AddLinesDialog& dialog = *g_addProducts;
    const Result<qint64> before = programNumber(
        QStringLiteral("SELECT ifnull(max(OrderDetailID), 0) FROM OrderDetails WHERE TicketID = ?"),
        {g_openTicket});
    if (!before)
        return Failure{before.error()};
    dialog.txtfields.value(3)->setText(QStringLiteral("1"));
    QApplication::processEvents();
    if (Result<void> clicked =
            timeStep(laps, laps.key(), dialog, [&] { QTest::mouseClick(dialog.cmdAdd, Qt::LeftButton); });
        !clicked)
        return clicked;
    const Result<qint64> line = programNumber(
        QStringLiteral("SELECT ifnull(max(OrderDetailID), 0) FROM OrderDetails WHERE TicketID = ?"),
        {g_openTicket});
    if (!line)
        return Failure{line.error()};
    if (line.value() <= before.value())
        return Failure{QStringLiteral("the dialog's Enter added no line")};
    if (Result<void> removed = RemoveTicketLine(ItemKind::Product, line.value()); !removed)
        return removed;
    return nothingAsked();
}

Result<void> addProductsAll(Laps& laps) {
    AddLinesDialog& dialog = *g_addProducts;
    // "All" clicked in the category box's list, dropped down before (untimed), to the grid's first
    // screenful painted.
    if (!dropDownTo(*dialog.cmbCat, 0))
        return Failure{QStringLiteral("the category box did not drop down")};
    if (Result<void> chosen = timeStep(laps, laps.key(), dialog, [&] { clickListRow(*dialog.cmbCat, 0); });
        !chosen)
        return chosen;
    if (dialog.currentRow() != 0 || dialog.txtfields.value(1)->text().isEmpty())
        return Failure{QStringLiteral("the add-products dialog does not show its first product")};
    return nothingAsked();
}

// The dialog's statements, bare: the products counted, the first read for the boxes, then the grid's
// first page (its statements are the dialog's own, made by the same queries from the same list).
Result<void> addProductsAllFloor(Laps& laps) {
    return bare([&] {
        const KeysetQueries queries(LineItemSource(ItemKind::Product));
        auto run = [](const KeysetQueries::Statement& statement) {
            BareStatement rows(floorDb(), statement.sql);
            for (int i = 0; i < statement.values.size(); ++i)
                rows.bind(i + 1, statement.values[i]);
            qint64 first = 0;
            for (bool any = rows.step(); any; any = rows.step()) {
                rows.readRow();
                first = rows.int64(0);
            }
            return first;
        };
        laps.restart();
        const qint64 products = run(queries.count());
        run(queries.edge(false));
        run(queries.page(0, std::min<qint64>(products, RecordTableModel::kPageSize), false));
        laps.lap();
    });
}

// The tender panel's "$" on the ticket of ten lines, shown on the customer screen's checkout tab: the
// tender stored with its change, the ticket posted again (it was posted) and its totals and change stored
// again in one transaction, the panel and the line grids shown afresh, and the sale's message. The ticket is
// re-opened for the runs, and its tender, its mark and its ledger rows are put back after them.
struct SaleTender {
    TicketTender tender; // the ticket's tender as generated
    QString due;         // the total, as typed into the cash box
};
SaleTender g_sale;

const QString kSaleMessage = QStringLiteral(
    "Ticket Is Closed.: Ticket will close when you leave this screen. Make any corrections now.");

Result<void> saleSetUp() {
    const Result<TicketTender> tender = TicketTender::load(g_postTicket);
    if (!tender)
        return Failure{tender.error()};
    g_sale.tender = tender.value();
    if (Result<void> shown = checkoutSetUp(g_postTicket, 1, true); !shown)
        return shown;
    auto* panel = g_checkout.screen->findChild<TenderPanel*>();
    if (!panel || panel->ticketId() != g_postTicket)
        return Failure{QStringLiteral("the checkout tab does not show the ticket of ten lines")};
    g_sale.due = panel->txtticketfields.value(9)->text().remove(u'$').remove(u',');
    // Paid in cash, exactly: its generated tenders and tip are typed over with 0.
    for (int box : {12, 20, 21, 23, 27, 31})
        panel->txtticketfields.value(box)->setText(QStringLiteral("0"));
    panel->txtticketfields.value(22)->setText(g_sale.due);
    panel->Command21->click();
    return nothingAsked();
}

Result<void> saleTearDown() {
    if (Result<void> closed = checkoutTearDown(); !closed)
        return closed;
    if (Result<void> stored = g_sale.tender.store(g_postTicket); !stored)
        return stored;
    // Its ledger rows as the other paths find them: posted once more, as they were.
    if (const Result<int> posted = PostTicket(g_postTicket); !posted)
        return Failure{posted.error()};
    return nothingAsked();
}

Result<void> sale(Laps& laps) {
    CustomerScreen& screen = *g_checkout.screen;
    TenderPanel& panel = *screen.findChild<TenderPanel*>();
    laps.restart();
    panel.cmdSale->click();
    // What the sale changed painted, as the event loop paints it.
    QApplication::processEvents();
    laps.lap();
    if (panel.txtticketfields.value(10)->text() != QStringLiteral("$0.00"))
        return Failure{QStringLiteral("the sale of the ticket of ten lines gave change: ") +
                       panel.txtticketfields.value(10)->text()};
    const QStringList asked = takeAsked();
    if (asked != QStringList{kSaleMessage})
        return Failure{QStringLiteral("the sale asked: ") + asked.join(QStringLiteral(" | "))};
    return success();
}

// Post clicked on the checkout tab of the ticket of ten lines, cash typed as the sale's set-up types it,
// timed from the click to the last repaint: the tender stored, the ticket posted, its lines and totals
// shown again. Its statements are the sale's, so the sale's floor is its floor.
Result<void> postClicked(Laps& laps) {
    CustomerScreen& screen = *g_checkout.screen;
    TenderPanel& panel = *screen.findChild<TenderPanel*>();
    if (Result<void> clicked =
            timeStep(laps, laps.key(), screen, [&] { QTest::mouseClick(panel.cmdPost, Qt::LeftButton); });
        !clicked)
        return clicked;
    if (panel.txtticketfields.value(10)->text() != QStringLiteral("$0.00"))
        return Failure{QStringLiteral("Post of the ticket of ten lines gave change: ") +
                       panel.txtticketfields.value(10)->text()};
    return nothingAsked();
}

// The sale's statements bare: the ticket's tender stored, its ledger rows replaced as Post writes them,
// then the checkout tab's pass over the ticket (its lines read, its totals and change stored).
Result<void> saleFloor(Laps& laps) {
    return bare([&] {
        BareDatabase& db = floorDb();
        laps.restart();
        db.exec("BEGIN IMMEDIATE");
        BareStatement tender(db,
                             QStringLiteral("UPDATE Orders SET CashAMT = ?, AmountTendered = ?, Change = 0, "
                                            "ChangeDue = 0 WHERE TicketID = ?"));
        const qint64 due = Money::parse(g_sale.due).value_or(Money()).units();
        tender.bind(1, due).bind(2, due).bind(3, g_postTicket).run();
        postTicketBare(db);
        checkoutFloor(db, g_postTicket, true, g_ticketStored);
        db.exec("COMMIT");
        laps.lap();
    });
}

} // namespace

Result<void> addTicketLinePaths(Paths& paths) {
    if (Result<void> prepared = prepare(); !prepared)
        return prepared;
    // Each floor runs once, beside both the whole step and its data part.
    paths.run(QStringLiteral("addline/ours"),
              {.run = addLineWhole, .setUp = addLineSetUp, .tearDown = addProductsTearDown});
    paths.run(QStringLiteral("addline.data/ours"), {.run = addLine});
    paths.run(QStringLiteral("addline/floor"), floorSide(addLineFloor));
    paths.run(QStringLiteral("panel.edit/ours"),
              {.run = panelEditWhole, .setUp = panelEditSetUp, .tearDown = checkoutTearDown});
    paths.run(QStringLiteral("panel.edit.data/ours"), {.run = panelAfterEdit});
    paths.run(QStringLiteral("panel.edit/floor"), floorSide(panelAfterEditFloor));
    paths.run(QStringLiteral("panel.ticket/ours"),
              {.run = panelTicketWhole, .setUp = panelTicketSetUp, .tearDown = checkoutTearDown});
    paths.run(QStringLiteral("panel.ticket.data/ours"), {.run = panelForTicket});
    paths.run(QStringLiteral("panel.ticket/floor"), floorSide(panelForTicketFloor));
    for (const auto& [key, title, data] :
         {std::tuple{"addline", "add products: Enter, a line added to a ticket", "  add a line: its data"},
          std::tuple{"panel.edit", "checkout tab: a line's price typed, Enter",
                     "  checkout panel after a line edit: its data"},
          std::tuple{"panel.ticket", "checkout tab clicked, ticket of 10 lines",
                     "  checkout panel, another ticket: its data"}}) {
        const QString path = QLatin1String(key);
        paths.line({QLatin1String(title), path + QStringLiteral("/ours"), path + QStringLiteral("/floor"),
                    kStepMs, kNoRatio});
        paths.line({QLatin1String(data), path + QStringLiteral(".data/ours"), path + QStringLiteral("/floor"),
                    0, kMaxRatio});
    }
    if (Result<void> walk = prepareWalk(); !walk)
        return walk;
    paths.add(
        QStringLiteral("ticketwalk"),
        QStringLiteral("customer screen: the next of a customer's %1 tickets").arg(g_walk.tickets.size()),
        kStepMs, {.run = walkTickets, .setUp = walkSetUp, .tearDown = walkTearDown},
        floorSide(walkTicketsFloor), kNoRatio);
    paths.add(QStringLiteral("addproducts.all"), QStringLiteral("add products: every product listed"),
              kStepMs, {.run = addProductsAll, .setUp = addProductsSetUp, .tearDown = addProductsTearDown},
              floorSide(addProductsAllFloor), kNoRatio);
    paths.add(QStringLiteral("post.click"), QStringLiteral("Post clicked, ticket of 10 lines"), kStepMs,
              {.run = postClicked, .setUp = saleSetUp, .tearDown = saleTearDown}, floorSide(saleFloor));
    paths.add(QStringLiteral("postticket"), QStringLiteral("  Post's ledger rows alone, ticket of 10 lines"),
              kStepMs, {.run = postTicket}, floorSide(postTicketFloor));
    paths.add(QStringLiteral("sale"),
              QStringLiteral("tender panel: \"$\", ticket of 10 lines (posted again)"), kStepMs,
              {.run = sale, .setUp = saleSetUp, .tearDown = saleTearDown}, floorSide(saleFloor));
    paths.add(QStringLiteral("finder.day"), QStringLiteral("tickets finder: one day"), kStepMs,
              finderSide(g_ticketDay, g_ticketDay),
              floorSide([](Laps& laps) { return finderFloor(laps, g_ticketDay, g_ticketDay); }), kNoRatio);
    paths.add(QStringLiteral("finder.month"), QStringLiteral("tickets finder: one month"), kStepMs,
              finderSide(g_monthStart, g_monthEnd),
              floorSide([](Laps& laps) { return finderFloor(laps, g_monthStart, g_monthEnd); }), kNoRatio);
    // One run fills two lines: the report's query against its floor, and laying it out into a PDF (no SQL,
    // so no floor; a report's budget).
    paths.run(QStringLiteral("drawer_report/ours"), {.run = drawerReport});
    paths.run(QStringLiteral("drawer_report/floor"), floorSide(drawerReportFloor));
    paths.line({QStringLiteral("drawer report, one month: query"), QStringLiteral("drawer.query/ours"),
                QStringLiteral("drawer.query/floor"), kReportMs, kMaxRatio});
    paths.line({QStringLiteral("drawer report, one month: PDF"), QStringLiteral("drawer.render/ours"),
                QString(), kReportMs, 0});
    return success();
}

} // namespace braidmere::bench
