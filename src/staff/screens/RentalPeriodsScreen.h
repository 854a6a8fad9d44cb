#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

namespace Ui {
class RentalPeriodsForm;
}

namespace braidmere {

class DetailGrid;
class RecordFrame;

// The rental periods `frmPostRentals`: the contractors' rows under a record bar, the current contractor's
// rent periods in a grid that takes new periods in its last row (a period belongs to every contractor of
// its last name), the "X" that deletes the highlighted periods, and the report of the contractor last
// picked in the drop-down over a range of dates.
class RentalPeriodsScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmPostRentals;

    explicit RentalPeriodsScreen(QWidget* parent = nullptr);
    ~RentalPeriodsScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    DetailGrid& periods() { return *m_periods; }

private:
    void fillCombo();
    void pick(int index);
    void find();
    void save();
    void deletePeriods();
    void showReport();

    std::unique_ptr<Ui::RentalPeriodsForm> ui;
    RecordFrame* m_frame;
    DetailGrid* m_periods;
    bool m_picking = false;
};

} // namespace braidmere
