#pragma once

#include "data/Statement.h"

#include <QDate>

namespace braidmere {

// The tickets (every column of Orders, open or closed) that the two ticket-list screens show in their grid.
namespace ticketlists {

// The tickets dated from the first day to the last, both whole, by number.
Statement rangeRows(QDate from, QDate to);
// The tickets of one day, in the order of their dates.
Statement dayRows(QDate day);

} // namespace ticketlists

} // namespace braidmere
