#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// The payables report "DataReport10": one card per invoice due in a range of dates (both days whole),
// with its payee, amounts, payments on account and balance, by due date.
class PayablesReport {
public:
    static inline const QString& kName = screens::DataReport10;

    static ReportDefinition layout();
    // Every column of the invoices due from the first day to the last, by due date and record ID; none
    // when the first day is after the last.
    static Result<ReportData> data(QDate first, QDate last);
};

// The list of the payees of every invoice, "DTRSuppliersPayables" (its rows are the reports menu's).
class SuppliersPayablesReport {
public:
    static inline const QString& kName = screens::DTRSuppliersPayables;

    static ReportDefinition layout();
};

} // namespace braidmere
