#include "catalogue/screens/FindPurchaseOrderScreen.h"

#include "catalogue/LeadingNumber.h"
#include "catalogue/PurchaseOrders.h"
#include "catalogue/screens/PurchaseOrderScreen.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "data/Connections.h"
#include "platform/screens/NamedControls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace braidmere {

namespace {

QString entryText(const PurchaseOrderHeader& order) {
    return QStringLiteral("%1  -  %2  -  %3")
        .arg(QString::number(order.number), dates::toUs(order.ordered), order.total.toExact());
}

} // namespace

FindPurchaseOrderScreen::FindPurchaseOrderScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Find Purchase Order"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(2500 / 15, 1000 / 15);

    txtPONumber = named<QLineEdit>(this, QStringLiteral("txtPONumber"));
    cmbSup = named<QComboBox>(this, QStringLiteral("cmbSup"));
    cmbSup->setEditable(true);
    cmbSup->setInsertPolicy(QComboBox::NoInsert);
    dtpFrom = named<QDateEdit>(this, QStringLiteral("dtpFrom"));
    dtpTo = named<QDateEdit>(this, QStringLiteral("dtpTo"));
    for (QDateEdit* picker : {dtpFrom, dtpTo}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    }
    lstPO = named<QListWidget>(this, QStringLiteral("lstPO"));
    cmdFind = namedButton(this, QStringLiteral("cmdFind"), QStringLiteral("Find PO"));
    cmdReport = namedButton(this, QStringLiteral("cmdReport"), QStringLiteral("View PO"));
    cmdReport->setEnabled(false);
    Picture4 = named<QToolButton>(this, QStringLiteral("Picture4"));
    Picture4->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    Picture4->setAutoRaise(true);

    connect(cmdFind, &QPushButton::clicked, this, &FindPurchaseOrderScreen::find);
    connect(lstPO, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            cmdReport->setEnabled(true);
    });
    connect(cmdReport, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* entry = lstPO->currentItem())
            PurchaseOrderScreen::createReport(entry->data(Qt::UserRole).toLongLong());
    });
    connect(Picture4, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = QStringLiteral("Use the drop down list to locate the supplier\r\n"
                                    "Click the Find PO button and all the PO's associated with this supplier "
                                    "will appear\r\n"
                                    "To the left of Supplier is the PO ID number\r\n"
                                    "If you want to delete the PO, remember this number and go back to the "
                                    "main PO screen\r\n"
                                    "Click Delete PO and enter the number to delete."),
             .title = QStringLiteral("Find PO's"),
             .icon = PromptIcon::Information});
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(
        namedLabel(this, QStringLiteral("lblNumber"), QStringLiteral("Purchase Order Number"), txtPONumber),
        0, 0);
    layout->addWidget(txtPONumber, 0, 1);
    layout->addWidget(namedLabel(this, QStringLiteral("lblSupplier"), QStringLiteral("Supplier"), cmbSup), 1,
                      0);
    layout->addWidget(cmbSup, 1, 1);
    layout->addWidget(namedLabel(this, QStringLiteral("lblFrom"), QStringLiteral("From Date"), dtpFrom), 2,
                      0);
    layout->addWidget(dtpFrom, 2, 1);
    layout->addWidget(namedLabel(this, QStringLiteral("lblTo"), QStringLiteral("To Date"), dtpTo), 3, 0);
    layout->addWidget(dtpTo, 3, 1);
    layout->addWidget(lstPO, 4, 0, 1, 3);
    layout->addWidget(cmdFind, 0, 2);
    layout->addWidget(cmdReport, 1, 2);
    layout->addWidget(Picture4, 2, 2);

    PurchaseOrderScreen::fillSuppliers(*cmbSup);
    cmbSup->setCurrentIndex(-1);
    const QDate today = app().clock().now().date();
    dtpFrom->setDate(QDate(today.year(), today.month(), 1));
    dtpTo->setDate(today);
}

void FindPurchaseOrderScreen::find() {
    lstPO->clear();
    QList<PurchaseOrderHeader> orders;
    if (!txtPONumber->text().isEmpty()) {
        Result<std::optional<PurchaseOrderHeader>> numbered =
            PurchaseOrderByNumber(GetConnection(), qint64(LeadingNumber(txtPONumber->text())));
        if (!numbered) {
            app().prompts().inform(numbered.error());
            return;
        }
        if (numbered.value())
            orders.append(*numbered.value());
    }
    // Only a vendor chosen from the list counts; typed text does not.
    std::optional<qint64> supplier;
    if (cmbSup->currentIndex() >= 0 && cmbSup->currentText() == cmbSup->itemText(cmbSup->currentIndex()))
        supplier = cmbSup->currentData().toLongLong();
    Result<QList<PurchaseOrderHeader>> ranged =
        PurchaseOrdersBetween(GetConnection(), dtpFrom->date(), dtpTo->date(), supplier);
    if (!ranged) {
        app().prompts().inform(ranged.error());
        return;
    }
    orders += ranged.value();
    for (const PurchaseOrderHeader& order : orders) {
        auto* entry = new QListWidgetItem(entryText(order), lstPO);
        entry->setData(Qt::UserRole, order.number);
    }
    if (lstPO->count() > 0) {
        lstPO->setCurrentRow(0);
        lstPO->setFocus();
    }
}

} // namespace braidmere
