#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace braidmere {

class GridModel;

// "Service Price List" (Form15): every service with its category number and price, read once when the
// list opens, and a drop-down of the services by their category's name that marks the chosen service in
// the grid. The services menu shows it modally, the appointment book's service list as a window.
class ServicePriceListScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form15;

    explicit ServicePriceListScreen(QWidget* parent = nullptr);

    void load() override;

    QGroupBox* Frame1;
    QLabel* Label1;
    QComboBox* DataCombo1;
    QLineEdit* Text1;
    QTableView* DataGrid1;

private:
    void entryChosen(int index);

    GridModel* m_ServiceList;
};

} // namespace braidmere
