/*
 * Lists the children of the customer open on either the customer screen or the point-of-sale
 * screen, chosen by Kind. LoadChildList fills a two-column grid whose hidden first column holds
 * the ChildID, and selectedChild reads that ID back from the current row. Edit-View opens the
 * matching ChildRecordScreen view and closes this list. Delete checks the delete right, asks for
 * confirmation, deletes the child and reloads the grid. Both buttons start disabled, and the first
 * mouse press on the grid enables them.
 */
#include "customers/screens/ChildListScreen.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "customers/ChildRecords.h"
#include "customers/CustomerContext.h"
#include "customers/screens/ChildRecordScreen.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/NamedControls.h"
#include "users/Auth.h"
#include "widgets/screens/MakeTopmost.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>

namespace braidmere {

ChildListScreen::ChildListScreen(Kind kind, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind) {
    // The kind is fixed for the dialog's life and chooses its object name, its caption and which
    // customer screen LoadChildList reads.
    setObjectName(kind == Kind::Desk ? kDeskName : kPosName);
    setWindowTitle(kind == Kind::Desk ? QStringLiteral("Customers Children")
                                      : QStringLiteral("View Children"));
    // Every opening reads the list afresh.
    setAttribute(Qt::WA_DeleteOnClose);

    MSHFlexGrid1 = named<QTableWidget>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setColumnCount(2);
    MSHFlexGrid1->horizontalHeader()->hide();
    MSHFlexGrid1->verticalHeader()->hide();
    // The ID column stays in the model for selectedChild but is never shown.
    MSHFlexGrid1->setColumnHidden(0, true); // the ChildID
    MSHFlexGrid1->horizontalHeader()->setStretchLastSection(true);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The filter sits on the viewport because mouse presses on the cells arrive there, not at the
    // table widget itself.
    MSHFlexGrid1->viewport()->installEventFilter(this);

    cmdEdit = namedButton(this, QStringLiteral("cmdEdit"), QStringLiteral("&Edit-View"));
    CmdDelete = namedButton(this, QStringLiteral("CmdDelete"), QStringLiteral("&Delete"));
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    // Both stay disabled until the first press on the grid, which eventFilter turns into enabling
    // them.
    cmdEdit->setEnabled(false);
    CmdDelete->setEnabled(false);
    Picture3 = named<QToolButton>(this, QStringLiteral("Picture3"));
    Picture3->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture3->setAutoRaise(true);

    connect(cmdEdit, &QPushButton::clicked, this, &ChildListScreen::editView);
    connect(CmdDelete, &QPushButton::clicked, this, &ChildListScreen::deleteChild);
    // Esc presses Close (the dialog's reject).
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(Picture3, &QToolButton::clicked, this, &ChildListScreen::help);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Picture3);
    buttons->addStretch();
    buttons->addWidget(cmdEdit);
    buttons->addWidget(CmdDelete);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(buttons);
}

void ChildListScreen::load() {
    MakeTopmost(*this);
    LoadChildList();
}

void ChildListScreen::LoadChildList() {
    // Clearing comes first, so a missing customer context or a read error leaves an empty grid
    // instead of the previous rows.
    MSHFlexGrid1->setRowCount(0);
    const CustomerContext* context =
        OpenCustomerContext(m_kind == Kind::Desk ? screens::Customers : screens::FRMPOS);
    // With no customer context the grid stays empty and no message is shown.
    if (!context)
        return;
    Result<QList<ChildRecords::ListedChild>> children =
        ChildRecords::ChildrenOf(context->currentCustomer().customerId);
    if (!children) {
        app().prompts().inform(children.error());
        return;
    }
    // The row count is set to the list's size before filling, so every setItem below lands on an
    // existing row.
    MSHFlexGrid1->setRowCount(int(children.value().size()));
    int row = 0;
    for (const ChildRecords::ListedChild& child : children.value()) {
        auto* id = new QTableWidgetItem(QString::number(child.childId));
        // The ID is also kept in UserRole as the number itself, so selectedChild returns it
        // without parsing the display text.
        id->setData(Qt::UserRole, child.childId);
        MSHFlexGrid1->setItem(row, 0, id);
        MSHFlexGrid1->setItem(row, 1, new QTableWidgetItem(child.name));
        ++row;
    }
}

QVariant ChildListScreen::selectedChild() const {
    const int row = MSHFlexGrid1->currentRow();
    // currentRow is -1 when no row is current, which gives an invalid QVariant.
    const QTableWidgetItem* id = row >= 0 ? MSHFlexGrid1->item(row, 0) : nullptr;
    return id ? id->data(Qt::UserRole) : QVariant();
}

bool ChildListScreen::eventFilter(QObject* watched, QEvent* event) {
    // A click anywhere on the grid offers Edit-View and Delete (they say so when no child is there).
    if (watched == MSHFlexGrid1->viewport() && event->type() == QEvent::MouseButtonPress) {
        cmdEdit->setEnabled(true);
        CmdDelete->setEnabled(true);
    }
    // The event is passed on and never consumed, so the grid still selects the clicked row.
    return QDialog::eventFilter(watched, event);
}

void ChildListScreen::editView() {
    const QVariant child = selectedChild();
    const ChildRecordScreen::Kind view =
        m_kind == Kind::Desk ? ChildRecordScreen::Kind::DeskView : ChildRecordScreen::Kind::PosView;
    // An invalid selection and a failed view call give the same message. The list closes only once
    // the view window has been shown.
    if (!child.isValid() || !ChildRecordScreen::view(view, child)) {
        app().prompts().inform(QStringLiteral("You must have a Child entered first to view."));
        return;
    }
    close();
}

void ChildListScreen::deleteChild() {
    // Without the delete-children right, nothing further happens.
    if (!Auth::RequireAccess(RightsArea::DeleteChildren))
        return;
    const QString refused =
        QStringLiteral("You cannot delete a Child that does not yet exist. Please Add Child or Cancel.");
    const QVariant child = selectedChild();
    if (!child.isValid()) {
        app().prompts().inform(refused);
        return;
    }
    // The current row exists here, because selectedChild has just returned a valid ID from it.
    const QString question = QStringLiteral("Are you sure you want to remove '") +
                             MSHFlexGrid1->item(MSHFlexGrid1->currentRow(), 1)->text() +
                             QStringLiteral("' from the Child List-it is not reversible.");
    // If the user declines, nothing is deleted.
    if (!app().prompts().ask(question, QStringLiteral("Confirm Delete?"), PromptIcon::Question,
                             PromptButton::No))
        return;
    // A failed delete shows the same refusal text as a missing selection, and the grid is not
    // reloaded.
    if (!ChildRecords::DeleteChild(child)) {
        app().prompts().inform(refused);
        return;
    }
    // Reloading drops the deleted row; the buttons stay enabled and report when no child is
    // selected.
    LoadChildList();
}

void ChildListScreen::help() {
    app().prompts().message(
        {.text = QStringLiteral("Click on the Child name on the grid and then view/edit Child "
                                "button.\nTo delete Child click on the Child name , then "
                                "click delete button.\n"),
         .title = QStringLiteral("View or Delete Child"),
         .icon = PromptIcon::Question});
}

} // namespace braidmere
