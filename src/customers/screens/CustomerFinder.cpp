/*
 * Puts the customer screen's find controls on its navigation frame and on the screen itself, and
 * runs what they ask for. A customer found by last name or phone is handed to the screen's
 * showFound. A ticket ID is looked up only within the customer shown, and the match is handed to
 * showTicket. Checking the date boxes narrows the screen's ticket list to that order-date range
 * and keeps the dates in m_dates. Later ticket finds pass those dates along, but only while the
 * list is still narrowed.
 */
#include "customers/screens/CustomerFinder.h"

#include "core/AppContext.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordSession.h"
#include "record/screens/DetailGrid.h"
#include "widgets/screens/FrameEx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace braidmere {

namespace {

// The ticket column that both narrowing conditions in filterByDates test.
const QString kOrderDate = QStringLiteral("OrderDate");

} // namespace

// Parented to the screen, so it goes away with the screen and m_screen stays valid for as long as
// it lives.
CustomerFinder::CustomerFinder(CustomerScreen& screen)
    : QObject(&screen)
    , m_screen(screen) {
    const CustomerProfile& profile = screen.profile();
    const QString phoneTip = QStringLiteral("Find Customer By Phone #");
    cmdSearch = namedButton(screen.fraNav, QStringLiteral("cmdSearch"), QStringLiteral("&Search"));
    // Both phone buttons are built here, so they share the icon, the tip and the accessible name.
    const auto picture = [&screen, &phoneTip](QWidget* parent, const QString& name) {
        auto* button = named<QToolButton>(parent, name);
        button->setIcon(screen.style()->standardIcon(QStyle::SP_FileDialogContentsView));
        button->setToolTip(phoneTip);
        button->setAccessibleName(phoneTip);
        return button;
    };
    Command26 = picture(screen.fraNav, QStringLiteral("Command26"));
    cmdFindPhone = picture(&screen, QStringLiteral("cmdFindPhone"));
    cmdFindTicket = namedButton(&screen, profile.ticketFindName, profile.ticketFindCaption);
    cmdFindTicket->setToolTip(QStringLiteral("Find a Customers Ticket by ID #"));

    // The "from" box is element 3 of the txtFindDate array and the "to" box is element 2.
    txtFindDateFrom = named<QLineEdit>(&screen, arrayName("txtFindDate", 3));
    txtFindDateTo = named<QLineEdit>(&screen, arrayName("txtFindDate", 2));
    Label17 = namedLabel(&screen, QStringLiteral("Label17"), QStringLiteral("From  ->  To"));
    cmdFindAppoint = namedButton(&screen, QStringLiteral("cmdFindAppoint"), QStringLiteral("Find by Dates"));
    Command10 = namedButton(&screen, QStringLiteral("Command10"), QStringLiteral("C"));
    Command10->setToolTip(QStringLiteral("Click Clear and type in your dates."));
    if (!profile.dateFilter) {
        // The point of sale has neither the second phone button nor the date filter.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdFindPhone, txtFindDateFrom, txtFindDateTo,
                                                          Label17, cmdFindAppoint, Command10})
            w->hide();
    }

    // Command26 and cmdFindPhone both lead to the same phone search; cmdSearch searches by last
    // name.
    connect(cmdSearch, &QPushButton::clicked, this, [this] { findCustomer(CustomerFinds::By::LastName); });
    connect(Command26, &QToolButton::clicked, this, [this] { findCustomer(CustomerFinds::By::Phone); });
    connect(cmdFindPhone, &QToolButton::clicked, this, [this] { findCustomer(CustomerFinds::By::Phone); });
    connect(cmdFindTicket, &QPushButton::clicked, this, [this] { findTicket(); });
    connect(cmdFindAppoint, &QPushButton::clicked, this, &CustomerFinder::filterByDates);
    connect(Command10, &QPushButton::clicked, this, &CustomerFinder::clearDates);
    // Finding a customer is browsing: not while one is edited.
    connect(&screen, &CustomerScreen::editModeChanged, cmdFindPhone, &QWidget::setDisabled);
}

