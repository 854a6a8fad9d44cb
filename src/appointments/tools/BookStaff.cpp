/*
 * Rejects a first or last name that is empty after trimming, with a message for the user; every
 * other pair passes.
 */
#include "appointments/tools/BookStaff.h"

namespace braidmere {

Result<void> CheckBookStaffNames(const QString& firstName, const QString& lastName) {
    if (firstName.trimmed().isEmpty() || lastName.trimmed().isEmpty())
        return Failure{QStringLiteral("You cannot leave the first name or last name blank, or your "
                                      "appointment book will malfunction.")};
    return success();
}

} // namespace braidmere
