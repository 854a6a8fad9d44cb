/*
 * A read-only browser over the Employees table, opened from the staff list, where the user picks
 * an employee whose first and last names are copied into the staff list's new row. A RecordFrame
 * does the reading and moving, and the constructor builds one read-only box per kBoxes entry and
 * binds each to its column. The user moves by a last-name or ID search, or by choosing a last name
 * in the combo, which is filled after the frame loads. Enter hands the current record's names to
 * StaffListScreen::takeNames and closes the window.
 */
#include "appointments/tools/screens/EmployeeBrowserScreen.h"

#include "appointments/tools/EmployeeSearch.h"
#include "appointments/tools/screens/StaffListScreen.h"
#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace braidmere {

namespace {

// One bound box: index is the number in its Txtfields and lblLabels object names and its key in
// Txtfields, column is the Employees column, and caption is the label text.
struct Box {
    int index;
    const char* column;
    const char* caption;
};

// The order here sets both the frame's column list and the grid. Boxes go two to a row, so the
// third box, LastName, sits in row 1 at columns 0 and 1, with FirstName beside it at columns 2 and
// 3.
const Box kBoxes[] = {
    {0, "EmployeeID", "EmployeeID:"},  {35, "EmployeeID1", "ID:"},  {1, "LastName", "LastName:"},
    {4, "FirstName", "First Name:"},   {12, "PayRate", "PayRate:"}, {22, "TypeRate", "Type Rate:"},
    {19, "Dependents", "Dependents:"}, {2, "Single", "Single:"},    {3, "Married", "Married:"},
};

} // namespace

EmployeeBrowserScreen::EmployeeBrowserScreen(StaffListScreen& staffList)
    : QDialog(&staffList, Qt::Window)
    , m_staffList(staffList) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Add Employee to Appt Screen"));
    // The window is owned by the staff list yet shown as a separate top-level window, and closing
    // it deletes it.
    setAttribute(Qt::WA_DeleteOnClose);

    RecordChoices choices;
    // The window stays above other windows and has none of the frame's own buttons; focus selects
    // a box's text, and loading reports nothing.
    choices.topmost = true;
    choices.showButtons = false;
    choices.selectTextOnFocus = true;
    choices.loadReport = RecordChoices::Report::Silent;
    QStringList columns;
    for (const Box& box : kBoxes)
        columns << QLatin1String(box.column);
    m_frame = new RecordFrame(
        *this,
        {.table = QStringLiteral("Employees"), .key = QStringLiteral("EmployeeID"), .columns = columns},
        std::move(choices));

    auto* fields = new QGridLayout;
    int row = 0;
    for (const Box& box : kBoxes) {
        auto* edit = named<QLineEdit>(this, arrayName("Txtfields", box.index));
        edit->setReadOnly(true);
        // Txtfields is keyed by the box's array index, not by its position in kBoxes; for example,
        // Txtfields[35] is the EmployeeID1 box.
        Txtfields.insert(box.index, edit);
        fields->addWidget(
            namedLabel(this, arrayName("lblLabels", box.index), QLatin1String(box.caption), edit), row / 2,
            (row % 2) * 2);
        fields->addWidget(edit, row / 2, (row % 2) * 2 + 1);
        m_frame->bind(*edit, QLatin1String(box.column));
        ++row;
    }

    DataCombo1 = named<QComboBox>(this, QStringLiteral("DataCombo1"));
    Text1 = named<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    bttnFind = named<QToolButton>(this, QStringLiteral("bttnFind"));
    bttnFind->setText(QStringLiteral("F"));
    bttnFind->setToolTip(QStringLiteral("Find By LastName"));
    Command3 = named<QToolButton>(this, QStringLiteral("Command3"));
    Command3->setText(QStringLiteral("#"));
    Command3->setToolTip(QStringLiteral("Find By employeeID"));
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Enter"));
    Command1->setToolTip(QStringLiteral("Enter this employee "));
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("&Close"));

    // F searches LastName and # searches EmployeeID1; each failure message is followed by the text
    // typed.
    connect(bttnFind, &QToolButton::clicked, this, [this] {
        find(QStringLiteral("LastName"), QStringLiteral("Enter an employee's Last Name"),
             QStringLiteral("Could not find the Employee Name. "));
    });
    connect(Command3, &QToolButton::clicked, this, [this] {
        find(QStringLiteral("EmployeeID1"), QStringLiteral("Enter an employee's ID#"),
             QStringLiteral("Could not find the Employee by ID. "));
    });
    // activated fires on every user choice, even when the name chosen is the one already shown.
    connect(DataCombo1, &QComboBox::activated, this, &EmployeeBrowserScreen::comboChosen);
    connect(Command1, &QPushButton::clicked, this, &EmployeeBrowserScreen::enter);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* pick = new QHBoxLayout;
    pick->addWidget(DataCombo1, 1);
    pick->addWidget(Text1, 1);
    pick->addWidget(bttnFind);
    pick->addWidget(Command3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pick);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    layout->addWidget(m_frame->picStatBox);
}

void EmployeeBrowserScreen::load() {
    m_frame->load();
    // The frame loads first; the combo is filled afterwards and does not depend on the frame's
    // position.
    fillCombo();
}

void EmployeeBrowserScreen::fillCombo() {
    // The staff of one salon: a short list, in the browser's own order.
    DataCombo1->clear();
    const Result<QList<ListedEmployee>> employees = EmployeesById();
    // A failed read leaves the combo empty with no message.
    if (!employees)
        return;
    for (const ListedEmployee& e : employees.value())
        DataCombo1->addItem(e.lastName, e.employeeId);
    // No entry is preselected, so the combo starts blank.
    DataCombo1->setCurrentIndex(-1);
}

void EmployeeBrowserScreen::find(const QString& column, const QString& prompt, const QString& notFound) {
    const std::optional<QString> typed = app().prompts().input({.prompt = prompt});
    // Cancel and empty input both end the search without a message.
    if (!typed || typed->isEmpty())
        return;
    // The value found is an EmployeeID key; typing "Smi" with no match shows "Could not find the
    // Employee Name. Smi".
    Result<std::optional<qint64>> found = FindEmployeeContaining(column, *typed);
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        app().prompts().inform(notFound + *typed);
        return;
    }
    // Found a moment ago: a move that fails has been said, or a record being edited keeps the screen.
    (void)m_frame->session().moveTo(*found.value());
}

void EmployeeBrowserScreen::comboChosen(int index) {
    // Negative indexes are ignored.
    if (index < 0)
        return;
    // Text1 is updated only after the frame has moved, so it never names an employee other than
    // the one shown.
    if (!m_frame->session().moveTo(DataCombo1->itemData(index)))
        return;
    Text1->setText(DataCombo1->itemText(index).trimmed());
}

void EmployeeBrowserScreen::enter() {
    const RecordSession& session = m_frame->session();
    // The names are read before close(), which deletes this window and its frame.
    m_staffList.takeNames(session.text(QStringLiteral("FirstName")),
                          session.text(QStringLiteral("LastName")));
    close();
}

} // namespace braidmere
