/*
 * Acts on one booked cell of a book: load() looks the appointment up by the cell's id, which
 * setCell must have given, and fills the labels and the free text. Confirm and Undo Confirm set
 * the completed state, EDIT saves the free text, Delete removes the appointment and, if chosen,
 * its later recurring occurrences, and Clear All empties the staff member's whole day. Each write
 * marks the application's book as changed; a failure is shown and keeps the dialog open, while
 * success refreshes the open books and closes.
 */
#include "appointments/screens/EditAppointmentDialog.h"

#include "appointments/AppointmentRecords.h"
#include "appointments/screens/AppointmentBooks.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/TimeOfDay.h"
#include "platform/screens/NamedControls.h"
#include "users/Auth.h"
#include "users/RightsArea.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Shown by the help button beside the staff name, with the prompt's default title and buttons.
const QString kSeriesHelp =
    QStringLiteral("If you book for more than one year, you will need to delete each year "
                   "individually. Or use the managers screen to remove.");

// The lines are joined by CR LF, with none after the last.
QString editFreeTextHelp() {
    return QStringList{
        QStringLiteral("You can edit the free text to this box, up to 50 characters for appointments of "
                       "30 min or more."),
        QStringLiteral("The information will appear directly below the Customers name"),
        QStringLiteral("and service scheduled. You can still drag and drop the appointment"),
        QStringLiteral("and create recurring appointments with the free text.EDIT"),
        QStringLiteral("the free text cell by double clicking on the appointment and then clicking "
                       "the EDIT"),
        QStringLiteral("button which will close the screen and save the edit.")}
        .join(QStringLiteral("\r\n"));
}

} // namespace

EditAppointmentDialog::EditAppointmentDialog(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    // The grey background applies to the widget with that object name and to every group box
    // inside it.
    setStyleSheet(QStringLiteral("QWidget#frmEditAppt, QGroupBox { background-color: #C0C0C0 }"));

    Frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Make an Appointment With"));
    lblEmployee = named<QLabel>(this, QStringLiteral("lblEmployee"));
    Picture1 = appointmentbooks::helpPicture(this, QStringLiteral("Picture1"));
    auto* employee = new QHBoxLayout(Frame1);
    employee->addWidget(lblEmployee, 1);
    employee->addWidget(Picture1);
    Frame2 = named<QGroupBox>(this, QStringLiteral("Frame2"), QStringLiteral("Customer Name"));
    txtAppointmentFor = named<QLineEdit>(this, QStringLiteral("txtAppointmentFor"));
    txtAppointmentFor->setReadOnly(true);
    txtAppointmentFor->setStyleSheet(QStringLiteral("background-color: #E0E0E0"));
    (new QHBoxLayout(Frame2))->addWidget(txtAppointmentFor);
    Frame4 = named<QGroupBox>(this, QStringLiteral("Frame4"), QStringLiteral("Time of Appointment"));
    lblTime = named<QLabel>(this, QStringLiteral("lblTime"));
    (new QHBoxLayout(Frame4))->addWidget(lblTime);
    Frame5 = named<QGroupBox>(this, QStringLiteral("Frame5"),
                              QStringLiteral("Additional Information/ Double Book"));
    FldSimAppointment = named<QLineEdit>(this, QStringLiteral("FldSimAppointment"));
    // QLineEdit caps both typing and setText at 50 characters, so a longer stored free text shows
    // cut to 50.
    FldSimAppointment->setMaxLength(50);
    cmdclear = namedButton(this, QStringLiteral("cmdclear"), QStringLiteral("C"));
    cmdclear->setToolTip(QStringLiteral("Clear Free Textbox"));
    Picture2 = appointmentbooks::helpPicture(this, QStringLiteral("Picture2"));
    auto* free = new QHBoxLayout(Frame5);
    free->addWidget(FldSimAppointment, 1);
    free->addWidget(cmdclear);
    free->addWidget(Picture2);

    cmdDelete = namedButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdKept = namedButton(this, QStringLiteral("cmdKept"), QStringLiteral("Confirm"));
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("Clear All"));
    cmdCancel = namedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"));
    // Escape presses Cancel, which closes the dialog without writing.
    cmdCancel->setShortcut(Qt::Key_Escape);
    CmdEditDB = namedButton(this, QStringLiteral("CmdEditDB"), QStringLiteral("   EDIT   Free Text"));
    Check1 = named<QCheckBox>(this, QStringLiteral("Check1"), QStringLiteral("Undo Confirm"));
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdDelete, cmdKept, Command2, cmdCancel, CmdEditDB}) {
        b->setStyleSheet(QStringLiteral("background-color: #FFFFFF"));
        buttons->addWidget(b);
    }

    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {Frame1, Frame2, Frame4, Frame5})
        layout->addWidget(w);
    layout->addLayout(buttons);
    layout->addWidget(Check1);

    connect(cmdKept, &QPushButton::clicked, this, [this] { setCompleted(true); });
    // Undo Confirm writes not completed on every click, whatever the box's checked state.
    connect(Check1, &QCheckBox::clicked, this, [this] { setCompleted(false); });
    connect(CmdEditDB, &QPushButton::clicked, this, &EditAppointmentDialog::editFreeText);
    connect(cmdDelete, &QPushButton::clicked, this, &EditAppointmentDialog::deleteAppointment);
    connect(Command2, &QPushButton::clicked, this, &EditAppointmentDialog::clearAll);
    connect(cmdclear, &QPushButton::clicked, FldSimAppointment, &QLineEdit::clear);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture1, &QToolButton::clicked, this, [] { app().prompts().message({kSeriesHelp}); });
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message({editFreeTextHelp(),
                                 QStringLiteral("Edit Additonal Info/Double Book-Free Text"),
                                 PromptButton::Ok, PromptIcon::Warning});
    });
}

