/*
 * Books one appointment into the book cell the dialog was opened on, or hands the same entries to
 * the series dialog. load fills the service and employee lists and shows the cell's day, staff
 * member and time. Typing in the customer box searches customers as the user types, and choosing
 * one copies the name and phone into the entries. make and recurring both first run fillDefaults
 * and then the tanning check, and only then read the entries. A successful booking sets the shared
 * book-changed flag, refreshes the open books and closes the dialog.
 */
#include "appointments/screens/MakeAppointmentDialog.h"

#include "appointments/screens/AppointmentBooks.h"
#include "core/AppContext.h"
#include "core/LeadingNumber.h"
#include "core/ScreenNames.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "widgets/screens/MakeTopmost.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace braidmere {

namespace {

// The most customers one search asks for, passed as the limit to CustomersStartingWith.
constexpr int kCustomersListed = 30;

const QString kTanningHelp = QStringLiteral("Enter tanning to tasks for an 15 min interval(This is an "
                                            "optional field if you need to track tanning times). "
                                            "Using the drop down list under appointment is for, choose "
                                            "tanning times from 1-30 min. The time will move to "
                                            "the second text box next to it. You can also manually enter the "
                                            "tanning time if you wish into the second "
                                            "textbox. Complete the creating of the appointment.\r\n"
                                            "Click Tanning button to find the totals of all the tanning "
                                            "times, and appointments for your customer which "
                                            "will appear on a report. Follow the instructions on the tanning "
                                            "screen to search for any individual customer "
                                            "by a range of dates, or one date.");

// Builds the free-text help from separate lines joined with CRLF.
QString makeFreeTextHelp() {
    const char* const lines[] = {
        "Added Feature for appointments of 30 min or more:",
        "Free text up to 50 characters now available under first appointment cell with Phone #",
        "1. A Phone Number can be inserted for the customer",
        "2. It can be used to create multiple appointments in any one appointment block of time (double book "
        "if you "
        "do not want to use a separate column for this).",
        "Example:You do not have Color and Cut previously added to Tasks ie Services.When setting up "
        "appointment "
        "book-Enter 1 hour block as the name of the service and 60 minutes for the length of the service. "
        "This will "
        "block out one hour for any appointment.",
        "When a customer arrives and wants the Color and Cut, Enter Customer, then the 1 hour block when "
        "making the "
        "appointment, then type in the services Color-Cut for this customer to Free Text field.",
    };
    QStringList text;
    for (const char* line : lines)
        text << QString::fromLatin1(line);
    return text.join(QStringLiteral("\r\n"));
}

const QString kDayOffHelp = QStringLiteral(
    "If you need to set a day off for employee or time in or out, \r"
    "enter the employee name from the blue drop down box or type in the name of the Employee Or Room.");

// The number the tanning text begins with; 0 when it begins with none; nothing when it is longer than
// minutes can be (it is said, never cut to its first digits).
std::optional<int> leadingNumber(const QString& text) {
    // Only the leading digits are taken, with no sign and no fraction part.
    const QString digits = LeadingNumberText(text, {.sign = false, .fraction = false});
    // The text is refused only for length, not for range: "1234567" has seven digits and gives
    // nothing, while "45" passes as 45.
    if (digits.size() > 6)
        return std::nullopt;
    return digits.isEmpty() ? 0 : digits.toInt();
}

const QString kTanTooLong = QStringLiteral("The Tanning Time is too long. Enter the minutes, 1 to 30.");

// Says so when the tanning time cannot be stored as typed.
bool tanningFits(const QLineEdit* box) {
    // This tests whether a value is present, not its size, so a tanning time of 0 or an empty box
    // passes here.
    if (leadingNumber(box->text()))
        return true;
    app().prompts().inform(kTanTooLong);
    return false;
}

} // namespace

