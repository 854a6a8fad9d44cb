/*
 * Keeps the fixed schedule names and their periods a year in function-local statics built on the
 * first call. isKnown and listed read the name list, while periodsAYear reads a separate hash, so
 * a name added to one must be added to the other too.
 */
#include "payroll/withholding/PaySchedule.h"

#include <QHash>

namespace braidmere {

const QStringList& PaySchedule::names() {
    static const QStringList known{QStringLiteral("Weekly"),       QStringLiteral("Bi-Weekly"),
                                   QStringLiteral("Quarterly"),    QStringLiteral("Monthly"),
                                   QStringLiteral("Semi-Monthly"), QStringLiteral("Semi-Annual"),
                                   QStringLiteral("Annual"),       QStringLiteral("Daily")};
    return known;
}

int PaySchedule::periodsAYear(const QString& name) {
    static const QHash<QString, int> periods{
        {QStringLiteral("Weekly"), 52},       {QStringLiteral("Bi-Weekly"), 26},
        {QStringLiteral("Semi-Monthly"), 24}, {QStringLiteral("Monthly"), 12},
        {QStringLiteral("Quarterly"), 4},     {QStringLiteral("Semi-Annual"), 2},
        {QStringLiteral("Annual"), 1},        {QStringLiteral("Daily"), 260},
    };
    // A name missing from the hash, including one that differs only in case or spacing, gets 0
    // rather than an error.
    return periods.value(name, 0);
}

QString PaySchedule::listed() {
    QStringList all = names();
    // takeLast works on a copy and leaves the static list as it was; the eight names give "Weekly,
    // Bi-Weekly, ..., Annual or Daily".
    const QString last = all.takeLast();
    return all.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace braidmere
