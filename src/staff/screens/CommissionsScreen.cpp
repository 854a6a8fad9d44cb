/*
 * Works out an employee's commissions for a range of dates. Picking an employee in the combo, or
 * ticking the house box, sets the name that every query and report matches. The Emp+ buttons list
 * that name's product or service lines in one of two read-only grids and store their totals in
 * m_rows. The commission buttons apply the typed rate to each total and sum the three into
 * m_total. Every change to m_rows or m_total ends in showFigures, which is the only code that
 * writes the amount boxes. The report, tips and print buttons read the date boxes and figures as
 * they stand.
 */
#include "staff/screens/CommissionsScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/GridModel.h"
#include "platform/LinePrinter.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/FormArray.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/PrintDevices.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/ReportLayouts.h"
#include "report/screens/ReportWindow.h"
#include "staff/AllTips.h"
#include "staff/CommissionReports.h"

#include "ui_CommissionsForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace braidmere {

namespace {

// Month and day without leading zeros and a four-digit year; used by both pickers, the date boxes
// they fill and both grids' date columns.
const QString kDateShown = QStringLiteral("M/d/yyyy");

// The boxes of each commission row: total, rate, commission.
struct RowBoxes {
    int total;
    int rate;
    int commission;
};
// Indexed by Row (Products 0, BackBar 1, Services 2). Products therefore uses boxes 0, 2 and 3,
// BackBar uses 1, 8 and 6, and Services uses 5, 14 and 7. The grand total is box 4, outside this
// table, and print reads the same numbers by hand.
constexpr RowBoxes kRowBoxes[] = {{0, 2, 3}, {1, 8, 6}, {5, 14, 7}};

// The form's boxes txtFields(n) by n.
using CommissionBox = FormElement<Ui::CommissionsForm, QLineEdit>;
// box() looks numbers up here, so a number not listed, such as 9 or 11, has no box.
constexpr CommissionBox kCommissionBoxes[] = {
    {0, &Ui::CommissionsForm::txtFields_0_},   {1, &Ui::CommissionsForm::txtFields_1_},
    {2, &Ui::CommissionsForm::txtFields_2_},   {3, &Ui::CommissionsForm::txtFields_3_},
    {4, &Ui::CommissionsForm::txtFields_4_},   {5, &Ui::CommissionsForm::txtFields_5_},
    {6, &Ui::CommissionsForm::txtFields_6_},   {7, &Ui::CommissionsForm::txtFields_7_},
    {8, &Ui::CommissionsForm::txtFields_8_},   {10, &Ui::CommissionsForm::txtFields_10_},
    {14, &Ui::CommissionsForm::txtFields_14_}, {48, &Ui::CommissionsForm::txtFields_48_},
    {49, &Ui::CommissionsForm::txtFields_49_}};

// An unset amount shows as an empty box rather than as zero, so a figure not yet worked out looks
// different from a zero one.
QString shown(const std::optional<Money>& amount) {
    return amount ? amount->toCurrency() : QString();
}

// name is the field read from the query and caption is the grid header. The price and back-bar
// columns show as dollars, and the ticket date uses kDateShown.
QList<GridModel::Column> productColumns() {
    const ValueFormat day = fmt::datePattern(kDateShown);
    return {{.name = QStringLiteral("TicketID"), .caption = QStringLiteral("TicketID")},
            {.name = QStringLiteral("EmployeeID"), .caption = QStringLiteral("EmployeeID")},
            {.name = QStringLiteral("ProductName"), .caption = QStringLiteral("Product")},
            {.name = QStringLiteral("SalesPrice"),
             .caption = QStringLiteral("ProductPrice"),
             .format = fmt::dollars},
            {.name = QStringLiteral("Quantity"), .caption = QStringLiteral("Quantity")},
            {.name = QStringLiteral("WholesalePrice"),
             .caption = QStringLiteral("BackBar"),
             .format = fmt::dollars},
            {.name = QStringLiteral("Discount"), .caption = QStringLiteral("Discount")},
            {.name = QStringLiteral("TicketDate"), .caption = QStringLiteral("TicketDate"), .format = day}};
}

// The product layout without the back-bar column, with the service name in place of the product.
QList<GridModel::Column> serviceColumns() {
    const ValueFormat day = fmt::datePattern(kDateShown);
    return {{.name = QStringLiteral("TicketID"), .caption = QStringLiteral("TicketID")},
            {.name = QStringLiteral("EmployeeID"), .caption = QStringLiteral("EmployeeID")},
            {.name = QStringLiteral("ServiceName"), .caption = QStringLiteral("Service")},
            {.name = QStringLiteral("SalesPrice"),
             .caption = QStringLiteral("ServicePrice"),
             .format = fmt::dollars},
            {.name = QStringLiteral("Quantity"), .caption = QStringLiteral("Quantity")},
            {.name = QStringLiteral("Discount"), .caption = QStringLiteral("Discount")},
            {.name = QStringLiteral("TicketDate"), .caption = QStringLiteral("TicketDate"), .format = day}};
}

} // namespace

