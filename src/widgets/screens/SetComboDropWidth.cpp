/*
 * Widens a combo box's drop-down list through a keeper object parented to the box, which reapplies
 * ComboDropWidth each time the box is resized, and lengthens the list by raising its visible
 * items. Repeated calls reuse the box's one keeper, so only its size code changes.
 */
#include "widgets/screens/SetComboDropWidth.h"

#include "widgets/ComboDropWidth.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>

namespace braidmere {

namespace {

// Keeps the list's width in step with the box, since layouts size boxes after a screen's load.
class DropWidthKeeper : public QObject {
    Q_OBJECT
public:
    DropWidthKeeper(QComboBox& box, int sizeCode)
        : QObject(&box)
        , m_box(box)
        , m_sizeCode(sizeCode) {
        setObjectName(QStringLiteral("dropWidthKeeper"));
        box.installEventFilter(this);
        apply();
    }
    void setSizeCode(int sizeCode) {
        m_sizeCode = sizeCode;
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_box && event->type() == QEvent::Resize)
            apply();
        return false;
    }

private:
    void apply() { m_box.view()->setMinimumWidth(ComboDropWidth(m_box.width(), m_sizeCode)); }

    QComboBox& m_box;
    int m_sizeCode;
};

constexpr int kLongListItems = 30;

} // namespace

void SetComboDropWidth(QComboBox& box, int mode, int sizeCode) {
    if (mode != 1) {
        // Found by its object name among direct children, so a second call updates the keeper
        // rather than stacking a second filter.
        auto* keeper =
            box.findChild<DropWidthKeeper*>(QStringLiteral("dropWidthKeeper"), Qt::FindDirectChildrenOnly);
        if (keeper)
            keeper->setSizeCode(sizeCode);
        else
            new DropWidthKeeper(box, sizeCode);
    }
    if (mode != 0)
        box.setMaxVisibleItems(kLongListItems);
}

} // namespace braidmere

#include "SetComboDropWidth.moc"
