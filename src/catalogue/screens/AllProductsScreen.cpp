/*
 * Builds the dialog that lists the whole Products table in one grid. A RecordFrame holds the
 * query, with its buttons and status strip switched off, and feeds the grid. The constructor only
 * sets the frame up and binds it; no rows are read until load runs.
 */
#include "catalogue/screens/AllProductsScreen.h"

#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QTableView>

namespace braidmere {

namespace {

// The same list names both the frame's columns and the grid's columns, so each grid column lines
// up with the column the frame reads.
const QStringList kAllProductColumns = {
    QStringLiteral("ProductID"),        QStringLiteral("CategoryID"),      QStringLiteral("SupplierID"),
    QStringLiteral("ProductName"),      QStringLiteral("Description"),     QStringLiteral("QuantityPerUnit"),
    QStringLiteral("UnitPrice"),        QStringLiteral("UnitsInStock"),    QStringLiteral("UnitsOnOrder"),
    QStringLiteral("ReorderLevel"),     QStringLiteral("Quantity"),        QStringLiteral("UnitSize"),
    QStringLiteral("Discontinued"),     QStringLiteral("SalesPrice"),      QStringLiteral("WholesalePrice"),
    QStringLiteral("StartingQuantity"), QStringLiteral("StateSalesTax"),   QStringLiteral("CitySalesTax"),
    QStringLiteral("CountySalesTax"),   QStringLiteral("VendorProductID"), QStringLiteral("VendorName"),
    QStringLiteral("ProductIDScan"),    QStringLiteral("WholesaleAmount")};

// The record buttons and the status strip are turned off, leaving a browse-only grid.
RecordChoices gridOnly() {
    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.showStatus = false;
    return choices;
}

} // namespace

AllProductsScreen::AllProductsScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("All Products in Database"));
    // By vendor, and within a vendor as the vendors screen lists its products.
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("Products"),
                               .key = QStringLiteral("ProductID"),
                               .columns = kAllProductColumns,
                               .order = {{QStringLiteral("SupplierID")},
                                         {QStringLiteral("CategoryID")},
                                         {QStringLiteral("ProductName")}}},
                              gridOnly());
    DataGrid1 = named<QTableView>(this, QStringLiteral("DataGrid1"));
    // The grid shows every column in the list, in the list's order.
    m_frame->bindGrid(*DataGrid1, kAllProductColumns);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DataGrid1);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
    // The starting window size only; the user can still resize it.
    resize(900, 420);
}

// Reading happens here rather than in the constructor, so building the dialog costs no query.
void AllProductsScreen::load() {
    m_frame->load();
}

} // namespace braidmere
