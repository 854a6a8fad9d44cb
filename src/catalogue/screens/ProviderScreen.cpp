/*
 * Builds the body of a provider screen from a ProviderScreenSpec: a RecordFrame over the provider
 * table binds thirteen text boxes, and a DetailGrid below them lists the current provider's items,
 * linked by SupplierID. The frame's hooks call this class's own checks and the subclass's virtual
 * steps. A save needs a company name, and after it the row is reread so the hidden key copy shows;
 * an add first asks beforeAdd; adds and moves clear the grid pick. load must follow construction:
 * it loads the frame, watches the grid's current row and begins a new provider when none is shown.
 * The opening buttons refuse until a provider row is stored, and relist the items once the
 * subclass's open step returns.
 */
#include "catalogue/screens/ProviderScreen.h"

#include "catalogue/KeyedFinds.h"
#include "catalogue/ProductStock.h"
#include "catalogue/screens/CatalogueCellChecks.h"
#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "data/KindProxyModel.h"
#include "platform/screens/HelpIcon.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/FieldBindings.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

namespace braidmere {

namespace {

// kProviderKey is both the frame's key and the detail grid's link column, so the item rows shown
// are the ones whose SupplierID matches the provider row.
const QString kProviderKey = QStringLiteral("SupplierID");
const QString kProviderKeyCopy = QStringLiteral("SupplierID1");
const QString kProviderName = QStringLiteral("CompanyName");

// The provider row's columns in the order of their boxes; box 12 is the hidden text copy of the key.
const QStringList kProviderColumns = {kProviderKey,
                                      kProviderName,
                                      QStringLiteral("ContactName"),
                                      QStringLiteral("ContactTitle"),
                                      QStringLiteral("Country"),
                                      QStringLiteral("Address"),
                                      QStringLiteral("City"),
                                      QStringLiteral("Region"),
                                      QStringLiteral("PostalCode"),
                                      QStringLiteral("Phone"),
                                      QStringLiteral("Fax"),
                                      QStringLiteral("HomePage"),
                                      kProviderKeyCopy};

// Makes a flat tool button that shows one of the style's standard icons; callers may replace the
// icon afterwards, as Picture2 does.
QToolButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* button = named<QToolButton>(parent, QLatin1String(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

// Choices shared by both provider screens; the constructor adds the hooks that need this screen.
RecordChoices choicesFor(const ProviderScreenSpec& spec) {
    RecordChoices choices;
    choices.topmost = true;
    choices.selectTextOnFocus = true;
    choices.updateCaption = QStringLiteral("&Save");
    choices.confirmDelete = true;
    choices.deleteQuestion.text = QStringLiteral("Delete the Current Record?");
    choices.deleteReport = RecordChoices::Report::Fixed;
    // A failed delete always shows this fixed text, whatever the database reported, and
    // cancelAfterDeleteFailure then drops the pending change.
    choices.deleteFailure = QStringLiteral("You cannot delete the supplier if products/services have been "
                                           "entered.\n Delete the products/services first. Then delete "
                                           "supplier.");
    choices.cancelAfterDeleteFailure = true;
    // The status text is the spec's prefix followed by the position: a prefix of "Record: " at
    // position 3 gives "Record: 3". The lambda copies the prefix, so it does not depend on the
    // spec outliving the frame.
    choices.movedStatus = [prefix = spec.statusPrefix](const RecordSession&, qint64 position) {
        return prefix + QString::number(position);
    };
    return choices;
}

} // namespace

ProviderScreen::ProviderScreen(ProviderScreenSpec spec, QWidget* parent)
    : QWidget(parent)
    , m_spec(std::move(spec)) {
    setObjectName(m_spec.name);
    setWindowTitle(m_spec.caption);

    // Each hook forwards to a member: beforeUpdate can veto the save, afterUpdate shows the key
    // copy, beforeAdd defers to the subclass, and afterAdd and beforeMove clear the grid pick so
    // it never refers to another provider's items.
    RecordChoices choices = choicesFor(m_spec);
    choices.beforeUpdate = [this](RecordSession& session) { return checkBeforeSave(session); };
    choices.afterUpdate = [this](RecordSession& session) { showKeyCopy(session); };
    choices.beforeAdd = [this](RecordSession&) { return beforeAdd(); };
    choices.afterAdd = [this](RecordSession&) { clearPick(); };
    choices.beforeMove = [this](RecordSession&) { clearPick(); };
    // m_frame must exist before the loop below, because each box is bound to a column through it.
    m_frame = new RecordFrame(
        *this, {.table = m_spec.table, .key = kProviderKey, .columns = kProviderColumns}, std::move(choices));

    auto* guide = new QHBoxLayout;
    for (int i = 0; i < m_spec.guide.size(); ++i)
        guide->addWidget(namedLabel(this, QStringLiteral("lblGuide%1").arg(i + 1), m_spec.guide.at(i)));
    guide->addStretch();

    // Twelve captions for the twelve visible boxes; box 12, the key copy, has none, and the loop
    // skips its label.
    const QString captions[12] = {m_spec.idLabel,
                                  m_spec.nameLabel,
                                  QStringLiteral("ContactName:"),
                                  QStringLiteral("ContactTitle:"),
                                  QStringLiteral("Country:"),
                                  QStringLiteral("Address:"),
                                  QStringLiteral("City:"),
                                  QStringLiteral("State:"),
                                  QStringLiteral("PostalCode:"),
                                  QStringLiteral("Phone:"),
                                  QStringLiteral("Fax:"),
                                  QStringLiteral("HomePage:")};
    auto* boxes = new QGridLayout;
    // Box i is bound to kProviderColumns[i], so the two lists must keep the same order and the
    // loop count must match their length.
    for (int i = 0; i < 13; ++i) {
        txtFields[i] = named<RecordTextBox>(this, arrayName("txtFields", i));
        m_frame->bind(*txtFields[i], kProviderColumns.at(i));
        if (i == 12) {
            txtFields[i]->hide();
            continue;
        }
        lblLabels[i] = namedLabel(this, arrayName("lblLabels", i), captions[i], txtFields[i]);
        // Six rows in two label-and-box column pairs. Box 7 (Region, captioned State:) lands on
        // row 1 with its label in column 3 and its box in column 4. Column 2 stays free for the
        // info button and the red star.
        const int row = i % 6;
        const int column = (i / 6) * 3;
        boxes->addWidget(lblLabels[i], row, column);
        boxes->addWidget(txtFields[i], row, column + 1);
    }
    // The database gives the number when the row is stored.
    greyReadOnly(txtFields[0]);
    Picture1 = pictureButton(this, "Picture1", QStyle::SP_MessageBoxInformation);
    // The info button shows the spec's note on the ID box.
    connect(Picture1, &QToolButton::clicked, this, [this] { app().prompts().inform(m_spec.idNote); });
    boxes->addWidget(Picture1, 0, 2);
    Label4 = namedLabel(this, QStringLiteral("Label4"), QStringLiteral("*"));
    QPalette red = Label4->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Label4->setPalette(red);
    boxes->addWidget(Label4, 1, 2);

    auto* record = new QHBoxLayout;
    record->addWidget(namedLabel(this, QStringLiteral("lblStep1"), QStringLiteral("1.")));
    record->addWidget(m_frame->picButtons, 1);

    Command1 = namedButton(this, QStringLiteral("Command1"), m_spec.addCategoriesCaption);
    addItems = namedButton(this, m_spec.addItemsName, m_spec.addItemsCaption);
    Command5 = pictureButton(this, "Command5", QStyle::SP_FileDialogContentsView);
    Command6 = pictureButton(this, "Command6", QStyle::SP_FileDialogListView);
    Picture2 = pictureButton(this, "Picture2", QStyle::SP_MessageBoxQuestion);
    Picture2->setIcon(HelpIcon());
    connect(Command1, &QPushButton::clicked, this, [this] { openChild(false); });
    connect(addItems, &QPushButton::clicked, this, [this] { openChild(true); });
    connect(Command5, &QToolButton::clicked, this, [this] { viewCategories(); });
    connect(Command6, &QToolButton::clicked, this, [this] { viewItems(); });
    connect(Picture2, &QToolButton::clicked, this,
            [] { ScreenRegistry::instance().show(screens::Form3Help); });
    auto* opening = new QHBoxLayout;
    opening->addWidget(namedLabel(this, QStringLiteral("lblStep2"), QStringLiteral("2.")));
    opening->addWidget(Command1);
    opening->addWidget(namedLabel(this, QStringLiteral("lblStep3"), QStringLiteral("3.")));
    opening->addWidget(addItems);
    opening->addWidget(Command5);
    opening->addWidget(Command6);
    opening->addWidget(Picture2);
    opening->addStretch();
    m_openButtons = opening;

    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    // The grid's sort order is built from the spec's itemOrder, one ascending entry per column
    // name, in the order listed.
    m_items = &m_frame->bindDetail(*grdDataGrid,
                                   {.table = m_spec.itemTable,
                                    .key = m_spec.itemKey,
                                    .columns = m_spec.itemColumns,
                                    .order =
                                        [this] {
                                            QList<RecordSource::Order> order;
                                            for (const QString& column : m_spec.itemOrder)
                                                order.append({column});
                                            return order;
                                        }()},
                                   kProviderKey, m_spec.itemColumns, m_spec.itemCaptions);
    // Columns widened by hand, on the headers the frame gave the grid (each caption measured once).
    grdDataGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Items are edited in the grid's cells; CatalogueCellChecks checks the required and tax cells,
    // and its link cells look up numbers in the database of the provider cursor current at the
    // time of the check.
    m_items->setEditable(true);
    auto* checks = new CatalogueCellChecks(m_spec.requiredCells, m_spec.taxCells, grdDataGrid);
    checks->setLinks(m_spec.linkCells, [this] { return m_frame->session().cursor().database(); });
    grdDataGrid->setItemDelegate(checks);
    Command12 = named<QToolButton>(this, QStringLiteral("Command12"));
    Command12->setText(QStringLiteral("X"));
    Command12->setToolTip(QStringLiteral("Highlight row then click X button to delete."));
    // The X button deletes whatever is highlighted in the grid, or else the current row.
    connect(Command12, &QToolButton::clicked, this, &ProviderScreen::deleteItems);
    auto* aboveGrid = new QHBoxLayout;
    aboveGrid->addWidget(Command12);
    aboveGrid->addStretch();
    m_gridButtons = aboveGrid;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(guide);
    layout->addLayout(boxes);
    layout->addLayout(record);
    layout->addLayout(opening);
    layout->addLayout(aboveGrid);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(m_frame->picStatBox);
    m_body = layout;
}

// The frame has to load before the grid's selection model is used and its event filters are
// removed. UniqueConnection keeps a repeated load from calling itemPicked twice for one pick.
void ProviderScreen::load() {
    m_frame->load();
    // A row picked with the mouse or the keys (the view's selection as the screen finished building it).
    connect(grdDataGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ProviderScreen::itemPicked, Qt::UniqueConnection);
    // The arrow and page keys move within the item grid while it has the focus (and in its cell editors),
    // not the provider row: the screen's own keys are left to the other controls.
    grdDataGrid->removeEventFilter(m_frame);
    // The cell editors and the viewport are children of the grid, so each one loses the frame's
    // key filter as well.
    const auto gridParts = grdDataGrid->findChildren<QWidget*>();
    for (QWidget* part : gridParts)
        part->removeEventFilter(m_frame);
    activateCheck();
}

// Begins an add only when the ID box is empty and no add is under way. If the frame refuses the
// add, nothing is said.
void ProviderScreen::activateCheck() {
    RecordSession& session = m_frame->session();
    if (!txtFields[0]->text().isEmpty() || session.isAdding())
        return;
    if (!m_frame->add())
        return;
    app().prompts().message({.text = m_spec.noProvider, .icon = PromptIcon::Information});
}

// Gives an invalid QVariant when no cell is current or the detail grid has no rows model;
// otherwise the key of the current row.
QVariant ProviderScreen::currentItemKey() const {
    const QModelIndex current = grdDataGrid->currentIndex();
    if (!current.isValid() || !m_items->rows())
        return {};
    return m_items->rows()->keyAt(current.row());
}

QVariant ProviderScreen::currentItemValue(const QString& column) const {
    const QModelIndex current = grdDataGrid->currentIndex();
    // indexOf is -1 for a column outside itemColumns, and that case also gives an invalid
    // QVariant.
    const qsizetype c = m_spec.itemColumns.indexOf(column);
    if (!current.isValid() || !m_items->rows() || c < 0)
        return {};
    return m_items->rows()->data(m_items->rows()->index(current.row(), int(c)), Qt::EditRole);
}

// Vetoes the save, with the spec's message, when the company name is empty; any other box may be
// left blank.
bool ProviderScreen::checkBeforeSave(RecordSession& session) {
    if (session.text(kProviderName).isEmpty()) {
        app().prompts().inform(m_spec.nameRequired);
        return false;
    }
    return true;
}

void ProviderScreen::showKeyCopy(RecordSession& session) {
    // The database wrote the text copy of the number with the row, which the finds search: its box shows
    // it.
    RecordCursor& cursor = session.cursor();
    // With no current row there is nothing to reread; the reread's result is ignored, and the
    // copy's box is refreshed from whatever the cursor then holds.
    if (!cursor.hasCurrent())
        return;
    (void)cursor.reread();
    m_frame->fields().show(kProviderKeyCopy);
}

void ProviderScreen::deleteItems() {
    // itemPicked runs first, so the subclass sees the grid's current row before anything is
    // removed.
    itemPicked();
    QVariantList keys;
    // Every highlighted row that has a valid key is deleted; only when none is highlighted does
    // the current row count, and with neither the screen says there is nothing to delete.
    if (QItemSelectionModel* selection = grdDataGrid->selectionModel()) {
        const QModelIndexList rows = selection->selectedRows();
        for (const QModelIndex& row : rows) {
            const QVariant key = m_items->rows()->keyAt(row.row());
            if (key.isValid())
                keys << key;
        }
    }
    if (keys.isEmpty()) {
        if (const QVariant key = currentItemKey(); key.isValid())
            keys << key;
    }
    if (keys.isEmpty()) {
        app().prompts().inform(QStringLiteral("You have nothing to delete."));
        return;
    }
    if (app().prompts().message({.text = m_spec.deleteItemQuestion + u'\n',
                                 .title = QStringLiteral("Delete item"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Question}) != PromptButton::Yes)
        return;
    app().prompts().inform(QStringLiteral("Selection will be deleted from grid."));
    // One call removes all the collected keys from the spec's item table; on an error the grid is
    // left as it was.
    const Result<void> deleted =
        DeleteCatalogueRows(m_frame->session().cursor().database(), m_spec.itemTable, m_spec.itemKey, keys);
    if (!deleted) {
        app().prompts().inform(QStringLiteral("Error (%1) You cannot delete something that does not exist.")
                                   .arg(deleted.error()));
        return;
    }
    // The grid is reread from the table, and the pick is cleared because the picked row may be
    // gone.
    m_items->reload();
    clearPick();
}

void ProviderScreen::openChild(bool items) {
    // The subclass decides which modes block the buttons; a blocked click opens nothing and counts
    // nothing.
    if (blockedByMode()) {
        app().prompts().message(
            {.text = QStringLiteral("You are in Edit Mode! You must save your entry first, "
                                    "then enter categories and products."),
             .title = QStringLiteral("Braidmere"),
             .icon = PromptIcon::Warning});
        return;
    }
    // Only stored rows count: a provider being added is not one yet.
    const Result<qint64> stored = CountStoredRows(m_frame->session().cursor().database(), m_spec.table);
    if (!stored) {
        app().prompts().inform(stored.error());
        return;
    }
    // A count of 0 stored provider rows refuses both buttons with the spec's message.
    if (stored.value() == 0) {
        app().prompts().inform(m_spec.noProviderStored);
        return;
    }
    if (items)
        openItemEntry();
    else
        openCategories();
    // Back from the window it opened: the items it stored are listed.
    activateCheck();
    // activateCheck runs before the reload, so a provider begun there is already shown when the
    // items are reread.
    m_items->reload();
}

} // namespace braidmere
