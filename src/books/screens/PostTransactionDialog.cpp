/*
 * Implements the read-only "Post Transaction" dialog and the functions that screens call to post
 * through it. A plain post asks with confirm and then writes through PostTransaction. A repost
 * asks first with nothing written, then writes through RepostLedgerItemAsRead. If another desk
 * changed the item's link meanwhile, the repost loops: it tells the user, asks again with
 * AskToPostAgain, and retries with the earlier row updated. m_cancelled is reset on every confirm,
 * so one dialog object can ask more than once.
 */
#include "books/screens/PostTransactionDialog.h"

#include "books/PostTransaction.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "platform/screens/ScreenRegistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Indexes 0 to 4 match the txtFields slots that confirm fills: description, PaymentID, account
// type, amount, date.
const char* const kFieldCaptions[] = {
    "Description:", "PaymentID:", "AccountType:", "Payment Amount:", "Date:"};

QWidget* dialogParent() {
    ScreenHost* host = ScreenRegistry::instance().host();
    // With no host the dialog has no parent window.
    return host ? host->hostWindow() : nullptr;
}

PostOutcome showPost(const QString& kind, const QString& description, const QString& paymentId, Money amount,
                     QDate date) {
    PostTransactionDialog dialog(dialogParent());
    // The kind serves as both the caption word and the account type, and the deposit is always
    // empty.
    return dialog.showPostTransaction(kind, description, paymentId, amount, Money(), kind, date);
}

Result<PostOutcome> showRepost(const QString& kind, const LedgerItem& item, std::optional<qint64> earlierRow,
                               const QString& description, const QString& paymentId, Money amount,
                               QDate date) {
    PostTransactionDialog dialog(dialogParent());
    const bool confirmed = dialog.confirm(kind, description, paymentId, amount, kind, date);
    // A cancel with no earlier row to remove leaves nothing to write, so the database is not
    // touched.
    if (!confirmed && !earlierRow)
        return PostOutcome{PostResult::Cancelled, 0};
    // If the user cancelled but had agreed to remove an earlier row, posting stays empty, and the
    // transaction below only deletes that row and sets the column to 0.
    std::optional<LedgerPosting> posting;
    if (confirmed)
        posting = LedgerPosting{.transactionId = std::nullopt,
                                .description = description,
                                .paymentId = paymentId,
                                .withdrawal = amount,
                                .deposit = Money(),
                                .accountType = kind,
                                .date = date};
    // The item's link is read again as the post is written: when another desk posted it (or took its
    // posting away) while this dialog was on screen, nothing was written, and the user decides again.
    for (;;) {
        const Result<qint64, RepostFailure> written = RepostLedgerItemAsRead(item, earlierRow, posting);
        if (written) {
            // This reports Cancelled even though the earlier row was removed and the item
            // unlinked.
            if (!confirmed)
                return PostOutcome{PostResult::Cancelled, 0};
            dialog.sayPosted();
            return PostOutcome{PostResult::Posted, written.value()};
        }
        const std::optional<qint64> linkedNow = written.failure().linkedNow;
        // Only a changed link has linkedNow set; every other failure goes back to the screen as
        // its message.
        if (!linkedNow)
            return Failure{written.failure().message};
        // Example: the screen read row 57, but another desk removed it while the dialog was open,
        // so the column now holds 0. earlierRow is cleared and a confirmed post is retried as a
        // plain new post.
        if (*linkedNow == 0) {
            // Posted nowhere now: the earlier row the user agreed to remove is gone already, and what is
            // left of the choice is the new row.
            earlierRow.reset();
            if (!confirmed)
                return PostOutcome{PostResult::Cancelled, 0};
            continue;
        }
        app().prompts().message({.text = PostedMeanwhileText(*linkedNow),
                                 .title = dialog.windowTitle(),
                                 .icon = PromptIcon::Information});
        const RepostChoice again = AskToPostAgain(*linkedNow);
        if (!again.post)
            return PostOutcome{PostResult::Cancelled, 0};
        // After a Yes, the other desk's row becomes the one to remove on the next pass.
        earlierRow = again.earlierRow;
    }
}

} // namespace

PostTransactionDialog::PostTransactionDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Post Transaction"));

    auto* fields = new QGridLayout;
    // Five rows are built, one per caption. The boxes are read-only and are only filled by
    // confirm.
    for (int i = 0; i < 5; ++i) {
        lblLabels[i] = new QLabel(QString::fromLatin1(kFieldCaptions[i]), this);
        lblLabels[i]->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
        txtFields[i] = new QLineEdit(this);
        txtFields[i]->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
        txtFields[i]->setReadOnly(true);
        txtFields[i]->setMinimumWidth(220);
        lblLabels[i]->setBuddy(txtFields[i]);
        fields->addWidget(lblLabels[i], i, 0);
        fields->addWidget(txtFields[i], i, 1);
    }

    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Ca&ncel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // OK and Cancel record the answer in m_cancelled before closing; confirm reads it together
    // with the exec result.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        m_cancelled = false;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_cancelled = true;
        reject();
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

