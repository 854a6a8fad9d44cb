#pragma once

#include "appointments/AppointmentRecords.h"
#include "appointments/screens/BookScreen.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

// The make-appointment dialog (frmMakeAppt): books one appointment into the free cell it was opened on.
// The cell fixes the staff member, the day and the start time; the dialog asks for the customer, the
// service, tanning minutes and a free text.
class MakeAppointmentDialog : public QWidget, public LoadableScreen, public CellDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmMakeAppt;

    explicit MakeAppointmentDialog(QWidget* parent = nullptr);

    void setCell(const BookCell& cell) override;
    const BookCell& cell() const { return m_cell; }
    void load() override;

    // The appointment the entries describe (for the series dialog).
    appts::NewAppointment entries() const;
    // The booking date text the frame shows: "03/07/2005".
    QString st() const;

    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QComboBox* DataCombo2; // customers, searched as typed
    QLineEdit* txtAppointmentFor;
    QPushButton* CmdWalkIn;
    QLabel* lblEmployee;
    QComboBox* DataCombo3; // employees, for days off and time in or out
    QToolButton* Picture4;
    QLabel* lblTime;
    QComboBox* DataCombo1; // services
    QLineEdit* TaskMake;
    QComboBox* Combo1;
    QLineEdit* txtTanLength;
    QToolButton* Picture1;
    QLineEdit* FldSimAppointment;
    QPushButton* cmdclear;
    QToolButton* Picture3;
    QPushButton* cmdMake;
    QPushButton* Command1;
    QPushButton* cmdCancel;

private:
    void searchCustomers(const QString& typed);
    void chooseCustomer(int index);
    void make();
    void recurring();
    // The visible clean-up before a booking: the free-text placeholder and a zero tanning time.
    void fillDefaults();

    BookCell m_cell;
};

} // namespace braidmere
