#pragma once

#include "checkout/PrepaidBalances.h"
#include "core/Result.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <vector>

namespace braidmere {

// What the gift certificate and the package balances reports share. For each customer with tickets (or
// one customer) a line of the customer's all-time figures; under it the customer's tickets of a date
// range with their amounts, the range's total of each amount and the customer's all-time totals; the
// totals over every customer close the report. A report names what it shows in a Design; the bands, the
// places and the reading of the rows are the same for both.
class BalancesReport {
public:
    enum class Shows { Text, Date, Money };
    // A value of the customer line, under its heading.
    struct Column {
        const char* heading;
        const char* field;
        int left;
        int width;
        rpt::Align align = rpt::Align::Left;
        Shows shows = Shows::Text;
    };
    // An amount of each ticket, a money column of Orders; the customer's footer totals it over the range
    // with the function named `total`.
    struct Amount {
        const char* heading;
        const char* field;
        int left;
        const char* total;
    };
    // A labelled all-time total of the customer's footer.
    struct Total {
        const char* caption;
        const char* field;
    };
    // A labelled total over every customer, summed by the function named `function`.
    struct GrandTotal {
        const char* caption;
        const char* function;
        const char* field;
    };
    struct Design {
        QString name;
        QString title;
        QString heading;     // the page header's
        QString headingName; // the heading item's name, where it has one
        std::vector<Column> columns;
        QColor ticketBand; // behind the tickets' headings
        std::vector<Amount> amounts;
        int customerNameWidth; // the customer's name beside the range's totals
        std::vector<Total> totals;
        std::vector<GrandTotal> grandTotals;
        // The customer level's columns, and a customer's values in that order.
        QStringList customerColumns;
        std::function<QVariantList(const PrepaidBalance&)> customerRow;
    };

    // The layout, opened maximized; the report footer is the band "ReportFooter", the tickets' lines the
    // band "Details".
    static ReportDefinition layout(const Design& design);
    // The layout for one customer, or for every customer (an empty ID): the totals over every customer mean
    // nothing for one.
    static Result<ReportDefinition> layoutFor(ReportDefinition report, const QString& customerId);
    // The customer level, one customer or, with an empty ID, every customer with tickets; under each its
    // tickets dated from the first day to the last, both whole (CustomerID, OrderDate, TicketID and the
    // amounts). The range selects the tickets listed, never the balance.
    static Result<ReportData> data(const Design& design, const QString& customerId, QDate from, QDate to);
};

} // namespace braidmere
