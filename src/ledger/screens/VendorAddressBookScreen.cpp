/*
 * Keeps the vendor address book's entries through a RecordFrame, whose session holds the current
 * row and its mode. The constructor builds the shared vendor record choices plus this screen's
 * own, binds the form and wires the buttons. Save shows only while adding or editing.
 * enterSupplier copies a product supplier in as a new entry and stores it. enter hands the current
 * entry to the payables screen and closes this one.
 */
#include "ledger/screens/VendorAddressBookScreen.h"

#include "core/AppContext.h"
#include "ledger/AddressBookRecords.h"
#include "ledger/screens/PayablesScreen.h"
#include "ledger/screens/VendorRecordChoices.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "users/Auth.h"

#include "ui_VendorAddressBookScreen.h"

#include <QPushButton>

namespace braidmere {

namespace {

// The reply to the OK and Cancel buttons is not read; either way nothing is stored.
void sayDuplicateSupplier() {
    app().prompts().message(
        {.text = QStringLiteral("You cannot have duplicate entries of suppliers in the "
                                "addressbook,\r You must have already entered this supplier."),
         .buttons = PromptButton::Ok | PromptButton::Cancel});
}

} // namespace

VendorAddressBookScreen::VendorAddressBookScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::VendorAddressBookScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices =
        VendorRecordChoices(QStringLiteral("Do you really want to delete this record? \r"
                                           "You will delete this supplier from the addressbook."));
    // Refresh failures are silent here, and after a refresh the last row becomes current.
    choices.refreshReport = RecordChoices::Report::Silent;
    choices.lastAfterRefresh = true;
    // Returning false refuses the store when the business name is empty, after saying so.
    choices.beforeStore = [](RecordSession& rows) {
        if (rows.text(QStringLiteral("CompanyName")).isEmpty()) {
            app().prompts().inform(QStringLiteral("You must have a business name for this entry."));
            return false;
        }
        return true;
    };
    m_frame = new RecordFrame(*this, AddressBookRecords::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);
    ui->txtFields_0_->setReadOnly(true);
    // Stays hidden until Add or Edit shows it; Cancel hides it again.
    ui->Command3->hide();

    connect(ui->Command3, &QPushButton::clicked, this, &VendorAddressBookScreen::save);
    connect(ui->Command1, &QPushButton::clicked, this, &VendorAddressBookScreen::enter);
    connect(ui->Command2, &QPushButton::clicked, this, [this] {
        FindRowPrompt(session(), QStringLiteral("BusinessID"), QStringLiteral("Enter Supplier ID"),
                      QStringLiteral("Could not find the Supplier by ID. "));
    });
    connect(ui->Command4, &QPushButton::clicked, this, [] {
        ScreenRegistry& registry = ScreenRegistry::instance();
        if (registry.isRegistered(screens::SuppliersAddress))
            registry.show(screens::SuppliersAddress);
    });
    connect(m_frame->cmdAdd, &QPushButton::clicked, ui->Command3, &QPushButton::show);
    connect(m_frame->cmdEdit, &QPushButton::clicked, ui->Command3, &QPushButton::show);
    connect(m_frame->cmdCancel, &QPushButton::clicked, ui->Command3, &QPushButton::hide);
    // followMode is also called once here so the frame's own Update button is hidden from the
    // start, not only after the first mode change.
    connect(&session(), &RecordSession::modeChanged, this, &VendorAddressBookScreen::followMode);
    followMode(true);
}

VendorAddressBookScreen::~VendorAddressBookScreen() = default;

QPushButton* VendorAddressBookScreen::enterButton() const {
    return ui->Command1;
}

QPushButton* VendorAddressBookScreen::findButton() const {
    return ui->Command2;
}

QPushButton* VendorAddressBookScreen::saveButton() const {
    return ui->Command3;
}

void VendorAddressBookScreen::load() {
    m_frame->load();
}

RecordSession& VendorAddressBookScreen::session() {
    return m_frame->session();
}

void VendorAddressBookScreen::followMode(bool) {
    // The save the user sees is Command3: in edit mode the strip shows Cancel alone.
    m_frame->cmdUpdate->hide();
}

void VendorAddressBookScreen::save() {
    RecordSession& rows = session();
    // In browse mode with nothing changed there is nothing to write, so the update is skipped.
    if (rows.isBrowsing() && !rows.hasChanges())
        return;
    // A refusal or a failed write has been said; the entry stays as typed. Save stays in view until
    // Cancel.
    (void)rows.update();
}

void VendorAddressBookScreen::enterSupplier(const SupplierEntry& supplier) {
    RecordSession& rows = session();
    // A supplier is only copied in from browse mode, so an entry being added or edited is never
    // overwritten.
    if (!rows.isBrowsing())
        return;
    const Result<bool> held = AddressBookRecords::holdsSupplier(supplier.supplierId);
    // A failed look-up is reported with its own error text, and nothing is added.
    if (!held) {
        app().prompts().inform(held.error());
        return;
    }
    if (held.value()) {
        sayDuplicateSupplier();
        return;
    }
    // If the frame cannot start a new row, nothing is filled in.
    if (!m_frame->add())
        return;
    rows.setText(QStringLiteral("CompanyName"), supplier.companyName);
    rows.setValue(QStringLiteral("ProductSupplierID"), supplier.supplierId);
    rows.setText(QStringLiteral("LastName"), supplier.contactName);
    rows.setText(QStringLiteral("Address"), supplier.address);
    rows.setText(QStringLiteral("City"), supplier.city);
    rows.setText(QStringLiteral("State"), supplier.region);
    rows.setText(QStringLiteral("Zip"), supplier.postalCode);
    rows.setText(QStringLiteral("Phone"), supplier.phone);
    rows.setText(QStringLiteral("Fax"), supplier.fax);
    if (rows.update())
        app().prompts().inform(QStringLiteral("Supplier Entered"));
    // Back to the entry that was current before, the new one discarded when it could not be stored.
    rows.cancel();
    ui->Command3->hide();
}

void VendorAddressBookScreen::enter() {
    RecordSession& rows = session();
    // Nothing is sent without a current entry, or while a new one is still unsaved.
    if (!rows.cursor().hasCurrent() || rows.isAdding())
        return;
    const VendorEntry vendor{.businessId = rows.text(QStringLiteral("BusinessID")),
                             .companyName = rows.text(QStringLiteral("CompanyName")),
                             .address = rows.text(QStringLiteral("Address")),
                             .city = rows.text(QStringLiteral("City")),
                             .state = rows.text(QStringLiteral("State")),
                             .zip = rows.text(QStringLiteral("Zip")),
                             .phone = rows.text(QStringLiteral("Phone"))};
    ScreenRegistry& registry = ScreenRegistry::instance();
    // Rights are checked only when the payables screen must be opened; an open one is reused
    // without a check.
    if (!registry.isOpen(PayablesScreen::kName) && !Auth::RequireAccess(RightsArea::Payables))
        return;
    auto* payables = qobject_cast<PayablesScreen*>(registry.show(PayablesScreen::kName));
    if (!payables)
        return;
    payables->startInvoiceFrom(vendor);
    // This screen closes only after the payables screen has taken the vendor.
    registry.close(kName);
}

} // namespace braidmere
