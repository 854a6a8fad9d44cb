// The side buttons and help pictures of both customer screens: each button lit exactly while its screen is
// registered and opening it, the rights checks, the e-mail link handed to the desktop (and refused for an
// address that would add to the message), and the help texts.
#include "CustomerScreenCase.h"

#include "core/AppContext.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerScreen.h"
#include "customers/screens/CustomerSideButtons.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/DatabaseStartup.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordTextBox.h"
#include "support/TestCase.h"
#include "support/TestFiles.h"
#include "support/TestHostWindow.h"
#include "widgets/screens/FrameEx.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Screen names handed to open(): the first selects the customer screen and the second the
// point-of-sale screen, and every data table tags its rows with one of them.
const QString kSideDesk = QStringLiteral("Customers");
const QString kSidePos = QStringLiteral("FRMPOS");

} // namespace

// Data-driven Qt tests over the two customer screens opened through CustomerScreenCase; each slot
// with a _data twin runs once per row of its table.
class TestCustomerSideButtons : public CustomerScreenCase {
    Q_OBJECT
private Q_SLOTS:
    void opensItsScreenOnceRegistered_data();
    void opensItsScreenOnceRegistered();
    void rightsChecks_data();
    void rightsChecks();
    void mailLink_data();
    void mailLink();
    void browseButtonsLockWithTheBrowsePanel();
    void helpPictures_data();
    void helpPictures();
    void everyButtonSaysWhatItDoes_data();
    void everyButtonSaysWhatItDoes();

private:
    // Registers a checkout-tab panel before starting the screens, so the point-of-sale screen can
    // open its checkout tab where some of its buttons sit.
    void setUp() override;
    // Clears the panel registrations before the base teardown so the panel added in setUp does not
    // carry into the next test.
    void tearDown() override {
        CustomerPanels::clear();
        CustomerScreenCase::tearDown();
    }
    // Registers a shared window screen under the given name whose factory builds a bare QWidget
    // carrying that name; registering is what lights a side button bound to the name, and a click
    // then opens that widget.
    void addScreen(const QString& name) {
        registry().add({name, ScreenMode::Window, ScreenInstances::Shared, [name] {
                            auto* w = new QWidget;
                            w->setObjectName(name);
                            return w;
                        }});
    }
    // Writes a one-user data.ini whose rights areas are the colon-separated list given; with
    // loggedIn false the file is still written but nobody logs in, which is how the "nobody" rows
    // are made.
    void logIn(const QByteArray& areas, bool loggedIn = true) {
        writeFile(homeFile(QStringLiteral("data.ini")), "[USER]:ann:Pw1:" + areas + ":E\r\n");
        if (loggedIn)
            app().setCurrentUser(QStringLiteral("ann"), QStringLiteral("Pw1"));
    }
};

void TestCustomerSideButtons::setUp() {
    // The checkout tab opens only with a panel on it.
    CustomerPanels::add(CustomerPanelPlace::CheckoutTab, [](CustomerScreen&) { return new QWidget; });
    // One customer row with a filled e-mail address, so each screen opens on a record whose
    // address box has text.
    startScreens({QStringLiteral(
        "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Phone, Email) "
        "VALUES ('ada1', 'Adams', 'Al', 'Mr.', '555-0101', 'al@example.com')")});
}

void TestCustomerSideButtons::opensItsScreenOnceRegistered_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens");
    // Pairs of button object name and the screen it should open on the customer screen; the same
    // name can mean another screen on the point of sale, e.g. Command24 opens GiftLog here but
    // frmCustBalances there.
    const QList<std::pair<const char*, const char*>> desk = {{"Command1", "frmAddressBook2"},
                                                             {"Command6", "frmCustBalances"},
                                                             {"Command7", "frmPrintCert"},
                                                             {"Command15", "frmSMS2"},
                                                             {"Command23", "AddMultipleChild2"},
                                                             {"Command24", "GiftLog"},
                                                             {"Command25", "RenewalPackages"},
                                                             {"Command29", "FrmPackagesRpt"},
                                                             {"Command30", "frmaddtogift"},
                                                             {"Command31", "frmaddtopackage"},
                                                             {"Command32", "FrmChildView"},
                                                             {"Command33", "FrmOpenClosedTickets"},
                                                             {"Picture1", "Form1"}};
    for (const auto& [button, opens] : desk)
        QTest::addRow("customer screen, %s", button) << kSideDesk << button << opens;
    // Point-of-sale pairs; Command6 and Command24 both open frmCustBalances, so two buttons may
    // share one target.
    const QList<std::pair<const char*, const char*>> pos = {
        {"Command2", "GiftLog2"},       {"Command24", "frmCustBalances"},     {"Command6", "frmCustBalances"},
        {"Command7", "frmPrintCert"},   {"Command25", "RenewalPackages"},     {"Command29", "FrmPackagesRpt"},
        {"Command32", "FrmChildView2"}, {"Command12", "FrmOpenClosedTickets"}};
    for (const auto& [button, opens] : pos)
        QTest::addRow("point of sale, %s", button) << kSidePos << button << opens;
}

