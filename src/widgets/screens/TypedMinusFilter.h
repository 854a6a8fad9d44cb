#pragma once

#include <QObject>

namespace braidmere {

// A "-" typed into a "Real" box passes only while the box is empty, so it can only stand first: typed
// after a digit, in front of one, or over a selection, it is refused with the sign of a refused key,
// since the box already holds text.
// Text pasted into the box is read whole instead (TypedKeyFilter).
class TypedMinusFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace braidmere
