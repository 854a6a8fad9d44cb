#pragma once

#include <QHash>
#include <QHeaderView>

class QTableView;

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

// Gives a grid such headers in place of its own (a header that measures once already stays), before the
// grid is given its models: the record frame does so for every grid it binds. What the screen set on the
// headers it replaces carries over: hidden, the last section stretched, the sizes, alignment and clicks.
void MeasureHeadersOnce(QTableView& grid);

} // namespace braidmere
