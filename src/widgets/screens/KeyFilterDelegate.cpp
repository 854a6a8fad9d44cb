#include "widgets/screens/KeyFilterDelegate.h"

#include "widgets/KeyFilterValidator.h"
#include "widgets/screens/RefusedInput.h"
#include "widgets/screens/TypedMinusFilter.h"

#include <QLineEdit>

namespace braidmere {

KeyFilterDelegate::KeyFilterDelegate(const QString& mode, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_mode(mode) {}

QWidget* KeyFilterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* box = qobject_cast<QLineEdit*>(editor)) {
        box->setValidator(new KeyFilterValidator(m_mode, box));
        if (const auto mode = KeyFilterValidator::modeOf(m_mode); mode != KeyFilterValidator::Mode::Any)
            SignRefusedByValidator(*box, KeyFilterValidator::takes(mode));
        if (KeyFilterValidator::modeOf(m_mode) == KeyFilterValidator::Mode::Real)
            box->installEventFilter(new TypedMinusFilter(box));
    }
    return editor;
}

} // namespace braidmere
