#pragma once

#include "record/RecordCursor.h"
#include "tickets/LineItemFinds.h"
#include "tickets/LineTables.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableView;
class QToolButton;

namespace braidmere {

class KindProxyModel;
class RecordTableModel;
class WindowedGridBar;

// The dialogs that add lines to one open ticket: frmAddProducts ("Add Products to ticket") and
// frmAddServices ("Services"), one design. The catalogue is browsed in a grid, narrowed by category and
// searched by ID or name (products also by bar code); "Enter" stores a line of the item shown with the
// typed quantity and discount, lowers its on-hand count and recomputes the ticket, all at once; the dialog
// stays on the item for further lines. "Review Ticket" shows the ticket's lines of this kind.
//
// The grid reads only the rows it shows, a page at a time, and is given a window of them: a bar of its own
// in its scroll bar's place stands for every item and moves the window. Moves and searches read the row
// they land on through the order's index.
class AddLinesDialog : public QDialog {
    Q_OBJECT
public:
    AddLinesDialog(ItemKind kind, qint64 ticketId, QWidget* parent = nullptr);

    // ShowAddProducts / ShowAddServices: refuses an empty catalogue with its message; otherwise runs the
    // dialog (through the program's prompts) and returns whether a line was stored.
    static bool showFor(ItemKind kind, qint64 ticketId, QWidget* parent = nullptr);

    ItemKind kind() const { return m_kind; }
    bool linesAdded() const { return m_linesAdded; }
    // The item shown, by its place (from 0) among the items listed; -1 when none.
    int currentRow() const { return int(m_position); }
    void setCurrentRow(int row);
    // The grid is given at most this many rows at a time; the bar in its scroll bar's place covers every
    // item, its value the place of the first row shown.
    static constexpr int kGridWindow = 1024;
    QScrollBar* gridScrollBar() const;

    // The boxes by their index in the txtfields array (0 bar code, 1 name, 3 quantity, 4 discount, 5 ID,
    // 8 back bar, 9 retail price, 12 unit or service price; services have no 0 and 9).
    QHash<int, QLineEdit*> txtfields;
    QTableView* grdDataGrid;
    QComboBox* cmbCat;
    QLineEdit* txtCat;
    QPushButton* cmdFind;
    QFrame* Picture1; // the find panel
    QLineEdit* txtFind;
    QPushButton* cmdFindRun;
    QPushButton* cmdFindClose;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QLabel* lblStatus;
    QLabel* Label1;
    QPushButton* cmdAdd; // cmdAddProduct / cmdAddService, "Enter"
    QPushButton* cmdReviewOrder;
    QPushButton* cmdClose;
    // Products only: the scan boxes, their buttons and the help icons.
    QLineEdit* txtfind2_0 = nullptr;  // "txtfind2(0)"
    QPushButton* Command2 = nullptr;  // "OK"
    QPushButton* Command17 = nullptr; // "C"
    QLineEdit* txtfind2_15 = nullptr; // "txtfind2(15)"
    QPushButton* Command1 = nullptr;  // "OK" in the find panel
    QToolButton* Picture3 = nullptr;
    QToolButton* Picture6 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A quantity or discount typed and left is checked as the focus goes: what is no such number is
    // said, and the focus goes back to it.
    void checkLeftBox(QLineEdit* box);
    void loadCategories();
    void chooseCategory(int index);
    void loadItems(const QVariant& categoryId);
    void showItem();
    void enterLine();
    void review();
    void searchBarcode(QLineEdit* box, bool focusQuantity);
    void searchIdOrName();
    // Moves to the item at this place; false when there is none.
    bool move(qint64 position);
    // A move of the cursor (first, last, next, previous, to a key); false when it did not move.
    bool moved(const Result<bool>& result);
    // Makes the item found by a search current; false (said) when the search failed or found nothing.
    bool moveToFound(const Result<std::optional<qint64>>& found, const QString& text);
    void gridRowChosen(int row);
    QVariant category() const;
    QString searchTitle() const;
    // The window of grid rows and the bar that stands for every item.
    bool moveGridWindow(qint64 first);
    void selectGridRow();

    ItemKind m_kind;
    qint64 m_ticketId;
    RecordCursor m_cursor;
    RecordTableModel* m_rows = nullptr;
    KindProxyModel* m_shown = nullptr;
    WindowedGridBar* m_bar = nullptr;
    qint64 m_position = -1;
    bool m_syncing = false;
    bool m_linesAdded = false;
};

} // namespace braidmere
