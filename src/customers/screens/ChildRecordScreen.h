#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>
#include <QHash>
#include <QVariant>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace braidmere {

class CustomerContext;
class RecordFrame;

// The children windows over AddChildren: `AddMultipleChild2` adds one child after another to the customer
// open on the customer screen, copying the customer's ID, name and address into each; `addChildView` (for
// the customer screen) and `addChildView2` (for the point-of-sale screen) show one child picked in the
// children list and let the user correct it. One class: the three differ only in what the table in the
// .cpp says. A child stays with the customer it was added to: correcting it never rewrites its customer.
class ChildRecordScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    enum class Kind { Add, DeskView, PosView };
    static inline const QString& kAddName = screens::AddMultipleChild2;
    static inline const QString& kDeskViewName = screens::addChildView;
    static inline const QString& kPosViewName = screens::addChildView2;

    // A view window shows the child with this ID (none: an empty window).
    explicit ChildRecordScreen(Kind kind, QVariant childId = {}, QWidget* parent = nullptr);

    static QString nameOf(Kind kind);
    // The customer screen a window reads: "Customers" or "FRMPOS".
    static QString customerScreenOf(Kind kind);
    // Shows the child in the view window of this kind: a view window already open (another child's) is
    // closed first, as its own close does (it may refuse); null when no window could be shown.
    static QWidget* view(Kind kind, const QVariant& childId);
    // The registry's maker: a view window takes the child view() asked for.
    static QWidget* create(Kind kind);

    void load() override;
    RecordFrame& frame() { return *m_frame; }
    Kind kind() const { return m_kind; }

    QHash<int, QLineEdit*> txtFields; // "txtfields" on the add window
    QPlainTextEdit* notes;            // txtFields(10)
    QCheckBox* chkFemale;             // chkFields(7)
    QCheckBox* chkMale;               // chkFields(8)
    QComboBox* CboGroom;

private:
    CustomerContext* customer() const;
    // Whether anything of the child was typed or ticked (beyond what was copied from the customer).
    bool childTyped() const;
    // Closing asks about the new row once a child was typed, and drops it quietly before.
    void followTyping();
    bool checkBeforeUpdate();
    void copyCustomer();
    void afterUpdate();
    void keepHiddenButtons();
    void fillEmployees();

    Kind m_kind;
    RecordFrame* m_frame;
};

} // namespace braidmere
