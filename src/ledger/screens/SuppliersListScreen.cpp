/*
 * Shows the catalogue's suppliers one record at a time, read-only and without record buttons, in a
 * window kept above the others. Enter builds a SupplierEntry from the current row and hands it to
 * the vendor address book screen, shown through the registry. It then brings the list back in
 * front, ready for the next supplier. Find looks a supplier up by ID, and Command3 closes the
 * screen by its registered name.
 */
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
    : QWidget(parent)
    , ui(std::make_unique<Ui::SuppliersListScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    // With no add, no record buttons and all twelve boxes made read-only below, the list can be
    // browsed and searched but not changed here.
    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.offersAdd = false;
    choices.selectTextOnFocus = true;
    m_frame =
        new RecordFrame(*this, AddressBookRecords::suppliersSource(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);
    for (RecordTextBox* shown : {ui->txtFields_0_, ui->txtFields_1_, ui->txtFields_2_, ui->txtFields_3_,
                                 ui->txtFields_4_, ui->txtFields_5_, ui->txtFields_6_, ui->txtFields_7_,
                                 ui->txtFields_8_, ui->txtFields_9_, ui->txtFields_10_, ui->txtFields_11_})
        shown->setReadOnly(true);

    connect(ui->Command1, &QPushButton::clicked, this, &SuppliersListScreen::enter);
    connect(ui->Command2, &QPushButton::clicked, this, [this] {
        FindRowPrompt(session(), QStringLiteral("SupplierID"), QStringLiteral("Enter a supplier ID "),
                      QStringLiteral("Could not find the supplier ID. "));
    });
    connect(ui->Command3, &QPushButton::clicked, this, [] { ScreenRegistry::instance().close(kName); });
    // The note offers OK and Cancel, but the button pressed is not used.
    connect(ui->Picture2, &QToolButton::clicked, this, [] {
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

QPushButton* SuppliersListScreen::enterButton() const {
    return ui->Command1;
}

QPushButton* SuppliersListScreen::findButton() const {
    return ui->Command2;
}

void SuppliersListScreen::load() {
    m_frame->load();
}

RecordSession& SuppliersListScreen::session() {
    return m_frame->session();
}

// With no current row there is nothing to enter. SupplierID is read as a number, and QVariant
// gives 0 when the value does not convert; the other fields are copied as text.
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
    // show returns the shown widget. When that widget is not a VendorAddressBookScreen, the cast
    // gives nullptr and no supplier is entered, but the list is still raised.
    if (auto* book = qobject_cast<VendorAddressBookScreen*>(registry.show(VendorAddressBookScreen::kName)))
        book->enterSupplier(supplier);
    // The list stays above the address book, for the next supplier.
    raise();
    activateWindow();
}

} // namespace braidmere
