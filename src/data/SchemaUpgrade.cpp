#include "data/SchemaUpgrade.h"

#include "data/DataAccess.h"

#include "core/AppContext.h"
#include "core/DatabaseError.h"
#include "core/PasswordHash.h"
#include "core/TimeOfDay.h"
#include "core/TypedEntry.h"
#include "data/Connections.h"
#include "data/CustomerTicketTotals.h"
#include "data/LedgerTotals.h"
#include "data/PaymentTypeTotals.h"
#include "data/PhoneDigits.h"
#include "data/Schema.h"
#include "data/TransactionScope.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace braidmere {

namespace {

using schema::quoted;

Result<void> exec(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    if (Result<Written> run = Write(db, {sql, values}); !run)
        return Failure{run.error()};
    return success();
}

// What the file holds, read once and kept up to date as steps change it. Names in lower case.
class FileSchema {
public:
    explicit FileSchema(QSqlDatabase& db)
        : m_db(db) {
        reload();
    }

    void reload() {
        m_columns.clear();
        m_indexes.clear();
        QSqlQuery query(m_db);
        query.exec(QStringLiteral(
            "SELECT type, name FROM sqlite_master WHERE type IN ('table', 'index', 'trigger')"));
        while (query.next()) {
            const QString name = query.value(1).toString();
            if (query.value(0).toString() != QLatin1String("table"))
                m_indexes.insert(name.toLower());
            else
                readColumns(name);
        }
    }

    bool hasTable(const char* table) const { return m_columns.contains(lower(table)); }
    bool hasColumn(const char* table, const char* column) const {
        return m_columns.value(lower(table)).contains(lower(column));
    }
    // An index or a trigger.
    bool hasIndex(const char* index) const { return m_indexes.contains(lower(index)); }
    bool hasTrigger(const QString& trigger) const { return m_indexes.contains(trigger.toLower()); }

    void readColumns(const QString& table) {
        QSet<QString>& columns = m_columns[table.toLower()];
        columns.clear();
        QSqlQuery query(m_db);
        query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
        while (query.next())
            columns.insert(query.value(1).toString().toLower());
    }
    void forgetTable(const QString& table) { m_columns.remove(table.toLower()); }
    void addIndex(const char* index) { m_indexes.insert(lower(index)); }
    void dropIndex(const char* index) { m_indexes.remove(lower(index)); }

private:
    static QString lower(const char* name) { return QString::fromLatin1(name).toLower(); }

