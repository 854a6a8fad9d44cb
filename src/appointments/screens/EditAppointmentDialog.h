#pragma once

#include "appointments/Appointment.h"
#include "appointments/screens/BookScreen.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

// The edit dialog (frmEditAppt): confirms or un-confirms, edits the free text of, or deletes the
// appointment of the cell it was opened on; deletes the later occurrences of its series on request, or
// every appointment of that staff member on that day.
class EditAppointmentDialog : public QWidget, public LoadableScreen, public CellDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmEditAppt;
    static inline const QString kCaption = QStringLiteral(" Edit Appointments");

    explicit EditAppointmentDialog(QWidget* parent = nullptr);

    void setCell(const BookCell& cell) override { m_cell = cell; }
    void load() override;
    const Appointment& appointment() const { return m_appointment; }

    QGroupBox* Frame1;
    QLabel* lblEmployee;
    QGroupBox* Frame2;
    QLineEdit* txtAppointmentFor;
    QGroupBox* Frame4;
    QLabel* lblTime;
    QGroupBox* Frame5;
    QLineEdit* FldSimAppointment;
    QPushButton* cmdclear;
    QToolButton* Picture2;
    QToolButton* Picture1;
    QPushButton* cmdDelete;
    QPushButton* cmdKept;
    QPushButton* Command2;
    QPushButton* cmdCancel;
    QPushButton* CmdEditDB;
    QCheckBox* Check1;

private:
    void setCompleted(bool complete);
    void editFreeText();
    void deleteAppointment();
    void clearAll();
    // After a write: the books show it, the dialog closes.
    void finish();

    BookCell m_cell;
    Appointment m_appointment;
};

} // namespace braidmere
