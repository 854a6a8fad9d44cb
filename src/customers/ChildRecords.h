#pragma once

#include "core/Result.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The children of the salon's customers: one AddChildren row per child, tied to its parent by the
// customer's CustomerID, as the children windows keep them.
namespace braidmere::ChildRecords {

// What the child windows check before a child is stored.
struct ChildEntry {
    QString name;     // ChildName
    QString month;    // BirthDayReminder, the birth month as typed
    QString employee; // Employee
    bool female = false;
    bool male = false;
};

// The child windows' checks before a child is stored: fails with the first check's message, as the windows
// say it. Empty means no text at all: a box of blanks passes.
Result<void> CheckChild(const ChildEntry& child);

// Why a child cannot be added while the customer screen enters a customer not yet saved.
QString NewCustomerRefusal();

// The employees as the pick list offers them, "LastName FirstName", in the table's order.
Result<QStringList> EmployeeChoices();

// One child of a customer's list.
struct ListedChild {
    qint64 childId;
    QString name;
};
// The customer's children in the order they were entered.
Result<QList<ListedChild>> ChildrenOf(const QString& customerId);

// Deletes the child with this ID; a child that is not there (already deleted, or none chosen) is a
// failure, so nothing is reported as removed that was not.
Result<void> DeleteChild(const QVariant& childId);

} // namespace braidmere::ChildRecords
