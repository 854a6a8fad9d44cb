/*
 * Builds the side buttons of the customer and point-of-sale screens from fixed tables: buttons
 * that open other screens, the desk's mail button, and help pictures whose click shows a fixed
 * message. The profile's isPointOfSale() picks which table and which help pictures are used. Each
 * button is recorded in m_buttons with its Place and target screen name. at() hands each Place's
 * buttons to the screen to lay out, except the Browse ones, which are laid out here in browseRow.
 * Enabling follows ScreenRegistry: updateEnabled runs once at construction and again on every
 * screenRegistered signal.
 */
#include "customers/screens/CustomerSideButtons.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "customers/CustomerMail.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/HelpIcon.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "users/Auth.h"
#include "users/RightsArea.h"
#include "widgets/screens/FrameEx.h"

#include <QBoxLayout>
#include <QIcon>
#include <QToolButton>

#include <algorithm>

namespace braidmere {

namespace {

// Besides being a tooltip, addHelp compares a help tip against this text to decide which pictures
// get the what's-this cursor.
const QString kHelpTip = QStringLiteral("Click ? for quick tip.");
const QString kMoreTip = QStringLiteral("Click me for more information");
// The help texts separate their lines with this pair, inserted between lines and sometimes after
// the last one.
const QString kCrLf = QStringLiteral("\r\n");

// What a button without a caption of its own shows: a short text, and the icon theme's picture beside it
// where the theme has one.
struct Picture {
    // name is matched against makeButton's name argument, text replaces an empty caption, and
    // theme is looked up in the current icon theme.
    const char* name;
    const char* theme;
    const char* text;
};
// Searched by name, first match wins; a name that is absent here (all PictureN) keeps an empty
// text, and its caller sets the icon. Command33 and Command12 share an entry because both tables
// point them at the ticket finder.
constexpr Picture kPictures[] = {
    {"Command1", "system-search", "Find"},
    {"Command5", "mail-send", "Email"},
    {"Command15", "phone", "Text"},
    {"Command23", "contact-new", "Add Child"},
    {"Command32", "system-users", "Children"},
    {"Command33", "view-list-details", "Tickets"},
    {"Command12", "view-list-details", "Tickets"},
};

// Shared by both screens' Picture3, so the desk and the point of sale show the same payment help.
QString payment() {
    return QStringLiteral(
        "Check off the option buttons for each payment type. You can have split tendered amounts. Entering "
        "the "
        "amount of each payment into the white text box beside its payment type is optional, but it is "
        "recommended, so that the payment report shows each amount. Click Total button next to Amount "
        "Tendered "
        "to carry the totals over to the Amount Tendered box. Click the $ button to get the change due on "
        "the "
        "ticket and to close the ticket.");
}

// firstPiece, then the deduction line, then the balances paragraph, joined by two line breaks with
// none at the end; only firstPiece differs between the two screens' Picture13.
QString packages(const QString& firstPiece) {
    return firstPiece + kCrLf + QStringLiteral("It will be deducted from the original issued amount.") +
           kCrLf +
           QStringLiteral(
               "Get balances on Report of Packages. You can also enter Redeemed as Zero amount to "
               "services menu if you do not need to track the actual services for employees. If you "
               "do pay employees on services as they are redeemed, then enter services as you "
               "normally would.");
}

// Seven lines in which only the first and fifth vary; join adds six line breaks and the trailing
// kCrLf a seventh, so the text ends with a line break.
QString cumulative(const QString& first, const QString& fifth) {
    const QStringList lines = {
        first,
        QStringLiteral("begin with any amount , and add more to this amount once"),
        QStringLiteral("your clients balance reaches zero on reports."),
        QStringLiteral("If you need to track the actual issued amount each time, "),
        fifth,
        QStringLiteral("once your clients balance on report is zero."),
        QStringLiteral("You can also do this manually, but make sure the amount is correct.")};
    return lines.join(kCrLf) + kCrLf;
}

} // namespace

// Each screen's buttons that open another screen, in the order they are laid out; the desk's mail button
// (no screen) stands among them.
const QList<CustomerSideButtons::Opener>& CustomerSideButtons::deskOpeners() {
    // Built once on first call and shared by every instance. Within a Place, the row order here is
    // the layout order. An empty caption makes makeButton use the kPictures entry, so Command1
    // shows "Find". Command5 has no screen and becomes the mail button. Only Command2 carries a
    // rights area, so only Export checks rights before opening.
    static const QList<Opener> rows = {
        {"Command1", "", "Customer Lookup by First Name, Phone, LastName", Place::CustomerTab,
         screens::frmAddressBook2},
        {"Command2", "Export", "Export", Place::Browse, screens::frmExportLabels,
         int(RightsArea::SubLoginScreens)},
        {"Command5", "", "Send Email", Place::CustomerTab, {}},
        {"Command6", "Gift Bal", "Gift Certificate", Place::CheckoutTab, screens::frmCustBalances},
        {"Command7", "G", "Print Gift Certificate", Place::CheckoutTab, screens::frmPrintCert},
        {"Command15", "", "SMS text message customer", Place::CustomerTab, screens::frmSMS2},
        {"Command23", "", "Add Children to this Customer", Place::CustomerTab, screens::AddMultipleChild2},
        {"Command24", "GiftLog", "Gift Certificate Log", Place::Browse, screens::GiftLog},
        {"Command25", "Remind", "Renewal Packages and their reminders", Place::Browse,
         screens::RenewalPackages},
        {"Command29", "Pkg Bal", "Package Balance", Place::CheckoutTab, screens::FrmPackagesRpt},
        {"Command30", "A", "Add more $ to Gifts- It is cumulative", Place::CustomerTab,
         screens::frmaddtogift},
        {"Command31", "A", "Add more to Packages-it is cumulative", Place::CustomerTab,
         screens::frmaddtopackage},
        {"Command32", "", "View Children", Place::CustomerTab, screens::FrmChildView},
        {"Command33", "", "View And Find Tickets on Grid by dates", Place::CustomerTab,
         screens::FrmOpenClosedTickets},
    };
    return rows;
}

// The point of sale's table has no mail button and no rights areas. Command24 and Command6 open
// the same balances screen under different captions, and the children and ticket buttons point at
// the point of sale's own screens.
const QList<CustomerSideButtons::Opener>& CustomerSideButtons::posOpeners() {
    static const QList<Opener> rows = {
        {"Command2", "GiftLog", "Gift Certificate Log", Place::Browse, screens::GiftLog2},
        {"Command24", "Gift Bal", "Gift Certificate", Place::CheckoutTab, screens::frmCustBalances},
        {"Command6", "View Balances", "Gift Certificate", Place::CheckoutTab, screens::frmCustBalances},
        {"Command7", "G", "Print Gift Certificate", Place::CheckoutTab, screens::frmPrintCert},
        {"Command25", "Remind", "Renewal Packages and their reminders", Place::Browse,
         screens::RenewalPackages},
        {"Command29", "Pkg Bal", "Package Balance", Place::CheckoutTab, screens::FrmPackagesRpt},
        {"Command32", "", "View Children", Place::CustomerTab, screens::FrmChildView2},
        {"Command12", "", "View And Find Tickets on Grid by dates", Place::CustomerTab,
         screens::FrmOpenClosedTickets},
    };
    return rows;
}

CustomerSideButtons::CustomerSideButtons(CustomerScreen& screen)
    : QObject(&screen)
    , m_screen(screen) {
    // Fetched before any opener is added, because addOpener parents Browse buttons to browseRow;
    // this reads screen.fraNav, so the screen must have built its navigation frame first.
    browseRow = named<QWidget>(screen.fraNav, QStringLiteral("fraNavSideButtons"));
    const QString caption = screen.profile().caption;
    // The table decides both which buttons exist and the order they are appended to m_buttons,
    // which at() preserves.
    for (const Opener& row : screen.profile().isPointOfSale() ? posOpeners() : deskOpeners())
        addOpener(row);
    if (!screen.profile().isPointOfSale()) {
        // Unlike the other pictures, Picture1 opens a screen, so it goes through addButton with a
        // screen name and is enabled or disabled by updateEnabled like an opener.
        QAbstractButton* help = makeButton(&screen, "Picture1", {}, QStringLiteral("Help with add products"));
        help->setIcon(HelpIcon());
        addButton(help, Place::CustomerTab, screens::Form1);
        // The desk's help pictures; several take the profile's caption as their message title, and
        // the tip decides the cursor (see kHelpTip).
        addHelp("Picture2", kHelpTip, Place::CustomerTab, caption, PromptIcon::Information,
                QStringLiteral(
                    " Use UP TO 5 letters and or a combination of numbers. Do not duplicate ID's. You "
                    "can use 1,2,3 etc. The last 4 digits of the phone number and the first initial of "
                    "the customers last name is often unique. Or your can use the Random Generator "
                    "Button (R)"));
        addHelp("Picture3", kMoreTip, Place::CheckoutTab, QStringLiteral("Payment Types"),
                PromptIcon::Question, payment());
        addHelp("Picture4", QStringLiteral("What the subtotal holds"), Place::CheckoutTab, caption,
                PromptIcon::Information,
                QStringLiteral("Subtotal is Sales or Product total after discount, but before tax is added.\r"
                               "BackBar items are added separately."));
        addHelp("Picture6", kHelpTip, Place::CustomerTab, QStringLiteral("TextMessage"), PromptIcon::Warning,
                QStringList{
                    QStringLiteral(
                        "To SMS text message a customer, you must have the company that the customer uses "
                        "for their cell or mobile phone. For example, Verizon's mail gateway is vtext.com, "
                        "so a message to the mobile number 5551234567 goes to 5551234567@vtext.com."),
                    QStringLiteral("Your SMTP setting you would  need to get from your ISP ( Internet "
                                   "Service Provider) on your email settings."),
                    QStringLiteral("You would need to enter your email password and username which will "
                                   "be identical to your email settings."),
                    QStringLiteral("SMS text messaging sends an email message to a mobile phone via email, "
                                   "so you must use your own ISP and proprietary email ( not yahoo or "
                                   "hotmail etc) from your ISP.")}
                        .join(kCrLf) +
                    kCrLf);
        addHelp(
            "Picture7", kMoreTip, Place::CheckoutTab, QStringLiteral("Gift and Tips Help"),
            PromptIcon::Information,
            QStringLiteral(
                "Enter Employee Tip if any. Change-Tip box shows actual change due customer less any tip "
                "paid to employee. Use tips on this screen ONLY if you do not split tickets. If you split "
                "tickets between employees, enter each employee's tip on the commissions screen "
                "instead. When the customer pays one amount for the ticket and the tip, enter tip "
                "amount -which you will identify separately- and the final amount and any change due "
                "is computed for you. ") +
                kCrLf + kCrLf +
                QStringLiteral(
                    "Enter total amount tendered. This is any gift certificate amount being redeemed, "
                    "plus any cash the customer has given you. Gift Certificates are treated as Cash. "
                    "To keep a gift certificate off the commissions screen, replace the employee name "
                    "in the last column with House or House-EmployeeName.") +
                kCrLf +
                QStringLiteral("Enter any balance remaining after certificate is presented by clicking the B "
                               "button."));
        addHelp(
            "Picture8", kMoreTip, Place::CheckoutTab, QStringLiteral("Help with Split Tickets"),
            PromptIcon::Information,
            QStringLiteral("Place your mouse cursor on the grid in the Service Name field, then use your tab "
                           "key on your keyboard to scroll to the last cell. Use the drop down list to find "
                           "the employee for that service. Click on the name in the drop down list, and that "
                           "employee will be entered for that Service/Product. Commissions will be split"));
        addHelp(
            "Picture10", kHelpTip, Place::CustomerTab, QStringLiteral("Card Swipe"), PromptIcon::Information,
            QStringLiteral("You can swipe the card directly to this textbox and do not have to type it in.") +
                kCrLf +
                QStringLiteral("Click on Textbox so that the cursor is blinking on the textfield, then swipe "
                               "card.") +
                kCrLf + QStringLiteral("The number will appear in the textbox."));
        addHelp("Picture11", kMoreTip, Place::CheckoutTab, QStringLiteral("Gift Certificates"),
                PromptIcon::Warning,
                QStringLiteral(
                    "Click the apple button to enter Gift Certificate as payment type. You can "
                    "manually type in a Gift Certificate Code number if you want. Enter the Gift "
                    "Certificate payment amount under the Gift Certificate payment type. This will "
                    "appear on the report of payment type with the amount of the gift certificate. Any "
                    "balances carried over are on the gift certificate balance report."));
        addHelp(
            "Picture12", kHelpTip, Place::CustomerTab, QStringLiteral("Add to Issued amount for Gifts"),
            PromptIcon::Warning,
            cumulative(QStringLiteral("The gift certificate amount is cumulative. So you will"),
                       QStringLiteral("do so in the gift log screen. Click A button and enter new amount")));
        addHelp("Picture13", kMoreTip, Place::CheckoutTab, QStringLiteral("Redeem Service Packages"),
                PromptIcon::Information,
                packages(QStringLiteral(
                    "Enter the amount of this package to be redeemed on this ticket to the box "
                    "below Redeem Pkg Amt.This is the amount that is being applied on this "
                    "ticket.")));
        addHelp(
            "Picture14", kHelpTip, Place::CustomerTab, QStringLiteral("Add to Issued amount for Packages"),
            PromptIcon::Warning,
            cumulative(QStringLiteral("The Package amount is cumulative. So you will"),
                       QStringLiteral("do so in the Reminder screen. Click A button and enter new amount")));
        addHelp("Picture15", kHelpTip, Place::CustomerTab, QStringLiteral("Heard about us"),
                PromptIcon::Information,
                QStringLiteral("You can choose from the drop down list, ") + kCrLf +
                    QStringLiteral("or type in your own information to the yellow textbox."));
    } else {
        // The point of sale gets only the payment and package help; its Picture13 text adds that
        // redeeming a package is not a payment type.
        addHelp("Picture3", kMoreTip, Place::CheckoutTab, QStringLiteral("Payment Types"),
                PromptIcon::Question, payment());
        addHelp("Picture13", kMoreTip, Place::CheckoutTab, QStringLiteral("Redeem Services Packages"),
                PromptIcon::Information,
                packages(QStringLiteral(
                    "Enter the amount of this package to be redeemed on this ticket to the box "
                    "below Redeem Pkg Amt.This is the amount that is being applied on this "
                    "ticket but is not a payment type.")));
    }
    // Only Browse buttons are placed here, in the order they were appended; the customer-tab and
    // checkout-tab buttons are left for the screen to fetch through at().
    auto* row = new QHBoxLayout(browseRow);
    row->setContentsMargins(0, 0, 0, 0);
    for (QAbstractButton* button : at(Place::Browse))
        row->addWidget(button);
    // Each registration re-checks every screen button, so a screen registered after this panel was
    // built enables its button then.
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &CustomerSideButtons::updateEnabled);
    // The initial pass covers screens registered before construction; without it, buttons would
    // keep their default enabled state.
    updateEnabled();
}

