#include "payroll/withholding/WithholdingTables.h"

#include "payroll/withholding/PaySchedule.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

static void initWithholdingResources() {
    Q_INIT_RESOURCE(withholding); // resources in a static library register only when asked
}

namespace braidmere {

namespace {

const QString kTablesFile = QStringLiteral(":/withholding/withholding-tables.txt");

// The per cent of each row, the same in every table.
constexpr std::array<qint64, WithholdingTables::kRows> kRowPercents{10, 15, 25, 28, 33, 35};

QString statusName(FilingStatus status) {
    return status == FilingStatus::Married ? QStringLiteral("Married") : QStringLiteral("Single");
}

QString tableName(const QString& schedule, FilingStatus status) {
    return QStringLiteral("The withholding table \"%1\" %2").arg(schedule, statusName(status));
}

QString rowName(const QString& schedule, FilingStatus status, int row) {
    return QStringLiteral("%1, row %2").arg(tableName(schedule, status)).arg(row);
}

Result<void> checkTable(const QString& schedule, FilingStatus status,
                        const std::vector<WithholdingRow>& rows) {
    if (rows.empty())
        return Failure{QStringLiteral("The withholding tables have no table for \"%1\" %2.")
                           .arg(schedule, statusName(status))};
    if (rows.size() != std::size_t(WithholdingTables::kRows))
        return Failure{
            QStringLiteral("%1 has %2 rows, not six.").arg(tableName(schedule, status)).arg(rows.size())};
    for (int i = 0; i < WithholdingTables::kRows; ++i) {
        const WithholdingRow& row = rows[std::size_t(i)];
        const QString name = rowName(schedule, status, i + 1);
        const Percent expected = Percent::fromUnits(kRowPercents[std::size_t(i)] * Percent::kScale);
        if (row.percent != expected)
            return Failure{QStringLiteral("%1: the per cent is %2, not %3.")
                               .arg(name, row.percent.toText(), expected.toText())};
        if (i == 0) {
            if (!row.base.isZero())
                return Failure{QStringLiteral("%1: the base is %2, not $0.00: nothing is withheld below it.")
                                   .arg(name, row.base.toCurrency())};
            if (row.from.isNegative() || row.from.isZero())
                return Failure{QStringLiteral("%1: the lower bound %2 is not above $0.00.")
                                   .arg(name, row.from.toCurrency())};
            continue;
        }
        const WithholdingRow& before = rows[std::size_t(i - 1)];
        if (row.from <= before.from)
            return Failure{QStringLiteral("%1: its lower bound %2 is not above row %3's %4.")
                               .arg(name, row.from.toCurrency())
                               .arg(i)
                               .arg(before.from.toCurrency())};
        const std::optional<Money> continued =
            (ExactMoney(before.base) + ExactMoney(row.from - before.from).times(before.percent))
                .rounded(RoundTo::CentsHalfUp);
        if (!continued || row.base != *continued)
            return Failure{
                QStringLiteral("%1: the base is %2, where row %3's base and its %4 per cent of the "
                               "distance between their lower bounds make %5.")
                    .arg(name, row.base.toCurrency())
                    .arg(i)
                    .arg(before.percent.toText(), continued ? continued->toCurrency() : QString())};
    }
    return success();
}

// What tells tables of one shape apart, so that a file whose labels were exchanged is refused: at each row a
// married table's lower bound is not below the single table's of its schedule, and a schedule with a longer
// period (fewer a year) has bounds not below a shorter one's, status by status.
const std::array<QString, 8>& schedulesByPeriod() {
    static const std::array<QString, 8> order{QStringLiteral("Daily"),       QStringLiteral("Weekly"),
                                              QStringLiteral("Bi-Weekly"),   QStringLiteral("Semi-Monthly"),
                                              QStringLiteral("Monthly"),     QStringLiteral("Quarterly"),
                                              QStringLiteral("Semi-Annual"), QStringLiteral("Annual")};
    return order;
}

Result<void> checkApart(const QHash<QString, WithholdingTable>& single,
                        const QHash<QString, WithholdingTable>& married) {
    for (const QString& schedule : schedulesByPeriod()) {
        const WithholdingTable s = single.value(schedule);
        const WithholdingTable m = married.value(schedule);
        for (int i = 0; i < WithholdingTables::kRows; ++i) {
            const std::size_t r = std::size_t(i);
            if (m[r].from < s[r].from)
                return Failure{QStringLiteral("%1: its lower bound %2 is below the single table's %3 at the "
                                              "same row; were the tables' labels exchanged?")
                                   .arg(rowName(schedule, FilingStatus::Married, i + 1),
                                        m[r].from.toCurrency(), s[r].from.toCurrency())};
        }
    }
    for (FilingStatus status : {FilingStatus::Single, FilingStatus::Married}) {
        const QHash<QString, WithholdingTable>& tables = status == FilingStatus::Single ? single : married;
        for (std::size_t n = 1; n < schedulesByPeriod().size(); ++n) {
            const QString& shorter = schedulesByPeriod()[n - 1];
            const QString& longer = schedulesByPeriod()[n];
            for (int i = 0; i < WithholdingTables::kRows; ++i) {
                const std::size_t r = std::size_t(i);
                const Money bound = tables.value(longer)[r].from;
                const Money below = tables.value(shorter)[r].from;
                if (bound < below)
                    return Failure{
                        QStringLiteral("%1: its lower bound %2 is below the \"%3\" table's %4 at "
                                       "the same row, though its pay period is the longer; were the "
                                       "tables' labels exchanged?")
                            .arg(rowName(longer, status, i + 1), bound.toCurrency(), shorter,
                                 below.toCurrency())};
            }
        }
    }
    return success();
}

// The unit a table's bounds were rounded to as published: whole dollars, else dimes (the daily tables), else
// cents.
qint64 roundingUnit(const WithholdingTable& table) {
    for (const qint64 unit : {Money::kScale, Money::kScale / 10}) {
        if (std::all_of(table.begin(), table.end(),
                        [unit](const WithholdingRow& row) { return row.from.units() % unit == 0; }))
            return unit;
    }
    return Money::kScale / 100;
}

// The annual figures, from the lowest to the highest, that one bound of a table may stand for.
struct AnnualRange {
    Money low;
    Money high;

