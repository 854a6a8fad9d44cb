/*
 * Keeps the registered panel factories in a function-local static map keyed by place, preserving
 * registration order within each place.
 */
#include "customers/screens/CustomerPanels.h"

#include <QHash>

namespace braidmere {

namespace {

QHash<int, QList<CustomerPanelFactory>>& factories() {
    static QHash<int, QList<CustomerPanelFactory>> all;
    return all;
}

} // namespace

void CustomerPanels::add(CustomerPanelPlace place, CustomerPanelFactory make) {
    factories()[int(place)].append(std::move(make));
}

QList<CustomerPanelFactory> CustomerPanels::at(CustomerPanelPlace place) {
    // Returns a copy; a place with no registrations gives an empty list.
    return factories().value(int(place));
}

void CustomerPanels::clear() {
    factories().clear();
}

} // namespace braidmere