    QSqlDatabase& m_db;
    QHash<QString, QSet<QString>> m_columns;
    QSet<QString> m_indexes;
};

using FollowUp = Result<void> (*)(QSqlDatabase&);

// One entry of the fixed upgrade list. The step creates its table or adds its columns and indexes when
// they are missing; its follow-up runs only when the step itself created the table or added a column,
// and its always-part runs at every start.
struct Step {
    const char* id;
    FollowUp followUp = nullptr;
    FollowUp always = nullptr;
    // The back-fill of a step that adds indexes and no column: runs when the step made one of them.
    FollowUp indexed = nullptr;
    // A step that makes triggers alone: the trigger whose absence says the step is still to run, and what
    // makes them (with its back-fill), run when the file lacks it.
    const char* trigger = nullptr;
    FollowUp triggered = nullptr;
};

// -- follow-ups --------------------------------------------------------------------------------------

// The first manager account of the lock screens. Its password is the configured default, hashed.
Result<void> insertFirstManager(QSqlDatabase& db) {
    const QString password = app().settings().value(keys::DefaultPassword);
    return exec(db, QStringLiteral("INSERT INTO \"Users\" (\"Username\", \"Passwd\") VALUES (?, ?)"),
                {QStringLiteral("vexil"), PasswordHash::hash(password)});
}

Result<void> accountTypesCredit(QSqlDatabase& db) {
    return exec(
        db, QStringLiteral("UPDATE \"AccountType\" SET \"creditdebit\" = ? WHERE \"creditdebit\" IS NULL"),
        {QStringLiteral("credit")});
}

Result<void> accountTypesNumbered(QSqlDatabase& db) {
    return exec(db, QStringLiteral("UPDATE \"AccountType\" SET \"accountnumber\" = \"AccountTypeID\" "
                                   "WHERE \"accountnumber\" IS NULL"));
}

// Ledger rows take the key of the account type of their name (names compare without case).
Result<void> linkLedgerToTypes(QSqlDatabase& db) {
    return exec(db,
                QStringLiteral("UPDATE \"BusinessLedger\" SET \"AccountTypeID\" = "
                               "(SELECT min(t.\"AccountTypeID\") FROM \"AccountType\" t "
                               "WHERE t.\"AccountType\" = \"BusinessLedger\".\"AccountType\") "
                               "WHERE \"AccountTypeID\" IS NULL AND EXISTS (SELECT 1 FROM \"AccountType\" t "
                               "WHERE t.\"AccountType\" = \"BusinessLedger\".\"AccountType\")"));
}

// Every ledger row is a credit; every account name the ledger uses gets a type of its own, and the rows
// are linked to it. The new types get no account number: only the types that were there before are
// numbered by their key.
Result<void> ledgerCreditAndMissingTypes(QSqlDatabase& db) {
    const QString credit = QStringLiteral("credit");
    Result<void> done =
        exec(db, QStringLiteral("UPDATE \"BusinessLedger\" SET \"creditdebit\" = ?"), {credit});
    if (done)
        done = exec(db,
                    QStringLiteral("INSERT INTO \"AccountType\" (\"AccountType\", \"creditdebit\") "
                                   "SELECT DISTINCT \"AccountType\", ? FROM \"BusinessLedger\" "
                                   "WHERE \"AccountType\" IS NOT NULL AND \"AccountTypeID\" IS NULL"),
                    {credit});
    if (done)
        done = linkLedgerToTypes(db);
    return done;
}

Result<void> dropPaymentIdIndex(QSqlDatabase& db) {
    return exec(db, QStringLiteral("DROP INDEX IF EXISTS \"PaymentID\""));
}

Result<void> ledgerAccountNumbers(QSqlDatabase& db) {
    return exec(db, QStringLiteral("UPDATE \"BusinessLedger\" SET \"accountnumber\" = \"AccountTypeID\""));
}

// Old ticket lines take the category (key or name) of their product or service, when that category exists.
Result<void> lineCategories(QSqlDatabase& db, const char* lines, const char* itemTable, const char* itemKey,
                            const char* categories, const char* what) {
    const QString match =
        QStringLiteral("FROM %1 i JOIN %2 c ON c.\"CategoryID\" = i.\"CategoryID\" "
                       "WHERE i.%3 = %4.%3")
            .arg(quoted(QString::fromLatin1(itemTable)), quoted(QString::fromLatin1(categories)),
                 quoted(QString::fromLatin1(itemKey)), quoted(QString::fromLatin1(lines)));
    return exec(db, QStringLiteral("UPDATE %1 SET %2 = (SELECT c.%2 %3) WHERE EXISTS (SELECT 1 %3)")
                        .arg(quoted(QString::fromLatin1(lines)), quoted(QString::fromLatin1(what)), match));
}
Result<void> productLineCategoryIds(QSqlDatabase& db) {
    return lineCategories(db, "OrderDetails", "Products", "ProductID", "Categories", "CategoryID");
}
Result<void> serviceLineCategoryIds(QSqlDatabase& db) {
    return lineCategories(db, "OrderDetails2", "Services", "ServiceID", "ServiceCategory", "CategoryID");
}
Result<void> productLineCategoryNames(QSqlDatabase& db) {
    return lineCategories(db, "OrderDetails", "Products", "ProductID", "Categories", "CategoryName");
}
Result<void> serviceLineCategoryNames(QSqlDatabase& db) {
    return lineCategories(db, "OrderDetails2", "Services", "ServiceID", "ServiceCategory", "CategoryName");
}

// The ledger row a check, paycheck or payable was posted as: the newest row with its payment number,
// preferring a row of its own account ("Checks", "Payroll") over another posting that shares the number.
const char* const kPreferredLedgerRow =
    "SELECT b.\"AccountID\" FROM \"BusinessLedger\" b WHERE b.\"PaymentID\" = %1 "
    "ORDER BY coalesce(b.\"AccountType\" = ?, 0) DESC, b.\"AccountID\" DESC "
    "LIMIT 1";

// A check number as a 16-bit whole number, rounded half to even like the old conversion; nothing for
// text that is not a number or lies outside -32768..32767.
std::optional<int> checkNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const auto m = number.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() > 6)
        return std::nullopt;
    int value = whole.isEmpty() ? 0 : whole.toInt();
    if (!fraction.isEmpty()) {
        static const QRegularExpression half(QStringLiteral("^50*$"));
        const bool isHalf = half.match(fraction).hasMatch();
        if ((fraction.at(0) > u'5') || (fraction.at(0) == u'5' && !isHalf) || (isHalf && value % 2 != 0))
            ++value;
    }
    if (m.captured(1) == QLatin1String("-"))
        value = -value;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

