#pragma once

#include "tickets/LineKind.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QToolButton;

namespace braidmere {

// The dialogs that add lines to one open ticket: frmAddProducts ("Add Products to ticket") and
// frmAddServices ("Services"), one design. The catalogue is browsed in a grid, narrowed by category and
// searched by ID or name (products also by bar code); "Enter" stores a line of the item shown with the
// typed quantity and discount, lowers its on-hand count and recomputes the ticket, all at once; the dialog
// stays on the item for further lines. "Review Ticket" shows the ticket's lines of this kind.
class AddLinesDialog : public QDialog {
    Q_OBJECT
public:
    AddLinesDialog(LineKind kind, qint64 ticketId, QWidget* parent = nullptr);

    // ShowAddProducts / ShowAddServices: refuses an empty catalogue with its message; otherwise runs the
    // dialog (through the program's prompts) and returns whether a line was stored.
    static bool showFor(LineKind kind, qint64 ticketId, QWidget* parent = nullptr);

    LineKind kind() const { return m_kind; }
    bool linesAdded() const { return m_linesAdded; }
    // The item shown, by its row in the grid; -1 when none.
    int currentRow() const { return m_row; }
    void setCurrentRow(int row);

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

private:
    void loadCategories();
    void chooseCategory(int index);
    void loadItems(const QVariant& categoryId);
    void showItem();
    void enterLine();
    void review();
    void searchBarcode(QLineEdit* box, bool focusQuantity);
    void searchIdOrName();
    bool move(int row);
    QVariant itemValue(const QString& column) const;
    QString searchTitle() const;

    LineKind m_kind;
    qint64 m_ticketId;
    QSqlQueryModel* m_items;
    int m_row = -1;
    bool m_linesAdded = false;
};

} // namespace braidmere
