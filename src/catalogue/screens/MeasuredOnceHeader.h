#pragma once

#include <QHash>
#include <QHeaderView>

namespace braidmere {

// A grid header that measures each caption once: a header measures its sections again whenever its rows
// are reset or added (the captions of every column, up to two hundred row numbers), and shaping their text
// is most of what a grid of a few dozen rows costs to show. Captions of the same text measure alike, and
// so do row numbers of as many digits; the sizes are measured again when the font or the style changes.
class MeasuredOnceHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit MeasuredOnceHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    mutable QHash<QString, QSize> m_sizes;
};

} // namespace braidmere
