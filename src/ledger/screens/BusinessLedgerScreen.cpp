/*
 * Widget for the business ledger: a grid of ledger rows with the current row in the field boxes,
 * the ledger's credit, debit and balance totals, the account list and a reports menu. A
 * RecordFrame does the reading and writing. Its choices add each new row's payment number, run
 * passesChecks before each update and store, confirm deletes, and clear links in the delete's
 * transaction. The RecordSession's signals drive the caption and the totals. SumGrid re-reads the
 * totals after writes, after an amount is left, after the account types change and when the screen
 * is activated. m_totalsShown lets activation tell whether the rows need reading again.
 */
#include "ledger/screens/BusinessLedgerScreen.h"

#include "core/AppContext.h"
#include "core/Money.h"
#include "core/TypedValues.h"
#include "data/KindProxyModel.h"
#include "ledger/AccountSummaryByTypeReport.h"
#include "ledger/AccountSummaryReport.h"
#include "ledger/LedgerSums.h"
#include "ledger/LedgerTotalsReport.h"
#include "ledger/TransactionListReport.h"
#include "ledger/screens/LedgerDatesDialog.h"
#include "platform/screens/ScreenActivation.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/RefusedInput.h"

#include "ui_BusinessLedgerScreen.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QToolButton>

#include <iterator>

