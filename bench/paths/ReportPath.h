#pragma once

#include "BenchPaths.h"

#include "report/ReportData.h"
#include "report/ReportDefinition.h"
#include "report/StreamedRows.h"

#include <QString>

#include <functional>

namespace braidmere::bench {

// A report's path, as its screen runs it: one figure from the command to its first page painted in its
// window, held to kReportMs; beside it its parts, the rows its rules read (against the report's statements
// run bare) and the window made.
struct ReportPath {
    QString name;  // the runs: "<name>/ours" and "<name>/floor"
    QString key;   // the laps: "<key>.data", "<key>.open", "<key>.whole"
    QString title; // "gift balances report, every customer"
    std::function<Result<ReportData>()> rows;
    std::function<ReportDefinition()> layout;
    // What the rows read must hold (their count, as the salon has them); nothing to check when not given.
    std::function<Result<void>(const ReportData&)> check = {};
    // The report's statements bare, every row read; a fault throws BareError.
    std::function<void()> floor;
    // It lists what grows with the salon's history (every customer with tickets), not a fixed span.
    bool showsHistory = false;
};

void addReportPath(Paths& paths, ReportPath path);

// A report whose rows are read as it is laid out (StreamedRows), as its screen runs it: one figure from the
// command to its first page painted in its window, held to kReportMs, beside the least SQL that shows that
// page, bare (no ratio: the first page is a few rows whatever the range).
struct StreamedReportPath {
    QString name;  // the runs and their laps: "<name>/ours" and "<name>/floor"
    QString title; // "products sold by dates report, the last year"
    std::function<Result<StreamedRows>()> rows;
    std::function<Result<ReportDefinition>()> layout;
    std::function<void()> floor;
};

void addStreamedReportPath(Paths& paths, StreamedReportPath path);

// A report over a whole table (StreamedRows), timed under `key` from the command to its first page painted
// in its window: its rows' read started and the first page laid out; its rows are never all read first,
// nor counted.
Result<void> timeStreamedReport(Laps& laps, const QString& key,
                                const std::function<Result<ReportDefinition>()>& layout,
                                const std::function<Result<StreamedRows>()>& rows);

} // namespace braidmere::bench
