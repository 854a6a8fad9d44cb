/*
 * Edits the business-asset inventory kept in TblProducts. A RecordFrame binds one row to eight
 * text boxes and lists every row in a grid, whose last column is a computed value, while two
 * one-cell models show totals from Assets::ReadTotals. Refresh, Deduct and Add all go through
 * applyQuantityChange, which adjusts the Quantity box, stores the row through the frame and
 * rereads the totals. Every store first passes checkBeforeStore, which refuses an empty or
 * duplicate name. The two amount boxes are cleared on focus, after each apply and after each
 * delete, so an amount is applied at most once.
 */
#include "catalogue/screens/AssetScreen.h"

#include "catalogue/Assets.h"
#include "catalogue/KeyedFinds.h"
#include "core/AppContext.h"
#include "core/Decimal.h"
#include "core/LeadingNumber.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "report/screens/ReportWindow.h"
#include "widgets/screens/KeyPressFilter.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

namespace braidmere {

namespace {

// Shown both by the frame when an update fails and by checkBeforeStore when it refuses a save.
const QString kSaveFailure = QStringLiteral(
    "You have not entered any new information or have a duplicate entry ( each stock Item must "
    "have a different Name or #). Enter now, or cancel.");

// The grid's last column: the asset's value, its quantity times its price, worked out exactly.
class AssetValueDelegate : public QStyledItemDelegate {
public:
    AssetValueDelegate(RecordFrame& frame, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_frame(frame) {}

protected:
    // The value is worked out again on each paint from the grid model's Quantity and Price
    // columns. Grid columns 3 and 4 hold these, per the bindGrid order in the constructor.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const RecordTableModel* rows = m_frame.gridRows();
        // Before the frame has a grid model, the cell keeps its default text.
        if (!rows)
            return;
        const QVariant quantity = rows->index(index.row(), 3).data(Qt::EditRole);
        const QVariant price = rows->index(index.row(), 4).data(Qt::EditRole);
        const std::optional<Money> value = Assets::Value(quantity, price);
        // When Assets::Value gives nothing, the cell is left blank instead of showing the Price it
        // is bound to.
        option->text = value ? value->toDollars() : QString();
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }

private:
    RecordFrame& m_frame;
};

// A one-row, read-only grid for a single total, capped at 60 pixels high.
QTableView* totalGrid(QWidget* parent, const char* name, QStandardItemModel* model) {
    auto* grid = named<QTableView>(parent, QLatin1String(name));
    grid->setModel(model);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMaximumHeight(60);
    return grid;
}

} // namespace

AssetScreen::AssetScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Inventory"));

