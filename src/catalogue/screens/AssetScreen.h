#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace braidmere {

class RecordFrame;
class RecordSession;
class RecordTextBox;

// The business assets and miscellaneous stock "Inventory": a record screen over TblProducts by name, each
// asset with its value, the totals of units and value, deducting from or restocking an asset, the finds by
// name and by stock number, the printed list and the export to a comma-separated file.
class AssetScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmInventory;
    explicit AssetScreen(QWidget* parent = nullptr);
    void load() override;
    RecordFrame& frame() { return *m_frame; }

    std::array<RecordTextBox*, 8> txtFields{};
    QTableView* DataGrid1;
    QTableView* DataGrid2; // the value of all assets
    QTableView* DataGrid3; // the units on hand
    QPushButton* Command4; // "Add ": restock
    QPushButton* Command5; // "Deduct"
    QPushButton* CmdFind;
    QPushButton* Command6; // "Find ID"
    QPushButton* Command3; // "Report"
    QPushButton* cmdExport;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool checkBeforeStore(RecordSession& session);
    void applyQuantityChange();
    void showTotals();
    void find(const QString& column, const QString& prompt, const QString& notFound);
    void showReport();
    void exportAssets();

    RecordFrame* m_frame;
    QStandardItemModel* m_quantityTotal;
    QStandardItemModel* m_valueTotal;
};

} // namespace braidmere
