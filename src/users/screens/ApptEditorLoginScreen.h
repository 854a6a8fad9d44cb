#pragma once

#include "core/ScreenNames.h"
#include "users/screens/LockWindow.h"

namespace braidmere {

// The management login window "frmLogin1" ("Management Login") behind the appointment book's "Manager
// Only" button: a manager account opens the appointment editor "ApptBookEdit".
class ApptEditorLoginScreen : public LockWindow {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmLogin1;
    static inline const QString& kEditor = screens::ApptBookEdit;

    explicit ApptEditorLoginScreen(QWidget* parent = nullptr);

    void load() override;

private:
    void open();
};

} // namespace braidmere
