#pragma once

#include "core/Result.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

// What the ledger's date-range reports share: their page, their report header (title, the range line
// lblFor, page number and count, the date), their page footer, and the range as their statements bind it.
namespace braidmere::ledgerreports {

// Landscape, half-inch margins, maximized, with the window title "Braidmere - <name> (DataReport)".
ReportDefinition rangeReport(const QString& name, const QString& title);
// The column headings under a rule and over a navy bar, as every range report's page header has them.
ReportSection pageHeader(std::vector<ReportItem> headings);
// Sums of fields, each right-aligned at its left edge at this height of a band (boxed in a report footer).
struct SumColumn {
    const char* field;
    int left;
};
void addSums(std::vector<ReportItem>& items, std::initializer_list<SumColumn> columns, int width, int top,
             bool boxed);
// "For Transactions Between: <first> and <last>", both M/d/yyyy, in the report header's lblFor.
Result<ReportDefinition> withRange(ReportDefinition report, QDate from, QDate to);
// The values a statement binds for ledger rows dated from the first day to the last, both whole.
QVariantList rangeValues(QDate from, QDate to);
// Each row's balance, its deposit less its withdrawal, as a column of the rows.
void addBalance(ReportData& rows, const QString& deposit, const QString& withdrawal);
// Each parent row's number of children as a column of the parents.
void addChildCount(ReportData& parents, const QString& name);

} // namespace braidmere::ledgerreports
