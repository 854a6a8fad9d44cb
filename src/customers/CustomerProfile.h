#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace braidmere {

// One bound box of a customer screen: its place in the screen's box array, the column it shows, and
// the label before it (a label's own number where the screen numbers it apart from its box).
struct CustomerBox {
    int index;
    QString column;  // empty: bound to no column (the Active and Solicit mirrors)
    int label = -1;  // lblLabels(label); -1: no label of its own
    QString caption; // the label's text
};

// Everything in which the point-of-sale screen `FRMPOS` differs from the customer screen `Customers`:
// the one customer screen class is built from one of these two values.
struct CustomerProfile {
    enum class Kind { Customers, PointOfSale };
    Kind kind;

    QString screenName; // the given name, the registry's key
    QString caption;    // the window title; also the title of the messages titled with it
    QString boxArray;   // "txtCustomerfields" or "txtcustomerfields"
    QList<CustomerBox> boxes;
    // A label heading boxes 17 and 20 together (the point of sale's); empty: none.
    QString giftLabel;

    QString newCaption;
    QString newTip;
    QString saveCaption;
    QString deleteCaption;
    QString closeCaption; // empty: a picture button
    QString checkoutCaption;
    QString checkoutTab;

    // The name box completes last names as they are typed.
    bool autoComplete;
    // The package type list beside box 32, its "..." button, and the package types read at load.
    bool packageTypes;
    // Box 12 (the birth month) sits in the side panel "Birthday Reminder" rather than on the main panel.
    bool birthMonthPanel;
    // The drop-down lists that fill the card type (box 11) and how the customer heard of the salon (27).
    QStringList paymentTypes;
    QStringList heardAboutUs;
    // Boxes whose keys go through the "Real" key filter.
    QList<int> realBoxes;
    // Boxes the clear buttons empty: card number and type; heard about us; the gift card.
    QList<int> clearCard;
    QList<int> clearHeard;
    QList<int> clearGiftCard; // empty: no such button

    // Activation, Close and the window's close fill a blank phone with "000-0000"; browsing does too,
    // after it has asked for a missing ID or title.
    bool phoneDefault;
    bool browseChecks;
    // Close asks for a missing ID first.
    bool closeIdCheck;
    // Browsing, the name list and closing close the customer's children and address book windows.
    bool closesCustomerWindows;
    // Refresh reads the customer list again (and shows its first customer).
    bool refreshRereads;
    // A manager's unlock opens the delete controls; the random-ID button is there.
    bool deletesUnlockable;
    bool randomId;
    // The message of an unexpected failure while browsing.
    QString browseFailure;
    // The last-name find's input box.
    QString lastNamePrompt;
    QString lastNameTitle;
    // The ticket find's button: its given name and caption.
    QString ticketFindName;
    QString ticketFindCaption;
    // The ticket list can be narrowed to a range of dates; the second phone find sits among the boxes.
    bool dateFilter;
    // The photo: its caption and its viewing area in twips. The customer screen's sits in a side panel with
    // the size advice and the printed record.
    QString photoCaption;
    int photoAreaWidth;
    int photoAreaHeight;
    bool photoPanel;

    // The customer screen, and the point-of-sale screen.
    static const CustomerProfile& customers();
    static const CustomerProfile& pointOfSale();
    static const CustomerProfile* named(const QString& screenName);

    const CustomerBox* box(int index) const;
    // The box bound to a column; the lowest-numbered one when two are.
    const CustomerBox* boxOf(const QString& column) const;
    bool isPointOfSale() const { return kind == Kind::PointOfSale; }
};

} // namespace braidmere
