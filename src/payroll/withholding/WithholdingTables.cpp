#include "payroll/withholding/WithholdingTables.h"

#include "payroll/withholding/PaySchedule.h"

#include <QFile>
#include <QRegularExpression>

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
    const QList<QStringView> lines = text.split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed().toString();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("Line %1 of the withholding tables").arg(n + 1);
        const QStringList fields = line.split(blanks, Qt::SkipEmptyParts);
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
