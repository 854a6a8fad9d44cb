/*
 * Builds the two profiles the customer screen class is made from and looks them up. Both start
 * from sharedBoxes, the twenty-three boxes in index order. The customer screen appends box 32,
 * while the point of sale rewrites some captions, columns and labels in place. Each profile is
 * built once, on the first call of customers() or pointOfSale(), and later calls return the same
 * object. named, box and boxOf walk these values and hand back pointers into them.
 */
#include "customers/CustomerProfile.h"

#include "core/ScreenNames.h"

namespace braidmere {

namespace {

const QString kCustomerId = QStringLiteral("CustomerID");

// The entries of the card type list (box 11), in the order they are offered. Both screens use the
// same list.
QStringList paymentTypes() {
    return {QStringLiteral("GiftCard#"), QStringLiteral("Other"), QStringLiteral("AMEX"),
            QStringLiteral("Discover"),  QStringLiteral("Visa"),  QStringLiteral("Mastercard")};
}

// The entries of the heard-about-us list (box 27), in the order they are offered.
QStringList heardAboutUs() {
    return {QStringLiteral("Current Staff Member"),
            QStringLiteral("Gift Certificate"),
            QStringLiteral("GiftCard"),
            QStringLiteral("Money Mailer"),
            QStringLiteral("New Homeowner"),
            QStringLiteral("Other"),
            QStringLiteral("Send A Friend"),
            QStringLiteral("Walk In"),
            QStringLiteral("Yellow Pages")};
}

// The boxes both screens share, with the customer screen's captions.
QList<CustomerBox> sharedBoxes() {
    // The fields are index, column, label and caption. Boxes 13, 15 and 20 have labels numbered
    // apart from the box (21, 20, 22). Boxes 11, 17 and 18 have no label. Boxes 19 and 25 show no
    // column. The list is kept in ascending index order, which boxOf's "lowest-numbered" answer
    // depends on.
    return {
        {0, QStringLiteral("CompanyName"), 0, QStringLiteral("LastName:")},
        {1, QStringLiteral("ContactName"), 1, QStringLiteral("FirstName:")},
        {2, QStringLiteral("ContactTitle"), 2, QStringLiteral("ContactTitle:")},
        {3, kCustomerId, 3, QStringLiteral("CustomerID:")},
        {4, QStringLiteral("Address"), 4, QStringLiteral("Address:")},
        {5, QStringLiteral("City"), 5, QStringLiteral("City:")},
        {6, QStringLiteral("Region"), 6, QStringLiteral("State:")},
        {7, QStringLiteral("PostalCode"), 7, QStringLiteral("PostalCode:")},
        {8, QStringLiteral("Country"), 8, QStringLiteral("Country:")},
        {9, QStringLiteral("Phone"), 9, QStringLiteral("Phone:")},
        {10, QStringLiteral("Fax"), 10, QStringLiteral("Cell")},
        {11, QStringLiteral("TypePayments")},
        {12, QStringLiteral("BirthdayReminder"), 12, QStringLiteral("Enter Customers Birth Month ")},
        {13, QStringLiteral("Email"), 21, QStringLiteral("Email:")},
        {14, QStringLiteral("CardholdersName"), 14, QStringLiteral("Misc/Gift Totals")},
        {15, QStringLiteral("CreditCardExpDate"), 20, QStringLiteral("Card Exp Date:")},
        {16, QStringLiteral("CreditCardNumber"), 16, QStringLiteral("CardNumber:")},
        {17, QStringLiteral("GiftCardBalance")},
        {18, QStringLiteral("ReferredBy")},
        {19, QString()},
        {20, QStringLiteral("PackageIssuedAmt"), 22, QStringLiteral("PKG/Amt Totals")},
        {25, QString()},
        {27, QStringLiteral("HeardAboutUs"), 27, QStringLiteral("Heard About Us:")},
    };
}

// The customer screen keeps the shared captions unchanged. Its window caption is empty, and it
// turns on every screen option the point of sale leaves off.
CustomerProfile makeCustomers() {
    CustomerProfile p{.kind = CustomerProfile::Kind::Customers,
                      .screenName = screens::Customers,
                      .caption = QString(),
                      .boxArray = QStringLiteral("txtCustomerfields"),
                      .boxes = sharedBoxes(),
                      .giftLabel = QString(),
                      .newCaption = QStringLiteral("&New"),
                      .newTip = QStringLiteral("Add new Customer"),
                      .saveCaption = QStringLiteral("&Save"),
                      .deleteCaption = QStringLiteral("&Delete Customer"),
                      .closeCaption = QStringLiteral("&Close"),
                      .checkoutCaption = QStringLiteral("CHECKOUT"),
                      .checkoutTab = QStringLiteral("Check Out"),
                      .autoComplete = true,
                      .packageTypes = true,
                      .birthMonthPanel = true,
                      .paymentTypes = paymentTypes(),
                      .heardAboutUs = heardAboutUs(),
                      .realBoxes = {16, 17, 20},
                      .clearCard = {11, 16},
                      .clearHeard = {27},
                      .clearGiftCard = {},
                      .phoneDefault = true,
                      .browseChecks = true,
                      .closeIdCheck = true,
                      .closesCustomerWindows = true,
                      .refreshRereads = true,
                      .deletesUnlockable = true,
                      .randomId = true,
                      .browseFailure = QStringLiteral(
                          "An UnExpected Error Occured, If this continues Please Consult Support."),
                      .lastNamePrompt = QStringLiteral("Enter Customers Last Name."),
                      .lastNameTitle = QStringLiteral("Find Customer By Last Name."),
                      .ticketFindName = QStringLiteral("Command12"),
                      .ticketFindCaption = QStringLiteral("Find Ticket"),
                      .dateFilter = true,
                      .photoCaption = QStringLiteral("Customer Photo"),
                      .photoAreaWidth = 3015,
                      .photoAreaHeight = 1530,
                      .photoPanel = true};
    // Box 32 exists only here, so pointOfSale().box(32) returns null.
    p.boxes.append({32, QStringLiteral("PackageName")});
    return p;
}

// The point of sale starts from the same boxes and lists, with its own texts and every option off.
// Its boxes are changed after the profile is built.
CustomerProfile makePointOfSale() {
    CustomerProfile p{.kind = CustomerProfile::Kind::PointOfSale,
                      .screenName = screens::FRMPOS,
                      .caption = QStringLiteral("POS Screen"),
                      .boxArray = QStringLiteral("txtcustomerfields"),
                      .boxes = sharedBoxes(),
                      .giftLabel = QStringLiteral("GiftCard#                       Total GCert Amount"),
                      .newCaption = QStringLiteral("&New Client"),
                      .newTip = QStringLiteral("Add new Customer"),
                      .saveCaption = QStringLiteral("&Save Client"),
                      .deleteCaption = QStringLiteral("&Delete Client"),
                      .closeCaption = QString(),
                      .checkoutCaption = QStringLiteral("Checkout"),
                      .checkoutTab = QStringLiteral("Check Out (POS)"),
                      .autoComplete = false,
                      .packageTypes = false,
                      .birthMonthPanel = false,
                      // The customer screen's entries: the lists are as useful here.
                      .paymentTypes = paymentTypes(),
                      .heardAboutUs = heardAboutUs(),
                      .realBoxes = {16},
                      .clearCard = {11, 16},
                      .clearHeard = {27, 18},
                      .clearGiftCard = {17, 16},
                      .phoneDefault = false,
                      .browseChecks = false,
                      .closeIdCheck = false,
                      .closesCustomerWindows = false,
                      .refreshRereads = false,
                      .deletesUnlockable = false,
                      .randomId = false,
                      .browseFailure = QStringLiteral("An UnExpected Error Occured, Please Consult Support."),
                      .lastNamePrompt = QStringLiteral("Enter Customers Last Name"),
                      .lastNameTitle = QStringLiteral("Find Customer By Last Name"),
                      .ticketFindName = QStringLiteral("Command4"),
                      .ticketFindCaption = QStringLiteral("Find  Ticket"),
                      .dateFilter = false,
                      .photoCaption = QStringLiteral("Photo"),
                      .photoAreaWidth = 3200,
                      .photoAreaHeight = 1275,
                      .photoPanel = false};
    // Only the indices named below change. Every other box keeps the customer screen's caption,
    // column and label.
    for (CustomerBox& box : p.boxes) {
        switch (box.index) {
        case 7:
            box.caption = QStringLiteral("Zip:");
            break;
        case 10:
            box.caption = QStringLiteral("Cell:");
            break;
        case 12:
            box.caption = QStringLiteral("B'Day:");
            break;
        case 14:
            box.caption = QStringLiteral("CardHolder");
            break;
        case 15:
            box.caption = QStringLiteral("CC Expiry:");
            break;
        case 16:
            box.caption = QStringLiteral("CreditCard #");
            break;
        // The gift card's number and its total, under the one label that heads both.
        case 17:
            // Box 17 now shows the same column as box 16. boxOf("CreditCardNumber") still returns
            // box 16, which comes first in the list.
            box.column = QStringLiteral("CreditCardNumber");
            break;
        case 18:
            // Box 18 gains its own label here. On the customer screen it has none.
            box.label = 18;
            box.caption = QStringLiteral("Referred By");
            break;
        case 20:
            // Box 20 shows the gift card balance that box 17 shows on the customer screen. Its
            // label is removed because giftLabel heads boxes 17 and 20 together.
            box.column = QStringLiteral("GiftCardBalance");
            box.label = -1;
            box.caption.clear();
            break;
        default:
            break;
        }
    }
    return p;
}

} // namespace

const CustomerProfile& CustomerProfile::customers() {
    // The profile is built on the first call. C++ makes that first initialisation happen once even
    // with concurrent callers, and the same object is returned afterwards.
    static const CustomerProfile profile = makeCustomers();
    return profile;
}

const CustomerProfile& CustomerProfile::pointOfSale() {
    static const CustomerProfile profile = makePointOfSale();
    return profile;
}

const CustomerProfile* CustomerProfile::named(const QString& screenName) {
    // The name is compared exactly, case included. An unknown name gives null.
    for (const CustomerProfile* profile : {&customers(), &pointOfSale()}) {
        if (profile->screenName == screenName)
            return profile;
    }
    return nullptr;
}

const CustomerBox* CustomerProfile::box(int index) const {
    // Returns the first box with that index. An index the profile lacks gives null.
    for (const CustomerBox& b : boxes) {
        if (b.index == index)
            return &b;
    }
    return nullptr;
}

const CustomerBox* CustomerProfile::boxOf(const QString& column) const {
    for (const CustomerBox& b : boxes) {
        // An empty column never matches, so the unbound boxes 19 and 25 are never returned. The
        // comparison ignores case: "email" finds box 13.
        if (!column.isEmpty() && b.column.compare(column, Qt::CaseInsensitive) == 0)
            return &b;
    }
    return nullptr;
}

} // namespace braidmere