    RecordChoices choices;
    choices.updateCaption = QStringLiteral("&Save");
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = QStringLiteral("Do you really want to delete this record?"),
                              .title = QStringLiteral("Delete Record"),
                              .buttons = PromptButton::Ok | PromptButton::Cancel,
                              .icon = PromptIcon::Question};
    choices.deleteAnswer = PromptButton::Ok;
    choices.deleteReport = RecordChoices::Report::Silent;
    choices.updateReport = RecordChoices::Report::Fixed;
    choices.updateFailure = kSaveFailure;
    choices.selectTextOnFocus = true;
    // Returning false from checkBeforeStore is what vetoes the store.
    choices.beforeStore = [this](RecordSession& session) { return checkBeforeStore(session); };
    // The find by number searches the text copy of the stock number, which the database keeps.
    choices.afterUpdate = [this](RecordSession&) { showTotals(); };
    // The amount boxes are cleared so an amount typed for the deleted row cannot be applied to the
    // row shown next.
    choices.afterDelete = [this](RecordSession&) {
        showTotals();
        txtFields[4]->clear();
        txtFields[5]->clear();
    };
    m_frame = new RecordFrame(
        *this,
        {.table = QStringLiteral("TblProducts"),
         .key = QStringLiteral("ItemID"),
         .columns = {QStringLiteral("Item"), QStringLiteral("ItemID1"), QStringLiteral("Description"),
                     QStringLiteral("Price"), QStringLiteral("Quantity")},
         .order = {{QStringLiteral("Item")}}},
        std::move(choices));

    // Maps each box index to its column. Boxes 4 and 5 are the Deduct and Restock amounts and are
    // bound to nothing. Boxes 6 and 7 hold the keys, bound but hidden.
    const char* columns[] = {"Item",  "Description", "Price",  "Quantity",
                             nullptr, nullptr,       "ItemID", "ItemID1"};
    for (int i = 0; i < 8; ++i) {
        txtFields[i] = named<RecordTextBox>(this, arrayName("txtFields", i));
        if (columns[i])
            m_frame->bind(*txtFields[i], QLatin1String(columns[i]));
        // The numeric key filter covers Price, Quantity and both amount boxes.
        if (i >= 2 && i <= 5)
            KeyPressFilter(*txtFields[i]->editor(), QStringLiteral("Real"));
        // Only the visible boxes 0 to 5 get the focus filter that clears the amounts.
        if (i <= 5)
            txtFields[i]->installEventFilter(this);
    }
    txtFields[6]->hide();
    txtFields[7]->hide();

    DataGrid1 = named<QTableView>(this, QStringLiteral("DataGrid1"));
    // Price is bound twice: the second copy is the Totals column, whose text AssetValueDelegate
    // replaces.
    m_frame->bindGrid(*DataGrid1,
                      {QStringLiteral("ItemID"), QStringLiteral("Item"), QStringLiteral("Description"),
                       QStringLiteral("Quantity"), QStringLiteral("Price"), QStringLiteral("Price")},
                      {QStringLiteral("ItemID"), QStringLiteral("Inventory Item"),
                       QStringLiteral("Description"), QStringLiteral("Quantity"), QStringLiteral("Price"),
                       QStringLiteral("Totals")});
    DataGrid1->setItemDelegateForColumn(5, new AssetValueDelegate(*m_frame, DataGrid1));

    m_quantityTotal = new QStandardItemModel(1, 1, this);
    m_quantityTotal->setHorizontalHeaderLabels({QStringLiteral("QuantityTotals")});
    m_valueTotal = new QStandardItemModel(1, 1, this);
    m_valueTotal->setHorizontalHeaderLabels({QStringLiteral("Inventory Totals")});
    DataGrid3 = totalGrid(this, "DataGrid3", m_quantityTotal);
    DataGrid2 = totalGrid(this, "DataGrid2", m_valueTotal);

    Command5 = namedButton(this, QStringLiteral("Command5"), QStringLiteral("Deduct"));
    Command4 = namedButton(this, QStringLiteral("Command4"), QStringLiteral("Add "));
    CmdFind = namedButton(this, QStringLiteral("CmdFind"), QStringLiteral("Find"));
    Command6 = namedButton(this, QStringLiteral("Command6"), QStringLiteral("Find ID"));
    Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("Report"));
    Command3->setToolTip(QStringLiteral("Report"));
    cmdExport = namedButton(this, QStringLiteral("cmdExport"), QStringLiteral("Export to CSV"));

    // Refresh, "Deduct" and "Add " apply the amount typed last, store the row and read the list again.
    QObject::disconnect(m_frame->cmdRefresh, &QPushButton::clicked, m_frame, nullptr);
    for (QPushButton* b : {m_frame->cmdRefresh, Command4, Command5})
        connect(b, &QPushButton::clicked, this, &AssetScreen::applyQuantityChange);
    connect(CmdFind, &QPushButton::clicked, this, [this] {
        find(QStringLiteral("Item"), QStringLiteral("To find an Item in inventory enter the stock Item"),
             QStringLiteral("Could not find anything comparable in inventory for this stock Item.  "));
    });
    connect(Command6, &QPushButton::clicked, this, [this] {
        // Searches ItemID1, the text copy of the stock number, with matches ordered by Item.
        find(QStringLiteral("ItemID1"),
             QStringLiteral("To find an Item in inventory enter the stock # or item name"),
             QStringLiteral("Could not find an item for this stock number. "));
    });
    connect(Command3, &QPushButton::clicked, this, &AssetScreen::showReport);
    connect(cmdExport, &QPushButton::clicked, this, &AssetScreen::exportAssets);
    // No Edit: boxes take typing while browsing; Save stays at hand in both modes; no finds while adding.
    connect(&m_frame->session(), &RecordSession::modeChanged, this, [this](bool browse) {
        m_frame->cmdEdit->hide();
        m_frame->cmdUpdate->show();
        // Both finds are disabled outside browse mode.
        CmdFind->setEnabled(browse);
        Command6->setEnabled(browse);
    });

    auto* strip = new QLabel(QStringLiteral("Fixed Business Assets and Miscellaneous inventory "), this);
    strip->setObjectName(QStringLiteral("lblStrip"));
    strip->setAutoFillBackground(true);
    QPalette stripColours = strip->palette();
    stripColours.setColor(QPalette::Window, QColor(139, 170, 228));
    strip->setPalette(stripColours);

    auto* boxes = new QGridLayout;
    const char* captions[] = {
        "Item/Model:", "Description:", "Price:", "Quantity:", "Deduct inventory:", "Restock inventory"};
    for (int i = 0; i < 6; ++i) {
        boxes->addWidget(
            namedLabel(this, arrayName("lblLabels", i), QLatin1String(captions[i]), txtFields[i]), i, 0);
        boxes->addWidget(txtFields[i], i, 1);
    }
    boxes->addWidget(Command5, 4, 2);
    boxes->addWidget(Command4, 5, 2);
    boxes->addWidget(namedLabel(this, QStringLiteral("lblLabels(4)"),
                                QStringLiteral("Click Refresh if you have edited any information.")),
                     0, 2);
    auto* totals = new QGridLayout;
    totals->addWidget(
        namedLabel(this, QStringLiteral("lblQuantityTotals"), QStringLiteral("Quantity Totals:")), 0, 0);
    totals->addWidget(DataGrid3, 0, 1);
    totals->addWidget(
        namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Click Refresh to update totals.")), 0, 2);
    totals->addWidget(namedLabel(this, QStringLiteral("lblAssetTotals"), QStringLiteral("Asset Totals:")), 1,
                      0);
    totals->addWidget(DataGrid2, 1, 1);
    totals->addWidget(
        namedLabel(this, QStringLiteral("Label2"), QStringLiteral("Click Refresh to update totals.")), 1, 2);
    auto* tools = new QHBoxLayout;
    for (QPushButton* b : {CmdFind, Command6, Command3, cmdExport})
        tools->addWidget(b);
    tools->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip);
    layout->addLayout(boxes);
    layout->addLayout(totals);
    layout->addLayout(tools);
    layout->addWidget(DataGrid1, 1);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
}