void EditAppointmentDialog::load() {
    Frame1->setTitle(QStringLiteral("Make an appointment on ") + dates::toUs(m_cell.date));
    // Reset first so nothing from a previous load remains.
    m_appointment = {};
    const Result<std::optional<Appointment>> found = appts::FindAppointment(m_cell.appointment);
    if (!found || !found.value()) {
        // Gone since the book was filled: nothing to act on.
        m_appointment.id = m_cell.appointment;
        for (QPushButton* b : {cmdKept, CmdEditDB, cmdDelete})
            b->setEnabled(false);
        Check1->setEnabled(false);
        return;
    }
    m_appointment = *found.value();
    lblEmployee->setText(m_appointment.employee);
    // The time label uses the start minutes when the record has them, else its stored start text.
    lblTime->setText(m_appointment.startMinutes ? timeofday::label(*m_appointment.startMinutes)
                                                : m_appointment.startTime);
    FldSimAppointment->setText(m_appointment.freeText);
    // A mark length shows only the task; any other shows the customer and the task joined by a
    // hyphen.
    txtAppointmentFor->setText(book::isMark(m_appointment.length)
                                   ? m_appointment.task
                                   : m_appointment.customer + u'-' + m_appointment.task);
}

void EditAppointmentDialog::finish() {
    // Only the books showing this staff member and date are read again, then the dialog closes.
    appointmentbooks::refreshOpenBooks(m_appointment.employee, m_appointment.date);
    close();
}

void EditAppointmentDialog::setCompleted(bool complete) {
    // The changed flag is set before the write, so a failed write still marks the book changed.
    // The current free text goes with the completed state.
    app().setApptBookChanged(true);
    const Result<void> done = appts::SetCompleted(m_appointment.id, complete, FldSimAppointment->text());
    if (!done) {
        app().prompts().fixedError(done.error());
        return;
    }
    finish();
}

