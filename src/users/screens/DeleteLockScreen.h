#pragma once

#include "core/ScreenNames.h"
#include "users/screens/LockWindow.h"

namespace braidmere {

class ClickableLabel;

// The lock window "frmLoginB" ("Lock Delete Button") behind the customer screen's "Manager" button:
// "Unlock" (for a manager account) and "Lock" turn the customer screen's delete controls on and off.
class DeleteLockScreen : public LockWindow {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmLoginB;

    explicit DeleteLockScreen(QWidget* parent = nullptr);

private:
    void unlock();
    void lock();
    // Acts on the open customer screen; a closed one locks itself when it opens again.
    static void setDeletesUnlocked(bool unlocked);
    void showHelp();

    QPushButton* Command1;
    ClickableLabel* Picture2;
};

} // namespace braidmere
