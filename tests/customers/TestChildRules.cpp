// The rules under the children windows, the birth-month lists, the address book and the booking look-up,
// over a real database file: the phone regrouping, the child checks, the customer searches and the month
// filter.
#include "customers/BirthMonthList.h"
#include "customers/ChildRecords.h"
#include "customers/CustomerSearch.h"
#include "customers/FormatPhone.h"
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "data/PhoneDigits.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"

#include <QAbstractItemModel>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// Returns the last names in result order. On failure it returns a one-item list holding the error
// text, so a failed search shows up in the QCOMPARE output instead of as an empty list.
QStringList listedNames(const Result<QList<CustomerSearch::Listed>>& found) {
    if (!found)
        return {found.error()};
    QStringList names;
    for (const CustomerSearch::Listed& row : found.value())
        names << row.lastName;
    return names;
}

// The list's first column, row by row, as the list shows it.
QStringList firstColumn(const QAbstractItemModel& model) {
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
        shown << model.index(row, 0).data().toString();
    return shown;
}

} // namespace

class TestChildRules : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void formatPhone_data();
    void formatPhone();
    void childChecks_data();
    void childChecks();
    void childrenOfACustomerAndDelete();
    void letterButtons_data();
    void letterButtons();
    void lettersFoldAccentsAndCase_data();
    void lettersFoldAccentsAndCase();
    void searches_data();
    void searches();
    void firstContaining_data();
    void firstContaining();
    void monthFilter_data();
    void monthFilter();
    void childrenByMonth();

private:
    void setUp() override;
};

// Starts a fresh database file and seeds eight customers and four children. Every expected list
// below depends on exactly these rows.
void TestChildRules::setUp() {
    const Result<void> started = startFreshDatabase();
    QVERIFY2(started.ok(), qPrintable(started.error()));
    QSqlDatabase db = GetConnection();
    // Customers out of name order, two Smiths, a digit and a quote in last names, a customer without a
    // last name, NULL address fields, phones with and without dashes.
    RUN_OK(db,
           QStringLiteral(
               "INSERT INTO Customers (CustomerID, CompanyName, ContactName, ContactTitle, Address, City, "
               "Region, PostalCode, Phone, Fax, BirthDayReminder) VALUES "
               "('S2', 'Smith', 'Zoe', 'Ms.', '2 Elm', 'Troy', 'NY', '12180', '555-0102', NULL, 'June'), "
               "('H1', 'Hudson', 'Al', 'Mr.', NULL, NULL, NULL, NULL, '518-555-0101', '555-9999', 'july'), "
               "('S1', 'smith', 'Amy', 'Mrs.', '1 Oak', 'Troy', 'NY', '12180', '5550103', NULL, 'May 3rd'), "
               "('O1', 'O''Brien', 'Pat', 'Mr.', '9 Ash', 'Cohoes', 'NY', '12047', NULL, '518-555-0104', "
               "'September'), "
               "('D1', '3rd Street Spa', 'Kim', 'Ms.', NULL, NULL, NULL, NULL, NULL, NULL, 'December'), "
               "('N1', NULL, 'Lee', 'Mr.', NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
               "('S3', 'Sonders', 'Max', 'Mr.', '5 Pine', 'Albany', 'NY', '12203', NULL, NULL, 'Octo''ber'), "
               "('P1', 'Percy_50%', 'Ray', 'Mr.', NULL, NULL, NULL, NULL, NULL, NULL, 'november')"));
    // The phones' digits, as the program keeps them beside rows it writes itself.
    QVERIFY(phonedigits::FillCustomers(db).ok());
    // Three children belong to S2, two of them named Tess with IDs 1 and 4; one belongs to H1.
    // Months are mixed in case, and childrenByMonth relies on that.
    RUN_OK(db, QStringLiteral(
                   "INSERT INTO AddChildren (ChildID, ChildName, BirthDayReminder, CustomerID, Address, "
                   "City, Region, PostalCode) VALUES "
                   "(1, 'Tess', 'June', 'S2', '2 Elm', 'Troy', 'NY', '12180'), "
                   "(2, 'abe', 'January', 'S2', NULL, NULL, NULL, NULL), "
                   "(3, 'Mia', 'july', 'H1', NULL, 'Troy', NULL, NULL), "
                   "(4, 'Tess', 'March', 'S2', NULL, NULL, NULL, NULL)"));
}

