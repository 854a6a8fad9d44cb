// The main window's navigation held against its description, entry by entry: the control, its caption or
// tooltip, the rights area it asks for, what it does, the screen it shows and what it closes. The rows
// are written out here, not taken from the program's own table, so a changed area, caption or list shows.
#include "shell/screens/MainNavigation.h"
#include "support/TestCase.h"

#include <QHash>

using namespace braidmere;
using namespace Qt::StringLiterals;

namespace {

// The close lists by their letters, each in the order its windows are closed.
const QHash<QChar, QString> kCloseLists = {
    {u'A',
     u"frmAppointments Products FrmInventory Frmpayables BusinessLedger Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'B',
     u"Products FrmInventory Frmpayables BusinessLedger frmAppointments Customers Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'C',
     u"Products FrmInventory Frmpayables BusinessLedger Customers frmAppointments Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'D',
     u"Products FrmInventory Frmpayables BusinessLedger frmAppointments Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'E',
     u"Products FrmInventory Frmpayables BusinessLedger Customers frmAppointments Addressbook Calculator Form1 Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'F',
     u"Products frmAppointments Frmpayables BusinessLedger Customers Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'G',
     u"Products FrmInventory frmAppointments BusinessLedger Customers Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'H',
     u"Products FrmInventory Frmpayables Customers Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'I',
     u"Products FrmInventory Frmpayables BusinessLedger Customers Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'J',
     u"Products FrmInventory Frmpayables BusinessLedger Customers frmAppointments Addressbook Calculator Form1 frmEmployee Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 Orders PayrollByDate SuppliersAddress"_s},
    {u'K',
     u"frmEmployee Customers frmAppointments Products BusinessLedger Frmpayables Addressbook Calculator Form1 Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders PayrollByDate SuppliersAddress"_s},
    {u'L',
     u"Products BusinessLedger Frmpayables FrmInventory Addressbook Calculator Form1 frmEmployee EmpSched Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders PayrollByDate SuppliersAddress"_s},
    {u'M',
     u"Products BusinessLedger frmAppointments FrmInventory Addressbook Frmpayables Calculator Form1 frmEmployee EmpSched Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders Customers PayrollByDate SuppliersAddress"_s},
    {u'N',
     u"Products BusinessLedger FrmInventory Addressbook Frmpayables Calculator Form1 frmEmployee EmpSched Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders PayrollByDate SuppliersAddress"_s},
    {u'O',
     u"Products Customers frmAppointments Frmpayables FrmInventory EmpSched frmEmployee Addressbook Calculator Form1 Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders PayrollByDate SuppliersAddress"_s},
    {u'P',
     u"Customers EmpSched Products frmAppointments BusinessLedger FrmInventory Frmpayables Addressbook Calculator Form1 Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders PayrollByDate SuppliersAddress"_s},
    {u'Q',
     u"frmEmployee Customers Products frmAppointments BusinessLedger FrmInventory Frmpayables Addressbook Calculator Form1 Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll Orders PayrollByDate SuppliersAddress"_s},
    {u'R',
     u"Products BusinessLedger frmAppointments FrmInventory Addressbook Calculator Form1 frmEmployee EmpSched Form2 Form3 Form3Help Form4 frmViewCategories Form7 Form9 frmAbout frmCategories frmchecks frmEmployees1a frmEmpSchedule FrmHelp2 frmPayroll2 frmPayroll frmSuppliers Orders PayrollByDate SuppliersAddress Customers"_s},
};

// A row's closes: "" none, a letter one of the lists, "=names" the windows named.
QStringList closesOf(const QString& closes) {
    // An empty string gives an empty list here, because splitting "" on a space would give a list
    // holding one empty name. A row written with "" therefore matches an entry whose close list is
    // empty.
    if (closes.isEmpty())
        return {};
    // For the "=names" form, the leading '=' is dropped and the rest is split on single spaces.
    // For example, "=frmSuppliers Form13" becomes {"frmSuppliers", "Form13"}, in that order.
    if (closes.startsWith(u'='))
        return closes.mid(1).split(u' ');
    // Otherwise only the first character is used as the key into kCloseLists. For example, "K"
    // fetches list K and splits it into its window names with their order kept, so entries() also
    // checks the order in which the windows close.
    return kCloseLists.value(closes.front()).split(u' ');
}

// One expected entry, written as plain C strings and enum values so the whole table can be a
// constant array. entries_data turns each field into the value its data column holds.
struct Row {
    // Serves as both the data row's tag and the name looked up with findNavigationEntry. The order
    // of these names across kRows is what entriesInOrder compares.
    const char* control;
    // entriesInOrder counts only entries whose place is one of the four places used in this table.
    NavPlace place;
    const char* caption; // a picture's label, a button's or a menu item's caption
    const char* tooltip; // "*": the maker's web site, which a setting names
    int area;            // 0: no rights check
    // Compared as it stands with the entry's action. Rows with NavAction::Nothing still have to
    // exist in the program's table with that action.
    NavAction action;
    // The screen the entry shows or uses. An empty string is expected where the entry names none.
    const char* screen;
    // A window name compared exactly with the entry's closeAndReleaseFirst. An empty string is
    // expected where the entry has none.
    const char* closeAndReleaseFirst;
    const char* closes; // "": none; a letter: that close list; "=names": the windows named
    // Compared exactly with the entry's releaseAfterClose. For example, the Employees picture
    // expects "EmpSched" and the Time Clock picture expects "frmEmployee".
    const char* releaseAfterClose;
};

// The side panel, in the order it lists its controls, then the toolbar, then the Screens menu and the
// backup command of the menu bar.
const Row kRows[] = {
    {"Command21", NavPlace::SidePanel, "User Login", "", 0, NavAction::UserLogin, "UMgrLogin", "", "", ""},
    {"Picture5", NavPlace::SidePanel, "Assets", "", 7, NavAction::ShowScreen, "FrmInventory", "", "K", ""},
    {"Picture3", NavPlace::SidePanel, "Customers", "", 4, NavAction::ShowScreen, "Customers",
     "frmAppointments", "L", ""},
    {"Picture2", NavPlace::SidePanel, "Booth Rental", "", 6, NavAction::ShowScreen, "frmBoothRental", "", "M",
     ""},
    {"Picture17", NavPlace::SidePanel, "Services", "", 3, NavAction::ShowScreen, "Form13", "", "C", ""},
    {"Picture16", NavPlace::SidePanel, "Appointments", "", 19, NavAction::ShowScreen, "frmAppointments",
     "Customers", "N", ""},
    {"Command11", NavPlace::SidePanel, "X", "", 0, NavAction::HidePanel, "", "", "", ""},
    {"Picture14", NavPlace::SidePanel, "Ledger", "", 11, NavAction::ShowScreen, "BusinessLedger", "", "O",
     ""},
    {"Picture13", NavPlace::SidePanel, "Exit Program", "", 23, NavAction::ExitClosingConnections, "", "", "",
     ""},
    {"Picture10", NavPlace::SidePanel, "Close Forms", "", 0, NavAction::CloseForms, "", "", "", ""},
    {"Picture8", NavPlace::SidePanel, "Main Menu", "", 0, NavAction::Nothing, "", "", "", ""},
    {"Command1", NavPlace::SidePanel, "Manager", "Management screen", 0, NavAction::ShowScreen, "FrmloginA",
     "", "", ""},
    {"Picture12", NavPlace::SidePanel, "Employees", "", 5, NavAction::ShowScreen, "frmEmployee", "", "P",
     "EmpSched"},
    {"Picture11", NavPlace::SidePanel, "Shippers", "", 0, NavAction::Nothing, "", "", "", ""},
    {"Picture9", NavPlace::SidePanel, "Time Clock", "", 8, NavAction::ShowScreen, "EmpSched", "", "Q",
     "frmEmployee"},
    {"Picture7", NavPlace::SidePanel, "Payroll", "", 9, NavAction::Payroll, "frmPayroll", "", "", ""},
    {"Picture6", NavPlace::SidePanel, "Inventory", "", 2, NavAction::ShowScreen, "frmSuppliers", "", "B", ""},
    {"Picture4", NavPlace::SidePanel, "Payables", "", 10, NavAction::ShowScreen, "Frmpayables", "", "R", ""},
    {"Picture15", NavPlace::SidePanel, "", "", 0, NavAction::Nothing, "", "", "", ""},
    {"Command5", NavPlace::Toolbar, "", "Create Reports", 12, NavAction::ShowScreen, "Form4", "", "", ""},
    {"Command7", NavPlace::Toolbar, "", "Back Up Database to folder", 13, NavAction::ShowScreen,
     "frmDBBackUp", "", "", ""},
    {"Command14", NavPlace::Toolbar, "", "Quick View", 14, NavAction::ShowScreen, "Frmdatabases", "", "", ""},
    {"Command9", NavPlace::Toolbar, "", "Appointment Book", 19, NavAction::ShowScreen, "frmAppointments", "",
     "=Customers", ""},
    {"Command19", NavPlace::Toolbar, "", "Cash Drawer ", 22, NavAction::ShowScreen, "CashDrawer", "",
     "=Customers", ""},
    {"Command16", NavPlace::Toolbar, "", "Emergency Database Repair", 20, NavAction::Repair, "FrmEmergency",
     "", "=frmSuppliers Form13", ""},
    {"Command8", NavPlace::Toolbar, "", "Customers", 4, NavAction::ShowScreen, "Customers", "",
     "=frmAppointments", ""},
    {"Command18", NavPlace::Toolbar, "", "Open Sidebar", 0, NavAction::ShowPanel, "", "", "", ""},
    {"Command17", NavPlace::Toolbar, "", "Close Sidebar", 0, NavAction::HidePanel, "", "", "", ""},
    {"Command6", NavPlace::Toolbar, "", "Tips!", 17, NavAction::ShowScreen, "frmTip2", "", "", ""},
    {"Command15", NavPlace::Toolbar, "", "Send E-mail", 16, NavAction::SendEmail, "", "", "", ""},
    {"Command13", NavPlace::Toolbar, "", "*", 15, NavAction::WebSite, "", "", "", ""},
    {"Command12", NavPlace::Toolbar, "", "Folders", 14, NavAction::OpenDocument, "frmDocument", "", "", ""},
    {"Command10", NavPlace::Toolbar, "Exit Program", "Close Program", 23, NavAction::ExitUnloadingWindows, "",
     "", "", ""},
    {"Command4", NavPlace::Toolbar, "", "Help !", 0, NavAction::ShowScreen, "FrmHelp2", "", "", ""},
    {"Command2", NavPlace::Toolbar, "", "Calculator", 18, NavAction::ShowScreen, "Calculator", "", "", ""},
    {"Command3", NavPlace::Toolbar, "", "Print", 0, NavAction::PrintDocument, "", "", "", ""},
    {"mnuOrderEntry", NavPlace::ScreensMenu, "&Create Ticket-Customers", "", 4, NavAction::ShowScreen,
     "Customers", "", "A", ""},
    {"mnuFileServices", NavPlace::ScreensMenu, "&Add Services", "", 3, NavAction::ShowScreen, "Form13", "",
     "B", ""},
    {"mnuFileSuppliers", NavPlace::ScreensMenu, "&Add Inventory", "", 2, NavAction::ShowScreen,
     "frmSuppliers", "", "C", ""},
    {"mnuFileBar1", NavPlace::ScreensMenu, "-", "", 0, NavAction::Nothing, "", "", "", ""},
    {"mnufileBoothRental", NavPlace::ScreensMenu, "BoothRental", "", 6, NavAction::ShowScreen,
     "frmBoothRental", "", "D", ""},
    {"mnuFileEmployees", NavPlace::ScreensMenu, "Employees", "", 5, NavAction::ShowScreen, "frmEmployee", "",
     "E", ""},
    {"mnuFileassets", NavPlace::ScreensMenu, "Inventory_and _Assets", "", 7, NavAction::ShowScreen,
     "FrmInventory", "", "F", ""},
    {"mnuFileschedules", NavPlace::ScreensMenu, "Schedules-Time Clock", "", 8, NavAction::ShowScreen,
     "EmpSched", "", "C", ""},
    {"mnufilepayables", NavPlace::ScreensMenu, "Payables", "", 10, NavAction::ShowScreen, "Frmpayables", "",
     "G", ""},
    {"mnubusinessledger", NavPlace::ScreensMenu, "BusinessLedger", "", 11, NavAction::ShowScreen,
     "BusinessLedger", "", "H", ""},
    {"mnuappointment", NavPlace::ScreensMenu, "AppointmentBook", "", 19, NavAction::ShowScreen,
     "frmAppointments", "", "I", ""},
    {"mnucashdrawer", NavPlace::ScreensMenu, "CashDrawer", "", 22, NavAction::ShowScreen, "CashDrawer", "",
     "", ""},
    {"mnuFilePayroll", NavPlace::ScreensMenu, "Payroll", "", 9, NavAction::ShowScreen, "frmPayroll", "", "J",
     ""},
    {"mnuFileExit", NavPlace::ScreensMenu, "E&xit Program", "", 23, NavAction::ExitProgram, "", "", "", ""},
    {"Backup", NavPlace::MenuBar, "&BackupDatabase", "", 13, NavAction::ShowScreen, "frmDBBackUp", "", "",
     ""},
};

} // namespace

