/*
 * Payroll history, one employee at a time: a RecordFrame walks the employees with its record bar
 * hidden, and a detail grid linked by EmployeeID lists that employee's paychecks. Each change of
 * employee runs employeeShown, which drops any date range, recomputes the totals through SumGrid
 * and resets the paycheck readout through showPaycheck and ShowTaxableIncome. A date search keeps
 * m_range and narrows the grid, and SumGrid and deletePaychecks use that range until the employee
 * changes. Other commands open the paycheck, by-date and PP screens when they are registered,
 * delete the selected paychecks, and print either the grid or a statement made from the boxes'
 * shown text.
 */
#include "payroll/screens/PayrollHistoryScreen.h"

#include "core/AppContext.h"
#include "core/SocialSecurity.h"
#include "core/TypedValues.h"
#include "data/KindProxyModel.h"
#include "payroll/PayrollSettings.h"
#include "payroll/screens/PaycheckScreen.h"
#include "platform/LinePrinter.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/FormArray.h"
#include "platform/screens/PrintDevices.h"
#include "platform/screens/ScreenActivation.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "widgets/screens/PrintDataGrid.h"

#include "ui_PayrollHistoryScreen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <memory>
#include <utility>

namespace braidmere {

namespace {

// The history grid's columns by place: the readout reads the gross, the allowance, the net pay and the
// pay period by these places.
const QStringList& historyColumns() {
    // The places matter: 0 is DatePaid, 9 is FedTax, 10 is Totals and 11 is TaxableThisPeriod, and
    // the cell constants below index into these places.
    static const QStringList columns = {
        QStringLiteral("DatePaid"),       QStringLiteral("HoursWorked"), QStringLiteral("PayRate"),
        QStringLiteral("Medicare"),       QStringLiteral("MiscDed"),     QStringLiteral("Medical"),
        QStringLiteral("FICA"),           QStringLiteral("StateTax"),    QStringLiteral("CityTax"),
        QStringLiteral("FedTax"),         QStringLiteral("Totals"),      QStringLiteral("TaxableThisPeriod"),
        QStringLiteral("XtraWitholding"), QStringLiteral("PayrollID"),   QStringLiteral("FederalIncomeTax")};
    return columns;
}
const QStringList& historyCaptions() {
    // The captions must keep the same count and order as the columns. So FedTax shows as "Fed
    // Witholding Allowance", Totals as "Gross_Total" and TaxableThisPeriod as "Net This Period".
    static const QStringList captions = {
        QStringLiteral("PayPeriod"),       QStringLiteral("Hours"),
        QStringLiteral("Pay Rate"),        QStringLiteral("Medicare"),
        QStringLiteral("MiscDed"),         QStringLiteral("Medical"),
        QStringLiteral("SS_Tax"),          QStringLiteral("StateTax"),
        QStringLiteral("CityTax"),         QStringLiteral("Fed Witholding Allowance"),
        QStringLiteral("Gross_Total"),     QStringLiteral("Net This Period"),
        QStringLiteral("Extra Taxes"),     QStringLiteral("Payroll ID"),
        QStringLiteral("FederalIncomeTax")};
    return captions;
}
// The pay period is the DatePaid column, the allowance is FedTax, the gross is Totals and the net
// is TaxableThisPeriod.
constexpr int kPayPeriodCell = 0;
constexpr int kAllowanceCell = 9;
constexpr int kGrossCell = 10;
constexpr int kNetCell = 11;

// This is the column that ties each paycheck row to the shown employee.
const QString kHistoryLink = QStringLiteral("EmployeeID");

// The form's boxes txtFields(n) by n: the bound boxes, and the readout's, the totals' and the dates'.
constexpr FormElement<Ui::PayrollHistoryScreen, RecordTextBox> kHistoryBoxes[] = {
    {0, &Ui::PayrollHistoryScreen::txtFields_0_},   {1, &Ui::PayrollHistoryScreen::txtFields_1_},
    {2, &Ui::PayrollHistoryScreen::txtFields_2_},   {3, &Ui::PayrollHistoryScreen::txtFields_3_},
    {4, &Ui::PayrollHistoryScreen::txtFields_4_},   {7, &Ui::PayrollHistoryScreen::txtFields_7_},
    {13, &Ui::PayrollHistoryScreen::txtFields_13_}, {14, &Ui::PayrollHistoryScreen::txtFields_14_}};
// The plain lines that no binding fills. box() looks in the bound boxes first and then here.
constexpr FormElement<Ui::PayrollHistoryScreen, QLineEdit> kHistoryLines[] = {
    {5, &Ui::PayrollHistoryScreen::txtFields_5_},   {6, &Ui::PayrollHistoryScreen::txtFields_6_},
    {8, &Ui::PayrollHistoryScreen::txtFields_8_},   {9, &Ui::PayrollHistoryScreen::txtFields_9_},
    {10, &Ui::PayrollHistoryScreen::txtFields_10_}, {11, &Ui::PayrollHistoryScreen::txtFields_11_},
    {15, &Ui::PayrollHistoryScreen::txtFields_15_}, {16, &Ui::PayrollHistoryScreen::txtFields_16_},
    {18, &Ui::PayrollHistoryScreen::txtFields_18_}, {19, &Ui::PayrollHistoryScreen::txtFields_19_},
    {48, &Ui::PayrollHistoryScreen::txtFields_48_}, {49, &Ui::PayrollHistoryScreen::txtFields_49_}};

// Only a QLineEdit takes the text; any other widget is left as it is.
void setBoxText(QWidget* box, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
}

// A one-cell total grid with its caption.
QStandardItemModel* totalGrid(QTableView& grid, const QString& caption) {
    // The model is parented to the grid, so the grid's lifetime owns it.
    auto* model = new QStandardItemModel(0, 1, &grid);
    model->setHorizontalHeaderLabels({caption});
    grid.setModel(model);
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->setStretchLastSection(true);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::NoSelection);
    // The height fits the header, one row and the frame, so the grid shows just its single cell.
    grid.setMaximumHeight(grid.horizontalHeader()->sizeHint().height() +
                          grid.verticalHeader()->defaultSectionSize() + 2 * grid.frameWidth());
    return model;
}

void showTotal(QStandardItemModel& model, const std::optional<Money>& total) {
    // With no total the grid has no row, so it shows nothing rather than $0.00.
    model.setRowCount(total ? 1 : 0);
    if (total)
        model.setItem(0, 0, new QStandardItem(total->toDollars()));
}

} // namespace