// A check whose number is not a whole number in range gets no link; the others still do.
Result<void> linkChecks(QSqlDatabase& db) {
    QList<QPair<qlonglong, int>> checks;
    {
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("SELECT \"%1\", \"AccountNumber\" FROM \"Echeck\"")
                            .arg(QLatin1String(schema::kHiddenKey))))
            return Failure{DatabaseErrorText(query.lastError())};
        while (query.next()) {
            if (const auto n = checkNumber(query.value(1).toString()))
                checks.append({query.value(0).toLongLong(), *n});
        }
    }
    const QString ledgerRow = QString::fromLatin1(kPreferredLedgerRow).arg(QLatin1String("?"));
    const QString update = QStringLiteral("UPDATE \"Echeck\" SET \"ledgerid\" = (%1) WHERE \"%2\" = ? AND "
                                          "EXISTS (SELECT 1 FROM \"BusinessLedger\" WHERE \"PaymentID\" = ?)")
                               .arg(ledgerRow, QLatin1String(schema::kHiddenKey));
    for (const auto& [key, number] : checks) {
        if (const Result<Written> linked =
                Write(db, {update, {number, QStringLiteral("Checks"), key, number}});
            !linked)
            return Failure{linked.error()};
    }
    return success();
}

Result<void> linkPaychecks(QSqlDatabase& db) {
    const QString ledgerRow =
        QString::fromLatin1(kPreferredLedgerRow).arg(QLatin1String("\"Payroll\".\"PayrollID\""));
    return exec(db,
                QStringLiteral("UPDATE \"Payroll\" SET \"ledgerid\" = (%1) WHERE EXISTS (SELECT 1 FROM "
                               "\"BusinessLedger\" b WHERE b.\"PaymentID\" = \"Payroll\".\"PayrollID\")")
                    .arg(ledgerRow),
                {QStringLiteral("Payroll")});
}

// A payable was posted under "Payables" with its record ID as the payment number.
Result<void> linkPayables(QSqlDatabase& db) {
    const QString match =
        QStringLiteral("FROM \"BusinessLedger\" b WHERE b.\"PaymentID\" = \"Supplier\".\"BusinessID\" "
                       "AND b.\"AccountType\" = ?");
    const QString payables = QStringLiteral("Payables");
    return exec(db,
                QStringLiteral("UPDATE \"Supplier\" SET \"ledgerid\" = (SELECT max(b.\"AccountID\") %1) "
                               "WHERE EXISTS (SELECT 1 %1)")
                    .arg(match),
                {payables, payables});
}

// Rows posted by a ticket's Post are the ticket's sales rows: account "Sales - " plus a category, the
// ticket's number as transaction.
Result<void> markTicketSalesRows(QSqlDatabase& db) {
    return exec(db,
                QStringLiteral("UPDATE \"BusinessLedger\" SET \"TicketID\" = \"TransactionID\" "
                               "WHERE \"TransactionID\" IS NOT NULL AND \"AccountType\" LIKE ?"),
                {QStringLiteral("Sales - %")});
}

