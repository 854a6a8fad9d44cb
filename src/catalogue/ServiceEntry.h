#pragma once

#include "core/Result.h"

#include <QString>

#include <optional>

namespace braidmere {

// What the service entry screen's boxes hold, as typed: the category, the salon's provider number, the
// name, the retail price (no currency sign) and the three taxes in per cent.
struct ServiceEntry {
    QString categoryId;
    QString supplierId;
    QString serviceName;
    QString salesPrice;
    QString cityTax;
    QString countyTax;
    QString stateTax;
};

// The warning when the category is not a number (the empty text is none); Save goes on.
std::optional<QString> ServiceCategoryWarning(const ServiceEntry& entry);

// The Save checks in their order (category, name, retail price); fails with the message of the first that
// fails. Last, the name's 50 characters and the tax rates from 0 to 100 per cent, as the store checks them.
Result<void> CheckServiceEntry(const ServiceEntry& entry);

// Stores a new service in one write and returns its ServiceID. Every service gets the stock defaults (one
// item per unit, one unit in stock and so one on hand, nothing on order, reorder level 0, back-bar price
// 0) and its retail price as its UnitPrice; empty taxes are stored as 0 and the length is left empty.
// Refused, with nothing written, when a box does not read or the database refuses the row.
Result<qint64> StoreNewService(const ServiceEntry& entry);

} // namespace braidmere
