/*
 * Drives both ticket-list screens from one class, with the profile picking the object name, title,
 * labels and starting calendar day. connectDaySearch wires the calendar, the two date boxes, the
 * find and clear buttons and the grid, calling showDay for a clicked day and find for the range
 * button. Range and day listings fill separate grid models, both owned by the screen. Each listing
 * goes through list, which shows the grid before filling it.
 */
#include "reports/screens/TicketListScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/GridModel.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "reports/TicketLists.h"
#include "widgets/screens/DaySearch.h"

#include "ui_TicketListScreen.h"

#include <QCalendarWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace braidmere {

namespace {

// The range list's first twenty column widths, in twips.
constexpr int kTicketListTwips[] = {1065, 1455, 1815, 1905, 1665, 1720, 1230, 750,  1260, 795,
                                    1380, 1080, 1620, 900,  1350, 705,  1125, 1355, 1395, 1350};

} // namespace

TicketListScreen::TicketListScreen(Profile profile, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TicketListScreen>())
    , m_profile(profile) {
    ui->setupUi(this);
    restoreGivenNames(*this);

    KeepWideEnoughFor(*ui->Txtfields_48_, QStringLiteral("12/31/2026"));
    KeepWideEnoughFor(*ui->Txtfields_49_, QStringLiteral("12/31/2026"));

    if (profile == Profile::Invoices) {
        setObjectName(screens::frminvoicereport);
        // The calendar opens on the day it was designed on.
        ui->MonthView2->setSelectedDate(QDate(2002, 4, 10));
    } else {
        setObjectName(screens::Form10);
        setWindowTitle(QStringLiteral("Find by dates"));
        // The label is deleted and its ui pointer cleared, so nothing later reaches a freed
        // widget.
        delete ui->Label1;
        ui->Label1 = nullptr;
        ui->Label4->setObjectName(QStringLiteral("Label6"));
        ui->Label4->setText(QStringLiteral(
            " Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"));
    }

    // Both models are parented to the screen, which deletes them, and list hands one or the other
    // to the grid.
    m_rangeRows = new GridModel(this);
    m_dayRows = new GridModel(this);
    ui->MSHFlexGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { font-weight: bold; }"));
    connectDaySearch(
        {.calendar = *ui->MonthView2,
         .from = *ui->Txtfields_48_,
         .to = *ui->Txtfields_49_,
         .find = *ui->Command7,
         .clear = *ui->Command8,
         .grid = *ui->MSHFlexGrid1},
        *this, [this](QDate day) { showDay(day); }, [this] { find(); });
}

TicketListScreen::~TicketListScreen() = default;

void TicketListScreen::load() {
    // Only the find-by-dates profile moves the calendar to today; the invoices profile keeps the
    // day set in the constructor.
    if (m_profile == Profile::FindByDates)
        ui->MonthView2->setSelectedDate(app().clock().today());
    ui->MonthView2->show();
    ui->MSHFlexGrid1->show();
}

void TicketListScreen::find() {
    // Both boxes empty gets its own message. A single empty box, or one holding only blanks, fails
    // the date check below and is named as the start or end date.
    if (ui->Txtfields_48_->text().isEmpty() && ui->Txtfields_49_->text().isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates"));
        return;
    }
    QDate days[2];
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = i == 0 ? ui->Txtfields_48_ : ui->Txtfields_49_;
        const std::optional<QDate> day = dates::parse(box->text().trimmed());
        if (!day || !dates::isStorable(*day)) {
            app().prompts().message({.text = i == 0 ? QStringLiteral("Please enter a valid start date.")
                                                    : QStringLiteral("Please enter a valid end date."),
                                     .title = windowTitle(),
                                     .icon = PromptIcon::Warning});
            box->setFocus();
            box->selectAll();
            return;
        }
        days[i] = *day;
    }
    // A listing that fails stops here, so the widths are only set over rows that were listed.
    if (!list(*m_rangeRows, ticketlists::rangeRows(days[0], days[1])))
        return;
    QHeaderView& header = *ui->MSHFlexGrid1->horizontalHeader();
    // Widths are in twips, fifteen to a pixel, so the first column gets 1065 / 15 = 71 pixels.
    // Columns past the twentieth keep the width they have.
    for (int c = 0; c < header.count() && c < int(std::size(kTicketListTwips)); ++c)
        header.resizeSection(c, kTicketListTwips[c] / 15);
}

void TicketListScreen::showDay(QDate day) {
    // A day's listing sizes its columns to fit instead of using the fixed twips widths.
    if (list(*m_dayRows, ticketlists::dayRows(day)))
        fitDaySearchColumns(*ui->MSHFlexGrid1);
}

bool TicketListScreen::list(GridModel& model, const Statement& rows) {
    ui->MSHFlexGrid1->show();
    return listDaySearchRows(*ui->MSHFlexGrid1, model, rows);
}

} // namespace braidmere