// A linear scan of m_buttons that keeps insertion order; it returns an empty list when no button
// has that Place.
QList<QAbstractButton*> CustomerSideButtons::at(Place place) const {
    QList<QAbstractButton*> placed;
    for (const Button& b : m_buttons) {
        if (b.place == place)
            placed << b.button;
    }
    return placed;
}

// A non-empty caption returns at once, with only text and tooltip set. An empty caption triggers
// the kPictures lookup. For example, "Command5" gets text "Email", and gets the "mail-send" icon
// with the text beside it only when the theme has that icon; otherwise it is text only. Names
// outside the table keep empty text. The tip doubles as the accessible name only on this path.
QAbstractButton* CustomerSideButtons::makeButton(QWidget* parent, const char* name, const QString& caption,
                                                 const QString& tip) {
    auto* button = named<QToolButton>(parent, QLatin1String(name));
    button->setText(caption);
    button->setToolTip(tip);
    if (!caption.isEmpty())
        return button;
    const auto* picture = std::find_if(std::begin(kPictures), std::end(kPictures),
                                       [name](const Picture& p) { return qstrcmp(p.name, name) == 0; });
    if (picture != std::end(kPictures)) {
        button->setText(QString::fromLatin1(picture->text));
        const QString theme = QString::fromLatin1(picture->theme);
        if (QIcon::hasThemeIcon(theme)) {
            button->setIcon(QIcon::fromTheme(theme));
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        }
    }
    button->setAccessibleName(tip);
    return button;
}

