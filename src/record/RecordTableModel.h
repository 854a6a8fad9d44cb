#pragma once

#include "core/Result.h"
#include "data/RowSet.h"
#include "record/KeysetQueries.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantMap>

#include <list>

class QTimer;

namespace braidmere {

class RecordCursor;

// The rows of a record screen's source for a grid. The number of rows is the cursor's own count (one
// count for the grid and the status label); the rows are read a page at a time as the grid shows them.
// A page next to one already read is found from that page's edge row through the order's index, so
// scrolling reads only the rows it shows. Over a large order the model samples it in idle time (after a
// pause), keeping the
// order values of every kSampleSpacing-th row, and a page far from any read one is read on from the sampled
// row before it (the rows between are counted through the index, never read); until then, or in a small
// order, it is read from the nearer end. At most kPagesKept pages stay in memory, each cell as SQLite gives
// it and made a value only when it is asked for (a grid paints a few rows of a page). Shows stored values
// (a KindProxyModel above it formats them).
//
// A grid over a large table shows a window of its rows (setWindowRows): the view then keeps nothing per
// row of the table, and its owner maps a scroll bar of its own onto the whole order and moves the window.
// Places in the order count from 0; a grid row is a place less the window's start.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageSize = 128;
    static constexpr int kPagesKept = 16;
    // Rows between two sampled rows, and the fewest rows an order needs to be sampled at all.
    static constexpr qint64 kSampleSpacing = 4096;
    static constexpr qint64 kSampleAbove = 8 * kSampleSpacing;
    // The longest a slice of sampling holds the event loop, and the rest before the next: a click or key
    // and the repaints it causes wait for one slice at most, never for the whole sample.
    static constexpr int kSampleSliceMs = 4;
    static constexpr int kSampleRestMs = 4;
    // Sampling begins once the rows have been left alone this long: what the user does next (a list
    // dropped down right after a save) goes first.
    static constexpr int kSampleDelayMs = 250;

    // The columns shown, in order, with their captions (a column's name when no caption is given), from
    // the rows of the cursor's source; the cursor must outlive the model. A cursor opened later shows its
    // rows at reload().
    RecordTableModel(RecordCursor& cursor, QStringList columns, QStringList captions = {},
                     QObject* parent = nullptr);

    const QStringList& columns() const { return m_columns; }
    // Rows read at a time (kPageSize unless set); forgets the pages read.
    void setPageSize(int rows);
    // Takes the cursor's count again and forgets every page read (after rows were added or deleted, or
    // the order or the filter changed, or the cursor was opened after the model was made).
    void reload();
    // Reads one row again where the grid holds it, after a write that left its place alone.
    void refreshRow(const QVariant& key);
    // The key of a row; an invalid value past the end (and on a new row).
    QVariant keyAt(int row) const;

    // At most this many rows shown at once (0, the default: every row); the window starts at the first.
    void setWindowRows(int rows);
    int windowRows() const { return m_window; }
    qint64 windowStart() const { return m_base; }
    // Every row of the order (the cursor's count), however many the window shows, and those it does not.
    qint64 totalRows() const { return m_count; }
    qint64 rowsOutside() const { return m_count - shownRows(); }
    // Moves the window to start at this place, kept within the rows; whether it moved (the grid's rows
    // then change in place; the pages read stay). It stays while a new row is typed. The row numbers are
    // not announced: the view's owner repaints its header, kept wide enough for the last row's number.
    bool moveWindow(qint64 first);
    // Adds up to this many of the rows after the window to its end (a list that shows more rows as it is
    // scrolled to its last one); the rows added, none while a new row is typed.
    int growWindow(int rows);
    // A grid row's place in the order, and the grid row of a place (-1 outside the window).
    qint64 positionOf(int row) const { return m_base + row; }
    int rowOf(qint64 position) const;

