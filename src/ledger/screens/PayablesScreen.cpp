/*
 * Edits vendor invoices, one at a time and in a grid, through a RecordFrame over the payables
 * source. Every store passes checkAndCompute, which checks the required and date boxes in order
 * and writes the balance worked out from the amounts. Post saves pending edits, rereads the stored
 * invoice by key and posts its amount invoiced after asking about an earlier posting. The check
 * buttons open the check register and hand its open instances either a check begun from this
 * invoice or a request to browse. Buttons that open other screens are enabled only while those
 * screens are registered.
 */
#include "ledger/screens/PayablesScreen.h"

#include "books/screens/PostTransactionDialog.h"
#include "core/AppContext.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"
#include "core/ValueFormat.h"
#include "data/KindProxyModel.h"
#include "ledger/AddressBookRecords.h"
#include "ledger/CheckRegisterEntry.h"
#include "ledger/PayableRecords.h"
#include "ledger/screens/VendorRecordChoices.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "widgets/screens/KeyPressFilter.h"
#include "widgets/screens/TabAcrossRows.h"

#include "ui_PayablesScreen.h"

#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QToolButton>

#include <utility>

namespace braidmere {

namespace {

// The boxes Save requires, in the order it checks them, each with its message.
struct RequiredBox {
    const char* column;
    const char* message;
};
// Checked top to bottom, and only the first blank box is reported. Text is trimmed first, so a box
// holding only spaces counts as blank.
constexpr RequiredBox kRequiredBoxes[] = {
    {"InvoiceNumber", " You must enter the invoice number."},
    {"Name", " You must enter the Name of the Payee."},
    {"Address", " You must enter the Address of the Payee."},
    {"City", " You must enter the City of the Payee."},
    {"State", " You must enter the State of the Payee."},
    {"Zip", " You must enter the Zip of the Payee."},
    {"Phone", " You must enter the Phone # of the Payee."},
    {"Due", " You must enter the Due Date for the Payee."},
    {"AmountDue", " You must enter the Amount Invoiced by Payee to you."},
    {"Paid", " You must enter the Amount you have already paid if any. Enter 0 Zero $ if none."},
};

// The date boxes, by the caption that names them when they hold no date.
struct DateBox {
    const char* column;
    const char* caption;
};
// Each column must hold a valid value. The caption and the typed text go into the message, as in:
// The Due Date "13/45/2026" is not a date.
constexpr DateBox kDateBoxes[] = {
    {"Due", "Due Date"},
    {"Date1", "date paid at 30 Days"},
    {"Date2", "date paid at 60 Days"},
    {"Date3", "date paid at 90 Days"},
};

// The amount boxes: amount invoiced, paid on account and the three payments.
constexpr int kAmountBoxes[] = {2, 3, 6, 7, 8};
// Made read-only in the constructor: boxes 13, 1 and 25 are shown but cannot be typed into.
constexpr int kLockedBoxes[] = {13, 1, 25};

// The form's boxes txtFields(n), by n.
using PayablesBox = RecordTextBox* Ui::PayablesScreen::*;
// Used by box() to map n to the member of the generated form. Numbers not listed, such as 9 or 24,
// have no box, and box() returns nullptr for them.
constexpr std::pair<int, PayablesBox> kPayablesBoxes[] = {
    {1, &Ui::PayablesScreen::txtFields_1_},   {2, &Ui::PayablesScreen::txtFields_2_},
    {3, &Ui::PayablesScreen::txtFields_3_},   {4, &Ui::PayablesScreen::txtFields_4_},
    {5, &Ui::PayablesScreen::txtFields_5_},   {6, &Ui::PayablesScreen::txtFields_6_},
    {7, &Ui::PayablesScreen::txtFields_7_},   {8, &Ui::PayablesScreen::txtFields_8_},
    {13, &Ui::PayablesScreen::txtFields_13_}, {14, &Ui::PayablesScreen::txtFields_14_},
    {15, &Ui::PayablesScreen::txtFields_15_}, {16, &Ui::PayablesScreen::txtFields_16_},
    {17, &Ui::PayablesScreen::txtFields_17_}, {18, &Ui::PayablesScreen::txtFields_18_},
    {19, &Ui::PayablesScreen::txtFields_19_}, {20, &Ui::PayablesScreen::txtFields_20_},
    {22, &Ui::PayablesScreen::txtFields_22_}, {23, &Ui::PayablesScreen::txtFields_23_},
    {25, &Ui::PayablesScreen::txtFields_25_},
};

const QString kSaveFailure = QStringLiteral("You have not entered any information. Click cancel.");

// The fixed text is always shown. A non-empty why follows it after a blank line, while an empty
// why gives the fixed text alone.
void sayPostError(const QString& why) {
    app().prompts().message(
        {.text = QStringLiteral("A value entered is either an incorrect format or empty.\r\n"
                                "Please check all values and try again.") +
                 (why.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + why),
         .title = QStringLiteral("Payable Post Error."),
         .icon = PromptIcon::Warning});
}

} // namespace

PayablesScreen::PayablesScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PayablesScreen>()) {
    ui->setupUi(this);
    // The payments are a table: its rows, the amounts paid and the dates paid, go across 30, 60 and 90 days.
    TabAcrossRows(*ui->layoutPayments);
    setObjectName(kName);

    RecordChoices choices = VendorRecordChoices(QStringLiteral("Do you really want to delete this record?"));
    choices.requeryOnCancel = true;
    // Every write of a new or changed invoice passes Save's checks and stores its balance worked out anew.
    choices.beforeStore = [this](RecordSession&) { return checkAndCompute(); };
    choices.updateReport = RecordChoices::Report::Fixed;
    choices.updateFailure = kSaveFailure;
    // A new invoice typed in directly has no vendor in the address book.
    choices.afterAdd = [](RecordSession& rows) {
        rows.setText(QStringLiteral("SupplierID"), QStringLiteral("0"));
    };
    // m_frame is set here and used by load, session and every handler, so none of them may run
    // before this line.
    m_frame = new RecordFrame(*this, PayableRecords::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);

    // The grid shows the due date day first; its box shows it month first.
    const QStringList gridColumns = ui->DataGrid1->property("columns").toStringList();
    // indexOf finds the Due column's place in the grid's column list. Only that grid column is
    // reformatted, so 7 March 2026 reads "07/03/26" in the grid.
    m_frame->gridModel()->setColumnFormat(int(gridColumns.indexOf(QLatin1String("Due"))),
                                          fmt::datePattern(QStringLiteral("dd/MM/yy")));
    for (const int index : kLockedBoxes)
        box(index)->setReadOnly(true);
    // The amount boxes (invoiced, paid on account and the three payments) take key presses through
    // the "Real" filter; the other boxes are not filtered.
    for (const int index : kAmountBoxes)
        KeyPressFilter(*box(index)->editor(), QStringLiteral("Real"));

    connect(ui->Command6, &QPushButton::clicked, this, &PayablesScreen::post);
    connect(ui->Command5, &QToolButton::clicked, this, &PayablesScreen::writeCheck);
    connect(ui->Command4, &QToolButton::clicked, this, &PayablesScreen::openRegister);
    connect(ui->Command1, &QToolButton::clicked, this, [this] { showOther(screens::Addressbook); });
    connect(ui->Command3, &QPushButton::clicked, this, [this] { showOther(screens::frmfindpayablesreport); });
    connect(ui->Command2, &QToolButton::clicked, this, &PayablesScreen::findInvoice);
    connect(ui->Command13, &QPushButton::clicked, this, &PayablesScreen::findRecordId);
    connect(ui->Picture2, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral(" You will only have a supplier ID\r"
                                              " if the supplier was added to the address book.\r"
                                              " Otherwise, you will have zero if you add on the fly."));
    });
    // enableOthers runs again on each registration, so a screen registered after this one was
    // built still enables its button. The direct call below covers screens already registered.
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &PayablesScreen::enableOthers);
    enableOthers();
}

