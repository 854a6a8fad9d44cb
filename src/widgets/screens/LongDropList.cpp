#include "widgets/screens/LongDropList.h"

#include "widgets/screens/BandedScrollBars.h"
#include "widgets/screens/LongDropListView.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollBar>

namespace braidmere {

namespace {

// The application's style, but with the plain list drop-down: it measures only the rows it shows. The
// list's scroll bar, as tall as the list, is drawn a band at a time.
class PlainDropListStyle : public BandedScrollBarStyle {
public:
    using BandedScrollBarStyle::BandedScrollBarStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return BandedScrollBarStyle::styleHint(hint, option, widget, returned);
    }
};

// One for the process, made on first use: making a style for every box would slow each screen's opening.
QStyle* plainDropListStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new PlainDropListStyle(QApplication::style()->name());
        // Goes with the application, after every window.
        style->setParent(qApp);
    }
    return style;
}

} // namespace

void KeepLongDropListLazy(QComboBox& box, int characters, int visibleRows) {
    box.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box.setMinimumContentsLength(characters);
    box.setMaxVisibleItems(visibleRows);
    box.setStyle(plainDropListStyle());
    // Rows of one height placed by arithmetic: nothing is kept or laid out for each row of the list.
    auto* rows = new LongDropListView;
    box.setView(rows);
    rows->verticalScrollBar()->setStyle(plainDropListStyle());
}

} // namespace braidmere