void AssetScreen::load() {
    m_frame->load();
    // The same button state that modeChanged keeps is also set after the first load.
    m_frame->cmdEdit->hide();
    m_frame->cmdUpdate->show();
    showTotals();
}

bool AssetScreen::eventFilter(QObject* watched, QEvent* event) {
    // Entering any box empties both amount boxes: the amount applied is the one typed last.
    if (event->type() == QEvent::FocusIn) {
        txtFields[4]->clear();
        txtFields[5]->clear();
    }
    // The event is never consumed, so the box still takes focus normally.
    return QWidget::eventFilter(watched, event);
}

// The name is trimmed before checks, so a name of spaces counts as empty. When editing, the
// current row's key goes to NameTaken; when adding, a null key is passed. A failed lookup is
// treated as a refusal.
bool AssetScreen::checkBeforeStore(RecordSession& session) {
    const QString item = session.text(QStringLiteral("Item")).trimmed();
    bool refused = item.isEmpty();
    if (!refused) {
        const QVariant key = session.isAdding() ? QVariant() : session.cursor().currentKey();
        Result<bool> taken = Assets::NameTaken(session.cursor().database(), item, key);
        refused = !taken || taken.value();
    }
    if (refused)
        app().prompts().inform(kSaveFailure);
    return !refused;
}

// Nonzero amounts change the Quantity box only when there is a row to change: Quantity 10, Deduct
// 3, Restock 5 gives 12. With both amounts at 0, this is a plain Refresh. The row is stored and
// the totals reread either way, and then the amounts are cleared.
void AssetScreen::applyQuantityChange() {
    RecordSession& session = m_frame->session();
    const double deduct = LeadingNumber(txtFields[4]->text());
    const double restock = LeadingNumber(txtFields[5]->text());
    if ((deduct != 0 || restock != 0) && (session.cursor().hasCurrent() || session.isAdding())) {
        const double quantity = LeadingNumber(txtFields[3]->text()) - deduct + restock;
        // The 'g' format with 15 significant digits writes 12 as "12", without a trailing ".0".
        txtFields[3]->setText(QString::number(quantity, 'g', 15));
    }
    m_frame->refresh();
    showTotals();
    txtFields[4]->clear();
    txtFields[5]->clear();
}

void AssetScreen::showTotals() {
    Result<Assets::Totals> totals = Assets::ReadTotals(m_frame->session().cursor().database());
    // If the read fails, the previous totals stay on screen and the error is shown.
    if (!totals) {
        app().prompts().inform(totals.error());
        return;
    }
    // A total that Assets::ReadTotals does not supply is shown as an empty cell.
    m_quantityTotal->setItem(
        0, 0, new QStandardItem(totals.value().quantity ? totals.value().quantity->toText() : QString()));
    m_valueTotal->setItem(
        0, 0, new QStandardItem(totals.value().value ? totals.value().value->toDollars() : QString()));
}

void AssetScreen::find(const QString& column, const QString& prompt, const QString& notFound) {
    const std::optional<QString> text = app().prompts().input({.prompt = prompt});
    // Cancelling the prompt or entering nothing does nothing.
    if (!text || text->isEmpty())
        return;
    Result<std::optional<QVariant>> found =
        FindFirstContaining(m_frame->session().cursor().database(), QStringLiteral("TblProducts"),
                            QStringLiteral("ItemID"), column, *text, QStringLiteral("Item"));
    if (!found) {
        app().prompts().inform(found.error());
        return;
    }
    if (!found.value()) {
        // The not-found message ends with the text that was searched for.
        app().prompts().inform(notFound + *text);
        return;
    }
    (void)m_frame->session().moveTo(*found.value());
}

void AssetScreen::showReport() {
    ReportWindow::showReport(Assets::reportLayout(),
                             Assets::reportData(m_frame->session().cursor().database()),
                             {.modal = true, .owner = this});
}

void AssetScreen::exportAssets() {
    const std::optional<QString> path =
        app().prompts().saveOver({.caption = QStringLiteral("Export to CSV"),
                                  .directory = QStringLiteral("BusinessCVS"),
                                  .filter = QStringLiteral("Excel Import File (*.csv)")});
    if (!path)
        return;
    Result<CsvWriter> csv = Assets::Export(m_frame->session().cursor().database());
    // A failed export is turned into the same Result as a failed write, so either failure reaches
    // the user through one message.
    Result<void> written = csv ? csv.value().writeTo(*path) : Result<void>(Failure{csv.error()});
    if (!written)
        app().prompts().inform(written.error());
}

} // namespace braidmere
