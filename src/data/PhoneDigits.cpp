#include "data/PhoneDigits.h"

#include "data/BoundQuery.h"

#include <QList>
#include <QSqlQuery>

#include <algorithm>

namespace braidmere::phonedigits {

QString digits(const QString& phone) {
    QString kept;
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
    std::reverse(back.begin(), back.end());
    return back;
}

Result<int> FillCustomers(QSqlDatabase db) {
    struct Row {
        qint64 rowId;
        QString digits;
    };
    QList<Row> stale;
    {
        Result<QSqlQuery> rows = RunBound(
            db, QStringLiteral("SELECT rowid, Phone, PhoneDigits, PhoneDigitsReversed FROM Customers"));
        if (!rows)
            return Failure{rows.error()};
        QSqlQuery& q = rows.value();
        while (q.next()) {
            // A number without digits keeps NULL in both, so it is found by no digits at all.
            const QString d = digits(q.value(1).toString());
            const bool kept = d.isEmpty()
                                  ? q.value(2).isNull() && q.value(3).isNull()
                                  : q.value(2).toString() == d && q.value(3).toString() == reversed(d);
            if (!kept)
                stale.append({q.value(0).toLongLong(), d});
        }
    }
    Result<QSqlQuery> write = PrepareBound(
        db, QStringLiteral("UPDATE Customers SET PhoneDigits = ?, PhoneDigitsReversed = ? WHERE rowid = ?"));
    if (!write)
        return Failure{write.error()};
    for (const Row& row : stale) {
        const QVariant kept = row.digits.isEmpty() ? QVariant() : QVariant(row.digits);
        const QVariant back = row.digits.isEmpty() ? QVariant() : QVariant(reversed(row.digits));
        if (Result<void> done = BindAndRun(write.value(), {kept, back, row.rowId}); !done)
            return Failure{done.error()};
    }
    return int(stale.size());
}

} // namespace braidmere::phonedigits
