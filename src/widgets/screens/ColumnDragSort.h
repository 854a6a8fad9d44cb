#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QHeaderView;
class QTableView;

namespace braidmere {

// The grid's header row in bold, on this background when one is given (by palette: a style sheet would
// slow every cell's paint).
void BoldHeader(QTableView& grid, const QColor& background = {});

// Data cells at places 0, 2, 4... of a grid silver (red, green and blue 192), whichever column stands there.
void ShadeEverySecondColumn(QTableView& grid);

// A read-only grid whose columns the user reorders by dragging one header onto another: the rows are then
// sorted on the column that stands first. Every second column, counted by position from the first, is
// shaded silver over the data rows; after a move the shading stays with the positions, not the columns.
//
// The drag: a press with the left button on the header row arms it; a move with the left button alone held,
// over the header row, at least kDragTwips from the press (across plus down, in twips: 15 to a pixel at 96
// dots per inch) begins it, taking the column under the pointer; a release over the header row drops it
// there, moving the dragged column to the place of the column under the pointer, the columns between
// shifting over by one, and sorts (DoSort). A release anywhere else, a press on a data row, or a move of
// less, changes nothing. The grid's own sort is the owner's: `sort` is given the model's column to sort
// the rows on (the database sorts on stored values: numbers as numbers, dates as dates).
class ColumnDragSort : public QObject {
    Q_OBJECT
public:
    static constexpr int kDragTwips = 50;

    using Sort = std::function<void(int column)>;
    ColumnDragSort(QTableView& grid, Sort sort);
    ~ColumnDragSort() override;

    // Sorts the rows on the column that stands first; the columns keep their places and widths.
    void DoSort();

    // The model's column at a place, from 0 at the left.
    int columnAt(int place) const;
    bool isArmed() const { return m_armed; }
    // The model's column being dragged; -1 when no drag has begun since the last press on the header row.
    int dragColumn() const { return m_dragColumn; }

Q_SIGNALS:
    // A drop moved a column and sorted the rows on the column now first.
    void columnsSorted(int firstColumn);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A point of the header's area in whole twips.
    QPoint twipsOf(const QPointF& pixels) const;
    void drop(const QPointF& at);
    void endDrag();

    QTableView& m_grid;
    QHeaderView& m_header;
    // The header's viewport, whose events are filtered. The grid tears its header down before this object
    // (a child of the grid made after it), and the viewport still has events to deliver while it goes: the
    // filter then knows them by this pointer alone, never asking the header, which is no longer whole.
    QPointer<QWidget> m_viewport;
    Sort m_sort;
    bool m_armed = false;
    QPoint m_pressTwips;
    int m_dragColumn = -1;
};

} // namespace braidmere