namespace braidmere {

namespace {

const QString kTitle = QStringLiteral("Business Ledger");

// The boxes that take only digits, "." and "/": the payment number, the four amounts and the date.
constexpr int kFilteredBoxes[] = {1, 3, 4, 5, 6, 7};
// The grid's columns, by place: the payment number and the account's key are kept out of sight.
constexpr int kPaymentIdColumn = 1;
constexpr int kNotesColumn = 10;
constexpr int kAccountTypeIdColumn = 11;
// The grid's widths are in pixels: 3500 / 15 = 233, at 15 twips to a pixel.
constexpr int kNotesWidthTwips = 3500;

// The one-line boxes txtFields(1) to txtFields(8), by place.
constexpr RecordTextBox* Ui::BusinessLedgerScreen::*kLedgerTextBoxes[] = {
    &Ui::BusinessLedgerScreen::txtFields_1_, &Ui::BusinessLedgerScreen::txtFields_2_,
    &Ui::BusinessLedgerScreen::txtFields_3_, &Ui::BusinessLedgerScreen::txtFields_4_,
    &Ui::BusinessLedgerScreen::txtFields_5_, &Ui::BusinessLedgerScreen::txtFields_6_,
    &Ui::BusinessLedgerScreen::txtFields_7_, &Ui::BusinessLedgerScreen::txtFields_8_};

} // namespace

BusinessLedgerScreen::BusinessLedgerScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::BusinessLedgerScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    // With an unknown count the caption reads "of 0".
    choices.movedStatus = [this](const RecordSession&, qint64 position) {
        const qint64 rows = session().cursor().count().valueOr(0);
        return QStringLiteral("Business Ledger, Viewing %1 of %2 transactions.").arg(position).arg(rows);
    };
    // The number of rows is kept beside them: the ledger is never counted.
    choices.knownCount = []() -> std::optional<qint64> {
        // A failed read gives no count, and the frame is left to do without one.
        const Result<LedgerSums> sums = LedgerSums::read();
        return sums ? std::optional<qint64>(sums.value().rows) : std::nullopt;
    };
    // A new row gets the next payment number from the database. If that read fails, a message
    // shows and PaymentID stays empty.
    choices.afterAdd = [this](RecordSession& rows) {
        const Result<qint64> next = BusinessLedgerRecords::nextPaymentId(rows.cursor().database());
        if (!next) {
            app().prompts().inform(next.error());
            return;
        }
        rows.setText(QStringLiteral("PaymentID"), QString::number(next.value()));
    };
    choices.beforeUpdate = [this](RecordSession&) { return passesChecks(); };
    choices.beforeStore = [this](RecordSession&) { return passesChecks(); };
    // Closing with unsaved changes goes through the frame's SaveOrAsk handling, not a silent drop.
    choices.closeWithChanges = RecordChoices::CloseWithChanges::SaveOrAsk;
    // Any change of a field of the row shown puts the screen into edit mode.
    choices.changeStartsEdit = true;
    // Cancel reads the rows again.
    choices.requeryOnCancel = true;
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = QStringLiteral("Delete the Current Record in Ledger? "),
                              .title = QStringLiteral("Delete Record"),
                              .buttons = PromptButton::Yes | PromptButton::No,
                              .icon = PromptIcon::Warning};
    // Runs with the deleted row's key inside the delete's transaction, so the delete and the
    // clearing of links succeed or fail together.
    choices.alsoOnDelete = [](QSqlDatabase db, const QVariant& key) {
        return BusinessLedgerRecords::clearLinks(db, key);
    };
    choices.deleteMovesBack = true;
    RecordSource source = BusinessLedgerRecords::source();
    m_frame = new RecordFrame(*this, std::move(source), std::move(choices));
    bindForm(*this, *m_frame);
    // The caption carries the place and the mode.
    m_frame->lblStatus->hide();

    // Built once and shared by the six validators. The pattern also allows an empty box, so a
    // blank amount reaches passesChecks, which sets it to zero.
    static const QRegularExpression digits(QStringLiteral("[0-9./]*"));
    for (int index : kFilteredBoxes) {
        RecordTextBox* text = textBox(index);
        // Each validator is parented to its box and is freed with it.
        text->setValidator(new QRegularExpressionValidator(digits, text));
        SignRefusedByValidator(*text->editor(), QStringLiteral("Digits, \".\" and \"/\" only."));
    }
    // The menu is owned by the screen. Command2 pops it up.
    mnuReports = new QMenu(this);
    mnuReports->setObjectName(QStringLiteral("mnuReports"));
    addReportEntries();

    ui->grdDataGrid->setColumnHidden(kPaymentIdColumn, true);
    ui->grdDataGrid->setColumnHidden(kAccountTypeIdColumn, true);
    ui->grdDataGrid->setColumnWidth(kNotesColumn, kNotesWidthTwips / 15);
    // Amounts in the grid in the "Currency" format: negatives in parentheses.
    for (const char* money :
         {"DepositAmount", "WithdrawalAmount", "TransactionAmount", "TransactionAmountNeg"}) {
        // Each amount column is found by name in the grid's "columns" list, so its format follows
        // the column wherever it sits.
        const QStringList columns = ui->grdDataGrid->property("columns").toStringList();
        m_frame->gridModel()->setColumnFormat(int(columns.indexOf(QLatin1String(money))), fmt::currency);
    }

    RecordSession& rows = session();
    // The session's status text becomes the caption through showTitle.
    connect(&rows, &RecordSession::statusChanged, this, &BusinessLedgerScreen::showTitle);
    // A new row's first change (its payment number) reads as an edit, as every later one does.
    connect(&rows, &RecordSession::fieldChanged, this, [this] {
        if (session().isAdding())
            setWindowTitle(QStringLiteral("Business Ledger, Editing record"));
    });
    // The totals follow every write the grid shows.
    connect(&rows, &RecordSession::rowsChanged, this, &BusinessLedgerScreen::SumGrid);
    // A rewritten row changes the totals as much as added or removed rows do.
    connect(&rows, &RecordSession::rowRewritten, this, &BusinessLedgerScreen::SumGrid);
    // What other screens posted meanwhile shows when a person comes back.
    WatchActivation(*this, [this] { activated(); });
    // Only the four amount boxes react to being left. amountLeft re-derives the amounts only for
    // boxes 3 and 4.
    for (int index : {3, 4, 5, 6})
        connect(textBox(index), &RecordTextBox::editingFinished, this, [this, index] { amountLeft(index); });
    connect(ui->cmbList, &QComboBox::activated, this, &BusinessLedgerScreen::chooseAccount);
    connect(ui->Command1, &QPushButton::clicked, this, &BusinessLedgerScreen::openAccountTypes);
    // Opens the menu at the button's lower left corner, so it drops down under the button.
    connect(ui->Command2, &QPushButton::clicked, this,
            [this] { mnuReports->popup(ui->Command2->mapToGlobal(QPoint(0, ui->Command2->height()))); });
    connect(ui->Command12, &QPushButton::clicked, this, [this] {
        // A failed delete shows its error only if the session has not already shown a message for
        // it.
        if (const Result<void> removed = session().remove(); !removed && !removed.failure().said)
            app().prompts().inform(removed.error());
    });
    connect(ui->Picture1, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral("Click Add button to create a new entry.\r"
                                              "Click Refresh button after deleting any entries.\r"
                                              "Click on row to delete and click delete button."));
    });
    connect(ui->Picture3, &QToolButton::clicked, this,
            [] { app().prompts().inform(QStringLiteral(" Create a payment ID.Enter Numeric only.")); });
    connect(ui->Picture4, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral(
                 "I posted an amount to the ledger and it has sales tax. I see the sales amount in the "
                 "credit "
                 "but the sales tax in the debit portion. Why? \r\n"
                 "Note that sales tax is under credit and listed as a withdrawal. If you post to the ledger "
                 "from the checkout screen the sales tax is posted under Withdrawals and not Deposits. In "
                 "order "
                 "to separate the sales( deposit to the ledger) from the tax( listed as withdrawal) the tax "
                 "is "
                 "reported under withdrawal column in the credit of the account as eventually this amount "
                 "will "
                 "be deducted from your income.\r\n"
                 "For example: You would have a listing for Sales-Tanning or Sales-CategoryName and if any "
                 "tax "
                 "is added this will appear under the account name or type which is a credit to the account "
                 "but "
                 "separated under withdrawals. \r\n\r\n"
                 "***If you need to get sales taxes you can go to products and services reports and easily "
                 "find "
                 "the total sales taxes on that report for any date range. Taxes and totals are listed and "
                 "the "
                 "end of the report. This is found on the link at the top right of the reports "
                 "screen.\r\n\r\n"),
             .title = QStringLiteral("What is this?"),
             .icon = PromptIcon::Question});
    });
}

