#pragma once

#include "appointments/AppointmentRecords.h"
#include "core/Result.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>

#include <optional>
#include <vector>

namespace braidmere {

// One column of a book: whose appointments of which day it shows, and its heading.
struct BookColumn {
    QString heading;
    QString employee;
    QDate date;
    qint64 personnelIndex = 0; // the tbl_Personnel key in the day book; 0 in the week book
};

// A cell of a book: whose column, which day, which row, and the appointment covering it. Dialogs keep
// the cell they were opened on and act on it, whichever book is active when a button is pressed.
struct BookCell {
    QString employee;
    QDate date;
    int bookRow = 0;        // 1 to book::kLastRow; 0 for no cell
    qint64 appointment = 0; // 0 when the cell is free
};

// The appointment book as a table: one row per quarter hour from 7:00 am (model row 0, book row 1) to
// 10:00 pm (model row 60, book row 61), one column per staff member (day book) or day (week book).
// Time labels are the vertical header, staff names or dates the horizontal one. Every painted cell
// knows the appointment that covers it by its id; free cells hold none. Texts, colours and fonts are
// made when the view asks for them, so a fill only places the day's appointments.
class BookModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        AppointmentIdRole = Qt::UserRole + 1, // qint64, 0 for a free cell
    };

    // The cell colours, as the book has always shown them.
    static inline const QColor kTimeOutBack{0xFF, 0x80, 0x80};
    static inline const QColor kTimeInBack{0xAB, 0xEB, 0xB0};
    static inline const QColor kDayOffBack{0xFF, 0x00, 0x00};
    static inline const QColor kFirstRowBack{0x8B, 0xAA, 0xE4};
    static inline const QColor kFurtherRowBack{0xC0, 0xC0, 0xC0};
    static inline const QColor kFurtherRowText{0x00, 0x00, 0x80};
    // A mouse press marks the current cell's text and the pressed cell, until the next fill.
    static inline const QColor kPressedText{0x80, 0x00, 0x80};
    static inline const QColor kPressedBack{0xC2, 0xE7, 0xD3};

    explicit BookModel(QObject* parent = nullptr);

    // The day book: a column per book staff member, the appointments of one day. One query for the
    // day; the staff are read again only when the database changed since they were last read.
    Result<void> fillDay(QDate day);
    // The week book: one staff member over the seven days from `start`. One query.
    Result<void> fillWeek(const QString& employee, QDate start);
    // Reads one column again from the database (after a write that touched it).
    Result<void> refillColumn(int column);
    // Reads again the column of that staff member and day, when the book has one.
    Result<void> refillFor(const QString& employee, QDate day);
    // Replaces the columns and paints the entries into the columns they belong to. The same number of
    // columns again only changes what they show (the view keeps its column widths and place).
    void setBook(QList<BookColumn> columns, QList<appts::BookEntry> entries);

    const QList<BookColumn>& bookColumns() const { return m_columns; }
    // The column of that staff member (letter case ignored) and day, or -1.
    int columnOf(const QString& employee, QDate day) const;

    // Book rows: 1 to book::kLastRow.
    static int bookRow(const QModelIndex& index) { return index.row() + 1; }
    QModelIndex cell(int bookRow, int column) const { return index(bookRow - 1, column); }
    // The book cell of a model index; an empty cell (row 0) for an invalid one.
    BookCell cellAt(const QModelIndex& index) const;
    // The appointment covering the cell, 0 when it is free.
    qint64 appointmentAt(int bookRow, int column) const;

    // Whether the rows an appointment of this length starting at the row would paint in the column are
    // free, leaving out `except` (an appointment being moved). Rows are clipped at the last row.
    bool isSlotFree(int bookRow, int column, int length, qint64 except = 0) const;

    // Colours painted over a cell's own until the next fill: its text colour, and its background (an
    // invalid colour gives the cell its own background back).
    void setCellText(const QModelIndex& index, const QColor& colour);
    void setCellBack(const QModelIndex& index, const QColor& colour);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Which part of its appointment a cell shows; what it looks like follows from that and the
    // appointment, when the view asks.
    enum class Part : quint8 { Free, First, Further, FreeText, Mark };
    struct Cell {
        qint32 entry = -1; // into m_entries
        Part part = Part::Free;
    };

    Cell& cellRef(int column, int bookRow) { return m_cells[size_t(column) * book::kLastRow + bookRow - 1]; }
    const Cell& cellRef(int column, int bookRow) const {
        return m_cells[size_t(column) * book::kLastRow + bookRow - 1];
    }
    void paint(int column, qint32 entry);
    Result<void> keepStaff();
    static QString key(const QString& employee, QDate day);
    void setCellColour(QHash<qint32, QColor>& colours, const QModelIndex& index, const QColor& colour);
    static qint32 cellKey(const QModelIndex& index) { return index.column() * book::kLastRow + index.row(); }

    QList<BookColumn> m_columns;
    std::vector<Cell> m_cells; // column by column, book::kLastRow cells each
    QList<appts::BookEntry> m_entries;
    QHash<QString, QList<int>> m_columnsOf; // the columns of each staff member, by comparable name
    QHash<qint32, QColor> m_textOver;       // by cellKey
    QHash<qint32, QColor> m_backOver;
    // The cells painted since the last fill, or given colours over their own: a fill tells the view of
    // these and the ones it paints, not of the whole book.
    struct Painted {
        int firstColumn = 0;
        int lastColumn = -1;
        int firstRow = 0;
        int lastRow = -1;
        bool isEmpty() const { return lastColumn < firstColumn; }
        void add(int column, int firstBookRow, int lastBookRow);
    };
    Painted m_painted;
    // The day book's staff, kept across dates with the statement that reads them and the database's data
    // version when they were read. Closing the connection drops the statement: then they are read anew.
    std::optional<quint64> m_staffVersion; // the data version the staff were read at
    QList<appts::BookStaff> m_staff;
};

} // namespace braidmere
