#pragma once

#include "core/ScreenNames.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QAbstractItemModel;
class QTableView;
class QToolButton;

namespace braidmere {

class GridModel;
struct TicketListFilter;

// "Find Open & Closed Tickets by date range: Or Pick Same date to view all by one date."
// (FrmOpenClosedTickets): every customer's tickets in a read-only grid, all of them at first, then those of
// a date range, today's, or the closed ones of a range. The grid reads rows as they are shown.
class OpenClosedTicketsScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmOpenClosedTickets;

    explicit OpenClosedTicketsScreen(QWidget* parent = nullptr);

    QDateEdit* DTPicker1;
    QDateEdit* DTPicker2;
    QLineEdit* Txtfields48; // objectName "Txtfields(48)": the first day
    QLineEdit* Txtfields49; // "Txtfields(49)": the last day
    QPushButton* Command1;  // "Find Tickets"
    QPushButton* Command4;  // "Closed Tickets"
    QPushButton* Command3;  // "Today's Tickets"
    QPushButton* Command2;  // "Refresh"
    QToolButton* Picture2;
    QTableView* grddatagrid;

    // The rows shown (all of them, fetched as needed).
    QAbstractItemModel* rows() const;

private:
    void find(bool closedOnly);
    void showToday();
    void showAll();
    bool fill(const TicketListFilter& filter);

    GridModel* m_rows;
};

} // namespace braidmere
