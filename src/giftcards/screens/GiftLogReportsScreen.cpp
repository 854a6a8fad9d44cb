/*
 * Builds the four report panels, one date, a date range, purchased-by and purchased-for, and opens
 * the gift log report each one asks for. load() sets the three calendars to today and refills both
 * name lists from GiftLogReports::names. Each Show Report button reads only its own panel and
 * builds a title from that selection. It then passes the rows from GiftLogReports::byDates or
 * byName to showLog, which picks the date or name layout and opens the report without blocking the
 * screen.
 */
#include "giftcards/screens/GiftLogReportsScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "giftcards/GiftLogReports.h"
#include "report/screens/ReportWindow.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Returns the same pointer it was given, so a widget can be created, named and stored in one
// expression.
template <class T>
T* withName(const char* name, T* widget) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QCalendarWidget* calendar(QWidget* parent, const char* name) {
    auto* month = withName(name, new QCalendarWidget(parent));
    // Calendars show a grid and no week-number column.
    month->setGridVisible(true);
    month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return month;
}

QComboBox* nameList(QWidget* parent, const char* name) {
    auto* combo = withName(name, new QComboBox(parent));
    // Editable with NoInsert: any name can be typed, but typing never adds it to the list.
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QPushButton* showButton(QWidget* parent, const char* name) {
    return withName(name, new QPushButton(QStringLiteral("Show Report"), parent));
}

} // namespace

GiftLogReportsScreen::GiftLogReportsScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Gift Log Reports"));

    Frame4 = withName("Frame4", new QGroupBox(this));
    MonthView4 = calendar(Frame4, "MonthView4");
    Label3 = withName(
        "Label3",
        new QLabel(QStringLiteral("Select the Date of purchase, then click Show Report button"), Frame4));
    Label3->setWordWrap(true);
    cmdOnDate = showButton(Frame4, "cmdOnDate");
    auto* one = new QVBoxLayout(Frame4);
    one->addWidget(Label3);
    one->addWidget(MonthView4);
    // Each panel's Show Report button sits at its bottom right.
    one->addWidget(cmdOnDate, 0, Qt::AlignRight);

    Frame2 = withName("Frame2", new QGroupBox(this));
    Label4 = withName("Label4", new QLabel(QStringLiteral("From ( Date)"), Frame2));
    MonthView1 = calendar(Frame2, "MonthView1");
    Label5 = withName("Label5", new QLabel(QStringLiteral("To ( Date)"), Frame2));
    MonthView2 = calendar(Frame2, "MonthView2");
    cmdDateRange = showButton(Frame2, "cmdDateRange");
    auto* two = new QGridLayout(Frame2);
    two->addWidget(Label4, 0, 0);
    two->addWidget(Label5, 0, 1);
    two->addWidget(MonthView1, 1, 0);
    two->addWidget(MonthView2, 1, 1);
    // The range button goes under the To calendar, in column 1.
    two->addWidget(cmdDateRange, 2, 1, Qt::AlignRight);

    Frame3 = withName("Frame3", new QGroupBox(QStringLiteral("Search by Purchased By"), this));
    Label2 = withName("Label2", new QLabel(QStringLiteral("Purchased By"), Frame3));
    cmbPurchasedBy = nameList(Frame3, "cmbPurchasedBy");
    Label2->setBuddy(cmbPurchasedBy);
    cmdPurchasedBy = showButton(Frame3, "cmdPurchasedBy");
    auto* by = new QVBoxLayout(Frame3);
    by->addWidget(Label2);
    by->addWidget(cmbPurchasedBy);
    by->addWidget(cmdPurchasedBy, 0, Qt::AlignRight);

    Frame1 = withName("Frame1", new QGroupBox(QStringLiteral("Search by Purchased For"), this));
    Label1 = withName("Label1", new QLabel(QStringLiteral("Purchased For"), Frame1));
    cmbPurchasedFor = nameList(Frame1, "cmbPurchasedFor");
    Label1->setBuddy(cmbPurchasedFor);
    cmdPurchasedFor = showButton(Frame1, "cmdPurchasedFor");
    auto* forWhom = new QVBoxLayout(Frame1);
    forWhom->addWidget(Label1);
    forWhom->addWidget(cmbPurchasedFor);
    forWhom->addWidget(cmdPurchasedFor, 0, Qt::AlignRight);

    // A two-by-two grid: the date panels on the top row, the name panels below.
    auto* layout = new QGridLayout(this);
    layout->addWidget(Frame4, 0, 0);
    layout->addWidget(Frame2, 0, 1);
    layout->addWidget(Frame3, 1, 0);
    layout->addWidget(Frame1, 1, 1);

    connect(cmdOnDate, &QPushButton::clicked, this, &GiftLogReportsScreen::onDate);
    connect(cmdDateRange, &QPushButton::clicked, this, &GiftLogReportsScreen::dateRange);
    connect(cmdPurchasedBy, &QPushButton::clicked, this, &GiftLogReportsScreen::purchasedBy);
    connect(cmdPurchasedFor, &QPushButton::clicked, this, &GiftLogReportsScreen::purchasedFor);
}

