#pragma once

#include "core/Result.h"

#include <QString>

namespace braidmere {

// A book column is named by "FirstName LastName", and appointments are tied to it by that text alone: a
// first or last name that is blank (or only spaces) would break it, so none is stored.
Result<void> CheckBookStaffNames(const QString& firstName, const QString& lastName);

} // namespace braidmere
