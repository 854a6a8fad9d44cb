#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "report/ReportData.h"
#include "report/ReportDefinition.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace braidmere {

// The printed gift-certificate log in its four selections: the certificates purchased on one date or
// within a date range (report "DTRGiftByRpt"), and those bought by one purchaser or for one recipient
// (report "DrptPurchasedBy"), in the order they were logged.
class GiftLogReports {
public:
    static inline const QString& kByDate = screens::DTRGiftByRpt;
    static inline const QString& kByName = screens::DrptPurchasedBy;

    enum class Name { PurchasedBy, PurchasedFor };

    // Certificates purchased from the first day to the last, both whole (a date with a time of day
    // included); none when the last day is before the first.
    static Result<ReportData> byDates(QDate from, QDate to);
    // Certificates whose purchaser or recipient matches the text, letter case ignored; "*" and "?" stand
    // for any run of characters and any one character. An empty text matches only an empty name.
    static Result<ReportData> byName(Name name, const QString& pattern);
    // The distinct purchasers or recipients, in alphabetical order; a certificate without one gives one
    // empty entry.
    static Result<QStringList> names(Name name);

    static ReportDefinition byDateLayout();
    static ReportDefinition byNameLayout();
};

} // namespace braidmere
