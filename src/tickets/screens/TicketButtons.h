#pragma once

#include "tickets/LineTables.h"

#include <QWidget>

class QPushButton;

namespace braidmere {

class CustomerScreen;

// The ticket commands on the customer tab of both customer screens: "Add Ticket" (the create-ticket
// dialog Orders or Orders25), "Add Products", "Add Services" (the add dialogs, refused for a customer
// without tickets and for a closed ticket) and the checkout button, which opens the checkout tab.
class TicketButtons : public QWidget {
    Q_OBJECT
public:
    explicit TicketButtons(CustomerScreen& screen);

    // The factory the customer screens call for their ticket buttons.
    static QWidget* make(CustomerScreen& screen);

    // Add Ticket; the new ticket's number, 0 when none was made.
    qint64 addTicket();

    QPushButton* cmdAddTicket;
    QPushButton* cmdAddProducts;
    QPushButton* cmdAddServices;
    QPushButton* cmdCheckout;

private:
    void selectTicket(qint64 ticketId);
    void addLines(ItemKind kind);
    void checkout();
    void follow(bool editing);

    CustomerScreen& m_screen;
};

} // namespace braidmere
