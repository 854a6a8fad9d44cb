#include "checkout/TicketTender.h"

#include "checkout/PostTicket.h"
#include "core/TypedEntry.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/TransactionScope.h"
#include "tickets/GiftCredit.h"

#include <array>
#include <optional>
#include <utility>

namespace braidmere {

namespace {

const QString kColumns = QStringLiteral(
    "CreditCard, Cash, \"Check\", DebitCard, PaymentGiftCertificate, PaymentPkg, CreditCardAMT, CashAMT, "
    "CheckAMT, DebitAMT, PaymentGiftCertificateAMT, PaymentPkgAmt, AmountTendered, Tips, Change, ChangeDue, "
    "CashBalance");

const QString kNotChanged = QStringLiteral("The payment was not changed.");

// The amounts a person types, none ever below zero, each with the caption of its box.
struct TypedAmount {
    TenderAmount amount;
    const char* caption;
};
constexpr std::array<TypedAmount, 9> kTypedAmounts{{
    {TenderAmount::CreditCard, "Credit Card Amount"},
    {TenderAmount::Cash, "Cash Amount"},
    {TenderAmount::Check, "Check Amount"},
    {TenderAmount::DebitCard, "Debit Amount"},
    {TenderAmount::GiftCertificate, "Gift Certificate Amount"},
    {TenderAmount::Package, "Redeem Pkg Amt"},
    {TenderAmount::CashBalance, "Gift Cert Cash Balance"},
    // A negative tendered amount or tip would raise the change "B" keeps as gift credit.
    {TenderAmount::Tendered, "Amount Tendered"},
    {TenderAmount::Tips, "Tip Amount"},
}};

QString belowZero(const char* caption, const QString& refused) {
    return QStringLiteral("The %1 may not be below zero. %2").arg(QLatin1String(caption), refused);
}

// The tender's columns stored on the ticket after its checks, in the caller's transaction (a failure
// leaves it to the caller to roll back).
Result<void> storeTender(QSqlDatabase& db, qint64 ticketId, const TicketTender& given,
                         const QString& refused) {
    // Whoever stores a tender, an amount goes with its word.
    TicketTender tender = given;
    tender.nameTendersPaid();
    // Checked in the transaction that stores it, so that two desks cannot spend one balance twice.
    if (Result<void> checked = CheckTender(db, ticketId, tender, refused); !checked)
        return checked;
    static const QString sql = [] {
        QStringList sets;
        for (const QString& column : kColumns.split(QStringLiteral(", ")))
            sets << column + QStringLiteral(" = ?");
        return QStringLiteral("UPDATE Orders SET %1 WHERE TicketID = ?").arg(sets.join(QStringLiteral(", ")));
    }();
    // An unused tender keeps an empty word, as the boxes show it.
    const Result<Written> update = Write(
        db, {sql,
             {tender.creditCard, tender.cash, tender.check, tender.debitCard, tender.giftCertificate,
              tender.package, tender.creditCardAmount.units(), tender.cashAmount.units(),
              tender.checkAmount.units(), tender.debitAmount.units(), tender.giftCertificateAmount.units(),
              tender.packageAmount.units(), tender.tendered.units(), tender.tips.units(),
              tender.change.units(), tender.changeDue.units(), tender.cashBalance.units(), ticketId}});
    if (!update)
        return Failure{update.error()};
    if (update.value().changed != 1)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    return success();
}

// Which of the tender's writes post the ticket: Post always, the sale only a ticket that was posted (so
// that one re-opened, changed and sold again never leaves its earlier version in the ledger).
enum class Posting { None, Again, Always };

// The tender stored, the ticket posted as `posting` says, and its totals and change stored again from its
// lines, in one transaction: one commit to wait for. Any failure rolls all of it back; `postFailed` is
// raised when the post was what failed.
Result<TicketCheckout> storeWithTotals(qint64 ticketId, const TicketTender& tender, Posting posting,
                                       bool* postFailed = nullptr) {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    if (Result<void> stored = storeTender(db, ticketId, tender, kNotChanged); !stored)
        return stored.failure();
    bool post = posting == Posting::Always;
    if (posting == Posting::Again) {
        const Result<bool> posted = IsTicketPosted(db, ticketId);
        if (!posted)
            return Failure{posted.error()};
        post = posted.value();
    }
    // A post works the ticket's lines and totals out once: its rows and the totals stored are made from
    // that one reading.
    std::optional<TicketCheckout> posted;
    if (post) {
        Result<TicketToPost> ticket = ReadTicketToPost(db, ticketId);
        Result<int> rows = ticket ? PostTicketRows(db, ticket.value()) : Result<int>(ticket.failure());
        if (!rows) {
            if (postFailed)
                *postFailed = true;
            return Failure{rows.error()};
        }
        posted = std::move(ticket.value().checkout);
    }
    // The change is made from the amount tendered and the tip just stored.
    Result<TicketCheckout> shown =
        posted ? StoreTicketCheckout(db, std::move(*posted), tender.tendered, tender.tips)
               : StoreTicketCheckout(db, ticketId, tender.tendered, tender.tips);
    if (!shown)
        return shown;
    if (Result<void> committed = scope.commit(); !committed)
        return Failure{committed.error()};
    return shown;
}

// A ticket's tender from a row holding kColumns, in their order, from column `first` on.
TicketTender tenderFrom(const DataRow& row, int first) {
    TicketTender t;
    std::array<QString*, 6> words{&t.creditCard,      &t.cash,   &t.check, &t.debitCard,
                                  &t.giftCertificate, &t.package};
    for (int i = 0; i < 6; ++i)
        *words[size_t(i)] = row.text(first + i);
    std::array<Money*, 11> amounts{
        &t.creditCardAmount, &t.cashAmount, &t.checkAmount, &t.debitAmount, &t.giftCertificateAmount,
        &t.packageAmount,    &t.tendered,   &t.tips,        &t.change,      &t.changeDue,
        &t.cashBalance};
    for (int i = 0; i < 11; ++i)
        *amounts[size_t(i)] = values::storedMoney(row.value(first + 6 + i));
    return t;
}

} // namespace

Money& TicketTender::amount(TenderAmount which) {
    switch (which) {
    case TenderAmount::CreditCard:
        return creditCardAmount;
    case TenderAmount::Cash:
        return cashAmount;
    case TenderAmount::Check:
        return checkAmount;
    case TenderAmount::DebitCard:
        return debitAmount;
    case TenderAmount::GiftCertificate:
        return giftCertificateAmount;
    case TenderAmount::Package:
        return packageAmount;
    case TenderAmount::Tendered:
        return tendered;
    case TenderAmount::Tips:
        return tips;
    case TenderAmount::Change:
        return change;
    case TenderAmount::ChangeDue:
        return changeDue;
    case TenderAmount::CashBalance:
        break;
    }
    return cashBalance;
}

Money TicketTender::tenderTotal() const {
    return creditCardAmount + cashAmount + checkAmount + debitAmount + giftCertificateAmount + packageAmount;
}

TicketChange TicketTender::settle(Money allTotal) {
    const TicketChange settled = TicketChange::compute(allTotal, tendered, tips);
    change = settled.change;
    changeDue = settled.changeDue;
    return settled;
}

bool TicketTender::nameTendersPaid() {
    struct Paid {
        QString TicketTender::*word;
        Money TicketTender::*amount;
        const QString& name;
    };
    const Paid tenders[] = {
        {&TicketTender::creditCard, &TicketTender::creditCardAmount, kCreditCardWord},
        {&TicketTender::cash, &TicketTender::cashAmount, kCashWord},
        {&TicketTender::check, &TicketTender::checkAmount, kCheckWord},
        {&TicketTender::debitCard, &TicketTender::debitAmount, kDebitCardWord},
        {&TicketTender::giftCertificate, &TicketTender::giftCertificateAmount, kGiftCertificateWord},
        {&TicketTender::package, &TicketTender::packageAmount, kPackageWord},
    };
    bool named = false;
    for (const Paid& paid : tenders) {
        if ((this->*paid.amount).isZero() || !(this->*paid.word).trimmed().isEmpty())
            continue;
        this->*paid.word = paid.name;
        named = true;
    }
    return named;
}

PaymentOptions PaymentOptionsFor(const TicketTender& tender) {
    PaymentOptions options;
    options.exclusive = PaymentOptionFor(tender.creditCard.trimmed(), tender.check.trimmed(),
                                         tender.cash.trimmed(), QString());
    if (options.exclusive < 0 && !tender.debitCard.trimmed().isEmpty())
        options.exclusive = 3;
    options.giftCertificate = !tender.giftCertificate.trimmed().isEmpty();
    return options;
}

Result<TicketTender> TicketTender::load(qint64 ticketId) {
    std::optional<TicketTender> found;
    const Result<void> read =
        Read(GetConnection(),
             {QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(kColumns), {ticketId}},
             [&](const DataRow& row) {
                 found = tenderFrom(row, 0);
                 return false;
             });
    if (!read)
        return Failure{read.error()};
    if (!found)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    return *found;
}

Result<std::optional<TicketSale>> TicketSaleOf(qint64 ticketId) {
    // The tender is read with the rest: the panel shows both from one read of the ticket's row.
    static const QString sql =
        QStringLiteral("SELECT o.AllTotal, o.SubTotal, o.EmployeeID1, o.StoredBalance, o.CustomerID, "
                       "c.ContactName, c.CompanyName, o.%1 FROM Orders AS o LEFT JOIN Customers AS c ON "
                       "c.CustomerID = o.CustomerID WHERE o.TicketID = ?")
            .arg(kColumns.split(QStringLiteral(", ")).join(QStringLiteral(", o.")));
    std::optional<TicketSale> found;
    const Result<void> read = Read(GetConnection(), {sql, {ticketId}}, [&](const DataRow& row) {
        TicketSale sale{values::storedMoney(row.value(0)),
                        values::storedMoney(row.value(1)),
                        row.text(2),
                        values::storedMoney(row.value(3)),
                        {},
                        tenderFrom(row, 7)};
        sale.customer = (row.text(5).trimmed() + u' ' + row.text(6).trimmed()).trimmed();
        if (sale.customer.isEmpty())
            sale.customer = row.text(4);
        found = sale;
        return false;
    });
    if (!read)
        return Failure{read.error()};
    return found;
}

Result<void> CheckTender(QSqlDatabase& db, qint64 ticketId, const TicketTender& tender,
                         const QString& refused) {
    for (const TypedAmount& typed : kTypedAmounts) {
        const Money amount = tender.amount(typed.amount);
        if (amount.isNegative())
            return Failure{belowZero(typed.caption, refused)};
        // The amount tendered is the sum of six boxes, each within a row's range: the sum may not be.
        if (!WithinRowRange(amount))
            return Failure{BeyondRowText(QString::fromLatin1(typed.caption)) + u' ' + refused};
    }
    // The ticket's row and its customer's balances are read once for every check below.
    const Result<std::optional<TicketPrepaid>> read = ReadTicketPrepaid(db, ticketId);
    if (!read)
        return Failure{read.error()};
    if (!read.value())
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    const TicketPrepaid& stored = *read.value();
    // What this ticket already paid from the balance counts in it: only more than that is spent now.
    const Money moreGift = tender.giftCertificateAmount - stored.giftPaid;
    const Money morePackage = tender.packageAmount - stored.packagePaid;
    const std::optional<Money> takenBack =
        GiftCreditTakenBack(stored, tender.cashBalance, tender.giftCertificateAmount);
    if (moreGift <= Money() && morePackage <= Money() && !takenBack)
        return success();
    const Result<std::optional<CustomerPrepaid>> customer = ReadCustomerPrepaid(db, stored.customerId);
    if (!customer)
        return Failure{customer.error()};
    // A customer not on file holds nothing to spend.
    const CustomerPrepaid held = customer.value().value_or(CustomerPrepaid{});
    const QString name =
        held.lastName.trimmed().isEmpty() ? stored.customerId.toString() : held.lastName.trimmed();
    const auto refuse = [&](const char* caption, Money asked, const char* kind, Money balance) {
        return Failure{QStringLiteral("The %1 of %2 is more than the %3 balance of %4 that %5 holds. %6")
                           .arg(QLatin1String(caption), asked.toCurrency(), QLatin1String(kind),
                                balance.toCurrency(), name, refused)};
    };
    if (moreGift > Money() && moreGift > held.giftBalance)
        return refuse("Gift Certificate Amount", moreGift, "gift", held.giftBalance);
    if (morePackage > Money() && morePackage > held.packageBalance)
        return refuse("Redeem Pkg Amt", morePackage, "package", held.packageBalance);
    if (takenBack)
        return KeepsSpentGiftCredit(customer.value(), stored.customerId, ticketId, *takenBack, refused);
    return success();
}

Result<void> TicketTender::store(qint64 ticketId, const QString& refused) const {
    QSqlDatabase db = GetConnection();
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    if (Result<void> stored = storeTender(db, ticketId, *this, refused); !stored)
        return stored;
    return scope.commit();
}

Result<Money> TypedTenderAmount(TenderAmount which, QStringView text) {
    if (!Money::parse(text))
        return Failure{QStringLiteral("Not a Valid Value Format.")};
    const char* caption = "Amount";
    for (const TypedAmount& t : kTypedAmounts) {
        if (t.amount == which)
            caption = t.caption;
    }
    // Whole cents within one row's range, as every money box takes them: a billion in cash would be stored
    // and counted in the day's drawer, and "-0.001" would be taken as $0.00 without a word.
    const Result<Money> cents = TypedCents(text, QString::fromLatin1(caption));
    if (!cents)
        return Failure{cents.error() + u' ' + kNotChanged};
    if (cents.value().isNegative())
        return Failure{belowZero(caption, kNotChanged)};
    return cents;
}

Result<void> CheckTender(qint64 ticketId, const TicketTender& tender, const QString& refused) {
    QSqlDatabase db = GetConnection();
    return CheckTender(db, ticketId, tender, refused);
}

Result<TicketCheckout> StoreSale(qint64 ticketId, const TicketTender& tender) {
    return storeWithTotals(ticketId, tender, Posting::Again);
}

Result<PostedTicket> StorePost(qint64 ticketId, const TicketTender& tender) {
    bool postFailed = false;
    Result<TicketCheckout> shown = storeWithTotals(ticketId, tender, Posting::Always, &postFailed);
    if (shown)
        return PostedTicket{std::move(shown.value()), {}};
    if (!postFailed)
        return shown.failure();
    // A ticket that cannot be posted leaves the ledger as it was; its tender and totals are stored all the
    // same, as the panel holds them.
    const QString notPosted = shown.error();
    shown = storeWithTotals(ticketId, tender, Posting::None);
    if (!shown)
        return shown.failure();
    return PostedTicket{std::move(shown.value()), notPosted};
}

Result<Money> ChangeForBalance(const TicketChange& change) {
    if (change.changeDue <= Money())
        return Failure{
            QStringLiteral("There is no change to keep on the customer's balance: the change less the "
                           "tip is %1.")
                .arg(change.changeDue.toCurrency())};
    return change.changeDue;
}

bool CashFarAboveTotal(Money cash, Money allTotal) {
    return allTotal > Money() && cash > allTotal * 10;
}

Result<void> CloseTicket(qint64 ticketId) {
    static const QString close = QStringLiteral("UPDATE Orders SET Memo = 'Closed' WHERE TicketID = ?");
    const Result<Written> update = Write(GetConnection(), {close, {ticketId}});
    if (!update)
        return Failure{update.error()};
    if (update.value().changed != 1)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    return success();
}

} // namespace braidmere