MakeAppointmentDialog::MakeAppointmentDialog(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Braidmere Create Appointments"));
    // Each opening gets a fresh dialog, so no entries carry over from the last booking.
    setAttribute(Qt::WA_DeleteOnClose); // each opening starts from empty boxes

    Frame2 = named<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("Customer Name"));
    DataCombo2 = named<QComboBox>(this, QStringLiteral("DataCombo2"));
    DataCombo2->setEditable(true);
    // NoInsert keeps typed text out of the list, which holds only search results.
    DataCombo2->setInsertPolicy(QComboBox::NoInsert);
    txtAppointmentFor = named<QLineEdit>(this, QStringLiteral("txtAppointmentFor"));
    CmdWalkIn = namedButton(this, QStringLiteral("CmdWalkIn"), QStringLiteral("Walk In"));
    auto* customer = new QGridLayout(Frame2);
    customer->addWidget(DataCombo2, 0, 0, 1, 2);
    customer->addWidget(txtAppointmentFor, 1, 0);
    customer->addWidget(CmdWalkIn, 1, 1);

    Frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Make an Appointment With"));
    lblEmployee = named<QLabel>(this, QStringLiteral("lblEmployee"));
    DataCombo3 = named<QComboBox>(this, QStringLiteral("DataCombo3"));
    auto* employeesLabel = named<QLabel>(this, QStringLiteral("Text4"), QStringLiteral("Employees"));
    employeesLabel->setStyleSheet(QStringLiteral("background-color: #DAE4FC"));
    Picture4 = appointmentbooks::helpPicture(this, QStringLiteral("Picture4"));
    auto* employee = new QGridLayout(Frame1);
    employee->addWidget(lblEmployee, 0, 0, 1, 3);
    employee->addWidget(employeesLabel, 1, 0);
    employee->addWidget(DataCombo3, 1, 1);
    employee->addWidget(Picture4, 1, 2);

    Frame4 = named<QGroupBox>(this, QStringLiteral("Frame4"), QStringLiteral("Time of Appointment"));
    lblTime = named<QLabel>(this, QStringLiteral("lblTime"));
    (new QHBoxLayout(Frame4))->addWidget(lblTime);

    Frame3 =
        named<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("Service  ( Click drop down list)"));
    DataCombo1 = named<QComboBox>(this, QStringLiteral("DataCombo1"));
    DataCombo1->setEditable(true);
    DataCombo1->setInsertPolicy(QComboBox::NoInsert);
    TaskMake = named<QLineEdit>(this, QStringLiteral("TaskMake"));
    // TaskMake is read-only and just echoes the chosen service through the currentTextChanged
    // connection below.
    TaskMake->setReadOnly(true);
    TaskMake->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    Combo1 = named<QComboBox>(this, QStringLiteral("Combo1"));
    // Offers tanning times from 1 to 30 minutes; index -1 means none is chosen, so txtTanLength
    // starts empty.
    for (int m = 1; m <= 30; ++m)
        Combo1->addItem(QString::number(m));
    Combo1->setCurrentIndex(-1);
    txtTanLength = named<QLineEdit>(this, QStringLiteral("txtTanLength"));
    Picture1 = appointmentbooks::helpPicture(this, QStringLiteral("Picture1"));
    auto* service = new QGridLayout(Frame3);
    service->addWidget(DataCombo1, 0, 0, 1, 3);
    service->addWidget(TaskMake, 1, 0, 1, 3);
    service->addWidget(new QLabel(QStringLiteral("Tanning Time")), 2, 0);
    service->addWidget(Combo1, 2, 1);
    service->addWidget(txtTanLength, 2, 2);
    service->addWidget(new QLabel(QStringLiteral("in minutes")), 3, 2);
    service->addWidget(Picture1, 3, 0);

    Frame5 = named<QGroupBox>(this, QStringLiteral("Frame5"),
                              QStringLiteral("Additional Information/ Double Book-Free Text"));
    FldSimAppointment = named<QLineEdit>(this, QStringLiteral("FldSimAppointment"));
    // Limits the free text to 50 characters, as its help text promises.
    FldSimAppointment->setMaxLength(50);
    cmdclear = namedButton(this, QStringLiteral("cmdclear"), QStringLiteral("C"));
    Picture3 = appointmentbooks::helpPicture(this, QStringLiteral("Picture3"));
    auto* free = new QHBoxLayout(Frame5);
    free->addWidget(FldSimAppointment, 1);
    free->addWidget(cmdclear);
    free->addWidget(Picture3);

    cmdMake = namedButton(this, QStringLiteral("cmdMake"), QStringLiteral("&Make"));
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("&Recurring"));
    cmdCancel = namedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel-Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdMake);
    buttons->addWidget(Command1);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {Frame2, Frame1, Frame4, Frame3, Frame5})
        layout->addWidget(w);
    layout->addLayout(buttons);

    // textEdited fires only on user typing, so setEditText inside searchCustomers does not start
    // the search again.
    connect(DataCombo2->lineEdit(), &QLineEdit::textEdited, this, &MakeAppointmentDialog::searchCustomers);
    connect(DataCombo2, &QComboBox::activated, this, &MakeAppointmentDialog::chooseCustomer);
    connect(CmdWalkIn, &QPushButton::clicked, this,
            [this] { txtAppointmentFor->setText(QStringLiteral("Walk In")); });
    connect(DataCombo3, &QComboBox::textActivated, this, [this](const QString& text) {
        txtAppointmentFor->setText(text);
        txtAppointmentFor->setStyleSheet(QStringLiteral("background-color: #DAE4FC"));
        // Choosing an employee replaces the customer name with that staff member for days off or
        // time in or out.
        FldSimAppointment->clear(); // no phone for a staff member
    });
    connect(DataCombo1, &QComboBox::currentTextChanged, TaskMake, &QLineEdit::setText);
    connect(Combo1, &QComboBox::currentTextChanged, txtTanLength, &QLineEdit::setText);
    connect(cmdclear, &QPushButton::clicked, FldSimAppointment, &QLineEdit::clear);
    connect(cmdMake, &QPushButton::clicked, this, &MakeAppointmentDialog::make);
    connect(Command1, &QPushButton::clicked, this, &MakeAppointmentDialog::recurring);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture1, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {kTanningHelp, QStringLiteral("Enter Tanning "), PromptButton::Ok, PromptIcon::Warning});
    });
    connect(Picture3, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {makeFreeTextHelp(), QStringLiteral("Free Text "), PromptButton::Ok, PromptIcon::Warning});
    });
    connect(Picture4, &QToolButton::clicked, this, [] { app().prompts().inform(kDayOffHelp); });
    // The Recurring button is enabled only when the series screen is registered, because recurring
    // opens it by that name.
    Command1->setEnabled(ScreenRegistry::instance().isRegistered(screens::frmrecurring));
}

