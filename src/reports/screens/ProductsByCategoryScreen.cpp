#include "reports/screens/ProductsByCategoryScreen.h"

#include "core/AppContext.h"
#include "platform/screens/NamedControls.h"
#include "report/screens/ReportWindow.h"
#include "reports/ProductsByCategoryReport.h"

#include "ui_ProductsByCategoryScreen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace braidmere {

ProductsByCategoryScreen::ProductsByCategoryScreen(QWidget* parent)
    : QWidget(parent) {
    Ui::ProductsByCategoryScreen ui;
    ui.setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    txtCategory = ui.txtCategory;
    lstCategory = ui.lstCategory;
    lstProduct = ui.lstProduct;
    cmdProductList = ui.cmdProductList;
    connect(lstCategory, &QListWidget::itemClicked, this, &ProductsByCategoryScreen::categoryClicked);
    connect(cmdProductList, &QPushButton::clicked, this, &ProductsByCategoryScreen::showReport);
}

void ProductsByCategoryScreen::load() {
    lstCategory->clear();
    lstProduct->clear();
    txtCategory->clear();
    const Result<std::vector<ProductsByCategoryReport::Item>> categories =
        ProductsByCategoryReport::categories();
    if (!categories) {
        failed(categories.error());
        return;
    }
    for (const ProductsByCategoryReport::Item& category : categories.value()) {
        auto* item = new QListWidgetItem(category.name, lstCategory);
        item->setData(Qt::UserRole, category.id);
    }
    // The first category is chosen as if it were clicked; with none, every product is listed.
    if (lstCategory->count() == 0) {
        listProducts(std::nullopt);
        return;
    }
    lstCategory->setCurrentRow(0);
    categoryClicked(lstCategory->item(0));
}

void ProductsByCategoryScreen::categoryClicked(QListWidgetItem* item) {
    if (!item)
        return;
    if (listProducts(item->data(Qt::UserRole).toLongLong()))
        txtCategory->setText(item->text());
}

bool ProductsByCategoryScreen::listProducts(std::optional<qint64> categoryId) {
    lstProduct->clear();
    const Result<std::vector<ProductsByCategoryReport::Item>> products =
        ProductsByCategoryReport::products(categoryId);
    if (!products) {
        failed(products.error());
        return false;
    }
    for (const ProductsByCategoryReport::Item& product : products.value()) {
        auto* item = new QListWidgetItem(product.name, lstProduct);
        item->setData(Qt::UserRole, product.id);
    }
    if (lstProduct->count() > 0)
        lstProduct->setCurrentRow(0);
    return true;
}

void ProductsByCategoryScreen::showReport() {
    // The category is the one named in the box, as typed or as chosen.
    Result<ReportData> rows = ProductsByCategoryReport::data(txtCategory->text());
    if (!rows) {
        failed(rows.error());
        return;
    }
    Result<ReportDefinition> layout = ProductsByCategoryReport::layoutFor(rows.value());
    ReportWindow::showReport(std::move(layout), std::move(rows),
                             {.modal = false, .failureTitle = windowTitle()});
}

void ProductsByCategoryScreen::failed(const QString& error) {
    app().prompts().unexpectedError(error, windowTitle());
}

} // namespace braidmere
