#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>

#include <functional>

class QTableView;

namespace braidmere {

class RecordTableModel;

// A grid given a window of a long order's rows. The view keeps an entry for every row it is given, which
// over years of rows costs more than the rows shown: it is given a window of them, and a bar of our own
// in the place of its own (which stays, hidden, and still moves the view) stands for the whole order. As
// the view nears the window's edge, the window moves.
class WindowedGridBar : public QObject {
public:
    // `moveWindow(first)` moves the rows' window to start at `first` and does what its owner must after a
    // move (the selection); it says whether the window moved. `shows()` says whether the grid still shows
    // these rows (a screen may give it other ones).
    WindowedGridBar(QTableView& grid, RecordTableModel& rows, int windowRows,
                    std::function<bool(qint64 first)> moveWindow, std::function<bool()> shows = {});
    ~WindowedGridBar() override;

    QScrollBar* bar() const { return m_bar; }
    // The bar told where the window and the view stand.
    void update();
    // Shows the rows from this place on, moving the window when it comes near the window's edge.
    void showFrom(qint64 top);
    // The row numbers' header wide enough for the last row's number, wherever the window stands: the
    // header measures only the numbers it was first given.
    void fitRowNumbers();

private:
    // The view scrolled itself (keys, the wheel, the current row brought into view).
    void scrolled();
    bool showing() const { return !m_shows || m_shows(); }

    QTableView& m_grid;
    RecordTableModel& m_rows;
    int m_windowRows;
    std::function<bool(qint64)> m_moveWindow;
    std::function<bool()> m_shows;
    // Its own once in the grid's scroll bar area: the grid may delete it before this goes.
    QPointer<QScrollBar> m_bar;
    bool m_syncing = false;
    bool m_recentring = false;
};

} // namespace braidmere
