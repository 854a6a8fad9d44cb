/*
 * Books a repeating series of appointments, using the entries of the open make-appointment dialog.
 * load copies that dialog's start time and date into its boxes. make checks every field and turns
 * the chosen interval into a day step. It then gets the occurrence dates from the start date, the
 * step and the count, and refuses the whole series if CheckRecurringConflicts reports any
 * conflict. It books the series, reports any dates that were skipped, sets the shared book-changed
 * flag and accepts. That flag is how MakeAppointmentDialog::recurring knows to close after this
 * modal returns.
 */
#include "appointments/screens/RecurringDialog.h"

#include "appointments/BookLayout.h"
#include "appointments/RecurringSeries.h"
#include "appointments/screens/AppointmentBooks.h"
#include "appointments/screens/MakeAppointmentDialog.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/ScreenNames.h"
#include "core/TimeOfDay.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace braidmere {

RecurringDialog::RecurringDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Recurring"));
    // Deleting on close means each opening starts again from the default interval and empty boxes.
    setAttribute(Qt::WA_DeleteOnClose); // each opening starts again with "Every 2 Weeks"

    txtDate = named<QLineEdit>(this, QStringLiteral("txtDate"));
    txttime = named<QLineEdit>(this, QStringLiteral("txttime"));
    txtNumber = named<QLineEdit>(this, QStringLiteral("txtNumber"));
    auto* starting = new QGroupBox(QStringLiteral("Starting on..."));
    auto* startingLayout = new QGridLayout(starting);
    startingLayout->addWidget(txtDate, 0, 0);
    startingLayout->addWidget(new QLabel(QStringLiteral("At")), 0, 1);
    startingLayout->addWidget(txttime, 0, 2);
    auto* count = new QGroupBox(QStringLiteral("For the next # of..."));
    auto* countLayout = new QGridLayout(count);
    countLayout->addWidget(txtNumber, 0, 0);
    countLayout->addWidget(new QLabel(QStringLiteral("Appointments ")), 0, 1);
    Picture6 = appointmentbooks::helpPicture(this, QStringLiteral("Picture6"));
    countLayout->addWidget(Picture6, 0, 2);

    auto* repeat = new QGroupBox(QStringLiteral("Set Future Appointments"));
    auto* repeatLayout = new QGridLayout(repeat);
    // Each entry pairs the member to fill with its object name and caption, so one loop builds the
    // eight buttons in rows 0 to 7.
    const std::pair<QRadioButton**, std::pair<const char*, const char*>> options[] = {
        {&optWeekly, {"optWeekly", "Weekly"}},
        {&optBiWeekly, {"optBiWeekly", "Every 2 Weeks"}},
        {&optTriWeekly, {"optTriWeekly", "Every 3 Weeks"}},
        {&optQuadWeekly, {"optQuadWeekly", "Every 4 Weeks"}},
        {&optSeptWeekly, {"optSeptWeekly", "Every 6 Weeks"}},
        {&optOctWeekly, {"optOctWeekly", "Every 8 Weeks"}},
        {&optNovWeekly, {"optNovWeekly", "Every 12 Weeks"}},
        {&optMonthly, {"optMonthly", "Monthly @ Date"}}};
    int row = 0;
    for (const auto& [member, texts] : options) {
        *member =
            named<QRadioButton>(this, QString::fromLatin1(texts.first), QString::fromLatin1(texts.second));
        repeatLayout->addWidget(*member, row++, 0);
    }
    // Every-2-weeks is checked by default; step() returns 14 for it.
    optBiWeekly->setChecked(true);
    repeatLayout->addWidget(new QLabel(QStringLiteral("<-How Appts are Scheduled")), 0, 1);
    Picture1 = appointmentbooks::helpPicture(this, QStringLiteral("Picture1"));
    Picture2 = appointmentbooks::helpPicture(this, QStringLiteral("Picture2"));
    repeatLayout->addWidget(Picture1, 1, 1);
    repeatLayout->addWidget(Picture2, 2, 1);

    cmdMake = namedButton(this, QStringLiteral("cmdMake"), QStringLiteral("&Make"));
    cmdCancel = namedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdMake);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(starting);
    layout->addWidget(count);
    layout->addWidget(repeat);
    layout->addLayout(buttons);

    connect(cmdMake, &QPushButton::clicked, this, &RecurringDialog::make);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(Picture1, &QToolButton::clicked, this, [] {
        app().prompts().inform(
            QStringLiteral("Monthly @ Date means that the exact date will be booked each month, "
                           "regardless of the day it falls on. If you need to book every 4 weeks "
                           "do not choose this option. "));
    });
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {QStringList{QStringLiteral("Appointments are scheduled by weeks so that"),
                         QStringLiteral("the appointment will always appear on the same day"),
                         QStringLiteral("of the week. So 12 Weeks is not 90 days but 84 days or 12 "),
                         QStringLiteral("WEEKS from the last appointment. This is to prevent appointments"),
                         QStringLiteral("from appearing on a day you would not be scheduling.")}
                 .join(QStringLiteral("\r\n")),
             QStringLiteral("Recurring Appointments"), PromptButton::Ok, PromptIcon::Information});
    });
    connect(Picture6, &QToolButton::clicked, this, [] {
        app().prompts().inform(QStringLiteral("Appointments are booked weekly for X number of weeks that you "
                                              "enter. If you book bi- weekly, then you "
                                              "will be setting X number of bi-weekly appointments. The same "
                                              "applies to every 3-4 week appointments "
                                              "booked."));
    });
}

