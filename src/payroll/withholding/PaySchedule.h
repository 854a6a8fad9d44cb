#pragma once

#include <QString>
#include <QStringList>

namespace braidmere {

// The pay schedules the withholding tables know, by the names the tax-rate settings hold. A name is
// compared whole, character for character: "weekly", "Biweekly" and "Monthly " are none of them.
class PaySchedule {
public:
    // "Weekly", "Bi-Weekly", "Quarterly", "Monthly", "Semi-Monthly", "Semi-Annual", "Annual", "Daily".
    static const QStringList& names();
    static bool isKnown(const QString& name) { return names().contains(name); }
    // The names for a message: "Weekly, Bi-Weekly, ... or Daily".
    static QString listed();
    // How many pay periods of the schedule make a year: Weekly 52, Bi-Weekly 26, Semi-Monthly 24, Monthly
    // 12, Quarterly 4, Semi-Annual 2, Annual 1 and Daily 260 (a working year); 0 for a name not known.
    static int periodsAYear(const QString& name);
};

} // namespace braidmere
