#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QTableView;

namespace braidmere {

class RecordFrame;

// "All Products in Database" (Form9): every product with all its columns, vendor by vendor, in one grid
// that takes the whole window. Read a screenful at a time, so ten years of products open at once.
class AllProductsScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form9;

    explicit AllProductsScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QTableView* DataGrid1;

private:
    RecordFrame* m_frame;
};

} // namespace braidmere
