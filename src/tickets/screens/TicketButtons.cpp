/*
 * Adds the row of ticket commands to a customer screen and runs them against that screen. follow
 * enables the four buttons only while the screen is not in edit mode, and the constructor calls it
 * once so the buttons start in step. addTicket settles the customer, runs the create-ticket dialog
 * with the customer's details, then refreshes the screen's tickets and selects the new one through
 * selectTicket. addLines refuses when there is no ticket or it is closed, then opens the add
 * dialog and recalculates the lines panel if there is one.
 */
#include "tickets/screens/TicketButtons.h"

#include "core/AppContext.h"
#include "core/Prompts.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordCursor.h"
#include "record/screens/DetailGrid.h"
#include "tickets/TicketLines.h"
#include "tickets/screens/AddLinesDialog.h"
#include "tickets/screens/CreateTicketDialog.h"
#include "tickets/screens/TicketLinesPanel.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace braidmere {

TicketButtons::TicketButtons(CustomerScreen& screen)
    : QWidget(&screen)
    , m_screen(screen) {
    setObjectName(QStringLiteral("TicketButtons"));
    cmdAddTicket = namedButton(this, QStringLiteral("cmdAddTicket"), QStringLiteral("Add Ticket"));
    cmdAddProducts = namedButton(this, QStringLiteral("cmdAddProducts"), QStringLiteral("Add Products"));
    cmdAddServices = namedButton(this, QStringLiteral("cmdAddServices"), QStringLiteral("Add Services"));
    cmdCheckout = namedButton(this, QStringLiteral("cmdCheckout"), screen.profile().checkoutCaption);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {cmdAddTicket, cmdAddProducts, cmdAddServices, cmdCheckout})
        layout->addWidget(b);
    connect(cmdAddTicket, &QPushButton::clicked, this, [this] { addTicket(); });
    connect(cmdAddProducts, &QPushButton::clicked, this, [this] { addLines(ItemKind::Product); });
    connect(cmdAddServices, &QPushButton::clicked, this, [this] { addLines(ItemKind::Service); });
    connect(cmdCheckout, &QPushButton::clicked, this, &TicketButtons::checkout);
    connect(&screen, &CustomerScreen::editModeChanged, this, &TicketButtons::follow);
    follow(screen.isEditMode());
}

QWidget* TicketButtons::make(CustomerScreen& screen) {
    return new TicketButtons(screen);
}

void TicketButtons::follow(bool editing) {
    for (QPushButton* b : {cmdAddTicket, cmdAddProducts, cmdAddServices, cmdCheckout})
        b->setEnabled(!editing);
}

qint64 TicketButtons::addTicket() {
    // When settling fails, nothing more happens here and 0 is returned.
    if (!m_screen.settleCustomerId())
        return 0;
    const CustomerDetails customer = m_screen.currentCustomer();
    // pos picks the dialog's screen. A new customer is passed with an empty id, so the dialog's
    // first box starts empty and save sends no customer id.
    const bool pos = m_screen.profile().isPointOfSale();
    // The customer screen offers the dialog without employees too ("House" and "Split" still make a ticket).
    const std::optional<qint64> created = CreateTicketDialog::showAddTicket(
        pos ? CreateTicketDialog::Screen::PointOfSale : CreateTicketDialog::Screen::Customers,
        {.customerId = m_screen.isNewCustomer() ? QString() : customer.customerId,
         .lastName = customer.lastName,
         .address = customer.address,
         .city = customer.city,
         .region = customer.region,
         .postalCode = customer.postalCode},
        &m_screen, [this] { Q_EMIT m_screen.paymentChoiceCleared(); });
    // Cancelling or closing the dialog returns 0 and leaves the ticket list as it was.
    if (!created)
        return 0;
    // The list is refreshed first so that the new ticket is in the cursor that selectTicket
    // searches.
    m_screen.refreshTickets();
    selectTicket(*created);
    return *created;
}

void TicketButtons::selectTicket(qint64 ticketId) {
    // Found by its place in the customer's tickets, through the list's index.
    RecordCursor& cursor = m_screen.tickets().cursor();
    if (!cursor.moveTo(QVariant(ticketId)).valueOr(false))
        return;
    // The cursor's position counts from 1 and is matched to grid row position - 1, so position 3
    // selects row 2; a position of 0 or past the model's rows selects nothing.
    const qint64 position = cursor.position().valueOr(0);
    QAbstractItemModel* model = m_screen.grdTickets->model();
    if (!model || position < 1 || position > model->rowCount())
        return;
    const QModelIndex index = model->index(int(position - 1), 0);
    m_screen.grdTickets->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                      QItemSelectionModel::Rows);
    m_screen.grdTickets->scrollTo(index);
}

void TicketButtons::addLines(ItemKind kind) {
    Prompts& prompts = app().prompts();
    const bool product = kind == ItemKind::Product;
    // A null or non-numeric ticket id converts to 0 and is refused here.
    const qint64 ticket = m_screen.currentTicketId().toLongLong();
    if (ticket == 0) {
        prompts.inform(product ? QStringLiteral("Customer must have a ticket to add a product to.")
                               : QStringLiteral("Customer must have a ticket to add a service to."));
        return;
    }
    // Lines are never added to a closed ticket, whichever tab shows.
    const Result<bool> closed = IsTicketClosed(ticket);
    if (!closed) {
        prompts.unexpectedError(closed.error(), m_screen.profile().caption);
        return;
    }
    if (closed.value()) {
        prompts.inform(closedTicketMessage(kind));
        return;
    }
    // The recalculation runs however the add dialog ended; a screen without a lines panel skips
    // it.
    AddLinesDialog::showFor(kind, ticket, &m_screen);
    if (TicketLinesPanel* panel = TicketLinesPanel::of(m_screen))
        panel->RecalcTicketOrSay();
}

void TicketButtons::checkout() {
    // Only a null ticket id is refused here; the checkout tab is index 1 of SSTab1.
    if (m_screen.currentTicketId().isNull()) {
        app().prompts().inform(QStringLiteral("Customer must have a ticket before you can checkout."));
        return;
    }
    m_screen.SSTab1->setCurrentIndex(1);
}

} // namespace braidmere
