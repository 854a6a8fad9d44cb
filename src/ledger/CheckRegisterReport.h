#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>

namespace braidmere {

// The check register report "CheckReport" ("Report of Checks Paid"): one card per check dated in a range
// (both days whole), by date, and the total paid out on the last page.
class CheckRegisterReport {
public:
    static inline const QString& kName = screens::CheckReport;

    static ReportDefinition layout();
    // The checks dated from the first day to the last; none when the first is after the last.
    static Result<ReportData> data(QDate first, QDate last);
};

} // namespace braidmere
