#include "record/screens/MeasuredOnceHeader.h"

#include <QEvent>
#include <QTableView>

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

namespace {

MeasuredOnceHeader* measuredOnceLike(const QHeaderView& own, QTableView& grid) {
    auto* header = new MeasuredOnceHeader(own.orientation(), &grid);
    header->setObjectName(own.objectName());
    header->setSectionsClickable(own.sectionsClickable());
    header->setHighlightSections(own.highlightSections());
    header->setSectionsMovable(own.sectionsMovable());
    header->setSortIndicatorShown(own.isSortIndicatorShown());
    header->setStretchLastSection(own.stretchLastSection());
    header->setCascadingSectionResizes(own.cascadingSectionResizes());
    header->setDefaultAlignment(own.defaultAlignment());
    if (own.testAttribute(Qt::WA_SetFont))
        header->setFont(own.font());
    // Sizes only where the screen chose them: a size set from the style stays free to follow it.
    if (own.minimumSectionSize() != header->minimumSectionSize())
        header->setMinimumSectionSize(own.minimumSectionSize());
    if (own.maximumSectionSize() != header->maximumSectionSize())
        header->setMaximumSectionSize(own.maximumSectionSize());
    if (own.defaultSectionSize() != header->defaultSectionSize())
        header->setDefaultSectionSize(own.defaultSectionSize());
    if (!own.isVisibleTo(&grid))
        header->hide();
    return header;
}

} // namespace

void MeasureHeadersOnce(QTableView& grid) {
    if (QHeaderView* own = grid.horizontalHeader(); own && !qobject_cast<MeasuredOnceHeader*>(own))
        grid.setHorizontalHeader(measuredOnceLike(*own, grid));
    if (QHeaderView* own = grid.verticalHeader(); own && !qobject_cast<MeasuredOnceHeader*>(own))
        grid.setVerticalHeader(measuredOnceLike(*own, grid));
}

} // namespace braidmere
