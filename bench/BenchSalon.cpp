/*
 * Builds the benchmarks' salon. It copies the cached database and user file into the program
 * folder and checks that the program's database path resolves into that folder. It then starts the
 * database once as the program would, fills blank phone numbers, and counts the rows of a fixed
 * list of tables for the table's heading. A failure at any step stops the open and returns its
 * message.
 */
#include "BenchSalon.h"

#include "data/Connections.h"
#include "data/DataAccess.h"
#include "data/DatabaseStartup.h"
#include "shell/PhoneFill.h"

#include <QDir>
#include <QFile>

namespace braidmere::bench {

namespace {

Result<qint64> number(const QString& sql) {
    const Result<QVariant> n = ReadValue(GetConnection(), {sql});
    if (!n)
        return Failure{n.error() + QStringLiteral(" in ") + sql};
    // An invalid value after a successful read means the query gave no row, which is told apart
    // here from a query error.
    if (!n.value().isValid())
        return Failure{QStringLiteral("no row from ") + sql};
    return n.value().toLongLong();
}

} // namespace

Result<BenchSalon> BenchSalon::open(const QString& cachedSalon, const QString& programFolder) {
    BenchSalon salon;
    salon.cached = cachedSalon;
    salon.home = programFolder;
    for (const char* name : {"BRDX.db", "data.ini"}) {
        const QString from = QDir(cachedSalon).filePath(QString::fromLatin1(name));
        const QString to = QDir(programFolder).filePath(QString::fromLatin1(name));
        // QFile::copy does not overwrite, so an earlier copy is removed first.
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return Failure{QStringLiteral("Cannot copy %1 to %2.").arg(from, to)};
        // Makes the working copy writable by its owner, whatever mode the cached file had.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    salon.database = DatabasePath();
    salon.userFile = QDir(programFolder).filePath(QStringLiteral("data.ini"));
    // Cleaned absolute paths are compared, so a trailing slash or "." in programFolder still
    // matches.
    if (QDir::cleanPath(QFileInfo(salon.database).absolutePath()) !=
        QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()))
        return Failure{QStringLiteral("BRAIDMERE_HOME does not name %1.").arg(programFolder)};

    // The first start on the file, as the program's would be.
    if (Result<void> started = StartDatabase(); !started)
        return Failure{started.error()};
    if (Result<int> filled = FillBlankPhones(); !filled)
        return Failure{filled.error()};

    for (const char* table :
         {"Customers", "AddChildren", "Employees", "Products", "Services", "Orders", "OrderDetails",
          "OrderDetails2", "BusinessLedger", "tbl_Appointments", "GiftCertificates", "RenewalPackages",
          "CashDrawer", "PurchaseOrder", "Supplier", "Payroll", "Echeck"}) {
        Result<qint64> n = number(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(table)));
        if (!n)
            return Failure{n.error()};
        salon.rows.append({QString::fromLatin1(table), n.value()});
    }
    return salon;
}

} // namespace braidmere::bench
