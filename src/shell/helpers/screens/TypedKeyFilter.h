#pragma once

#include "shell/helpers/KeyFilterValidator.h"

#include <QObject>

class QLineEdit;

namespace braidmere {

// The numeric key filter for keys typed into a box that shows stored text a number need not be (a gift
// number "GC1003"): a typed key that the mode refuses is dropped, as KeyPressFilter drops it, but text
// set from code or pasted stays as it is, so what is stored is shown and saved unchanged.
class TypedKeyFilter : public QObject {
    Q_OBJECT
public:
    // Installs the filter on the box for the mode ("Int" or "Real"; another mode filters nothing).
    static void install(QLineEdit& box, const QString& mode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TypedKeyFilter(KeyFilterValidator::Mode mode, QObject* parent);

    KeyFilterValidator m_validator;
};

} // namespace braidmere