// The rows show how FormatPhone regroups: dashes are dropped first, the last four characters
// become one group, the three before them another, and any longer lead is kept whole. So
// "18005551234" gives 1800-555-1234, and "12345" gives 1-2345. Four characters or fewer stay as
// one group.
void TestChildRules::formatPhone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("regrouped");
    QTest::newRow("seven digits") << "5551234"
                                  << "555-1234";
    QTest::newRow("seven with a dash") << "555-1234"
                                       << "555-1234";
    QTest::newRow("ten digits") << "8005551234"
                                << "800-555-1234";
    QTest::newRow("ten with dashes") << "800-555-1234"
                                     << "800-555-1234";
    QTest::newRow("eleven digits") << "18005551234"
                                   << "1800-555-1234";
    QTest::newRow("eight") << "12345678"
                           << "1-234-5678";
    QTest::newRow("five") << "12345"
                          << "1-2345";
    QTest::newRow("four") << "1234"
                          << "1234";
    QTest::newRow("four after the dash goes") << "12-34"
                                              << "1234";
    QTest::newRow("empty") << ""
                           << "";
    // Blanks and brackets count as characters. Of the fourteen characters, the last four "1234"
    // form one group, the three before them "55 " another, and "(800) 5" is the lead.
    QTest::newRow("blanks and brackets count") << "(800) 555 1234"
                                               << "(800) 5-55 -1234";
    // The dot counts like a digit: "555.1234" splits into "5", "55." and "1234".
    QTest::newRow("dots stay") << "555.1234"
                               << "5-55.-1234";
}

void TestChildRules::formatPhone() {
    QFETCH(QString, typed);
    QFETCH(QString, regrouped);
    QCOMPARE(FormatPhone(typed), regrouped);
}

// CheckChild reports only the first missing item, in this order: name, month, employee, gender,
// then both genders checked.
void TestChildRules::childChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("employee");
    QTest::addColumn<bool>("female");
    QTest::addColumn<bool>("male");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("all empty: the name first")
        << ""
        << ""
        << "" << false << false << "You must enter the Childs Name to this field.";
    QTest::newRow("month") << "Tess"
                           << ""
                           << "" << true << false << "You must enter the Childs Birthdate to this field.";
    QTest::newRow("employee") << "Tess"
                              << "June"
                              << "" << true << false << "You must enter the Employees name to this field.";
    QTest::newRow("no gender after the employee")
        << "Tess"
        << "June"
        << "Lane Ann" << false << false << "You must enter the Gender of the Child.";
    QTest::newRow("both genders") << "Tess"
                                  << "June"
                                  << "Lane Ann" << true << true
                                  << "You cannot have both boxes for gender checked. Please uncheck one.";
    // A single space counts as entered, so the checks test for empty text, not for trimmed text.
    QTest::newRow("blanks pass") << " "
                                 << " "
                                 << " " << false << true << "";
    QTest::newRow("complete") << "O'Neil Jr."
                              << "June"
                              << "Lane Ann" << true << false << "";
}

// A row passes exactly when its refusal is empty. The error is compared on success too, so a
// passing result must carry empty error text.
void TestChildRules::childChecks() {
    QFETCH(QString, name);
    QFETCH(QString, month);
    QFETCH(QString, employee);
    QFETCH(bool, female);
    QFETCH(bool, male);
    QFETCH(QString, refusal);
    const Result<void> checked = ChildRecords::CheckChild(
        {.name = name, .month = month, .employee = employee, .female = female, .male = male});
    QCOMPARE(checked.ok(), refusal.isEmpty());
    QCOMPARE(checked.error(), refusal);
}

void TestChildRules::childrenOfACustomerAndDelete() {
    QSqlDatabase db = GetConnection();
    // The lower-case "s2" still finds the customer stored as S2.
    Result<QList<ChildRecords::ListedChild>> children = ChildRecords::ChildrenOf(QStringLiteral("s2"));
    QVERIFY(children.ok());
    QStringList names;
    for (const ChildRecords::ListedChild& child : children.value())
        names << QString::number(child.childId) + u' ' + child.name;
    // In the order entered; the ID matches without regard to case.
    QCOMPARE(names, (QStringList{"1 Tess", "2 abe", "4 Tess"}));
    // Two children of one name: only the one whose ID is given goes.
    QVERIFY(ChildRecords::DeleteChild(4).ok());
    // Deleting ID 4 leaves the other Tess, with ID 1, in place.
    QCOMPARE(column(db, QStringLiteral("SELECT ChildID FROM AddChildren ORDER BY ChildID")),
             (QStringList{"1", "2", "3"}));
    // A second delete of the same ID fails, and so does a null ID. The count stays at three either
    // way.
    QVERIFY(!ChildRecords::DeleteChild(4).ok());
    QVERIFY(!ChildRecords::DeleteChild(QVariant()).ok());
    QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM AddChildren")).toInt(), 3);
}