void CustomerFinder::findCustomer(CustomerFinds::By by) {
    const bool byName = by == CustomerFinds::By::LastName;
    const CustomerProfile& profile = m_screen.profile();
    const std::optional<QString> text = app().prompts().input(
        {.prompt = byName ? profile.lastNamePrompt : QStringLiteral("Enter Customer Phone Number"),
         .title = byName ? profile.lastNameTitle : QStringLiteral("Find Customer By Phone Number")});
    // A cancelled prompt gives no text and ends here without any search.
    if (text)
        findCustomer(by, *text);
}

void CustomerFinder::findCustomer(CustomerFinds::By by, const QString& text) {
    const Result<std::optional<QVariant>> found = CustomerFinds::FindCustomer(by, text);
    // A failed lookup and a lookup with no match are handled alike: the error text is not shown,
    // only the "no results" message.
    if (!found || !found.value()) {
        // The customer stays; the ticket list is read again whole, on the ticket that was current.
        m_screen.refreshTickets();
        notFound(text);
        return;
    }
    m_screen.showFound(*found.value());
}

void CustomerFinder::findTicket() {
    const std::optional<QString> text = app().prompts().input(
        {.prompt = QStringLiteral("Enter a Customers Ticket ID. If the ticket belongs to this customer, the "
                                  "arrow or pointer on the grid will move to this ticket. See commissions "
                                  "screen to lookup all tickets by ID #'s."),
         .title = QStringLiteral("Find This Customers Ticket by ID")});
    if (text)
        findTicket(*text);
}

void CustomerFinder::findTicket(const QString& text) {
    const QVariant customer = m_screen.shownCustomerKey();
    // With no customer shown, the lookup is skipped and counts as no match, so FindTicket never
    // sees an empty key.
    const Result<std::optional<QVariant>> found =
        customer.isNull() ? Result<std::optional<QVariant>>(std::optional<QVariant>())
                          : CustomerFinds::FindTicket(customer.toString(), text, datesInForce());
    if (!found || !found.value()) {
        notFound(text);
        return;
    }
    m_screen.showTicket(*found.value());
}

void CustomerFinder::filterByDates() {
    Prompts& prompts = app().prompts();
    const QString title = m_screen.profile().caption;
    const Result<CustomerFinds::TicketDates> dates =
        CustomerFinds::ReadTicketDates(txtFindDateFrom->text(), txtFindDateTo->text());
    // The two boxes are read and checked as a pair; a bad entry ends here with the reader's own
    // text and leaves the list as it was.
    if (!dates) {
        prompts.message({.text = dates.error(), .title = title, .icon = PromptIcon::Information});
        return;
    }
    // A new customer has no tickets to narrow.
    const QVariant customer = m_screen.shownCustomerKey();
    if (customer.isNull())
        return;
    const Result<bool> any = CustomerFinds::HasTicketsBetween(customer.toString(), dates.value());
    if (!any) {
        prompts.inform(any.error(), title);
        return;
    }
    // An empty range does not narrow the list; the screen is refreshed instead.
    if (!any.value()) {
        prompts.inform(QStringLiteral("No records were found for this date range."));
        m_screen.CmdRefresh->click();
        return;
    }
    // Stored before narrowing so that ticket finds made afterwards can use this range.
    m_dates = dates.value();
    // The order date must be at or after the first bound and below the second, so the second bound
    // is exclusive.
    m_screen.tickets().narrow({{.column = kOrderDate,
                                .value = CustomerFinds::FirstStoredDate(m_dates),
                                .test = RecordSource::Condition::Test::AtLeast},
                               {.column = kOrderDate,
                                .value = CustomerFinds::PastStoredDate(m_dates),
                                .test = RecordSource::Condition::Test::Below}});
    m_screen.ticketListNarrowed();
}

void CustomerFinder::clearDates() {
    // The boxes only: a narrowed list stays narrowed.
    txtFindDateFrom->clear();
    txtFindDateTo->clear();
}

// m_dates keeps its last value after the list is refreshed whole; the isNarrowed test stops that
// old range from applying.
std::optional<CustomerFinds::TicketDates> CustomerFinder::datesInForce() const {
    if (!m_screen.tickets().isNarrowed())
        return std::nullopt;
    return m_dates;
}

// The typed text is quoted in the message, so an empty entry shows as "".
void CustomerFinder::notFound(const QString& text) {
    app().prompts().message({.text = QStringLiteral("No results found for \"%1\".").arg(text),
                             .title = m_screen.profile().caption,
                             .icon = PromptIcon::Information});
}

} // namespace braidmere