CommissionsScreen::CommissionsScreen(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::CommissionsForm>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    setAttribute(Qt::WA_DeleteOnClose);
    // setAutoFillBackground makes the widget paint this Window colour itself rather than leaving
    // the default background.
    QPalette back = palette();
    back.setColor(QPalette::Window, QColor(139, 170, 228));
    setPalette(back);
    setAutoFillBackground(true);

    // Every numbered box sends its events to eventFilter, which selects the box's text when it
    // gains focus.
    for (const CommissionBox& each : kCommissionBoxes)
        ((*ui).*each.member)->installEventFilter(this);

    // The date boxes keep room for a whole date, the amounts for a large one.
    for (int date : {48, 49})
        KeepWideEnoughFor(*box(date), QStringLiteral("12/31/2026"));
    // Only the amount boxes: totals 0, 1 and 5, commissions 3, 6 and 7, and the grand total 4. The
    // rate boxes 2, 8 and 14 keep their form size.
    for (int amount : {0, 1, 5, 3, 6, 7, 4})
        KeepWideEnoughFor(*box(amount), QStringLiteral("$999,999.99"));

    // Both models are children of the screen and are deleted with it, so the raw pointers stay
    // valid for the screen's lifetime.
    m_products = new GridModel(this);
    m_products->setColumns(productColumns());
    ui->DataGrid1->setModel(m_products);
    m_services = new GridModel(this);
    m_services->setColumns(serviceColumns());
    ui->DataGrid2->setModel(m_services);
    // Read-only lines of one row each: no cell is laid out for wrapping, no row measured for its height.
    for (QTableView* grid : {ui->DataGrid1, ui->DataGrid2}) {
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setWordWrap(false);
        grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }

    // Both pickers start on today; the date boxes stay empty until a date is picked or typed.
    const QDate today = app().clock().today();
    for (QDateEdit* picker : {ui->DTPicker1, ui->DTPicker2}) {
        picker->setDisplayFormat(kDateShown);
        picker->setDate(today);
    }
    // These are connected only after the pickers were set, which is why starting on today leaves
    // boxes 48 and 49 empty. A later pick overwrites whatever was typed in the box.
    connect(ui->DTPicker1, &QDateEdit::dateChanged, this,
            [this](QDate day) { box(48)->setText(day.toString(kDateShown)); });
    connect(ui->DTPicker2, &QDateEdit::dateChanged, this,
            [this](QDate day) { box(49)->setText(day.toString(kDateShown)); });

    // activated fires only on a user's choice, not on setCurrentIndex, so the -1 set below does
    // not call pick.
    connect(ui->DataCombo1, &QComboBox::activated, this, &CommissionsScreen::pick);
    connect(ui->Check1, &QCheckBox::clicked, this, &CommissionsScreen::houseClicked);
    connect(ui->Cmdproduct, &QPushButton::clicked, this, &CommissionsScreen::listProducts);
    connect(ui->Command4, &QPushButton::clicked, this, &CommissionsScreen::listServices);
    connect(ui->Command7, &QPushButton::clicked, this, &CommissionsScreen::productsReport);
    connect(ui->Command8, &QPushButton::clicked, this, &CommissionsScreen::servicesReport);
    connect(ui->Command9, &QPushButton::clicked, this, &CommissionsScreen::backBarReport);
    connect(ui->Command6, &QPushButton::clicked, this, &CommissionsScreen::tipsByEmployee);
    connect(ui->Command5, &QPushButton::clicked, this, &CommissionsScreen::allTips);
    connect(ui->Command12, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().show(screens::TicketsFind); });
    connect(ui->Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Picture2, &QToolButton::clicked, this, &CommissionsScreen::help);
    // The three commission buttons share commissionRow, each passing its own row.
    connect(ui->Command1, &QPushButton::clicked, this, [this] { commissionRow(Products); });
    connect(ui->Command10, &QPushButton::clicked, this, [this] { commissionRow(BackBar); });
    connect(ui->Command11, &QPushButton::clicked, this, [this] { commissionRow(Services); });
    connect(ui->Command2, &QPushButton::clicked, this, &CommissionsScreen::totalRow);
    connect(ui->CmdPrint, &QPushButton::clicked, this, &CommissionsScreen::print);

    // The employees are read once, as the screen opens; it shows the first one's stored figures.
    const Result<QList<CommissionLines::Employee>> employees = CommissionLines::Employees();
    // On failure the combo stays empty and, with no first employee, the figures stay unset.
    if (!employees) {
        app().prompts().inform(employees.error());
    } else {
        m_employees = employees.value();
        for (const CommissionLines::Employee& employee : std::as_const(m_employees))
            ui->DataCombo1->addItem(employee.lastName);
    }
    // No entry is shown as picked, so name() stays empty until the user picks an employee or ticks
    // the house box, even though box 10 shows the first last name.
    ui->DataCombo1->setCurrentIndex(-1);
    if (!m_employees.isEmpty()) {
        const CommissionLines::Employee& first = m_employees.first();
        box(10)->setText(first.lastName);
        m_rows[Products].commission = first.commissionsPaid;
        m_rows[Services].commission = first.commissionsPaid;
        m_rows[BackBar].commission = first.totals;
        m_total = first.totals;
    }
    showFigures();
}

