/*
 * Presents one ticket's lines of a single item kind as a Qt table model. rowsOf turns the lines
 * read for a ticket, and the totals worked out from them, into rows of raw values, one row per
 * line of that kind. showRows installs those rows: it resets the model for another ticket or other
 * lines, and otherwise signals only the changed cells. Each grid column maps to a stored source
 * column, or to an empty source for a taxed total, and data formats the raw values for display and
 * editing from that mapping. An edit goes through setData to EditTicketLine, which leaves the
 * ticket's new checkout view for takeShown; the rows themselves change only when showRows is
 * called again.
 */
#include "tickets/TicketLinesModel.h"

#include "core/Dates.h"
#include "core/Money.h"
#include "tickets/TicketTotals.h"
#include "users/Auth.h"

#include <algorithm>

namespace braidmere {

namespace {

// The three price sources hold unit counts shown as currency; callers treat the empty-source total
// columns the same way.
bool isMoney(const QString& source) {
    return source == QLatin1String("UnitPrice") || source == QLatin1String("SalesPrice") ||
           source == QLatin1String("WholesalePrice");
}

} // namespace

// The column list is a copy of one of the two shared static lists, and every column index the
// model uses refers to it.
TicketLinesModel::TicketLinesModel(ItemKind kind, QObject* parent)
    : QAbstractTableModel(parent)
    , m_kind(kind)
    , m_columns(columnsOf(kind)) {}

const QList<TicketLinesModel::Column>& TicketLinesModel::columnsOf(ItemKind kind) {
    const auto c = [](const char* caption, const char* source) {
        return Column{QString::fromLatin1(caption), QString::fromLatin1(source)};
    };
    // Built on the first call and shared by every model. An empty source marks a computed taxed
    // total, and a caption may differ from its source, so CostPerUnit reads UnitPrice and BackBar
    // reads WholesalePrice.
    static const QList<Column> products = {c("OrderDetailID", "OrderDetailID"),
                                           c("TicketID", "TicketID"),
                                           c("ProductID", "ProductID"),
                                           c("ProductName", "ProductName"),
                                           c("CategoryName", "CategoryName"),
                                           c("Quantity", "Quantity"),
                                           c("CostPerUnit", "UnitPrice"),
                                           c("SalesPrice", "SalesPrice"),
                                           c("BackBar", "WholesalePrice"),
                                           c("Discount", "Discount"),
                                           c("StateSalesTax", "StateSalesTax"),
                                           c("CitySalesTax", "CitySalesTax"),
                                           c("CountySalesTax", "CountySalesTax"),
                                           c("Retail Total", ""),
                                           c("Backbar Total", ""),
                                           c("TicketDate", "TicketDate"),
                                           c("EmployeeID", "EmployeeID")};
    // ServicePrice reads SalesPrice; both service total columns have empty sources and get the
    // same sale total from rowsOf.
    static const QList<Column> services = {c("OrderDetail2ID", "OrderDetail2ID"),
                                           c("TicketID", "TicketID"),
                                           c("ServiceID", "ServiceID"),
                                           c("ServiceName", "ServiceName"),
                                           c("CategoryName", "CategoryName"),
                                           c("Quantity", "Quantity"),
                                           c("ServicePrice", "SalesPrice"),
                                           c("Discount", "Discount"),
                                           c("StateSalesTax", "StateSalesTax"),
                                           c("CitySalesTax", "CitySalesTax"),
                                           c("CountySalesTax", "CountySalesTax"),
                                           c("Service Total", ""),
                                           c("Service_Total", ""),
                                           c("TicketDate", "TicketDate"),
                                           c("EmployeeID", "EmployeeID")};
    // Any kind other than Product gets the service columns.
    return kind == ItemKind::Product ? products : services;
}

QList<QVariantList> TicketLinesModel::rowsOf(ItemKind kind, const LinesOfTicket& lines,
                                             const TicketTotals& totals) {
    const QList<Column>& shownColumns = columnsOf(kind);
    // Where each shown column stands among the columns read; -1 for the taxed totals.
    static const auto placesOf = [](ItemKind of) {
        QList<int> at;
        for (const Column& col : columnsOf(of))
            at << (col.source.isEmpty() ? -1 : int(TicketLineColumns(of).indexOf(col.source)));
        return at;
    };
    // Worked out once for each kind on the first call and reused, so each row then costs only
    // index lookups.
    static const QList<int> productPlaces = placesOf(ItemKind::Product);
    static const QList<int> servicePlaces = placesOf(ItemKind::Service);
    const QList<int>& at = kind == ItemKind::Product ? productPlaces : servicePlaces;
    QList<QVariantList> rows;
    // The index line serves both lines.lines and totals.lines, so totals must have been made from
    // these same lines, all kinds included, in the same order; lines of the other kind are skipped
    // but keep their positions.
    for (std::size_t line = 0; line < lines.lines.size(); ++line) {
        if (lines.lines[line].kind != kind)
            continue;
        const QVariantList& stored = lines.stored[line];
        QVariantList row;
        row.reserve(shownColumns.size());
        for (qsizetype c = 0; c < shownColumns.size(); ++c) {
            if (at[c] >= 0) {
                // value() gives a null QVariant when the stored row is shorter than the index, and
                // shown displays that as an empty cell.
                row << stored.value(at[c]);
                continue;
            }
            // A taxed total: the line's amount with its share of the ticket's taxes.
            const LineMoney& money = totals.lines[line];
            // Only the Backbar Total caption takes the back-bar amount; Retail Total and both
            // service total columns take the sale total.
            const Money total = shownColumns[c].caption == QLatin1String("Backbar Total")
                                    ? money.backBarTotal()
                                    : money.saleTotal();
            // Kept as its unit count, which shown reads back with toLongLong and Money::fromUnits.
            row << QVariant::fromValue(total.units());
        }
        rows << row;
    }
    return rows;
}

void TicketLinesModel::showRows(qint64 ticketId, QList<QVariantList> rows) {
    // The same lines of the same ticket shown again (after a post, a sale, a line's edit): only the cells
    // whose values changed are told, so the grid keeps its layout, its current cell and its scroll, and
    // repaints those cells alone.
    const bool sameLines = ticketId == m_ticketId && rows.size() == m_rows.size() &&
                           std::equal(rows.cbegin(), rows.cend(), m_rows.cbegin(),
                                      [](const QVariantList& now, const QVariantList& was) {
                                          // Rows match when each keeps its first cell, the line
                                          // ID, and its number of cells, in the same order; values
                                          // elsewhere may differ.
                                          return now.value(0) == was.value(0) && now.size() == was.size();
                                      });
    // A different ticket, a changed number of lines, or a replaced or reordered line resets the
    // model, so views drop their current cell and scroll.
    if (!sameLines) {
        beginResetModel();
        m_ticketId = ticketId;
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    // The previous rows are kept for comparison; sameLines checked that the cell counts match row
    // by row, so was[r][c] is in range.
    const QList<QVariantList> was = std::exchange(m_rows, std::move(rows));
    for (int r = 0; r < m_rows.size(); ++r) {
        // Changes are merged into one span per row. If Quantity (5) and Retail Total (13) change
        // in a product row, one dataChanged covers columns 5 to 13, unchanged cells between
        // included.
        int first = -1;
        int last = -1;
        for (int c = 0; c < m_rows[r].size(); ++c) {
            if (m_rows[r][c] == was[r][c])
                continue;
            if (first < 0)
                first = c;
            last = c;
        }
        // A row with no changed cell emits nothing.
        if (first >= 0)
            Q_EMIT dataChanged(index(r, first), index(r, last), {Qt::DisplayRole, Qt::EditRole});
    }
}

// Returns 0 for a row outside the model; otherwise it returns the first cell, the OrderDetailID or
// OrderDetail2ID, as a number.
qint64 TicketLinesModel::lineIdAt(int row) const {
    if (row < 0 || row >= m_rows.size())
        return 0;
    return m_rows[row].value(0).toLongLong();
}

// Returns an empty string both for a column out of range and for a computed total.
QString TicketLinesModel::sourceColumn(int column) const {
    return column >= 0 && column < m_columns.size() ? m_columns[column].source : QString();
}

// Returns the first grid column that reads sourceColumn, or -1; an empty string finds the first
// total column.
int TicketLinesModel::columnOf(const QString& sourceColumn) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].source == sourceColumn)
            return i;
    }
    return -1;
}

