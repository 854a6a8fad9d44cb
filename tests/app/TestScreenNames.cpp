// Every screen the main window's navigation opens, closes or unloads is one the program registers, or one
// of the screens that folders still to come will build; a misspelt name shows here.
#include "app/Program.h"
#include "platform/screens/ScreenRegistry.h"
#include "shell/screens/MainNavigation.h"
#include "support/TestCase.h"

using namespace braidmere;

class TestScreenNames : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    void navigationNamesRegisteredScreens();
};

void TestScreenNames::navigationNamesRegisteredScreens() {
    // The given names of the other folders' screens that the navigation refers to.
    const QStringList later = {"Customers",      "frmSuppliers",      "Form13",          "FrmInventory",
                               "Products",       "frmViewCategories", "Form9",           "frmCategories",
                               "Orders",         "CashDrawer",        "frmAppointments", "frmEmployee",
                               "EmpSched",       "frmBoothRental",    "Form3",           "Form7",
                               "frmEmpSchedule", "frmPayroll",        "frmEmployees1a",  "frmPayroll2",
                               "PayrollByDate",  "Frmpayables",       "BusinessLedger",  "Addressbook",
                               "frmchecks",      "SuppliersAddress",  "Form4",           "Frmdatabases",
                               "Form2"};
    ScreenRegistry& registry = ScreenRegistry::instance();
    registerScreens(registry);

    QStringList named = exitUnloadList();
    for (const NavigationEntry& entry : navigationEntries())
        named << entry.screen << entry.closeAndReleaseFirst << entry.closeList << entry.releaseAfterClose;
    named.removeAll(QString());
    named.removeDuplicates();
    QStringList unknown;
    for (const QString& name : named) {
        if (!registry.isRegistered(name) && !later.contains(name))
            unknown << name;
    }
    QCOMPARE(unknown, QStringList());
    // The screens of the shell and of the folders below it are built: each is registered.
    const QStringList built = {"UMgrLogin", "FrmloginA",  "FrmEmergency", "frmDBBackUp",
                               "frmTip2",   "FrmHelp2",   "Form1",        "Form3Help",
                               "frmAbout",  "Calculator", "frmDocument",  "FrmVista"};
    for (const QString& name : built)
        QVERIFY2(registry.isRegistered(name), qPrintable(name));
}

BRAIDMERE_TEST(TestScreenNames)
#include "TestScreenNames.moc"
