#pragma once

#include "core/Result.h"
#include "data/Statement.h"

#include <QString>
#include <QStringList>

namespace braidmere {

// The mailing-label list: every customer's name and postal address, in CustomerID order, as the label
// screen's grid shows it and as the export writes it (one comma-separated line a customer, no heading).
class MailingLabels {
public:
    // Customer (the last name, a blank and the first name; a missing part counts as empty, so the blank
    // is always there), Address, City, State, Postalcode.
    static const Statement& rows();
    // The columns of rows(), by their names in it.
    static const QStringList& columns();
    // Writes every customer to the file, whole or not at all; the customers written.
    static Result<qint64> exportTo(const QString& path);
};

} // namespace braidmere
