#pragma once

#include "books/LedgerRepost.h"
#include "core/Money.h"
#include "core/Result.h"
#include "core/ScreenNames.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace braidmere {

// How a posting through the dialog ended: the calling screens treat anything but Posted alike.
enum class PostResult { Posted, Cancelled, Failed };

// What a confirmed posting came to; the calling screens store accountId (0 unless posted) in their row's
// ledgerid.
struct PostOutcome {
    PostResult result = PostResult::Cancelled;
    qint64 accountId = 0;
};

// The "Post Transaction" dialog ("frmPostTransaction"): shows a payment about to be posted to the ledger
// and asks for OK. Its boxes only show the values; what is typed into them is never read back.
class PostTransactionDialog : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmPostTransaction;

    explicit PostTransactionDialog(QWidget* parent = nullptr);

    // Shows the values under the caption "Post <kind> Transaction.", asks, and posts the withdrawal and
    // deposit under the account type; the row's TransactionID is the account type's AccountNumber.
    // Cancelled: "Cancelled transaction posting.", nothing written. Posted: "Transaction has been posted.".
    // A failure shows its reason.
    PostOutcome showPostTransaction(const QString& kind, const QString& description, const QString& paymentId,
                                    Money withdrawal, Money deposit, const QString& accountType, QDate date);
    // The question alone: shows the values under the caption and asks; Cancel (or closing the window) says
    // "Cancelled transaction posting." and gives false. Writes nothing: the caller posts after a true.
    bool confirm(const QString& kind, const QString& description, const QString& paymentId, Money withdrawal,
                 const QString& accountType, QDate date);
    // "Transaction has been posted.", under the caption of the last question.
    void sayPosted();

private:
    std::array<QLabel*, 5> lblLabels{};
    std::array<QLineEdit*, 5> txtFields{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Stays set unless OK was pressed: closing the window counts as cancelling.
    bool m_cancelled = true;
};

// The payables screen's, check register's and paycheck screen's Post: the amount as a withdrawal under
// "Payables", "Checks" or "Payroll", through the dialog.
PostOutcome ShowPostPayables(const QString& description, const QString& paymentId, Money amount, QDate date);
PostOutcome ShowPostChecks(const QString& description, const QString& paymentId, Money amount, QDate date);
PostOutcome ShowPostPayroll(const QString& description, const QString& paymentId, Money amount, QDate date);

// Before an item is posted (again): when it was posted already (its ledger row `ledgerId`, 0 when not),
// asks whether to remove that transaction, No the default. `post` is false when the user said No (nothing
// is to be posted); `earlierRow` is the row to remove, when there is one.
struct RepostChoice {
    bool post = true;
    std::optional<qint64> earlierRow;
};
RepostChoice AskToPostAgain(qint64 ledgerId);

// Posts an item again through the dialog (after its screen's own question whether to remove the earlier
// row): the dialog asks, with nothing written meanwhile; then one transaction removes the earlier row
// (when given), writes the new row when the user confirmed, and sets the item's ledger column to the new
// row's AccountID or 0 (see RepostLedgerItemAsRead); then "Transaction has been posted." when it was. When
// another desk posted the item while the dialog was on screen, nothing is written: the user is told so and
// asked again, as AskToPostAgain asks, whether to remove that desk's row and post this one. A failure has
// changed nothing and is returned unsaid, for the screen's own box. Not posted and cancelled: nothing is
// written. `earlierRow` is the row the screen read as the item's (nothing: it read the item unposted).
Result<PostOutcome> ShowRepostPayroll(const LedgerItem& item, std::optional<qint64> earlierRow,
                                      const QString& description, const QString& paymentId, Money amount,
                                      QDate date);
// The same under "Payables" (an invoice's amount invoiced) and "Checks" (a check's amount).
Result<PostOutcome> ShowRepostPayables(const LedgerItem& item, std::optional<qint64> earlierRow,
                                       const QString& description, const QString& paymentId, Money amount,
                                       QDate date);
Result<PostOutcome> ShowRepostChecks(const LedgerItem& item, std::optional<qint64> earlierRow,
                                     const QString& description, const QString& paymentId, Money amount,
                                     QDate date);

} // namespace braidmere