BusinessLedgerScreen::~BusinessLedgerScreen() = default;

// Index 9 is the multi-line notes box. Indexes 1 to 8 go to textBox, and any other gives nullptr.
QWidget* BusinessLedgerScreen::box(int index) const {
    if (index == 9)
        return ui->txtFields_9_;
    return textBox(index);
}

// Checks the index against the table's eight entries, then reads the member through its pointer.
// For example, index 3 reads kLedgerTextBoxes[2], which is txtFields_3_.
RecordTextBox* BusinessLedgerScreen::textBox(int index) const {
    if (index < 1 || index > int(std::size(kLedgerTextBoxes)))
        return nullptr;
    return (*ui).*kLedgerTextBoxes[index - 1];
}

QTableView* BusinessLedgerScreen::grid() const {
    return ui->grdDataGrid;
}

QComboBox* BusinessLedgerScreen::accountList() const {
    return ui->cmbList;
}

QLabel* BusinessLedgerScreen::creditLabel() const {
    return ui->lblCredit;
}

QLabel* BusinessLedgerScreen::debitLabel() const {
    return ui->lblDebit;
}

QLabel* BusinessLedgerScreen::balanceLabel() const {
    return ui->lblBalance;
}

QPushButton* BusinessLedgerScreen::accountTypesButton() const {
    return ui->Command1;
}

QPushButton* BusinessLedgerScreen::deleteButton() const {
    return ui->Command12;
}

// The account list is filled before the rows load, and the totals are read after, so the labels
// match what the grid shows.
void BusinessLedgerScreen::load() {
    FillAccountList();
    m_frame->load();
    SumGrid();
}

RecordSession& BusinessLedgerScreen::session() {
    return m_frame->session();
}

// Reads the "column" property set on the box. Any index without a box gives an empty name.
QString BusinessLedgerScreen::columnOf(int index) const {
    const QWidget* shown = box(index);
    return shown ? shown->property("column").toString() : QString();
}

// The notes box is a plain text edit and is read as such. An index with no box gives empty text.
QString BusinessLedgerScreen::boxText(int index) const {
    if (index == 9)
        return ui->txtFields_9_->toPlainText();
    const RecordTextBox* text = textBox(index);
    return text ? text->text() : QString();
}

// On a failed read a message shows and the labels and m_totalsShown keep their last values. The
// key joins the row count with the credit and debit texts, so it changes when any of those three
// changes.
void BusinessLedgerScreen::SumGrid() {
    const Result<LedgerSums> sums = LedgerSums::read();
    if (!sums) {
        app().prompts().inform(sums.error());
        return;
    }
    ui->lblCredit->setText(sums.value().credits.toCurrency());
    ui->lblDebit->setText(sums.value().debits.toCurrency());
    ui->lblBalance->setText(sums.value().balance().toCurrency());
    m_totalsShown =
        QString::number(sums.value().rows) + u'|' + ui->lblCredit->text() + u'|' + ui->lblDebit->text();
}

