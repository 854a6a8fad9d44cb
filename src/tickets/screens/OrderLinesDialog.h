#pragma once

#include "tickets/LineTables.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class GridModel;

// The ticket line review dialogs: frmOrderProducts ("Products") and frmOrderServices ("Services on Ticket").
// They show one ticket's customer, number and lines of one kind; the remove button takes the chosen line
// off the ticket and gives back its stock, for a user holding the area that guards removing such lines
// (26 for products, 25 for services).
class OrderLinesDialog : public QDialog {
    Q_OBJECT
public:
    OrderLinesDialog(ItemKind kind, qint64 ticketId, QWidget* parent = nullptr);

    // ShowOrderProducts / ShowOrderServices: runs the dialog through the program's prompts; true when a
    // line was removed while it was shown.
    static bool showFor(ItemKind kind, qint64 ticketId, QWidget* parent = nullptr);

    // RemoveProduct / RemoveService: removes one line without showing anything, reporting a failure to the
    // user; true when it was removed. The caller has checked the rights and asked its question.
    static bool removeLine(ItemKind kind, qint64 lineId);

    bool linesRemoved() const { return m_linesRemoved; }
    // The line chosen in the grid; 0 when there is none.
    qint64 currentLineId() const;
    void setCurrentLine(int row);

    std::array<QLineEdit*, 5> Txtfields; // 4 is nullptr on frmOrderServices
    QTableView* grdDataGrid;
    QPushButton* cmdRemove;
    QPushButton* cmdOk;
    QToolButton* Picture1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadLines();
    void showLine();
    void remove();

    ItemKind m_kind;
    qint64 m_ticketId;
    GridModel* m_lines;
    bool m_linesRemoved = false;
};

} // namespace braidmere
