#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "reports/SalesByDatesReport.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class SalesByDatesScreen;
}

namespace braidmere {

// "Find Products and  Services sold by Dates" (Form8): the products report for a day clicked on the right
// calendar, the services report for a day clicked on the left one, and the products, services or combined
// report for a range of days typed in two boxes. Each report opens modal over the screen when it has rows;
// otherwise the screen says that nothing was sold. It writes nothing.
class SalesByDatesScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form8;

    explicit SalesByDatesScreen(QWidget* parent = nullptr);
    ~SalesByDatesScreen() override;

    void load() override;

    // The report of that kind for one day, as a click on its calendar runs it: false when nothing was sold
    // or the rows could not be read (said first).
    bool showByDate(SalesKind kind, QDate day);
    // The same for a range of days, the page header captioned with the range.
    bool showByDateRange(SalesKind kind, QDate from, QDate to, const QString& caption);
    // Both boxes' dates, or nothing after the message that refuses them.
    std::optional<std::pair<QDate, QDate>> checkDateRange();

private:
    void dayClicked(SalesKind kind, QDate day);
    void findByRange(SalesKind kind);
    bool runReport(SalesKind kind, Result<ReportDefinition> layout, QDate first, QDate last,
                   const QString& empty);

    std::unique_ptr<Ui::SalesByDatesScreen> ui;
};

} // namespace braidmere