PayrollHistoryScreen::PayrollHistoryScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::PayrollHistoryScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    // The employees are read here, never written: the screen's own commands stand in for the record bar.
    choices.showButtons = false;
    choices.offersAdd = false;
    choices.selectTextOnFocus = true;
    // The employees come from the form's own bound columns, and bindForm ties each bound box to
    // the frame.
    m_frame = new RecordFrame(*this, PayrollHistory::Employees(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);

    // The number shows masked to its last four digits, and never takes the focus that would show it whole.
    if (auto* number = qobject_cast<RecordTextBox*>(box(1))) {
        number->setShownForm(&MaskedSocialSecurity);
        number->setFocusPolicy(Qt::NoFocus);
    }

    // Both date boxes keep room for a full date.
    for (QLineEdit* date : {ui->txtFields_48_, ui->txtFields_49_})
        KeepWideEnoughFor(*date, QStringLiteral("12/31/2026"));
    // The readout and the totals keep room for a year of a well-paid employee's amounts.
    for (const int amount : {5, 6, 8, 9, 10, 11, 15, 16, 18, 19}) {
        if (auto* line = qobject_cast<QLineEdit*>(box(amount)))
            KeepWideEnoughFor(*line, QStringLiteral("$999,999.99"));
    }

    // The paycheck grid follows the frame's current employee through the link column. The frame
    // returns the binding, and the screen keeps a pointer to it without owning it.
    m_paychecks = &m_frame->bindDetail(*ui->grdDataGrid, PayrollHistory::Paychecks(historyColumns()),
                                       kHistoryLink, historyColumns(), historyCaptions());
    KindProxyModel* shown = m_paychecks->model();
    // Column 0 shows as a date, and columns 2 onward show in dollars except column 13, the
    // PayrollID. Column 1 (hours) keeps its plain form.
    shown->setColumnFormat(kPayPeriodCell, fmt::datePattern(QStringLiteral("M/dd/yy")));
    for (int column = 2; column < historyColumns().size(); ++column) {
        if (column != 13)
            shown->setColumnFormat(column, fmt::dollars);
    }
    // Several rows can be selected at once, which is what deletePaychecks reads.
    ui->grdDataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->grdDataGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // DataGrid1 ("YTD Totals") holds the net total and DataGrid2 ("Total") holds the gross total.
    m_net = totalGrid(*ui->DataGrid1, QStringLiteral("YTD Totals"));
    m_gross = totalGrid(*ui->DataGrid2, QStringLiteral("Total"));

    // Every move to another employee, however it was made, goes through employeeShown.
    connect(&session(), &RecordSession::currentChanged, this, &PayrollHistoryScreen::employeeShown);
    // A click on a paycheck row fills the readout for that row.
    connect(ui->grdDataGrid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        showPaycheck(index.row());
        ShowTaxableIncome(index.row());
    });
    connect(ui->DataCombo1, &QComboBox::activated, this, &PayrollHistoryScreen::pick);
    connect(ui->Command13, &QToolButton::clicked, this, &PayrollHistoryScreen::findById);
    connect(ui->Command7, &QPushButton::clicked, this, &PayrollHistoryScreen::findByDates);
    // Clearing the dates leaves m_range and the narrowed grid as they are until the next date
    // search or employee change.
    connect(ui->Command8, &QPushButton::clicked, this, [this] {
        setBoxText(box(48), QString());
        setBoxText(box(49), QString());
    });
    connect(ui->Command2, &QPushButton::clicked, this, &PayrollHistoryScreen::addPaycheck);
    connect(ui->Command6, &QPushButton::clicked, this, &PayrollHistoryScreen::deletePaychecks);
    connect(ui->Command3, &QPushButton::clicked, this, &PayrollHistoryScreen::refreshScreen);
    connect(ui->Command4, &QPushButton::clicked, this, [this] { session().close(); });
    connect(ui->Command9, &QPushButton::clicked, this, [] { ScreenRegistry::instance().show(screens::PP); });
    // By-date is shown only when it is registered; the other screen buttons rely on enableOthers
    // to disable them.
    connect(ui->Command5, &QPushButton::clicked, this, [] {
        if (ScreenRegistry::instance().isRegistered(screens::PayrollByDate))
            ScreenRegistry::instance().show(screens::PayrollByDate);
    });
    connect(ui->Picture9, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral(
                 "Search For Employee using drop down box. Enter in the Date Begin and Date End Payroll "
                 "Period. Click find.\r\nTo find all totals again without the dates, close screen or refresh "
                 "screen using the refresh button, and use only the drop down box to find the employee by "
                 "name. Do not enter dates."),
             .icon = PromptIcon::Warning});
    });
    connect(ui->cmdPrint, &QPushButton::clicked, this, &PayrollHistoryScreen::printGrid);
    connect(ui->cmdPrintReceipt, &QToolButton::clicked, this, &PayrollHistoryScreen::printStatement);
    // On leaving a margin box its text is clamped into 0 to 3. The returned number is dropped
    // here; printGrid reads the box again.
    for (QLineEdit* margin : {ui->txtMarginLeft, ui->txtMarginRight, ui->txtMarginTop, ui->txtMarginBottom})
        connect(margin, &QLineEdit::editingFinished, this, [margin] { (void)readMargin(*margin); });
    // The buttons also follow screens registered after this screen was built.
    connect(&ScreenRegistry::instance(), &ScreenRegistry::screenRegistered, this,
            &PayrollHistoryScreen::enableOthers);
    enableOthers();
    // activated runs each time this window is activated again.
    WatchActivation(*this, [this] { activated(); });
}