void EditAppointmentDialog::editFreeText() {
    // Blank or whitespace-only text is replaced by appts::kNoFreeText shown in grey, so a blank
    // box stores that text instead.
    if (FldSimAppointment->text().trimmed().isEmpty()) {
        FldSimAppointment->setText(appts::kNoFreeText);
        FldSimAppointment->setStyleSheet(QStringLiteral("color: #C0C0C0"));
    }
    // The cursor moves to the end so the start of a long text does not stay scrolled out of view.
    FldSimAppointment->setCursorPosition(int(FldSimAppointment->text().size()));
    app().setApptBookChanged(true);
    const Result<void> done = appts::SetFreeText(m_appointment.id, FldSimAppointment->text());
    if (!done) {
        app().prompts().fixedError(done.error());
        return;
    }
    finish();
}

void EditAppointmentDialog::deleteAppointment() {
    // Deleting needs the deletes right; without it nothing changes.
    if (!Auth::RequireAccess(RightsArea::RestrictApptBookDeletes))
        return;
    app().setApptBookChanged(true);
    const Result<appts::LaterOccurrences> later = appts::FindLaterOccurrences(m_appointment);
    if (!later) {
        app().prompts().fixedError(later.error());
        return;
    }
    bool withLater = false;
    // With no later occurrences this appointment alone is deleted without a question. Otherwise
    // Yes adds the later ones, No deletes only this one, and Cancel or a dismissed prompt stops
    // the delete.
    if (!later.value().ids.isEmpty()) {
        const qsizetype n = later.value().ids.size();
        const PromptButton answer = app().prompts().message(
            {QStringLiteral("Recurring appointments have been found for this customer in the future.\r\n"
                            "Do you want to delete the recurring appointments as well?\r\n") +
                 (n == 1 ? QStringLiteral("Yes deletes 1 later appointment with this one.")
                         : QStringLiteral("Yes deletes %1 later appointments with this one.").arg(n)),
             kCaption, PromptButton::Yes | PromptButton::No | PromptButton::Cancel, PromptIcon::Question});
        if (answer == PromptButton::Cancel || answer == PromptButton::None)
            return;
        withLater = answer == PromptButton::Yes;
    }
    Result<int> deleted =
        withLater ? appts::DeleteWithLaterOccurrences(m_appointment) : [this]() -> Result<int> {
        const Result<bool> gone = appts::DeleteAppointment(m_appointment.id);
        if (!gone)
            return Failure{gone.error()};
        // A single delete counts 1 when a row went and 0 when none did; only a failure is acted on
        // below.
        return gone.value() ? 1 : 0;
    }();
    if (!deleted) {
        app().prompts().fixedError(deleted.error());
        return;
    }
    close();
    // Every column the delete touched is read again, so no stale free cell is left to book twice.
    appointmentbooks::refreshAfterDelete();
}

void EditAppointmentDialog::clearAll() {
    if (!Auth::RequireAccess(RightsArea::RestrictApptBookDeletes))
        return;
    // The shown staff name is used when not blank, else the cell's, so a dialog whose appointment
    // could not be found can still clear that day.
    const QString employee =
        lblEmployee->text().trimmed().isEmpty() ? m_cell.employee : lblEmployee->text().trimmed();
    // Only Yes goes on; No or a dismissed prompt leaves the day as it is.
    if (app().prompts().message(
            {QStringLiteral("Are You Sure You Want To Delete All The Appointments Scheduled Today "
                            "For '") +
                 employee + QStringLiteral("' on '") + dates::toUs(m_cell.date) + QStringLiteral("'?"),
             {},
             PromptButton::Yes | PromptButton::No}) != PromptButton::Yes)
        return;
    const Result<int> cleared = appts::ClearDay(employee, m_cell.date);
    if (!cleared) {
        app().prompts().fixedError(cleared.error());
        return;
    }
    // Closed before the books are refreshed, as after a delete.
    close();
    appointmentbooks::refreshAfterDelete();
}

} // namespace braidmere
