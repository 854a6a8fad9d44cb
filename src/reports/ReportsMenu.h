#pragma once

#include "core/Result.h"
#include "report/ReportData.h"
#include "report/StreamedRows.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace braidmere {

// The entries of the reports menu "Form4": a board of clickable captions in three columns, each of
// which opens a report screen, or runs one fixed query into a data report.
namespace reportsmenu {

enum class Column {
    Employees,   // left, under "EMPLOYEES"
    SalonLeft,   // left, under the second "SALON"
    SalonMiddle, // middle, under "SALON"
    Customers,   // right, under "CUSTOMERS"
    Hidden,      // placed outside the window: never seen
};

// How an entry stands on the board.
enum class Place {
    Own,    // on a rounded rectangle of its own
    Beside, // on the previous entry's rectangle, to its right
    Below,  // on the previous entry's rectangle, under it
};

enum class Action {
    OpenScreen,  // shows the screen modeless
    QueryReport, // runs the query on the main connection and shows the report modal, whatever came back
    CountReport, // runs the query on a connection of its own and shows the report modeless, only when
                 // it found rows
};

// A control of the opened screen shown or hidden, before the screen is shown or after.
struct ScreenStep {
    QString control;
    bool visible = true;
    bool afterShow = false;
};

// A money column the report works out from each row, exactly: an amount times a quantity (the stock's
// value at cost, its profit), to four places half to even. Money is never multiplied in SQL, where a
// fractional quantity would make it a REAL.
struct MoneyTimesQuantity {
    QString name;
    QString money;    // a money column of the query
    QString quantity; // a quantity column of the query
};

struct Entry {
    QString label; // the clickable label's given name ("Label32")
    QString caption;
    Column column = Column::Employees;
    Place place = Place::Own;
    Action action = Action::OpenScreen;
    QString target; // the screen, or the report layout
    QString
        query; // the report's SQL (no values); of a streamed report, its select without condition or order
    // A report over every customer or every ticket is read as it is laid out rather than held: its
    // condition, and the columns of its order that tell its rows apart, on an index (StreamedRows).
    QString where = {};
    QStringList order = {};
    // The kinds of the query's computed columns (sums, counts, expressions).
    QHash<QString, ColumnKind> kinds = {};
    // Columns worked out from each row after the query.
    std::vector<MoneyTimesQuantity> products = {};
    std::vector<ScreenStep> steps = {};
    // Screens or reports closed after the screen is shown (the gross-margin and net-profit screens
    // close each other).
    QStringList closeAfter = {};

    bool streamed() const { return !order.isEmpty(); }
};

// The 46 entries, column by column from the top.
const std::vector<Entry>& entries();
const Entry* find(QStringView label);

// Runs the entry's query: a counting entry on a connection of its own to the database file (closed again
// before this returns, the rows being copied), the others on the main connection.
Result<ReportData> runQuery(const Entry& entry);
// The rows of a streamed entry, on the main connection, read as the report is laid out.
Result<StreamedRows> streamQuery(const Entry& entry);
StreamedRows::Query streamedQuery(const Entry& entry);

// Adds the layouts the menu's query entries bind (the customer, vendor, service, stock and balance lists) to
// ReportLayouts.
void addLayouts();

// The message and title when a counting report found nothing.
QString noRowsText();
QString noRowsTitle();

} // namespace reportsmenu

} // namespace braidmere
