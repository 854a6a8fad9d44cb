#pragma once

#include "core/Result.h"
#include "record/RecordSource.h"

#include <QString>

namespace braidmere {

// The salon's own name and address as a check's payer block prints them.
struct CheckPayer {
    QString companyName;
    QString address;
    QString city;
    QString state;
    QString zip;
};

// The company information (`CompanyInformation`, one row): its screen's source and the payer block the
// checks print from it.
class CompanyRecords {
public:
    static RecordSource source(const QStringList& columns);
    // The first row's name and address, as stored; all empty when there is no row.
    static Result<CheckPayer> payer();
};

} // namespace braidmere