// From the rows, button numbers count the letters from 1: 8 is H, 15 is O, 19 is S and 26 is Z.
// Button 0 lists names that begin with no letter. The customer without a last name comes first
// there, as an empty string. Both cases of Smith are listed together ahead of Sonders.
void TestChildRules::letterButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("S, either case, in name order") << 19 << QStringList{"smith", "Smith", "Sonders"};
    QTest::newRow("H") << 8 << QStringList{"Hudson"};
    QTest::newRow("O") << 15 << QStringList{"O'Brien"};
    QTest::newRow("Z: nobody") << 26 << QStringList{};
    QTest::newRow("C lists the names before A, and none") << 0 << QStringList{"", "3rd Street Spa"};
    // Button 1 finds nobody, so names that begin with a digit go only to button 0.
    QTest::newRow("A is not C") << 1 << QStringList{};
}

void TestChildRules::letterButtons() {
    QFETCH(int, button);
    QFETCH(QStringList, names);
    QCOMPARE(listedNames(CustomerSearch::ByInitial(button)), names);
}

void TestChildRules::lettersFoldAccentsAndCase_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("names");
    // É and é list under E, and the plain Eads comes ahead of the accented names.
    QTest::newRow("E, with and without accents") << 5 << QStringList{"Eads", "Émile", "élan"};
    QTest::newRow("A, with a ring") << 1 << QStringList{"Åsa"};
    QTest::newRow("Z, either case") << 26 << QStringList{"zed", "Zola"};
    // The signs _, { and ~ are listed under button 0, together with the digit and the customer who
    // has no name.
    QTest::newRow("C lists digits, signs and no name")
        << 0 << QStringList{"", "3rd Street Spa", "_under", "{brace", "~Tilde"};
}

void TestChildRules::lettersFoldAccentsAndCase() {
    QFETCH(int, button);
    QFETCH(QStringList, names);
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Customers (CustomerID, CompanyName) VALUES ('E1', 'Émile'), "
                          "('E2', 'élan'), ('E3', 'Eads'), ('A1', 'Åsa'), ('Z1', 'Zola'), ('Z2', 'zed'), "
                          "('T1', '~Tilde'), ('U1', '_under'), ('B1', '{brace')"));
    // The extra customers are added before the search, on top of the ones from setUp.
    QCOMPARE(listedNames(CustomerSearch::ByInitial(button)), names);
}

void TestChildRules::searches_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // The fields pass through the data table as ints and are cast back in searches().
    const int last = int(CustomerSearch::Field::LastName);
    const int first = int(CustomerSearch::Field::FirstName);
    const int phone = int(CustomerSearch::Field::Phone);
    QTest::newRow("anywhere in the last name") << last << "son" << QStringList{"Hudson", "Sonders"};
    QTest::newRow("a quote") << last << "O'Brien" << QStringList{"O'Brien"};
    // % and _ match literally, not as wildcards. That is why a lone % finds only Percy_50%.
    QTest::newRow("% and _ are plain") << last << "_50%" << QStringList{"Percy_50%"};
    QTest::newRow("a % alone finds only a %") << last << "%" << QStringList{"Percy_50%"};
    QTest::newRow("first name") << first << "am" << QStringList{"smith"};
    // The stored '555-0102' is found by its bare digits. This works through the digits
    // FillCustomers stored beside each phone in setUp.
    QTest::newRow("seven digits find the dashed phone") << phone << "5550102" << QStringList{"Smith"};
    QTest::newRow("and the undashed one") << phone << "5550103" << QStringList{"smith"};
    // These ten digits are O'Brien's Fax, '518-555-0104', so a phone search covers that column as
    // well. "9999" below finds Hudson's Fax '555-9999' from part of it.
    QTest::newRow("ten digits find the dashed cell") << phone << "5185550104" << QStringList{"O'Brien"};
    QTest::newRow("cell as typed") << phone << "9999" << QStringList{"Hudson"};
    QTest::newRow("nobody") << phone << "777" << QStringList{};
}

void TestChildRules::searches() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(listedNames(CustomerSearch::Containing(CustomerSearch::Field(field), text)), names);
}

