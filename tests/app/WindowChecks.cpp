/*
 * Checks a shown window for layout and keyboard faults in tests. Each public check takes a display
 * name and the window and returns one message per fault, or an empty list when it finds none. The
 * layout checks start from controlsOf, which keeps only visible controls of the form. Tab-order
 * checks walk the focus chain and place each box by its nested layout cells (layoutPath,
 * branchDepth), so a jump between columns can be told from a jump back. Keyboard checks make the
 * window active and send Alt+letter clicks through QTest, then put back checked states, focus and
 * box text.
 */
#include "app/WindowChecks.h"

#include "platform/screens/ChildWindow.h"
#include "platform/screens/ControlConventions.h"
#include "record/screens/RecordTextBox.h"
#include "widgets/screens/TabAcrossRows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalBlocker>
#include <QSize>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <optional>
#include <utility>

namespace braidmere::test {

namespace {

// Formats as "x,y wxh": QRect(10, 20, 300, 40) gives "10,20 300x40", the form every message uses
// for places.
QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString sizeText(const QSize& s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// A caption as drawn: "&Save" shows "Save", "&&" one "&".
QString drawnText(QString text) {
    // Each "&&" is set aside as \x01 first so that removing the single '&' does not remove it too.
    // For example, "Save && E&xit" becomes "Save \x01 E&xit", then "Save \x01 Exit", then "Save &
    // Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// Measures each '\n'-separated line apart, so a two-line caption is judged by its longer line;
// empty text gives 0.
int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Unnamed controls show as their class name in parentheses, such as "(QLineEdit)", so every
// message can still name the control.
QString controlName(const QWidget& control) {
    const QString name = control.objectName();
    return name.isEmpty() ? QStringLiteral("(%1)").arg(QString::fromLatin1(control.metaObject()->className()))
                          : name;
}

// A part of a composite control that its owner lays out and draws (a spin box's line edit, a grid's
// editor, a tab bar's arrows, the frame of a child window), not a control of the form.
bool isPartOfAControl(const QWidget& widget, const QWidget& window) {
    // Widgets named with the "qt_" prefix are counted as parts whatever their parent is.
    if (widget.objectName().startsWith(QLatin1String("qt_")))
        return true;
    // Walks up only as far as the window, which itself is never tested. Anything nested inside a
    // spin box, combo box, item view, tab bar, calendar, scroll bar, work area, record box or line
    // edit is a part of that control.
    for (const QWidget* w = widget.parentWidget(); w && w != &window; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTabBar*>(w) ||
            qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QScrollBar*>(w) ||
            qobject_cast<const QMdiArea*>(w) || qobject_cast<const RecordTextBox*>(w) ||
            qobject_cast<const QLineEdit*>(w))
            return true;
    }
    // The title bar controls of a child window are its frame's.
    return qobject_cast<const QMdiSubWindow*>(widget.parentWidget()) && widget.parentWidget() == &window &&
           qobject_cast<const QMdiSubWindow*>(&window)->widget() != &widget;
}

// The controls of the window a person sees: shown, of the form.
QList<QWidget*> controlsOf(const QWidget& window) {
    QList<QWidget*> controls;
    // findChildren is recursive, so nested holders are searched too. Separate windows parented
    // here, widgets hidden relative to the window, and parts are left out.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(&window) || isPartOfAControl(*widget, window))
            continue;
        controls << widget;
    }
    return controls;
}

const QMainWindow* mainWindowOf(const QWidget& window) {
    // Starts at the parent, so a main window given on its own gives null. Each step takes the
    // top-level of that ancestor, and the first one that is a QMainWindow is returned.
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget()) {
        if (const auto* main = qobject_cast<const QMainWindow*>(w->window()))
            return main;
    }
    return nullptr;
}

// The main window's client area on the screen: what lies below its menus and toolbars and beside its
// status bar, the side panel and the work area.
QRect clientArea(const QMainWindow& main) {
    // The central widget is dereferenced without a check, so the main window must have one. Each
    // visible dock is united in, and the union is a bounding rectangle that also covers any gap
    // between them.
    QRect area(main.centralWidget()->mapToGlobal(QPoint(0, 0)), main.centralWidget()->size());
    for (const QDockWidget* dock : main.findChildren<QDockWidget*>()) {
        if (dock->isVisible())
            area |= QRect(dock->mapToGlobal(QPoint(0, 0)), dock->size());
    }
    return area;
}

bool isTypedIn(const QWidget& box) {
    // A disabled box counts as not typed in before its kind is looked at. A combo box counts only
    // when it is editable, and other widgets never count.
    if (!box.isEnabled())
        return false;
    if (const auto* text = qobject_cast<const RecordTextBox*>(&box))
        return !text->isReadOnly();
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return !line->isReadOnly();
    if (const auto* edit = qobject_cast<const QTextEdit*>(&box))
        return !edit->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return !plain->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return !spin->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(&box))
        return combo->isEditable();
    return false;
}

bool isReadOnlyBox(const QWidget& box) {
    // Unlike isTypedIn, this ignores whether the box is enabled and looks only at record boxes,
    // line edits and spin boxes; text edits and combo boxes are never reported here.
    if (const auto* text = qobject_cast<const RecordTextBox*>(&box))
        return text->isReadOnly();
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->isReadOnly();
    return false;
}

// The scroll areas a screen of the work area stands in, shown in the window.
QList<const ScreenScroller*> screenScrollers(const QWidget& window) {
    QList<const ScreenScroller*> scrollers;
    // The window itself counts when it is a scroller; then every descendant scroll area that is a
    // ScreenScroller and shown relative to the window is added.
    if (const auto* own = dynamic_cast<const ScreenScroller*>(&window))
        scrollers << own;
    for (const QScrollArea* area : window.findChildren<const QScrollArea*>()) {
        if (const auto* scroller = dynamic_cast<const ScreenScroller*>(area);
            scroller && scroller->isVisibleTo(&window))
            scrollers << scroller;
    }
    return scrollers;
}

// Where a control stands in one layout (or, in a widget that lays out nothing, in its holder): the
// holder, and the columns and rows the control's item takes there (pixels where nothing lays it out).
struct LayoutCell {
    // A QLayout, or the parent widget when the control is placed outside any layout.
    const QObject* holder;
    std::pair<int, int> columns; // first and last
    // First and last row, inclusive; in the pixel case columns are the left and right x, and rows
    // the top and bottom y, of the control's geometry.
    std::pair<int, int> rows;
};

bool overlaps(std::pair<int, int> a, std::pair<int, int> b) {
    // Inclusive ranges: (0,1) and (1,2) overlap, (0,0) and (1,1) do not.
    return a.first <= b.second && b.first <= a.second;
}

