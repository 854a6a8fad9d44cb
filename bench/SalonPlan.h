#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace braidmere::bench {

// How much the generated salon holds. Size 1 is a busy salon's ten years (about 50,000 customers, 400,000
// tickets with 1.5 million lines, 300,000 appointments); smaller sizes scale every count down, never
// below a floor that keeps each kind of row present. The ten years end on a fixed day, so nothing
// depends on when the salon is made.
struct SalonPlan {
    double size = 1;
    int customers = 0;
    int employees = 0;
    int products = 0;
    int services = 0;
    int tickets = 0;
    int houseTickets = 0; // of those, the house account's (walk-ins)
    int appointments = 0;
    int giftCertificates = 0;
    int packages = 0;
    int purchaseOrders = 0;
    int booths = 0; // rented by the week to contractors, one after another
    QDate firstDay;
    QDate lastDay;

    // Nothing for a size outside (0, 10].
    static std::optional<SalonPlan> forSize(double size);
    int days() const { return int(firstDay.daysTo(lastDay)) + 1; }
    // The size as the cache names it ("1", "0.002").
    QString sizeText() const;
};

} // namespace braidmere::bench
