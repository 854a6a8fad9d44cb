#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class RecordFrame;

// "Export Appointments to CSV or Comma Separated Values File": every appointment in a grid, and "Export to
// CSV" writes them all to the file chosen (the save dialog asks before replacing a file), saying when the
// file could not be written.
class AppointmentExportScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmExportPalm;

    explicit AppointmentExportScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QTableView* dgexport;
    QPushButton* cmdExport;
    QToolButton* Picture2;

private:
    void exportAll();

    RecordFrame* m_frame;
};

} // namespace braidmere