void MakeAppointmentDialog::setCell(const BookCell& cell) {
    m_cell = cell;
}

// Gives the cell's date in month/day/year form; RecurringDialog::load copies it into its start
// date.
QString MakeAppointmentDialog::st() const {
    return m_cell.date.toString(QStringLiteral("MM/dd/yyyy"));
}

void MakeAppointmentDialog::load() {
    MakeTopmost(*this);
    txtAppointmentFor->clear();
    DataCombo1->clear();
    // If the lookup fails, the service list stays empty and no error is shown.
    if (Result<QStringList> tasks = appts::TaskNames(); tasks)
        DataCombo1->addItems(tasks.value());
    // Clearing the selection and the edit text means no service is chosen until the user picks
    // one, which also empties TaskMake.
    DataCombo1->setCurrentIndex(-1);
    DataCombo1->setEditText({});
    DataCombo3->clear();
    if (const Result<QStringList> employees = appts::EmployeeNames(); employees)
        DataCombo3->addItems(employees.value());
    DataCombo3->setCurrentIndex(-1);
    DataCombo2->clear();
    DataCombo2->setEditText({});
    // Combo1 is at index -1 here, so this empties the tanning length.
    txtTanLength->setText(Combo1->currentText());
    Frame1->setTitle(QStringLiteral("Make an appointment on ") + st());
    lblEmployee->setText(m_cell.employee);
    // The start time comes from the cell's book row, the same way entries() gets startMinutes.
    lblTime->setText(book::label(book::minutesOfRow(m_cell.bookRow)));
}