PayablesScreen::~PayablesScreen() = default;

// Searches kPayablesBoxes in order, then applies the member pointer to the form; for example,
// box(13) returns txtFields_13_.
RecordTextBox* PayablesScreen::box(int index) const {
    for (const auto& [at, member] : kPayablesBoxes) {
        if (at == index)
            return (*ui).*member;
    }
    return nullptr;
}

QPushButton* PayablesScreen::postButton() const {
    return ui->Command6;
}

QPushButton* PayablesScreen::findRecordButton() const {
    return ui->Command13;
}

QToolButton* PayablesScreen::findInvoiceButton() const {
    return ui->Command2;
}

QToolButton* PayablesScreen::writeCheckButton() const {
    return ui->Command5;
}

QToolButton* PayablesScreen::registerButton() const {
    return ui->Command4;
}

QToolButton* PayablesScreen::supplierIdHelpButton() const {
    return ui->Picture2;
}

void PayablesScreen::load() {
    m_frame->load();
}

RecordSession& PayablesScreen::session() {
    return m_frame->session();
}

// Does nothing unless the session is browsing and add succeeds, so an edit in progress is never
// overwritten. The vendor's businessId becomes the supplier ID.
void PayablesScreen::startInvoiceFrom(const VendorEntry& vendor) {
    if (!session().isBrowsing() || !m_frame->add())
        return;
    RecordSession& rows = session();
    rows.setText(QStringLiteral("Name"), vendor.companyName);
    rows.setText(QStringLiteral("SupplierID"), vendor.businessId);
    rows.setText(QStringLiteral("Address"), vendor.address);
    rows.setText(QStringLiteral("City"), vendor.city);
    rows.setText(QStringLiteral("State"), vendor.state);
    rows.setText(QStringLiteral("Zip"), vendor.zip);
    rows.setText(QStringLiteral("Phone"), vendor.phone);
}

