#pragma once

#include "platform/screens/ScreenHost.h"
#include "reports/QuickViews.h"

#include <QDialog>

#include <memory>

namespace Ui {
class DatasheetScreen;
}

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
    ~DatasheetScreen() override;

    void load() override;
    RecordFrame& frame() { return *m_frame; }

private:
    std::unique_ptr<Ui::DatasheetScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