void TestCustomerSideButtons::opensItsScreenOnceRegistered() {
    QFETCH(QString, screen);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    CustomerScreen* s = open(screen);
    auto* b = s->findChild<QAbstractButton*>(button);
    QVERIFY(b);
    // A target the customer screens register themselves is already there at start, so only the lit
    // state is checked; every other row walks the dark, registered, lit, clicked path below.
    if (registry().isRegistered(opens)) {
        // Registered with the customer screens themselves (the children windows, the address book).
        QVERIFY(b->isEnabled());
        return;
    }
    // The button must be dark first and must light as soon as the screen is added, without
    // reopening the customer screen, so the button follows registry changes while it is shown.
    QVERIFY(!b->isEnabled());
    addScreen(opens);
    QVERIFY(b->isEnabled());
    // A button on the checkout tab is pressed there.
    b->click();
    QVERIFY(registry().isOpen(opens));
    // No prompt at all: any message here would mean the click was blocked or failed rather than
    // opening the screen.
    QVERIFY(prompts().takeMessages().isEmpty());
}

void TestCustomerSideButtons::rightsChecks_data() {
    QTest::addColumn<QByteArray>("areas"); // empty: nobody logged in
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("granted");
    // Command2 leads to frmExportLabels, Command22 to frmLoginB and Command5 to a mail link, as
    // rightsChecks shows; every refused row expects the restricted-area message. The "4:16" row
    // shows that a user holding several areas is granted by any one of them.
    QTest::newRow("nobody: Export") << QByteArray() << "Command2" << false;
    QTest::newRow("nobody: Manager") << QByteArray() << "Command22" << false;
    QTest::newRow("nobody: e-mail") << QByteArray() << "Command5" << false;
    QTest::newRow("area 16: e-mail") << QByteArray("4:16") << "Command5" << true;
    QTest::newRow("area 16: not Export") << QByteArray("4:16") << "Command2" << false;
    QTest::newRow("area 24: Export") << QByteArray("24") << "Command2" << true;
}

void TestCustomerSideButtons::rightsChecks() {
    QFETCH(QByteArray, areas);
    QFETCH(QString, button);
    QFETCH(bool, granted);
    // Both targets are registered first so each button is lit; a refused click is then stopped
    // only by the rights check, not by a dark button.
    addScreen(QStringLiteral("frmExportLabels"));
    addScreen(QStringLiteral("frmLoginB"));
    // With nobody logged in the user file is there all the same.
    logIn(areas.isEmpty() ? QByteArray("16:24") : areas, !areas.isEmpty());
    CustomerScreen* s = open(kSideDesk);
    s->findChild<QAbstractButton*>(button)->click();
    QCOMPARE(prompts().takeMessages(),
             granted ? QStringList() : QStringList{"You are in a Restricted Area. Contact Administrator"});
    // Command5 is judged by how many links went to the desktop shell; the other two by whether
    // their target screen ended up open.
    if (button == QLatin1String("Command5"))
        QCOMPARE(shell().opened().size(), granted ? 1 : 0);
    else
        QCOMPARE(registry().isOpen(button == QLatin1String("Command2") ? QStringLiteral("frmExportLabels")
                                                                       : QStringLiteral("frmLoginB")),
                 granted);
}

