/*
 * Shows the service price list as a dialog that is deleted when closed: a read-only grid of
 * services and a drop-down, both on one GridModel. load() runs the query and attaches the model to
 * both views, the drop-down showing the category name column. Choosing an entry selects and
 * scrolls to the grid row with the same index and copies the entry's text into the box beside the
 * drop-down. Because both views share the model, an entry's index is always its grid row.
 */
#include "catalogue/screens/ServicePriceListScreen.h"

#include "catalogue/CategoryView.h"
#include "core/AppContext.h"
#include "data/GridModel.h"
#include "platform/screens/BoxWidth.h"
#include "widgets/screens/MakeTopmost.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace braidmere {

namespace {

// The query's columns: the four the grid shows, then the category's name for the drop-down.
enum PriceListColumn { ServiceID, CategoryID, ServiceName, SalesPrice, CategoryName };

} // namespace

ServicePriceListScreen::ServicePriceListScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Service Price List"));
    // With WA_DeleteOnClose each close destroys the dialog, so a closed one cannot be shown again;
    // a new one must be built and loaded.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Use the Drop down box to locate the category."), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    DataCombo1 = new QComboBox(Frame1);
    DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    KeepWideEnoughFor(*Text1, QStringLiteral("Hair Services"));
    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(Label1);
    frame->addWidget(DataCombo1, 1);
    frame->addWidget(Text1, 1);

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Only four captions are given; the fifth query column, the category name, is hidden in the
    // grid by load().
    m_ServiceList = new GridModel(this);
    // Prices show in the "$"#,##0.00 format.
    m_ServiceList->setColumns(
        {{.caption = QStringLiteral("Service ID")},
         {.caption = QStringLiteral("CategoryID")},
         {.caption = QStringLiteral("Service ")},
         {.caption = QStringLiteral("Service Price"), .kind = ColumnKind::Money, .format = fmt::dollars}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(DataGrid1, 1);

    // activated is emitted only when the user picks an entry, not by setCurrentIndex(-1) in
    // load(), so the box beside it starts empty.
    connect(DataCombo1, &QComboBox::activated, this, &ServicePriceListScreen::entryChosen);
}

void ServicePriceListScreen::load() {
    // A list that cannot be read says why and opens empty.
    MakeTopmost(*this);
    if (Result<void> read = m_ServiceList->setQuery(ServicePriceList()); !read)
        app().prompts().message(
            {.text = QStringLiteral("The service price list cannot be read: %1").arg(read.error()),
             .icon = PromptIcon::Critical});
    // One entry per service, in the grid's order, so an entry's index is its row.
    DataCombo1->setModel(m_ServiceList);
    DataCombo1->setModelColumn(CategoryName);
    // -1 leaves the drop-down with nothing chosen until the user picks.
    DataCombo1->setCurrentIndex(-1);
    DataGrid1->setModel(m_ServiceList);
    DataGrid1->setColumnHidden(CategoryName, true);
}

void ServicePriceListScreen::entryChosen(int index) {
    // An index of -1 or past the last row leaves the grid's current row as it was but still copies
    // the text below.
    if (index >= 0 && index < m_ServiceList->rowCount()) {
        // Addressing the row through ServiceID, the first column, puts the current cell at the
        // start of the row.
        const QModelIndex row = m_ServiceList->index(index, ServiceID);
        DataGrid1->setCurrentIndex(row);
        DataGrid1->scrollTo(row);
    }
    // The chosen entry's text is the category name, trimmed, so " Hair Services " shows as "Hair
    // Services".
    Text1->setText(DataCombo1->currentText().trimmed());
}

} // namespace braidmere
