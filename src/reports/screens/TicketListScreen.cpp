#include "reports/screens/TicketListScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/GridModel.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "reports/TicketLists.h"
#include "widgets/screens/BoldSundays.h"
#include "widgets/screens/ColumnDragSort.h"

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

// A day's columns are fitted to their widest text, and 500 twips more.
constexpr int kTicketFitMarginPixels = 500 / 15;

} // namespace

TicketListScreen::TicketListScreen(Profile profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile) {
    Ui::TicketListScreen().setupUi(this);
    restoreGivenNames(*this);

    MonthView2 = findChild<QCalendarWidget*>(QStringLiteral("MonthView2"));
    from = findChild<QLineEdit*>(QStringLiteral("Txtfields(48)"));
    to = findChild<QLineEdit*>(QStringLiteral("Txtfields(49)"));
    Command7 = findChild<QPushButton*>(QStringLiteral("Command7"));
    Command8 = findChild<QPushButton*>(QStringLiteral("Command8"));
    MSHFlexGrid1 = findChild<QTableView*>(QStringLiteral("MSHFlexGrid1"));
    KeepWideEnoughFor(*from, QStringLiteral("12/31/2026"));
    KeepWideEnoughFor(*to, QStringLiteral("12/31/2026"));

    if (profile == Profile::Invoices) {
        setObjectName(screens::frminvoicereport);
        // The calendar opens on the day it was designed on.
        MonthView2->setSelectedDate(QDate(2002, 4, 10));
    } else {
        setObjectName(screens::Form10);
        setWindowTitle(QStringLiteral("Find by dates"));
        delete findChild<QLabel*>(QStringLiteral("Label1"));
        auto* hint = findChild<QLabel*>(QStringLiteral("Label4"));
        hint->setObjectName(QStringLiteral("Label6"));
        hint->setText(QStringLiteral(
            " Search for schedules by range of dates. Enter Dates Example: 5/5/02  -> 12/5/02"));
    }

    m_rangeRows = new GridModel(this);
    m_dayRows = new GridModel(this);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { font-weight: bold; }"));
    ShadeEverySecondColumn(*MSHFlexGrid1);

    MonthView2->setFirstDayOfWeek(Qt::Sunday);
    boldSundays(*MonthView2);
    connect(MonthView2, &QCalendarWidget::clicked, this, &TicketListScreen::showDay);
    connect(Command7, &QPushButton::clicked, this, &TicketListScreen::find);
    connect(Command8, &QPushButton::clicked, this, [this] {
        from->clear();
        to->clear();
    });
}

TicketListScreen::~TicketListScreen() = default;

void TicketListScreen::load() {
    if (m_profile == Profile::FindByDates)
        MonthView2->setSelectedDate(app().clock().today());
    MonthView2->show();
    MSHFlexGrid1->show();
}

void TicketListScreen::find() {
    if (from->text().isEmpty() && to->text().isEmpty()) {
        app().prompts().inform(QStringLiteral(" You must enter a range of dates"));
        return;
    }
    QDate days[2];
    for (int i = 0; i < 2; ++i) {
        QLineEdit* box = i == 0 ? from : to;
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
    if (!list(*m_rangeRows, ticketlists::rangeRows(days[0], days[1])))
        return;
    QHeaderView& header = *MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < header.count() && c < int(std::size(kTicketListTwips)); ++c)
        header.resizeSection(c, kTicketListTwips[c] / 15);
}

void TicketListScreen::showDay(QDate day) {
    if (!list(*m_dayRows, ticketlists::dayRows(day)))
        return;
    MSHFlexGrid1->resizeColumnsToContents();
    QHeaderView& header = *MSHFlexGrid1->horizontalHeader();
    for (int c = 0; c < header.count(); ++c)
        header.resizeSection(c, header.sectionSize(c) + kTicketFitMarginPixels);
}

bool TicketListScreen::list(GridModel& model, const Statement& rows) {
    MSHFlexGrid1->show();
    if (MSHFlexGrid1->model() != &model)
        MSHFlexGrid1->setModel(&model);
    if (const Result<void> read = model.setQuery(rows); !read) {
        app().prompts().inform(read.error());
        return false;
    }
    return true;
}

} // namespace braidmere
