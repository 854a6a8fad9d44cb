#include "BenchSalon.h"

#include "LedgerScreen.h"
#include "SalonUsers.h"

#include "data/Connections.h"
#include "data/DatabaseStartup.h"
#include "shell/PhoneFill.h"
#include "shell/record/RecordCursor.h"
#include "users/RightsArea.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace braidmere::bench {

namespace {

Result<QSqlQuery> query(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(GetConnection());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return Failure{q.lastError().text() + QStringLiteral(" in ") + sql};
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return Failure{q.lastError().text() + QStringLiteral(" in ") + sql};
    return q;
}

Result<qint64> number(const QString& sql, const QVariantList& values = {}) {
    Result<QSqlQuery> q = query(sql, values);
    if (!q)
        return Failure{q.error()};
    if (!q.value().next())
        return Failure{QStringLiteral("no row from ") + sql};
    return q.value().value(0).toLongLong();
}

} // namespace

Result<BenchSalon> BenchSalon::open(const QString& cachedSalon, const QString& programFolder) {
    BenchSalon salon;
    salon.home = programFolder;
    for (const char* name : {"BRDX.db", "data.ini"}) {
        const QString from = QDir(cachedSalon).filePath(QString::fromLatin1(name));
        const QString to = QDir(programFolder).filePath(QString::fromLatin1(name));
        QFile::remove(to);
        if (!QFile::copy(from, to))
            return Failure{QStringLiteral("Cannot copy %1 to %2.").arg(from, to)};
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    }
    salon.database = DatabasePath();
    salon.userFile = QDir(programFolder).filePath(QStringLiteral("data.ini"));
    if (QDir::cleanPath(QFileInfo(salon.database).absolutePath()) !=
        QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath()))
        return Failure{QStringLiteral("BRAIDMERE_HOME does not name %1.").arg(programFolder)};

    // The first start on the file, as the program's would be.
    if (Result<void> started = StartDatabase(); !started)
        return Failure{started.error()};
    if (Result<int> filled = FillBlankPhones(GetConnection()); !filled)
        return Failure{filled.error()};

    for (const char* table :
         {"Customers", "Employees", "Products", "Services", "Orders", "OrderDetails", "OrderDetails2",
          "BusinessLedger", "tbl_Appointments", "GiftCertificates", "RenewalPackages"}) {
        Result<qint64> n = number(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(QLatin1String(table)));
        if (!n)
            return Failure{n.error()};
        salon.rows.append({QString::fromLatin1(table), n.value()});
        if (qstrcmp(table, "BusinessLedger") == 0)
            salon.ledgerRows = n.value();
    }
    Result<qint64> last = number(QStringLiteral("SELECT coalesce(max(AccountID), 0) FROM BusinessLedger"));
    Result<qint64> payment =
        number(QStringLiteral("SELECT coalesce(max(PaymentID), -1) + 1 FROM BusinessLedger"));
    if (!last || !payment)
        return Failure{!last ? last.error() : payment.error()};
    salon.lastAccountId = last.value();
    salon.paymentId = payment.value();

    // The newest ticket of ten lines (the generator makes sure there is one).
    {
        Result<QSqlQuery> tickets =
            query(QStringLiteral("SELECT TicketID FROM Orders ORDER BY TicketID DESC"));
        if (!tickets)
            return Failure{tickets.error()};
        while (salon.ticketId == 0 && tickets.value().next()) {
            const qint64 id = tickets.value().value(0).toLongLong();
            Result<qint64> lines =
                number(QStringLiteral("SELECT (SELECT count(*) FROM OrderDetails WHERE TicketID = ?) + "
                                      "(SELECT count(*) FROM OrderDetails2 WHERE TicketID = ?)"),
                       {id, id});
            if (!lines)
                return Failure{lines.error()};
            if (lines.value() == 10)
                salon.ticketId = id;
        }
    }
    if (salon.ticketId == 0)
        return Failure{QStringLiteral("The salon has no ticket of ten lines.")};
    {
        Result<QSqlQuery> ticket =
            query(QStringLiteral("SELECT OrderDate, RetailTotal, WholesaleTotal, ServiceTotal, "
                                 "SalesTaxState, SalesTaxCounty, SalesTaxCity, SubTotal, TaxTotal, "
                                 "AllTotal FROM Orders WHERE TicketID = ?"),
                  {salon.ticketId});
        if (!ticket || !ticket.value().next())
            return Failure{QStringLiteral("The ticket of ten lines cannot be read.")};
        salon.ticketDate = QDate::fromString(ticket.value().value(0).toString(), Qt::ISODate);
        for (int c = 1; c <= 9; ++c)
            salon.ticketTotals << ticket.value().value(c).toLongLong();
    }
    {
        Result<QSqlQuery> line =
            query(QStringLiteral("SELECT ServiceName, CategoryName, SalesPrice, WholesalePrice, "
                                 "StateSalesTax + CitySalesTax + CountySalesTax FROM OrderDetails2 "
                                 "WHERE TicketID = ? ORDER BY OrderDetail2ID LIMIT 1"),
                  {salon.ticketId});
        if (!line || !line.value().next())
            return Failure{QStringLiteral("The ticket of ten lines has no service line.")};
        salon.description = line.value().value(0).toString();
        salon.accountType = QStringLiteral("Sales - ") + line.value().value(1).toString();
        salon.deposit =
            Money::fromUnits(line.value().value(2).toLongLong() + line.value().value(3).toLongLong());
        salon.withdrawal = salon.deposit.scaled(qint64(line.value().value(4).toDouble() * 100 + 0.5), 10000);
    }

    salon.userName = SalonUsers::all().constLast().name;
    salon.userPassword = SalonUsers::all().constLast().password;
    salon.area = RightsArea::Customers;

    RecordCursor cursor;
    if (Result<void> opened = cursor.open(LedgerScreen::source(), GetConnection()); !opened)
        return Failure{opened.error()};
    salon.ledgerSource = cursor.source();
    return salon;
}

} // namespace braidmere::bench
