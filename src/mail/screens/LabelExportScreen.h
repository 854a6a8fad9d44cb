#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

class QTableView;

namespace Ui {
class LabelExportScreen;
}

namespace braidmere {

class GridModel;

// "Export Customers For Labels": every customer's name and postal address in a grid, and "Export to CSV"
// writing every one of them, one comma-separated line each, to the file chosen (the save dialog offered
// again when the user would not replace a file), saying when the file could not be written.
class LabelExportScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmExportLabels;

    explicit LabelExportScreen(QWidget* parent = nullptr);
    ~LabelExportScreen() override;

    void load() override;

    // The grid of every customer's name and address, dgexport.
    QTableView* labelGrid() const;

private:
    void exportLabels();

    std::unique_ptr<Ui::LabelExportScreen> ui;
    GridModel* m_rows;
};

} // namespace braidmere
