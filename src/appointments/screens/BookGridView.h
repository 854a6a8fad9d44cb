#pragma once

#include <QModelIndex>
#include <QTableView>

namespace braidmere {

class BookModel;

// The grid of a book (MSHFlexGrid1): a table over a BookModel with the time labels down the left and
// the headings across the top. A right-button press on a cell picks up the appointment under it, and
// the release drops it where the pointer is; both happen inside the view, so they need no system drag
// and drop. Any press turns the current cell's text purple; a right press paints the pressed cell pale
// green until its release; both last until the next fill.
class BookGridView : public QTableView {
    Q_OBJECT
public:
    explicit BookGridView(QWidget* parent = nullptr);

    BookModel* bookModel() const;
    // Column widths in pixels for every column (the book's widths are given in twips: 15 to a pixel).
    void setColumnWidths(int width);
    // Whether a release gives the current cell its own text colour back (the day book's grid does).
    void setReleaseRestoresText(bool restores) { m_releaseRestoresText = restores; }

Q_SIGNALS:
    // A right-button press on the time labels, where no appointment can be picked up.
    void pressedOnTimes();
    // A right-button press on a cell: the appointment under it (0 for a free cell).
    void pickedUp(qint64 appointment);
    // The release after a press that picked up an appointment; `to` is invalid when the pointer is not
    // over a cell (the headings, the time labels, outside the grid).
    void dropped(qint64 appointment, const QModelIndex& to);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    qint64 m_dragged = 0;
    bool m_dragging = false;
    bool m_releaseRestoresText = false;
};

} // namespace braidmere
