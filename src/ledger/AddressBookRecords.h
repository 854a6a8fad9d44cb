#pragma once

#include "core/Result.h"
#include "record/RecordSource.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>

namespace braidmere {

// A vendor as an invoice starts from it: the address-book entry's key and its payee fields.
struct VendorEntry {
    QString businessId;
    QString companyName;
    QString address;
    QString city;
    QString state;
    QString zip;
    QString phone;
};

// A product supplier as it is copied into the address book.
struct SupplierEntry {
    qint64 supplierId = 0;
    QString companyName;
    QString contactName;
    QString address;
    QString city;
    QString region;
    QString postalCode;
    QString phone;
    QString fax;
};

// The vendor address book (`AddressBook`) and the product suppliers it copies entries from (`Suppliers`).
class AddressBookRecords {
public:
    // Every entry by its key, its key's text copy and the supplier it was copied from read as well.
    static RecordSource source(const QStringList& columns);
    // Every product supplier by its key.
    static RecordSource suppliersSource(const QStringList& columns);

    // Whether an entry was copied from this product supplier already.
    static Result<bool> holdsSupplier(qint64 supplierId);
};

} // namespace braidmere
