#pragma once

#include "data/Schema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>
#include <QVariant>

// Small helpers for the database tests: run a statement with bound values, read one value or a column.
namespace braidmere::test {

// Runs the statement; the error text, empty on success.
inline QString run(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return query.lastError().text() + QStringLiteral(" in ") + sql;
    for (const QVariant& v : values)
        query.addBindValue(v);
    return query.exec() ? QString() : query.lastError().text() + QStringLiteral(" in ") + sql;
}

// The first value of the first row; an invalid QVariant when there is no row or the query fails.
inline QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0);
}

// Every row's first value, as text ("<null>" for NULL).
inline QStringList column(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    QStringList result;
    if (!query.exec())
        return {query.lastError().text()};
    while (query.next())
        result << (query.value(0).isNull() ? QStringLiteral("<null>") : query.value(0).toString());
    return result;
}

// The steps of a statement's query plan, each followed by ';' (the error text when it does not run).
inline QString queryPlan(QSqlDatabase db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery plan(db);
    if (!plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
        return plan.lastError().text();
    for (const QVariant& v : values)
        plan.addBindValue(v);
    if (!plan.exec())
        return plan.lastError().text();
    QString steps;
    while (plan.next())
        steps += plan.value(3).toString() + u';';
    return steps;
}

// The column names of a table or view, in order.
inline QStringList columnNames(QSqlDatabase db, const QString& table) {
    QStringList names;
    const QSqlRecord record = db.record(table);
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

// Every table and index definition of the file, in name order.
inline QStringList schemaText(QSqlDatabase db) {
    QStringList text;
    QSqlQuery query(db);
    query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type IN ('table', 'index') "
                              "ORDER BY name"));
    while (query.next())
        text << query.value(0).toString() + u' ' + query.value(1).toString() + u' ' +
                    query.value(2).toString();
    return text;
}

// Every row of every table, in key order.
inline QStringList dataDump(QSqlDatabase db) {
    QStringList dump;
    // The ordinary tables: a trigram index (a virtual table and its shadow tables) is made from them.
    for (const QString& table :
         column(db, QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = "
                                   "'main' AND type = 'table' AND name <> 'sqlite_schema' ORDER BY "
                                   "name"))) {
        QSqlQuery rows(db);
        rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(schema::quoted(table)));
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.record().count(); ++i)
                values << (rows.isNull(i) ? QStringLiteral("<null>") : rows.value(i).toString());
            dump << table + u':' + values.join(u'|');
        }
    }
    return dump;
}

} // namespace braidmere::test

// Fails the case with the error text when the statement fails.
#define RUN_OK(...)                                                                                          \
    do {                                                                                                     \
        const QString runError = ::braidmere::test::run(__VA_ARGS__);                                        \
        QVERIFY2(runError.isEmpty(), qPrintable(runError));                                                  \
    } while (false)
