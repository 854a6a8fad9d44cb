#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>
#include <optional>

class QListWidgetItem;

namespace Ui {
class ProductsByCategoryScreen;
}

namespace braidmere {

// "Report of Products By Categories" (frmProductsRpt): the categories by name, the products of the one
// clicked (the first when the screen opens; every product when there is no category), its name in the
// Category box, and "Show Products Report" shows the products of the category named in that box with
// their on-hand counts, modeless. It writes nothing.
class ProductsByCategoryScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmProductsRpt;

    explicit ProductsByCategoryScreen(QWidget* parent = nullptr);
    ~ProductsByCategoryScreen() override;

    void load() override;

private:
    void categoryClicked(QListWidgetItem* item);
    // Lists the products of the category, or of every category; false after saying why it could not.
    bool listProducts(std::optional<qint64> categoryId);
    void showReport();
    void failed(const QString& error);

    std::unique_ptr<Ui::ProductsByCategoryScreen> ui;
};

} // namespace braidmere