PayrollHistoryScreen::~PayrollHistoryScreen() = default;

// The bound boxes win over the plain lines for the same number.
QWidget* PayrollHistoryScreen::box(int index) const {
    if (QWidget* bound = elementAt(*ui, kHistoryBoxes, index))
        return bound;
    return elementAt(*ui, kHistoryLines, index);
}

void PayrollHistoryScreen::load() {
    // The first employee's totals come with the first row shown; without one they read as nothing.
    m_frame->load();
    // The drop-down is filled after the frame loads, so it lists the employees as they stand now.
    fillPickList();
    // With no current employee no change signal comes, so SumGrid runs here with an invalid key to
    // blank the totals.
    if (!session().cursor().hasCurrent())
        SumGrid();
    // The readout stays empty until a paycheck is clicked.
    showPaycheck(-1);
}

void PayrollHistoryScreen::activated() {
    // A paycheck added, changed or deleted from another window meanwhile counts in the totals.
    SumGrid();
    // The pay period and net readout are cleared, but box 11 keeps its value.
    ui->Text4->clear();
    setBoxText(box(15), QString());
    // The taxable income keeps what it showed, in the "Currency" format when it reads as an amount.
    if (const std::optional<Money> taxable = Money::parse(boxText(11)))
        setBoxText(box(11), taxable->toCurrency());
}

