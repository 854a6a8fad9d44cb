#pragma once

#include "data/Connections.h"
#include "data/DataTesting.h"
#include "platform/screens/ScreenRegistry.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QStringList>

namespace braidmere::test {

// A folder's screens over a started database: the rows a test needs, the folder's screens registered and a
// host window shown for them to open in.
class HostedScreenCase : public TestCase {
protected:
    void startHosted(const QStringList& statements, void (*registerScreens)(ScreenRegistry&)) {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        for (const QString& sql : statements)
            RUN_OK(GetConnection(), sql);
        registerScreens(registry());
        m_host = new TestHostWindow;
        registry().setHost(m_host);
        m_host->resize(1400, 900);
        m_host->show();
    }
    void tearDown() override { registry().setHost(nullptr); }
    static ScreenRegistry& registry() { return ScreenRegistry::instance(); }

    TestHostWindow* m_host = nullptr;
};

} // namespace braidmere::test