void TestCustomerSideButtons::mailLink_data() {
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("link"); // empty: refused
    // A plain address becomes "mailto:" plus the address unchanged, and an empty box still opens a
    // bare "mailto:" link; every other row breaks the rule of one "@" and no blank, "?", "&" or
    // "#", and is refused.
    QTest::newRow("a plain address") << "al@example.com"
                                     << "mailto:al@example.com";
    QTest::newRow("no address: a message without a recipient") << ""
                                                               << "mailto:";
    QTest::newRow("\"&\" would add to the message") << "al@example.com?cc=x@example.net&attach=/etc/passwd"
                                                    << "";
    QTest::newRow("an \"&\" alone") << "al&bo@example.com"
                                    << "";
    QTest::newRow("a \"#\"") << "al#1@example.com"
                             << "";
    QTest::newRow("a blank") << "al @example.com"
                             << "";
    QTest::newRow("two \"@\"") << "al@example@com"
                               << "";
    QTest::newRow("no \"@\"") << "al.example.com"
                              << "";
}

void TestCustomerSideButtons::mailLink() {
    QFETCH(QString, email);
    QFETCH(QString, link);
    // Area 16 is the one rightsChecks shows granting the e-mail button, so here only the address
    // decides the outcome.
    logIn("16");
    CustomerScreen* s = open(kSideDesk);
    // As shown, before it is saved.
    s->fields().box(13)->setText(email);
    s->findChild<QAbstractButton*>(QStringLiteral("Command5"))->click();
    // A refused address gives exactly one message quoting the address verbatim and opens nothing;
    // the empty-address row never lands here, since an empty box is not refused.
    if (link.isEmpty()) {
        QCOMPARE(
            prompts().takeMessages(),
            QStringList{QStringLiteral("The e-mail address \"%1\" cannot be used: an address holds one \"@\" "
                                       "and no blanks, \"?\", \"&\" or \"#\".")
                            .arg(email)});
        QVERIFY(shell().opened().isEmpty());
        return;
    }
    // Exactly one link is opened and its string form must match the expected link character for
    // character.
    QCOMPARE(shell().opened().size(), 1);
    QCOMPARE(shell().opened().first().toString(), link);
}

void TestCustomerSideButtons::browseButtonsLockWithTheBrowsePanel() {
    // RenewalPackages (Command25) is registered and GiftLog (Command24) is not, so the two buttons
    // start out lit and dark.
    addScreen(QStringLiteral("RenewalPackages"));
    CustomerScreen* s = open(kSideDesk);
    auto* remind = s->findChild<QAbstractButton*>(QStringLiteral("Command25"));
    auto* giftLog = s->findChild<QAbstractButton*>(QStringLiteral("Command24"));
    QVERIFY(remind->isEnabled());
    QVERIFY(!giftLog->isEnabled());
    // Locking the browse panel darkens even a button whose screen is registered, and unlocking it
    // lights that button again.
    s->fraNav->setContentsEnabled(false);
    QVERIFY(!remind->isEnabled());
    s->fraNav->setContentsEnabled(true);
    QVERIFY(remind->isEnabled());
    // Unlocking the panel does not light a button whose screen is not there.
    QVERIFY(!giftLog->isEnabled());
}

