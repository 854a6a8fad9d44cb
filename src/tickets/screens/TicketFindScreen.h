#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class GridModel;

class RecordFrame;

// "Find by Ticket ID #" (TicketsFind): every ticket one at a time, with its customer number, employee and
// number, and the ticket's customer in a grid; "Find" goes to a ticket by the number typed. Reads only.
class TicketFindScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::TicketsFind;

    explicit TicketFindScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QLineEdit* txtFields0; // "txtFields(0)": CustomerID
    QLineEdit* txtFields1; // "txtFields(1)": EmployeeID1
    QLineEdit* txtFields3; // "txtFields(3)": TicketID
    QTableView* grdDataGrid;
    QPushButton* Command1;
    QToolButton* Picture2;

private:
    void find();
    void showCustomer();

    RecordFrame* m_frame;
    GridModel* m_customer;
};

} // namespace braidmere
