#pragma once

#include "core/ScreenNames.h"

#include <QString>

namespace braidmere {

// The tips of every employee over a range of dates or a day, offered by the tickets-by-dates screen of the
// reports folder, which implements it. The commissions screen's "All Tips" shows that screen and then asks
// it for its tips: the staff folder cannot reach the reports folder's screens, so it finds the screen among
// the registry's open instances of this name.
class AllTips {
public:
    static inline const QString& kScreen = screens::Form2;

    virtual ~AllTips() = default;

    // Offers the tips in place of the tickets: the range button "Find Tips" and the tips calendar.
    virtual void offerTips() = 0;
};

} // namespace braidmere
