#include "catalogue/screens/CatalogueCellChecks.h"

#include "catalogue/KeyedFinds.h"
#include "core/AppContext.h"
#include "core/LeadingNumber.h"
#include "core/TypedValues.h"
#include "data/KindProxyModel.h"

#include <QAbstractProxyModel>
#include <QLineEdit>

#include <algorithm>

namespace braidmere {

namespace {

const QString kRequired =
    QStringLiteral("You have edited and now moved off a required field. You cannot leave "
                   "this cell empty!Please Enter Zero- 0 instead or enter the correct "
                   "data!");

// A tax figure as typed or stored, a per-cent sign after it allowed.
std::optional<double> taxFigure(const QVariant& value) {
    QString text = value.toString().trimmed();
    if (text.endsWith(u'%'))
        text.chop(1);
    return WholeNumber(text);
}

const QString kNumbersOnly = QStringLiteral(" This cell is restricted to numeric data only.");

// The kind of the column a cell shows, found through the models a grid stacks on its rows; text when
// none says.
ColumnKind kindOf(const QModelIndex& index) {
    QModelIndex at = index;
    while (at.isValid()) {
        if (const auto* kinds = qobject_cast<const KindProxyModel*>(at.model()))
            return kinds->columnKind(at.column());
        const auto* proxy = qobject_cast<const QAbstractProxyModel*>(at.model());
        if (!proxy)
            break;
        at = proxy->mapToSource(at);
    }
    return ColumnKind::Text;
}

// What a person is told when a cell of this kind cannot hold the text, empty when it can: a number cell
// takes a number (a blank one is no number), the yes/no cell yes, no or a number. A comma that separates
// no thousands ("5,00") is said naming the column, as a money box says it: such a text looks like a
// number, and the cell would otherwise have read it a hundred times too large.
QString refusalFor(ColumnKind kind, const QString& text, const QString& column) {
    if (kind == ColumnKind::Text)
        return {};
    if (kind == ColumnKind::YesNo)
        return values::storedFromText(kind, text) ? QString() : QStringLiteral("This cell takes Yes or No.");
    const QString typed = text.trimmed();
    if (!typed.isEmpty() && values::storedFromText(kind, text))
        return {};
    if (typed.contains(u','))
        return QStringLiteral("The %1 \"%2\" is not %3.")
            .arg(column, typed,
                 kind == ColumnKind::Money ? QStringLiteral("an amount") : QStringLiteral("a number"));
    return kNumbersOnly;
}

} // namespace

CatalogueCellChecks::CatalogueCellChecks(QList<int> required, QList<int> taxes, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_required(std::move(required))
    , m_taxes(std::move(taxes)) {}

void CatalogueCellChecks::setLinks(QList<Link> links, std::function<QSqlDatabase()> database) {
    m_links = std::move(links);
    m_database = std::move(database);
}

bool CatalogueCellChecks::linkHolds(const QModelIndex& index, const QString& text) const {
    const auto link = std::find_if(m_links.cbegin(), m_links.cend(),
                                   [&index](const Link& l) { return l.column == index.column(); });
    if (link == m_links.cend() || !m_database)
        return true;
    const std::optional<QVariant> id = values::storedFromText(kindOf(index), text);
    if (!id || id->isNull())
        return true; // the cell's own checks have said what is wrong
    const Result<bool> found = HasRowWithKey(m_database(), link->table, link->key, *id);
    if (!found) {
        app().prompts().inform(found.error());
        return false;
    }
    if (!found.value()) {
        app().prompts().inform(link->missing.arg(text.trimmed()));
        return false;
    }
    return true;
}

void CatalogueCellChecks::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    if (line && m_required.contains(index.column()) && line->text().isEmpty()) {
        app().prompts().message({.text = kRequired, .title = QStringLiteral("Braidmere")});
        return;
    }
    int badColumn = -1;
    if (line && m_taxes.contains(index.column())) {
        // The figure is written without its per-cent sign; what is no number is said by the row's check.
        if (const std::optional<double> figure = taxFigure(line->text()))
            model->setData(index, QString::number(*figure, 'g', 15));
        else
            badColumn = index.column();
    } else if (const QString refused =
                   line ? refusalFor(kindOf(index), line->text(),
                                     model->headerData(index.column(), Qt::Horizontal).toString())
                        : QString();
               !refused.isEmpty()) {
        // Said, not dropped unsaid: the cell keeps its value.
        app().prompts().inform(refused);
        return;
    } else if (line && !linkHolds(index, line->text())) {
        return;
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
    checkTaxes(model, index.row(), badColumn);
}

void CatalogueCellChecks::checkTaxes(QAbstractItemModel* model, int row, int badColumn) const {
    for (int i = 0; i < m_taxes.size(); ++i) {
        const QModelIndex cell = model->index(row, m_taxes.at(i));
        if (m_taxes.at(i) != badColumn && taxFigure(model->data(cell, Qt::EditRole)))
            continue;
        // The last tax's message has no full stop.
        app().prompts().inform(i + 1 < m_taxes.size()
                                   ? kNumbersOnly
                                   : QStringLiteral(" This cell is restricted to numeric data only"));
        model->setData(cell, QStringLiteral("0"));
        return;
    }
}

} // namespace braidmere