// Returns the first open make-appointment dialog, or nullptr when none is open or the open one is
// another type.
MakeAppointmentDialog* RecurringDialog::makeDialog() const {
    const QList<QWidget*> open = ScreenRegistry::instance().openInstances(screens::frmMakeAppt);
    return open.isEmpty() ? nullptr : qobject_cast<MakeAppointmentDialog*>(open.first());
}

void RecurringDialog::load() {
    // With no make dialog open, the boxes stay empty and make() later does nothing.
    if (MakeAppointmentDialog* make = makeDialog()) {
        txttime->setText(book::label(book::minutesOfRow(make->cell().bookRow)));
        txtDate->setText(make->st());
    }
}

// Turns the checked option into days between occurrences: Every 6 Weeks gives 42. Monthly gives
// the appts::kMonthly marker, and 14 is used if nothing is checked.
int RecurringDialog::step() const {
    const std::pair<QRadioButton*, int> steps[] = {
        {optWeekly, 7},      {optBiWeekly, 14},  {optTriWeekly, 21}, {optQuadWeekly, 28},
        {optSeptWeekly, 42}, {optOctWeekly, 56}, {optNovWeekly, 84}, {optMonthly, appts::kMonthly}};
    for (const auto& [option, days] : steps) {
        if (option->isChecked())
            return days;
    }
    return 14;
}

void RecurringDialog::make() {
    MakeAppointmentDialog* make = makeDialog();
    if (!make)
        return;
    appts::NewAppointment a = make->entries();
    Prompts& prompts = app().prompts();
    // The checks run in this order, and only the first one that fails is shown before make
    // returns.
    const std::pair<bool, const char*> checks[] = {
        {a.employee.isEmpty(), "There must be a valid employee selected first."},
        {a.customer.isEmpty(), "There must be a valid customer name selected first."},
        {a.task.isEmpty(), "There must be a valid task selected first."},
        {make->lblTime->text().trimmed().isEmpty(), "There must be a valid appointment time selected first."},
        {txtNumber->text().trimmed().isEmpty(),
         "There must be a valid number to make appointments . Enter a number"},
        {!dates::parse(txtDate->text().trimmed()),
         "You must select a valid date for appointment to begin on."},
        {!timeofday::parseMinutes(txttime->text()), "You must select a valid appointment time."},
    };
    for (const auto& [failed, message] : checks) {
        if (failed) {
            prompts.inform(QString::fromLatin1(message));
            return;
        }
    }
    // The count is checked for being present above and parsed here, and its own error message is
    // shown if parsing fails.
    const Result<int> count = appts::ParseSeriesCount(txtNumber->text());
    if (!count) {
        prompts.inform(count.error());
        return;
    }
    const Result<std::optional<int>> length = appts::TaskLength(a.task);
    // A task with no stored length gives an empty optional; it is refused with kNeedService rather
    // than with a lookup error.
    if (!length || !length.value()) {
        prompts.inform(length ? appts::kNeedService : length.error());
        return;
    }
    // The typed time replaces the cell's start time, so the series can start at another time than
    // the cell; parseMinutes already succeeded above.
    a.startMinutes = *timeofday::parseMinutes(txttime->text());
    if (!book::startsInBook(a.startMinutes)) {
        prompts.inform(book::outsideHoursText());
        txttime->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Each date comes from the start date, the step and the count: a weekly series of 3 from a
    // Monday gives three Mondays.
    const QList<QDate> occurrences =
        appts::SeriesDates(*dates::parse(txtDate->text().trimmed()), step(), count.value());

    const Result<std::optional<appts::SeriesConflict>> conflict =
        appts::CheckRecurringConflicts(a.employee, occurrences, a.startMinutes, *length.value());
    if (!conflict) {
        prompts.fixedError(conflict.error());
        return;
    }
    // Any conflict refuses the whole series; each message is shown in turn and nothing is written.
    if (conflict.value()) {
        for (const QString& message : conflict.value()->messages)
            prompts.inform(message);
        return;
    }
    const Result<appts::SeriesOutcome> booked = appts::BookSeries(a, *length.value(), occurrences);
    if (!booked) {
        // On failure no part of the series is written, and the dialog stays open.
        prompts.fixedError(QStringLiteral("The appointments could not be booked; none was written. ") +
                           booked.error());
        return;
    }
    // The start date box is set to the last booked date.
    txtDate->setText(dates::toUs(occurrences.last()));
    if (booked.value().skipped.isEmpty()) {
        prompts.inform(QStringLiteral("All appointments have been booked successfully!"));
    } else {
        QStringList skipped;
        for (const QDate& d : booked.value().skipped)
            skipped << dates::toUs(d);
        prompts.inform(
            QStringLiteral("%1 of %2 appointments have been booked. These dates were taken and were not "
                           "booked: %3")
                .arg(booked.value().booked.size())
                .arg(occurrences.size())
                .arg(skipped.join(QStringLiteral(", "))));
    }
    // The set flag tells MakeAppointmentDialog::recurring to close once this dialog is accepted.
    app().setApptBookChanged(true);
    appointmentbooks::refreshAllOpenBooks();
    accept();
}

} // namespace braidmere