    bool meets(const AnnualRange& other) const { return low <= other.high && other.low <= high; }
};

// One table of a status as published: its schedule, its bounds, and the year named above it in the file.
struct PublishedTable {
    QString schedule;
    const WithholdingTable* table = nullptr;
    QString year;

    int periods() const { return PaySchedule::periodsAYear(schedule); }
    Money from(int row) const { return (*table)[std::size_t(row)].from; }
    Money annual(int row) const { return from(row) * periods(); }
    // How far its bound times the periods of a year may stand from the annual figure it was divided from:
    // half the unit it was rounded to, once for each period.
    Money slack() const { return Money::fromUnits(roundingUnit(*table) / 2 * periods()); }
    AnnualRange range(int row) const { return {annual(row) - slack(), annual(row) + slack()}; }

    // "its lower bound $153.00 times 52 pay periods a year, $7,956.00, give or take $26.00"
    QString described(int row) const {
        return QStringLiteral("%1 times %2 a year, %3, give or take %4")
            .arg(from(row).toCurrency(),
                 periods() == 1 ? QStringLiteral("1 pay period")
                                : QStringLiteral("%1 pay periods").arg(periods()),
                 annual(row).toCurrency(), slack().toCurrency());
    }
};

// The annual figures that every table of the list but the one skipped may stand for at a row; none when
// there is no figure they all allow.
std::optional<AnnualRange> sharedRange(const QList<const PublishedTable*>& tables, int row,
                                       const PublishedTable* skipped = nullptr) {
    std::optional<AnnualRange> shared;
    for (const PublishedTable* table : tables) {
        if (table == skipped)
            continue;
        const AnnualRange range = table->range(row);
        if (!shared)
            shared = range;
        else
            shared = AnnualRange{std::max(shared->low, range.low), std::min(shared->high, range.high)};
        if (shared->low > shared->high)
            return std::nullopt;
    }
    return shared;
}

const QString kMisprintedOrExchanged =
    QStringLiteral("was a bound misprinted, or were the tables' labels exchanged?");

// The tables of one status and year, row by row: the annual figure of a bound is one, so each table's
// bound times its periods, give or take its own rounding, must allow a figure that all the others' allow
// too. Adding two tables' allowances and comparing with one chosen table would let a bound a whole unit
// off through, where its neighbours' allowances overlap it on either side. The first row at which they
// share no figure is refused, naming the table that alone stands off from what the others share, or else
// the first table that misses another.
//
// The bases need no such check of their own. Each is carried on from its table's bounds to the cent (the
// table's own check), so a base's allowance is what its bounds' allowances make of it: the sum of per cent
// times distance moves by at most twice the row before's per cent of half a unit (the per cents rise, so
// no bound weighs more), plus half a cent for each row carried. Bounds that share their annual figures
// thus leave every base within its allowance of the annual base, and a check of the bases could refuse
// nothing that this one lets through.
Result<void> checkYear(const QList<const PublishedTable*>& tables, FilingStatus status) {
    for (int row = 0; row < WithholdingTables::kRows; ++row) {
        if (sharedRange(tables, row))
            continue;
        for (const PublishedTable* table : tables) {
            const std::optional<AnnualRange> others = sharedRange(tables, row, table);
            if (!others)
                continue;
            return Failure{QStringLiteral("%1: its lower bound %2, allows none of the annual figures from %3 "
                                          "to %4 that the other %5 tables published the same year allow; %6")
                               .arg(rowName(table->schedule, status, row + 1), table->described(row),
                                    others->low.toCurrency(), others->high.toCurrency(), statusName(status),
                                    kMisprintedOrExchanged)};
        }
        for (const PublishedTable* table : tables) {
            for (const PublishedTable* other : tables) {
                if (table->range(row).meets(other->range(row)))
                    continue;
                return Failure{
                    QStringLiteral("%1: its lower bound %2, allows none of the annual figures that "
                                   "the \"%3\" %4 table's %5, published the same year, "
                                   "allows; %6")
                        .arg(rowName(table->schedule, status, row + 1), table->described(row),
                             other->schedule, statusName(status), other->described(row),
                             kMisprintedOrExchanged)};
            }
        }
    }
    return success();
}

// The published tables are one annual table per status divided by the periods of a year, each bound
// rounded, so the tables of one status and year are checked together (checkYear). Two tables whose labels
// were exchanged cannot both pass: each is a whole ratio of periods away from where it should stand.
Result<void> checkAgreement(const QHash<QString, WithholdingTable>& single,
                            const QHash<QString, WithholdingTable>& married,
                            const QHash<QString, QString>& singleYears,
                            const QHash<QString, QString>& marriedYears) {
    QStringList order = PaySchedule::names();
    order.removeOne(QStringLiteral("Annual"));
    order.prepend(QStringLiteral("Annual"));
    for (const FilingStatus status : {FilingStatus::Single, FilingStatus::Married}) {
        const QHash<QString, WithholdingTable>& tables = status == FilingStatus::Single ? single : married;
        const QHash<QString, QString>& years = status == FilingStatus::Single ? singleYears : marriedYears;
        QList<PublishedTable> published;
        for (const QString& schedule : std::as_const(order))
            published.append({schedule, &*tables.constFind(schedule), years.value(schedule)});
        // The tables of each year, the years in the order their first table comes.
        QStringList yearsInOrder;
        QHash<QString, QList<const PublishedTable*>> ofYear;
        for (const PublishedTable& table : std::as_const(published)) {
            if (!ofYear.contains(table.year))
                yearsInOrder << table.year;
            ofYear[table.year].append(&table);
        }
        for (const PublishedTable& table : std::as_const(published)) {
            // A table alone in its year would be measured against nothing.
            if (ofYear.value(table.year).size() == 1)
                return Failure{QStringLiteral("%1 is the only %2 table of the year %3: it cannot be checked "
                                              "against the annual table it was divided from.")
                                   .arg(tableName(table.schedule, status), statusName(status), table.year)};
        }
        for (const QString& year : std::as_const(yearsInOrder)) {
            if (Result<void> checked = checkYear(ofYear.value(year), status); !checked)
                return checked;
        }
    }
    return success();
}

} // namespace

QString WithholdingTables::standardText() {
    initWithholdingResources();
    QFile file(kTablesFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

const Result<WithholdingTables>& WithholdingTables::standard() {
    static const Result<WithholdingTables> tables = []() -> Result<WithholdingTables> {
        const QString text = standardText();
        if (text.isEmpty())
            return Failure{
                QStringLiteral("The withholding tables could not be read from %1.").arg(kTablesFile)};
        return parse(text);
    }();
    return tables;
}

Result<WithholdingTables> WithholdingTables::parse(QStringView text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Each table's rows as its lines are read, by schedule.
    QHash<QString, std::vector<WithholdingRow>> single;
    QHash<QString, std::vector<WithholdingRow>> married;
    // The year of publication each table was read under ("year 2008" above it), by schedule.
    QHash<QString, QString> singleYears;
    QHash<QString, QString> marriedYears;
    QString year;
    const QList<QStringView> lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed().toString();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("Line %1 of the withholding tables").arg(n + 1);
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
        if (fields.size() == 2 && fields[0] == QLatin1String("year")) {
            static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
            if (!fourDigits.match(fields[1]).hasMatch())
                return Failure{
                    QStringLiteral("%1 names the year \"%2\", which is no year.").arg(where, fields[1])};
            year = fields[1];
            continue;
        }
        if (fields.size() != 6)
            return Failure{
                QStringLiteral("%1 does not read as \"schedule status row from base per cent\": %2")
                    .arg(where, line)};
        const QString& schedule = fields[0];
        if (!PaySchedule::isKnown(schedule))
            return Failure{QStringLiteral("%1 names the pay schedule \"%2\", which is none of %3.")
                               .arg(where, schedule, PaySchedule::listed())};
        FilingStatus status = FilingStatus::None;
        if (fields[1] == QLatin1String("Single"))
            status = FilingStatus::Single;
        else if (fields[1] == QLatin1String("Married"))
            status = FilingStatus::Married;
        else
            return Failure{QStringLiteral("%1 names the filing status \"%2\", not Single or Married.")
                               .arg(where, fields[1])};
        std::vector<WithholdingRow>& rows = (status == FilingStatus::Single ? single : married)[schedule];
        if (rows.empty())
            (status == FilingStatus::Single ? singleYears : marriedYears).insert(schedule, year);
        bool numbered = false;
        const int row = fields[2].toInt(&numbered);
        if (!numbered || row != int(rows.size()) + 1)
            return Failure{QStringLiteral("%1 has row %2 where row %3 should come.")
                               .arg(tableName(schedule, status), fields[2])
                               .arg(rows.size() + 1)};
        const std::optional<Money> from = Money::parse(fields[3]);
        const std::optional<Money> base = Money::parse(fields[4]);
        const std::optional<Percent> percent = Percent::parse(fields[5]);
        if (!from || !base || !percent)
            return Failure{QStringLiteral("%1: \"%2\", \"%3\" or \"%4\" is not a number.")
                               .arg(rowName(schedule, status, row), fields[3], fields[4], fields[5])};
        rows.push_back({*from, *base, *percent});
    }

    WithholdingTables tables;
    for (const QString& schedule : PaySchedule::names()) {
        for (FilingStatus status : {FilingStatus::Single, FilingStatus::Married}) {
            const std::vector<WithholdingRow> rows =
                (status == FilingStatus::Single ? single : married).value(schedule);
            if (Result<void> checked = checkTable(schedule, status, rows); !checked)
                return checked.failure();
            WithholdingTable table;
            std::copy(rows.begin(), rows.end(), table.begin());
            (status == FilingStatus::Single ? tables.m_single : tables.m_married).insert(schedule, table);
        }
    }
    if (Result<void> apart = checkApart(tables.m_single, tables.m_married); !apart)
        return apart.failure();
    if (Result<void> agreed = checkAgreement(tables.m_single, tables.m_married, singleYears, marriedYears);
        !agreed)
        return agreed.failure();
    return tables;
}

const WithholdingTable* WithholdingTables::table(const QString& schedule, FilingStatus status) const {
    const QHash<QString, WithholdingTable>* tables = nullptr;
    if (status == FilingStatus::Single)
        tables = &m_single;
    else if (status == FilingStatus::Married)
        tables = &m_married;
    if (!tables)
        return nullptr;
    const auto found = tables->constFind(schedule);
    return found == tables->cend() ? nullptr : &*found;
}

} // namespace braidmere
