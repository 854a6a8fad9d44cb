#pragma once

#include "BenchPaths.h"

#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QString>

#include <functional>

namespace braidmere::bench {

// A report's path, as its screen runs it: the rows its rules read, then its window opened on them and
// painted (which counts the pages and paints those in view); beside the report's statements run bare.
// It makes three lines, each held to kReportMs: "<title>: rows" against the floor, "<title>: window
// opened" (Qt's work alone) and "<title>: in all", the rows and the window, against the floor.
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
};

void addReportPath(Paths& paths, ReportPath path);

} // namespace braidmere::bench
