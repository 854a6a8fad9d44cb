#pragma once

#include "core/ScreenNames.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;

namespace Ui {
class CheckRegisterReportScreen;
} // namespace Ui

namespace braidmere {

// The check register report screen `FrmCheckregister`: a range of check dates typed in two boxes; Find
// shows the checks dated in it (both days whole) in "CheckReport", with the total paid out.
class CheckRegisterReportScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmCheckregister;

    explicit CheckRegisterReportScreen(QWidget* parent = nullptr);
    ~CheckRegisterReportScreen() override;

    QLineEdit* firstDateBox() const; // txtFields(48)
    QLineEdit* lastDateBox() const;  // txtFields(49)
    QPushButton* findButton() const; // Command1

private:
    std::unique_ptr<Ui::CheckRegisterReportScreen> ui;
};

} // namespace braidmere
