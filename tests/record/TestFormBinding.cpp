// A record screen made as a Designer form: the employee screen's layout (its boxes and the columns each
// shows, its grid of four columns) bound by the form's properties, the rows shown and stored through the
// bound boxes; and a box bound to a column the rows are not read with, refused at opening.
#include "data/Connections.h"
#include "data/DataTesting.h"
#include "record/screens/FieldBindings.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "support/FreshDatabase.h"
#include "support/TestCase.h"
#include "ui_EmployeeForm.h"

#include <QAbstractItemModel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <memory>

using namespace braidmere;
using namespace braidmere::test;

namespace {

// The table name shared by every RecordFrame in these tests.
const QString kEmployees = QStringLiteral("Employees");

// The employee screen as a form on the frame, as the recipe makes a record screen.
struct EmployeeForm {
    // Builds the screen from the Designer form. It then creates a RecordFrame over Employees,
    // keyed by EmployeeID, that reads the columns formColumns() finds on the form's boxes. Last,
    // bindForm() ties each box to its column. The frame is given the column list first because
    // load() refuses any box bound to a column the rows are not read with.
    EmployeeForm() {
        screen = new QWidget;
        ui.setupUi(screen);
        frame = new RecordFrame(
            *screen,
            {.table = kEmployees, .key = QStringLiteral("EmployeeID"), .columns = formColumns(*screen)});
        bindForm(*screen, *frame);
    }
    // Deleting the screen deletes the form's widgets; copying is disabled so that the screen is
    // deleted only once.
    ~EmployeeForm() { delete screen; }
    EmployeeForm(const EmployeeForm&) = delete;
    EmployeeForm& operator=(const EmployeeForm&) = delete;
    // Finds a box by the object name txtFields(n), the name the form's boxes carry after binding.
    // Returns null when no RecordTextBox has that name.
    RecordTextBox* box(int index) const {
        return screen->findChild<RecordTextBox*>(QStringLiteral("txtFields(%1)").arg(index));
    }
    // Reads what a box shows, whether it is a plain text edit or a RecordTextBox. When neither
    // exists it returns a marker naming the index, so a missing box fails the comparison with a
    // readable value instead of a null dereference.
    QString shown(int index) const {
        if (auto* text = screen->findChild<QPlainTextEdit*>(QStringLiteral("txtFields(%1)").arg(index)))
            return text->toPlainText();
        RecordTextBox* one = box(index);
        return one ? one->text() : QStringLiteral("<no box %1>").arg(index);
    }
    Ui::EmployeeForm ui;
    QWidget* screen;
    RecordFrame* frame;
};

// Inserts one employee with a parameterised statement; values must give the nine listed columns in
// the listed order.
void addEmployee(const QVariantList& values) {
    RUN_OK(GetConnection(),
           QStringLiteral("INSERT INTO Employees (LastName, FirstName, PayRate, TypeRate, Dependents, "
                          "Married, BirthDate, Notes, EmployeeSS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
           values);
}

// A box of a screen's own whose value is a number: a dial or gauge a screen might bind.
class AmountGauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double amount READ amount WRITE setAmount NOTIFY amountChanged USER true)
public:
    using QWidget::QWidget;
    double amount() const { return m_amount; }
    // Emits amountChanged on every set, even when the value is unchanged. amount is the USER
    // property, the number the binding finds, and the refusal text names it.
    void setAmount(double amount) {
        m_amount = amount;
        Q_EMIT amountChanged();
    }
Q_SIGNALS:
    void amountChanged();

private:
    double m_amount = 0;
};

} // namespace

// Each test starts with a fresh database holding two employees, keys 1 and 2 in insert order. It
// drives an EmployeeForm or a hand-built screen through load(), the frame's buttons and the
// prompts' messages.
class TestFormBinding : public TestCase {
    Q_OBJECT
private Q_SLOTS:
    void formBoxesShowTheirColumns();
    void typedValuesAreStoredThroughTheForm();
    void newRowIsAddedThroughTheForm();
    void boxOverAColumnNotReadIsRefused_data();
    void boxOverAColumnNotReadIsRefused();
    void moneyThroughANumberIsRefused_data();
    void moneyThroughANumberIsRefused();

private:
    // Pay rates are stored as whole numbers of ten-thousandths of a dollar: 125000 shows as $12.50
    // and 4500000 as $450.00.
    void setUp() override {
        const Result<void> started = startFreshDatabase();
        QVERIFY2(started.ok(), qPrintable(started.error()));
        addEmployee({QStringLiteral("O'Neil"), QStringLiteral("Dana"), qlonglong(125000),
                     QStringLiteral("Hourly"), 2, QStringLiteral("Married"), QStringLiteral("1990-03-14"),
                     QStringLiteral("Cuts & Styles\nSaturdays"), QStringLiteral("123-45-6789")});
        // The second row has empty text for Married, BirthDate and Notes, and 0 dependents.
        addEmployee({QStringLiteral("Baker"), QStringLiteral("Lee"), qlonglong(4500000),
                     QStringLiteral("Flat"), 0, QString(), QString(), QString(), QStringLiteral("E-2")});
    }
};

