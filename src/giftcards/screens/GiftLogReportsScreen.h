#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QCalendarWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace braidmere {

class ReportData;

// "Gift Log Reports" (frmSearch): the gift-certificate log printed for one purchase date, a range of
// dates, one purchaser or one recipient, each report opened beside the screen.
class GiftLogReportsScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmSearch;

    explicit GiftLogReportsScreen(QWidget* parent = nullptr);

    void load() override;

private:
    void onDate();
    void dateRange();
    void purchasedBy();
    void purchasedFor();
    void fillNames();
    void showLog(bool byDate, const QString& description, Result<ReportData> rows);

    QGroupBox* Frame4;
    QCalendarWidget* MonthView4;
    QLabel* Label3;
    QPushButton* cmdOnDate;
    QGroupBox* Frame2;
    QLabel* Label4;
    QCalendarWidget* MonthView1;
    QLabel* Label5;
    QCalendarWidget* MonthView2;
    QPushButton* cmdDateRange;
    QGroupBox* Frame3;
    QLabel* Label2;
    QComboBox* cmbPurchasedBy;
    QPushButton* cmdPurchasedBy;
    QGroupBox* Frame1;
    QLabel* Label1;
    QComboBox* cmbPurchasedFor;
    QPushButton* cmdPurchasedFor;
};

} // namespace braidmere
