#pragma once

#include "report/screens/ReportWindow.h"
#include "support/Pdf.h"
#include "support/PrintedReport.h"

#include <QVariant>

namespace braidmere::test {

// Whole cents as stored (ten-thousandths); -1 for no value.
inline QVariant cents(qint64 amount) {
    return amount < 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(amount * 100);
}

} // namespace braidmere::test