CommissionsScreen::~CommissionsScreen() = default;

// Looks index up in kCommissionBoxes and returns that member of the form.
QLineEdit* CommissionsScreen::box(int index) const {
    return elementAt(*ui, kCommissionBoxes, index);
}

QString CommissionsScreen::name() const {
    return ui->Text1->text();
}

bool CommissionsScreen::eventFilter(QObject* watched, QEvent* event) {
    // A box given the focus has its whole text selected, so typing replaces it.
    if (event->type() == QEvent::FocusIn) {
        if (auto* line = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, line, [line] {
                line->setCursorPosition(0);
                line->selectAll();
            });
    }
    // The base returns false, so the box still receives its focus-in.
    return QWidget::eventFilter(watched, event);
}

void CommissionsScreen::pick(int index) {
    // Ignores -1 and any index past the list read when the screen opened.
    if (index < 0 || index >= m_employees.size())
        return;
    // setChecked does not emit clicked, so houseClicked is called by hand to empty the name box
    // before the employee's name is written.
    if (ui->Check1->isChecked()) {
        ui->Check1->setChecked(false);
        houseClicked(false);
    }
    const CommissionLines::Employee& employee = m_employees.at(index);
    ui->Text1->setText(ui->DataCombo1->itemText(index).trimmed());
    box(10)->setText(ui->Text1->text());
    // The back bar's commission box goes on showing the employee's stored total.
    m_rows[Products].commission.reset();
    m_rows[Services].commission.reset();
    m_rows[BackBar].commission = employee.totals;
    m_total.reset();
    showFigures();
}

// Ticking writes the house name to the name box, box 10 and the check's caption. Unticking only
// empties the name box, which makes name() empty.
void CommissionsScreen::houseClicked(bool ticked) {
    if (ticked) {
        ui->Text1->setText(CommissionLines::kHouse);
        box(10)->setText(CommissionLines::kHouse);
        ui->Check1->setText(CommissionLines::kHouse);
    } else {
        ui->Text1->clear();
    }
}

// Reads boxes 48 and 49, not the pickers, so a typed date counts the same as a picked one. The
// refusal is shown here, so callers simply return on nullopt.
std::optional<DateRangeText::Range> CommissionsScreen::range() {
    const Result<DateRangeText::Range> typed = CommissionLines::ReadRange(box(48)->text(), box(49)->text());
    if (!typed) {
        app().prompts().inform(typed.error());
        return std::nullopt;
    }
    return typed.value();
}

