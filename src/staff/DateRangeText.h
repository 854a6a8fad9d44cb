#pragma once

#include "core/Result.h"

#include <QDate>
#include <QString>

// A range of dates typed into a screen's two date boxes, as the staff and report screens ask for one.
namespace braidmere::DateRangeText {

struct Range {
    QDate from;
    QDate to;
};

// Both boxes empty fails with `bothEmpty`, the screen's own request for a range; one box empty, or one
// that holds no date, fails naming that box (the first or the last date) and what it holds. Blanks around
// a date are no matter.
Result<Range> Read(const QString& from, const QString& to, const QString& bothEmpty);

} // namespace braidmere::DateRangeText
