#pragma once

#include <QObject>

namespace braidmere {

// Passes on a box's change signal, whatever its arguments, as one signal without any: the field
// bindings connect each box's user property notification to it.
class BoxRelay : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

} // namespace braidmere
