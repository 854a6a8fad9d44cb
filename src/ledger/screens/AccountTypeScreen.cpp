/*
 * Dialog that edits the account types one record at a time through a RecordFrame over
 * AccountTypeRecords' source, with the form bound to it. The constructor sets the frame's choices:
 * passesChecks runs before each update and store, and a successful update also rewrites that
 * type's ledger rows with its key. Update and delete failures show fixed messages. Combo1 writes
 * the chosen side into the session's CreditDebit column. passesChecks refuses an empty number or
 * name, and a number that is not a whole number.
 */
#include "ledger/screens/AccountTypeScreen.h"

#include "core/AppContext.h"
#include "core/PlainNumber.h"
#include "core/TypedEntry.h"
#include "ledger/AccountTypeRecords.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "widgets/screens/KeyPressFilter.h"

#include "ui_AccountTypeScreen.h"

#include <QComboBox>

#include <limits>

namespace braidmere {

AccountTypeScreen::AccountTypeScreen(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AccountTypeScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    choices.changeStartsEdit = true;
    // Update and store run the same checks. Either one stops when passesChecks returns false.
    choices.beforeUpdate = [this](RecordSession&) { return passesChecks(); };
    choices.beforeStore = [this](RecordSession&) { return passesChecks(); };
    // Runs on the database handed in, with the saved record's key, so ledger rows that carry that
    // key take the type's new values.
    choices.alsoOnUpdate = [](QSqlDatabase db, const QVariant& key) {
        return AccountTypeRecords::rewriteLedgerRows(db, key);
    };
    choices.updateReport = RecordChoices::Report::Fixed;
    choices.updateFailure = QStringLiteral(
        "There has been an error in updating the information. Please cancel operation and try again");
    choices.deleteReport = RecordChoices::Report::Fixed;
    choices.deleteFailure = QStringLiteral("You have deleted the last record.");
    m_frame = new RecordFrame(*this, AccountTypeRecords::source(), std::move(choices));
    bindForm(*this, *m_frame);

    // Box 0 can be viewed but not typed in.
    ui->txtFields_0_->setReadOnly(true);
    // A signed number's keys, as every amount box takes them; the save takes whole numbers alone, and so
    // does a paste.
    KeyPressFilter(*ui->txtFields_2_->editor(), QStringLiteral("Real"), &PlainWholeNumber);
    ui->txtFields_4_->showValue(QStringLiteral("Credit/Debit"));
    // Leaves the side list with no entry selected until one is chosen.
    ui->Combo1->setCurrentIndex(-1);
    connect(ui->Combo1, &QComboBox::activated, this, [this](int entry) {
        RecordSession& rows = session();
        // Writes only when a chosen entry exists and there is a row to write to, either a new one
        // or the cursor's current one. With no current row, a pick changes nothing.
        if (entry >= 0 && (rows.isAdding() || rows.cursor().hasCurrent()))
            rows.setText(QStringLiteral("CreditDebit"), ui->Combo1->itemText(entry));
    });
}

AccountTypeScreen::~AccountTypeScreen() = default;

QComboBox* AccountTypeScreen::sideList() const {
    return ui->Combo1;
}

void AccountTypeScreen::load() {
    m_frame->load();
}

RecordSession& AccountTypeScreen::session() {
    return m_frame->session();
}

// Runs the checks in order: number, then name, then the number's value. The first failure shows
// its message and returns false, so only one message shows per save.
bool AccountTypeScreen::passesChecks() {
    RecordSession& rows = session();
    if (rows.text(QStringLiteral("AccountNumber")).trimmed().isEmpty()) {
        app().prompts().inform(QStringLiteral("You must enter an account number"));
        return false;
    }
    if (rows.text(QStringLiteral("AccountType")).trimmed().isEmpty()) {
        app().prompts().inform(QStringLiteral("You must enter an account name."));
        return false;
    }
    // The number as typed, whole (below zero too) and within its column: nothing stored as 1e+20 or
    // rounded.
    if (rows.changedColumns().contains(QStringLiteral("AccountNumber"), Qt::CaseInsensitive) ||
        rows.isAdding()) {
        // Checked only when the number is new or was changed, so a stored number nobody touched
        // passes as it is. The bounds are qint64's full range, so only text that is not a whole
        // number or that goes past that range is refused.
        const Result<qint64> number =
            TypedWholeNumber(rows.text(QStringLiteral("AccountNumber")), u"Account Number",
                             std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
        if (!number) {
            app().prompts().inform(number.error());
            return false;
        }
    }
    return true;
}

} // namespace braidmere
