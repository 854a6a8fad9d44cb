// The reports menu's gross margin and net profit entries close each other's screen and report: opening one
// closes the other with the report it showed.
#include "app/Program.h"
#include "core/ScreenNames.h"
#include "ledger/screens/NetProfitScreen.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "report/screens/ReportWindow.h"
#include "reports/screens/GrossMarginScreen.h"
#include "reports/screens/ReportsMenuScreen.h"
#include "support/FreshDatabase.h"
#include "support/PrintedReport.h"
#include "support/TestCase.h"
#include "support/TestHostWindow.h"

#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

class TestProfitReportsMenu : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void grossMarginAndNetProfitCloseEachOther();

private:
    // Each test starts on a fresh database, and any failure to start it stops the test with its
    // error. Report layouts are cleared before screens are registered again, so layouts from an
    // earlier test do not carry over.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        ReportLayouts::instance().clear();
        registerScreens(ScreenRegistry::instance());
        m_host = new TestHostWindow;
        // The host is given to the registry before anything is shown, so every screen opened
        // afterwards lands in this window.
        ScreenRegistry::instance().setHost(m_host);
        m_host->resize(1400, 900);
        m_host->show();
    }
    // The registry's host is cleared so it does not keep pointing at this test's window once the
    // test is over.
    void tearDown() override { ScreenRegistry::instance().setHost(nullptr); }
    // The menu's entries are found by object name, and each must be enabled before it is clicked.
    // The reports menu is shown through the registry each time, so this works whether or not the
    // menu is already open.
    void click(const char* entry) {
        auto* menu =
            qobject_cast<ReportsMenuScreen*>(ScreenRegistry::instance().show(ReportsMenuScreen::kName));
        QVERIFY(menu);
        auto* button = menu->findChild<QPushButton*>(QString::fromLatin1(entry));
        QVERIFY2(button && button->isEnabled(), entry);
        button->click();
    }

    TestHostWindow* m_host = nullptr;
};

void TestProfitReportsMenu::grossMarginAndNetProfitCloseEachOther() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // "Gross and Net Product Profit Margins", and its report shown.
    click("Label24");
    // value(0) gives null when no instance is open, so the QVERIFY below fails instead of
    // crashing.
    auto* margins = qobject_cast<GrossMarginScreen*>(registry.openInstances(screens::frmRpt1).value(0));
    QVERIFY(margins);
    margins->findChild<QPushButton*>(QStringLiteral("cmdShow"))->click();
    // The margins report has to be open here; otherwise the later check that it closed would prove
    // nothing.
    QVERIFY(openReport(screens::Margins));

    // "Net Product Profit Report W/Details" closes both.
    click("Label50");
    QVERIFY(registry.isOpen(screens::frmnetprofit));
    QVERIFY(!registry.isOpen(screens::frmRpt1));
    QVERIFY(!openReport(screens::Margins));
    auto* profit = qobject_cast<NetProfitScreen*>(registry.openInstances(screens::frmnetprofit).value(0));
    QVERIFY(profit);
    profit->findChild<QPushButton*>(QStringLiteral("cmdShow"))->click();
    QVERIFY(openReport(screens::rptNetProfit2));

    // And the other way round.
    click("Label24");
    QVERIFY(registry.isOpen(screens::frmRpt1));
    QVERIFY(!registry.isOpen(screens::frmnetprofit));
    QVERIFY(!openReport(screens::rptNetProfit2));
    // No message may have come up at any point while the two screens replaced each other.
    QCOMPARE(prompts().takeMessages(), QStringList());
}

BRAIDMERE_TEST(TestProfitReportsMenu)
#include "TestProfitReportsMenu.moc"
