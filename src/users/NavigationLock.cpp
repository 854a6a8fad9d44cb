/*
 * Turns each lock command into an ordered list of enable or disable changes over named navigation
 * entries, then runs them through the main window's setEntriesEnabled. The entry groups are
 * rebuilt by the helper functions on every call. changesFor is static, so the mapping can be read
 * without a window, and apply feeds it to the window it is called on.
 */
#include "users/NavigationLock.h"

namespace braidmere {

namespace {

// The customer and appointment entries.
QStringList frontDesk() {
    return {QStringLiteral("Picture3"), QStringLiteral("Picture16"), QStringLiteral("Command9"),
            QStringLiteral("mnuOrderEntry"), QStringLiteral("mnuappointment")};
}

// Every other main screen.
QStringList backOffice() {
    return {QStringLiteral("Picture2"),         QStringLiteral("Picture4"),
            QStringLiteral("Picture5"),         QStringLiteral("Picture6"),
            QStringLiteral("Picture7"),         QStringLiteral("Picture9"),
            QStringLiteral("Picture12"),        QStringLiteral("Picture14"),
            QStringLiteral("Picture17"),        QStringLiteral("Command5"),
            QStringLiteral("Command7"),         QStringLiteral("Command14"),
            QStringLiteral("Command19"),        QStringLiteral("mnuFileServices"),
            QStringLiteral("mnuFileSuppliers"), QStringLiteral("mnufileBoothRental"),
            QStringLiteral("mnuFilePayroll"),   QStringLiteral("mnubusinessledger"),
            QStringLiteral("mnufilepayables"),  QStringLiteral("mnuFileschedules"),
            QStringLiteral("mnuFileEmployees"), QStringLiteral("mnuFileassets"),
            QStringLiteral("mnucashdrawer")};
}

// The repair button.
QStringList repair() {
    return {QStringLiteral("Command16")};
}

// The toolbar's picture array that holds the report, backup, quick-view, appointment and cash-drawer
// buttons.
QStringList toolbarPictures() {
    QStringList pictures;
    // Indexes 0 to 4 inclusive, five elements in all.
    for (int i = 0; i <= 4; ++i)
        pictures << QStringLiteral("Picture18(%1)").arg(i);
    return pictures;
}

} // namespace

// UnlockAll switches every group on in a single change; the other two commands leave the toolbar
// pictures as they are. Example: LockAll switches the front-desk and back-office entries off but
// switches the repair button on.
QList<NavigationLock::Change> NavigationLock::changesFor(Command command) {
    switch (command) {
    case Command::UnlockAll:
        return {{frontDesk() + backOffice() + repair() + toolbarPictures(), true}};
    case Command::UnlockCustomersAndAppointments:
        return {{frontDesk(), true}, {backOffice() + repair(), false}};
    case Command::LockAll:
        return {{frontDesk() + backOffice(), false}, {repair(), true}};
    }
    // Reached only for a value outside the enum; an empty list makes apply do nothing.
    return {};
}

void NavigationLock::apply(Command command) {
    // Changes run in list order, so a control named in two changes ends with the later one's
    // state.
    for (const Change& change : changesFor(command))
        setEntriesEnabled(change.controls, change.enabled);
}

} // namespace braidmere
