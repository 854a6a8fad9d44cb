#include "platform/screens/BoxWidth.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace braidmere {

void KeepWideEnoughFor(QLineEdit& box, const QString& longest) {
    // As the line edit measures its own size: the text, its two-pixel margins and the cursor, in the
    // style's frame.
    const QMargins margins = box.textMargins() + box.contentsMargins();
    const int text =
        box.fontMetrics().horizontalAdvance(longest) + 2 * 2 + 1 + margins.left() + margins.right();
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth =
        box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    const QSize size = box.style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                     QSize(text, box.fontMetrics().height()), &box);
    box.setMinimumWidth(std::max(box.minimumWidth(), size.width()));
}

} // namespace braidmere
