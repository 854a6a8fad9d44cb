#pragma once

#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QStringList>

namespace braidmere::test {

// The customer screens over a started database: the rows a test needs, the screens registered and a host
// window shown for them to open in.
class CustomerScreenCase : public TestCase {
protected:
    void startScreens(const QStringList& statements) {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        for (const QString& sql : statements)
            RUN_OK(GetConnection(), sql);
        registerCustomersScreens(registry());
        m_host = new TestHostWindow;
        registry().setHost(m_host);
        m_host->resize(1400, 900);
        m_host->show();
    }
    void tearDown() override { registry().setHost(nullptr); }
    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }
    static CustomerScreen* open(const QString& name) {
        return qobject_cast<CustomerScreen*>(registry().show(name));
    }

    TestHostWindow* m_host = nullptr;
};

} // namespace braidmere::test
