#pragma once

// The front desk at the counter, for the checkout tests: the customer screen with its ticket and tender
// panels as start-up plugs them in, a ticket shown on its checkout tab, and the tender panel driven
// through its boxes and buttons as a person drives it.
#include "checkout/screens/CheckoutScreens.h"
#include "checkout/screens/TenderPanel.h"
#include "core/AppContext.h"
#include "core/Money.h"
#include "core/PrintTarget.h"
#include "core/SettingKeys.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/SalonFixture.h"
#include "support/ScriptedPrompts.h"
#include "support/TestHostWindow.h"
#include "tickets/screens/TicketsScreens.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace braidmere::test {

inline const QString kSaleDone =
    QStringLiteral("Ticket will close when you leave this screen. Make any corrections now.");
inline const QString kShortPaid =
    QStringLiteral("Your customer did not give you the correct amount. The amount tendered must be "
                   "larger or equal to the ticket total. Check your input again.");

class Counter {
public:
    // Registers the screens and shows a host window; the drawer kick goes to a port that is not there.
    explicit Counter(const QString& home) {
        app().settings().setValue(keys::CashDrawerPort, home + QStringLiteral("/no-drawer"));
        CustomerPanels::clear();
        ScreenRegistry& registry = ScreenRegistry::instance();
        registerCustomersScreens(registry);
        registerTicketsScreens(registry);
        registerCheckoutScreens(registry);
        m_host = new TestHostWindow;
        registry.setHost(m_host);
        m_host->resize(1400, 900);
        m_host->show();
    }
    ~Counter() {
        CustomerPanels::clear();
        ScreenRegistry::instance().setHost(nullptr);
    }
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    // The customer screen on the ticket's checkout tab, its customer shown and its tickets read afresh
    // (a ticket made after the screen was opened is in the list); null when the ticket cannot be shown.
    CustomerScreen* show(const QString& customerId, qint64 ticket,
                         const QString& screenName = QStringLiteral("Customers")) {
        auto* screen = qobject_cast<CustomerScreen*>(ScreenRegistry::instance().show(screenName));
        if (!screen)
            return nullptr;
        QTest::qWait(0);
        screen->SSTab1->setCurrentIndex(0);
        // "Refresh" reads the customers again from the first; the customer's tickets are read as it is shown.
        screen->CmdRefresh->click();
        if (screen->shownCustomerKey().toString() != customerId)
            screen->showFound(customerId);
        screen->showTicket(ticket);
        if (screen->currentTicketId().toLongLong() != ticket)
            return nullptr;
        screen->SSTab1->setCurrentIndex(1);
        m_screen = screen;
        return screen;
    }
    TenderPanel& panel() const { return *m_screen->findChild<TenderPanel*>(); }
    QLineEdit* edit(int index) const {
        return m_screen->findChild<QLineEdit*>(QStringLiteral("txtticketfields(%1)").arg(index));
    }
    QString box(int index) const { return edit(index)->text(); }
    QWidget* host() const { return m_host; }
    // Types the text over the box's, as a person selecting it all and typing would.
    void type(int index, const QString& text) const {
        QLineEdit* edit = m_screen->findChild<QLineEdit*>(QStringLiteral("txtticketfields(%1)").arg(index));
        edit->selectAll();
        edit->insert(text);
    }

private:
    TestHostWindow* m_host = nullptr;
    CustomerScreen* m_screen = nullptr;
};

// The customer and the employee the counter tests sell to and for: Ann Adams ("ADA1") and Young.
inline void addCounterCustomerAndEmployee() {
    addCustomer(QStringLiteral("ADA1"), QStringLiteral("Adams"), QStringLiteral("Ann"));
    // The screen checks a customer it moves off for a contact title.
    insertRow(QStringLiteral("UPDATE Customers SET ContactTitle = 'Ms.'"), {});
    addEmployee(QStringLiteral("Young"));
}

// A money column of a ticket as stored, in the "Currency" format.
inline QString storedTicketAmount(qint64 ticket, const char* column) {
    return Money::fromUnits(
               valueOf(QStringLiteral("SELECT %1 FROM Orders WHERE TicketID = ?").arg(QLatin1String(column)),
                       {ticket})
                   .toLongLong())
        .toCurrency();
}

} // namespace braidmere::test
