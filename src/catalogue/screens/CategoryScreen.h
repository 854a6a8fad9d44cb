#pragma once

#include "catalogue/CategoryList.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace braidmere {

class RecordFrame;

// The category screens "Categories": frmCategories keeps the product categories, Form14 the service
// categories. A record screen with the name and the description (stored as typed), a grid of the list, a note
// on the ID, and on frmCategories a button to the product category view. Deleting a category still in use is
// refused by the database and said in the screen's own words.
class CategoryScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    explicit CategoryScreen(ItemKind kind, QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    std::array<QLineEdit*, 3> txtFields;
    std::array<QLabel*, 4> lblLabels;
    QLabel* Label1;
    QLabel* Label4;
    QToolButton* Picture1;
    QToolButton* Command3 = nullptr; // frmCategories only
    QTableView* DataGrid1;

private:
    bool checkBeforeSave();
    void showIdNote();
    void viewProducts();

    const CategoryList& m_list;
    RecordFrame* m_frame;
};

} // namespace braidmere
