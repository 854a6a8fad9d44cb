#pragma once

#include "core/Money.h"
#include "core/Result.h"

#include <QString>
#include <QVariant>

namespace braidmere {

// The open customer as the customer screens show it, pending edits included (other windows read what the
// screen shows, as they read its boxes), but for its ID: the key the row is stored under, so that nothing
// is filed under an ID half typed into its box.
struct CustomerDetails {
    QString customerId;
    QString lastName;  // CompanyName
    QString firstName; // ContactName
    QString contactTitle;
    QString address;
    QString city;
    QString region; // the state
    QString postalCode;
    QString phone;
    QString cell; // Fax
    QString email;

    // The name customer lists show: the last name, two blanks, the first name.
    QString contactInfo() const;
};

// What other screens may ask of an open customer screen (`Customers` or `FRMPOS`): the gift log and the
// package dialogs add to its totals, the children windows and the text messages read the customer, the
// ticket side has its ticket list read again. Never its controls.
class CustomerContext {
public:
    virtual ~CustomerContext() = default;

    // The screen's given name: "Customers" or "FRMPOS".
    virtual QString screenName() const = 0;
    // The customer shown, as shown, with the ID it is stored under (empty while a new customer is being
    // entered); all empty when there is none.
    virtual CustomerDetails currentCustomer() const = 0;
    // Before an act on the shown customer (a credit, an added amount, a new ticket): an ID typed and not
    // yet stored is saved first, when the user agrees. False, the act not to go on, when the user would
    // not or the save failed (said either way).
    virtual bool settleCustomerId() = 0;
    // Whether a new customer is being entered (not yet saved).
    virtual bool isNewCustomer() const = 0;
    // Adds to the gift or package total issued to the shown customer. The total changes as the boxes
    // show it, and reaches the customer's row when the screen next stores it (a save, a move, closing).
    // Fails, changing nothing, with no customer shown or a total that does not read as an amount.
    virtual Result<void> addToGiftTotal(Money amount) = 0;
    virtual Result<void> addToPackageTotal(Money amount) = 0;
    // The shown customer's gift and package totals were raised on file by another screen (a credited gift
    // certificate, an amount added from a dialog): the boxes show the stored totals again. A total typed
    // and not yet stored keeps what was typed plus what the stored total gained, so storing it later keeps
    // the credit; the other boxes keep what was typed.
    virtual void prepaidTotalsStored() = 0;
    // Reads the shown customer's tickets again; the ticket that was current stays current.
    virtual void refreshTickets() = 0;
};

} // namespace braidmere