// Exactly one grid is visible at a time, and the caption names it.
void CommissionsScreen::showGrid(bool products) {
    ui->DataGrid1->setVisible(products);
    ui->DataGrid2->setVisible(!products);
    ui->lblGridCaption->setText(products ? QStringLiteral("Products sold")
                                         : QStringLiteral("Services sold "));
}

// Joins the query's error and the caller's sentence into one message.
void CommissionsScreen::failed(const QString& error, const QString& sentence) {
    app().prompts().inform(QStringLiteral("Error (%1%2").arg(error, sentence));
}

void CommissionsScreen::listProducts() {
    // The products grid is shown before the dates are read, so it switches even when the range is
    // refused.
    showGrid(true);
    const std::optional<DateRangeText::Range> dates = range();
    if (!dates)
        return;
    const QString sentence = QStringLiteral(
        ") in procedure Cmdproduct_Click of Frmcommissions. Close screen and try again.If this "
        "continues, please contact support.");
    // The grid is filled first, and the sums are read only when the listing succeeded. On any
    // failure the stored totals keep their previous values.
    if (Result<void> listed = m_products->setQuery(CommissionLines::ProductLines(name(), *dates)); !listed) {
        failed(listed.error(), sentence);
        return;
    }
    const Result<CommissionLines::ProductTotals> sums = CommissionLines::SumProductLines(name(), *dates);
    if (!sums) {
        failed(sums.error(), sentence);
        return;
    }
    // One sum gives two rows' totals: the products sold and their back-bar amount. The commissions
    // stay as they are until a commission button is pressed.
    m_rows[Products].total = sums.value().products;
    m_rows[BackBar].total = sums.value().backBar;
    showFigures();
}

void CommissionsScreen::listServices() {
    showGrid(false);
    const std::optional<DateRangeText::Range> dates = range();
    if (!dates)
        return;
    const QString sentence = QStringLiteral(") in procedure. Please check your date format input.");
    if (Result<void> listed = m_services->setQuery(CommissionLines::ServiceLines(name(), *dates)); !listed) {
        failed(listed.error(), sentence);
        return;
    }
    // Only the Services total changes. Products and BackBar keep what the last product listing
    // gave.
    const Result<Money> sum = CommissionLines::SumServiceLines(name(), *dates);
    if (!sum) {
        failed(sum.error(), sentence);
        return;
    }
    m_rows[Services].total = sum.value();
    showFigures();
}

// The line reports neither switch the grid nor touch the figures. Each one passes the rows for
// name() and the range to a report window owned by this screen.
void CommissionsScreen::productsReport() {
    if (const std::optional<DateRangeText::Range> dates = range())
        ReportWindow::showReport(CommissionReports::productsLayout(),
                                 CommissionReports::productRows(name(), *dates),
                                 {.owner = this, .failureTitle = {}});
}

void CommissionsScreen::servicesReport() {
    if (const std::optional<DateRangeText::Range> dates = range())
        ReportWindow::showReport(CommissionReports::servicesLayout(),
                                 CommissionReports::serviceRows(name(), *dates), {.owner = this});
}

void CommissionsScreen::backBarReport() {
    if (const std::optional<DateRangeText::Range> dates = range())
        ReportWindow::showReport(CommissionReports::backBarLayout(),
                                 CommissionReports::backBarRows(name(), *dates), {.owner = this});
}

void CommissionsScreen::tipsByEmployee() {
    showGrid(false);
    const std::optional<DateRangeText::Range> dates = range();
    if (!dates)
        return;
    // The tips layout comes from the shared layout registry by screen name. Without a layout
    // nothing is shown, although the services grid has already been switched in.
    std::optional<ReportDefinition> layout = ReportLayouts::instance().make(screens::RptTips);
    if (!layout) {
        app().prompts().inform(QStringLiteral("The tips report is not available."));
        return;
    }
    ReportWindow::showReport(std::move(*layout), CommissionReports::tipRows(name(), *dates), {.owner = this});
}

void CommissionsScreen::allTips() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    // When show returns false, nothing more happens. Otherwise every open tips screen, not only a
    // newly opened one, is asked to offer its tips. dynamic_cast skips anything that is not an
    // AllTips.
    if (!registry.show(AllTips::kScreen))
        return;
    for (QWidget* screen : registry.openInstances(AllTips::kScreen)) {
        if (auto* tips = dynamic_cast<AllTips*>(screen))
            tips->offerTips();
    }
}

