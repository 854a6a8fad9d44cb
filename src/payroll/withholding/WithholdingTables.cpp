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

// One table of a status as published: its schedule, its bounds, and the year named above it in the file.
struct PublishedTable {
    QString schedule;
    const WithholdingTable* table = nullptr;
    QString year;

    Money annual(int row) const {
        return (*table)[std::size_t(row)].from * PaySchedule::periodsAYear(schedule);
    }
    // How far its bound times the periods of a year may stand from the annual bound it was divided from:
    // half the unit it was rounded to, once for each period.
    Money slack() const {
        return Money::fromUnits(roundingUnit(*table) / 2 * PaySchedule::periodsAYear(schedule));
    }
};

// The first row at which two tables of one status, as a year, do not agree within their rounding; none
// when every row does.
std::optional<int> firstDisagreement(const PublishedTable& a, const PublishedTable& b) {
    const Money slack = a.slack() + b.slack();
    for (int i = 0; i < WithholdingTables::kRows; ++i) {
        const Money apart = a.annual(i) - b.annual(i);
        if (apart > slack || apart < -slack)
            return i;
    }
    return std::nullopt;
}

// The published tables are one annual table per status divided by the periods of a year, so each table's
// bounds times its periods agree with the others' of its status and year within the publication's
// rounding. Two tables whose labels were exchanged cannot both agree: each is a whole ratio of periods
// away from where it should stand. Each table is checked against the one that agrees with most of its
// status and year (the annual table first among equals), and the first that does not agree is named.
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
        for (const PublishedTable& table : std::as_const(published)) {
            const auto agreeing = [&](const PublishedTable& with) {
                return std::count_if(published.begin(), published.end(), [&](const PublishedTable& other) {
                    return other.year == with.year && !firstDisagreement(with, other);
                });
            };
            const PublishedTable* reference = nullptr;
            for (const PublishedTable& other : std::as_const(published)) {
                if (other.year == table.year && (!reference || agreeing(other) > agreeing(*reference)))
                    reference = &other;
            }
            // A table alone in its year would be measured against nothing.
            if (std::count_if(published.begin(), published.end(),
                              [&](const PublishedTable& other) { return other.year == table.year; }) == 1)
                return Failure{QStringLiteral("%1 is the only %2 table of the year %3: it cannot be checked "
                                              "against the annual table it was divided from.")
                                   .arg(tableName(table.schedule, status), statusName(status), table.year)};
            const std::optional<int> row = firstDisagreement(table, *reference);
            if (!row)
                continue;
            const std::size_t r = std::size_t(*row);
            const int periods = PaySchedule::periodsAYear(table.schedule);
            return Failure{
                QStringLiteral("%1: its lower bound %2 times %3 a year, %4, does not agree with the "
                               "\"%5\" %6 table's %7 times %8, %9, published the same year; were "
                               "the tables' labels exchanged?")
                    .arg(rowName(table.schedule, status, *row + 1), (*table.table)[r].from.toCurrency(),
                         periods == 1 ? QStringLiteral("1 pay period")
                                      : QStringLiteral("%1 pay periods").arg(periods))
                    .arg(table.annual(*row).toCurrency(), reference->schedule, statusName(status),
                         (*reference->table)[r].from.toCurrency())
                    .arg(PaySchedule::periodsAYear(reference->schedule))
                    .arg(reference->annual(*row).toCurrency())};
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
