#include "record/screens/FormBinding.h"

#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QLayout>
#include <QTableView>
#include <QTextEdit>

namespace braidmere {

namespace {

const char* const kColumn = "column";
const char* const kColumns = "columns";

// The frame's strip in the place the form keeps for it: in the place's layout, or at its geometry.
void placeStrip(QWidget& form, QWidget* strip) {
    const QList<QWidget*> places = form.findChildren<QWidget*>(strip->objectName());
    for (QWidget* place : places) {
        if (place == strip)
            continue;
        QWidget* parent = place->parentWidget();
        // A strip the screen's choices hide stays hidden in its place.
        const bool hidden = strip->isHidden();
        strip->setParent(parent);
        if (QLayoutItem* replaced =
                parent->layout() ? parent->layout()->replaceWidget(place, strip) : nullptr)
            delete replaced;
        else
            strip->setGeometry(place->geometry());
        delete place;
        strip->setHidden(hidden);
        return;
    }
}

} // namespace

QStringList formColumns(const QWidget& form) {
    QStringList columns;
    const QList<QWidget*> widgets = form.findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        QStringList shown = widget->property(kColumns).toStringList();
        shown.prepend(widget->property(kColumn).toString());
        for (const QString& column : shown) {
            if (!column.isEmpty() && !columns.contains(column, Qt::CaseInsensitive))
                columns << column;
        }
    }
    return columns;
}

void bindForm(QWidget& form, RecordFrame& frame) {
    restoreGivenNames(form);
    // The boxes and the grid are found before any is bound: binding a grid replaces parts of it.
    QList<std::pair<QWidget*, QString>> boxes;
    QTableView* grid = nullptr;
    const QList<QWidget*> widgets = form.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (const QString column = widget->property(kColumn).toString(); !column.isEmpty())
            boxes.append({widget, column});
        else if (auto* view = qobject_cast<QTableView*>(widget); view && view->property(kColumns).isValid())
            grid = view;
    }
    for (const auto& [box, column] : boxes) {
        auto* text = qobject_cast<QTextEdit*>(box);
        if (text && text->property("rtf").toBool())
            frame.bindRichText(*text, column);
        else
            frame.bind(*box, column);
    }
    if (grid)
        frame.bindGrid(*grid, grid->property(kColumns).toStringList(),
                       grid->property("captions").toStringList());
    placeStrip(form, frame.picButtons);
    placeStrip(form, frame.picStatBox);
}

} // namespace braidmere
