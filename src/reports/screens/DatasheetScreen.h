#pragma once

#include "platform/screens/ScreenHost.h"
#include "reports/QuickViews.h"

#include <QDialog>

class QLabel;
class QTableView;

namespace braidmere {

class RecordFrame;

// A datasheet (EmployeeDatabase, PayrollDatabase, PayablesDatabase): one table whole in a read-only grid
// of the record frame, its strips hidden, worked through the grid and the frame's keys. Read-only: the
// employees, paychecks and payables are changed on their own screens, with their checks, balances and
// ledger links.
class DatasheetScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    explicit DatasheetScreen(const quickviews::Datasheet& sheet, QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QLabel* lblGridCaption;
    QTableView* grdDataGrid;

private:
    RecordFrame* m_frame;
};

} // namespace braidmere
