#pragma once

#include "tickets/TicketCreation.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

// The create-ticket dialogs of the two customer screens: Orders ("Create a Ticket for a customer", the
// customer screen's) and Orders25 ("Create Ticket", the point-of-sale screen's), one design. They show a
// copy of the customer's name and address, today's date and the employee box (the first employee, or
// "House" and "Split"); accepting stores the ticket.
class CreateTicketDialog : public QDialog {
    Q_OBJECT
public:
    enum class Screen { Customers, PointOfSale };

    // The customer the ticket is for, as the customer screen holds it.
    struct Customer {
        QString customerId;
        QString lastName;
        QString address;
        QString city;
        QString region;
        QString postalCode;
    };

    CreateTicketDialog(Screen screen, const Customer& customer, QWidget* parent = nullptr);

    // ShowAddTicket: runs the dialog through the program's prompts and returns the new ticket's number,
    // nothing when the user cancelled or closed it. The point-of-sale screen's dialog is not offered while
    // no employee is on file: its message is shown instead.
    // `accepting` runs at every press of the accept button.
    static std::optional<qint64> showAddTicket(Screen screen, const Customer& customer,
                                               QWidget* parent = nullptr,
                                               const std::function<void()>& accepting = {});

    std::optional<qint64> createdTicket() const { return m_created; }

    std::array<QLineEdit*, 6> txtfields;
    QDateEdit* dtpOrderDate;
    QComboBox* cmbEmpList;
    QPushButton* Command1; // "Split"
    QPushButton* Command2; // "House"
    QPushButton* cmdUpdate;
    QPushButton* cmdCancel;

Q_SIGNALS:
    // Every press of the accept button, before its checks: the screen clears its payment options.
    void accepting();

private:
    void save();

    QString m_customerId;
    std::optional<qint64> m_created;
};

} // namespace braidmere