void GiftLogReportsScreen::load() {
    // Today comes from the application clock, so every calendar starts from the same day.
    const QDate today = app().clock().today();
    for (QCalendarWidget* month : {MonthView1, MonthView4, MonthView2})
        month->setSelectedDate(today);
    fillNames();
}

void GiftLogReportsScreen::fillNames() {
    // Read afresh at every opening, so that names logged since then are offered.
    const std::pair<QComboBox*, GiftLogReports::Name> lists[] = {
        {cmbPurchasedFor, GiftLogReports::Name::PurchasedFor},
        {cmbPurchasedBy, GiftLogReports::Name::PurchasedBy}};
    for (const auto& [combo, name] : lists) {
        const Result<QStringList> names = GiftLogReports::names(name);
        // Cleared before the check, so a failed read leaves an empty list instead of stale names.
        combo->clear();
        if (!names) {
            app().prompts().unexpectedError(names.error(), windowTitle());
            // A failure on one list is reported and the other list is still filled.
            continue;
        }
        combo->addItems(names.value());
        // addItems makes the first name current; clearing the edit text leaves no name chosen.
        combo->setEditText(QString());
    }
}

void GiftLogReportsScreen::showLog(bool byDate, const QString& description, Result<ReportData> rows) {
    // The date panels use the date layout and the name panels the name layout.
    ReportDefinition layout = byDate ? GiftLogReports::byDateLayout() : GiftLogReports::byNameLayout();
    // The window says which selection it shows.
    layout.title = description;
    // The rows go over as a Result, so a failed query reaches the report window, which reports it
    // under this screen's title.
    ReportWindow::showReport(std::move(layout), std::move(rows),
                             {.modal = false, .failureTitle = windowTitle()});
}

void GiftLogReportsScreen::onDate() {
    const QDate day = MonthView4->selectedDate();
    // The same day is passed as both ends, so the range covers that one date.
    showLog(true, QStringLiteral("All items purchased on date ") + dates::toUs(day),
            GiftLogReports::byDates(day, day));
}

void GiftLogReportsScreen::dateRange() {
    const QDate from = MonthView1->selectedDate();
    const QDate to = MonthView2->selectedDate();
    // The two dates are passed in the order chosen, and nothing here swaps them.
    showLog(true,
            QStringLiteral("All items purchased for between dates ") + dates::toUs(from) +
                QStringLiteral("   And    ") + dates::toUs(to),
            GiftLogReports::byDates(from, to));
}

void GiftLogReportsScreen::purchasedBy() {
    // Whatever is in the box is searched, including text not in the list or an empty box.
    const QString typed = cmbPurchasedBy->currentText();
    showLog(false, QStringLiteral("All items purchased by  ") + typed,
            GiftLogReports::byName(GiftLogReports::Name::PurchasedBy, typed));
}

void GiftLogReportsScreen::purchasedFor() {
    // The purchased-for search reads its combo's text the same way as the purchased-by search.
    const QString typed = cmbPurchasedFor->currentText();
    showLog(false, QStringLiteral("All items purchased for  ") + typed,
            GiftLogReports::byName(GiftLogReports::Name::PurchasedFor, typed));
}

} // namespace braidmere
