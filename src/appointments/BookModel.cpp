/*
 * A Qt table model of the appointment book: one column per staff member for a day (fillDay), or
 * one per day of a staff member's week (fillWeek), and one model row per book row, model row n
 * showing book row n + 1 as headerData labels it. setBook keeps the read entries in m_entries and
 * fills the flat m_cells grid, where each cell holds an entry's position and which part of it the
 * cell shows; data() answers from those cells. refillColumn repaints one column after a change by
 * appending its fresh entries. Text and background overrides are kept per cell key and dropped on
 * every fill, and the Painted box lets a fill with unchanged columns send one dataChanged instead
 * of a reset.
 */
#include "appointments/BookModel.h"

#include "core/Dates.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QFont>
#include <QHash>

#include <algorithm>

namespace braidmere {

BookModel::BookModel(QObject* parent)
    : QAbstractTableModel(parent) {}

QString BookModel::key(const QString& employee, QDate day) {
    // Trimmed and lower-cased, so names differing only in letter case or surrounding spaces find
    // the same column.
    return employee.trimmed().toLower() + u'\n' + day.toString(Qt::ISODate);
}

Result<void> BookModel::fillDay(QDate day) {
    Result<QList<appts::BookEntry>> booked = appts::BookEntriesOn(day);
    // A failed read returns before the staff list or the model is touched.
    if (!booked)
        return Failure{booked.error()};
    if (Result<void> staff = keepStaff(); !staff)
        return staff;
    QList<BookColumn> columns;
    columns.reserve(m_staff.size());
    for (const appts::BookStaff& s : m_staff)
        columns.append({s.name, s.name, day, s.index});
    setBook(std::move(columns), std::move(booked.value()));
    return success();
}

Result<void> BookModel::keepStaff() {
    QSqlDatabase db = GetConnection();
    // Asked after the day's read, which has brought in whatever another connection committed.
    const std::optional<quint64> version = SqliteDataVersion(db);
    // An unknown version never matches, so the staff are reread every time.
    if (version && version == m_staffVersion)
        return success();
    // Cleared first so a failed read leaves nothing cached and the next fill reads again.
    m_staffVersion.reset();
    Result<QList<appts::BookStaff>> staff = appts::ReadBookStaff();
    if (!staff)
        return Failure{staff.error()};
    m_staff = std::move(staff.value());
    m_staffVersion = version;
    return success();
}

Result<void> BookModel::fillWeek(const QString& employee, QDate start) {
    QList<BookColumn> columns;
    for (int d = 0; d < 7; ++d) {
        const QDate day = start.addDays(d);
        // Each week column is headed by its date; the staff index is 0.
        columns.append({dates::toUs(day), employee, day, 0});
    }
    QList<appts::BookEntry> booked;
    // A blank name gives seven empty columns without a query.
    if (!employee.trimmed().isEmpty()) {
        Result<QList<appts::BookEntry>> read = appts::BookEntriesOf(employee, start, start.addDays(6));
        if (!read)
            return Failure{read.error()};
        booked = std::move(read.value());
    }
    setBook(std::move(columns), std::move(booked));
    return success();
}

Result<void> BookModel::refillColumn(int column) {
    if (column < 0 || column >= m_columns.size())
        return success();
    const BookColumn& c = m_columns.at(column);
    Result<QList<appts::BookEntry>> booked = appts::BookEntriesOf(c.employee, c.date, c.date);
    if (!booked)
        return Failure{booked.error()};
    for (int row = 1; row <= book::kLastRow; ++row)
        cellRef(column, row) = Cell{};
    m_textOver.clear();
    m_backOver.clear();
    // The column's old entries stay unreferenced until the next fill.
    for (appts::BookEntry& e : booked.value()) {
        m_entries.append(std::move(e));
        // Appended so the entry positions held by other columns' cells stay valid; cells painted
        // later win where entries overlap.
        paint(column, qint32(m_entries.size() - 1));
    }
    // Model row kLastRow - 1 is the last book row.
    Q_EMIT dataChanged(index(0, column), index(book::kLastRow - 1, column));
    return success();
}

Result<void> BookModel::refillFor(const QString& employee, QDate day) {
    const int column = columnOf(employee, day);
    // A staff member and day the book does not show needs nothing done.
    return column < 0 ? success() : refillColumn(column);
}

BookCell BookModel::cellAt(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const BookColumn& column = m_columns.at(index.column());
    const int row = bookRow(index);
    return {column.employee, column.date, row, appointmentAt(row, index.column())};
}

void BookModel::setBook(QList<BookColumn> columns, QList<appts::BookEntry> entries) {
    // The view rebuilds its headers on a reset; the same number of columns needs no more than a repaint,
    // and the headings only when they changed (the day book moving to another date keeps its staff).
    const bool reshaped = columns.size() != m_columns.size();
    bool renamed = false;
    bool restaffed = reshaped;
    // Headings and staff are compared only when the column count is unchanged; a changed count
    // already means a reset.
    for (qsizetype c = 0; !reshaped && c < columns.size(); ++c) {
        renamed = renamed || columns.at(c).heading != m_columns.at(c).heading;
        restaffed = restaffed || columns.at(c).employee != m_columns.at(c).employee;
    }
    if (reshaped)
        beginResetModel();
    // What the view shows changes only where the last fill painted or coloured, and where this one paints.
    Painted changed = m_painted;
    // A cell key decodes as column = key / kLastRow and book row = key % kLastRow + 1: key 125 is
    // column 2, book row 4.
    for (const QHash<qint32, QColor>* over : {&m_textOver, &m_backOver}) {
        for (auto at = over->constKeyValueBegin(); at != over->constKeyValueEnd(); ++at)
            changed.add(at->first / book::kLastRow, at->first % book::kLastRow + 1,
                        at->first % book::kLastRow + 1);
    }
    m_painted = {};
    m_columns = std::move(columns);
    m_entries = std::move(entries);
    m_textOver.clear();
    m_backOver.clear();
    m_cells.assign(size_t(m_columns.size()) * book::kLastRow, Cell{});
    // Each staff member's columns by the name as the book compares it, made once for a set of columns.
    if (restaffed) {
        m_columnsOf.clear();
        for (int c = 0; c < m_columns.size(); ++c)
            m_columnsOf[m_columns.at(c).employee.trimmed().toLower()].append(c);
    }
    // The texts of a fill repeat: each is made comparable once.
    QHash<QString, const QList<int>*> byText;
    // Entries of staff with no column point at this empty list, so they paint nothing.
    static const QList<int> none;
    for (qint32 e = 0; e < m_entries.size(); ++e) {
        const appts::BookEntry& entry = m_entries.at(e);
        auto seen = byText.constFind(entry.employee);
        if (seen == byText.constEnd()) {
            const auto found = m_columnsOf.constFind(entry.employee.trimmed().toLower());
            seen = byText.insert(entry.employee, found == m_columnsOf.constEnd() ? &none : &found.value());
        }
        // In a week all seven columns belong to one staff member; the date picks the one column.
        for (int c : **seen) {
            if (m_columns.at(c).date == entry.date)
                paint(c, e);
        }
    }
    if (reshaped) {
        endResetModel();
        return;
    }
    if (m_columns.isEmpty())
        return;
    if (renamed)
        Q_EMIT headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    // The new box's corners join the old area, so one dataChanged spans both: old column 0 rows 5
    // to 8 and new column 3 rows 10 to 12 give rows 5 to 12 over columns 0 to 3.
    if (!m_painted.isEmpty()) {
        changed.add(m_painted.firstColumn, m_painted.firstRow, m_painted.lastRow);
        changed.add(m_painted.lastColumn, m_painted.firstRow, m_painted.lastRow);
    }
    if (!changed.isEmpty())
        Q_EMIT dataChanged(cell(changed.firstRow, changed.firstColumn),
                           cell(changed.lastRow, changed.lastColumn));
}

void BookModel::Painted::add(int column, int firstBookRow, int lastBookRow) {
    // The first add sets the box to that one column's run of rows.
    if (isEmpty()) {
        *this = {column, column, firstBookRow, lastBookRow};
        return;
    }
    firstColumn = std::min(firstColumn, column);
    lastColumn = std::max(lastColumn, column);
    firstRow = std::min(firstRow, firstBookRow);
    lastRow = std::max(lastRow, lastBookRow);
}

void BookModel::paint(int column, qint32 entry) {
    const appts::BookEntry& e = m_entries.at(entry);
    const book::RowSpan rows = book::appointmentRows(e.startMinutes, e.length);
    if (rows.isEmpty())
        return;
    m_painted.add(column, rows.first, rows.last);
    if (book::isMark(e.length)) {
        // Every row of a mark is a Mark cell, so each one shows the mark's text.
        for (int r = rows.first; r <= rows.last; ++r)
            cellRef(column, r) = Cell{entry, Part::Mark};
        return;
    }
    cellRef(column, rows.first) = Cell{entry, Part::First};
    for (int r = rows.first + 1; r <= rows.last; ++r)
        cellRef(column, r) = Cell{entry, Part::Further};
    // The start is read only here: a missing start gives an empty span unless it is a day off, and
    // a day off returned above.
    if (const int row = book::freeTextRow(*e.startMinutes, e.length))
        cellRef(column, row).part = Part::FreeText;
}

int BookModel::columnOf(const QString& employee, QDate day) const {
    const QString wanted = key(employee, day);
    for (int c = 0; c < m_columns.size(); ++c) {
        if (key(m_columns.at(c).employee, m_columns.at(c).date) == wanted)
            return c;
    }
    return -1;
}

qint64 BookModel::appointmentAt(int bookRow, int column) const {
    if (column < 0 || column >= m_columns.size() || bookRow < 1 || bookRow > book::kLastRow)
        return 0;
    const Cell& cell = cellRef(column, bookRow);
    // 0 stands for an empty cell.
    return cell.entry < 0 ? 0 : m_entries.at(cell.entry).id;
}

bool BookModel::isSlotFree(int bookRow, int column, int length, qint64 except) const {
    if (column < 0 || column >= m_columns.size() || bookRow < 1 || bookRow > book::kLastRow)
        return false;
    // Rows past the last are clipped off, so a long appointment near the end is checked only
    // against the rows that remain; `except` lets a moved appointment ignore its own rows.
    const book::RowSpan rows = book::paintedRows(book::minutesOfRow(bookRow), length);
    for (int r = rows.first; r <= rows.last; ++r) {
        const qint64 id = appointmentAt(r, column);
        if (id != 0 && id != except)
            return false;
    }
    return true;
}

void BookModel::setCellText(const QModelIndex& index, const QColor& colour) {
    setCellColour(m_textOver, index, colour);
}

void BookModel::setCellBack(const QModelIndex& index, const QColor& colour) {
    setCellColour(m_backOver, index, colour);
}

void BookModel::setCellColour(QHash<qint32, QColor>& colours, const QModelIndex& index,
                              const QColor& colour) {
    if (!index.isValid() || index.model() != this || index.column() >= m_columns.size())
        return;
    // An invalid colour removes the override; when there was none, no signal is sent.
    if (colour.isValid())
        colours.insert(cellKey(index), colour);
    else if (colours.remove(cellKey(index)) == 0)
        return;
    // Only the role whose map changed is signalled.
    Q_EMIT dataChanged(index, index, {&colours == &m_textOver ? Qt::ForegroundRole : Qt::BackgroundRole});
}

int BookModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : book::kLastRow;
}

int BookModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BookModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= m_columns.size() || index.row() >= book::kLastRow)
        return {};
    const Cell& cell = cellRef(index.column(), bookRow(index));
    if (role == AppointmentIdRole)
        return cell.entry < 0 ? qint64(0) : m_entries.at(cell.entry).id;
    // Overrides are looked up before the entry, so an empty cell can still be coloured.
    if (role == Qt::ForegroundRole && !m_textOver.isEmpty()) {
        if (const auto over = m_textOver.constFind(cellKey(index)); over != m_textOver.constEnd())
            return *over;
    }
    if (role == Qt::BackgroundRole && !m_backOver.isEmpty()) {
        if (const auto over = m_backOver.constFind(cellKey(index)); over != m_backOver.constEnd())
            return *over;
    }
    if (cell.entry < 0)
        return {};
    const appts::BookEntry& e = m_entries.at(cell.entry);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        switch (cell.part) {
        case Part::First:
        case Part::Mark:
            return book::cellText(e.length, e.customer, e.task);
        case Part::FreeText:
            // An empty free text shows nothing rather than an empty string.
            return e.freeText.isEmpty() ? QVariant() : QVariant(e.freeText);
        default:
            return {};
        }
    case Qt::BackgroundRole:
        switch (e.length) {
        case book::kTimeOut:
            return kTimeOutBack;
        case book::kTimeIn:
            return kTimeInBack;
        case book::kDayOff:
            return kDayOffBack;
        default:
            return cell.part == Part::First ? kFirstRowBack : kFurtherRowBack;
        }
    case Qt::ForegroundRole:
        if (e.length == book::kDayOff)
            return QColor(Qt::white);
        // Further rows and the free-text row take kFurtherRowText.
        if (cell.part == Part::Mark || cell.part == Part::First)
            return QColor(Qt::black);
        return kFurtherRowText;
    case Qt::FontRole:
        // A completed appointment strikes out its first row only.
        if (cell.part == Part::First && e.complete) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant BookModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return book::label(book::minutesOfRow(section + 1));
    if (section >= 0 && section < m_columns.size())
        return m_columns.at(section).heading;
    return {};
}

} // namespace braidmere
