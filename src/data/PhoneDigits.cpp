/*
 * Strips a phone text down to its ASCII digits and reverses them. It also brings every Customers
 * row's two digit columns in line with its Phone. FillCustomers first reads every row and collects
 * only those whose stored columns differ from what digits() and reversed() give now. It then
 * updates each collected row by rowid. A read or write failure returns at once with its error;
 * success gives the number of rows rewritten.
 */
#include "data/PhoneDigits.h"

#include "data/DataAccess.h"

#include <QList>

#include <algorithm>

namespace braidmere::phonedigits {

QString digits(const QString& phone) {
    QString kept;
    // Reserving the input's length covers the longest possible result, a text that is all digits.
    kept.reserve(phone.size());
    for (const QChar c : phone) {
        // Only ASCII digits: other scripts' digits are not what a phone pad dials.
        if (c >= u'0' && c <= u'9')
            kept.append(c);
    }
    return kept;
}

QString reversed(const QString& digitsInOrder) {
    QString back = digitsInOrder;
    // Reversing UTF-16 units is exact for the one-unit ASCII digits that digits() gives: "123"
    // becomes "321".
    std::reverse(back.begin(), back.end());
    return back;
}

Result<int> FillCustomers(QSqlDatabase db) {
    struct Row {
        qint64 rowId;
        QString digits;
    };
    // Stale rows are only gathered while Read runs; every UPDATE happens after Read has returned.
    QList<Row> stale;
    const Result<void> read =
        Read(db, {QStringLiteral("SELECT rowid, Phone, PhoneDigits, PhoneDigitsReversed FROM Customers")},
             [&stale](const DataRow& row) {
                 // A number without digits keeps NULL in both, so it is found by no digits at all.
                 const QString d = digits(row.text(1));
                 // "(301) 555-1234" is kept when the columns hold "3015551234" and "4321555103". A
                 // phone with no digits is kept only when both columns are NULL.
                 const bool kept = d.isEmpty() ? row.isNull(2) && row.isNull(3)
                                               : row.text(2) == d && row.text(3) == reversed(d);
                 if (!kept)
                     stale.append({row.int64(0), d});
             });
    if (!read)
        return Failure{read.error()};
    for (const Row& row : stale) {
        // No digits are written as NULL, the same state the check above accepts, so the next fill
        // does not find the row stale again.
        const QVariant kept = row.digits.isEmpty() ? QVariant() : QVariant(row.digits);
        const QVariant back = row.digits.isEmpty() ? QVariant() : QVariant(reversed(row.digits));
        if (const Result<Written> done = Write(
                db, {QStringLiteral(
                         "UPDATE Customers SET PhoneDigits = ?, PhoneDigitsReversed = ? WHERE rowid = ?"),
                     {kept, back, row.rowId}});
            !done)
            return Failure{done.error()};
    }
    // Rows rewritten, 0 when every row already matched.
    return int(stale.size());
}

} // namespace braidmere::phonedigits
