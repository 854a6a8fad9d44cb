#pragma once

#include "core/Result.h"

#include <QString>
#include <QVariant>

namespace braidmere {

// How a typed value (Money, Percent, Quantity, QDate, QDateTime, bool, a number or text) is shown, in a
// grid, a box or a report. The format wins over the value's own type; with Automatic the type decides
// (money as "$1,234.50", dates as "M/d/yyyy", yes/no as "Yes"/"No").
struct ValueFormat {
    enum class Kind {
        Automatic,      // by the value's type
        General,        // the value as the data gives it ("12.5" for an amount)
        Dollars,        // "$"#,##0.00: "$1,234.50", "-$5.00"
        Currency,       // the "Currency" format: "$1,234.50", "($5.00)"
        Number,         // "0", "0.00", "#,##0.00": fixed decimals, half away from zero; a literal
                        // prefix after the sign ("$"#,##0.00 over a count: "$12.00")
        Date,           // a date pattern ("M/d/yyyy", "M/dd/yy", "MM/dd/yy")
        DateTime,       // "M/d/yyyy h:mm:ss AM", the time shown also at midnight
        LongDate,       // "Saturday, March 14, 2026"
        Time,           // "h:nn AM/PM"
        YesNo,          // "Yes" / "No"
        Plain,          // as an edit box takes it: "1234.50" (every digit when finer than cents), "7.5"
        SocialSecurity, // its last four digits alone: "***-**-6789" (see MaskedSocialSecurity)
    };
    Kind kind = Kind::Automatic;
    int decimals = 0;       // Number
    bool thousands = false; // Number: group thousands with ","
    QString pattern = {};   // Date: a date pattern; empty means "M/d/yyyy"
    QString prefix = {};    // Number: printed before the digits, after a minus sign
};

namespace fmt {
inline const ValueFormat automatic{};
inline const ValueFormat general{ValueFormat::Kind::General};
inline const ValueFormat dollars{ValueFormat::Kind::Dollars};
inline const ValueFormat currency{ValueFormat::Kind::Currency};
inline const ValueFormat date{ValueFormat::Kind::Date};
inline const ValueFormat dateTime{ValueFormat::Kind::DateTime};
inline const ValueFormat plain{ValueFormat::Kind::Plain};
inline const ValueFormat longDate{ValueFormat::Kind::LongDate};
inline const ValueFormat time{ValueFormat::Kind::Time};
inline const ValueFormat yesNo{ValueFormat::Kind::YesNo};
inline const ValueFormat socialSecurity{ValueFormat::Kind::SocialSecurity};
inline const ValueFormat whole{ValueFormat::Kind::Number, 0};
inline ValueFormat number(int decimals, bool thousands = false) {
    return {ValueFormat::Kind::Number, decimals, thousands};
}
// The dollar picture over a plain number, not an amount: a count of lines printed as "$12.00". Money
// takes `dollars`.
inline const ValueFormat dollarPicture{ValueFormat::Kind::Number, 2, true, {}, QStringLiteral("$")};
inline ValueFormat datePattern(const QString& pattern) {
    return {ValueFormat::Kind::Date, 0, false, pattern};
}
} // namespace fmt

// The text a box shows for a value. A null value shows nothing; text the format cannot read ("n/a" in a
// money box) shows as it is. A bare number in a money format is refused: whether 125000 is $12.50 or
// $125,000.00 depends on where it came from, so it must arrive as Money.
Result<QString> formatValue(const QVariant& value, const ValueFormat& format);

} // namespace braidmere
