/*
 * Reads every customer through one static query and turns each row into a five-field CSV record.
 * The writer collects all records first, and the file is written only once every row has been
 * read, so a failed read leaves the file as it was. columns() names the same aliases the query
 * gives.
 */
#include "mail/MailingLabels.h"

#include "core/CsvWriter.h"
#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

const Statement& MailingLabels::rows() {
    // Each name part goes through ifnull, so the joined Customer is never null: a missing
    // CompanyName with ContactName "Lee" gives " Lee".
    static const Statement statement{QStringLiteral(
        "SELECT ifnull(CompanyName, '') || ' ' || ifnull(ContactName, '') AS Customer, Address, "
        "City, Region AS State, PostalCode AS Postalcode FROM Customers ORDER BY CustomerID")};
    return statement;
}

const QStringList& MailingLabels::columns() {
    static const QStringList names{QStringLiteral("Customer"), QStringLiteral("Address"),
                                   QStringLiteral("City"), QStringLiteral("State"),
                                   QStringLiteral("Postalcode")};
    return names;
}

Result<qint64> MailingLabels::exportTo(const QString& path) {
    CsvWriter csv;
    qint64 written = 0;
    const Result<void> read = Read(GetConnection(), rows(), [&](const DataRow& row) {
        QVariantList fields;
        fields.reserve(5);
        // A null column stays a null QVariant for the CSV writer, kept apart from an empty text.
        for (int column = 0; column < 5; ++column)
            fields << (row.isNull(column) ? QVariant() : QVariant(row.text(column)));
        csv.addRecord(fields);
        ++written;
    });
    if (!read)
        return Failure{read.error()};
    // Reached only after every row has been read; a failure to write is returned in place of the
    // count.
    if (Result<void> done = csv.writeTo(path); !done)
        return Failure{done.error()};
    return written;
}

} // namespace braidmere