void MakeAppointmentDialog::searchCustomers(const QString& typed) {
    // The customers whose last name starts with what was typed, a page at a time, from the name index.
    const QString text = typed.trimmed();
    // Signals are blocked while the list is rebuilt, so removing and adding items does not fire
    // the combo's connected slots.
    DataCombo2->blockSignals(true);
    // Removing every item also clears the edit text, so setEditText later puts back what the user
    // typed.
    while (DataCombo2->count() > 0)
        DataCombo2->removeItem(0);
    if (!text.isEmpty()) {
        if (const Result<QList<appts::BookingCustomer>> customers =
                appts::CustomersStartingWith(text, kCustomersListed)) {
            for (const appts::BookingCustomer& c : customers.value())
                DataCombo2->addItem(c.lastName + u' ' + c.firstName, c.phone);
        }
    }
    DataCombo2->setCurrentIndex(-1);
    DataCombo2->setEditText(typed);
    DataCombo2->blockSignals(false);
    // Until a customer is chosen from the list, the typed text itself is the customer name.
    txtAppointmentFor->setText(typed.trimmed());
}

void MakeAppointmentDialog::chooseCustomer(int index) {
    // An index of -1 means no list item was chosen.
    if (index < 0)
        return;
    txtAppointmentFor->setText(DataCombo2->itemText(index).trimmed());
    txtAppointmentFor->setStyleSheet(QStringLiteral("background-color: #FFFFFF"));
    FldSimAppointment->setText(DataCombo2->itemData(index).toString());
}

void MakeAppointmentDialog::fillDefaults() {
    // A blank free text becomes the kNoFreeText placeholder, shown in grey, so the booking never
    // stores an empty free text.
    if (FldSimAppointment->text().trimmed().isEmpty()) {
        FldSimAppointment->setText(appts::kNoFreeText);
        FldSimAppointment->setStyleSheet(QStringLiteral("color: #C0C0C0"));
    }
    FldSimAppointment->setCursorPosition(int(FldSimAppointment->text().size()));
    // An empty tanning box becomes "0", which passes the tanning check and is stored as 0.
    if (txtTanLength->text().trimmed().isEmpty())
        txtTanLength->setText(QStringLiteral("0"));
}

appts::NewAppointment MakeAppointmentDialog::entries() const {
    appts::NewAppointment a;
    a.employee = lblEmployee->text().trimmed();
    a.date = m_cell.date;
    a.startMinutes = book::minutesOfRow(m_cell.bookRow);
    a.customer = txtAppointmentFor->text().trimmed();
    a.task = DataCombo1->currentText().trimmed();
    a.freeText = FldSimAppointment->text().trimmed();
    // The tanning check has already run in make and recurring; value_or(0) covers a call from the
    // series dialog that skips it.
    a.tanLength = leadingNumber(txtTanLength->text()).value_or(0);
    return a;
}

void MakeAppointmentDialog::make() {
    fillDefaults();
    // fillDefaults has to run first, so the check and entries() see the filled-in placeholder and
    // the zero.
    if (!tanningFits(txtTanLength))
        return;
    const appts::NewAppointment a = entries();
    const Result<qint64> booked = appts::BookAppointment(a);
    if (!booked) {
        // The entries stay, so another service can be chosen.
        app().prompts().inform(booked.error());
        return;
    }
    // The flag is set before the refresh, so the books and any screen waiting on the flag see this
    // booking.
    app().setApptBookChanged(true);
    appointmentbooks::refreshOpenBooks(a.employee, a.date);
    close();
}

void MakeAppointmentDialog::recurring() {
    // The series dialog reads entries() from this still-open dialog, so the defaults and the
    // tanning check must be applied before it opens.
    fillDefaults();
    if (!tanningFits(txtTanLength))
        return;
    ScreenRegistry::instance().showModal(screens::frmrecurring);
    // The series dialog sets this flag when it books. A set flag here means the series was
    // written: the flag is cleared and this dialog closes. If the series was cancelled, the
    // entries stay open for another try.
    if (app().apptBookChanged()) {
        app().setApptBookChanged(false);
        close();
    }
}

} // namespace braidmere
