#pragma once

#include <QList>
#include <QStringList>

namespace braidmere {

// What the managers window's lock buttons do to the main window: they switch groups of its navigation
// entries on and off. The main window implements it; the managers window finds it as the screen host.
// Entries are named by their controls' given names ("Picture3", "mnuOrderEntry", "Command16"); the
// toolbar's picture array elements that hold buttons as "Picture18(0)" to "Picture18(4)".
class NavigationLock {
public:
    enum class Command {
        UnlockAll,                      // "Unlock all screens for data entry"
        UnlockCustomersAndAppointments, // "Unlock only Customers and Appointment book"
        LockAll,                        // "Lock all screens "
    };

    struct Change {
        QStringList controls;
        bool enabled = false;
    };

    virtual ~NavigationLock() = default;

    // Switches the named entries on or off; entries not named keep their state.
    virtual void setEntriesEnabled(const QStringList& controls, bool enabled) = 0;

    // What a command switches, in order.
    static QList<Change> changesFor(Command command);
    // Runs the command's changes on this main window.
    void apply(Command command);
};

} // namespace braidmere
