#pragma once

#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

class DateHint;
class DateRangeBoxes;

// "Customers' Gift Certificate Balances" (frmCustBalances): picks one customer by ID, or none for every
// customer with tickets, and a date range, and shows the gift balances report. It writes nothing.
class GiftBalancesScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("frmCustBalances");

    explicit GiftBalancesScreen(QWidget* parent = nullptr);

    void load() override;

    static QString helpText();

private:
    void fillCustomers(const QString& typed);
    void report();
    void showHelp();

    QLabel* Label1;
    QComboBox* dtcCustomer;
    QGroupBox* fraRange;
    std::array<QLineEdit*, 2> txtDate{};
    std::array<QLabel*, 2> Label2{};
    DateHint* Label3;
    QCheckBox* chkDetails;
    QToolButton* Picture8;
    QPushButton* cmdPriint;
    QPushButton* cmdClose;
    DateRangeBoxes* m_dates;
};

} // namespace braidmere
