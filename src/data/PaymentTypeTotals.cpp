#include "data/PaymentTypeTotals.h"

#include "data/KeptTotals.h"

namespace braidmere::paymenttotals {

namespace {

// The kept columns after Day and Tickets, in the order keptValues() gives them.
QStringList keptColumns() {
    QStringList columns;
    for (const char* KeptTender::*column : {&KeptTender::count, &KeptTender::tendered, &KeptTender::whole}) {
        for (const KeptTender& t : kKeptTenders)
            columns << QLatin1String(t.*column);
    }
    return columns;
}

// 1 when the row's mark holds more than blanks, else 0 ("Check" is a word of SQL: quoted).
QString used(const QString& row, const KeptTender& t) {
    return QStringLiteral("(trim(coalesce(%1.\"%2\", '')) <> '')").arg(row, QLatin1String(t.mark));
}

// The row's values for keptColumns(): per tender whether it was used, then what it took, then the
// ticket's whole total under it; or, summed, their sums over the rows.
QStringList keptValues(const QString& row, bool summed) {
    QStringList values;
    const auto add = [&](const QString& value) {
        values << (summed ? QStringLiteral("coalesce(sum(%1), 0)").arg(value) : value);
    };
    for (const KeptTender& t : kKeptTenders)
        add(used(row, t));
    for (const KeptTender& t : kKeptTenders)
        add(QStringLiteral("CASE WHEN %1 THEN coalesce(%2.%3, 0) ELSE 0 END")
                .arg(used(row, t), row, QLatin1String(t.amount)));
    for (const KeptTender& t : kKeptTenders)
        add(QStringLiteral("CASE WHEN %1 THEN coalesce(%2.AllTotal, 0) ELSE 0 END").arg(used(row, t), row));
    return values;
}

// The row's day: its date's first ten characters, which lie in a range of days exactly when the date does
// (both bounds being days of ten characters); an empty day, in no range, for a date that is no text.
QString dayOf(const QString& row) {
    return QStringLiteral("CASE WHEN typeof(%1.OrderDate) = 'text' THEN substr(%1.OrderDate, 1, 10) ELSE '' "
                          "END")
        .arg(row);
}

QString addTicket(const QString& row) {
    const QStringList columns = keptColumns();
    QStringList sums;
    for (const QString& c : columns)
        sums << QStringLiteral("%1 = %1 + excluded.%1").arg(c);
    return QStringLiteral("INSERT INTO PaymentTypeTotals (Day, Tickets, %1) VALUES (%2, 1, %3) ON CONFLICT "
                          "(Day) DO UPDATE SET Tickets = Tickets + 1, %4;")
        .arg(columns.join(u", "), dayOf(row), keptValues(row, false).join(u", "), sums.join(u", "));
}

// The ticket's values taken from its day; a day left with no ticket goes.
QString removeTicket(const QString& row) {
    const QStringList columns = keptColumns();
    const QStringList values = keptValues(row, false);
    QStringList less;
    for (qsizetype i = 0; i < columns.size(); ++i)
        less << QStringLiteral("%1 = %1 - %2").arg(columns[i], values[i]);
    return QStringLiteral(
               "UPDATE PaymentTypeTotals SET Tickets = Tickets - 1, %1 WHERE Day = %2; DELETE FROM "
               "PaymentTypeTotals WHERE Day = %2 AND Tickets <= 0;")
        .arg(less.join(u", "), dayOf(row));
}

} // namespace

QStringList createStatements() {
    QStringList watched{QStringLiteral("OrderDate"), QStringLiteral("AllTotal")};
    for (const KeptTender& t : kKeptTenders)
        watched << QStringLiteral("\"%1\"").arg(QLatin1String(t.mark)) << QLatin1String(t.amount);
    const QString newRow = QStringLiteral("new");
    const QString oldRow = QStringLiteral("old");
    return kepttotals::statements(
        {{"PaymentTypeTotals_inserted",
          QStringLiteral("AFTER INSERT ON Orders BEGIN ") + addTicket(newRow) + QStringLiteral(" END")},
         {"PaymentTypeTotals_updated",
          QStringLiteral("AFTER UPDATE OF %1 ON Orders BEGIN ").arg(watched.join(u", ")) +
              removeTicket(oldRow) + addTicket(newRow) + QStringLiteral(" END")},
         {"PaymentTypeTotals_deleted",
          QStringLiteral("AFTER DELETE ON Orders BEGIN ") + removeTicket(oldRow) + QStringLiteral(" END")}},
        {QStringLiteral("DELETE FROM PaymentTypeTotals"),
         QStringLiteral(
             "INSERT INTO PaymentTypeTotals (Day, Tickets, %1) SELECT %2, count(*), %3 FROM Orders "
             "GROUP BY 1")
             .arg(keptColumns().join(u", "), dayOf(QStringLiteral("Orders")),
                  keptValues(QStringLiteral("Orders"), true).join(u", "))});
}

Result<void> Create(QSqlDatabase& db) {
    return kepttotals::Run(db, createStatements());
}

} // namespace braidmere::paymenttotals
