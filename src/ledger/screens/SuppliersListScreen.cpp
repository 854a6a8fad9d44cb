#include "ledger/screens/SuppliersListScreen.h"

#include "core/AppContext.h"
#include "ledger/AddressBookRecords.h"
#include "ledger/screens/VendorAddressBookScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"

#include "ui_SuppliersListScreen.h"

#include <QPushButton>
#include <QToolButton>

namespace braidmere {

SuppliersListScreen::SuppliersListScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::SuppliersListScreen().setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.offersAdd = false;
    choices.selectTextOnFocus = true;
    m_frame =
        new RecordFrame(*this, AddressBookRecords::suppliersSource(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);
    for (RecordTextBox* shown : findChildren<RecordTextBox*>())
        shown->setReadOnly(true);

    Command1 = findChild<QPushButton*>(QStringLiteral("Command1"));
    Command2 = findChild<QPushButton*>(QStringLiteral("Command2"));
    Command3 = findChild<QPushButton*>(QStringLiteral("Command3"));
    Picture2 = findChild<QToolButton*>(QStringLiteral("Picture2"));
    connect(Command1, &QPushButton::clicked, this, &SuppliersListScreen::enter);
    connect(Command2, &QPushButton::clicked, this, [this] {
        FindRowPrompt(session(), QStringLiteral("SupplierID"), QStringLiteral("Enter a supplier ID "),
                      QStringLiteral("Could not find the supplier ID. "));
    });
    connect(Command3, &QPushButton::clicked, this, [] { ScreenRegistry::instance().close(kName); });
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text =
                 QStringLiteral("You cannot have duplicates in the address book, but you MAY have duplicates "
                                "on payables. If you try to enter duplicates for the suppliers you will "
                                "generate an error"),
             .buttons = PromptButton::Ok | PromptButton::Cancel,
             .icon = PromptIcon::Information});
    });
}

SuppliersListScreen::~SuppliersListScreen() = default;

void SuppliersListScreen::load() {
    m_frame->load();
}

RecordSession& SuppliersListScreen::session() {
    return m_frame->session();
}

void SuppliersListScreen::enter() {
    const RecordSession& rows = session();
    if (!rows.cursor().hasCurrent())
        return;
    const SupplierEntry supplier{.supplierId = rows.value(QStringLiteral("SupplierID")).toLongLong(),
                                 .companyName = rows.text(QStringLiteral("CompanyName")),
                                 .contactName = rows.text(QStringLiteral("ContactName")),
                                 .address = rows.text(QStringLiteral("Address")),
                                 .city = rows.text(QStringLiteral("City")),
                                 .region = rows.text(QStringLiteral("Region")),
                                 .postalCode = rows.text(QStringLiteral("PostalCode")),
                                 .phone = rows.text(QStringLiteral("Phone")),
                                 .fax = rows.text(QStringLiteral("Fax"))};
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (!registry.isRegistered(VendorAddressBookScreen::kName))
        return;
    if (auto* book = qobject_cast<VendorAddressBookScreen*>(registry.show(VendorAddressBookScreen::kName)))
        book->enterSupplier(supplier);
    // The list stays above the address book, for the next supplier.
    raise();
    activateWindow();
}

} // namespace braidmere
