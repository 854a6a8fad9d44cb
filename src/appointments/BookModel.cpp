#include "appointments/BookModel.h"

#include "appointments/AppointmentRecords.h"
#include "core/Dates.h"

#include <QFont>

namespace braidmere {

BookModel::BookModel(QObject* parent)
    : QAbstractTableModel(parent) {}

QString BookModel::key(const QString& employee, QDate day) {
    return employee.trimmed().toLower() + u'\n' + day.toString(Qt::ISODate);
}

Result<void> BookModel::fillDay(QSqlDatabase db, QDate day) {
    Result<QList<appts::BookStaff>> staff = appts::ReadBookStaff(db);
    if (!staff)
        return Failure{staff.error()};
    Result<QList<Appointment>> booked = appts::AppointmentsOn(db, day);
    if (!booked)
        return Failure{booked.error()};
    QList<BookColumn> columns;
    for (const appts::BookStaff& s : staff.value())
        columns.append({s.name, s.name, day, s.index});
    setBook(columns, booked.value());
    return success();
}

Result<void> BookModel::fillWeek(QSqlDatabase db, const QString& employee, QDate start) {
    QList<BookColumn> columns;
    for (int d = 0; d < 7; ++d) {
        const QDate day = start.addDays(d);
        columns.append({dates::toUs(day), employee, day, 0});
    }
    QList<Appointment> booked;
    if (!employee.trimmed().isEmpty()) {
        Result<QList<Appointment>> read = appts::AppointmentsOf(db, employee, start, start.addDays(6));
        if (!read)
            return Failure{read.error()};
        booked = read.value();
    }
    setBook(columns, booked);
    return success();
}

Result<void> BookModel::refillColumn(QSqlDatabase db, int column) {
    if (column < 0 || column >= m_columns.size())
        return success();
    const BookColumn& c = m_columns.at(column);
    Result<QList<Appointment>> booked = appts::AppointmentsOf(db, c.employee, c.date, c.date);
    if (!booked)
        return Failure{booked.error()};
    Column& cells = m_cells[size_t(column)];
    for (const Cell& cell : cells) {
        if (cell.id != 0)
            m_appointments.remove(cell.id);
    }
    cells.assign(size_t(book::kLastRow), Cell{});
    for (const Appointment& a : booked.value())
        paint(cells, a);
    Q_EMIT dataChanged(index(0, column), index(book::kLastRow - 1, column));
    return success();
}

Result<void> BookModel::refillFor(QSqlDatabase db, const QString& employee, QDate day) {
    const int column = columnOf(employee, day);
    return column < 0 ? success() : refillColumn(db, column);
}

BookCell BookModel::cellAt(const QModelIndex& index) const {
    if (!index.isValid() || index.column() >= m_columns.size())
        return {};
    const BookColumn& column = m_columns.at(index.column());
    const int row = bookRow(index);
    return {column.employee, column.date, row, appointmentAt(row, index.column())};
}

void BookModel::setBook(QList<BookColumn> columns, const QList<Appointment>& appointments) {
    beginResetModel();
    m_columns = std::move(columns);
    m_cells.assign(size_t(m_columns.size()), Column(size_t(book::kLastRow)));
    m_appointments.clear();
    QHash<QString, int> byKey;
    for (int c = 0; c < m_columns.size(); ++c)
        byKey.insert(key(m_columns.at(c).employee, m_columns.at(c).date), c);
    for (const Appointment& a : appointments) {
        const int c = byKey.value(key(a.employee, a.date), -1);
        if (c >= 0)
            paint(m_cells[size_t(c)], a);
    }
    endResetModel();
}

void BookModel::paint(Column& column, const Appointment& a) {
    const book::RowSpan rows = a.rows();
    if (rows.isEmpty())
        return;
    m_appointments.insert(a.id, a);
    auto fill = [&](int first, int last, const QColor& back, const QColor& fore, const QString& text,
                    bool strike) {
        for (int r = first; r <= last; ++r)
            column[size_t(r - 1)] = Cell{a.id, text, back, fore, strike};
    };
    switch (a.length) {
    case book::kTimeOut:
        fill(rows.first, rows.last, kTimeOutBack, Qt::black, a.cellText(), false);
        break;
    case book::kTimeIn:
        fill(rows.first, rows.last, kTimeInBack, Qt::black, a.cellText(), false);
        break;
    case book::kDayOff:
        fill(rows.first, rows.last, kDayOffBack, Qt::white, a.cellText(), false);
        break;
    default:
        fill(rows.first, rows.first, kFirstRowBack, Qt::black, a.cellText(), a.complete);
        fill(rows.first + 1, rows.last, kFurtherRowBack, kFurtherRowText, QString(), false);
        if (const int row = book::freeTextRow(*a.startMinutes, a.length))
            column[size_t(row - 1)].text = a.freeText;
        break;
    }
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
    if (column < 0 || column >= int(m_cells.size()) || bookRow < 1 || bookRow > book::kLastRow)
        return 0;
    return m_cells[size_t(column)][size_t(bookRow - 1)].id;
}

const Appointment* BookModel::appointment(qint64 id) const {
    const auto it = m_appointments.constFind(id);
    return it == m_appointments.constEnd() ? nullptr : &it.value();
}

bool BookModel::isSlotFree(int bookRow, int column, int length, qint64 except) const {
    if (column < 0 || column >= int(m_cells.size()) || bookRow < 1 || bookRow > book::kLastRow)
        return false;
    const book::RowSpan rows = book::paintedRows(book::minutesOfRow(bookRow), length);
    for (int r = rows.first; r <= rows.last; ++r) {
        const qint64 id = appointmentAt(r, column);
        if (id != 0 && id != except)
            return false;
    }
    return true;
}

int BookModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : book::kLastRow;
}

int BookModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant BookModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.column() >= int(m_cells.size()) || index.row() >= book::kLastRow)
        return {};
    const Cell& cell = m_cells[size_t(index.column())][size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return cell.text.isEmpty() ? QVariant() : QVariant(cell.text);
    case Qt::BackgroundRole:
        return cell.back.isValid() ? QVariant(cell.back) : QVariant();
    case Qt::ForegroundRole:
        return cell.fore.isValid() ? QVariant(cell.fore) : QVariant();
    case Qt::FontRole:
        if (cell.strike) {
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        return {};
    case AppointmentIdRole:
        return cell.id;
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
