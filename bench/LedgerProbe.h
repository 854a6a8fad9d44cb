#pragma once

#include "record/RecordSource.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QTableView;

namespace braidmere {
class BusinessLedgerScreen;
class RecordFrame;
} // namespace braidmere

namespace braidmere::bench {

// The program's business ledger screen as the benchmarks time it: made, loaded and shown at the size its
// form gives it, as the main window's work area opens it where there is room, with a count of the paints
// its grid gets and a fetch of the cells the grid shows.
class LedgerProbe : public QObject {
    Q_OBJECT
public:
    // The rows it shows: BusinessLedger by account type, keyed by AccountID.
    static RecordSource source();
    // Its caption on the row at this place of this many: "Business Ledger, Viewing 3 of 40 transactions."
    static QString viewing(qint64 position, qint64 rows);

    LedgerProbe();
    ~LedgerProbe() override;

    BusinessLedgerScreen& screen() const { return *m_screen; }
    RecordFrame* frame() const;
    QTableView* grid() const;
    // The screen's load: its account list, its first row and its totals; false when its rows did not open.
    bool load();
    void show();
    // Paint events the grid has had: proof that what was measured reached the screen.
    int gridPaints() const { return m_gridPaints; }
    // Asks the grid's model for every cell the grid shows, formatted, as painting it will: the frame's
    // part of showing the rows (reading their pages included), apart from Qt's drawing. Returns the
    // rows shown.
    int fetchShown() const;
    // The rows the grid showed at its last fetch (20 before any).
    static int shownRows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BusinessLedgerScreen* m_screen;
    // The grid's viewport, known by itself: its events may come while the screen is torn down.
    QPointer<QWidget> m_viewport;
    int m_gridPaints = 0;
};

} // namespace braidmere::bench