// Appointments get their start in minutes, read from the time label with the program's time parser;
// a label that cannot be read stays without minutes. One pass through a table of the distinct labels.
Result<void> appointmentStartMinutes(QSqlDatabase& db) {
    QList<QPair<QString, int>> labels;
    {
        const Result<void> read = Read(
            db,
            {QStringLiteral("SELECT DISTINCT StartTime FROM tbl_Appointments WHERE StartTime IS NOT NULL")},
            [&labels](const DataRow& row) {
                const QString label = row.value(0).toString();
                if (const std::optional<int> minutes = timeofday::parseMinutes(label))
                    labels.append({label, *minutes});
            });
        if (!read)
            return Failure{read.error()};
    }
    Result<void> done =
        exec(db, QStringLiteral("CREATE TEMP TABLE start_minutes (label TEXT COLLATE NOCASE PRIMARY KEY, "
                                "minutes INTEGER NOT NULL)"));
    for (const auto& [label, minutes] : labels) {
        if (!done)
            break;
        done = exec(db, QStringLiteral("INSERT OR IGNORE INTO temp.start_minutes VALUES (?, ?)"),
                    {label, minutes});
    }
    if (done)
        done = exec(db, QStringLiteral("UPDATE tbl_Appointments SET StartMinutes = (SELECT m.minutes FROM "
                                       "temp.start_minutes m WHERE m.label = tbl_Appointments.StartTime)"));
    const Result<void> dropped = exec(db, QStringLiteral("DROP TABLE IF EXISTS temp.start_minutes"));
    return done ? dropped : done;
}

// Customers gain their phones' digits, for the find by phone.
Result<void> fillPhoneDigits(QSqlDatabase& db) {
    if (Result<int> filled = phonedigits::FillCustomers(db); !filled)
        return Failure{filled.error()};
    return success();
}

// Each customer's ticket totals are kept from now on, worked out once from the tickets the file holds.
Result<void> keepCustomerTicketTotals(QSqlDatabase& db) {
    return tickettotals::Create(db);
}

// Every employee's key copy (EmployeeID1), which the finds by ID search, as the employee screen now
// writes it with each new employee.
Result<void> copyEmployeeIds(QSqlDatabase& db) {
    return exec(db, QStringLiteral("UPDATE Employees SET EmployeeID1 = CAST(EmployeeID AS TEXT) "
                                   "WHERE EmployeeID1 IS NOT CAST(EmployeeID AS TEXT)"));
}

// The ledger's totals and row count are kept from now on, worked out once from the rows the file holds.
Result<void> keepLedgerTotals(QSqlDatabase& db) {
    return ledgertotals::Create(db);
}

// What each day's tickets were paid with is kept from now on, worked out once from the tickets the file
// holds.
Result<void> keepPaymentTypeTotals(QSqlDatabase& db) {
    return paymenttotals::Create(db);
}

// The address-book entries copied from a product supplier (their key and company name the supplier's)
// are marked as that supplier's, so it is not copied in twice.
Result<void> markCopiedSuppliers(QSqlDatabase& db) {
    return exec(db, QStringLiteral("UPDATE AddressBook SET ProductSupplierID = BusinessID WHERE EXISTS "
                                   "(SELECT 1 FROM Suppliers s WHERE s.SupplierID = AddressBook.BusinessID "
                                   "AND s.CompanyName = AddressBook.CompanyName)"));
}

// The birth-month lists' indexes that end in the month serve every order the name-only ones served.
Result<void> dropNameOnlyIndexes(QSqlDatabase& db) {
    Result<void> done =
        exec(db, QStringLiteral("DROP INDEX IF EXISTS \"idx_Customers_CompanyName_ContactName\""));
    if (done)
        done = exec(db, QStringLiteral("DROP INDEX IF EXISTS \"idx_AddChildren_ChildName\""));
    return done;
}