RecordSession& PayrollHistoryScreen::session() {
    return m_frame->session();
}

// A bound box answers with shownText and a plain line with its text; any other widget reads as
// empty.
QString PayrollHistoryScreen::boxText(int index) const {
    const QWidget* shown = box(index);
    if (auto* text = qobject_cast<const RecordTextBox*>(shown))
        return text->shownText();
    if (auto* line = qobject_cast<const QLineEdit*>(shown))
        return line->text();
    return {};
}

// Reads the totals for the current employee within m_range, or over all dates when no range is
// set, and writes them into the amount boxes and both total grids.
void PayrollHistoryScreen::SumGrid() {
    const QVariant employee = session().cursor().currentKey();
    PayrollHistory::Totals totals;
    // With no current employee, or a failed read (which is reported), the default-constructed
    // totals are shown.
    if (employee.isValid()) {
        const Result<PayrollHistory::Totals> read = PayrollHistory::EmployeeTotals(employee, m_range);
        if (!read)
            app().prompts().inform(read.error());
        else
            totals = read.value();
    }
    // Box numbers paired with their totals: for example, box 9 gets the extra withholding and box
    // 16 the federal income tax.
    const std::pair<int, Money> boxes[] = {{19, totals.miscDed}, {18, totals.medicare},
                                           {6, totals.medical},  {5, totals.fica},
                                           {8, totals.stateTax}, {9, totals.xtraWitholding},
                                           {10, totals.cityTax}, {16, totals.federalIncomeTax}};
    for (const auto& [index, total] : boxes)
        setBoxText(box(index), total.toCurrency());
    // Without any paycheck the net and gross grids and Text2/Text3 go blank, while the amount
    // boxes still show their totals.
    const bool any = totals.paychecks > 0;
    showTotal(*m_net, any ? std::optional(totals.net) : std::nullopt);
    showTotal(*m_gross, any ? std::optional(totals.gross) : std::nullopt);
    ui->Text2->setText(any ? totals.net.toDollars() : QString());
    ui->Text3->setText(any ? totals.gross.toDollars() : QString());
}

// Fills the readout with row's pay period and net. A row of -1, a row out of range or a row with
// no key clears the readout.
void PayrollHistoryScreen::showPaycheck(int row) {
    RecordTableModel* rows = m_paychecks->rows();
    // A row without a valid key counts as no paycheck.
    const bool paycheck = row >= 0 && row < rows->rowCount() && rows->keyAt(row).isValid();
    const auto shownText = [this, row](int column) {
        return m_paychecks->model()->index(row, column).data().toString();
    };
    ui->Text4->setText(paycheck ? shownText(kPayPeriodCell) : QString());
    // The net comes from the formatted grid cell, so it reads as the grid shows it.
    setBoxText(box(15), paycheck ? shownText(kNetCell) : QString());
    // Box 11 is cleared first, so a row that ShowTaxableIncome skips leaves it blank.
    setBoxText(box(11), QString());
    ShowTaxableIncome(row);
    // A paycheck with no stored gross shows no taxable income, rather than an amount worked out
    // from an empty gross.
    if (paycheck && rows->data(rows->index(row, kGrossCell)).isNull())
        setBoxText(box(11), QString());
}