// Defaults to the single cell (0,0), which is what any other kind of layout gives every item. A
// grid item at row 2, column 1 that spans two columns gives columns (1,2) and rows (2,2). A span
// below 1 is counted as 1 so that last is never before first.
LayoutCell cellOf(const QLayout& layout, int index) {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    if (const auto* grid = qobject_cast<const QGridLayout*>(&layout)) {
        grid->getItemPosition(index, &row, &column, &rows, &columns);
    } else if (const auto* form = qobject_cast<const QFormLayout*>(&layout)) {
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        form->getItemPosition(index, &row, &role);
        // In a form layout, labels are column 0 and fields column 1, and a spanning item covers
        // both, giving (0,1).
        column = role == QFormLayout::FieldRole ? 1 : 0;
        columns = role == QFormLayout::SpanningRole ? 2 : 1;
    } else if (const auto* box = qobject_cast<const QBoxLayout*>(&layout)) {
        // A box layout numbers its items along its direction: a horizontal box puts item i in
        // column i, and a vertical box puts it in row i.
        const bool across =
            box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft;
        (across ? column : row) = index;
    }
    return {&layout, {column, column + std::max(columns, 1) - 1}, {row, row + std::max(rows, 1) - 1}};
}

// The cells from the layout down to the widget's item, or false when the widget is not in it.
bool findIn(const QLayout& layout, const QWidget& widget, QList<LayoutCell>& cells) {
    // Depth first: the cell is pushed before searching a nested layout and popped on a miss. On
    // success the list holds one cell per layout, outermost first. Spacers are pushed and popped
    // like any item.
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (!item)
            continue;
        cells << cellOf(layout, i);
        if (item->widget() == &widget || (item->layout() && findIn(*item->layout(), widget, cells)))
            return true;
        cells.removeLast();
    }
    return false;
}

// The cells that place a control in the window, from the window's own layout down to the control.
QList<LayoutCell> layoutPath(const QWidget& control, const QWidget& window) {
    QList<LayoutCell> path;
    // Each step up the parents adds the cells of the parent's layout that lead to w. It adds one
    // pixel cell from w's geometry instead when the parent has no layout or w is not in it. The
    // cells are put in front, so the path reads from the window down to the control.
    for (const QWidget* w = &control; w != &window && w->parentWidget(); w = w->parentWidget()) {
        const QWidget* holder = w->parentWidget();
        QList<LayoutCell> cells;
        if (!holder->layout() || !findIn(*holder->layout(), *w, cells)) {
            const QRect place = w->geometry();
            cells = {{holder, {place.left(), place.right()}, {place.top(), place.bottom()}}};
        }
        path = cells + path;
    }
    return path;
}

// How deep two paths run through the same cells: the depth of the layout that holds both in cells of
// their own, or -1 when they share no layout.
qsizetype branchDepth(const QList<LayoutCell>& a, const QList<LayoutCell>& b) {
    qsizetype depth = 0;
    // Counts leading entries with the same holder and the same cells. The next entry must then
    // share the holder but not the cells. For example, [grid at (0,0), inner box row 2] against
    // [grid at (0,0), inner box row 3] gives depth 1, which is the inner box.
    while (depth < a.size() && depth < b.size() && a[depth].holder == b[depth].holder &&
           a[depth].columns == b[depth].columns && a[depth].rows == b[depth].rows)
        ++depth;
    if (depth < a.size() && depth < b.size() && a[depth].holder == b[depth].holder)
        return depth;
    return -1;
}

// Whether the cell lies in a grid whose rows are records of their own, which Tab goes across.
bool acrossRows(const LayoutCell& cell) {
    // A holder that is not a grid (a box, a form, or a widget in the pixel case) never counts as
    // tabbing across rows.
    const auto* grid = qobject_cast<const QGridLayout*>(cell.holder);
    return grid && TabsAcrossRows(*grid);
}

// Whether a second path runs through the first's cells down to the given depth and there lies in the
// same layout, in a cell of its own or the same.
bool sameHolder(const QList<LayoutCell>& a, const QList<LayoutCell>& b, qsizetype depth) {
    // Unlike branchDepth, the cells at the given depth may be equal, so a box in the very same
    // cell also matches.
    if (depth >= a.size() || depth >= b.size() || a[depth].holder != b[depth].holder)
        return false;
    for (qsizetype k = 0; k < depth; ++k) {
        if (a[k].holder != b[k].holder || a[k].columns != b[k].columns || a[k].rows != b[k].rows)
            return false;
    }
    return true;
}

} // namespace

