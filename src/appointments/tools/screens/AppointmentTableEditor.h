#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QTableView;
class QToolButton;

namespace braidmere {

class RecordFrame;

// The manager's editor "Management Edit Appointments" over every appointment, in date order, opened by
// the management login only. Cells are edited and rows typed in the grid; a required cell left empty is
// refused and keeps its value; a start time typed here moves the appointment's painted rows with it.
// Opening it turns lengths of 24 into the day-off code 720.
class AppointmentTableEditor : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::ApptBookEdit;

    explicit AppointmentTableEditor(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QTableView* grdDataGrid;
    QToolButton* Picture3;

private:
    RecordFrame* m_frame;
};

} // namespace braidmere
