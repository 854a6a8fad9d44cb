/*
 * Runs one SQL statement on a BareDatabase. The constructor borrows the connection's kept
 * statement for this text, or prepares a private one when the kept one is already lent, and the
 * destructor gives it back or finalizes it. Binding, stepping and column reads are thin calls on
 * the SQLite C API. Every bind or step failure becomes BareError through the connection's fail,
 * with the SQL text in the message. Column reads do no checking and follow SQLite's own type
 * conversions.
 */
#include "BareStatement.h"

#include "BareDatabase.h"

#include <sqlite3.h>

namespace braidmere::bench {

BareStatement::BareStatement(BareDatabase& db, const QString& sql)
    : m_db(db)
    , m_sql(sql) {
    m_stmt = db.takeKept(sql);
    // m_kept decides in the destructor whether the statement goes back to the connection or is
    // finalized here.
    m_kept = m_stmt != nullptr;
    if (m_kept)
        return;
    const QByteArray utf8 = sql.toUtf8();
    // Without the persistent flag: a private statement lives only as long as this object.
    if (sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        db.fail(QStringLiteral("prepare %1").arg(sql));
}

BareStatement::~BareStatement() {
    if (m_kept)
        m_db.giveBack(m_stmt);
    else
        sqlite3_finalize(m_stmt);
}

BareStatement& BareStatement::bind(int index, qint64 value) {
    if (sqlite3_bind_int64(m_stmt, index, value) != SQLITE_OK)
        m_db.fail(QStringLiteral("bind %1 of %2").arg(index).arg(m_sql));
    return *this;
}

BareStatement& BareStatement::bind(int index, double value) {
    if (sqlite3_bind_double(m_stmt, index, value) != SQLITE_OK)
        m_db.fail(QStringLiteral("bind %1 of %2").arg(index).arg(m_sql));
    return *this;
}

BareStatement& BareStatement::bind(int index, const QString& text) {
    // A null QString binds SQL NULL, while an empty but non-null one binds empty text.
    if (text.isNull())
        return bindNull(index);
    return bindUtf8(index, text.toUtf8());
}

BareStatement& BareStatement::bindUtf8(int index, const QByteArray& utf8) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 may be the temporary that
    // bind(QString) converted.
    if (sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        m_db.fail(QStringLiteral("bind %1 of %2").arg(index).arg(m_sql));
    return *this;
}

BareStatement& BareStatement::bind(int index, const QVariant& value) {
    if (value.isNull())
        return bindNull(index);
    // Bool binds as 0 or 1. Any type not listed binds as its toString() text, so a QDate binds as
    // its ISO date text.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return bind(index, value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return bind(index, value.toDouble());
    default:
        return bind(index, value.toString());
    }
}

BareStatement& BareStatement::bindNull(int index) {
    if (sqlite3_bind_null(m_stmt, index) != SQLITE_OK)
        m_db.fail(QStringLiteral("bind %1 of %2").arg(index).arg(m_sql));
    return *this;
}

bool BareStatement::step() {
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Any other code, such as busy or a broken constraint, throws; fail never returns.
    m_db.fail(QStringLiteral("run %1").arg(m_sql));
}

int BareStatement::run() {
    // A SELECT counts its rows, while a write steps straight to DONE and gives 0.
    int rows = 0;
    while (step())
        ++rows;
    return rows;
}

void BareStatement::reset() {
    // Needed before binding again a statement that has already stepped.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

qint64 BareStatement::int64(int column) const {
    return sqlite3_column_int64(m_stmt, column);
}

double BareStatement::real(int column) const {
    return sqlite3_column_double(m_stmt, column);
}

QString BareStatement::text(int column) const {
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // Column text is null for a NULL column, which becomes a null QString. Bytes are read after
    // text, so they count the UTF-8 form.
    return utf8 ? QString::fromUtf8(utf8, sqlite3_column_bytes(m_stmt, column)) : QString();
}

const char* BareStatement::utf8(int column) const {
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
}

void BareStatement::readRow() const {
    const int columns = sqlite3_column_count(m_stmt);
    for (int c = 0; c < columns; ++c) {
        // Each column is fetched through the call for its stored type, so the cost matches a
        // caller that keeps the values; a blob goes through the text path too.
        switch (sqlite3_column_type(m_stmt, c)) {
        case SQLITE_INTEGER:
            (void)sqlite3_column_int64(m_stmt, c);
            break;
        case SQLITE_FLOAT:
            (void)sqlite3_column_double(m_stmt, c);
            break;
        case SQLITE_NULL:
            break;
        default:
            (void)sqlite3_column_text(m_stmt, c);
            (void)sqlite3_column_bytes(m_stmt, c);
            break;
        }
    }
}

} // namespace braidmere::bench