// These are positions in the column lists: product column 6 is CostPerUnit, service column 12 is
// Service_Total, and column 0, the line ID, is hidden for both.
QList<int> TicketLinesModel::hiddenColumns() const {
    return m_kind == ItemKind::Product ? QList<int>{0, 6} : QList<int>{0, 12};
}

// A column is locked when its source is not in EditableLineColumns, the same test flags uses to
// allow editing.
QList<int> TicketLinesModel::lockedColumns() const {
    QList<int> locked;
    const QStringList& editable = EditableLineColumns(m_kind);
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!editable.contains(m_columns[i].source))
            locked << i;
    }
    return locked;
}

// The table is flat, so a valid parent has no children.
int TicketLinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TicketLinesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

// The caller keeps row and column in range, as data checks before calling. A null value shows as
// empty text.
QString TicketLinesModel::shown(int row, int column) const {
    const QVariant& value = m_rows[row][column];
    if (value.isNull())
        return {};
    const QString& source = m_columns[column].source;
    // Totals and price sources hold unit counts, turned back into Money to show as currency.
    if (source.isEmpty() || isMoney(source))
        return Money::fromUnits(value.toLongLong()).toCurrency();
    if (source == QLatin1String("TicketDate")) {
        // Only the first ten characters, the ISO date part, are parsed, so any time of day is
        // dropped; text that doesn't parse is shown as stored.
        const std::optional<QDate> date = dates::fromIso(value.toString().left(10));
        return date ? dates::toUs(*date) : value.toString();
    }
    return value.toString();
}