// Runs three stages, each ending on its first failure with a message and false: blank required
// boxes, dates that are not valid, then the balance. Balance is set and the store allowed only
// when all three pass.
bool PayablesScreen::checkAndCompute() {
    RecordSession& rows = session();
    for (const RequiredBox& required : kRequiredBoxes) {
        if (rows.text(QString::fromLatin1(required.column)).trimmed().isEmpty()) {
            app().prompts().inform(QString::fromLatin1(required.message));
            return false;
        }
    }
    for (const DateBox& date : kDateBoxes) {
        const QString column = QString::fromLatin1(date.column);
        if (!rows.isValid(column)) {
            app().prompts().inform(QStringLiteral(" The %1 \"%2\" is not a date.")
                                       .arg(QLatin1String(date.caption), rows.text(column)));
            return false;
        }
    }
    // Each amount as it would be stored, every digit of it: a box shows an amount rounded to cents.
    const auto amount = [&rows](const QString& column) {
        return rows.isValid(column) ? values::storedMoney(rows.value(column)).toExact() : rows.text(column);
    };
    const Result<Money> balance = PayableRecords::balance({.amountDue = amount(QStringLiteral("AmountDue")),
                                                           .paid = amount(QStringLiteral("Paid")),
                                                           .paid1 = amount(QStringLiteral("Paid1")),
                                                           .paid2 = amount(QStringLiteral("Paid2")),
                                                           .paid3 = amount(QStringLiteral("Paid3"))});
    if (!balance) {
        app().prompts().inform(balance.error());
        return false;
    }
    // Written into the row's value, so the store that follows beforeStore takes the new balance.
    rows.setValue(QStringLiteral("Balance"), QVariant::fromValue(balance.value()));
    return true;
}

