#pragma once

#include "SalonPlan.h"

#include "core/Result.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace braidmere::bench {

// Rows written per table, in the order the generator wrote them.
using SalonCounts = QList<QPair<QString, qint64>>;

// Makes a salon's ten years in the program folder that BRAIDMERE_HOME names, which must hold no database
// yet. The days follow the salon's calendar (closed days, busy weekends and seasons, growth over the
// years); a house account takes the walk-ins' thousands of tickets and regulars take most of the rest;
// names spread as a real customer list's do. Besides the tickets and the book come the children, the
// cash drawer's days, purchase orders with their bills, payroll, and the checks that paid them. The program's
// own start creates the file with its schema, upgrade and views; the rows then go in through the SQLite C
// API, in batches of one transaction each, with synchronous writes off while it runs. What the program
// derives is derived as the program does: ticket totals by TicketTotals, one ledger row per line of each
// posted ticket as Post writes it, prepaid balances that the tickets' gift-certificate and package tenders
// never overdraw, each paycheck by ComputePaycheck with its net posted and paid by a check whose amount is
// in words (AmountToWords). Last comes data.ini with a few users.
//
// The same plan and seed always make the same rows.
class SalonGenerator {
public:
    SalonGenerator(const SalonPlan& plan, quint64 seed);

    Result<SalonCounts> generate();

private:
    SalonPlan m_plan;
    quint64 m_seed;
};

} // namespace braidmere::bench
