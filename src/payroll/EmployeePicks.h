#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QList>
#include <QString>

#include <optional>

namespace braidmere {

// One employee as the paycheck's employee picker shows and copies it.
struct PickedEmployee {
    QString employeeId;
    QString employeeId1; // the ID as text, which the find by ID searches
    QString lastName;
    QString firstName;
    QString dependents; // as stored; empty when never set
    Money payRate;
    QString typeRate;
    QString single;
    QString married;
};

// The employees the picker offers, read once as it opens, and its finds over them.
class EmployeePicks {
public:
    // Every employee in `EmployeeID` order.
    static Result<QList<PickedEmployee>> read();
    // The place of the first employee whose last name, or whose ID's text, holds the typed text anywhere
    // (letter case ignored, every character standing for itself); nothing when none does.
    static std::optional<int> findByLastName(const QList<PickedEmployee>& employees, const QString& typed);
    static std::optional<int> findById(const QList<PickedEmployee>& employees, const QString& typed);
};

} // namespace braidmere