// Each row names the screen, the help picture, the expected title (empty meaning the application
// title), the icon as an int, and the exact text.
void TestCustomerSideButtons::helpPictures_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    // The comparison is exact, so the ID text keeps its leading blank and the Picture4 text its
    // lone "\r" break, while other texts use "\r\n".
    QTest::newRow("the customer ID")
        << kSideDesk << "Picture2"
        << "" << int(PromptIcon::Information)
        << " Use UP TO 5 letters and or a combination of numbers. Do not duplicate "
           "ID's. You can use 1,2,3 etc. The last 4 digits of the phone number and "
           "the first initial of the customers last name is often unique. Or your can "
           "use the Random Generator Button (R)";
    QTest::newRow("a carriage return alone")
        << kSideDesk << "Picture4"
        << "" << int(PromptIcon::Information)
        << "Subtotal is Sales or Product total after discount, but before tax "
           "is added.\rBackBar items are added separately.";
    QTest::newRow("card swipe")
        << kSideDesk << "Picture10"
        << "Card Swipe" << int(PromptIcon::Information)
        << "You can swipe the card directly to this textbox and do not have to type it "
           "in.\r\nClick on Textbox so that the cursor is blinking on the textfield, then "
           "swipe card.\r\nThe number will appear in the textbox.";
    // The only row that expects a warning icon; its text also ends with a trailing "\r\n".
    QTest::newRow("packages are cumulative")
        << kSideDesk << "Picture14"
        << "Add to Issued amount for Packages" << int(PromptIcon::Warning)
        << "The Package amount is cumulative. So you will\r\nbegin with any amount , and add more to this "
           "amount "
           "once\r\nyour clients balance reaches zero on reports.\r\nIf you need to track the actual issued "
           "amount "
           "each time, \r\ndo so in the Reminder screen. Click A button and enter new amount\r\nonce your "
           "clients "
           "balance on report is zero.\r\nYou can also do this manually, but make sure the amount is "
           "correct.\r\n";
    QTest::newRow("heard about us")
        << kSideDesk << "Picture15"
        << "Heard about us" << int(PromptIcon::Information)
        << "You can choose from the drop down list, \r\nor type in your own information "
           "to the yellow textbox.";
    QTest::newRow("point of sale packages")
        << kSidePos << "Picture13"
        << "Redeem Services Packages" << int(PromptIcon::Information)
        << "Enter the amount of this package to be redeemed on this ticket to the box below Redeem Pkg "
           "Amt.This "
           "is the amount that is being applied on this ticket but is not a payment type.\r\nIt will be "
           "deducted "
           "from the original issued amount.\r\nGet balances on Report of Packages. You can also enter "
           "Redeemed as "
           "Zero amount to services menu if you do not need to track the actual services for employees. If "
           "you do "
           "pay employees on services as they are redeemed, then enter services as you normally would.";
}

void TestCustomerSideButtons::helpPictures() {
    QFETCH(QString, screen);
    QFETCH(QString, picture);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QString, text);
    CustomerScreen* s = open(screen);
    // One click must show exactly one message; the title and icon are then read from the last
    // prompt shown.
    s->findChild<QAbstractButton*>(picture)->click();
    QCOMPARE(prompts().takeMessages(), QStringList{text});
    // An empty title column stands for the fallback to Prompts::applicationTitle().
    QCOMPARE(prompts().shown().last().title, title.isEmpty() ? Prompts::applicationTitle() : title);
    QCOMPARE(int(prompts().shown().last().icon), icon);
    // The point of sale has two help pictures, both on the checkout tab.
    if (screen == kSidePos)
        QVERIFY(!s->findChild<QAbstractButton*>(QStringLiteral("Picture2")));
}

void TestCustomerSideButtons::everyButtonSaysWhatItDoes_data() {
    // One row per screen; the same checks run over each screen's buttons.
    QTest::addColumn<QString>("screen");
    QTest::newRow("customer screen") << kSideDesk;
    QTest::newRow("point of sale") << kSidePos;
}

// Each side button and help picture shows a text or a picture of its own (never a bare "?") and says
// what it does when pointed at.
void TestCustomerSideButtons::everyButtonSaysWhatItDoes() {
    QFETCH(QString, screen);
    CustomerScreen* s = open(screen);
    QStringList checked;
    // Every descendant button named Command… or Picture… must have a tooltip, must not be
    // captioned "?", and must show either text or an icon; the name is the failure message so a
    // failing button is identified.
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
        const QString name = b->objectName();
        if (!name.startsWith(QLatin1String("Command")) && !name.startsWith(QLatin1String("Picture")))
            continue;
        checked << name;
        QVERIFY2(!b->toolTip().isEmpty(), qPrintable(name));
        QVERIFY2(b->text() != QLatin1String("?"), qPrintable(name));
        QVERIFY2(!b->text().isEmpty() || !b->icon().isNull(), qPrintable(name));
    }
    // The buttons that had no caption, and a help picture, are among them.
    const QStringList expected = screen == kSideDesk
                                     ? QStringList{"Command1",  "Command5",  "Command15", "Command23",
                                                   "Command32", "Command33", "Picture1",  "Picture4"}
                                     : QStringList{"Command12", "Command32", "Picture3"};
    for (const QString& name : expected)
        QVERIFY2(checked.contains(name), qPrintable(name));
}

// Hands the class to the project's test-registration macro so the runner can find and run it.
BRAIDMERE_TEST(TestCustomerSideButtons)
#include "TestCustomerSideButtons.moc"