// Whole cents within one row's range, in a column that may also be NULL when `empty` says so.
QString rowAmountIn(const char* column, bool empty, QVariantList& values) {
    values << kLargestRowAmount.units() << (-kLargestRowAmount).units();
    const QString whole = QStringLiteral("(typeof(%1) = 'integer' AND %1 % 100 = 0 AND %1 <= ? AND %1 >= ?)")
                              .arg(QLatin1String(column));
    return empty ? QStringLiteral("(%1 IS NULL OR %2)").arg(QLatin1String(column), whole) : whole;
}

// The ledger's kept totals refuse a write they could not keep exact. An invoice whose stored Balance is not
// its Amount Due less its payments, while the amount due, the amount paid on account and each payment
// made (an empty one 0) are whole cents within one row's range and so is the difference, gets that
// difference as its Balance; every other invoice stays as stored, a fraction of a cent included.
Result<void> guardLedgerTotals(QSqlDatabase& db) {
    if (Result<void> guarded = ledgertotals::Guard(db); !guarded)
        return guarded;
    const QString left =
        QStringLiteral("(AmountDue - Paid - coalesce(Paid1, 0) - coalesce(Paid2, 0) - coalesce(Paid3, 0))");
    QVariantList values;
    QStringList sure;
    sure << rowAmountIn("AmountDue", false, values) << rowAmountIn("Paid", false, values);
    for (const char* payment : {"Paid1", "Paid2", "Paid3"})
        sure << rowAmountIn(payment, true, values);
    values << kLargestRowAmount.units() << (-kLargestRowAmount).units();
    sure << QStringLiteral("%1 <= ? AND %1 >= ?").arg(left) << QStringLiteral("Balance IS NOT %1").arg(left);
    return exec(db,
                QStringLiteral("UPDATE Supplier SET Balance = %1 WHERE %2")
                    .arg(left, sure.join(QStringLiteral(" AND "))),
                values);
}

// The fixed list, in run order.
const Step kSteps[] = {
    {"1", insertFirstManager},
    {"4"},
    {"5"},
    {"6"},
    {"7"},
    {"8"},
    {"9"},
    {"10"},
    {"11"},
    {"12"},
    {"13"},
    {"14"},
    {"15"},
    {"16"},
    {"17"},
    {"18"},
    {"19"},
    {"20"},
    {"21"},
    {"22"},
    {"23"},
    {"24.1", accountTypesCredit},
    {"24.2", accountTypesNumbered},
    {"24.3", linkLedgerToTypes},
    {"24.4", ledgerCreditAndMissingTypes},
    {"24.5", nullptr, dropPaymentIdIndex},
    {"24.6", ledgerAccountNumbers},
    {"25.1", productLineCategoryIds},
    {"25.2", serviceLineCategoryIds},
    {"25.3", productLineCategoryNames},
    {"25.4", serviceLineCategoryNames},
    {"26.1", linkChecks},
    {"26.2", linkPaychecks},
    {"26.3", linkPayables},
    {"27"},
    {"28", markTicketSalesRows},
    {"29"},
    {"30", appointmentStartMinutes},
    {"31"},
    {"32"},
    {"33"},
    {"34"},
    {"35"},
    {"36"},
    {"37"},
    {"38"},
    {"39"},
    {"40", fillPhoneDigits},
    {"41"},
    {"42"},
    {"43", keepCustomerTicketTotals},
    {"44", nullptr, nullptr, copyEmployeeIds},
    {"45"},
    {"46"},
    {"47", keepLedgerTotals},
    {"48", markCopiedSuppliers},
    {"49"},
    {"50"},
    {"51"},
    {"52"},
    {"53"},
    {"54"},
    {"55", nullptr, nullptr, dropNameOnlyIndexes},
    {"56", keepPaymentTypeTotals},
    {"57"},
    {"58", nullptr, nullptr, nullptr, ledgertotals::kGuardTrigger, guardLedgerTotals},
    {"59"},
    {"60"},
    {"61"},
};