QStringList windowOutsideItsArea(const QString& name, const QWidget& window) {
    // A child window's geometry is already in its work area's viewport coordinates, so it is
    // compared with the viewport's rect. The window must be in a work area, since mdiArea() is
    // dereferenced.
    if (const auto* child = qobject_cast<const QMdiSubWindow*>(&window)) {
        const QRect area = child->mdiArea()->viewport()->rect();
        if (area.contains(child->geometry()))
            return {};
        return {QStringLiteral("%1 at %2 is not inside the work area %3")
                    .arg(name, rectText(child->geometry()), rectText(area))};
    }
    // For example, a window at y=100 on a style with a 30 px title bar is measured from y=70.
    QRect outer = window.frameGeometry();
    // A platform that draws no frame: the title bar a window manager would add stands above the window.
    if (outer == window.geometry() && !window.isMaximized())
        outer.setTop(outer.top() - window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const QMainWindow* main = mainWindowOf(window);
    // A maximised window, or one whose main window is hidden or absent, is measured against the
    // available geometry of its screen; otherwise it is measured against the main window's client
    // area.
    const QRect area = main && main->isVisible() && !window.isMaximized()
                           ? clientArea(*main)
                           : window.screen()->availableGeometry();
    if (area.contains(outer))
        return {};
    return {QStringLiteral("%1 at %2 (title bar included) is not inside %3 %4")
                .arg(name, rectText(outer),
                     main && !window.isMaximized() ? QStringLiteral("the main window's client area")
                                                   : QStringLiteral("the screen"),
                     rectText(area))};
}

QStringList controlsOutside(const QString& name, const QWidget& window) {
    QStringList outside;
    // Geometry is in the parent's coordinates, so a 200x30 control at x=150 in a 300 px wide
    // holder reaches x=349, past 299, and is reported.
    for (const QWidget* control : controlsOf(window)) {
        const QWidget* holder = control->parentWidget();
        // A scroll area's contents may be larger than its view: its scroll bars reach the rest. A widget
        // of no size shows nothing (a dock's empty title bar).
        if (!holder || holder->objectName() == u"qt_scrollarea_viewport" || control->width() <= 0 ||
            control->height() <= 0)
            continue;
        if (!holder->rect().contains(control->geometry()))
            outside << QStringLiteral("%1: %2 at %3 lies outside %4 (%5)")
                           .arg(name, controlName(*control), rectText(control->geometry()),
                                controlName(*holder), sizeText(holder->size()));
    }
    return outside;
}

QStringList cutCaptions(const QString& name, const QWidget& window) {
    QStringList cut;
    // The caption is cut to 40 characters in the message; each check passes the room it wants and
    // the room it has.
    const auto fault = [&](const QWidget& control, const QString& text, int wantedW, int wantedH, int hasW,
                           int hasH) {
        cut << QStringLiteral("%1: %2 \"%3\" wants %4x%5, has %6x%7")
                   .arg(name, controlName(control), text.left(40))
                   .arg(wantedW)
                   .arg(wantedH)
                   .arg(hasW)
                   .arg(hasH);
    };
    for (QWidget* control : controlsOf(window)) {
        QStyle* style = control->style();
        const QFontMetrics metrics = control->fontMetrics();
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            // Labels that are empty or show a pixmap are skipped.
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            const QRect room = label->contentsRect();
            // The margin between the label's size and its contents rect is taken off the wanted
            // size. A wrapped label keeps its width and is judged on the height its text needs at
            // that width. For example, a 100x20 label with 96x16 contents and a 120x20 size hint
            // wants 116x16 and is reported.
            const QSize wanted = label->wordWrap()
                                     ? QSize(room.width(), label->heightForWidth(label->width()) -
                                                               (label->height() - room.height()))
                                     : label->sizeHint() - (label->size() - room.size());
            if (wanted.width() > room.width() || wanted.height() > room.height())
                fault(*label, label->text(), wanted.width(), wanted.height(), room.width(), room.height());
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            const QString text = drawnText(button->text());
            if (text.isEmpty())
                continue;
            // The option is filled in as the button paints itself, so that the style gives the
            // same contents rect.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            if (button->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (button->autoDefault() || button->isDefault())
                option.features |= QStyleOptionButton::AutoDefaultButton;
            const QRect room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // An icon adds its width plus 4 px. Height is font height times line count, with 2 px
            // of slack, so a two-line caption at 15 px wants 30 px and passes in 28.
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int lines = int(text.count(u'\n')) + 1;
            const QSize wanted(widestLine(metrics, text) + icon, metrics.height() * lines);
            if (wanted.width() > room.width() || wanted.height() > room.height() + 2)
                fault(*button, text, wanted.width(), wanted.height(), room.width(), room.height());
        } else if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control)) {
            const auto* box = static_cast<const QAbstractButton*>(control);
            if (box->text().isEmpty())
                continue;
            // Checks and radios are judged by their size hint across but only by one line of font
            // down.
            const QSize wanted = box->sizeHint();
            if (wanted.width() > box->width() || metrics.height() > box->height())
                fault(*box, drawnText(box->text()), wanted.width(), metrics.height(), box->width(),
                      box->height());
        } else if (const auto* tool = qobject_cast<const QToolButton*>(control)) {
            // Icon-only tool buttons, and those that follow the style while they have an icon, are
            // skipped; only the width is checked, with 4 px of padding.
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (!tool->icon().isNull() && tool->toolButtonStyle() == Qt::ToolButtonFollowStyle))
                continue;
            const int wanted = widestLine(metrics, drawnText(tool->text())) + 4;
            if (wanted > tool->width())
                fault(*tool, drawnText(tool->text()), wanted, metrics.height(), tool->width(),
                      tool->height());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
            if (group->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.lineWidth = 1;
            option.textAlignment = group->alignment();
            // With the frame, label and (when checkable) check box as sub-controls, the style
            // places the title as it would draw it. The title and check box are united and must
            // lie in the group's rect. Wanted width is the title's right edge plus one.
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            if (group->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            if (group->isFlat())
                option.features |= QStyleOptionFrame::Flat;
            QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            if (group->isCheckable())
                title |=
                    style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group);
            if (!group->rect().contains(title))
                fault(*group, drawnText(group->title()), title.right() + 1, title.height(), group->width(),
                      group->height());
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
            // Each tab wants its drawn text plus the style's horizontal tab space; hidden tabs are
            // skipped.
            const int space = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
            for (int i = 0; i < tabs->count(); ++i) {
                const QString text = drawnText(tabs->tabText(i));
                const int wanted = metrics.horizontalAdvance(text) + space;
                if (tabs->isTabVisible(i) && wanted > tabs->tabRect(i).width())
                    fault(*tabs, text, wanted, metrics.height(), tabs->tabRect(i).width(),
                          tabs->tabRect(i).height());
            }
        } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
            // Only a table view's horizontal header is checked; other views, hidden headers and
            // views without a model are skipped.
            const QHeaderView* header = nullptr;
            if (const auto* table = qobject_cast<const QTableView*>(view))
                header = table->horizontalHeader();
            if (!header || header->isHidden() || !view->model())
                continue;
            // Sections of a selection show in bold where the header highlights them.
            QFont headerFont = header->font();
            if (header->highlightSections())
                headerFont.setBold(true);
            const QFontMetrics headerMetrics(headerFont);
            // The header margin counts on both sides: a 80 px title with a 4 px margin wants 88
            // px, so an 80 px section is reported.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int section = 0; section < header->count(); ++section) {
                // Hidden and zero-width sections show no title and are skipped.
                if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                    continue;
                const QString text = view->model()->headerData(section, Qt::Horizontal).toString();
                if (text.isEmpty())
                    continue;
                const int wanted = widestLine(headerMetrics, text) + 2 * margin;
                if (wanted > header->sectionSize(section))
                    cut << QStringLiteral("%1: %2 column header \"%3\" wants %4 px, has %5")
                               .arg(name, controlName(*view), text)
                               .arg(wanted)
                               .arg(header->sectionSize(section));
            }
        }
    }
    return cut;
}

QStringList squashedControls(const QString& name, const QWidget& window) {
    QStringList squashed;
    for (const QWidget* control : controlsOf(window)) {
        std::optional<bool> bothWays; // across and down, or down alone
        // Check boxes and radio buttons are matched here before the QAbstractButton case below, so
        // they are judged both ways. Combo boxes and other buttons are judged only down, and every
        // other control is skipped.
        if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control) ||
            qobject_cast<const RecordTextBox*>(control) || qobject_cast<const QCheckBox*>(control) ||
            qobject_cast<const QRadioButton*>(control) || qobject_cast<const QGroupBox*>(control))
            bothWays = true;
        else if (qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractButton*>(control))
            bothWays = false;
        if (!bothWays)
            continue;
        const QSize least = control->minimumSizeHint();
        // An invalid minimum size hint (no least size given) is skipped.
        if (!least.isValid())
            continue;
        if (control->height() < least.height() || (*bothWays && control->width() < least.width()))
            squashed << QStringLiteral("%1: %2 is %3, below its least size %4")
                            .arg(name, controlName(*control), sizeText(control->size()), sizeText(least));
    }
    return squashed;
}

