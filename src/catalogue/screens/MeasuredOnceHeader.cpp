#include "catalogue/screens/MeasuredOnceHeader.h"

#include <QEvent>

namespace braidmere {

MeasuredOnceHeader::MeasuredOnceHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {
    // As a table view's own headers: a click on a caption or a row number selects its column or row.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize MeasuredOnceHeader::sectionSizeFromContents(int logicalIndex) const {
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    // Digits are as wide as each other: a number's size stands for every number of as many digits.
    QString key = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    for (QChar& c : key) {
        if (c.isDigit())
            c = u'0';
    }
    const auto known = m_sizes.constFind(key);
    if (known != m_sizes.cend())
        return *known;
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_sizes.insert(key, size);
    return size;
}

void MeasuredOnceHeader::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
    QHeaderView::changeEvent(event);
}

} // namespace braidmere
