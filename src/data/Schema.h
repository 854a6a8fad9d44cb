#pragma once

#include "data/ColumnKinds.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

// The database's schema as data: every table and column with its type, kind, key and the upgrade step
// that adds it. The base CREATE statements, the upgrade's ALTER statements and the column kinds are all
// made from these tables, so they cannot disagree.
namespace braidmere::schema {

// The storage type of a column. Text and Memo are TEXT COLLATE NOCASE (the data compared text without
// regard to case); Money is INTEGER ten-thousandths; YesNo INTEGER 1/0 (no is 0, also for old rows);
// Date TEXT "yyyy-MM-dd", DateTime TEXT "yyyy-MM-dd HH:mm:ss"; Real and Percent REAL.
enum class Type { Text, Memo, Integer, Real, Percent, Money, YesNo, Date, DateTime };

enum class Key {
    None,
    Counter, // INTEGER PRIMARY KEY AUTOINCREMENT: assigned by the database, never reused
    Text,    // TEXT PRIMARY KEY typed by the user (compared without case)
    Hidden,  // INTEGER PRIMARY KEY added to a table that has no key of its own
};

// The name of the hidden key of a table without a key of its own. Screens do not show it.
inline constexpr const char* kHiddenKey = "RowKey";

struct Column {
    const char* name;
    Type type;
    // nullptr: the column comes with its table; otherwise the upgrade step that adds it ("8", "24.3").
    const char* step = nullptr;
    Key key = Key::None;
    // "Table.Column" this column refers to; deleting a referenced row that is still used is refused.
    const char* references = nullptr;
    // The declared text width, 0 when none is declared. Screens check it; the database does not.
    int width = 0;
    // A rate in per cent that lies from 0 to 100 (a tax rate, a discount). Checked before a write, as
    // the width is; old rows keep what they hold.
    bool rate = false;

    ColumnKind kind() const;
    // Why a value in its stored form cannot be written into the column, naming the box it was typed in
    // (or the column); empty when it can: a text longer than the declared width, a rate outside 0 to 100.
    QString refusal(const QVariant& stored, const QString& box = {}) const;
    QString sqlType() const;
    // The column as it appears in CREATE TABLE and ALTER TABLE ... ADD COLUMN.
    QString definition() const;
};

struct Table {
    const char* name;
    // nullptr: a base table (it comes in every database file); otherwise the upgrade step that creates it.
    const char* step;
    std::vector<Column> columns; // in the table's own order, the hidden key included

    const Column* column(QStringView name) const;
    // The key column, or nullptr for a table keyed by a unique index only (Users).
    const Column* key() const;
    bool isBase() const { return step == nullptr; }
};

struct Index {
    const char* name;
    const char* table;
    const char* columns; // comma-separated column names, or one expression in parentheses
    bool unique;
    const char* step; // the upgrade step that creates it
    // A partial index's condition: it holds only the rows that meet it, and serves a statement whose
    // WHERE holds the same text.
    const char* where = nullptr;
    QString createStatement() const;
};

// An index of every run of three characters of one text column (an SQLite FTS5 table with the trigram
// tokenizer), so "contains" is a read of the index rather than a walk of the table. It holds no copy of
// the text: it names the table's rows by rowid. Triggers on the table keep it whole on every insert,
// update of the column and delete, whichever code writes the row.
struct TrigramIndex {
    const char* name;
    const char* table;
    const char* column;
    const char* step; // the upgrade step that creates it
    // Its triggers dropped (an index dropped by hand leaves them behind), the index and its triggers
    // made, and the index filled from the rows the table already holds.
    QStringList createStatements() const;
};

// A text copy of a table's whole-number key, which the finds by number search: triggers keep it the
// key's text on every row, whichever code writes the row, and the step that makes them fills the rows
// that lack it.
struct KeyCopy {
    const char* table;
    const char* key;
    const char* copy;
    const char* step; // the upgrade step that creates it
    // The name of its insert trigger, by which an upgrade knows it is there.
    QString triggerName() const;
    // Its triggers made (any left from before dropped first) and every row's copy filled.
    QStringList createStatements() const;
};

// A saved query: a view over one table with its columns renamed, the union of other views, or a join
// of tables and views whose columns each name their source ("Orders.OrderDate").
struct ViewColumn {
    const char* name;   // the column's name in the view
    const char* source; // the table's column; in a join, the source's name, a dot and its column
};
struct View {
    const char* name;
    const char* table; // nullptr for a union or a join
    std::vector<ViewColumn> columns;
    std::vector<const char*> unionOf = {}; // views whose rows it holds, every row kept
    const char* from = nullptr;            // a join's FROM clause
    QString createStatement() const;
    // The source (a table or a view) and its column that a join's column reads; empty for the others.
    std::pair<QString, QString> joinedSource(const ViewColumn& column) const;
};

const std::vector<Table>& tables();
const std::vector<Index>& indexes();
const std::vector<TrigramIndex>& trigramIndexes();
const std::vector<KeyCopy>& keyCopies();
// The saved queries, in the order they are created.
const std::vector<View>& views();

// Case-insensitive look-ups, as the database resolves names.
const Table* findTable(QStringView name);
const View* findView(QStringView name);

// The refusal of a stored value for a table's column (Column::refusal); empty for a column that is not in
// the schema.
QString refusal(QStringView table, QStringView column, const QVariant& stored, const QString& box = {});

// Quotes an identifier for SQL text ("Index", "Date" and "Check" are keywords).
QString quoted(QStringView identifier);

// A stored time of day's minutes after midnight, as SQL over the column: "9:00 AM", "9 Am" and "4P" by
// their A or P, a 24-hour "21:30" as it stands, an empty time -1. What the schedule grid sorts a time
// column by; the schedule table's indexes hold it, so such a sort reads an index in place of sorting.
QString timeOfDayMinutes(QStringView column);

// The columns a table has when it is created: every column of a table created by an upgrade step, the
// base columns of a base table.
std::vector<const Column*> createColumns(const Table& table);
QString createStatement(const Table& table);
QString addColumnStatement(const Table& table, const Column& column);

} // namespace braidmere::schema
