#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace braidmere {

class MakeAppointmentDialog;

// The recurring dialog (frmrecurring): books the make dialog's appointment on a start date and then
// every 1, 2, 3, 4, 6, 8 or 12 weeks or every month, for a number of occurrences. Every date is checked
// before anything is written; then the whole series is written at once, or nothing is.
class RecurringDialog : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmrecurring;

    explicit RecurringDialog(QWidget* parent = nullptr);

    // Takes the time and the booking date from the open make dialog.
    void load() override;
    // The step of the chosen repeat: days, or 30 for monthly.
    int step() const;

    QLineEdit* txtDate;
    QLineEdit* txttime;
    QLineEdit* txtNumber;
    QRadioButton* optWeekly;
    QRadioButton* optBiWeekly;
    QRadioButton* optTriWeekly;
    QRadioButton* optQuadWeekly;
    QRadioButton* optSeptWeekly;
    QRadioButton* optOctWeekly;
    QRadioButton* optNovWeekly;
    QRadioButton* optMonthly;
    QPushButton* cmdMake;
    QPushButton* cmdCancel;
    QToolButton* Picture1;
    QToolButton* Picture2;
    QToolButton* Picture6;

private:
    void make();
    MakeAppointmentDialog* makeDialog() const;
};

} // namespace braidmere
