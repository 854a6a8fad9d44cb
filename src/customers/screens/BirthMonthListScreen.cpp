/*
 * Builds the birth-month list dialog for either customers or their children, taking the object
 * name, caption, list control, hidden box and help line from specOf. Text typed or picked in the
 * month combo passes through two hidden line edits, and a change in the second one runs
 * RefreshList, which asks BirthMonthList to filter by that month and then updates the count label.
 * load must open the list first, because RefreshList does nothing while the list is not open.
 * Print reads the list's lines and sends them, one per printed line, through a LinePrinter.
 */
#include "customers/screens/BirthMonthListScreen.h"

#include "core/AppContext.h"
#include "platform/LinePrinter.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/PrintDevices.h"
#include "widgets/screens/BandedScrollBars.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

// What differs between the customers' list and the children's.
struct ListSpec {
    // The dialog's object name, taken from the header's screen-name constants.
    QString name;
    QString caption;
    // Object name given to the table view.
    QString list;
    // Index into the txtfields array that names the hidden month-copy box: 18 for customers, 0 for
    // children.
    int copyBox;
    // Last line of the help message, after the shared opening text.
    QString helpLine;
};

// Only Kind::Customers gets the customers' values; every other kind gets the children's.
ListSpec specOf(BirthMonthList::Kind kind) {
    if (kind == BirthMonthList::Kind::Customers)
        return {BirthMonthListScreen::kCustomersName, QStringLiteral("Birthdays"), QStringLiteral("lstList"),
                18, QStringLiteral("on the customers screen, they will appear in the list.")};
    return {BirthMonthListScreen::kChildrenName, QStringLiteral("Childrens Birthdays by Months"),
            QStringLiteral("lstListChild"), 0,
            QStringLiteral("on the Child's screen, they will appear in the list.")};
}

} // namespace

