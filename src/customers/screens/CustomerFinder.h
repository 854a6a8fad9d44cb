#pragma once

#include "customers/CustomerFinds.h"

#include <QObject>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

class CustomerScreen;

// The finds of a customer screen: a customer by last name ("&Search") or phone, a ticket of the customer
// shown by its number, and (customer screen) the ticket list narrowed to a range of dates. A find that
// matches nothing leaves the customer and the ticket that were shown, and says so.
class CustomerFinder : public QObject {
    Q_OBJECT
public:
    explicit CustomerFinder(CustomerScreen& screen);

    // Each asks for the text, then finds it.
    void findCustomer(CustomerFinds::By by);
    void findTicket();
    void findCustomer(CustomerFinds::By by, const QString& text);
    void findTicket(const QString& text);
    void filterByDates();
    void clearDates();
    // The dates the ticket list is narrowed to; none when it shows all the customer's tickets.
    std::optional<CustomerFinds::TicketDates> datesInForce() const;

    QPushButton* cmdSearch;     // in the browse panel
    QToolButton* Command26;     // phone, in the browse panel
    QToolButton* cmdFindPhone;  // phone, among the boxes (customer screen)
    QPushButton* cmdFindTicket; // Command12 (customer screen) or Command4 (point of sale)
    QLineEdit* txtFindDateFrom; // txtFindDate(3)
    QLineEdit* txtFindDateTo;   // txtFindDate(2)
    QLabel* Label17;
    QPushButton* cmdFindAppoint;
    QPushButton* Command10;

private:
    void notFound(const QString& text);

    CustomerScreen& m_screen;
    CustomerFinds::TicketDates m_dates;
};

} // namespace braidmere
