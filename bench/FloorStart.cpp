/*
 * Runs the program's start-up SQL on a given connection, with the saved views passed in as name
 * and CREATE pairs. Every table's columns are read, then the old index is dropped in a transaction
 * of its own. A second transaction drops EmployeeHistory and each passed view, then makes each
 * view again and checks it. Blank phones are filled last, with placeholders in three columns.
 */
#include "FloorStart.h"

#include "BareDatabase.h"
#include "BareStatement.h"

#include <vector>

namespace braidmere::bench {

namespace {

// Wraps the name in double quotes and doubles any quote inside it: a"b becomes "a""b".
QString quoted(const QString& identifier) {
    QString result = identifier;
    result.replace(u'"', QStringLiteral("\"\""));
    return u'"' + result + u'"';
}

} // namespace

void runStartSql(BareDatabase& main, const QList<QPair<QString, QString>>& views) {
    BareStatement empty(main, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"));
    empty.run();
    std::vector<QString> tables;
    {
        BareStatement master(
            main, QStringLiteral("SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index')"));
        while (master.step()) {
            if (qstrcmp(master.utf8(0), "table") == 0)
                tables.push_back(master.text(1));
        }
    }
    for (const QString& table : tables) {
        BareStatement columns(main, QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
        columns.run();
    }
    main.exec("BEGIN");
    main.exec("DROP INDEX IF EXISTS \"PaymentID\"");
    main.exec("COMMIT");
    main.exec("BEGIN");
    // EmployeeHistory is dropped on every run even when it is not among `views`, and is made again
    // only when it is passed.
    QStringList drops{QStringLiteral("EmployeeHistory")};
    for (const auto& [name, sql] : views)
        drops << name;
    for (const QString& name : drops) {
        BareStatement drop(main, QStringLiteral("DROP VIEW IF EXISTS ") + quoted(name));
        drop.run();
    }
    for (const auto& [name, sql] : views) {
        BareStatement create(main, sql);
        create.run();
        BareStatement check(main, QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(quoted(name)));
        check.run();
    }
    main.exec("COMMIT");
    // A blank phone gets placeholders in its two digit columns as well; the all-zero digits read
    // the same reversed.
    BareStatement fill(main,
                       QStringLiteral("UPDATE Customers SET Phone = ?, PhoneDigits = ?, "
                                      "PhoneDigitsReversed = ? WHERE Phone IS NULL OR trim(Phone) = ''"));
    fill.bind(1, QStringLiteral("000-0000"))
        .bind(2, QStringLiteral("0000000"))
        .bind(3, QStringLiteral("0000000"))
        .run();
}

} // namespace braidmere::bench