    // Cells edited in place, each change written to its row at once (the key the database gives stays
    // read-only); a change the database refuses is said through writeFailed and the cell keeps its value.
    void setEditable(bool on) { m_editable = on; }
    bool isEditable() const { return m_editable; }
    // A new row after the last, not in the table until it is committed; its row.
    int beginNewRow();
    // The new row's row, -1 when there is none; what was typed into it.
    int newRow() const { return m_newRow ? rowCount() - 1 : -1; }
    bool newRowTyped() const { return !m_newValues.isEmpty(); }
    // Inserts the new row with what was typed into it and reads the rows again; its key.
    Result<QVariant> commitNewRow();
    void discardNewRow();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Rows read from the table so far, and the rows held now.
    qint64 rowsRead() const { return m_rowsRead; }
    qint64 rowsHeld() const;
    // Pages read from a neighbouring page's edge, and pages read by counting from an end.
    qint64 pagesByKey() const { return m_pagesByKey; }
    qint64 pagesByOffset() const { return m_pagesByOffset; }
    // Pages read on from a sampled row.
    qint64 pagesBySample() const { return m_pagesBySample; }
    // Whether the sample covers the whole order (never for an order too small to need one).
    bool isSampled() const { return m_sampled; }
    // Rows sampled so far.
    qint64 rowsSampled() const { return qint64(m_sample.size()); }
    // Whether more of the sample is still to be read in the background.
    bool isSampling() const;

Q_SIGNALS:
    // A read failed; the grid shows the rows it has. Said once until reload(), and never from inside
    // the constructor.
    void readFailed(const QString& error) const;
    // A cell's change was refused; the cell keeps its value.
    void writeFailed(const QString& error) const;
    // The sample covers the whole order.
    void sampled();

private:
    // A page's rows, in the order of the cursor's selectColumns.
    using Page = RowSet;
    // A row held: its page and its place there.
    struct HeldRow {
        const Page* page = nullptr;
        qsizetype at = 0;
        QVariant value(int column) const { return page->value(at, column); }
    };
    // The rows the window shows.
    qint64 shownRows() const;
    // The row at a place in the order, read with its page when needed; no page when there is none.
    HeldRow rowAt(qint64 position) const;
    Page readPage(qint64 page) const;
    // Up to `take` rows in order, from `skip` rows after the row with these order values.
    Page readAfter(const QVariantList& terms, qint64 skip, qint64 take) const;
    Page emptyPage() const;
    // Samples the order in idle time when it is large enough to need it.
    void startSampling();
    void sampleSome();
    QList<int> positionsOf(const QStringList& selected) const;
    // Of the cursor's selectColumns, those a row keeps: the key, the columns shown and the order's (a
    // page's edge rows place the pages next to it). The others are read with the row, as the order's
    // statements select them, but not converted.
    QList<bool> keptColumns() const;
    // The cursor's count; a failure is said once control returns, and counts as no rows.
    qint64 countRows();
    void reportReadFailure(const QString& error) const;

    RecordCursor& m_cursor;
    QStringList m_columns;
    QStringList m_captions;
    QList<int> m_positions;  // each shown column's place in the rows read
    QList<bool> m_kept;      // see keptColumns
    QStringList m_placedFor; // the cursor's selectColumns that m_positions and m_kept were worked out for
    qint64 m_count = 0;
    int m_window = 0;
    qint64 m_base = 0; // the window's first place
    int m_pageSize = kPageSize;
    bool m_editable = false;
    bool m_newRow = false;
    QVariantMap m_newValues; // by column name
    mutable QHash<qint64, Page> m_pages;
    mutable std::list<qint64> m_recent; // pages, most recently used first
    // The order values of each read page's first and last rows, kept after the page itself is dropped.
    struct Edges {
        QVariantList first;
        QVariantList last;
    };
    mutable QHash<qint64, Edges> m_edges;
    mutable bool m_failureReported = false;
    mutable qint64 m_rowsRead = 0;
    mutable qint64 m_pagesByKey = 0;
    mutable qint64 m_pagesByOffset = 0;
    mutable qint64 m_pagesBySample = 0;
    // m_sample[i]: the order values of the row at place (i + 1) * kSampleSpacing - 1.
    QList<QVariantList> m_sample;
    bool m_sampled = false;
    QTimer* m_sampler;
};

} // namespace braidmere
