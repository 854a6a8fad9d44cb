#pragma once

#include "core/Money.h"
#include "core/ScreenNames.h"

#include <QDate>
#include <QDialog>
#include <QString>
#include <QtGlobal>

#include <array>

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

} // namespace braidmere
