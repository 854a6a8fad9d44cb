#pragma once

#include <QObject>

namespace braidmere {

// Tells windows that act for the signed-in user (the user manager) that another user, or nobody, is
// signed in now.
class CurrentUserNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

} // namespace braidmere