// Checks the column of every box by its index and that the source reads each column once. Then it
// checks row 1's shown values, the grid's rows and captions, and where the frame's button and
// status strips sit.
void TestFormBinding::formBoxesShowTheirColumns() {
    EmployeeForm form;
    // Every box of the employee screen, by its given name, and the column it shows.
    const QList<std::pair<int, QString>> boxes = {
        {0, "Gender"},           {1, "LastName"},    {2, "FirstName"},
        {3, "Address"},          {4, "City"},        {5, "Region"},
        {6, "PostalCode"},       {7, "HomePhone"},   {8, "Extension"},
        {9, "BirthDate"},        {10, "HireDate"},   {11, "Title"},
        {12, "ReportsTo"},       {13, "EmployeeSS"}, {14, "ReasonForTermination"},
        {15, "TerminationDate"}, {16, "Photo"},      {17, "EmgPhone"},
        {18, "EmgContact"},      {19, "Dependents"}, {20, "EmployeeID"},
        {21, "PayRate"},         {22, "TypeRate"},   {23, "Notes"},
        {24, "EmployeeID1"},     {25, "Married"},    {26, "Single"}};
    // Collected from the same table, so the sorted comparison below checks that formColumns()
    // lists no column twice and misses none.
    QStringList expected;
    for (const auto& [index, column] : boxes) {
        const QString name = QStringLiteral("txtFields(%1)").arg(index);
        QWidget* box = form.screen->findChild<QWidget*>(name);
        QVERIFY2(box, qPrintable(name));
        QCOMPARE(form.frame->fields().columnOf(*box), column);
        expected << column;
    }
    // uic's names for the array elements are gone; the source reads each column once.
    QVERIFY(!form.screen->findChild<QWidget*>(QStringLiteral("txtFields_1_")));
    QStringList columns = formColumns(*form.screen);
    columns.sort();
    expected.sort();
    QCOMPARE(columns, expected);

    // load() shows the first row. The key box reads 1 and is read-only. Money gets a dollar sign
    // and two decimals, the date reads month/day/year without leading zeros, and Notes keeps its
    // line break in the plain text edit.
    QVERIFY(form.frame->load());
    QCOMPARE(form.shown(20), QStringLiteral("1"));
    QCOMPARE(form.shown(1), QStringLiteral("O'Neil"));
    QCOMPARE(form.shown(2), QStringLiteral("Dana"));
    QCOMPARE(form.shown(21), QStringLiteral("$12.50"));
    QCOMPARE(form.shown(22), QStringLiteral("Hourly"));
    QCOMPARE(form.shown(19), QStringLiteral("2"));
    QCOMPARE(form.shown(25), QStringLiteral("Married"));
    // Single has no value in row 1, so its box shows an empty string.
    QCOMPARE(form.shown(26), QString());
    QCOMPARE(form.shown(9), QStringLiteral("3/14/1990"));
    QCOMPARE(form.shown(23), QStringLiteral("Cuts & Styles\nSaturdays"));
    QVERIFY(form.box(20)->isReadOnly());
    QVERIFY(!form.box(1)->isReadOnly());

    // The grid lists the rows with the four columns under their captions.
    auto* grid = form.screen->findChild<QTableView*>(QStringLiteral("DataGrid1"));
    QVERIFY(grid);
    QAbstractItemModel* rows = grid->model();
    QVERIFY(rows);
    // The grid's model lists both rows; the first column of row 2 holds that employee's EmployeeSS
    // value.
    QCOMPARE(rows->rowCount(), 2);
    QStringList captions;
    for (int c = 0; c < rows->columnCount(); ++c)
        captions << rows->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(captions, QStringList({"Employee SS", "LastName", "HireDate", "Termination Date"}));
    QCOMPARE(rows->index(1, 0).data().toString(), QStringLiteral("E-2"));

    // The frame's strips stand in the places the form keeps for them, once each.
    QCOMPARE(form.screen->findChildren<QWidget*>(QStringLiteral("picButtons")).size(), 1);
    // Exactly one widget of each strip name means the frame put its own strips into the form's
    // layout instead of adding copies, and layScreen must contain both.
    QCOMPARE(form.screen->findChildren<QWidget*>(QStringLiteral("picStatBox")).size(), 1);
    QVERIFY(form.ui.layScreen->indexOf(form.frame->picButtons) >= 0);
    QVERIFY(form.ui.layScreen->indexOf(form.frame->picStatBox) >= 0);
    // The status strip counts records from 1.
    QCOMPARE(form.frame->lblStatus->text(), QStringLiteral("Record: 1"));
}