void CommissionsScreen::commissionRow(Row row) {
    // An empty rate box is filled with kNoRate first, so Commission always gets some text. When
    // Commission returns nothing, the row keeps its previous commission, which may be the stored
    // figure shown when the employee was picked.
    QLineEdit* rate = box(kRowBoxes[row].rate);
    if (rate->text().isEmpty())
        rate->setText(CommissionLines::kNoRate);
    if (const std::optional<Money> commission = CommissionLines::Commission(m_rows[row].total, rate->text()))
        m_rows[row].commission = commission;
    showFigures();
}

// Recomputes all three rows first. m_total is then set only when all three commissions are present
// and both additions succeed; otherwise it keeps its last value. For example, 30.00, 12.50 and
// 7.50 give 50.00.
void CommissionsScreen::totalRow() {
    for (Row row : {Services, Products, BackBar})
        commissionRow(row);
    const std::optional<Money>& products = m_rows[Products].commission;
    const std::optional<Money>& services = m_rows[Services].commission;
    const std::optional<Money>& backBar = m_rows[BackBar].commission;
    if (products && services && backBar) {
        const std::optional<Money> two = products->plus(*services);
        if (const std::optional<Money> all = two ? two->plus(*backBar) : std::nullopt)
            m_total = all;
    }
    showFigures();
}

// Rewrites every amount box from m_rows and m_total, so a figure that was reset empties its box.
void CommissionsScreen::showFigures() {
    for (Row row : {Products, BackBar, Services}) {
        box(kRowBoxes[row].total)->setText(shown(m_rows[row].total));
        box(kRowBoxes[row].commission)->setText(shown(m_rows[row].commission));
    }
    box(4)->setText(shown(m_total));
}

void CommissionsScreen::print() {
    const std::optional<PrintTarget> target = app().prompts().print({.title = QStringLiteral("Print")});
    if (!target)
        return;
    // The printer is made from the chosen target. It must be valid and open for the LinePrinter
    // before anything is printed.
    const std::unique_ptr<QPrinter> printer = createPrinter(*target);
    LinePrinter out(*printer);
    if (!printer->isValid() || !out.isActive()) {
        app().prompts().inform(QStringLiteral("The printer could not be opened."));
        return;
    }
    out.setFont(QStringLiteral("Verdana"), 10, true);
    // Prints each box's text as it stands, including figures edited by hand.
    const auto text = [this](int index) { return box(index)->text(); };
    // Each labelled line starts with a zone, the caption and a second zone, followed by the items
    // passed.
    const auto labelled = [&out](const QString& caption, QList<PrintItem> after) {
        QList<PrintItem> items{PrintItem::zone(), caption, PrintItem::zone()};
        items.append(after);
        out.print(items);
    };
    const QString enterRate = QStringLiteral("Enter Percentage %:");
    const QString commission = QStringLiteral(" Commission ");
    out.print();
    labelled(QStringLiteral("Employee"), {PrintItem::spc(14), text(10)});
    out.print();
    labelled(QStringLiteral("Enter Date Ranges"), {text(48)});
    labelled(QStringLiteral("Enter Date Ranges"), {text(49)});
    labelled(QStringLiteral("Service Totals:"), {text(5)});
    labelled(commission, {text(7)});
    labelled(enterRate, {text(14)});
    out.print();
    labelled(QStringLiteral("Products:"), {PrintItem::spc(14), text(0)});
    labelled(commission, {text(3)});
    labelled(enterRate, {text(2)});
    labelled(QStringLiteral("BackBar:"), {PrintItem::spc(14), text(1)});
    labelled(commission, {text(6)});
    labelled(enterRate, {text(8)});
    labelled(QStringLiteral("Totals:"), {text(4)});
    out.print();
    out.print();
    out.print({PrintItem::zone(),
               QStringLiteral("Totals above reflect discounts and are computed without sales tax. ")});
    // The document is sent at endDoc, and its error is the only one reported once printing has
    // begun.
    if (const Result<void> sent = out.endDoc(); !sent)
        app().prompts().inform(sent.error());
}

void CommissionsScreen::help() {
    app().prompts().inform(
        QStringLiteral("Use drop down box to find employee.( check box if you want to find HOUSE "
                       "amounts) Enter dates.\rClick Emp+ Button(s). Enter % and compute total "
                       "commissions for this pay period."));
}

} // namespace braidmere
