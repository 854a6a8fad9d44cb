/*
 * Gathers what a printed receipt shows for one ticket and chooses the printer it goes to.
 * Receipt::load reads the Orders row, then reads the ticket's lines once. It splits those lines
 * into product and service rows and works the panel totals out from the same lines. Last, it loads
 * the tender separately. Any read that fails, or a ticket that is missing, stops the load with a
 * failure.
 */
#include "checkout/Receipt.h"

#include "core/Dates.h"
#include "core/Decimal.h"
#include "core/TypedValues.h"
#include "data/Connections.h"
#include "data/DataAccess.h"
#include "tickets/LinesOfTickets.h"
#include "tickets/TicketTotals.h"

#include <cstddef>

namespace braidmere {

namespace {

// A quantity as a number prints: a blank for the sign, the shortest digits, a trailing blank.
QString quantityText(const QVariant& value) {
    // A stored quantity that cannot be read counts as the default Quantity. The sign is printed
    // apart from the digits: a negative gets "-", anything else a blank, and the digits always
    // show the magnitude.
    const qint64 units = Quantity::fromStored(value).value_or(Quantity()).units();
    return (units < 0 ? QStringLiteral("-") : QStringLiteral(" ")) +
           Quantity::fromUnits(units < 0 ? -units : units).toText() + QStringLiteral(" ");
}

} // namespace

Result<Receipt> Receipt::load(qint64 ticketId) {
    QSqlDatabase db = GetConnection();
    static const QString ticketRow =
        QStringLiteral("SELECT CustomerID, EmployeeID1, ShipName, OrderDate FROM Orders WHERE TicketID = ?");
    Receipt receipt;
    bool found = false;
    const Result<void> ticket = Read(db, {ticketRow, {ticketId}}, [&](const DataRow& t) {
        found = true;
        receipt.customerId = t.value(0).toString();
        receipt.employee = t.value(1).toString();
        receipt.customerName = t.value(2).toString();
        receipt.orderDate = dates::fromIso(t.value(3).toString()).value_or(QDate());
        return false;
    });
    if (!ticket)
        return Failure{ticket.error()};
    // Read can succeed without returning a row, so found is the only sign that the ticket exists.
    if (!found)
        return Failure{QStringLiteral("There is no ticket %1.").arg(ticketId)};
    receipt.ticketId = ticketId;

    // The ticket's lines, read once: the rows printed, and the panel's sums worked out from them.
    const Result<LinesOfTicket> lines =
        ReadTicketLines(db, ticketId, {.name = NameInFailure::Nothing, .keepStored = true});
    if (!lines)
        return Failure{lines.error()};
    const LinesOfTicket& read = lines.value();
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        // Only product rows carry a back-bar price; service rows get a zero Money.
        const bool product = read.lines[i].kind == ItemKind::Product;
        (product ? receipt.products : receipt.services)
            .push_back(
                {quantityText(read.storedValue(i, LineColumn::QuantitySold)),
                 read.storedValue(i, LineColumn::Name).toString(),
                 values::storedMoney(read.storedValue(i, LineColumn::SalesPrice)),
                 product ? values::storedMoney(read.storedValue(i, LineColumn::WholesalePrice)) : Money()});
    }
    // The totals come from the same lines that are printed, so the panel and the rows cannot
    // disagree.
    const Result<TicketTotals> totals = TicketTotals::fromLines(read.lines);
    if (!totals)
        return Failure{totals.error()};
    receipt.panel = TicketPanel::of(read.lines, totals.value());
    // The total the customer was shown and charged: the sum of the printed rows, which the ticket's
    // stored total equals once it has been totalled in cents.
    receipt.allTotal = receipt.panel.productTotal + receipt.panel.serviceTotal + receipt.panel.backBarTotal;
    // The tender is read apart from the ticket row, through TicketTender::load.
    Result<TicketTender> tender = TicketTender::load(ticketId);
    if (!tender)
        return Failure{tender.error()};
    receipt.tender = tender.value();
    return receipt;
}

const QStringList& receiptPrinterModels() {
    static const QStringList models{
        QStringLiteral("EPSON TM-U200B No cut"), QStringLiteral("EPSON TM-T88II"),
        QStringLiteral("EPSON TM-T88III"),       QStringLiteral("EPSON TM-T88"),
        QStringLiteral("Epson TM-U220D"),        QStringLiteral("Star TSP-600"),
        QStringLiteral("Star TSP-700"),          QStringLiteral("Star TSP-100FuturePrnt")};
    return models;
}

// A configured name, once trimmed, wins. Otherwise every match overwrites chosen, so the last
// match is kept. For example, installed {"Star TSP-700", "Office", "EPSON TM-T88"} gives "EPSON
// TM-T88". If nothing matches, the result is empty.
QString ChooseReceiptPrinter(const QStringList& installed, const QString& configured) {
    if (!configured.trimmed().isEmpty())
        return configured.trimmed();
    QString chosen;
    for (const QString& name : installed) {
        if (receiptPrinterModels().contains(name, Qt::CaseSensitive))
            chosen = name;
    }
    return chosen;
}

} // namespace braidmere
