/*
 * Wraps a private SQLite connection for general reads and writes, plus helpers that spell amounts
 * in words. Each object opens its own uniquely named connection in the constructor and removes it
 * in the destructor. Every query goes through OpenRec, which binds values by position. Methods
 * that take table or column names first confirm them against the database and use its spelling,
 * quoted, since names cannot be bound.
 */
#include "data/CLSConnect.h"

#include "core/DatabaseError.h"
#include "data/DataAccess.h"

#include "data/Connections.h"
#include "data/Schema.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

#include <atomic>

namespace braidmere {

namespace {

// Counts objects ever made, giving each connection a distinct name such as "CLSConnect-3".
std::atomic<int> g_instances{0};

// Entry n is the word for n; the entries between the tens are never used.
QString word(int n) {
    static const char* const small[] = {" ",       "One",     "Two",       "Three",    "Four",
                                        "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                        "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                        "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
    static const char* const tens[] = {"Twenty", "Thirty",  "Forty",  "Fifty",
                                       "Sixty",  "Seventy", "Eighty", "Ninety"};
    // Past 19 only exact tens have words; 40 gives tens[2], "Forty", and 45 gives an empty string.
    if (n >= 0 && n < 20)
        return QString::fromLatin1(small[n]);
    if (n >= 20 && n <= 90 && n % 10 == 0)
        return QString::fromLatin1(tens[n / 10 - 2]);
    return {};
}

// Two digits in words: "Fifteen", "Thirty", "Thirty Four", "Five".
QString twoDigits(int v) {
    // Teens, exact tens and single digits are one word; any other value splits, so 34 becomes
    // word(30) + " " + word(4), "Thirty Four".
    if ((v >= 10 && v <= 19) || v % 10 == 0 || v < 10)
        return word(v);
    return word(v / 10 * 10) + u' ' + word(v % 10);
}

QRegularExpression likePattern(const QString& pattern) {
    QString regex;
    for (const QChar c : pattern) {
        // Both wildcard styles are accepted, so "Sm*" and "Sm%" mean the same.
        if (c == u'*' || c == u'%')
            regex += QStringLiteral(".*");
        else if (c == u'?' || c == u'_')
            regex += u'.';
        else
            regex += QRegularExpression::escape(QString(c));
    }
    // Anchoring makes the whole value match, not just a part; the dot also spans line breaks, so
    // "*" covers text with newlines.
    return QRegularExpression(QRegularExpression::anchoredPattern(regex),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

CLSConnect::CLSConnect()
    : m_name(QStringLiteral("CLSConnect-%1").arg(++g_instances)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(DatabasePath());
    // A file the program may only read is opened to read here too.
    if (ConnectionsAccess() == FileAccess::ReadOnly)
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) {
        m_error = DatabaseErrorText(db.lastError());
        return;
    }
    // Installs the shared busy handler, so a statement blocked by another desk's lock retries
    // instead of failing at once.
    WaitForOtherDesks(db);
    QSqlQuery pragma(db);
    // If foreign keys cannot be switched on, the error is kept and the connection closed, so
    // isOpen() is false and every operation fails with this message.
    if (!pragma.exec(QStringLiteral("PRAGMA foreign_keys=ON"))) {
        m_error = DatabaseErrorText(pragma.lastError());
        // The query is finished first so no active statement is left on the connection when it
        // closes.
        pragma.finish();
        db.close();
    }
}

CLSConnect::~CLSConnect() {
    // The temporary handle from database() is gone before removeDatabase runs.
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
}

bool CLSConnect::isOpen() const {
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

// The query is left scrollable, not forward-only, so GetField can rewind it with first().
Result<QSqlQuery> CLSConnect::OpenRec(const QString& sql, const QVariantList& values) {
    if (!isOpen())
        return Failure{m_error.isEmpty() ? QStringLiteral("The database is not open.") : m_error};
    // The rows come back as a recordset the caller may walk again (GetField starts from the first).
    const Result<QVariantList> stored = StoredValues(values);
    // A value with no stored form fails here, before prepare.
    if (!stored)
        return Failure{stored.error()};
    QSqlQuery query(QSqlDatabase::database(m_name, false));
    if (!query.prepare(sql))
        return Failure{DatabaseErrorText(query.lastError())};
    for (qsizetype i = 0; i < stored.value().size(); ++i)
        query.bindValue(int(i), stored.value()[i]);
    if (!query.exec())
        return Failure{DatabaseErrorText(query.lastError())};
    return query;
}

Result<void> CLSConnect::add(const QString& sql, const QVariantList& values) {
    // The returned query is dropped; only success or the error text is kept.
    Result<QSqlQuery> done = OpenRec(sql, values);
    if (!done)
        return Failure{done.error()};
    return success();
}

Result<QString> CLSConnect::checkedTable(const QString& table) const {
    if (!isOpen())
        return Failure{QStringLiteral("The database is not open.")};
    // The look-up ignores case and yields the name as stored; any failed read is reported as a
    // missing table.
    const Result<QVariant> name =
        ReadValue(QSqlDatabase::database(m_name, false),
                  {QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND "
                                  "name = ? COLLATE NOCASE"),
                   {table}});
    if (!name || !name.value().isValid())
        return Failure{QStringLiteral("There is no table %1.").arg(table)};
    return name.value().toString();
}

Result<QString> CLSConnect::checkedColumn(const QString& table, const QString& column) const {
    // An unknown table gives an empty record, so it falls through to the failure.
    const QSqlRecord record = QSqlDatabase::database(m_name, false).record(table);
    for (int i = 0; i < record.count(); ++i) {
        if (record.fieldName(i).compare(column, Qt::CaseInsensitive) == 0)
            return record.fieldName(i);
    }
    return Failure{QStringLiteral("The table %1 has no column %2.").arg(table, column)};
}

Result<QVariant> CLSConnect::FindId(const QString& Tbl, const QString& Fld) {
    QString sql;
    // Only these two tables have look-ups, with fixed SQL; any other name fails without touching
    // the database.
    if (Tbl == QLatin1String("class"))
        sql = QStringLiteral("SELECT classid FROM class WHERE cname = ?");
    else if (Tbl == QLatin1String("group1"))
        sql = QStringLiteral("SELECT grpid FROM group1 WHERE grpname = ?");
    else
        return Failure{QStringLiteral("No look-up is defined for the table %1.").arg(Tbl)};
    Result<QSqlQuery> rows = OpenRec(sql, {Fld});
    if (!rows)
        return Failure{rows.error()};
    // Only the first matching row counts; no row is a failure, unlike a row whose id is Null.
    if (!rows.value().next())
        return Failure{QStringLiteral("Nothing is named %1.").arg(Fld)};
    const QVariant id = rows.value().value(0);
    return id.isNull() ? QVariant() : id;
}

Result<qint64> CLSConnect::GenMaxPk(const QString& Tbl, const QString& Fld) {
    const Result<QString> table = checkedTable(Tbl);
    if (!table)
        return Failure{table.error()};
    const Result<QString> column = checkedColumn(table.value(), Fld);
    if (!column)
        return Failure{column.error()};
    Result<QSqlQuery> rows = OpenRec(QStringLiteral("SELECT max(%1) FROM %2")
                                         .arg(schema::quoted(column.value()), schema::quoted(table.value())));
    if (!rows)
        return Failure{rows.error()};
    // max() over an empty table returns one Null row, giving 1; a largest value of 41 gives 42.
    if (!rows.value().next() || rows.value().isNull(0))
        return qint64(1);
    return rows.value().value(0).toLongLong() + 1;
}

Result<QStringList> CLSConnect::CmbFill(const QString& TblName, const QString& FldName) {
    const Result<QString> table = checkedTable(TblName);
    if (!table)
        return Failure{table.error()};
    const Result<QString> column = checkedColumn(table.value(), FldName);
    if (!column)
        return Failure{column.error()};
    // The column name is quoted once and used twice, as %1 in both the SELECT and the ORDER BY.
    const QString name = schema::quoted(column.value());
    Result<QSqlQuery> rows =
        OpenRec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(name, schema::quoted(table.value())));
    if (!rows)
        return Failure{rows.error()};
    QStringList items;
    while (rows.value().next())
        items << rows.value().value(0).toString();
    return items;
}

std::optional<QVariant> CLSConnect::GetField(QSqlQuery& records, const QString& SFldName, const QString& cr,
                                             const QString& TrgFld) {
    // An inactive query, or one with no rows, gives nothing; otherwise the search restarts at the
    // first row whatever the position.
    if (!records.isActive() || !records.first())
        return std::nullopt;
    const QRegularExpression pattern = likePattern(cr);
    do {
        const QVariant searched = records.value(SFldName);
        // Null values are skipped rather than matched as empty text.
        if (!searched.isNull() && pattern.match(searched.toString()).hasMatch())
            return records.value(TrgFld);
    } while (records.next());
    return std::nullopt;
}

short CLSConnect::Character(short Tbox) {
    // Codes of 57 and up, plus 8 and 32, pass unchanged; 50 gives 0.
    return (Tbox >= 57 || Tbox == 8 || Tbox == 32) ? Tbox : short(0);
}

short CLSConnect::numeric(short Tbox) {
    // 46 to 60 inclusive and 8 pass; 45 and 61 give 0.
    return ((Tbox >= 46 && Tbox <= 60) || Tbox == 8) ? Tbox : short(0);
}

CLSConnect::WordedAmount CLSConnect::SplitForWords(Money amount) {
    // Whole cents; Money holds at most fifteen digits of dollars. The sign goes before the cents are
    // made positive, so even the smallest amount has a positive twin.
    const qint64 signedCents = amount.roundedToCents(Rounding::HalfAwayFromZero).units() / 100;
    WordedAmount split;
    split.negative = signedCents < 0;
    const qint64 cents = split.negative ? -signedCents : signedCents;
    split.dollars = cents / 100;
    split.cents = int(cents % 100);
    qint64 rest = split.dollars;
    // Fills the groups from the lowest up: 1234 dollars gives units 234, thousands 1, the rest 0.
    for (int i = 4; i >= 0; --i) {
        split.groups[i] = int(rest % 1000);
        rest /= 1000;
    }
    return split;
}

QString CLSConnect::NumWord(Money Numval) {
    const WordedAmount split = SplitForWords(Numval);
    if (split.negative)
        return QStringLiteral("Minus ") + NumWord(Money::fromCents(split.dollars * 100 + split.cents));
    const int decimals = split.cents;
    const int* groups = split.groups;
    QString result;
    for (int i = 0; i < 5; ++i) {
        const int value = groups[i];
        // 234 gives word(2) + " Hundred ", then twoDigits(34), "Two Hundred Thirty Four".
        if (value > 99)
            result += word(value / 100) + QStringLiteral(" Hundred ");
        const int v = value % 100;
        if (v > 0)
            result += twoDigits(v);
        if (value <= 0)
            continue;
        // For trillions and billions, a comma follows only when a later group or the cents are
        // non-zero; millions and thousands never get one.
        bool restIsZero = decimals == 0;
        for (int j = i + 1; j < 5; ++j)
            restIsZero = restIsZero && groups[j] == 0;
        switch (i) {
        case 0:
            result += restIsZero ? QStringLiteral(" Trillion ") : QStringLiteral(" Trillion, ");
            break;
        case 1:
            result += restIsZero ? QStringLiteral(" Billion ") : QStringLiteral(" Billion, ");
            break;
        case 2:
            result += QStringLiteral(" Million ");
            break;
        case 3:
            result += QStringLiteral(" Thousand ");
            break;
        default:
            break;
        }
    }
    // Whole amounts end " Only ": 100 dollars gives "One Hundred  Only ".
    if (decimals == 0)
        return result + QStringLiteral(" Only ");
    // Teens and exact tens of cents are a single word: 0.15 gives " Point Fifteen Only".
    if ((decimals >= 10 && decimals <= 19) || decimals % 10 == 0)
        return result + QStringLiteral(" Point ") + word(decimals) + QStringLiteral(" Only");
    // Other cents from 21 to 99 use two words: 56 gives " and Point Fifty Six Only".
    if (decimals > 9)
        return result + QStringLiteral(" and Point ") + twoDigits(decimals) + QStringLiteral(" Only");
    // One to nine cents read with a leading zero: 0.05 gives " and Point Zero Five Only".
    return result + QStringLiteral(" and Point Zero ") + word(decimals) + QStringLiteral(" Only");
}

} // namespace braidmere