void PayablesScreen::post() {
    RecordSession& rows = session();
    // An invoice not yet stored is saved first; a refusal has been said, and nothing is posted.
    if ((rows.isAdding() || rows.hasChanges()) && !rows.update())
        return;
    if (!rows.cursor().hasCurrent())
        return;
    // The current row's key, as a 64-bit number, rereads the invoice from storage. What gets
    // posted is what was stored, not what the boxes show.
    const qint64 businessId = rows.cursor().currentKey().toLongLong();
    const Result<std::optional<StoredPayable>> stored = PayableRecords::read(businessId);
    // A failed read reports its own error; a read that finds no row says the invoice is no longer
    // on file.
    if (!stored || !stored.value()) {
        sayPostError(stored ? QStringLiteral("The invoice is no longer on file.") : stored.error());
        return;
    }
    const StoredPayable& payable = *stored.value();
    // An invoice without a due date is refused with the fixed text alone.
    if (!payable.due) {
        sayPostError({});
        return;
    }
    // An amount kept from before amounts were whole cents is not posted to four places.
    if (!IsRowAmount(payable.amountDue)) {
        sayPostError(PayableRecords::unpostableAmountText(payable.amountDue));
        return;
    }
    // The stored ledger ID lets the user choose about an earlier posting. Declining ends here
    // silently; otherwise the earlier row that the choice names is passed to the posting.
    const RepostChoice choice = AskToPostAgain(payable.ledgerId);
    if (!choice.post)
        return;
    const Result<PostOutcome> posted =
        ShowRepostPayables(PayableRecords::ledgerItem(businessId), choice.earlierRow, payable.invoiceNumber,
                           QString::number(businessId), payable.amountDue, *payable.due);
    if (!posted)
        sayPostError(posted.error());
}

// The payee and supplier ID come from the boxes as they stand, and only the balance is reread from
// storage. A new invoice being added keeps the default balance.
void PayablesScreen::writeCheck() {
    RecordSession& rows = session();
    CheckFromInvoice invoice{.payee = rows.text(QStringLiteral("Name")),
                             .supplierId = rows.text(QStringLiteral("SupplierID"))};
    // The balance the invoice was saved with: amounts typed since are not the invoice's yet.
    if (!rows.isAdding() && rows.cursor().hasCurrent()) {
        const Result<std::optional<StoredPayable>> stored =
            PayableRecords::read(rows.cursor().currentKey().toLongLong());
        if (!stored) {
            app().prompts().inform(stored.error());
            return;
        }
        if (stored.value())
            invoice.balance = stored.value()->balance;
    }
    ScreenRegistry& registry = ScreenRegistry::instance();
    // With no check register registered the click does nothing, and enableOthers has already
    // disabled this button.
    if (!registry.isRegistered(CheckRegisterEntry::kScreen))
        return;
    registry.show(CheckRegisterEntry::kScreen);
    // Every open instance that is a CheckRegisterEntry begins the check; any other widget under
    // that name is skipped by the dynamic_cast.
    for (QWidget* screen : registry.openInstances(CheckRegisterEntry::kScreen)) {
        if (auto* checks = dynamic_cast<CheckRegisterEntry*>(screen))
            checks->beginCheckFrom(invoice);
    }
}

void PayablesScreen::openRegister() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (!registry.isRegistered(CheckRegisterEntry::kScreen))
        return;
    registry.show(CheckRegisterEntry::kScreen);
    for (QWidget* screen : registry.openInstances(CheckRegisterEntry::kScreen)) {
        if (auto* checks = dynamic_cast<CheckRegisterEntry*>(screen))
            checks->browseRegister();
    }
}

// Prompts for a value and looks it up in the BusinessID column with the given messages;
// findInvoice does the same on InvoiceNumber.
void PayablesScreen::findRecordId() {
    FindRowPrompt(session(), QStringLiteral("BusinessID"), QStringLiteral("Enter an Record ID # Number"),
                  QStringLiteral("Could not find the Record ID # Number. "));
}

void PayablesScreen::findInvoice() {
    FindRowPrompt(session(), QStringLiteral("InvoiceNumber"), QStringLiteral("Enter an Invoice Number "),
                  QStringLiteral("Could not find the Invoice Number. "));
}

void PayablesScreen::showOther(const QString& name) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (registry.isRegistered(name))
        registry.show(name);
}

// Both check buttons depend on the check register, Command1 on the address book and Command3 on
// the payables report screen.
void PayablesScreen::enableOthers() {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    ui->Command5->setEnabled(registry.isRegistered(CheckRegisterEntry::kScreen));
    ui->Command4->setEnabled(registry.isRegistered(CheckRegisterEntry::kScreen));
    ui->Command1->setEnabled(registry.isRegistered(screens::Addressbook));
    ui->Command3->setEnabled(registry.isRegistered(screens::frmfindpayablesreport));
}

} // namespace braidmere
