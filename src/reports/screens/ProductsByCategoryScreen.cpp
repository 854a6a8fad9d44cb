/*
 * Lists categories and, for the chosen one, its products, then shows the products report for the
 * category named in txtCategory. load fills the category list with each id in Qt::UserRole and
 * picks the first row as a click would; categoryClicked lists that category's products and copies
 * its name into the box only when listing succeeded. Every query error goes to failed, which
 * raises the unexpected-error prompt titled with the window's title.
 */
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
    : QWidget(parent)
    , ui(std::make_unique<Ui::ProductsByCategoryScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);
    connect(ui->lstCategory, &QListWidget::itemClicked, this, &ProductsByCategoryScreen::categoryClicked);
    connect(ui->cmdProductList, &QPushButton::clicked, this, &ProductsByCategoryScreen::showReport);
}

ProductsByCategoryScreen::~ProductsByCategoryScreen() = default;

void ProductsByCategoryScreen::load() {
    // All three are cleared so a reload starts fresh; on a category error they stay empty.
    ui->lstCategory->clear();
    ui->lstProduct->clear();
    ui->txtCategory->clear();
    const Result<std::vector<ProductsByCategoryReport::Item>> categories =
        ProductsByCategoryReport::categories();
    if (!categories) {
        failed(categories.error());
        return;
    }
    for (const ProductsByCategoryReport::Item& category : categories.value()) {
        auto* item = new QListWidgetItem(category.name, ui->lstCategory);
        item->setData(Qt::UserRole, category.id);
    }
    // The first category is chosen as if it were clicked; with none, every product is listed.
    if (ui->lstCategory->count() == 0) {
        listProducts(std::nullopt);
        return;
    }
    ui->lstCategory->setCurrentRow(0);
    categoryClicked(ui->lstCategory->item(0));
}

void ProductsByCategoryScreen::categoryClicked(QListWidgetItem* item) {
    if (!item)
        return;
    // On a failed listing the box keeps its earlier text and the product list stays empty.
    if (listProducts(item->data(Qt::UserRole).toLongLong()))
        ui->txtCategory->setText(item->text());
}

bool ProductsByCategoryScreen::listProducts(std::optional<qint64> categoryId) {
    // Cleared before the query, so a failure leaves the list empty rather than showing the
    // previous category's products.
    ui->lstProduct->clear();
    const Result<std::vector<ProductsByCategoryReport::Item>> products =
        ProductsByCategoryReport::products(categoryId);
    if (!products) {
        failed(products.error());
        return false;
    }
    for (const ProductsByCategoryReport::Item& product : products.value()) {
        auto* item = new QListWidgetItem(product.name, ui->lstProduct);
        item->setData(Qt::UserRole, product.id);
    }
    if (ui->lstProduct->count() > 0)
        ui->lstProduct->setCurrentRow(0);
    return true;
}

void ProductsByCategoryScreen::showReport() {
    // The category is the one named in the box, as typed or as chosen.
    Result<ReportData> rows = ProductsByCategoryReport::data(ui->txtCategory->text());
    if (!rows) {
        failed(rows.error());
        return;
    }
    // layoutFor takes the rows, so it runs only after the data query has succeeded.
    Result<ReportDefinition> layout = ProductsByCategoryReport::layoutFor(rows.value());
    ReportWindow::showReport(std::move(layout), std::move(rows),
                             {.modal = false, .failureTitle = windowTitle()});
}

void ProductsByCategoryScreen::failed(const QString& error) {
    app().prompts().unexpectedError(error, windowTitle());
}

} // namespace braidmere
