#include "payroll/withholding/PaySchedule.h"

namespace braidmere {

const QStringList& PaySchedule::names() {
    static const QStringList known{QStringLiteral("Weekly"),       QStringLiteral("Bi-Weekly"),
                                   QStringLiteral("Quarterly"),    QStringLiteral("Monthly"),
                                   QStringLiteral("Semi-Monthly"), QStringLiteral("Semi-Annual"),
                                   QStringLiteral("Annual"),       QStringLiteral("Daily")};
    return known;
}

QString PaySchedule::listed() {
    QStringList all = names();
    const QString last = all.takeLast();
    return all.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace braidmere