QStringList narrowBoxes(const QString& name, const QWidget& window) {
    QStringList narrow;
    for (const QWidget* control : controlsOf(window)) {
        const auto* box = qobject_cast<const QLineEdit*>(control);
        if (!box || box->width() == 0)
            continue;
        const QFontMetrics metrics = box->fontMetrics();
        // An editable box must fit min(maxLength, 9) zeros, so a box with maxLength 4 must fit
        // "0000", and one with the default length must fit nine zeros. A read-only box must fit
        // only its text. Either way the current text must fit too.
        const QString made = box->isReadOnly() ? QString() : QString(std::min(box->maxLength(), 9), u'0');
        const int wanted = std::max(metrics.horizontalAdvance(made), metrics.horizontalAdvance(box->text()));
        QStyleOptionFrame option;
        option.initFrom(box);
        const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        // Room is the width less both frame widths, the text margins and 4 px; zero-width boxes
        // were skipped above.
        const int room =
            box->width() - 2 * frame - box->textMargins().left() - box->textMargins().right() - 4;
        if (wanted > room)
            narrow << QStringLiteral("%1: box %2 \"%3\" wants %4 px of text, has %5")
                          .arg(name, controlName(*box), box->text().left(20))
                          .arg(wanted)
                          .arg(room);
    }
    return narrow;
}

namespace {

// How far each scroll area of the window has to scroll that way, where it has anything to scroll.
QList<int> overflows(const QWidget& window, Qt::Orientation way) {
    QList<int> found;
    // A scroll area's scroll bar maximum is how many pixels its contents reach past the view, so
    // only positive values are kept, one per scroller.
    for (const ScreenScroller* scroller : screenScrollers(window)) {
        const QScrollBar* bar =
            way == Qt::Vertical ? scroller->verticalScrollBar() : scroller->horizontalScrollBar();
        if (bar->maximum() > 0)
            found << bar->maximum();
    }
    return found;
}

} // namespace

QStringList scrollsDown(const QString& name, const QWidget& window) {
    QStringList scrolls;
    // One message per scroller that overflows down.
    for (int overflow : overflows(window, Qt::Vertical))
        scrolls << QStringLiteral("%1 scrolls down: its screen is %2 px taller than its window")
                       .arg(name)
                       .arg(overflow);
    return scrolls;
}

QStringList scrollsAcross(const QString& name, const QWidget& window) {
    QStringList scrolls;
    // One message per scroller that overflows across.
    for (int overflow : overflows(window, Qt::Horizontal))
        scrolls
            << QStringLiteral("%1 scrolls across: it is %2 px wider than its window").arg(name).arg(overflow);
    return scrolls;
}

