#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QByteArray>
#include <QDate>
#include <QDialog>

#include <memory>
#include <optional>
#include <utility>

namespace Ui {
class ScheduleGridScreen;
}

namespace braidmere {

class ColumnDragSort;
class GridModel;

// The schedule search grid `frmEmpSchedule`: every time-clock period, read-only, or those lying wholly inside
// a range of days. Its columns are reordered by dragging a header onto another, the rows then sorted on the
// column standing first; Reset and Find show the columns in the query's order again. A modal window over the
// program's others.
class ScheduleGridScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmEmpSchedule;

    explicit ScheduleGridScreen(QWidget* parent = nullptr);
    ~ScheduleGridScreen() override;

    void load() override;

    GridModel& rows() { return *m_rows; }
    ColumnDragSort& columnDrag() { return *m_drag; }

private:
    void find();
    void reset();
    // The current list (every period, or the range found) sorted on the model's column.
    void fill(int sortColumn);
    void sortOn(int column);

    std::unique_ptr<Ui::ScheduleGridScreen> ui;
    GridModel* m_rows;
    ColumnDragSort* m_drag;
    std::optional<std::pair<QDate, QDate>> m_range; // none: every period
    QByteArray m_queryColumns;                      // the header in the query's order and widths
};

} // namespace braidmere
