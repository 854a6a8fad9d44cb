#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <utility>

namespace braidmere {

// The range of dates typed in a report screen's two boxes: both read as dates, or nothing after saying
// why (" You must enter a range of dates." when both are empty; the box named when one is empty or holds
// no date).
std::optional<std::pair<QDate, QDate>> TypedDateRange(const QString& first, const QString& last);

} // namespace braidmere
