#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace braidmere {

class CustomerScreen;

// Where the folders that build on the customers folder (tickets, checkout) put their panels on both
// customer screens: they cannot be linked by the customers folder, so each registers a factory here at
// start-up (from its own screens' registration in src/app), and every customer screen built after that
// asks each factory for its panel. A factory gets the screen (its context, profile, ticket list, mode and
// signals: see CustomerScreen) and returns the panel, which the screen owns; it may return null to add
// nothing to that screen.
enum class CustomerPanelPlace {
    TicketButtons, // on the customer tab, on the row below the record buttons (Add Ticket, Add Products, ...)
    CheckoutTab,   // the checkout tab, top to bottom in the order registered
};

using CustomerPanelFactory = std::function<QWidget*(CustomerScreen& screen)>;

class CustomerPanels {
public:
    static void add(CustomerPanelPlace place, CustomerPanelFactory make);
    static QList<CustomerPanelFactory> at(CustomerPanelPlace place);
    // Forgets every factory (tests).
    static void clear();
};

} // namespace braidmere