bool isStep(const char* a, const char* b) {
    return a && b && qstrcmp(a, b) == 0;
}

// Runs one step in one transaction. Returns whether it changed the file; a failure rolls it back whole.
Result<bool> runStep(QSqlDatabase& db, FileSchema& file, const Step& step) {
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    bool created = false; // the step's own table or column was missing and is now there
    bool changed = false;
    bool madeIndex = false;
    QStringList touched;

    for (const schema::Table& table : schema::tables()) {
        const QString tableName = QString::fromLatin1(table.name);
        if (isStep(table.step, step.id)) {
            if (!file.hasTable(table.name)) {
                if (auto r = exec(db, schema::createStatement(table)); !r)
                    return Failure{r.error()};
                created = true;
                touched << tableName;
                continue;
            }
            // A column removed by hand comes back, empty.
            for (const schema::Column* column : schema::createColumns(table)) {
                if (column->key != schema::Key::None || file.hasColumn(table.name, column->name))
                    continue;
                if (auto r = exec(db, schema::addColumnStatement(table, *column)); !r)
                    return Failure{r.error()};
                changed = true;
                touched << tableName;
            }
        }
        for (const schema::Column& column : table.columns) {
            if (!isStep(column.step, step.id) || !file.hasTable(table.name) ||
                file.hasColumn(table.name, column.name))
                continue;
            if (auto r = exec(db, schema::addColumnStatement(table, column)); !r)
                return Failure{r.error()};
            created = true;
            touched << tableName;
        }
    }
    for (const QString& table : touched)
        file.readColumns(table);

    for (const schema::Index& index : schema::indexes()) {
        if (!isStep(index.step, step.id) || file.hasIndex(index.name) || !file.hasTable(index.table))
            continue;
        if (auto r = exec(db, index.createStatement()); !r)
            return Failure{r.error()};
        file.addIndex(index.name);
        changed = true;
        madeIndex = true;
    }
    // A trigram index is filled as it is made, so an older file's rows are found at once.
    for (const schema::TrigramIndex& grams : schema::trigramIndexes()) {
        if (!isStep(grams.step, step.id) || file.hasTable(grams.name) || !file.hasTable(grams.table))
            continue;
        for (const QString& sql : grams.createStatements()) {
            if (auto r = exec(db, sql); !r)
                return Failure{r.error()};
        }
        file.readColumns(QString::fromLatin1(grams.name));
        created = true;
    }
    for (const schema::KeyCopy& copy : schema::keyCopies()) {
        if (!isStep(copy.step, step.id) || file.hasTrigger(copy.triggerName()) ||
            !file.hasColumn(copy.table, copy.copy))
            continue;
        for (const QString& sql : copy.createStatements()) {
            if (auto r = exec(db, sql); !r)
                return Failure{r.error()};
        }
        file.addIndex(qPrintable(copy.triggerName()));
        changed = true;
    }
    if (created && step.followUp) {
        if (auto r = step.followUp(db); !r)
            return Failure{r.error()};
    }
    if (madeIndex && step.indexed) {
        if (auto r = step.indexed(db); !r)
            return Failure{r.error()};
    }
    if (step.trigger && !file.hasTrigger(QLatin1String(step.trigger))) {
        if (auto r = step.triggered(db); !r)
            return Failure{r.error()};
        file.addIndex(step.trigger);
        changed = true;
    }
    if (step.always) {
        if (auto r = step.always(db); !r)
            return Failure{r.error()};
        changed = true;
    }
    if (auto r = scope.commit(); !r)
        return Failure{r.error()};
    return created || changed;
}

} // namespace

Result<void> CreateBaseTables(QSqlDatabase db) {
    TransactionScope scope(db);
    if (!scope.started())
        return Failure{scope.error()};
    for (const schema::Table& table : schema::tables()) {
        if (!table.isBase())
            continue;
        if (auto r = exec(db, schema::createStatement(table)); !r)
            return Failure{QStringLiteral("%1: %2").arg(QLatin1String(table.name), r.error())};
    }
    return scope.commit();
}

