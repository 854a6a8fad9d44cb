#pragma once

#include "record/LookupSource.h"
#include "record/RecordChoices.h"
#include "record/RecordSession.h"
#include "record/RecordSource.h"
#include "record/screens/RecordStatusLabel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;
class QTextEdit;
class QWidget;

namespace braidmere {

class DetailGrid;
class FieldBindings;
class KindProxyModel;
class RecordTableModel;
class WindowedGridBar;

// The record-screen frame a screen is built on: the button strip `picButtons` (Add, Edit, Update, Cancel,
// Delete, Refresh, Close), the status strip `picStatBox` (First, Previous, the status label `lblStatus`,
// Next, Last), field boxes bound to columns, an optional grid of the rows, the keys, and the screen's
// close. The screen creates its own controls and layout, places the two strips, binds its boxes and grid,
// and calls load() from its own load. The operations are those of RecordSession, with the screen's
// choices.
//
// Closing with changes not stored follows the screen's choice (ask Save / Discard / Cancel by default),
// and the screen may refuse; a screen that runs as a child window of the main window takes that window
// with it. The screen is deleted when it closes (the next opening builds a fresh one): make it with new.
class RecordFrame : public QObject {
    Q_OBJECT
public:
    RecordFrame(QWidget& screen, RecordSource source, RecordChoices choices = {});
    ~RecordFrame() override;

    RecordSession& session() { return m_session; }
    QWidget& screen() { return m_screen; }

    // A box showing and editing one column of the current row through its user property: line edits,
    // plain and rich text boxes, editable combos, check boxes, date and time editors, spin boxes; values
    // go through the column's kind (see FieldBindings). A text column's declared width limits the box.
    void bind(QWidget& box, const QString& column);
    // A rich-text box over a column that holds Rich Text Format (see FieldBindings::bindRichText).
    void bindRichText(QTextEdit& box, const QString& column);
    // A combo that shows a column of another table and stores that table's key in this column.
    void bindLookup(QComboBox& box, const QString& column, const LookupSource& lookup);
    // A read-only grid of another table's rows whose `link` column holds the current record's key (or
    // its `recordColumn`), read again at every move; none while a new row is begun.
    DetailGrid& bindDetail(QTableView& grid, const RecordSource& rows, const QString& link,
                           const QStringList& columns, const QStringList& captions = {},
                           const QString& recordColumn = {});
    FieldBindings& fields() { return *m_fields; }
    // A grid of the rows (the given columns, captioned); choosing a row makes it current. Read-only.
    void bindGrid(QTableView& grid, const QStringList& columns, const QStringList& captions = {});
    // The grid variant: the rows edited in the grid's cells, each change written when its cell is left.
    // Add moves to the last row and begins a new row in the grid (no status, no mode), stored when the
    // user leaves it; Refresh unbinds the grid, reads the rows again and binds it again; the grid is the
    // screen's body and takes its height.
    void bindEditableGrid(QTableView& grid, const QStringList& columns, const QStringList& captions = {});
    // The grid's models, from bindGrid on (no rows until loaded): the rows as stored, and the same shown
    // by their kinds.
    RecordTableModel* gridRows() const { return m_gridRows; }
    KindProxyModel* gridModel() const { return m_gridModel; }
    // The grid is given at most this many rows at a time (the view keeps an entry for every row it is
    // given); the bar standing in its vertical scroll bar's place covers every row, its value the place
    // (from 0) of the first row shown.
    static constexpr int kGridWindow = 1024;
    QScrollBar* gridScrollBar() const;

    // Load: topmost when chosen, then the rows on the main connection, showing the first.
    bool load();
    // Browse mode shows Add, Edit, Delete, Refresh and Close and enables the moves; edit mode shows Update
    // and Cancel in the places of Add and Edit and disables the moves. Nothing else changes.
    void setBrowseMode(bool browse);
    // Add, then the focus in the first box that takes typing (the grid variant: a new row in the grid).
    bool add();
    // Refresh; the grid variant stores a new row typed in the grid first and rebinds the grid.
    void refresh();

    QWidget* picButtons;
    QPushButton* cmdAdd;
    QPushButton* cmdEdit;
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;
    QPushButton* cmdDelete;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;
    QWidget* picStatBox;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    RecordStatusLabel* lblStatus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Detail {
        DetailGrid* grid;
        QString recordColumn; // empty: the key
    };
    void watchBox(QWidget& box);
    void showRow();
    void followDetails();
    void connectGrid();
    // The new row typed in the editable grid, stored; false (said) when the database refused it.
    bool storeNewRow();
    // Closing with a new row typed in the editable grid, as the screen chose; false keeps the screen.
    bool closingGrid();
    // Selects the current row; `follow` brings it into view, moving the window when it lies outside.
    void selectGridRow(bool follow = true);
    void gridRowChosen(int row);
    void setUpGridBar();
    void updateGridBar();
    // The row numbers' header wide enough for the last row's number.
    void fitRowNumbers();
    // Moves the grid's window to start at this place; whether it moved.
    bool moveGridWindow(qint64 first);
    void reloadGrid();
    void watchKeys(QWidget& widget);
    void unload();
    // Edit, Delete and Update only with a row to act on.
    void updateEnabled();

    QWidget& m_screen;
    RecordSession m_session;
    FieldBindings* m_fields;
    QList<Detail> m_details;
    QPointer<QTableView> m_grid;
    RecordTableModel* m_gridRows = nullptr;
    KindProxyModel* m_gridModel = nullptr;
    QPointer<WindowedGridBar> m_gridBar;
    bool m_editableGrid = false;
    bool m_syncing = false;
    bool m_chosenInGrid = false; // the row being shown was chosen in the grid
    bool m_unloaded = false;
};

} // namespace braidmere
