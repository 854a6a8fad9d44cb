#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QVariant>

class QPushButton;
class QTableWidget;
class QToolButton;

namespace braidmere {

// The children of the customer open on a customer screen: `FrmChildView` for the customer screen,
// `FrmChildView2` for the point-of-sale screen (one class, the customer screen it reads being the only
// difference). A child is opened for correcting in the matching view window, or deleted by a user who
// holds the right to delete children.
class ChildListScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    enum class Kind { Desk, PointOfSale };
    static inline const QString& kDeskName = screens::FrmChildView;
    static inline const QString& kPosName = screens::FrmChildView2;

    explicit ChildListScreen(Kind kind, QWidget* parent = nullptr);

    void load() override;
    // Reads the open customer's children again.
    void LoadChildList();
    // The ChildID of the selected row; none when no child is selected.
    QVariant selectedChild() const;

    QTableWidget* MSHFlexGrid1;
    QPushButton* cmdEdit;
    QPushButton* CmdDelete;
    QPushButton* cmdClose;
    QToolButton* Picture3;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void editView();
    void deleteChild();
    void help();

    Kind m_kind;
};

} // namespace braidmere
