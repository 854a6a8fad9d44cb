#pragma once

#include "core/Money.h"
#include "core/Result.h"
#include "tickets/TicketCheckout.h"
#include "tickets/TicketPanel.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <cstddef>
#include <optional>

namespace braidmere {

// The amounts of a ticket's tender, by name.
enum class TenderAmount {
    CreditCard,      // CreditCardAMT
    Cash,            // CashAMT
    Check,           // CheckAMT
    DebitCard,       // DebitAMT
    GiftCertificate, // PaymentGiftCertificateAMT
    Package,         // PaymentPkgAmt
    Tendered,        // AmountTendered
    Tips,            // Tips
    Change,          // Change
    ChangeDue,       // ChangeDue: the change less the tip
    CashBalance,     // CashBalance: the change "B" kept on the customer's gift value
};
constexpr std::size_t kTenderAmounts = std::size_t(TenderAmount::CashBalance) + 1;

// How a ticket is paid: the six tenders (a word naming the type, empty when not used, and an amount),
// the amount tendered, the tip, the change, the change less the tip and the gift-certificate cash balance
// that "B" keeps for the customer. The Orders columns of the tender panel.
struct TicketTender {
    QString creditCard;      // CreditCard: "CreditCard"
    QString cash;            // Cash: "Cash"
    QString check;           // Check: "Check"
    QString debitCard;       // DebitCard: "DebitCard"
    QString giftCertificate; // PaymentGiftCertificate: "GiftCertificate"
    QString package;         // PaymentPkg: "Package Pymnt"
    Money creditCardAmount;
    Money cashAmount;
    Money checkAmount;
    Money debitAmount;
    Money giftCertificateAmount;
    Money packageAmount;
    Money tendered;
    Money tips;
    Money change;
    Money changeDue;
    Money cashBalance;

    Money& amount(TenderAmount which);
    Money amount(TenderAmount which) const { return const_cast<TicketTender&>(*this).amount(which); }

    // "Total": the sum of the six tender amounts (the tip and the cash balance are not tendered).
    Money tenderTotal() const;
    // Settles the change against the ticket's total, as "$" does.
    TicketChange settle(Money allTotal);
    // Gives each tender paid (an amount other than zero) whose word is empty or blanks its own word, so
    // that no amount is stored without the word the payment-types report counts it by: a gift amount typed
    // settles as a gift tender. True when a word was given.
    bool nameTendersPaid();

    static Result<TicketTender> load(qint64 ticketId);
    // Stores every column above on the ticket, each amount paid with its word (nameTendersPaid), after the
    // checks every tender meets before it is stored (CheckTender); `refused` ends a refusal's message. In
    // the caller's transaction, if any.
    Result<void> store(qint64 ticketId,
                       const QString& refused = QStringLiteral("The payment was not changed.")) const;
};

// What a typed tender amount is taken as: whole cents within one row's range (TypedCents); "Not a Valid
// Value Format." for text that is no amount, and a fraction of a cent, an amount beyond a row's range or
// below zero refused naming its box. Empty text is no amount either: the caller decides what an empty box
// means.
Result<Money> TypedTenderAmount(TenderAmount which, QStringView text);

// The checks a ticket's tender meets before it is stored, in the caller's transaction, on one read of the
// ticket's row and of its customer's balances: no typed amount (the six tenders, the amount tendered, the
// tip and the credit "B" keeps) below zero or beyond one row's range; no more paid by gift certificate or
// package than the customer holds, the amounts the ticket already paid counted as held; and the gift credit
// "B" kept on the ticket not taken back once the customer has spent it. The refusal names the box and the
// balance, or the customer and what was spent, then `refused`; nothing is written.
Result<void> CheckTender(QSqlDatabase& db, qint64 ticketId, const TicketTender& tender,
                         const QString& refused);
// The same on the main connection, before a screen changes anything.
Result<void> CheckTender(qint64 ticketId, const TicketTender& tender, const QString& refused);

// The sale ("$", and the settling "B" and "Clear All" share), one write: stores the tender with its change,
// when the ticket was posted posts it again (so that a ticket re-opened, changed and sold again never
// leaves its earlier version in the ledger), and stores the ticket's totals and change made again from its
// lines (StoreTicketCheckout), which it returns for the checkout tab to show.
Result<TicketCheckout> StoreSale(qint64 ticketId, const TicketTender& tender);

// Post's one write: stores the tender with its change, posts the ticket (PostTicket) and stores its
// totals and change made again from its lines, in one transaction. A ticket that cannot be posted leaves
// the ledger as it was and has its tender and totals stored all the same, with `notPosted` saying why. A
// tender that is refused (CheckTender) stores nothing.
struct PostedTicket {
    TicketCheckout shown; // for the checkout tab to show
    QString notPosted;    // empty when the ticket was posted
};
Result<PostedTicket> StorePost(qint64 ticketId, const TicketTender& tender);

// What the checkout panel shows of a ticket: its totals, its employee, the gift balance stored on it and
// its tender.
struct TicketSale {
    Money allTotal;
    Money subTotal;
    QString employee;
    Money storedBalance;
    // The ticket's customer as a question names them: first and last name, else the customer ID.
    QString customer;
    TicketTender tender; // as stored
};
// Nothing when there is no such ticket.
Result<std::optional<TicketSale>> TicketSaleOf(qint64 ticketId);

// The payment-type options a ticket's stored words choose, as the panel shows each ticket: of the four that
// exclude one another the option PaymentOptionFor gives for the credit card, check and cash words, else
// "Debit Card" (3) for a debit word, else none (-1); "Gift Certificate" (4), which stands alone, exactly
// while the gift word is not empty. A word of blanks is no word.
struct PaymentOptions {
    int exclusive = -1;
    bool giftCertificate = false;
};
PaymentOptions PaymentOptionsFor(const TicketTender& tender);

// The tender words the payment-type options write.
inline const QString kCreditCardWord = QStringLiteral("CreditCard");
inline const QString kCashWord = QStringLiteral("Cash");
inline const QString kCheckWord = QStringLiteral("Check");
inline const QString kDebitCardWord = QStringLiteral("DebitCard");
inline const QString kGiftCertificateWord = QStringLiteral("GiftCertificate");
inline const QString kPackageWord = QStringLiteral("Package Pymnt");

// "B": the change less the tip goes to the customer's gift-certificate cash balance; refused (with the
// reason) when it is not above zero, since a negative amount would lower the customer's gift balance.
Result<Money> ChangeForBalance(const TicketChange& change);

// Whether a cash tender is far above what the ticket asks, more than ten times its total: "Total" confirms
// such an amount before it takes it. Only a ticket with a total above zero asks: beside a return or a
// ticket of no total, any cash would be "ten times" it, and the question would come at every one.
bool CashFarAboveTotal(Money cash, Money allTotal);

// Stores the ticket's "Closed" mark.
Result<void> CloseTicket(qint64 ticketId);

} // namespace braidmere