bool PostTransactionDialog::confirm(const QString& kind, const QString& description, const QString& paymentId,
                                    Money withdrawal, const QString& accountType, QDate date) {
    // This is set before each question, so an answer from an earlier ask on the same dialog cannot
    // carry over.
    m_cancelled = true;
    setWindowTitle(QStringLiteral("Post ") + kind + QStringLiteral(" Transaction."));
    txtFields[0]->setText(description);
    txtFields[1]->setText(paymentId);
    txtFields[2]->setText(accountType);
    txtFields[3]->setText(withdrawal.toCurrency());
    // An invalid date shows an empty box instead of a formatted text.
    txtFields[4]->setText(date.isValid() ? dates::toUs(date) : QString());

    const int answer = app().prompts().exec(*this);
    // Closing the window leaves m_cancelled set, so it counts as Cancel and gets the same message.
    if (m_cancelled || answer != QDialog::Accepted) {
        app().prompts().message({.text = QStringLiteral("Cancelled transaction posting."),
                                 .title = windowTitle(),
                                 .icon = PromptIcon::Information});
        return false;
    }
    return true;
}

void PostTransactionDialog::sayPosted() {
    app().prompts().message({.text = QStringLiteral("Transaction has been posted."),
                             .title = windowTitle(),
                             .icon = PromptIcon::Information});
}

PostOutcome PostTransactionDialog::showPostTransaction(const QString& kind, const QString& description,
                                                       const QString& paymentId, Money withdrawal,
                                                       Money deposit, const QString& accountType,
                                                       QDate date) {
    if (!confirm(kind, description, paymentId, withdrawal, accountType, date))
        return {PostResult::Cancelled, 0};

    // The values posted are the ones given, never the boxes' text.
    const Result<qint64> posted = PostTransaction({.transactionId = std::nullopt,
                                                   .description = description,
                                                   .paymentId = paymentId,
                                                   .withdrawal = withdrawal,
                                                   .deposit = deposit,
                                                   .accountType = accountType,
                                                   .date = date});
    // The failure's reason is shown here, unlike the repost path, which returns it unsaid.
    if (!posted) {
        app().prompts().message(
            {.text = posted.error(), .title = windowTitle(), .icon = PromptIcon::Warning});
        return {PostResult::Failed, 0};
    }
    sayPosted();
    return {PostResult::Posted, posted.value()};
}

// The three wrappers differ only in the kind word passed as caption and account type.
PostOutcome ShowPostPayables(const QString& description, const QString& paymentId, Money amount, QDate date) {
    return showPost(QStringLiteral("Payables"), description, paymentId, amount, date);
}

PostOutcome ShowPostChecks(const QString& description, const QString& paymentId, Money amount, QDate date) {
    return showPost(QStringLiteral("Checks"), description, paymentId, amount, date);
}

PostOutcome ShowPostPayroll(const QString& description, const QString& paymentId, Money amount, QDate date) {
    return showPost(QStringLiteral("Payroll"), description, paymentId, amount, date);
}

RepostChoice AskToPostAgain(qint64 ledgerId) {
    // With 0 nothing is posted yet, so it returns post true and no row to remove, without asking.
    if (ledgerId == 0)
        return {};
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral("This transaction has already been posted to the ledger. \r\n"
                                "Would you like to remove the transaction?."),
         .buttons = PromptButton::Yes | PromptButton::No,
         .icon = PromptIcon::Question,
         .defaultButton = PromptButton::No});
    // Any answer but Yes, including the default No, means nothing is to be posted.
    if (answer != PromptButton::Yes)
        return {.post = false};
    return {.post = true, .earlierRow = ledgerId};
}

// The repost wrappers, like the post wrappers, pass only their kind word on to showRepost.
Result<PostOutcome> ShowRepostPayroll(const LedgerItem& item, std::optional<qint64> earlierRow,
                                      const QString& description, const QString& paymentId, Money amount,
                                      QDate date) {
    return showRepost(QStringLiteral("Payroll"), item, earlierRow, description, paymentId, amount, date);
}

Result<PostOutcome> ShowRepostPayables(const LedgerItem& item, std::optional<qint64> earlierRow,
                                       const QString& description, const QString& paymentId, Money amount,
                                       QDate date) {
    return showRepost(QStringLiteral("Payables"), item, earlierRow, description, paymentId, amount, date);
}

Result<PostOutcome> ShowRepostChecks(const LedgerItem& item, std::optional<qint64> earlierRow,
                                     const QString& description, const QString& paymentId, Money amount,
                                     QDate date) {
    return showRepost(QStringLiteral("Checks"), item, earlierRow, description, paymentId, amount, date);
}

} // namespace braidmere
