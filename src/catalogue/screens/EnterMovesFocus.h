#pragma once

#include <QObject>

class QWidget;

namespace braidmere {

// Enter pressed in a watched text box moves the focus on as Tab would, and the Enter is dropped.
class EnterMovesFocus : public QObject {
    Q_OBJECT
public:
    // Watches each box; the filter belongs to the first box's window.
    static void install(std::initializer_list<QWidget*> boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace braidmere