QStringList opensSmallerThanItNeeds(const QString& name, const QWidget& window) {
    // Maximised and full-screen windows have no spare room to grow into and are skipped.
    if (window.isMaximized() || window.isFullScreen())
        return {};
    // The room the area leaves beside the window, title bar included, down and across.
    QSize room;
    if (const auto* child = qobject_cast<const QMdiSubWindow*>(&window)) {
        // For a child window this is the viewport size less the child's size, frame included; for
        // example, a 1000x700 viewport and an 800x500 child leave 200x200.
        room = child->mdiArea()->viewport()->size() - child->size();
    } else {
        QRect outer = window.frameGeometry();
        // The room is found as in windowOutsideItsArea, except that a maximised window never gets
        // this far.
        if (outer == window.geometry())
            outer.setTop(outer.top() -
                         window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
        const QMainWindow* main = mainWindowOf(window);
        const QRect area =
            main && main->isVisible() ? clientArea(*main) : window.screen()->availableGeometry();
        room = area.size() - outer.size();
    }
    QStringList faults;
    const auto fault = [&](const QString& way, int short_, int spare) {
        faults << QStringLiteral("%1 opens %2 px %3 than it needs, where its area has %4 px to spare")
                      .arg(name)
                      .arg(short_)
                      .arg(way)
                      .arg(spare);
    };
    const QList<int> down = overflows(window, Qt::Vertical);
    const QList<int> across = overflows(window, Qt::Horizontal);
    // The largest overflow among the scrollers counts, and 0 means nothing scrolls.
    const int shortDown = down.isEmpty() ? 0 : *std::max_element(down.cbegin(), down.cend());
    const int shortAcross = across.isEmpty() ? 0 : *std::max_element(across.cbegin(), across.cend());
    // Reported only when growing would end the scrolling. A screen 120 px too tall with 300 px to
    // spare is reported as 120 px shorter, while one 400 px too tall is not.
    if (shortDown > 0 && shortDown <= room.height())
        fault(QStringLiteral("shorter"), shortDown, room.height());
    if (shortAcross > 0 && shortAcross <= room.width())
        fault(QStringLiteral("narrower"), shortAcross, room.width());
    // A window of its own that its layout would have larger: what it holds is cut.
    if (!qobject_cast<const QMdiSubWindow*>(&window) && window.layout()) {
        const QSize least = window.layout()->totalMinimumSize();
        if (window.height() < least.height() && least.height() - window.height() <= room.height())
            fault(QStringLiteral("shorter"), least.height() - window.height(), room.height());
        if (window.width() < least.width() && least.width() - window.width() <= room.width())
            fault(QStringLiteral("narrower"), least.width() - window.width(), room.width());
    }
    return faults;
}

QStringList tabOrderFaults(const QString& name, const QWidget& window) {
    QStringList faults;
    for (QWidget* control : controlsOf(window)) {
        // First pass: boxes a person types in that Tab skips, and enabled read-only boxes that Tab
        // stops at.
        const bool typed = isTypedIn(*control);
        const bool tabStop = control->focusPolicy() & Qt::TabFocus;
        if (typed && !tabStop)
            faults << QStringLiteral("%1: Tab never reaches the box %2").arg(name, controlName(*control));
        else if (!typed && tabStop && control->isEnabled() && isReadOnlyBox(*control))
            faults
                << QStringLiteral("%1: Tab stops at the read-only box %2").arg(name, controlName(*control));
    }
    // The boxes in the order Tab visits them, from the window on.
    QList<QWidget*> order;
    // Follows the focus chain from the window until it comes back round. The loop stops after
    // 20000 steps in case the chain never returns. Only typed-in, tab-focusable boxes of this
    // window are kept, and each only once.
    QWidget* w = const_cast<QWidget&>(window).nextInFocusChain();
    for (int steps = 0; w && w != &window && steps < 20000; ++steps, w = w->nextInFocusChain()) {
        if (!window.isAncestorOf(w) || w->isWindow() || !w->isVisibleTo(&window) ||
            isPartOfAControl(*w, window) || !isTypedIn(*w) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (!order.contains(w))
            order << w;
    }
    if (order.size() < 2)
        return faults;
    QList<QRect> places;
    QList<QList<LayoutCell>> paths;
    for (const QWidget* box : std::as_const(order)) {
        // Places are in window coordinates so that boxes in different holders can be compared.
        places << QRect(box->mapTo(&window, QPoint(0, 0)), box->size());
        paths << layoutPath(*box, window);
    }
    bool back = false;
    // From the first box Tab reaches in the window to the last; the step back round to the first is no fault.
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        // Two boxes are in the same row when their centres differ by less than half the smaller
        // height. For heights 24 and 30 that is under 12 px. Above means b lies wholly above a,
        // and to the right or left means the two do not overlap across.
        const QRect a = places[i];
        const QRect b = places[i + 1];
        const bool sameRow = std::abs(a.center().y() - b.center().y()) < std::min(a.height(), b.height()) / 2;
        const bool above = b.bottom() < a.top();
        const bool toRight = b.left() > a.right();
        const bool toLeft = b.right() < a.left();
        // The layout that holds both boxes, and the place of each in it.
        const qsizetype depth = branchDepth(paths[i], paths[i + 1]);
        const bool apart = depth >= 0 && depth < paths[i].size() && depth < paths[i + 1].size() &&
                           !overlaps(paths[i][depth].columns, paths[i + 1][depth].columns);
        QString fault;
        // Going up and to the left, or left within a row, is always backwards. Going up and to the
        // right counts only when the boxes are not in separate columns.
        if ((above && !toRight) || (sameRow && toLeft)) {
            fault = QStringLiteral("goes back");
        } else if (above && !apart) {
            // Up and to the right within one column of the layout: back to an earlier row.
            fault = QStringLiteral("goes back up");
        } else if (apart && !acrossRows(paths[i][depth])) {
            // Into another column while the one left still has a box below the one left, not yet visited.
            for (qsizetype j = i + 2; j < order.size(); ++j) {
                // A later box j is reported when it lies below a's bottom in the same layout and
                // in a's column but not the next box's. Tab has then left a's column with j still
                // unvisited.
                if (places[j].center().y() <= a.bottom() || !sameHolder(paths[i], paths[j], depth) ||
                    !overlaps(paths[j][depth].columns, paths[i][depth].columns) ||
                    overlaps(paths[j][depth].columns, paths[i + 1][depth].columns))
                    continue;
                fault =
                    QStringLiteral("goes across, leaving %1 below it for later").arg(controlName(*order[j]));
                break;
            }
        }
        if (fault.isEmpty())
            continue;
        back = true;
        faults << QStringLiteral("%1: Tab %2 from %3 at %4 to %5 at %6")
                      .arg(name, fault, controlName(*order[i]), rectText(a), controlName(*order[i + 1]),
                           rectText(b));
    }
    // When any step is reported, the full visiting order is added so the faults can be read in
    // context.
    if (back) {
        QStringList visits;
        for (const QWidget* box : std::as_const(order))
            visits << controlName(*box);
        faults << QStringLiteral("%1: Tab visits %2").arg(name, visits.join(QStringLiteral(", ")));
    }
    return faults;
}

QStringList multiLineBoxesKeepingTab(const QString& name, const QWidget& window) {
    QStringList faults;
    for (const QWidget* control : controlsOf(window)) {
        bool keepsTab = false;
        // Only text edits that keep Tab as a character are candidates, and only when editable and
        // not marked by KeepsTabsInText.
        if (const auto* text = qobject_cast<const QTextEdit*>(control))
            keepsTab = !text->tabChangesFocus();
        else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
            keepsTab = !plain->tabChangesFocus();
        if (keepsTab && isTypedIn(*control) && !KeepsTabsInText(*control))
            faults << QStringLiteral("%1: Tab types a tab character in the box %2 rather than going on")
                          .arg(name, controlName(*control));
    }
    return faults;
}

namespace {

// The main window whose menu bar shares its letters with a window: the one that frames it in its work
// area, or that owns it.
QMainWindow* menuOwnerOf(QWidget& window) {
    // A child window's letters are those of the main window holding its work area; a child outside
    // any area gives null.
    if (auto* child = qobject_cast<QMdiSubWindow*>(&window))
        return child->mdiArea() ? qobject_cast<QMainWindow*>(child->mdiArea()->window()) : nullptr;
    for (QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* main = qobject_cast<QMainWindow*>(owner->window()))
            return main;
    }
    return nullptr;
}

// The checked state of every checkable button of the window, put back with their signals blocked (a
// radio of an exclusive group cannot be unchecked while it is exclusive).
class CheckedStates {
public:
    // Takes the snapshot when constructed, so it has to be made before any key is pressed.
    explicit CheckedStates(QWidget& window) {
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            if (button->isCheckable())
                m_states.append({button, button->isChecked()});
        }
    }
    void restore() {
        for (const auto& [button, checked] : std::as_const(m_states)) {
            // QPointer lets restore skip a button deleted in the meantime, as well as buttons
            // already in their old state.
            if (!button || button->isChecked() == checked)
                continue;
            const QSignalBlocker blocked(button.data());
            QButtonGroup* group = button->group();
            const bool groupExclusive = group && group->exclusive();
            const bool autoExclusive = button->autoExclusive();
            // Both kinds of exclusivity are turned off just while the state is set, then put back
            // as they were.
            if (group)
                group->setExclusive(false);
            button->setAutoExclusive(false);
            button->setChecked(checked);
            button->setAutoExclusive(autoExclusive);
            if (group)
                group->setExclusive(groupExclusive);
        }
    }

private:
    QList<std::pair<QPointer<QAbstractButton>, bool>> m_states;
};

