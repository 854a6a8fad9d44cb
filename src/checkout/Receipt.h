#pragma once

#include "checkout/TicketTender.h"
#include "core/Money.h"
#include "core/Result.h"
#include "tickets/TicketPanel.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace braidmere {

// What the receipt prints of one ticket: the ticket row, every service line then every product line,
// the panel's sub-totals and taxes and the tender panel, as stored.
struct Receipt {
    struct Line {
        QString quantity; // as a number prints: " 2 "
        QString name;
        Money price;
        Money backBar; // product lines only
    };

    qint64 ticketId = 0;
    QString customerId;
    QString employee;
    QString customerName;
    QDate orderDate;
    std::vector<Line> services;
    std::vector<Line> products;
    TicketPanel panel;
    Money allTotal;
    TicketTender tender;

    static Result<Receipt> load(qint64 ticketId);
};

// The receipt printer models, matched against a printer's name exactly.
const QStringList& receiptPrinterModels();

// The printer a receipt goes to: the one named in the settings when there is one, else the last of the
// installed printers (in the system's order) whose name is one of the models; empty for the default
// printer.
QString ChooseReceiptPrinter(const QStringList& installed, const QString& configured);

} // namespace braidmere
