#pragma once

#include "catalogue/CategoryView.h"
#include "core/ScreenNames.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace braidmere {

class GridModel;

// "View Categories" (frmViewCategories): the products, or the services, in a grid that a drop-down of
// the categories narrows to one category ("All" shows every item, read again). Opened modally over the
// calling screen through ShowProductCategories or ShowServiceCategories; with no category at all it says
// so and does not open.
class CategoryViewScreen : public QDialog {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmViewCategories;

    explicit CategoryViewScreen(QWidget* parent = nullptr);

    // Each returns when the view is closed, or at once when there is nothing to view.
    void ShowProductCategories(QWidget* owner);
    void ShowServiceCategories(QWidget* owner);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtCat;
    QComboBox* cmbCat;
    QTableView* DataGrid1;

private:
    void present(ItemKind kind, QWidget* owner);
    // False when there is no category to view.
    Result<bool> LoadCategoryView(const CategoryView& view);
    Result<void> readItems(std::optional<qint64> category);
    void showReadError(const QString& error);
    void categoryChosen(int index);

    const CategoryView* m_view = nullptr;
    GridModel* m_Items;
    bool m_loaded = false;
};

// The operations on the program's one category view (made when first used).
void ShowProductCategories(QWidget* owner);
void ShowServiceCategories(QWidget* owner);

} // namespace braidmere
