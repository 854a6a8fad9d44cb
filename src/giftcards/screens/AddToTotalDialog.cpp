/*
 * Builds the one-box dialog that adds a typed amount to a customer's gift or package total, and
 * carries out its Enter. The constructor takes its name, title and prompt from the PrepaidTotal,
 * then wires the button and Return in the box to enter(). enter() checks the amount, finds the
 * Customers screen's customer context, and either gives the amount to a customer not yet on file
 * or stores it with AddToPrepaidTotal and tells the context. Every refusal goes through refuse(),
 * and only success closes the dialog.
 */
#include "giftcards/screens/AddToTotalDialog.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "core/TypedEntry.h"
#include "customers/CustomerContext.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/NamedControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

namespace {

// The screen name under which OpenCustomerContext looks for the open customer.
const QString& kCustomers = screens::Customers;

} // namespace

QString AddToTotalDialog::nameOf(PrepaidTotal total) {
    // Any value other than Gift gives the package dialog's name.
    return total == PrepaidTotal::Gift ? screens::frmaddtogift : screens::frmaddtopackage;
}

AddToTotalDialog::AddToTotalDialog(PrepaidTotal total, QWidget* parent)
    : QWidget(parent)
    , m_total(total) {
    const bool gift = total == PrepaidTotal::Gift;
    setObjectName(nameOf(total));
    setWindowTitle(gift ? QStringLiteral("Add to Gift") : QStringLiteral("Add to Package- "));
    // The close() at the end of a successful enter() therefore also deletes the dialog.
    setAttribute(Qt::WA_DeleteOnClose);

    txtcustomer = named<QLineEdit>(this, QStringLiteral("txtcustomer"));
    Label1 = namedLabel(this, QStringLiteral("Label1"),
                        gift ? QStringLiteral("Enter amt to add to Gift Totals- it is cumulative")
                             : QStringLiteral("Enter amt to add to Pkg totals, it is cumulative."),
                        txtcustomer);
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Enter"));
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &AddToTotalDialog::enter);
    // Return in the box does the same as the button, so an amount can be entered without the
    // mouse.
    connect(txtcustomer, &QLineEdit::returnPressed, this, &AddToTotalDialog::enter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    auto* row = new QHBoxLayout;
    row->addWidget(txtcustomer, 1);
    row->addWidget(Command1);
    layout->addLayout(row);
}

void AddToTotalDialog::refuse(const QString& text) {
    app().prompts().message({.text = text, .title = windowTitle(), .icon = PromptIcon::Warning});
    // Focus goes back to the box with its text selected, so the next keystrokes replace the
    // refused amount.
    txtcustomer->setFocus(Qt::OtherFocusReason);
    txtcustomer->selectAll();
}

void AddToTotalDialog::enter() {
    // What was typed stays in the box until it has reached the customer.
    // Whole cents within a row's range, as at the counter.
    const Result<Money> amount = TypedCents(txtcustomer->text(), u"amount to add");
    // TypedCents' error text is shown as it comes and the typed text is kept.
    if (!amount) {
        refuse(amount.error());
        return;
    }
    // Refused as the rule refuses it, also for a customer not on file yet.
    if (amount.value() <= Money()) {
        refuse(CreditAmountText(m_total, amount.value()));
        return;
    }
    CustomerContext* customer = OpenCustomerContext(kCustomers);
    // When settleCustomerId fails, nothing further is said here and the dialog stays open.
    if (customer && !customer->settleCustomerId())
        return;
    const QString customerId = customer ? customer->currentCustomer().customerId : QString();
    // A blank id passes only for a new customer still being entered; no open context, or an
    // existing record without an id, is refused.
    if (!customer || (customerId.isEmpty() && !customer->isNewCustomer())) {
        refuse(QStringLiteral("There is no customer open on the Customers screen to add this amount to."));
        return;
    }
    if (customer->isNewCustomer()) {
        // Not on file yet: the amount goes with the rest of the new customer.
        const Result<void> added = m_total == PrepaidTotal::Gift
                                       ? customer->addToGiftTotal(amount.value())
                                       : customer->addToPackageTotal(amount.value());
        if (!added) {
            refuse(added.error());
            return;
        }
    } else {
        const Result<Money> stored = AddToPrepaidTotal(customerId, m_total, amount.value());
        if (!stored) {
            refuse(stored.error());
            return;
        }
        // Called only after AddToPrepaidTotal succeeded, so the open screen can show the new
        // total.
        customer->prepaidTotalsStored();
    }
    // Reached only on success: every failure above returns with the dialog still open.
    close();
}

} // namespace braidmere
