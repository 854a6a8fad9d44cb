/*
 * Builds and caches the SQL texts for reading a table by the values of its sort columns rather
 * than by row number: a page, an edge row, the neighbours of a row or a row's position. The
 * constructor fixes the select list, the sort terms (with the key as the last tie-breaker) and the
 * ORDER BY in both directions. filterChanged turns the filter into WHERE parts and clears the
 * cached texts, which the accessors rebuild on first use. Every Statement carries its text
 * together with its values in placeholder order, the filter's values first. The step and range
 * builders split "the rows after or before this row" into ranges written as plain comparisons.
 */
#include "record/KeysetQueries.h"

#include "data/Schema.h"

#include <algorithm>

namespace braidmere {

namespace {

bool containsName(const QStringList& names, const QString& name) {
    return names.contains(name, Qt::CaseInsensitive);
}

} // namespace

KeysetQueries::KeysetQueries(RecordSource source, QStringList neverEmpty)
    : m_source(std::move(source)) {
    // The key is always column 0 of every row read, which the key's entry in m_termColumns relies
    // on. Each other column is listed once, and order columns that were not asked for are added so
    // that a row carries every value its position needs.
    m_select << m_source.key;
    for (const QString& column : std::as_const(m_source.columns)) {
        if (!containsName(m_select, column))
            m_select << column;
    }
    for (const RecordSource::Order& term : std::as_const(m_source.order)) {
        if (!containsName(m_select, term.column))
            m_select << term.column;
    }

    // Every order column was added to m_select above, so the fallback to 0 is not reached for
    // them.
    auto positionOf = [this](const QString& column) {
        for (int i = 0; i < m_select.size(); ++i) {
            if (m_select.at(i).compare(column, Qt::CaseInsensitive) == 0)
                return i;
        }
        return 0;
    };
    // The key settles ties in the direction of the order's last term: an index keeps its rows in key
    // order within each value, so it serves "newest first" read backwards only with the key backwards too.
    bool keyDescending = false;
    // Example: ordering by date descending on a table keyed by id gives the terms date DESC, then
    // id DESC. An order of name DESC, id, city stops at id, keeps id ascending and drops city.
    for (const RecordSource::Order& term : std::as_const(m_source.order)) {
        // The key settles every tie, so nothing after it can matter.
        if (term.column.compare(m_source.key, Qt::CaseInsensitive) == 0) {
            keyDescending = term.descending;
            break;
        }
        keyDescending = term.descending;
        m_terms.push_back(
            {schema::quoted(term.column), term.descending, containsName(neverEmpty, term.column)});
        m_termColumns.push_back(positionOf(term.column));
    }
    // The key ends every term list, so terms.constLast() is always the row's key.
    m_terms.push_back({schema::quoted(m_source.key), keyDescending, containsName(neverEmpty, m_source.key)});
    m_termColumns.push_back(0);

    // Every statement starts with these: quoted once, not at every move.
    QStringList quoted;
    for (const QString& column : std::as_const(m_select))
        quoted << schema::quoted(column);
    m_selectList = quoted.join(QStringLiteral(", "));
    m_from = QStringLiteral(" FROM ") + schema::quoted(m_source.table);
    // reverse flips the direction of every term: for date DESC, id DESC the reverse is date, id,
    // which reads the same rows from the other end.
    for (bool reverse : {false, true}) {
        QStringList terms;
        for (const Term& term : m_terms)
            terms << term.column + ((term.descending != reverse) ? QStringLiteral(" DESC") : QString());
        m_orderBy[reverse] = QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
    }
    filterChanged();
}

void KeysetQueries::setFilter(QList<RecordSource::Condition> filter) {
    const auto sameTest = [](const RecordSource::Condition& a, const RecordSource::Condition& b) {
        return a.column == b.column && a.contains == b.contains && a.test == b.test;
    };
    // Only the shape of each condition is compared, not its value. std::equal over two ranges also
    // counts a different number of conditions as a change.
    const bool sameTests = std::equal(filter.cbegin(), filter.cend(), m_source.filter.cbegin(),
                                      m_source.filter.cend(), sameTest);
    m_source.filter = std::move(filter);
    if (!sameTests) {
        filterChanged();
        return;
    }
    // Only the values differ (a detail grid following the next record): the texts stand.
    m_filterValues.clear();
    for (const RecordSource::Condition& condition : std::as_const(m_source.filter))
        m_filterValues << condition.value;
}

void KeysetQueries::filterChanged() {
    m_filterSql.clear();
    m_filterValues.clear();
    for (const RecordSource::Condition& condition : std::as_const(m_source.filter)) {
        using Test = RecordSource::Condition::Test;
        const QString column = schema::quoted(condition.column);
        // A contains test is a substring match that ignores case. Otherwise AtLeast and Below
        // compare, and any other test uses IS, which unlike = also matches NULL against a NULL
        // value.
        if (condition.contains)
            m_filterSql << QStringLiteral("instr(lower(") + column + QStringLiteral("), lower(?)) > 0");
        else
            m_filterSql << column + (condition.test == Test::AtLeast ? QStringLiteral(" >= ?")
                                     : condition.test == Test::Below ? QStringLiteral(" < ?")
                                                                     : QStringLiteral(" IS ?"));
        m_filterValues << condition.value;
    }
    // Every cached text includes the filter, so all of them are cleared here and rebuilt on their
    // next use.
    m_filtered.clear();
    m_byKey.clear();
    m_count.clear();
    for (bool last : {false, true}) {
        m_edge[last].clear();
        m_page[last].clear();
    }
}

const QString& KeysetQueries::filtered() const {
    if (m_filtered.isEmpty()) {
        QVariantList none;
        // The values that where adds are dropped here; callers pair this text with m_filterValues
        // themselves.
        m_filtered = QStringLiteral("SELECT ") + m_selectList + m_from + where({}, none);
    }
    return m_filtered;
}

QVariantList KeysetQueries::termValues(const QSqlRecord& row) const {
    QVariantList values;
    // Picks the row's values in term order, key last, by their positions in the select list; this
    // is the shape stepConditions and the builders below expect.
    for (int column : m_termColumns)
        values << row.value(column);
    return values;
}

QVariantList KeysetQueries::termValues(const QVariantList& row) const {
    QVariantList values;
    for (int column : m_termColumns)
        values << row.value(column);
    return values;
}

const QString& KeysetQueries::from() const {
    return m_from;
}

const QString& KeysetQueries::selectList() const {
    return m_selectList;
}

const QString& KeysetQueries::orderBy(bool reverse) const {
    return m_orderBy[reverse];
}

QString KeysetQueries::where(QStringList conditions, QVariantList& values) const {
    // The filter's values go before the caller's because the filter's conditions come first in the
    // WHERE, which keeps placeholders and values aligned.
    values = m_filterValues + values;
    if (m_filterSql.isEmpty() && conditions.isEmpty())
        return {};
    return QStringLiteral(" WHERE ") + (m_filterSql + conditions).join(QStringLiteral(" AND "));
}

std::vector<KeysetQueries::Conditions> KeysetQueries::stepConditions(const QVariantList& terms, int step,
                                                                     bool forward) const {
    Conditions equal;
    // Step i keeps the first i terms equal to the row's and moves past the row on term i. IS makes
    // a NULL leading value match rows that are NULL too.
    for (int i = 0; i < step; ++i) {
        equal.sql << m_terms[i].column + QStringLiteral(" IS ?");
        equal.values << terms.value(i);
    }
    const Term& term = m_terms[step];
    const QVariant value = terms.value(step);
    // An empty value sorts before every other: nothing lies below it, everything else above it.
    const bool towardLarger = forward != term.descending;
    if (value.isNull()) {
        // At an empty value nothing lies toward the smaller side, so this step yields no range at
        // all.
        if (!towardLarger)
            return {};
        equal.sql << term.column + QStringLiteral(" IS NOT NULL");
        return {equal};
    }
    Conditions beyond = equal;
    beyond.sql << term.column + (towardLarger ? QStringLiteral(" > ?") : QStringLiteral(" < ?"));
    beyond.values << value;
    // Toward the larger side a comparison never matches NULL, so a single range covers it.
    if (towardLarger || term.neverEmpty)
        return {beyond};
    // Below a value lie the smaller values, then the empty ones: two ranges, so each stays on the index.
    Conditions empty = equal;
    empty.sql << term.column + QStringLiteral(" IS NULL");
    return {beyond, empty};
}

KeysetQueries::Statement KeysetQueries::count() const {
    QVariantList values;
    if (m_count.isEmpty())
        m_count = QStringLiteral("SELECT count(*)") + m_from + where({}, values);
    // The text is built once per filter, and the values returned are the filter's alone.
    return {m_count, m_filterValues};
}

KeysetQueries::Statement KeysetQueries::byKey(const QVariant& key) const {
    // Run at every move and click: made once for the filter.
    QVariantList values;
    if (m_byKey.isEmpty())
        m_byKey = QStringLiteral("SELECT ") + m_selectList + m_from +
                  where({schema::quoted(m_source.key) + QStringLiteral(" = ?")}, values);
    // The filter's values, then the key.
    Statement s{m_byKey, m_filterValues};
    s.values << key;
    return s;
}

KeysetQueries::Statement KeysetQueries::edge(bool last) const {
    if (m_edge[last].isEmpty())
        m_edge[last] = filtered() + m_orderBy[last] + QStringLiteral(" LIMIT 1");
    return {m_edge[last], m_filterValues};
}

std::vector<KeysetQueries::Statement> KeysetQueries::neighbourSteps(const QVariantList& terms, bool forward,
                                                                    qint64 limit) const {
    std::vector<Statement> steps;
    // The nearest neighbour shares the most leading terms: try the last term first. The row itself is
    // left out, since a row just written may have moved beyond its old values.
    const QString notItself = schema::quoted(m_source.key) + QStringLiteral(" <> ?");
    // The walk starts from the last term: where every sort value is equal and only the key differs
    // lie the nearest rows, and each lower step widens the range. Going backward reads in the
    // reversed order, so the nearest rows still come first.
    for (int step = int(m_terms.size()) - 1; step >= 0; --step) {
        for (Conditions& alternative : stepConditions(terms, step, forward)) {
            alternative.sql << notItself;
            // The row's key, the last of its terms, fills the key <> ? that follows the step's
            // conditions.
            alternative.values << terms.constLast();
            Statement s;
            s.values = alternative.values;
            s.sql = QStringLiteral("SELECT ") + selectList() + from() + where(alternative.sql, s.values) +
                    orderBy(!forward) + QStringLiteral(" LIMIT ?");
            s.values << limit;
            steps.push_back(std::move(s));
        }
    }
    return steps;
}

std::vector<KeysetQueries::Range> KeysetQueries::ranges(const QVariantList& terms, bool forward) const {
    std::vector<Range> all;
    const QString notItself = schema::quoted(m_source.key) + QStringLiteral(" <> ?");
    for (int step = int(m_terms.size()) - 1; step >= 0; --step) {
        for (Conditions& alternative : stepConditions(terms, step, forward)) {
            alternative.sql << notItself;
            alternative.values << terms.constLast();
            Range range;
            range.rows.values = alternative.values;
            range.rows.sql = QStringLiteral("SELECT ") + selectList() + from() +
                             where(alternative.sql, range.rows.values) + orderBy(!forward) +
                             QStringLiteral(" LIMIT ? OFFSET ?");
            // The rows' text takes a limit and an offset as its last two values, and the count
            // takes its cap as its last; all three are left null here.
            range.rows.values << QVariant() << QVariant();
            range.count.values = alternative.values;
            // Counting over a limited subquery stops after the cap, so counting a far-reaching
            // range costs no more than the cap.
            range.count.sql = QStringLiteral("SELECT count(*) FROM (SELECT 1") + from() +
                              where(alternative.sql, range.count.values) + QStringLiteral(" LIMIT ?)");
            range.count.values << QVariant();
            all.push_back(std::move(range));
        }
    }
    return all;
}

std::vector<KeysetQueries::Statement> KeysetQueries::countBeforeSteps(const QVariantList& terms) const {
    std::vector<Statement> steps;
    // The walk goes from the first term upward and keeps the row itself. The ranges do not overlap
    // and together hold every row before it in the order, so their counts add up to the row's
    // position from the start. Example: for terms date, id and a row at date d, id 7, the ranges
    // are date < d, plus date IS NULL for a column that may be empty, and then date IS d AND id <
    // 7.
    for (int step = 0; step < int(m_terms.size()); ++step) {
        for (Conditions& alternative : stepConditions(terms, step, false)) {
            Statement s;
            s.values = alternative.values;
            s.sql = QStringLiteral("SELECT count(*)") + from() + where(alternative.sql, s.values);
            steps.push_back(std::move(s));
        }
    }
    return steps;
}

std::vector<KeysetQueries::Statement> KeysetQueries::countSteps(const QVariantList& terms, bool after,
                                                                qint64 limit) const {
    std::vector<Statement> steps;
    for (int step = 0; step < int(m_terms.size()); ++step) {
        // after picks the side, and the subquery caps each count at limit.
        for (Conditions& alternative : stepConditions(terms, step, after)) {
            Statement s;
            s.values = alternative.values;
            s.sql = QStringLiteral("SELECT count(*) FROM (SELECT 1") + from() +
                    where(alternative.sql, s.values) + QStringLiteral(" LIMIT ?)");
            s.values << limit;
            steps.push_back(std::move(s));
        }
    }
    return steps;
}

KeysetQueries::Statement KeysetQueries::page(qint64 offset, qint64 limit, bool fromEnd) const {
    // fromEnd reads the reversed order, so offset 0 is the last row.
    if (m_page[fromEnd].isEmpty())
        m_page[fromEnd] = filtered() + m_orderBy[fromEnd] + QStringLiteral(" LIMIT ? OFFSET ?");
    Statement s{m_page[fromEnd], m_filterValues};
    s.values << limit << offset;
    return s;
}

// Builds every per-filter text ahead of use; the arguments only satisfy the calls, and their
// results are dropped.
void KeysetQueries::makeTexts() const {
    (void)count();
    (void)byKey({});
    for (bool last : {false, true}) {
        (void)edge(last);
        (void)page(0, 0, last);
    }
}

// True when a change to any of these columns could move a row in the order or change whether it
// passes the filter. Names are compared ignoring case.
bool KeysetQueries::touchesOrder(const QStringList& columns) const {
    for (const QString& column : columns) {
        if (column.compare(m_source.key, Qt::CaseInsensitive) == 0)
            return true;
        for (const RecordSource::Order& term : m_source.order) {
            if (term.column.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        }
        for (const RecordSource::Condition& condition : m_source.filter) {
            if (condition.column.compare(column, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

} // namespace braidmere