// entries checks each expected row field by field against the program's table. entriesInOrder then
// checks that table's controls at the four places against the same list. Together they catch a
// wrong field, a missing entry, an extra entry or a moved entry.
class TestNavigationTable : public test::TestCase {
    Q_OBJECT
private Q_SLOTS:
    // Builds one data row for each element of kRows, each tagged with its control name.
    void entries_data();
    // Runs once for each data row of entries_data.
    void entries();
    // Compares the whole sequence of control names, not their fields.
    void entriesInOrder();
};

// QTest matches columns to streamed values by position. The columns must therefore be declared in
// the same order and with the same types as the values written in newRow below, and as the QFETCH
// calls in entries.
void TestNavigationTable::entries_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<NavPlace>("place");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<int>("area");
    QTest::addColumn<NavAction>("action");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("closeAndReleaseFirst");
    QTest::addColumn<QString>("closes");
    QTest::addColumn<QString>("releaseAfterClose");

    // Each C string is converted with fromUtf8, so "" becomes an empty QString and compares equal
    // to an empty field in the entry. Because the tag is the control name, a failing row is
    // reported under that control.
    for (const Row& row : kRows) {
        QTest::newRow(row.control) << QString::fromUtf8(row.control) << row.place
                                   << QString::fromUtf8(row.caption) << QString::fromUtf8(row.tooltip)
                                   << row.area << row.action << QString::fromUtf8(row.screen)
                                   << QString::fromUtf8(row.closeAndReleaseFirst)
                                   << QString::fromUtf8(row.closes)
                                   << QString::fromUtf8(row.releaseAfterClose);
    }
}

