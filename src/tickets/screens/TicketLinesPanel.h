#pragma once

#include "core/Result.h"
#include "tickets/LineTables.h"
#include "tickets/TicketLineEdit.h"
#include "tickets/TicketPanel.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace braidmere {

class CustomerScreen;
class TicketLinesModel;
struct TicketCheckout;

// The ticket panel of the checkout tab of both customer screens: the current ticket's service lines
// (grdDetails(0)) and product lines (grdDetails(1)), each editable where the screen allows with its "X"
// remove button, the employee pick list, and the sub-total, tax and total boxes txtticketfields(0) to (8).
// It also guards the screen's tabs (a closed ticket or one without lines never shows the checkout tab),
// the re-opening of a closed ticket in grdTickets (area 34, checked when the mark is cleared) and gives
// the screen its ticket deletion.
class TicketLinesPanel : public QWidget {
    Q_OBJECT
public:
    explicit TicketLinesPanel(CustomerScreen& screen);

    // The factory the customer screens call for their checkout tab.
    static QWidget* make(CustomerScreen& screen);
    // The panel of a customer screen, null when it has none.
    static TicketLinesPanel* of(QWidget& screen);

    CustomerScreen& screen() const { return m_screen; }
    // The current ticket; 0 when the customer has none.
    qint64 ticketId() const;
    bool checkoutShowing() const;

    // RecalcTicket: reads the ticket's lines again and sets the "X" buttons; on the checkout tab also
    // recomputes and stores the ticket's totals, fills the boxes and stores the change (tendered over the
    // total) and the change less the tip. False when the checkout tab shows a ticket without lines.
    Result<bool> RecalcTicket();
    // RecalcTicket for a caller with nothing else to do on a failure: a failure to read or store the
    // ticket is said, never dropped.
    void RecalcTicketOrSay();
    // Shows a ticket's checkout view in the grids and boxes, as RecalcTicket does once it has stored it (a
    // sale stores it in its own transaction); false when it has no lines.
    bool showCheckout(const TicketCheckout& shown);
    const TicketPanel& panel() const { return m_panel; }
    TicketLinesModel& lines(ItemKind kind) const;

    std::array<QTableView*, 2> grdDetails; // 0 services, 1 products
    std::array<QLineEdit*, 9> txtticketfields;
    QPushButton* cmdRemoveService;
    QPushButton* cmdRemoveProduct;
    QListWidget* lstEmployees;
    QLineEdit* txtClosedTicket; // the re-open guard's cell editor over grdTickets

Q_SIGNALS:
    // The checkout tab shows the ticket afresh (its totals and change are stored): the tender panel reads
    // it again.
    void recalculated(qint64 ticketId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid(ItemKind kind);
    void tabChanged(int index);
    void removeLine(ItemKind kind);
    void lineRefused(ItemKind kind, LineEditFault fault, const QString& error, int column);
    void lineEdited(TicketLinesModel& model);
    void showRemoveButtons();
    void showEmployees(ItemKind kind, const QModelIndex& index);
    void pickEmployee();
    void hideEmployees();
    void reopenGuard(const QModelIndex& index);
    void reopenEdited();
    void hideReopen();
    // A cell of the ticket list typed into: stored, or refused with the reason and the cell kept current.
    void ticketCellEdited(const QModelIndex& index, const QString& text);
    void showBoxes();
    // The point of sale's question when the ticket it was asked to check out has gone: add one?
    void offerTicket();
    QString noLinesMessage() const;
    // Reads the ticket's lines into the grids, storing nothing; whether it has any.
    // Shows the ticket's lines in both grids (none for ticket 0), outside the checkout tab.
    Result<void> showLines(qint64 ticket);
    bool showsLines(qint64 ticket);

    CustomerScreen& m_screen;
    std::array<TicketLinesModel*, 2> m_models{};
    TicketPanel m_panel;
    int m_previousTab = 0;
    bool m_guardingTab = false;
    qint64 m_reopenTicket = 0;
    QPointer<QTableView> m_employeeGrid;
    QPersistentModelIndex m_employeeCell;
};

} // namespace braidmere
