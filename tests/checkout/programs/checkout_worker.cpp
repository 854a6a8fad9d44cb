// Another desk at a busy counter, on the database of $BRAIDMERE_HOME, as a copy of the program would work
// while other desks do the same:
//
//     checkout_worker sell <desk> <checkouts> <customer> <product> <service>
//     checkout_worker gift <ticket>
//
// "sell" rings up and sells tickets as fast as it can. Each checkout is the front desk's whole round: a
// new ticket for the customer, a product line and a service line, the cash tender of the ticket's total,
// the sale's closing mark, and Post. Prints each step that failed on standard error and the tickets it
// made on standard output, one number a line; exits 0 when every step of every checkout was done.
//
// "gift" sells one ticket paid whole by gift certificate, the moment a line arrives on standard input
// (so that two desks can be started together): prints "sold" and exits 0, or prints the refusal on
// standard error and exits 3.
#include "checkout/PostTicket.h"
#include "checkout/TicketTender.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/TicketCreation.h"
#include "tickets/TicketLines.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace braidmere;

namespace {

Result<Money> ticketTotal(qint64 id) {
    const Result<QVariant> total =
        ReadValue(GetConnection(), {QStringLiteral("SELECT AllTotal FROM Orders WHERE TicketID = ?"), {id}});
    if (!total)
        return Failure{total.error()};
    if (!total.value().isValid())
        return Failure{QStringLiteral("no ticket %1").arg(id)};
    return values::storedMoney(total.value());
}

// Pays the ticket's total with the one tender `word` names and sells it, as "$" does.
Result<void> sell(qint64 id, const QString& word, TenderAmount paidWith) {
    const Result<Money> allTotal = ticketTotal(id);
    if (!allTotal)
        return Failure{QStringLiteral("total: ") + allTotal.error()};
    Result<TicketTender> tender = TicketTender::load(id);
    if (!tender)
        return Failure{QStringLiteral("tender: ") + tender.error()};
    TicketTender& paid = tender.value();
    if (paidWith == TenderAmount::Cash)
        paid.cash = word;
    else
        paid.giftCertificate = word;
    paid.amount(paidWith) = allTotal.value();
    paid.tendered = paid.tenderTotal();
    paid.settle(allTotal.value());
    if (Result<void> sold = paid.store(id); !sold)
        return Failure{QStringLiteral("sale: ") + sold.error()};
    if (Result<void> closed = CloseTicket(id); !closed)
        return Failure{QStringLiteral("closing mark: ") + closed.error()};
    return success();
}

// One checkout; the step that failed and why.
Result<qint64> checkout(const QString& customer, qint64 product, qint64 service) {
    const Result<qint64> ticket = CreateTicket(
        {.customerId = customer, .orderDate = QDate(2026, 3, 14), .employee = QStringLiteral("HOUSE")});
    if (!ticket)
        return Failure{QStringLiteral("ticket: ") + ticket.error()};
    const qint64 id = ticket.value();
    if (Result<qint64> line = AddTicketLine(ItemKind::Product, {id, product, QStringLiteral("1"), QString()});
        !line)
        return Failure{QStringLiteral("product line: ") + line.error()};
    if (Result<qint64> line =
            AddTicketLine(ItemKind::Service, {id, service, QStringLiteral("1"), QStringLiteral("10")});
        !line)
        return Failure{QStringLiteral("service line: ") + line.error()};
    if (Result<void> sold = sell(id, kCashWord, TenderAmount::Cash); !sold)
        return Failure{sold.error()};
    if (Result<int> posted = PostTicket(id); !posted)
        return Failure{QStringLiteral("post: ") + posted.error()};
    return id;
}

int usage() {
    std::fprintf(stderr, "usage: checkout_worker sell <desk> <checkouts> <customer> <product> <service>\n"
                         "       checkout_worker gift <ticket>\n");
    return 2;
}

int sellMany(const QStringList& arguments) {
    bool counted = false;
    const QString desk = arguments.value(2);
    const int checkouts = arguments.value(3).toInt(&counted);
    const QString customer = arguments.value(4);
    const qint64 product = arguments.value(5).toLongLong();
    const qint64 service = arguments.value(6).toLongLong();
    if (desk.isEmpty() || !counted || checkouts < 1 || customer.isEmpty() || product < 1 || service < 1)
        return usage();
    int failed = 0;
    for (int i = 1; i <= checkouts; ++i) {
        const Result<qint64> done = checkout(customer, product, service);
        if (!done) {
            std::fprintf(stderr, "%s checkout %d, %s\n", qUtf8Printable(desk), i,
                         qUtf8Printable(done.error()));
            ++failed;
            continue;
        }
        std::printf("%lld\n", done.value());
    }
    return failed == 0 ? 0 : 1;
}

int sellByGift(const QStringList& arguments) {
    const qint64 ticket = arguments.value(2).toLongLong();
    if (ticket < 1)
        return usage();
    char go[16];
    if (!std::fgets(go, sizeof go, stdin))
        return usage();
    if (Result<void> sold = sell(ticket, kGiftCertificateWord, TenderAmount::GiftCertificate); !sold) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(sold.error()));
        return 3;
    }
    std::printf("sold\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    if (mode != QStringLiteral("sell") && mode != QStringLiteral("gift"))
        return usage();
    if (Result<void> opened = OpenConnections(); !opened) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(opened.error()));
        return 1;
    }
    const int exitCode = mode == QStringLiteral("sell") ? sellMany(arguments) : sellByGift(arguments);
    CloseConnections();
    return exitCode;
}