// With an empty screen the button is recorded but gets no click connection; the caller wires its
// own action, as the help pictures do.
void CustomerSideButtons::addButton(QAbstractButton* button, Place place, const QString& screen) {
    m_buttons.append({button, place, screen});
    if (!screen.isEmpty())
        connect(button, &QAbstractButton::clicked, this,
                [screen] { ScreenRegistry::instance().show(screen); });
}

// Browse buttons are parented to browseRow so the row layout can hold them; all others are
// parented to the screen itself.
void CustomerSideButtons::addOpener(const Opener& row) {
    const Place place = row.place;
    QAbstractButton* button = makeButton(place == Place::Browse ? browseRow : &m_screen, row.name,
                                         QString::fromUtf8(row.caption), QString::fromUtf8(row.tip));
    // A row without a screen becomes the mail button. It is recorded with an empty screen, so
    // updateEnabled never disables it.
    if (row.screen.isEmpty()) {
        connect(button, &QAbstractButton::clicked, this, &CustomerSideButtons::sendMail);
        addButton(button, place, {});
        return;
    }
    const QString screen = row.screen;
    const int area = row.area;
    // Appended directly rather than through addButton, because addButton's connection would open
    // the screen without the rights check below.
    m_buttons.append({button, place, screen});
    connect(button, &QAbstractButton::clicked, this, [screen, area] {
        // An area of 0 means no check. When RequireAccess refuses, the click does nothing further.
        if (area != 0 && !Auth::RequireAccess(RightsArea(area)))
            return;
        ScreenRegistry::instance().show(screen);
    });
}

