/*
 * Gives a grid column's editors the typed-key filter: createEditor lets the base delegate build
 * the editor and installs TypedKeyFilter, with the stored mode and paste reader, only when the
 * editor is a QLineEdit.
 */
#include "widgets/screens/KeyFilterDelegate.h"

#include "widgets/screens/TypedKeyFilter.h"

#include <QLineEdit>

namespace braidmere {

KeyFilterDelegate::KeyFilterDelegate(const QString& mode, QObject* parent, PastedReader reader)
    : QStyledItemDelegate(parent)
    , m_mode(mode)
    , m_reader(reader) {}

QWidget* KeyFilterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        TypedKeyFilter::install(*box, m_mode, TypedKeyFilter::Pasted::Read, m_reader);
    return editor;
}

} // namespace braidmere
