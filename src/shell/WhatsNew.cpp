/*
 * Builds the fixed "what's new" message by joining its eleven lines, each followed by CR LF.
 */
#include "shell/WhatsNew.h"

#include <QStringList>

namespace braidmere {

QString WhatsNew::text() {
    // Static, so the list is built once, on the first call.
    static const QStringList lines = {
        QStringLiteral("Whats New."),
        QStringLiteral("1.Referral and Customer database have been moved to reports."),
        QStringLiteral("2.Add and view/edit children have been added."),
        QStringLiteral("3.Birthday's of customer and children by birthmonth are on reports."),
        QStringLiteral("4.Reports have been organized by section."),
        QStringLiteral("5.New graphics , new colors and easily find opened and closed tickets using the "
                       "magnifying glass button"),
        QStringLiteral("6.New Login with assignment of passwords to different areas of the program."),
        QStringLiteral("7.PO's now available for inventory."),
        QStringLiteral(
            "8.Tickets Lock after closing to prevent users from adding to already closed tickets."),
        QStringLiteral("9.New Database Backup system added. See support link at Corvanta"),
        QStringLiteral("10.Autocomplete lookup for Customers."),
    };
    QString text;
    // Every line gets CR LF, the last one too, so the text always ends in a line break. For
    // example, the first two lines give "Whats New.\r\n1.Referral and ...reports.\r\n".
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace braidmere
