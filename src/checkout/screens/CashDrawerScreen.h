#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace braidmere {

class RecordFrame;

// "Cash in Drawer" (CashDrawer): the drawer days, newest first, each with its starting cash, its date and
// the petty cash taken; a record screen where an empty petty cash is stored as 0.00. Delete asks nothing.
class CashDrawerScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::CashDrawer;

    explicit CashDrawerScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    std::array<QLineEdit*, 3> Txtfields;
    std::array<QLabel*, 3> lblLabels;
    QToolButton* Picture8;
    QTableView* grdDataGrid;

private:
    void fillPettyCash();
    void showHelp();

    RecordFrame* m_frame;
};

} // namespace braidmere
