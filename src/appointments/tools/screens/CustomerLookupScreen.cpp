/*
 * Lets the user browse the appointment book one customer at a time, showing that customer's
 * appointments in a read-only grid with a "Record: n" place in name order. Every way of choosing a
 * customer ends in showCustomer, which stores the name, reruns the grid's query and sets the
 * status. Those ways are a typed name with Enter, Find, the step buttons, the Home, End and arrow
 * keys, and Refresh. step asks the book for the neighbouring customer and counts the new place
 * itself when it can, so only jumps need BookCustomerPosition. Name completion in the pick box
 * starts on the first key press, through the event filter.
 */
#include "appointments/tools/screens/CustomerLookupScreen.h"

#include "appointments/tools/CustomerLookup.h"
#include "core/AppContext.h"
#include "data/Connections.h"
#include "data/GridModel.h"
#include "platform/screens/NamedControls.h"
#include "widgets/screens/AutoComplete.h"
#include "widgets/screens/MakeTopmost.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace braidmere {

namespace {

// Indexed by Step below, so both lists must stay in the same order: step(Next) reads kSteps[2],
// which is CustomerStep::Next.
constexpr CustomerStep kSteps[] = {CustomerStep::First, CustomerStep::Previous, CustomerStep::Next,
                                   CustomerStep::Last};
enum Step { First, Previous, Next, Last };

} // namespace

