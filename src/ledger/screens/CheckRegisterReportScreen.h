#pragma once

#include "core/ScreenNames.h"

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace braidmere {

// The check register report screen `FrmCheckregister`: a range of check dates typed in two boxes; Find
// shows the checks dated in it (both days whole) in "CheckReport", with the total paid out.
class CheckRegisterReportScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmCheckregister;

    explicit CheckRegisterReportScreen(QWidget* parent = nullptr);

    QLineEdit* txtFirst;   // txtFields(48)
    QLineEdit* txtLast;    // txtFields(49)
    QPushButton* Command1; // Find
};

} // namespace braidmere