// Sees a button pressed while its own signals are blocked: a button tells its group of a press as well,
// and for as long as this lives the button's group is one of its own. A group the button belonged to
// gets it back, in its place and with its number.
class PressWatch {
public:
    // The group's members and ids are recorded before the button is added to m_seen. A button
    // belongs to one QButtonGroup at a time, so adding it takes it out of its own group.
    explicit PressWatch(QAbstractButton& button)
        : m_button(&button)
        , m_group(button.group()) {
        if (m_group) {
            for (QAbstractButton* member : m_group->buttons())
                m_members.append({member, m_group->id(member)});
        }
        // Not exclusive, so that joining m_seen does not change whether the button is checked.
        m_seen.setExclusive(false);
        m_seen.addButton(&button);
        // The lambda holds this, which is why copying is deleted below.
        QObject::connect(&m_seen, &QButtonGroup::buttonPressed, &m_seen, [this] { m_pressed = true; });
    }
    // Every member is removed and then added back in the recorded order, so the taken button
    // returns to its place with its id instead of going to the end.
    ~PressWatch() {
        if (m_button)
            m_seen.removeButton(m_button);
        if (!m_group)
            return;
        for (const auto& [member, id] : std::as_const(m_members)) {
            if (member)
                m_group->removeButton(member);
        }
        for (const auto& [member, id] : std::as_const(m_members)) {
            if (member)
                m_group->addButton(member, id);
        }
    }
    PressWatch(const PressWatch&) = delete;
    PressWatch& operator=(const PressWatch&) = delete;

    bool pressed() const { return m_pressed; }

private:
    QPointer<QAbstractButton> m_button;
    QPointer<QButtonGroup> m_group;
    QList<std::pair<QPointer<QAbstractButton>, int>> m_members;
    QButtonGroup m_seen;
    bool m_pressed = false;
};

} // namespace

QStringList lettersTakenByTheMenu(const QString& name, QWidget& window) {
    QMainWindow* main = menuOwnerOf(window);
    QMenuBar* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    if (!bar)
        return {};
    // Top-level menu actions that are visible, enabled and have a mnemonic, mapped to their drawn
    // caption for messages.
    QHash<QKeySequence, QString> menuLetters;
    for (QAction* action : bar->actions()) {
        const QKeySequence letter = QKeySequence::mnemonic(action->text());
        if (action->isVisible() && action->isEnabled() && !letter.isEmpty())
            menuLetters.insert(letter, drawnText(action->text()));
    }
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // Only visible, enabled buttons of the same top-level window whose shortcut is one of the
        // menu's letters are pressed.
        if (button->window() == window.window() && button->isVisible() && button->isEnabled() &&
            menuLetters.contains(button->shortcut()))
            buttons << button;
    }
    if (buttons.isEmpty())
        return {};

    // In front, with the focus in it, as a person has it when they press the letter.
    if (auto* child = qobject_cast<QMdiSubWindow*>(&window))
        child->mdiArea()->setActiveSubWindow(child);
    window.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(window.window()))
        return {QStringLiteral("%1: cannot be made the active window to press its letters").arg(name)};
    // When focus is not already inside, it goes to the first visible, enabled, tab-focusable
    // descendant, or to the window itself when there is none.
    if (!window.isAncestorOf(QApplication::focusWidget())) {
        const QList<QWidget*> widgets = window.findChildren<QWidget*>();
        const auto takes = std::find_if(widgets.cbegin(), widgets.cend(), [](const QWidget* w) {
            return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
        });
        (takes == widgets.cend() ? &window : *takes)->setFocus(Qt::OtherFocusReason);
    }

    QStringList faults;
    // Taken before any press, so that checks toggled by the presses can be undone at the end.
    CheckedStates checked(window);
    for (QAbstractButton* button : std::as_const(buttons)) {
        const QPointer<QWidget> focus = QApplication::focusWidget();
        const QKeySequence letter = button->shortcut();
        // With the button's signals blocked, a press does not run what the button does. Its
        // group's pressed signal still reaches PressWatch.
        const QSignalBlocker blocked(button);
        const PressWatch watch(*button);
        // The letter is sent with Alt to the focused widget, so it is delivered as a person's key
        // press would be; letter[0].key() is the key without its modifiers.
        QTest::keyClick(focus ? focus.data() : &window, letter[0].key(), Qt::AltModifier);
        const bool pressed = watch.pressed();
        // Any open popup, active menu action or focused menu bar means the menu took the letter.
        const bool menuOpened = QApplication::activePopupWidget() || bar->activeAction() || bar->hasFocus();
        // Leave the menu as a person would, and let a pressed button come up while its signals are
        // still blocked.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        if (bar->activeAction() || bar->hasFocus())
            QTest::keyClick(bar, Qt::Key_Escape);
        (void)QTest::qWaitFor([button] { return !button->isDown(); }, 1000);
        QCoreApplication::processEvents();
        // Focus goes back to where it was before the press, so each button is tried from the same
        // place.
        if (focus)
            focus->setFocus(Qt::OtherFocusReason);
        if (menuOpened)
            faults << QStringLiteral("%1: Alt+%2 opens the main menu's \"%3\" rather than pressing %4 \"%5\"")
                          .arg(name, letter.toString().section(u'+', -1), menuLetters.value(letter),
                               controlName(*button), drawnText(button->text()));
        else if (!pressed)
            faults << QStringLiteral("%1: Alt+%2 does not press %3 \"%4\"")
                          .arg(name, letter.toString().section(u'+', -1), controlName(*button),
                               drawnText(button->text()));
    }
    checked.restore();
    return faults;
}

QString titleOf(const QWidget& window) {
    return window.windowTitle();
}

void saveScreenshot(const QString& name, QWidget& window) {
    // Screenshots are saved only when BRAIDMERE_SCREENSHOTS names a folder, which is created if
    // missing.
    const QString folder = qEnvironmentVariable("BRAIDMERE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = name;
    // Each run of characters outside the allowed set becomes one underscore: "Customer: edit" is
    // saved as "Customer_edit.png".
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9()_.-]+")), QStringLiteral("_"));
    window.grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

QStringList helperButtonsBetweenBoxes(const QString& name, const QWidget& window) {
    // The boxes and helper buttons in the order Tab visits them, from the window on.
    QList<QWidget*> order;
    QWidget* w = const_cast<QWidget&>(window).nextInFocusChain();
    for (int steps = 0; w && w != &window && steps < 20000; ++steps, w = w->nextInFocusChain()) {
        // Unlike tabOrderFaults, disabled widgets are skipped here, and helper buttons are kept
        // beside the typed-in boxes.
        if (!window.isAncestorOf(w) || w->isWindow() || !w->isVisibleTo(&window) || !w->isEnabled() ||
            isPartOfAControl(*w, window) || !(w->focusPolicy() & Qt::TabFocus) || order.contains(w))
            continue;
        // The program's own mark of a helper button: the check is of where it stands in the Tab chain.
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        const bool helper = button && IsHelperButton(*button);
        if (helper || isTypedIn(*w))
            order << w;
    }
    QStringList faults;
    const auto isBox = [](const QWidget* control) { return !qobject_cast<const QAbstractButton*>(control); };
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (isBox(order[i]))
            continue;
        // Finds the nearest box before and after the button in the order. crbegin() + (size - i)
        // is element i - 1. For [box A, helper H, box B] and i = 1, the search starts at A.
        // Buttons with no box on one side are not reported.
        const auto before = std::find_if(order.crbegin() + (order.size() - i), order.crend(), isBox);
        const auto after = std::find_if(order.cbegin() + i + 1, order.cend(), isBox);
        if (before == order.crend() || after == order.cend())
            continue;
        faults << QStringLiteral("%1: Tab stops at the helper button %2 \"%3\" between the boxes %4 and %5")
                      .arg(name, controlName(*order[i]),
                           drawnText(static_cast<QAbstractButton*>(order[i])->text()), controlName(**before),
                           controlName(**after));
    }
    return faults;
}

} // namespace braidmere::test

