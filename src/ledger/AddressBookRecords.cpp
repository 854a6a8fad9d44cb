/*
 * Builds the record sources for the vendor address book and the supplier table, and asks whether a
 * supplier has already been copied into the address book.
 */
#include "ledger/AddressBookRecords.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

namespace braidmere {

RecordSource AddressBookRecords::source(const QStringList& columns) {
    QStringList read = columns;
    // BusinessID1 and ProductSupplierID are appended unless the caller already asked for them in
    // any letter case, so each is read only once.
    for (const QString& column : {QStringLiteral("BusinessID1"), QStringLiteral("ProductSupplierID")}) {
        if (!read.contains(column, Qt::CaseInsensitive))
            read << column;
    }
    return {.table = QStringLiteral("AddressBook"), .key = QStringLiteral("BusinessID"), .columns = read};
}

RecordSource AddressBookRecords::suppliersSource(const QStringList& columns) {
    return {.table = QStringLiteral("Suppliers"), .key = QStringLiteral("SupplierID"), .columns = columns};
}

Result<bool> AddressBookRecords::holdsSupplier(qint64 supplierId) {
    // LIMIT 1 stops at the first match; a matching row yields 1, so a valid value means the
    // supplier is held.
    const Result<QVariant> held = ReadValue(
        GetConnection(),
        {QStringLiteral("SELECT 1 FROM AddressBook WHERE ProductSupplierID = ? LIMIT 1"), {supplierId}});
    if (!held)
        return held.failure();
    return held.value().isValid();
}

} // namespace braidmere
