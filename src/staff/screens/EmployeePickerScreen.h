#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace Ui {
class EmployeePickerForm;
}

namespace braidmere {

class RecordFrame;
class RecordSession;

// The employee picker `Form3`: through it the time clock begins a new period for an employee. The user moves
// to an employee (the list of last names, the find, the moves) and presses "Enter", which hands the
// employee's ID and last name to the time clock and closes the picker. It is also a small record screen over
// the employees, showing two of their columns: its Add, Update and Delete need the Employees right and go
// through the employee screen's rules (Save's checks on the whole row, the delete question and its
// refusal).
class EmployeePickerScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form3;

    explicit EmployeePickerScreen(QWidget* parent = nullptr);
    ~EmployeePickerScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

Q_SIGNALS:
    // "Enter": the employee shown (empty on no employees).
    void entered(const QVariant& employeeId, const QString& lastName);

private:
    void fillList();
    void picked(int entry);
    void find();
    void enter();
    bool checksPass();
    bool mayDelete();

    std::unique_ptr<Ui::EmployeePickerForm> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
