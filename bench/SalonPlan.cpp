/*
 * Turns one size factor into a SalonPlan's row counts and a fixed ten-year span.
 */
#include "SalonPlan.h"

#include <algorithm>
#include <cmath>

namespace braidmere::bench {

namespace {

int scaled(double full, double size, int least) {
    // Rounds to the nearest whole number, then applies the floor. At size 0.002, customers are
    // 50,000 × 0.002 = 100, but employees come to 0.08, which rounds to 0 and is raised to 4.
    return std::max(least, int(std::llround(full * size)));
}

} // namespace

std::optional<SalonPlan> SalonPlan::forSize(double size) {
    // Written as a negation so that NaN, which fails both comparisons, is rejected too.
    if (!(size > 0 && size <= 10))
        return std::nullopt;
    SalonPlan plan;
    plan.size = size;
    plan.customers = scaled(50'000, size, 40);
    plan.employees = scaled(40, size, 4);
    plan.products = scaled(400, size, 24);
    plan.services = scaled(120, size, 16);
    plan.tickets = scaled(400'000, size, 200);
    plan.houseTickets = scaled(5'000, size, 10);
    plan.appointments = scaled(300'000, size, 150);
    plan.giftCertificates = scaled(8'000, size, 10);
    plan.packages = scaled(3'000, size, 6);
    plan.purchaseOrders = scaled(600, size, 4);
    plan.booths = scaled(4, size, 2);
    plan.lastDay = QDate(2025, 12, 31);
    plan.firstDay = plan.lastDay.addYears(-10).addDays(1);
    return plan;
}

QString SalonPlan::sizeText() const {
    return QString::number(size, 'g', 6);
}

} // namespace braidmere::bench
