#pragma once

#include "users/RightsArea.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace braidmere {

// What the rights check returns for one user: whether a user line matched, who, and the granted areas.
struct UserRights {
    // 1 when a user line matched the name and password, else 0.
    qint32 valid = 0;
    // The name asked for (GetUserAccess) or the line's name (GetUserByIndex); empty when nothing matched.
    QString userName;
    // The line's password field as stored: the hash form, or a plain password from an older file.
    QString password;
    // Flag N is set when area N is granted; only 1 to kRightsAreaCount mean anything.
    std::array<bool, kHighestRightsFlag + 1> areas{};
    // The area list text ("1:7:34:E"); filled only by GetUserByIndex.
    QString areaList;

    bool isValid() const { return valid == 1; }
    bool has(RightsArea area) const { return has(areaNumber(area)); }
    // Whether the flag of a number as the user file writes it is set; false outside the flags.
    bool has(int flag) const { return flag >= 0 && flag <= kHighestRightsFlag && areas[size_t(flag)]; }
    void grant(RightsArea area) { grant(areaNumber(area)); }
    void grant(int flag) {
        if (flag >= 0 && flag <= kHighestRightsFlag)
            areas[size_t(flag)] = true;
    }
};

} // namespace braidmere