UpgradeOutcome UpgradeSchema(QSqlDatabase db) {
    UpgradeOutcome outcome;
    if (!db.isOpen()) {
        outcome.failed << QStringLiteral("The database is not open.");
        return outcome;
    }
    // The steps run inside one outer transaction, each in a savepoint of its own: a failed step rolls
    // back alone, and the file is written once.
    TransactionScope all(db);
    FileSchema file(db);
    for (const Step& step : kSteps) {
        const bool hadPaymentIndex = file.hasIndex("PaymentID");
        const Result<bool> ran = runStep(db, file, step);
        const QString id = QString::fromLatin1(step.id);
        if (!ran) {
            outcome.failed << id + QStringLiteral(": ") + ran.error();
            // What the rolled-back step seemed to add is not there after all.
            file.reload();
            continue;
        }
        if (step.always == dropPaymentIdIndex) {
            if (hadPaymentIndex)
                outcome.applied << id;
            file.dropIndex("PaymentID");
        } else if (ran.value()) {
            outcome.applied << id;
        }
    }
    if (Result<void> written = all.commit(); !written) {
        outcome.failed << written.error();
        outcome.applied.clear();
    }
    return outcome;
}

UpgradeOutcome UpgradeSchema() {
    return UpgradeSchema(GetConnection());
}

namespace {

// FNV-1a, 32 bits: the same in every process, where qHash is seeded afresh.
class Fingerprint {
public:
    void add(const char* text) {
        for (const char* c = text ? text : "\x01"; *c; ++c)
            addByte(quint8(*c));
        addByte(0);
    }
    void add(const QString& text) { add(text.toUtf8().constData()); }
    void add(qint64 number) {
        for (int shift = 0; shift < 64; shift += 8)
            addByte(quint8(quint64(number) >> shift));
    }
    quint32 value() const { return m_hash; }

private:
    void addByte(quint8 byte) { m_hash = (m_hash ^ byte) * 16777619u; }
    quint32 m_hash = 2166136261u;
};

} // namespace

qint32 SchemaStamp(qint64 schemaCookie) {
    // What the upgrade looks for, worked out once a run from the schema's own tables: every name and type
    // the steps make, and the saved queries' statements, which the start compares whole.
    static const quint32 made = [] {
        Fingerprint print;
        print.add("stamp 1");
        for (const schema::Table& table : schema::tables()) {
            print.add(table.name);
            print.add(table.step);
            for (const schema::Column& column : table.columns) {
                print.add(column.name);
                print.add(column.step);
                print.add(qint64(column.type));
                print.add(qint64(column.key));
                print.add(column.references);
            }
        }
        for (const schema::Index& index : schema::indexes()) {
            for (const char* part : {index.name, index.table, index.columns, index.step, index.where})
                print.add(part);
            print.add(qint64(index.unique));
        }
        for (const schema::TrigramIndex& grams : schema::trigramIndexes()) {
            for (const char* part : {grams.name, grams.table, grams.column, grams.step})
                print.add(part);
        }
        for (const schema::KeyCopy& copy : schema::keyCopies()) {
            for (const char* part : {copy.table, copy.key, copy.copy, copy.step})
                print.add(part);
        }
        for (const schema::View& view : schema::views())
            print.add(view.createStatement());
        for (const Step& step : kSteps) {
            print.add(step.id);
            print.add(step.trigger);
        }
        return print.value();
    }();
    Fingerprint stamp;
    stamp.add(qint64(made));
    stamp.add(schemaCookie);
    return stamp.value() == 0 ? 1 : qint32(stamp.value());
}

Result<void> StampSchema(QSqlDatabase db) {
    const Result<QVariant> cookie = ReadValue(db, {QStringLiteral("PRAGMA schema_version")});
    if (!cookie)
        return Failure{cookie.error()};
    // A pragma takes no bound value; the stamp is a number the program worked out.
    return exec(db, QStringLiteral("PRAGMA user_version = %1").arg(SchemaStamp(cookie.value().toLongLong())));
}

} // namespace braidmere