namespace braidmere::test {

namespace {

// The letters a person's Alt reaches in the window: its buttons', labels', group boxes' and tabs', and
// those of the menu bar that shares its letters with it.
QSet<QKeySequence> lettersInUse(QWidget& window) {
    // All descendants count, hidden or not. Menu bars come from the window and from the main
    // window that shares its letters, and each caption with a mnemonic adds one Alt+letter.
    QStringList captions;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QLabel* label : window.findChildren<QLabel*>())
        captions << label->text();
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        captions << group->title();
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions << tabs->tabText(tab);
    }
    QList<QMenuBar*> bars = window.findChildren<QMenuBar*>();
    if (QMainWindow* main = menuOwnerOf(window))
        bars << main->findChildren<QMenuBar*>();
    for (const QMenuBar* bar : std::as_const(bars)) {
        for (const QAction* action : bar->actions())
            captions << action->text();
    }
    QSet<QKeySequence> letters;
    for (const QString& caption : std::as_const(captions)) {
        if (const QKeySequence letter = QKeySequence::mnemonic(caption); !letter.isEmpty())
            letters.insert(letter);
    }
    return letters;
}

QString boxText(const QWidget& box) {
    // The text as a person sees it in each kind of box; other widgets give an empty string.
    if (const auto* text = qobject_cast<const RecordTextBox*>(&box))
        return text->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(&box))
        return line->text();
    if (const auto* edit = qobject_cast<const QTextEdit*>(&box))
        return edit->toPlainText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box))
        return plain->toPlainText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&box))
        return combo->currentText();
    return {};
}

void putBack(QWidget& box, const QString& text) {
    // A spin box is set through its inner line edit when it has one; a box of any other kind is
    // left alone.
    if (auto* record = qobject_cast<RecordTextBox*>(&box))
        record->setText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(&box))
        line->setText(text);
    else if (auto* edit = qobject_cast<QTextEdit*>(&box))
        edit->setPlainText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box))
        plain->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(&box))
        combo->setEditText(text);
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&box); spin && spin->findChild<QLineEdit*>())
        spin->findChild<QLineEdit*>()->setText(text);
}