// Edits in the boxes are written when the frame moves to another row, not as they are typed.
void TestFormBinding::typedValuesAreStoredThroughTheForm() {
    EmployeeForm form;
    QVERIFY(form.frame->load());
    form.box(2)->setText(QStringLiteral("Cuts & Styles"));
    // Money typed with a dollar sign and a thousands separator is parsed: $1,234.5 is stored as
    // 12345000 ten-thousandths and shown back as $1,234.50.
    form.box(21)->setText(QStringLiteral("$1,234.5"));
    // A month/day/year date is stored as year-month-day text, as the TerminationDate query below
    // reads it.
    form.box(15)->setText(QStringLiteral("12/31/2025"));
    form.screen->findChild<QPlainTextEdit*>(QStringLiteral("txtFields(23)"))
        ->setPlainText(QStringLiteral("O'Neil's"));
    // Moving off the row stores what was typed in it.
    form.frame->cmdNext->click();
    QCOMPARE(form.shown(1), QStringLiteral("Baker"));
    QCOMPARE(form.shown(21), QStringLiteral("$450.00"));
    // Each check reads row 1 straight from the database, so it proves the values were stored and
    // not only shown.
    const QString where = QStringLiteral(" FROM Employees WHERE EmployeeID = 1");
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT FirstName") + where).toString(),
             QStringLiteral("Cuts & Styles"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT PayRate") + where).toLongLong(), 12345000);
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT TerminationDate") + where).toString(),
             QStringLiteral("2025-12-31"));
    QCOMPARE(scalar(GetConnection(), QStringLiteral("SELECT Notes") + where).toString(),
             QStringLiteral("O'Neil's"));
    // Moving back shows row 1 with the stored values, and column 3 of the grid's first row
    // (Termination Date) shows the new date.
    form.frame->cmdPrevious->click();
    QCOMPARE(form.shown(21), QStringLiteral("$1,234.50"));
    QCOMPARE(form.ui.DataGrid1->model()->index(0, 3).data().toString(), QStringLiteral("12/31/2025"));
}

// Add clears the boxes for a new row. Update inserts it, the new row gets key 3, which the key box
// then shows, and the grid gains a third row.
void TestFormBinding::newRowIsAddedThroughTheForm() {
    EmployeeForm form;
    QVERIFY(form.frame->load());
    form.frame->cmdAdd->click();
    QCOMPARE(form.shown(1), QString());
    form.box(1)->setText(QStringLiteral("Ortiz"));
    form.box(19)->setText(QStringLiteral("1"));
    form.box(22)->setText(QStringLiteral("Hourly"));
    form.frame->cmdUpdate->click();
    QCOMPARE(form.shown(20), QStringLiteral("3"));
    QCOMPARE(
        scalar(GetConnection(), QStringLiteral("SELECT LastName || '/' || Dependents || '/' || TypeRate FROM "
                                               "Employees WHERE EmployeeID = 3"))
            .toString(),
        QStringLiteral("Ortiz/1/Hourly"));
    QCOMPARE(form.ui.DataGrid1->model()->rowCount(), 3);
}

