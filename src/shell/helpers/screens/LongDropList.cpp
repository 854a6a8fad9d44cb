#include "shell/helpers/screens/LongDropList.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QTableView>

namespace braidmere {

namespace {

// The application's style, but with the plain list drop-down: it measures only the rows it shows.
class PlainDropListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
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
    // A table's rows are placed by its row header, which keeps one small entry per row: a list view
    // lays out every row again at each reset of its model, and that takes long on a long list.
    auto* rows = new QTableView;
    rows->horizontalHeader()->hide();
    rows->verticalHeader()->hide();
    rows->horizontalHeader()->setStretchLastSection(true);
    rows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows->verticalHeader()->setMinimumSectionSize(1);
    rows->verticalHeader()->setDefaultSectionSize(box.fontMetrics().height() + 4);
    rows->setShowGrid(false);
    rows->setWordWrap(false);
    rows->setCornerButtonEnabled(false);
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    box.setView(rows);
}

} // namespace braidmere
