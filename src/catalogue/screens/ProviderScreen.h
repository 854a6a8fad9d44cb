#pragma once

#include "catalogue/screens/CatalogueCellChecks.h"
#include "platform/screens/ScreenHost.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <array>

class QAbstractItemModel;
class QBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class DetailGrid;
class RecordFrame;
class RecordSession;
class RecordTextBox;

// What a provider screen is about: the product vendors and their products (frmSuppliers), or the salon's
// own row and its services (Form13).
struct ProviderScreenSpec {
    QString name;
    QString caption;
    QString table; // Suppliers or SuppliersS
    QString idLabel;
    QString nameLabel;
    QString nameRequired; // Save's message for an empty name
    QString idNote;       // the note on the ID box
    QString statusPrefix; // "Supplier: " or "Record: "
    QString noProvider;   // said when the screen opens without a row
    QStringList guide;    // the three steps of the guide
    // The grid of the provider's items.
    QString itemTable;
    QString itemKey;
    QStringList itemOrder;
    QStringList itemColumns;
    QStringList itemCaptions;
    QList<int> requiredCells;
    QList<int> taxCells;
    QList<CatalogueCellChecks::Link> linkCells; // the cells that hold another table's number
    QString deleteItemQuestion;
    QString addCategoriesCaption;
    QString addItemsCaption;
    QString addItemsName;     // Cmdorder or Command10
    QString noProviderStored; // the opening buttons' message when no provider is stored
};

// A provider screen: a record screen over the provider rows (SupplierID, the company, contact and address
// boxes, the hidden text copy SupplierID1 that is written whenever a row is stored), the grid of the
// current provider's items edited in its cells with the catalogue's cell checks, the "X" that deletes the
// highlighted items, and the buttons to the category screen, the item entry screen, the category view and
// the item list. Opens as a window of its own, above the program's other windows.
class ProviderScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    void load() override;
    RecordFrame& frame() { return *m_frame; }
    DetailGrid& items() { return *m_items; }

    // Each time the screen comes back (at load and when a window it opened closes): with no provider row
    // shown and none being added, a new one is begun and the screen says so.
    void activateCheck();

    // Record text boxes: each move shows another row in them.
    std::array<RecordTextBox*, 16> txtFields{};
    std::array<QLabel*, 12> lblLabels{};
    QLabel* Label4;
    QTableView* grdDataGrid;
    QToolButton* Command12;
    QPushButton* Command1;
    QPushButton* addItems; // Cmdorder or Command10
    QToolButton* Command5;
    QToolButton* Command6;
    QToolButton* Picture1;
    QToolButton* Picture2;

protected:
    explicit ProviderScreen(ProviderScreenSpec spec, QWidget* parent = nullptr);

    // Steps of the screens that differ: a new row picked in the grid, a move, whether the item and category
    // buttons refuse in the current mode, and the item entry screen.
    virtual void itemPicked() {}
    virtual void clearPick() {}
    virtual bool blockedByMode() const = 0;
    virtual void openItemEntry() = 0;
    virtual void openCategories() = 0;
    virtual void viewCategories() = 0;
    virtual void viewItems() = 0;
    virtual bool beforeAdd() { return true; }

    // The current item's key and a cell of its row as stored; invalid when no row is current.
    QVariant currentItemKey() const;
    QVariant currentItemValue(const QString& column) const;
    const ProviderScreenSpec m_spec;
    RecordFrame* m_frame;
    DetailGrid* m_items;
    QBoxLayout* m_body;        // the screen's rows, top to bottom
    QBoxLayout* m_openButtons; // the row of opening buttons
    QBoxLayout* m_gridButtons; // the row above the grid

private:
    bool checkBeforeSave(RecordSession& session);
    void showKeyCopy(RecordSession& session);
    void deleteItems();
    void openChild(bool items);
};

} // namespace braidmere
