#include "catalogue/screens/ServicePriceListScreen.h"

#include "catalogue/CategoryView.h"
#include "catalogue/screens/DollarsDelegate.h"
#include "data/Connections.h"
#include "shell/helpers/screens/MakeTopmost.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QtDebug>

namespace braidmere {

namespace {

// The query's columns: the four the grid shows, then the category's name for the drop-down.
enum Column { ServiceID, CategoryID, ServiceName, SalesPrice, CategoryName };

} // namespace

ServicePriceListScreen::ServicePriceListScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Service Price List"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(QStringLiteral("Use the Drop down box to locate the category."), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    DataCombo1 = new QComboBox(Frame1);
    DataCombo1->setObjectName(QStringLiteral("DataCombo1"));
    Text1 = new QLineEdit(Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    auto* frame = new QHBoxLayout(Frame1);
    frame->addWidget(Label1);
    frame->addWidget(DataCombo1, 1);
    frame->addWidget(Text1, 1);

    DataGrid1 = new QTableView(this);
    DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
    DataGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid1->setItemDelegateForColumn(SalesPrice, new DollarsDelegate(DataGrid1));
    m_ServiceList = new QSqlQueryModel(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(DataGrid1, 1);

    connect(DataCombo1, &QComboBox::activated, this, &ServicePriceListScreen::entryChosen);
}

void ServicePriceListScreen::load() {
    // Each step that fails is passed over; the list then shows what it could read.
    MakeTopmost(*this);
    QSqlQuery query(GetConnection());
    if (query.exec(ServicePriceListSql()))
        m_ServiceList->setQuery(std::move(query));
    else
        qWarning().noquote() << "The service price list cannot be read:" << query.lastError().text();
    const char* captions[] = {"Service ID", "CategoryID", "Service ", "Service Price"};
    for (int c = ServiceID; c <= SalesPrice; ++c)
        m_ServiceList->setHeaderData(c, Qt::Horizontal, QLatin1String(captions[c]));
    // One entry per service, in the grid's order, so an entry's index is its row.
    DataCombo1->setModel(m_ServiceList);
    DataCombo1->setModelColumn(CategoryName);
    DataCombo1->setCurrentIndex(-1);
    DataGrid1->setModel(m_ServiceList);
    DataGrid1->setColumnHidden(CategoryName, true);
}

void ServicePriceListScreen::entryChosen(int index) {
    if (index >= 0 && index < m_ServiceList->rowCount()) {
        const QModelIndex row = m_ServiceList->index(index, ServiceID);
        DataGrid1->setCurrentIndex(row);
        DataGrid1->scrollTo(row);
    }
    Text1->setText(DataCombo1->currentText().trimmed());
}

} // namespace braidmere