// Fetches one expected row and looks up the program's entry by control name. It then compares
// every field in turn, and the first mismatch ends that row.
void TestNavigationTable::entries() {
    QFETCH(QString, control);
    QFETCH(NavPlace, place);
    QFETCH(QString, caption);
    QFETCH(QString, tooltip);
    QFETCH(int, area);
    QFETCH(NavAction, action);
    QFETCH(QString, screen);
    QFETCH(QString, closeAndReleaseFirst);
    QFETCH(QString, closes);
    QFETCH(QString, releaseAfterClose);

    // A null result means the program has no entry with this control name. QVERIFY stops the row
    // there, before any field is read through the pointer.
    const NavigationEntry* entry = findNavigationEntry(control);
    QVERIFY(entry);
    QCOMPARE(entry->place, place);
    QCOMPARE(entry->caption, caption);
    // A tooltip of "*" stands for the site a setting names, so no fixed text can be expected and
    // the comparison is skipped. Every other tooltip, including an empty one, must match exactly.
    if (tooltip != u"*")
        QCOMPARE(entry->tooltip, tooltip);
    // The entry's area is tested before areaNumber is applied to *entry->area, so an entry without
    // an area compares as 0, as the rows write it. For example, Picture5 expects 7, so its entry
    // must hold an area whose areaNumber is 7.
    QCOMPARE(entry->area ? areaNumber(*entry->area) : 0, area);
    QCOMPARE(entry->action, action);
    QCOMPARE(entry->screen, screen);
    QCOMPARE(entry->closeAndReleaseFirst, closeAndReleaseFirst);
    // The expected list comes from closesOf and is compared with its order included. For example,
    // "=Customers" must give exactly {"Customers"}, "" must give an empty list, and "A" must give
    // every name of list A in sequence.
    QCOMPARE(entry->closeList, closesOf(closes));
    QCOMPARE(entry->releaseAfterClose, releaseAfterClose);
}

// Builds the expected sequence from kRows and the actual sequence from navigationEntries(), then
// compares the two lists.
void TestNavigationTable::entriesInOrder() {
    // Every entry of the side panel, the toolbar, the Screens menu and the menu bar, none more, in the
    // order the window lists them.
    QStringList expected;
    // The expected order is the order of kRows: the side panel, then the toolbar, then the Screens
    // menu, then the menu bar's backup entry.
    for (const Row& row : kRows)
        expected << QString::fromUtf8(row.control);
    QStringList actual;
    // navigationEntries() may hold entries at other places. Those are skipped, so they neither
    // count as extra nor disturb the order checked here.
    for (const NavigationEntry& entry : navigationEntries()) {
        if (entry.place == NavPlace::SidePanel || entry.place == NavPlace::Toolbar ||
            entry.place == NavPlace::ScreensMenu || entry.place == NavPlace::MenuBar)
            actual << entry.control;
    }
    // A list comparison fails on an extra name, a missing name or a swapped pair, which entries()
    // alone would not notice.
    QCOMPARE(actual, expected);
}

BRAIDMERE_TEST(TestNavigationTable)
#include "TestNavigationTable.moc"
