#pragma once

#include "record/RecordSource.h"

#include <QWidget>

class QPlainTextEdit;
class QTableView;

namespace braidmere {
class RecordFrame;
class RecordTextBox;
} // namespace braidmere

namespace braidmere::bench {

// A record screen over the whole business ledger as the ledger screen shows it: the grid of every row in
// account-type order beside the field boxes of the current row, on the record-screen frame. What a person
// opening the ledger waits for is this screen built, loaded, shown and painted.
class LedgerScreen : public QWidget {
    Q_OBJECT
public:
    // The rows it shows: BusinessLedger by account type, keyed by AccountID.
    static RecordSource source();

    LedgerScreen();

    RecordFrame* frame() const { return m_frame; }
    QTableView* grid() const { return m_grid; }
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
    RecordFrame* m_frame;
    RecordTextBox* m_boxes[8];
    QPlainTextEdit* m_notes;
    QTableView* m_grid;
    int m_gridPaints = 0;
};

} // namespace braidmere::bench