void TestChildRules::firstContaining_data() {
    QTest::addColumn<bool>("byPhone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("customerId");
    // "on" matches both Hudson and Sonders; H1 is returned because Hudson sorts first.
    QTest::newRow("first in last-name order") << false << "on"
                                              << "H1";
    // smith and Smith both match "mit"; S1, the lower-case one, comes first.
    QTest::newRow("part of a name") << false << "mit"
                                    << "S1";
    QTest::newRow("a quote") << false << "'b"
                             << "O1";
    // Empty text matches every named customer, and 3rd Street Spa sorts first. N1, which has no
    // last name, is not picked.
    QTest::newRow("empty: the first named customer") << false << ""
                                                     << "D1";
    QTest::newRow("phone") << true << "0102"
                           << "S2";
    // A blank typed in place of the dash still finds 555-0102.
    QTest::newRow("phone typed with a blank for its dash") << true << "555 0102"
                                                           << "S2";
    QTest::newRow("not found") << false << "Zed"
                               << "";
}

void TestChildRules::firstContaining() {
    QFETCH(bool, byPhone);
    QFETCH(QString, text);
    QFETCH(QString, customerId);
    const Result<std::optional<QString>> found = CustomerSearch::FirstContaining(
        byPhone ? CustomerSearch::Field::Phone : CustomerSearch::Field::LastName, text);
    QVERIFY(found.ok());
    // value_or turns "no match" into an empty string, so the not-found row compares against "".
    QCOMPARE(found.value().value_or(QString()), customerId);
}

// Each line holds last name, first name, address, city, region and postal code, joined by tabs.
// The typed text matches anywhere in the birthday reminder, in any case: "ju" catches June and
// july, and "ber" catches September, December, november and Octo'ber.
void TestChildRules::monthFilter_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("lines");
    const QString smithZoe = QStringLiteral("Smith\tZoe\t2 Elm\tTroy\tNY\t12180");
    const QString smithAmy = QStringLiteral("smith\tAmy\t1 Oak\tTroy\tNY\t12180");
    QTest::newRow("ju: June and July, NULL address fields keep their tabs")
        << "ju" << QStringList{"Hudson\tAl\t\t\t\t", smithZoe};
    QTest::newRow("may, any case, anywhere") << "may" << QStringList{smithAmy};
    QTest::newRow("ber: September to December, a quote inside too")
        << "ber"
        << QStringList{"3rd Street Spa\tKim\t\t\t\t", "O'Brien\tPat\t9 Ash\tCohoes\tNY\t12047",
                       "Percy_50%\tRay\t\t\t\t", "Sonders\tMax\t5 Pine\tAlbany\tNY\t12203"};
    // "o'b" matches Sonders' stored "Octo'ber", so the quote is searched as text.
    QTest::newRow("a quote matches as typed")
        << "o'b" << QStringList{"Sonders\tMax\t5 Pine\tAlbany\tNY\t12203"};
    QTest::newRow("a month nobody has") << "Smarch" << QStringList{};
    // Customer N1, with no last name and no month, shows with an empty first field and sorts
    // first. smith Amy comes before Smith Zoe, and both come before Sonders, so the order ignores
    // case and breaks ties by first name.
    QTest::newRow("empty: everyone, last then first name")
        << ""
        << QStringList{"\tLee\t\t\t\t",
                       "3rd Street Spa\tKim\t\t\t\t",
                       "Hudson\tAl\t\t\t\t",
                       "O'Brien\tPat\t9 Ash\tCohoes\tNY\t12047",
                       "Percy_50%\tRay\t\t\t\t",
                       smithAmy,
                       smithZoe,
                       "Sonders\tMax\t5 Pine\tAlbany\tNY\t12203"};
}

// count(), lines() and the rows model must agree. Through valueOr, a failed call shows up as a
// wrong count or list instead of stopping the test. The model's first column holds the last name.
void TestChildRules::monthFilter() {
    QFETCH(QString, month);
    QFETCH(QStringList, lines);
    BirthMonthList list(BirthMonthList::Kind::Customers);
    QVERIFY(list.open().ok());
    QVERIFY(list.setMonth(month).ok());
    QCOMPARE(list.count().valueOr(-1), qint64(lines.size()));
    QCOMPARE(list.lines().valueOr({}), lines);
    QCOMPARE(list.rows()->rowCount(), int(lines.size()));
    QStringList shownNames;
    for (const QString& line : lines)
        shownNames << line.section(u'\t', 0, 0);
    QCOMPARE(firstColumn(*list.rows()), shownNames);
}

// Children lines are name, address, city, region and postal code. abe sorts before Mia, so names
// compare without regard to case.
void TestChildRules::childrenByMonth() {
    BirthMonthList list(BirthMonthList::Kind::Children);
    QVERIFY(list.open().ok());
    // Every child at first, by name whatever the case.
    QCOMPARE(list.lines().valueOr({}),
             (QStringList{"abe\t\t\t\t", "Mia\t\tTroy\t\t", "Tess\t2 Elm\tTroy\tNY\t12180", "Tess\t\t\t\t"}));
    // "JU" matches June and july whatever the case. An empty month then brings back all four
    // children.
    QVERIFY(list.setMonth(QStringLiteral("JU")).ok());
    QCOMPARE(list.lines().valueOr({}), (QStringList{"Mia\t\tTroy\t\t", "Tess\t2 Elm\tTroy\tNY\t12180"}));
    QCOMPARE(list.count().valueOr(-1), qint64(2));
    QVERIFY(list.setMonth(QString()).ok());
    QCOMPARE(list.count().valueOr(-1), qint64(4));
}

BRAIDMERE_TEST(TestChildRules)
#include "TestChildRules.moc"