// Works out the taxable income from the stored gross (column 10) and allowance (column 9) through
// PayrollHistory::TaxableIncome and shows it in Currency form. Rows without a paycheck leave box
// 11 as it was.
void PayrollHistoryScreen::ShowTaxableIncome(int row) {
    RecordTableModel* rows = m_paychecks->rows();
    if (row < 0 || row >= rows->rowCount() || !rows->keyAt(row).isValid())
        return;
    const Money gross = values::storedMoney(rows->data(rows->index(row, kGrossCell)));
    const Money allowance = values::storedMoney(rows->data(rows->index(row, kAllowanceCell)));
    setBoxText(box(11), PayrollHistory::TaxableIncome(gross, allowance).toCurrency());
}

void PayrollHistoryScreen::employeeShown() {
    // A date search holds for the employee it was made for.
    m_range.reset();
    // m_picking is true only while pick moves the frame. A pick keeps Text1 naming the picked
    // employee, and any other move clears it.
    if (!m_picking)
        ui->Text1->clear();
    SumGrid();
    // After a pick the readout waits for a click; after a move it shows the first paycheck.
    showPaycheck(m_picking ? -1 : 0);
}

void PayrollHistoryScreen::fillPickList() {
    // On failure the message is shown and the old list stays.
    const Result<QList<PayrollHistory::Employee>> employees = PayrollHistory::EmployeeList();
    if (!employees) {
        app().prompts().inform(employees.error());
        return;
    }
    ui->DataCombo1->clear();
    for (const PayrollHistory::Employee& employee : employees.value())
        ui->DataCombo1->addItem(employee.lastName, employee.key);
    // No item is selected, so picking the first name still fires activated.
    ui->DataCombo1->setCurrentIndex(-1);
}

void PayrollHistoryScreen::pick(int index) {
    // An index of -1 means nothing was chosen.
    if (index < 0)
        return;
    // The flag is up only while moveTo runs, so employeeShown sees it only when the change signal
    // comes during that call.
    m_picking = true;
    const Result<void> moved = session().moveTo(ui->DataCombo1->itemData(index));
    m_picking = false;
    // A failure already reported to the user is not reported again.
    if (!moved && !moved.failure().said)
        app().prompts().inform(moved.error());
    // Picked again on the employee shown: the readout waits for a click all the same.
    if (moved)
        showPaycheck(-1);
    // Text1 is set even after a failed move. findByDates reads Text1 as the sign that an employee
    // was picked.
    ui->Text1->setText(ui->DataCombo1->itemText(index).trimmed());
}

void PayrollHistoryScreen::findById() {
    // Searches the employees' EmployeeID1 column and moves the frame to the match.
    FindRowPrompt(session(), QStringLiteral("EmployeeID1"), QStringLiteral("Enter an Employee ID # Number"),
                  QStringLiteral("Could not find the Employee ID # Number. "));
}

void PayrollHistoryScreen::findByDates() {
    const QString from = boxText(48);
    const QString to = boxText(49);
    // Both dates are required; a single day is searched by typing the same date twice.
    if (from.trimmed().isEmpty() || to.trimmed().isEmpty()) {
        app().prompts().message({.text = QStringLiteral(" You must enter a range of dates, \r"
                                                        "or if searching one date enter the same date into "
                                                        "both textboxes."),
                                 .icon = PromptIcon::Information});
        return;
    }
    // Text1 is filled only by a pick and cleared by other moves, so a date search needs an
    // employee picked from the drop-down.
    if (ui->Text1->text().trimmed().isEmpty()) {
        app().prompts().message({.text = QStringLiteral("Please select a employee first"),
                                 .title = QStringLiteral("Statement"),
                                 .icon = PromptIcon::Information});
        return;
    }
    // No message is passed to ReadRange here, since both boxes are already known to be filled.
    const Result<PayrollHistory::DateRange> range = PayrollHistory::ReadRange(from, to, {});
    if (!range) {
        app().prompts().message({.text = range.error(), .icon = PromptIcon::Information});
        return;
    }
    // The range is kept for SumGrid and deletePaychecks until employeeShown drops it.
    m_range = range.value();
    m_paychecks->narrow(PayrollHistory::RangeConditions(range.value()));
    SumGrid();
    showPaycheck(-1);
}

