/*
 * Makes the bulk e-mail screen's choices from plain values, so the screen only applies the
 * results: it counts a send's addresses against kMostAddresses, takes selected rows into the
 * address box, and appends attachment paths.
 */
#include "mail/BulkMail.h"

#include <algorithm>

namespace braidmere {

int BulkMail::addressCount(const QString& bcc, const QString& to) {
    // The two texts are joined with no separator, so "a;b" and "c" count 2. Two empty texts still
    // count 1.
    return int((bcc + to).count(u';')) + 1;
}

QString BulkMail::tooManyText(int count) {
    return QStringLiteral("You have entered %1 e-mails. Please remove %2 of them.")
        .arg(count)
        .arg(count - kMostAddresses);
}

BulkMail::Taken BulkMail::takeAddresses(const QString& box, QList<int> selectedRows,
                                        const std::function<QString(int row)>& addressOf) {
    // Rows are sorted so the first kMostAddresses by position are taken, whatever order they were
    // selected in.
    std::sort(selectedRows.begin(), selectedRows.end());
    Taken taken{box, {}};
    int rows = 0;
    for (const int row : std::as_const(selectedRows)) {
        // A row with no address still uses up one of the kMostAddresses places, because it is
        // counted before its address is read.
        if (rows >= kMostAddresses) {
            taken.deselect << row;
            continue;
        }
        ++rows;
        const QString address = addressOf(row);
        if (address.isEmpty())
            continue;
        taken.box = taken.box.isEmpty() ? address : taken.box + u';' + address;
    }
    return taken;
}

QString BulkMail::addPaths(const QString& box, const QStringList& paths) {
    QString joined = box;
    for (const QString& path : paths)
        joined = joined.isEmpty() ? path : joined + u';' + path;
    return joined;
}

} // namespace braidmere