// An empty tip falls back to the title as tooltip. Help buttons are recorded with an empty screen,
// so they stay enabled whatever is registered.
void CustomerSideButtons::addHelp(const char* name, const QString& tip, Place place, const QString& title,
                                  PromptIcon icon, const QString& text) {
    QAbstractButton* button = makeButton(&m_screen, name, {}, tip.isEmpty() ? title : tip);
    button->setIcon(HelpIcon());
    if (tip == kHelpTip)
        button->setCursor(Qt::WhatsThisCursor);
    m_buttons.append({button, place, {}});
    connect(button, &QAbstractButton::clicked, this,
            [title, icon, text] { app().prompts().message({.text = text, .title = title, .icon = icon}); });
}

// Only buttons with a target screen are touched; mail and help buttons keep their enabled state.
// isRegistered is asked at each call, not cached.
void CustomerSideButtons::updateEnabled() {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    for (const Button& b : std::as_const(m_buttons)) {
        if (!b.screen.isEmpty())
            b.button->setEnabled(registry.isRegistered(b.screen));
    }
}

// The rights check comes first, so a user without SendEmail gets no warning about the address.
void CustomerSideButtons::sendMail() {
    if (!Auth::RequireAccess(RightsArea::SendEmail))
        return;
    // The address comes from the customer currently shown on the screen; a failed link shows its
    // error text in a warning and opens nothing.
    const Result<QUrl> link = CustomerMail::MailtoLink(m_screen.currentCustomer().email);
    if (!link) {
        app().prompts().message(
            {.text = link.error(), .title = QStringLiteral("Send Email"), .icon = PromptIcon::Warning});
        return;
    }
    // Whether a mail program took it is the desktop's to say.
    (void)app().shell().open(link.value());
}

} // namespace braidmere