void PayrollHistoryScreen::addPaycheck() {
    // A failed read counts the same as no stored rates.
    const Result<bool> stored = PayrollSettings::stored();
    if (!stored || !stored.value()) {
        app().prompts().inform(
            QStringLiteral(" You must set your tax rates first, then add employees to payroll."));
        return;
    }
    ScreenRegistry& registry = ScreenRegistry::instance();
    // show returns the widget; the cast gives null when it is not a paycheck screen.
    auto* paycheck = qobject_cast<PaycheckScreen*>(registry.show(screens::frmPayroll2));
    // A paycheck screen that shows a paycheck keeps it; an empty one begins a new one (which closes this
    // screen).
    if (paycheck && paycheck->boxText(0).isEmpty())
        paycheck->addButton()->click();
}

void PayrollHistoryScreen::deletePaychecks() {
    // Only the selected rows that have a valid key are deleted; blank rows are skipped.
    QVariantList keys;
    if (QItemSelectionModel* selection = ui->grdDataGrid->selectionModel()) {
        const QModelIndexList rows = selection->selectedRows();
        for (const QModelIndex& row : rows) {
            if (const QVariant key = m_paychecks->rows()->keyAt(row.row()); key.isValid())
                keys << key;
        }
    }
    if (keys.isEmpty()) {
        app().prompts().inform(QStringLiteral("You have nothing to delete."));
        return;
    }
    // Only Yes goes on with the delete.
    if (app().prompts().message({.text = QStringLiteral("This will delete this Payroll Period. Continue?\n"),
                                 .title = QStringLiteral("Delete Order"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Question}) != PromptButton::Yes)
        return;
    app().prompts().inform(QStringLiteral("Selection will be deleted from grid."));
    if (const Result<void> deleted = PayrollHistory::DeletePaychecks(keys); !deleted) {
        app().prompts().inform(deleted.error());
        return;
    }
    // The grid is reloaded under the same date range, if any, so a narrowed view stays narrowed.
    if (m_range)
        m_paychecks->narrow(PayrollHistory::RangeConditions(*m_range));
    else
        m_paychecks->reload();
    // The totals and readout are refreshed after a delete, because the deleted paychecks may have
    // counted in them.
    SumGrid();
    showPaycheck(-1);
}

void PayrollHistoryScreen::refreshScreen() {
    // An empty employee ID box is taken to mean there are no employees at all.
    if (boxText(7).isEmpty()) {
        app().prompts().inform(QStringLiteral(
            " You do not have any employees listed in the database, and have no payroll records."));
        return;
    }
    // As the screen opens afresh: every employee and every paycheck, no dates, no employee picked.
    setBoxText(box(48), QString());
    setBoxText(box(49), QString());
    // The frame reloads the employees and paychecks, and the drop-down is filled again to match.
    m_frame->refresh();
    fillPickList();
    ui->Text1->clear();
}

// Each button that opens another screen is enabled only while that screen is registered.
void PayrollHistoryScreen::enableOthers() {
    const ScreenRegistry& registry = ScreenRegistry::instance();
    ui->Command2->setEnabled(registry.isRegistered(screens::frmPayroll2));
    ui->Command5->setEnabled(registry.isRegistered(screens::PayrollByDate));
    ui->Command9->setEnabled(registry.isRegistered(screens::PP));
}

// Reads a margin in inches. Text that is not a number gives nullopt; a value below 0 becomes
// "0.00" and above 3 becomes "3.00". For example, "4.5" is rewritten as "3.00" and read as 3.0.
std::optional<double> PayrollHistoryScreen::readMargin(QLineEdit& box) {
    const std::optional<Quantity> inches = Quantity::parse(box.text());
    if (!inches)
        return std::nullopt;
    if (*inches < Quantity()) {
        box.setText(QStringLiteral("0.00"));
        return 0.0;
    }
    if (*inches > Quantity::fromUnits(3 * Quantity::kScale)) {
        box.setText(QStringLiteral("3.00"));
        return 3.0;
    }
    return inches->toDouble();
}

void PayrollHistoryScreen::printGrid() {
    // The margins first: a box that holds no number stops the print before the dialog.
    const std::pair<QLineEdit*, QString> boxes[] = {{ui->txtMarginTop, QStringLiteral("top")},
                                                    {ui->txtMarginBottom, QStringLiteral("bottom")},
                                                    {ui->txtMarginLeft, QStringLiteral("left")},
                                                    {ui->txtMarginRight, QStringLiteral("right")}};
    // The margins are stored in the same order as the boxes: top, bottom, left, right.
    double inches[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<double> margin = readMargin(*boxes[i].first);
        if (!margin) {
            app().prompts().inform(QStringLiteral("The %1 margin, \"%2\", is not a number of inches. Type a "
                                                  "number from 0 to 3.")
                                       .arg(boxes[i].second, boxes[i].first->text()));
            // The focus goes to the bad box so it can be corrected at once.
            boxes[i].first->setFocus();
            return;
        }
        inches[i] = *margin;
    }
    // Cancelling the print dialog ends without printing.
    const std::optional<PrintTarget> target = app().prompts().print({.title = QStringLiteral("Print")});
    if (!target)
        return;
    // The orientation chosen in the dialog, the three check boxes and the caption label shape the
    // printout.
    const GridPrintOptions options{.landscape = target->orientation == PageOrientation::Landscape,
                                   .gridLines = ui->chkGrid->isChecked(),
                                   .printHeader = ui->chkHeader->isChecked(),
                                   .printCaption = ui->chkCaption->isChecked(),
                                   .caption = ui->lblCaption->text(),
                                   .topMargin = inches[0],
                                   .bottomMargin = inches[1],
                                   .leftMargin = inches[2],
                                   .rightMargin = inches[3]};
    // Prints the grid as it is shown now, so a date search narrows the printout as well.
    if (const Result<int> printed = PrintDataGrid(*ui->grdDataGrid, *target, options); !printed)
        app().prompts().inform(printed.error());
}

void PayrollHistoryScreen::printStatement() {
    // Only OK goes on to the printer dialog.
    if (app().prompts().message(
            {.text =
                 QStringLiteral("Print or Cancel Print? Click on grid for the payperiod before printing."),
             .title = QStringLiteral("Print individual Payroll Information? This will give you the totals."),
             .buttons = PromptButton::Ok | PromptButton::Cancel,
             .icon = PromptIcon::Warning}) != PromptButton::Ok)
        return;
    const std::optional<PrintTarget> target = app().prompts().print({.title = QStringLiteral("Print")});
    if (!target)
        return;
    // The printer is built from the dialog's choice and lives until this call ends.
    const std::unique_ptr<QPrinter> printer = createPrinter(*target);
    LinePrinter out(*printer);
    // Nothing is printed when the printer cannot be opened.
    if (!out.isActive()) {
        app().prompts().inform(QStringLiteral("The printer could not be opened."));
        return;
    }
    out.setFont(QStringLiteral("Verdana"), 10, true);
    // Each line is a caption followed by the shown text of a box or label. Lines with an empty
    // value print the caption alone, as a blank line or a rule.
    const std::pair<const char*, QString> lines[] = {
        {"Search Date Period Begin:", boxText(48)},
        {"Search Date Period End: ", boxText(49)},
        {"EmployeeID:", boxText(7)},
        {"Employee SS: ", boxText(1)},
        {"Dependents: ", boxText(4)},
        {"Married: ", boxText(13)},
        {"Single:", boxText(14)},
        {"LastName:", boxText(2)},
        {"FirstName: ", boxText(3)},
        {"Medicare Totals:", boxText(18)},
        {"Misc Ded Totals: ", boxText(19)},
        {"Medical Totals: ", boxText(6)},
        {"SS Tax Totals: ", boxText(5)},
        {"State Tax Totals: ", boxText(8)},
        {"City Tax Totals:", boxText(10)},
        {"Xtra Taxes Totals: ", boxText(9)},
        {"Net Totals this period: ", ui->Text2->text()},
        {"Gross Totals this period:", ui->Text3->text()},
        {"", QString()},
        {"___________________________", QString()},
        {"Net Pay this period: ", boxText(15)},
        {"Taxable Income this period: ", boxText(11)},
        {"PayPeriod:", ui->Text4->text()},
        {"____________________________", QString()},
        {"", QString()},
        {"Federal Income Taxes Paid Totals:", boxText(16)},
    };
    // Every line is printed in order, one line each.
    for (const auto& [caption, value] : lines)
        out.print({QString::fromLatin1(caption) + value});
    // Ending the document sends the page; any error is shown.
    if (const Result<void> ended = out.endDoc(); !ended)
        app().prompts().inform(ended.error());
}

} // namespace braidmere