QVariant TicketLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    // Display and edit both return the formatted text, so an editor starts from what the cell
    // shows, and setData compares against that same text.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return shown(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) {
        const QString& source = m_columns[index.column()].source;
        // Money and total cells are right-aligned; other cells fall through to an empty value and
        // the view's default alignment.
        if (source.isEmpty() || isMoney(source))
            return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

// Only horizontal display headers come from the captions; other requests go to the base class.
QVariant TicketLinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_columns.size())
        return m_columns[section].caption;
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TicketLinesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Whether a cell is editable depends only on its column's source, so every row of a column is
    // alike.
    if (index.isValid() && EditableLineColumns(m_kind).contains(m_columns[index.column()].source))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TicketLinesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An invalid index has no editable flag, so it is refused before any column or cell lookup.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // Committing the editor with the displayed text unchanged stores nothing and returns false.
    if (text == shown(index.row(), index.column()))
        return false;
    const QString& source = m_columns[index.column()].source;
    // This check applies only after setDateAndEmployeeRequired(true): a blank TicketDate or
    // EmployeeID is refused as LineEditFault::Blank with no error text.
    if (m_dateAndEmployeeRequired && text.trimmed().isEmpty() &&
        (source == QLatin1String("TicketDate") || source == QLatin1String("EmployeeID"))) {
        Q_EMIT editRefused(LineEditFault::Blank, {}, index.column());
        return false;
    }
    // Checked at the change, as the line dialogs check it: the right may have gone since the grid showed.
    if (const std::optional<RightsArea> area = LineEditArea(m_kind, source);
        area && !Auth::RequireAccess(*area))
        return false;
    TicketCheckout shown;
    // The edit is addressed by the line's ID from the row's first cell, not by row position; on
    // success EditTicketLine fills shown with the ticket's checkout view.
    const LineEditResult done = EditTicketLine(m_kind, lineIdAt(index.row()), source, text, &shown);
    // A failed store reports its fault, error text and column; m_rows is untouched, so the cell
    // still shows its old value.
    if (!done) {
        Q_EMIT editRefused(done.failure().fault, done.error(), index.column());
        return false;
    }
    // Kept until takeShown collects it, and a later stored edit replaces one that wasn't
    // collected. The rows are not refreshed here; new values appear only on the next showRows.
    m_shown = std::move(shown);
    Q_EMIT lineEdited();
    return true;
}

} // namespace braidmere