// The first box of the window, in Tab order, that a person types in.
QWidget* firstTypedBox(QWidget& window) {
    // Unlike the other chain walks, this one requires the widget to be visible on screen and in
    // the same top-level window. It stops at the first match or after 20000 steps.
    QWidget* w = window.nextInFocusChain();
    for (int steps = 0; w && w != &window && steps < 20000; ++steps, w = w->nextInFocusChain()) {
        if (window.isAncestorOf(w) && !w->isWindow() && w->window() == window.window() && w->isVisible() &&
            !isPartOfAControl(*w, window) && isTypedIn(*w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

// The panes of a window's screens: the scroll areas shown in it other than those that frame a screen of
// the work area. Grids, lists and text boxes are scroll areas of another kind and are not among them.
QList<const QScrollArea*> panesOf(const QWidget& window) {
    // Only form controls that are scroll areas, other than ScreenScrollers, are panes.
    QList<const QScrollArea*> panes;
    for (const QWidget* control : controlsOf(window)) {
        const auto* pane = qobject_cast<const QScrollArea*>(control);
        if (pane && !dynamic_cast<const ScreenScroller*>(pane))
            panes << pane;
    }
    return panes;
}

// How far a pane has to scroll that way; 0 when it shows all it holds.
int paneOverflow(const QScrollArea& pane, Qt::Orientation way) {
    // Clamped at 0, so a pane with nothing to scroll never reports.
    return std::max(0,
                    (way == Qt::Vertical ? pane.verticalScrollBar() : pane.horizontalScrollBar())->maximum());
}

// The room the window's area leaves beside it, title bar included, down and across.
QSize roomBeside(const QWidget& window) {
    // Negative when the window is larger than its area, so callers test for room above 0.
    if (const auto* child = qobject_cast<const QMdiSubWindow*>(&window))
        return child->mdiArea()->viewport()->size() - child->size();
    QRect outer = window.frameGeometry();
    if (outer == window.geometry())
        outer.setTop(outer.top() - window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    const QMainWindow* main = mainWindowOf(window);
    const QRect area = main && main->isVisible() ? clientArea(*main) : window.screen()->availableGeometry();
    return area.size() - outer.size();
}

} // namespace

QStringList altLetterTypesInABox(const QString& name, QWidget& window) {
    // Without a typed-in box there is nothing to type into, and no fault is returned.
    QWidget* box = firstTypedBox(window);
    if (!box)
        return {};
    const QSet<QKeySequence> used = lettersInUse(window);
    std::optional<Qt::Key> free;
    // The letters least often in captions first.
    for (const char* letter = "QJXZKVYWGBHUIOPMNFDRTLASEC"; *letter; ++letter) {
        // Key_A to Key_Z are consecutive, so a letter maps to its key by its offset from 'A'. The
        // letter is compared as Alt plus the key, which is the form mnemonic() gives for captions.
        const auto key = Qt::Key(Qt::Key_A + (*letter - 'A'));
        if (!used.contains(QKeySequence(QKeyCombination(Qt::AltModifier, key)))) {
            free = key;
            break;
        }
    }
    // When every letter is in use, the check is skipped.
    if (!free)
        return {};

    if (auto* child = qobject_cast<QMdiSubWindow*>(&window))
        child->mdiArea()->setActiveSubWindow(child);
    window.window()->activateWindow();
    if (!QTest::qWaitForWindowActive(window.window()))
        return {QStringLiteral("%1: cannot be made the active window to press a letter").arg(name)};
    const QPointer<QWidget> before = QApplication::focusWidget();
    // Focus may go to a child of the box, such as a spin box's line edit, so either the box or a
    // descendant of it is accepted. Anything else means the box could not take focus, and the
    // check is skipped.
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != box && !box->isAncestorOf(focus)))
        return {};
    const QString text = boxText(*box);
    QTest::keyClick(focus, *free, Qt::AltModifier);
    // Popups are closed so that a letter opening one does not leave it open for later checks.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QStringList faults;
    if (const QString after = boxText(*box); after != text) {
        faults << QStringLiteral("%1: Alt+%2, which nothing of the window has, types in the box %3: \"%4\" "
                                 "becomes \"%5\"")
                      .arg(name, QKeySequence(*free).toString(), controlName(*box), text.left(20),
                           after.left(20));
        // The typed text is removed so that the box is left as it was found.
        putBack(*box, text);
    }
    // Focus goes back to where it was before the check, when that widget still exists.
    if (before)
        before->setFocus(Qt::OtherFocusReason);
    return faults;
}

QStringList buttonsSharingALetter(const QString& name, const QWidget& window) {
    QHash<QKeySequence, QList<const QAbstractButton*>> byLetter;
    QList<QKeySequence> order;
    for (const QWidget* control : controlsOf(window)) {
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        // Only enabled, visible buttons of this top-level window are grouped, by the mnemonic in
        // their caption.
        if (!button || !button->isEnabled() || !button->isVisible() || button->window() != window.window())
            continue;
        const QKeySequence letter = QKeySequence::mnemonic(button->text());
        if (letter.isEmpty())
            continue;
        // The first-seen order of letters is kept so that messages come out in a fixed order, not
        // QHash order.
        if (!byLetter.contains(letter))
            order << letter;
        byLetter[letter] << button;
    }
    QStringList faults;
    for (const QKeySequence& letter : std::as_const(order)) {
        const QList<const QAbstractButton*>& buttons = byLetter[letter];
        // A letter with one button is fine; every letter shared by two or more buttons gives one
        // message.
        if (buttons.size() < 2)
            continue;
        QStringList named;
        for (const QAbstractButton* button : buttons)
            named << QStringLiteral("%1 \"%2\"").arg(controlName(*button), drawnText(button->text()));
        faults << QStringLiteral("%1: Alt+%2 is the letter of %3: it presses none of them")
                      .arg(name, letter.toString().section(u'+', -1), named.join(QStringLiteral(" and ")));
    }
    return faults;
}

QStringList panesScrollingMaximised(const QString& name, const QWidget& window) {
    // Only maximised windows are checked, since then the pane cannot grow any further.
    if (!window.isMaximized())
        return {};
    QStringList faults;
    for (const QScrollArea* pane : panesOf(window)) {
        if (const int down = paneOverflow(*pane, Qt::Vertical); down > 0)
            faults << QStringLiteral("%1: the pane %2 scrolls down %3 px with the window maximised")
                          .arg(name, controlName(*pane))
                          .arg(down);
        if (const int across = paneOverflow(*pane, Qt::Horizontal); across > 0)
            faults << QStringLiteral("%1: the pane %2 scrolls across %3 px with the window maximised")
                          .arg(name, controlName(*pane))
                          .arg(across);
    }
    return faults;
}

QStringList opensSmallerWhileAPaneScrolls(const QString& name, const QWidget& window) {
    // Maximised and full-screen windows are skipped, since they already use all the room they can.
    if (window.isMaximized() || window.isFullScreen())
        return {};
    const QSize room = roomBeside(window);
    QStringList faults;
    for (const QScrollArea* pane : panesOf(window)) {
        // The number reported first is the room to spare, not the overflow. A pane 80 px too tall
        // in a window with 150 px to spare reports 150 and 80.
        if (const int down = paneOverflow(*pane, Qt::Vertical); down > 0 && room.height() > 0)
            faults << QStringLiteral(
                          "%1 opens %2 px shorter than its area while its pane %3 scrolls down %4 px")
                          .arg(name)
                          .arg(room.height())
                          .arg(controlName(*pane))
                          .arg(down);
        if (const int across = paneOverflow(*pane, Qt::Horizontal); across > 0 && room.width() > 0)
            faults << QStringLiteral(
                          "%1 opens %2 px narrower than its area while its pane %3 scrolls across %4 px")
                          .arg(name)
                          .arg(room.width())
                          .arg(controlName(*pane))
                          .arg(across);
    }
    return faults;
}

QString screenOtherThanTheEntrys(const QSize& screen) {
    // BRAIDMERE_TEST_SCREEN comes first. Otherwise the size is read from a "screen-WxH.json" named
    // in QT_QPA_PLATFORM, so a value containing "screen-1280x800.json" gives "1280x800".
    QString named = qEnvironmentVariable("BRAIDMERE_TEST_SCREEN");
    if (named.isEmpty()) {
        const QRegularExpressionMatch file = QRegularExpression(QStringLiteral("screen-(\\d+x\\d+)\\.json"))
                                                 .match(qEnvironmentVariable("QT_QPA_PLATFORM"));
        named = file.captured(1);
    }
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(named);
    // A name not of the form WxH, or no name at all, gives a message that states the actual screen
    // size.
    if (!size.hasMatch())
        return QStringLiteral("the test's entry names no screen (BRAIDMERE_TEST_SCREEN=1024x768, or a "
                              "screen-1024x768.json of the offscreen platform); the screen is %1")
            .arg(sizeText(screen));
    const QSize expected(size.captured(1).toInt(), size.captured(2).toInt());
    // An empty string means the screen is the one the test asked for.
    if (expected == screen)
        return {};
    return QStringLiteral("the screen is %1, where the test's entry runs it on %2")
        .arg(sizeText(screen), sizeText(expected));
}

} // namespace braidmere::test

namespace braidmere::test {

QStringList childWindowsWithoutTheirScreen(const QString& name, const QWidget& window) {
    QStringList faults;
    for (const QMdiArea* area : window.findChildren<QMdiArea*>()) {
        for (const QMdiSubWindow* frame : area->subWindowList()) {
            // Every work area in the window is searched. A sub-window that is not hidden but has
            // no screen shown by shownScreenOf is reported as "hidden" when screenOf still finds a
            // screen, and as "gone" otherwise.
            if (frame->isHidden() || shownScreenOf(*frame))
                continue;
            faults << QStringLiteral("%1: the child window \"%2\" is shown without its screen (%3)")
                          .arg(name, frame->windowTitle(),
                               screenOf(*frame) ? QStringLiteral("hidden") : QStringLiteral("gone"));
        }
    }
    return faults;
}

} // namespace braidmere::test