// On a failed read the combo and m_accounts are left as they were. Each entry's place in the combo
// matches its place in m_accounts, which chooseAccount relies on, and its item data is the
// account's key.
void BusinessLedgerScreen::FillAccountList() {
    const Result<QList<LedgerAccount>> accounts = BusinessLedgerRecords::accounts();
    if (!accounts) {
        app().prompts().inform(accounts.error());
        return;
    }
    m_accounts = accounts.value();
    ui->cmbList->clear();
    for (const LedgerAccount& account : m_accounts)
        ui->cmbList->addItem(account.text(), account.accountTypeId);
}

// Checks in order: payment number and account, then the date, then each amount. Before the date
// check, empty amounts are set to zero. The first refusal shows a warning, moves focus to the box
// it names and stops the write.
bool BusinessLedgerScreen::passesChecks() {
    const auto refuse = [this](const LedgerEntryRefusal& refusal) {
        app().prompts().message({.text = refusal.text, .title = refusal.title, .icon = PromptIcon::Warning});
        if (QWidget* focus = box(refusal.focusBox))
            focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (const std::optional<LedgerEntryRefusal> refused =
            BusinessLedgerRecords::checkPaymentAndAccount(boxText(1), boxText(2)))
        return refuse(*refused);
    // Empty amounts are stored as zero, and stay so in their boxes when the date is refused.
    RecordSession& rows = session();
    for (int index : {3, 6, 5, 4}) {
        if (boxText(index).trimmed().isEmpty())
            rows.setText(columnOf(index), QStringLiteral("0"));
    }
    if (const std::optional<LedgerEntryRefusal> refused = BusinessLedgerRecords::checkDate(boxText(7)))
        return refuse(*refused);
    // Each amount about to be stored, as it would be stored: a box shows its amount rounded to cents.
    const QStringList changed = rows.changedColumns();
    // An existing row checks only the amounts that changed. A new row checks all four.
    for (int index : {3, 4, 5, 6}) {
        const QString column = columnOf(index);
        if (!rows.isAdding() && !changed.contains(column, Qt::CaseInsensitive))
            continue;
        // A value the session holds as valid is checked in its stored form. Otherwise the raw text
        // is checked, so checkAmount sees what was typed.
        const QString amount =
            rows.isValid(column) ? values::storedMoney(rows.value(column)).toExact() : rows.text(column);
        if (const std::optional<LedgerEntryRefusal> refused =
                BusinessLedgerRecords::checkAmount(index, amount))
            return refuse(*refused);
    }
    return true;
}

// Ignores entries outside m_accounts and picks made when there is no row to write to.
void BusinessLedgerScreen::chooseAccount(int entry) {
    RecordSession& rows = session();
    if (entry < 0 || entry >= m_accounts.size() || (!rows.isAdding() && !rows.cursor().hasCurrent()))
        return;
    // The entry's own row: a name that holds " - " is taken whole.
    const LedgerAccount& account = m_accounts.at(entry);
    rows.setText(QStringLiteral("AccountType"), account.accountType);
    rows.setValue(QStringLiteral("AccountNumber"), account.accountNumber);
    rows.setValue(QStringLiteral("AccountTypeID"), account.accountTypeId);
}

// Does nothing without a row to write to. For boxes 3 and 4, both amounts are parsed again: an
// empty box counts as zero, and text that does not parse leaves its column untouched. Each amount
// that parses is written back in plain form. Every amount box then shows its value, if valid, as
// currency. The totals are re-read only for an existing row.
void BusinessLedgerScreen::amountLeft(int index) {
    RecordSession& rows = session();
    if (!rows.isAdding() && !rows.cursor().hasCurrent())
        return;
    if (index == 3 || index == 4) {
        // The deposit and the withdrawal are the two amounts as typed, an empty one 0.
        const auto amountOf = [this](int box) -> std::optional<Money> {
            const QString typed = boxText(box).trimmed();
            return typed.isEmpty() ? std::optional<Money>(Money()) : Money::parse(typed);
        };
        const std::optional<Money> deposit = amountOf(3);
        const std::optional<Money> withdrawal = amountOf(4);
        if (boxText(index).trimmed().isEmpty())
            rows.setText(columnOf(index), QStringLiteral("0"));
        if (withdrawal)
            rows.setText(QStringLiteral("WithdrawalAmount"), withdrawal->toPlain());
        if (deposit)
            rows.setText(QStringLiteral("DepositAmount"), deposit->toPlain());
    }
    // The box shows its amount as currency.
    if (RecordTextBox* shown = textBox(index); shown && rows.isValid(columnOf(index)))
        shown->showValue(rows.text(columnOf(index)));
    if (!rows.isAdding())
        SumGrid();
}

void BusinessLedgerScreen::showTitle(const QString& status) {
    // The session's two mode names map to the ledger's own captions. Any other status, such as the
    // moved-place text, becomes the caption as it is.
    if (status == u"Add record")
        setWindowTitle(QStringLiteral("Business Ledger, Adding new record"));
    else if (status == u"Edit record")
        setWindowTitle(QStringLiteral("Business Ledger, Editing record"));
    else
        setWindowTitle(status);
}

// Shows the account types modally and waits for them to close. Saving a type may rewrite ledger
// rows, so the list, the rows and the totals are all read again afterwards.
void BusinessLedgerScreen::openAccountTypes() {
    ScreenRegistry::instance().showModal(screens::AccountType);
    FillAccountList();
    m_frame->refresh();
    SumGrid();
}

// Each menu action is named, so it can be found by object name.
void BusinessLedgerScreen::addReportEntries() {
    const auto entry = [this](const QString& caption, const QString& name, auto&& show) {
        QAction* action = mnuReports->addAction(caption, this, show);
        action->setObjectName(name);
    };
    entry(QStringLiteral("Print Ledger"), QStringLiteral("mnuPrintLedger"), [this] {
        // Without a range, the ledger report covers all rows and is shown modally over this
        // screen.
        ReportWindow::showStreamedReport(LedgerTotalsReport::layout(), LedgerTotalsReport::rows(),
                                         {.modal = true, .owner = this, .failureTitle = windowTitle()});
    });
    entry(QStringLiteral("Print Ledger by Date"), QStringLiteral("mnuPrintLedgerByDate"), [this] {
        const auto range = LedgerDatesDialog::GetDates(QStringLiteral("Enter Date range for Ledger Report."));
        if (range)
            ReportWindow::showStreamedReport(LedgerTotalsReport::layout(), LedgerTotalsReport::rows(range),
                                             {.modal = true, .owner = this, .failureTitle = windowTitle()});
    });
    // The range reports open beside the ledger.
    const auto rangeEntry = [&](const QString& caption, const QString& name, const QString& prompt,
                                auto layoutFor, auto rowsFor) {
        entry(caption, name, [this, prompt, layoutFor, rowsFor] {
            const auto range = LedgerDatesDialog::GetDates(prompt);
            // A cancelled date dialog gives no range, and no report opens.
            if (range)
                ReportWindow::showReport(layoutFor(range->first, range->second),
                                         rowsFor(range->first, range->second),
                                         {.modal = false, .failureTitle = windowTitle()});
        });
    };
    rangeEntry(QStringLiteral("Transaction Report"), QStringLiteral("mnuTransactionReport"),
               QStringLiteral("Enter Date range for Tranaction Summary Report."),
               &TransactionListReport::layoutFor, &TransactionListReport::data);
    rangeEntry(QStringLiteral("Account Summary"), QStringLiteral("mnuAccountSummary"),
               QStringLiteral("Enter Date range for Account Summary Report."),
               &AccountSummaryReport::layoutFor, &AccountSummaryReport::data);
    rangeEntry(QStringLiteral("Account Type Summary Report"), QStringLiteral("mnuAccountTypeSummary"),
               QStringLiteral("Enter Date range for Account Type Summary Report."),
               &AccountSummaryByTypeReport::layoutFor, &AccountSummaryByTypeReport::data);
}

// Does nothing while the user is adding, editing or holding unsaved changes, or when the cursor is
// not open. This keeps a return to the screen from discarding work.
void BusinessLedgerScreen::activated() {
    // Coming back to the screen shows what other screens posted meanwhile; the rows are read again only
    // when the ledger's totals moved, so a glance at another window does not send the user to the first row.
    RecordSession& rows = session();
    if (!rows.isBrowsing() || rows.hasChanges() || !rows.cursor().isOpen())
        return;
    const QString before = m_totalsShown;
    SumGrid();
    // The rows are read again only when the totals key differs, for example when another screen
    // posted a row and the row count went up.
    if (m_totalsShown != before)
        m_frame->refresh();
}

} // namespace braidmere