// Each row names the columns the frame reads and the column one box is bound to. A non-empty
// refusal is the exact message load() must log and show. Column names match in any letter case,
// and the key column counts as read even when it is not listed.
void TestFormBinding::boxOverAColumnNotReadIsRefused_data() {
    QTest::addColumn<QStringList>("read");
    QTest::addColumn<QString>("bound");
    QTest::addColumn<QString>("refusal"); // empty: it opens
    QTest::newRow("listed") << QStringList{"LastName", "FirstName"} << "FirstName"
                            << "";
    QTest::newRow("listed, spelt in other letter case") << QStringList{"lastname"} << "LastName"
                                                        << "";
    QTest::newRow("the key, read with every row") << QStringList{"LastName"} << "EmployeeID"
                                                  << "";
    QTest::newRow("not listed")
        << QStringList{"LastName"} << "FirstName"
        << "A box is bound to FirstName, which the rows of Employees are not read with: list it in the "
           "source's columns.";
    QTest::newRow("no such column")
        << QStringList{"LastName"} << "NickName"
        << "A box is bound to NickName, which the rows of Employees are not read with: list it in the "
           "source's columns.";
}

// The box is bound through its dynamic column property instead of a Designer form. load() then
// either fills the box from row 1, or fails: it logs the refusal as a critical message, shows it
// as one prompt message and leaves the box empty.
void TestFormBinding::boxOverAColumnNotReadIsRefused() {
    QFETCH(QStringList, read);
    QFETCH(QString, bound);
    QFETCH(QString, refusal);
    auto* screen = new QWidget;
    auto* box = new RecordTextBox(screen);
    box->setProperty("column", bound);
    auto* frame =
        new RecordFrame(*screen, {.table = kEmployees, .key = QStringLiteral("EmployeeID"), .columns = read});
    bindForm(*screen, *frame);
    // The unique_ptr deletes the screen when the test ends, whichever branch runs; the frame made
    // on it is not deleted separately.
    const std::unique_ptr<QWidget> owner(screen);
    if (refusal.isEmpty()) {
        QVERIFY(frame->load());
        QVERIFY(!box->text().isEmpty());
        // An accepted binding shows no prompt message.
        QCOMPARE(prompts().takeMessages(), QStringList());
    } else {
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(refusal));
        QVERIFY(!frame->load());
        QCOMPARE(prompts().takeMessages(), QStringList{refusal});
        QCOMPARE(box->text(), QString());
    }
}

// Money columns may be bound only through text or a QDoubleSpinBox. A box whose USER property is a
// number, the gauge's amount or QSpinBox's value, is refused with a message naming that property.
// A spin box over a plain count column is accepted.
void TestFormBinding::moneyThroughANumberIsRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("refusal"); // empty: it opens
    const QString refused = QStringLiteral(
        "The box txtFields(21) is bound to the money column PayRate through its number %1: money is shown "
        "in a text box or a QDoubleSpinBox, never as a number.");
    QTest::newRow("money in a double spin box") << "double spin box"
                                                << "PayRate"
                                                << "";
    QTest::newRow("money in a text box") << "text box"
                                         << "PayRate"
                                         << "";
    QTest::newRow("money in a box of a double") << "gauge"
                                                << "PayRate" << refused.arg(QStringLiteral("amount"));
    QTest::newRow("money in a spin box") << "spin box"
                                         << "PayRate" << refused.arg(QStringLiteral("value"));
    QTest::newRow("a count in a spin box") << "spin box"
                                           << "Dependents"
                                           << "";
}

// Builds the chosen box on a bare screen under the name txtFields(21) and binds it to the one
// column the frame reads, so that only the money rule can refuse it.
void TestFormBinding::moneyThroughANumberIsRefused() {
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(QString, refusal);
    auto* screen = new QWidget;
    const std::unique_ptr<QWidget> owner(screen);
    QWidget* bound = nullptr;
    if (box == u"double spin box")
        bound = new QDoubleSpinBox(screen);
    else if (box == u"text box")
        bound = new RecordTextBox(screen);
    else if (box == u"gauge")
        bound = new AmountGauge(screen);
    else
        bound = new QSpinBox(screen);
    bound->setObjectName(QStringLiteral("txtFields(21)"));
    bound->setProperty("column", column);
    auto* frame = new RecordFrame(
        *screen, {.table = kEmployees, .key = QStringLiteral("EmployeeID"), .columns = {column}});
    bindForm(*screen, *frame);
    if (refusal.isEmpty()) {
        QVERIFY(frame->load());
        QCOMPARE(prompts().takeMessages(), QStringList());
        return;
    }
    // The refusal is logged as a critical message, which ignoreMessage declares as expected, and
    // it is shown once as a prompt message.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(refusal));
    QVERIFY(!frame->load());
    QCOMPARE(prompts().takeMessages(), QStringList{refusal});
}

BRAIDMERE_TEST(TestFormBinding)
#include "TestFormBinding.moc"
