#pragma once

#include "core/Money.h"
#include "core/ScreenNames.h"

#include <QString>

namespace braidmere {

// What a check written from an invoice starts with: its stored balance, its payee, and its vendor's
// supplier ID as the check's account number.
struct CheckFromInvoice {
    Money balance;
    QString payee;
    QString supplierId;
};

// What the payables screen asks of the check register: a new check prefilled from an invoice, or the
// register opened to browse its checks. The check register implements it; the payables screen finds it
// among the registry's open instances of kScreen, never through its controls.
class CheckRegisterEntry {
public:
    static inline const QString& kScreen = screens::frmchecks;

    virtual ~CheckRegisterEntry() = default;

    // Begins a new check holding the invoice's balance (and its amount in words), payee and supplier ID;
    // the register's second save is hidden, and its Add, Refresh, Delete and Close are off until the check
    // is saved or cancelled.
    virtual void beginCheckFrom(const CheckFromInvoice& invoice) = 0;
    // The register opened to browse: its Update is hidden.
    virtual void browseRegister() = 0;
};

} // namespace braidmere