// m_list is built with the same kind, so its rows model already exists when the view is bound to
// it below.
BirthMonthListScreen::BirthMonthListScreen(BirthMonthList::Kind kind, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
    , m_list(kind) {
    const ListSpec spec = specOf(kind);
    setObjectName(spec.name);
    setWindowTitle(spec.caption);
    // Each opening starts with every record and an empty month.
    setAttribute(Qt::WA_DeleteOnClose);

    Combo10 = named<QComboBox>(this, QStringLiteral("Combo10"));
    Combo10->setEditable(true);
    // NoInsert stops a typed month from being added as a new entry in the drop-down.
    Combo10->setInsertPolicy(QComboBox::NoInsert);
    Combo10->addItems(BirthMonthList::months());
    // Index -1 and an empty edit text leave no month chosen; both are set before editTextChanged
    // is connected, so building the screen runs no refilter.
    Combo10->setCurrentIndex(-1);
    Combo10->setEditText(QString());
    txtMonthCopy = named<QLineEdit>(this, arrayName("txtfields", spec.copyBox));
    // Both hidden boxes only carry the month from the combo to RefreshList, so neither is ever
    // shown.
    txtMonthCopy->hide();
    txtBirthdayReminder = named<QLineEdit>(this, QStringLiteral("txtBirthdayReminder"));
    txtBirthdayReminder->hide();

    lstList = named<QTableView>(this, spec.list);
    lstList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstList->verticalHeader()->hide();
    lstList->setShowGrid(false);
    lstList->horizontalHeader()->setStretchLastSection(true);
    // Rows of one height: the view never asks every row for its size.
    lstList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Each row is the font height plus 4 pixels; a 16-pixel font gives 20-pixel rows.
    lstList->verticalHeader()->setDefaultSectionSize(lstList->fontMetrics().height() + 4);
    // The list's bar is as tall as the list and repaints with every month typed.
    DrawScrollBarsInBands(*lstList);
    // The list's model for the screen's life: opening adds its rows.
    lstList->setModel(m_list.rows());

    LblLstInfo = named<QLabel>(this, QStringLiteral("LblLstInfo"));
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Print"));
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    Picture2 = named<QToolButton>(this, QStringLiteral("Picture2"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture2->setAutoRaise(true);

    // A pick and a keystroke alike: the combo's text goes to the box under it, and from there to the
    // month in force, whose change refills the list.
    connect(Combo10, &QComboBox::editTextChanged, this, &BirthMonthListScreen::monthTyped);
    // Picking an entry from the drop-down also sends its text through monthTyped.
    connect(Combo10, &QComboBox::textActivated, this, &BirthMonthListScreen::monthTyped);
    // Only the second hidden box drives refiltering, and its textChanged fires only when the text
    // really changes, so retyping the same month runs no query.
    connect(txtBirthdayReminder, &QLineEdit::textChanged, this, &BirthMonthListScreen::RefreshList);
    connect(Command1, &QPushButton::clicked, this, &BirthMonthListScreen::print);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture2, &QToolButton::clicked, this, &BirthMonthListScreen::help);

    auto* top = new QHBoxLayout;
    top->addWidget(Combo10, 1);
    top->addWidget(Picture2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LblLstInfo, 1);
    bottom->addWidget(Command1);
    bottom->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lstList, 1);
    layout->addLayout(bottom);
    resize(640, 480);
}

BirthMonthListScreen::~BirthMonthListScreen() {
    // Drops every connection from Combo10 to this dialog, which covers both monthTyped links.
    Combo10->disconnect(this);
}

void BirthMonthListScreen::load() {
    // A failed open is reported and the count label is left as it was; later RefreshList calls
    // then return at once, because the list is not open.
    if (Result<void> opened = m_list.open(); !opened) {
        app().prompts().inform(opened.error());
        return;
    }
    showCount();
}

void BirthMonthListScreen::monthTyped(const QString& text) {
    // The text is written to txtMonthCopy first and then copied from it, so both hidden boxes
    // always hold the same month.
    txtMonthCopy->setText(text);
    txtBirthdayReminder->setText(txtMonthCopy->text());
}

void BirthMonthListScreen::RefreshList() {
    if (!m_list.isOpen())
        return;
    // A filter error is reported, but the count below is still refreshed to show whatever the
    // model now holds.
    if (Result<void> filtered = m_list.setMonth(txtBirthdayReminder->text()); !filtered)
        app().prompts().inform(filtered.error());
    showCount();
}

void BirthMonthListScreen::showCount() {
    const Result<qint64> count = m_list.count();
    // A failed count shows as zero through valueOr, giving "Total in list: 0".
    LblLstInfo->setText(QStringLiteral("Total in list: ") + QString::number(count.valueOr(0)));
}

void BirthMonthListScreen::print() {
    const std::optional<PrintTarget> target = app().prompts().print({.title = QStringLiteral("Print")});
    // Cancelling the print dialog ends printing quietly. The lines are read before any printer is
    // made, so a read error never starts a job.
    if (!target)
        return;
    Result<QStringList> lines = m_list.lines();
    if (!lines) {
        app().prompts().inform(lines.error());
        return;
    }
    std::unique_ptr<QPrinter> printer = createPrinter(*target);
    LinePrinter out(*printer);
    if (!out.isActive()) {
        app().prompts().inform(QStringLiteral("The list could not be printed."));
        return;
    }
    // One blank line heads the output before the list's lines.
    out.print({QString()});
    for (const QString& line : lines.value())
        out.print({line});
    // An error from ending the document is reported once every line has been sent.
    if (Result<void> ended = out.endDoc(); !ended)
        app().prompts().inform(ended.error());
}

// The help text's last line comes from specOf(m_kind), so it names the customers screen or the
// Child's screen.
void BirthMonthListScreen::help() {
    app().prompts().message(
        {.text = QStringLiteral("Choose a month from the drop down list.\nIf your client has had "
                                "his or her birthmonth entered\n") +
                 specOf(m_kind).helpLine + QStringLiteral("\n"),
         .title = QStringLiteral("Find Birthday Reminders"),
         .icon = PromptIcon::Warning});
}

} // namespace braidmere
