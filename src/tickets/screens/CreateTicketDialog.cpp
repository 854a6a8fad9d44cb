/*
 * Builds and runs the create-ticket dialog for both customer screens. It uses one layout, and its
 * captions, object name and note change with whether the screen is point of sale. The constructor
 * fills six editable boxes from the customer, sets a date picker to today and adds an editable
 * employee box; Split and House only write fixed names into that box. showAddTicket may refuse
 * before showing anything, then runs the dialog, connects the caller's accepting hook and reads
 * back m_created, which save sets only after CreateTicket succeeds and just before accept.
 */
#include "tickets/screens/CreateTicketDialog.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace braidmere {

CreateTicketDialog::CreateTicketDialog(Screen screen, const Customer& customer, QWidget* parent)
    : QDialog(parent)
    , m_customerId(customer.customerId) {
    const bool pos = screen == Screen::PointOfSale;
    setObjectName(pos ? screens::Orders25 : screens::Orders);
    setWindowTitle(pos ? QStringLiteral("Create Ticket") : QStringLiteral("Create a Ticket for a customer"));

    auto* fields = new QFormLayout;
    const char* labels[] = {"CustomerID:", "CustomerName:", "Address:", "City:", "Region:", "PostalCode:"};
    const QString values[] = {customer.customerId, customer.lastName, customer.address,
                              customer.city,       customer.region,   customer.postalCode};
    // The bound 6 matches the six labels, the six values and the size of txtfields, so changing
    // one means changing all four.
    for (int i = 0; i < 6; ++i) {
        // A copy: editing it changes only what the ticket receives.
        txtfields[size_t(i)] = new QLineEdit(values[i], this);
        txtfields[size_t(i)]->setObjectName(QStringLiteral("txtfields(%1)").arg(i));
        fields->addRow(QString::fromLatin1(labels[i]), txtfields[size_t(i)]);
    }
    dtpOrderDate = new QDateEdit(app().clock().today(), this);
    dtpOrderDate->setObjectName(QStringLiteral("dtpOrderDate"));
    dtpOrderDate->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    dtpOrderDate->setCalendarPopup(true);
    fields->addRow(QStringLiteral("Appt Date:"), dtpOrderDate);

    cmbEmpList = new QComboBox(this);
    cmbEmpList->setObjectName(QStringLiteral("cmbEmpList"));
    cmbEmpList->setEditable(true);
    // A failed lookup is silent here and leaves the box empty, just like a lookup that found no
    // employees.
    if (const Result<QStringList> names = EmployeeLastNames(); names)
        cmbEmpList->addItems(names.value());
    // With no items the index is -1 and the edit text is cleared, so save sends an empty employee
    // unless the user types one or presses Split or House.
    cmbEmpList->setCurrentIndex(cmbEmpList->count() > 0 ? 0 : -1);
    if (cmbEmpList->count() == 0)
        cmbEmpList->setEditText(QString());
    fields->addRow(pos ? QStringLiteral(" Choose Employee or click Split or House buttons.")
                       : QStringLiteral("Choose Employee or click Split button to Split Ticket:"),
                   cmbEmpList);

    Command1 = new QPushButton(QStringLiteral("Split"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("House"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    if (pos) {
        Command1->setToolTip(QStringLiteral("Split Ticket?"));
        Command2->setToolTip(QStringLiteral("House?"));
    }
    // These buttons only set the box's text, and save sends whatever text the box holds when the
    // accept button is pressed.
    connect(Command1, &QPushButton::clicked, this, [this] { cmbEmpList->setEditText(kSplitTicket); });
    connect(Command2, &QPushButton::clicked, this, [this] { cmbEmpList->setEditText(kHouseEmployee); });
    cmdUpdate = new QPushButton(pos ? QStringLiteral("&Create Ticket") : QStringLiteral("&Save"), this);
    cmdUpdate->setObjectName(QStringLiteral("cmdUpdate"));
    // Enter in any box accepts, as "&Save" (or "&Create Ticket") does.
    cmdUpdate->setDefault(true);
    // "&Create Ticket" has C: Cancel takes its third letter, as the password dialog's does.
    cmdCancel = new QPushButton(pos ? QStringLiteral("Ca&ncel") : QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Cancelling or closing leaves m_created empty, and showAddTicket returns that as nothing.
    connect(cmdUpdate, &QPushButton::clicked, this, &CreateTicketDialog::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, cmdUpdate, cmdCancel})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    if (!pos) {
        auto* note = new QLabel(
            QStringLiteral("A Ticket# will be generated for you when you click SAVE button."), this);
        note->setObjectName(QStringLiteral("Label1"));
        layout->addWidget(note);
    }
}

std::optional<qint64> CreateTicketDialog::showAddTicket(Screen screen, const Customer& customer,
                                                        QWidget* parent,
                                                        const std::function<void()>& accepting) {
    // Only the point-of-sale screen checks first, and only a lookup that succeeded with an empty
    // list stops it; a failed lookup still opens the dialog.
    if (screen == Screen::PointOfSale) {
        const Result<QStringList> names = EmployeeLastNames();
        if (names && names.value().isEmpty()) {
            app().prompts().message({.text = noEmployeeOnFileMessage(),
                                     .title = QStringLiteral("Add Ticket"),
                                     .icon = PromptIcon::Warning});
            return std::nullopt;
        }
    }
    CreateTicketDialog dialog(screen, customer, parent);
    // The dialog is the connection's context, so the hook is dropped along with the stack dialog
    // when this function returns.
    if (accepting)
        connect(&dialog, &CreateTicketDialog::accepting, &dialog, accepting);
    app().prompts().exec(dialog);
    return dialog.createdTicket();
}

void CreateTicketDialog::save() {
    // This is emitted before CreateTicket, so the hook runs even when the ticket is then refused
    // and the dialog stays open.
    Q_EMIT accepting();
    // For the first box only emptiness counts: if it is cleared, no customer id is sent; otherwise
    // the id given at construction is sent, whatever the box now holds.
    const Result<qint64> created =
        CreateTicket({.customerId = txtfields[0]->text().isEmpty() ? QString() : m_customerId,
                      .shipName = txtfields[1]->text(),
                      .shipAddress = txtfields[2]->text(),
                      .shipCity = txtfields[3]->text(),
                      .shipRegion = txtfields[4]->text(),
                      .shipPostalCode = txtfields[5]->text(),
                      .orderDate = dtpOrderDate->date(),
                      .employee = cmbEmpList->currentText()});
    if (!created) {
        // The two refusals are the dialog's own boxes; a database failure says what it was.
        const bool refusal =
            created.error() == noCustomerMessage() || created.error() == noEmployeeChosenMessage();
        if (refusal)
            app().prompts().inform(created.error());
        else
            app().prompts().message(
                {.text = created.error(), .title = windowTitle(), .icon = PromptIcon::Information});
        // After a failure the dialog stays open so the user can correct the boxes and press again.
        return;
    }
    m_created = created.value();
    accept();
}

} // namespace braidmere