CustomerLookupScreen::CustomerLookupScreen(QWidget* parent)
    : QDialog(parent)
    , m_rows(new GridModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Customer Appointment Lookup"));

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Find"));
    Text1 = named<QLineEdit>(this, QStringLiteral("Text1"));
    // Text1 only echoes the name last picked with Enter; the user types into DataCombo1.
    Text1->setReadOnly(true);
    DataCombo1 = named<QLineEdit>(this, QStringLiteral("DataCombo1"));
    m_names = new AutoComplete(this);
    m_names->setTableName(QStringLiteral("tbl_Appointments"));
    m_names->setFieldName(QStringLiteral("Customer"));
    // The completer is tied to DataCombo1 and to the Customer column of tbl_Appointments, but it
    // is not initialised here.
    m_names->setTheTextbox(DataCombo1);
    // The names are looked up on a connection of their own, opened at the first key typed into the box:
    // opening the screen reads one customer, not the database's schema a second time.
    DataCombo1->installEventFilter(this);
    lblLabels0 = namedLabel(this, arrayName("lblLabels", 0), QStringLiteral("Customer:"), DataCombo1);
    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    grdDataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPalette lightYellow = grdDataGrid->palette();
    // Only the Base role is changed, so text and selection colours keep the style's defaults.
    lightYellow.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    grdDataGrid->setPalette(lightYellow);
    grdDataGridCaption = namedLabel(this, QStringLiteral("grdDataGridCaption"),
                                    QStringLiteral("Customer Lookup"), grdDataGrid);
    grdDataGridCaption->setAlignment(Qt::AlignCenter);
    grdDataGridCaption->setFrameShape(QFrame::Panel);
    // Its columns and their kinds as it is built: a customer shown only reads the rows.
    m_rows->setTables({QStringLiteral("tbl_Appointments")});
    QList<GridModel::Column> columns;
    for (const QString& name : CustomerAppointmentColumns())
        columns.append({.name = name});
    m_rows->setColumns(std::move(columns));
    grdDataGrid->setModel(m_rows);

    picButtons = named<QWidget>(this, QStringLiteral("picButtons"));
    cmdRefresh = namedButton(picButtons, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh"));
    cmdClose = namedButton(picButtons, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    auto* buttons = new QHBoxLayout(picButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);
    buttons->addStretch();
    picStatBox = named<QWidget>(this, QStringLiteral("picStatBox"));
    cmdFirst = namedButton(picStatBox, QStringLiteral("cmdFirst"), QStringLiteral("|<"));
    cmdPrevious = namedButton(picStatBox, QStringLiteral("cmdPrevious"), QStringLiteral("<"));
    lblStatus = namedLabel(picStatBox, QStringLiteral("lblStatus"), {});
    cmdNext = namedButton(picStatBox, QStringLiteral("cmdNext"), QStringLiteral(">"));
    cmdLast = namedButton(picStatBox, QStringLiteral("cmdLast"), QStringLiteral(">|"));
    auto* status = new QHBoxLayout(picStatBox);
    status->setContentsMargins(0, 0, 0, 0);
    status->addWidget(cmdFirst);
    status->addWidget(cmdPrevious);
    // The status label takes the spare width between the two pairs of arrow buttons.
    status->addWidget(lblStatus, 1);
    status->addWidget(cmdNext);
    status->addWidget(cmdLast);

    connect(Command1, &QPushButton::clicked, this, &CustomerLookupScreen::find);
    // Enter shows the typed name; the name is not checked against the book before showCustomer
    // runs its query.
    connect(DataCombo1, &QLineEdit::returnPressed, this, &CustomerLookupScreen::picked);
    connect(cmdRefresh, &QPushButton::clicked, this, &CustomerLookupScreen::refresh);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdFirst, &QPushButton::clicked, this, [this] { step(First); });
    connect(cmdPrevious, &QPushButton::clicked, this, [this] { step(Previous); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { step(Next); });
    connect(cmdLast, &QPushButton::clicked, this, [this] { step(Last); });

    auto* pick = new QHBoxLayout;
    pick->addWidget(Command1);
    pick->addWidget(lblLabels0);
    pick->addWidget(DataCombo1, 1);
    pick->addWidget(Text1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pick);
    layout->addWidget(grdDataGridCaption);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(picButtons);
    layout->addWidget(picStatBox);
}

void CustomerLookupScreen::load() {
    // Opening starts at the first customer; on an empty book step() clears the screen without a
    // message, because m_customer is still empty.
    step(First);
}

void CustomerLookupScreen::setVisible(bool visible) {
    // Each opening puts the look-up in front of the program's other windows, just before it appears.
    if (visible && isHidden())
        MakeTopmost(*this);
    QDialog::setVisible(visible);
}

void CustomerLookupScreen::refresh() {
    // The customer shown may have no appointments left: then the first customer.
    showCustomer(m_customer);
    // This also covers an empty customer: showCustomer clears the grid, the count is 0 and the
    // first customer is shown.
    if (m_rows->rowCount() == 0)
        step(First);
}

void CustomerLookupScreen::showCustomer(const QString& customer, std::optional<qint64> position) {
    m_customer = customer;
    // The position is reset before anything can fail, so after a failed read m_position is 0 and
    // the next Next or Previous recounts instead of adding to a stale place.
    m_position = 0;
    if (customer.isEmpty()) {
        m_rows->clearRows();
        lblStatus->clear();
        return;
    }
    // The customer's name is the query's only bound parameter.
    if (const Result<void> read = m_rows->setQuery({CustomerAppointmentsSql(), {customer}}); !read) {
        app().prompts().inform(read.error());
        return;
    }
    if (!position) {
        // No position given means a jump (pick, Find, Refresh or Last), so the place is counted in
        // the book; a count error blanks the status while the grid keeps the rows already read.
        const Result<qint64> counted = BookCustomerPosition(customer);
        if (!counted) {
            app().prompts().inform(counted.error());
            lblStatus->clear();
            return;
        }
        position = counted.value();
    }
    m_position = *position;
    // For example, the third customer in name order shows "Record: 3".
    lblStatus->setText(QStringLiteral("Record: %1").arg(m_position));
}

void CustomerLookupScreen::picked() {
    // Surrounding spaces are dropped before the name is shown and echoed; blank input is ignored.
    const QString typed = DataCombo1->text().trimmed();
    if (typed.isEmpty())
        return;
    showCustomer(typed);
    Text1->setText(typed);
}

void CustomerLookupScreen::find() {
    const std::optional<QString> typed =
        app().prompts().input({.prompt = QStringLiteral("Enter Customer Name"),
                               .title = QStringLiteral("Find Customer By LastName")});
    // nullopt means the input prompt was cancelled, and then nothing changes.
    if (!typed)
        return;
    // The result is an error, no match, or the customer it matched; that matched name, not the
    // text typed, is what gets shown.
    const Result<std::optional<QString>> found = FindBookCustomer(*typed);
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        app().prompts().message({.text = QStringLiteral("No results found for \"%1\".").arg(*typed),
                                 .title = windowTitle(),
                                 .icon = PromptIcon::Information});
        return;
    }
    showCustomer(*found.value());
}

void CustomerLookupScreen::step(int kind) {
    // kind must be one of Step's values, since it indexes kSteps directly. Any read error is shown
    // as "You have no records.", not as the error's own text.
    Result<std::optional<QString>> to = StepBookCustomer(kSteps[kind], m_customer);
    if (!to) {
        app().prompts().inform(QStringLiteral("You have no records."));
        return;
    }
    // At an end, Next or Previous finds nothing; with a customer shown, the screen beeps and keeps
    // that customer and its place.
    if (!to.value() && (kind == Next || kind == Previous) && !m_customer.isEmpty()) {
        QApplication::beep(); // at the end: stay on the last (or the first)
    } else if (!to.value()) {
        // No customer at all: an empty book, or a book emptied since.
        if (kind != First || !m_customer.isEmpty())
            app().prompts().inform(QStringLiteral("You have no records."));
        // Clearing the customer also resets the position to 0, and the return skips clearing the
        // pick box.
        showCustomer({});
        return;
    } else {
        // A step from a known place is counted here; First is the first, Last is counted.
        std::optional<qint64> position;
        // Worked counts: from Record: 5, Next gives 6 and Previous gives 4 without a count.
        // Previous from 1, or any step after a failed read (position 0), leaves the position
        // empty, so showCustomer counts it.
        if (kind == First)
            position = 1;
        else if (m_position > 0 && kind == Next)
            position = m_position + 1;
        else if (m_position > 1 && kind == Previous)
            position = m_position - 1;
        showCustomer(*to.value(), position);
    }
    // After every step that shows or keeps a customer the typed text is cleared; clear() is
    // skipped when the box is already empty.
    if (!DataCombo1->text().isEmpty())
        DataCombo1->clear();
}

bool CustomerLookupScreen::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses into DataCombo1 count, and only until the first one.
    if (watched == DataCombo1 && event->type() == QEvent::KeyPress && !m_namesOpened) {
        m_namesOpened = true; // once: a failure is told once, not at every key
        m_names->Init();
    }
    // The event is never consumed here, so the key that opens the completer still reaches the box.
    return QDialog::eventFilter(watched, event);
}

void CustomerLookupScreen::keyPressEvent(QKeyEvent* event) {
    // This is an exact comparison: Ctrl together with Shift or Alt counts as no Ctrl, so Up then
    // means Previous.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        return;
    case Qt::Key_Home:
        step(First);
        return;
    case Qt::Key_End:
        step(Last);
        return;
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        // Ctrl+Up and Ctrl+PageUp jump to the first customer, and Ctrl+Down and Ctrl+PageDown jump
        // to the last.
        step(ctrl ? First : Previous);
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        step(ctrl ? Last : Next);
        return;
    default:
        // Any other key gets QDialog's default handling.
        QDialog::keyPressEvent(event);
    }
}

} // namespace braidmere
