#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QTimer;
class QToolButton;

namespace braidmere {

class RecordFrame;

// "Renewal Package Reminder" (RenewalPackages): the packages sold that come up for renewal, one record
// each, edited on the record frame, with every package sold on the same ticket in the grid below and the
// package type and name pick lists beside their editors. While it is open the one-second timer Tim_rem
// looks for reminders due today (by the program's clock); the first tick that finds one stops it and asks
// once whether to view them, opening the reminder list on Yes.
class RenewalPackagesScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::RenewalPackages;
    static QString reminderQuestion();

    explicit RenewalPackagesScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }
    // The reminder date box's text as shown: the date the reminder list opens on.
    QString selectedDate() const;
    // Reads the rows again, the first becoming current (the reminder list's Back button).
    void refresh();

    static QString helpText();

private:
    void checkReminders();
    void fillPackageTypes();
    void fillPackageNames();
    void editList(const QString& editor);

    RecordFrame* m_frame;

    QLineEdit* txtFields[10];
    QPlainTextEdit* txtNotes; // txtFields(10)
    QLabel* lblLabels[11];
    QComboBox* Combo1;
    QPushButton* Command2;
    QComboBox* cboInsurance;
    QPushButton* cmdInsuranceCo;
    QTableView* grdDataGrid;
    QPushButton* Command1;
    QToolButton* Picture2;
    QTimer* Tim_rem;
};

} // namespace braidmere
