#pragma once

#include "data/Statement.h"
#include "record/RecordSource.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace braidmere {

// The quick-view windows: the two sortable grids over the customers and the product vendors, and the
// three datasheets over the employees, the paychecks and the payables. Each shows one table whole,
// read-only, a screenful at a time.
namespace quickviews {

// A column of a sortable grid: the table's column, the name its header shows, and its width in twips
// (0 hides it; -1 leaves the grid's standard width).
struct GridColumn {
    QString column;
    QString header;
    int twips = -1;
};

struct SortableGrid {
    QString name;    // the window's given name
    QString caption; // the window's caption
    QString table;
    QList<GridColumn> columns;
};

const SortableGrid& customersGrid();
const SortableGrid& suppliersGrid();

// Every row of the grid's table, sorted ascending on one of its columns (by its place in the grid's
// columns) as stored: numbers as numbers, dates as dates, texts without regard to case, empty values
// first. An index serves each order the grid offers, so the first screenful is read at once.
Statement gridRows(const SortableGrid& grid, int sortColumn);

// A datasheet: its table shown in a read-only grid of the record frame.
struct Datasheet {
    QString name;    // the window's given name
    QString caption; // the window's caption
    QString gridCaption;
    RecordSource source;
    QStringList headers; // each column's heading: the name the rows are known by
    // Columns shown in the "Currency" format, and the Social Security column shown masked.
    QStringList currencyColumns;
    QString socialSecurityColumn;
    bool beepAtEnds = false;
    bool showStatus = false;
};

const Datasheet& employeeDatasheet();
const Datasheet& payrollDatasheet();
const Datasheet& payablesDatasheet();

} // namespace quickviews

} // namespace braidmere
