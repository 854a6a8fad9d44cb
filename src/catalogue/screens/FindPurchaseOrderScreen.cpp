/*
 * Searches purchase orders by an optional typed number, a date range and an optional supplier, and
 * lists what it finds. find looks up the order with that number, then hands it, the range and the
 * supplier to FoundOrdersModel. The model lists the numbered order first, then reads the range's
 * orders kPage at a time through PurchaseOrdersBetween as the list view asks for more. Making a
 * row current enables "View PO", which opens that order's report by its number.
 */
#include "catalogue/screens/FindPurchaseOrderScreen.h"

#include "catalogue/PurchaseOrders.h"
#include "catalogue/screens/PurchaseOrderScreen.h"
#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/LeadingNumber.h"
#include "platform/screens/HelpIcon.h"
#include "platform/screens/NamedControls.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace braidmere {

namespace {

// 2^63: every number below it converts to a key exactly.
constexpr double kFirstPastEveryKey = 9223372036854775808.0;

// Joins the order number, its order date in US form and its exact total, with "  -  " between
// them.
QString foundOrderText(const PurchaseOrderHeader& order) {
    return QStringLiteral("%1  -  %2  -  %3")
        .arg(QString::number(order.number), dates::toUs(order.ordered), order.total.toExact());
}

} // namespace

// The orders a search found: the order of the typed number first, then the range's orders, read a page
// at a time as the list is scrolled to its end, so ten years of orders cost what one screenful does.
class FoundOrdersModel : public QAbstractListModel {
public:
    // A page shorter than this is taken as the last one, which ends the fetching.
    static constexpr int kPage = 128;

    using QAbstractListModel::QAbstractListModel;

    // A new search; its first page read. An error leaves the list empty.
    Result<void> search(QList<PurchaseOrderHeader> numbered, QDate from, QDate to,
                        std::optional<qint64> supplier) {
        // The reset brackets the whole change. On a page error, m_rows is cleared, numbered order
        // included, and nextPage has already set m_more to false.
        beginResetModel();
        m_rows = std::move(numbered);
        m_from = from;
        m_to = to;
        m_supplier = supplier;
        m_ranged = 0;
        m_more = true;
        Result<QList<PurchaseOrderHeader>> page = nextPage();
        if (page)
            m_rows += page.value();
        else
            m_rows.clear();
        endResetModel();
        return page ? success() : Result<void>(Failure{page.error()});
    }

    void clear() {
        beginResetModel();
        m_rows.clear();
        m_more = false;
        endResetModel();
    }

    // Returns 0 for a row outside the list, which callers read as no order; an invalid current
    // index has row -1 and gives 0.
    qint64 numberAt(int row) const { return row >= 0 && row < m_rows.size() ? m_rows[row].number : 0; }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        if (role == Qt::DisplayRole)
            return foundOrderText(m_rows[index.row()]);
        if (role == Qt::UserRole)
            return m_rows[index.row()].number;
        return {};
    }

    // QListView calls canFetchMore and fetchMore when it is scrolled to its end; only the root
    // level has rows.
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && m_more; }

    void fetchMore(const QModelIndex& parent) override {
        if (parent.isValid() || !m_more)
            return;
        Result<QList<PurchaseOrderHeader>> page = nextPage();
        // nextPage has set m_more to false on the error, so after this message no more pages are
        // asked for.
        if (!page) {
            app().prompts().inform(page.error());
            return;
        }
        // An empty page inserts nothing, because beginInsertRows would otherwise get a last row
        // before its first.
        if (page.value().isEmpty())
            return;
        // New rows go at the end: with 129 rows (one numbered order plus 128), a page of n rows
        // inserts rows 129 to 128 + n.
        const int first = int(m_rows.size());
        beginInsertRows({}, first, first + int(page.value().size()) - 1);
        m_rows += page.value();
        endInsertRows();
    }

private:
    // The range's next page, after the last of its orders read; a short page is its last.
    Result<QList<PurchaseOrderHeader>> nextPage() {
        // The last row serves as the cursor only once range rows have been read. Before that,
        // m_rows.last() may be the numbered order, which is not part of the range, so nullptr asks
        // for the first page.
        const PurchaseOrderHeader* after = m_ranged > 0 ? &m_rows.last() : nullptr;
        Result<QList<PurchaseOrderHeader>> page =
            PurchaseOrdersBetween(m_from, m_to, m_supplier, after, kPage);
        if (!page) {
            m_more = false;
            return page;
        }
        // A full page means there may be more. A range of exactly 128 orders therefore costs one
        // more read that returns empty.
        m_more = page.value().size() == kPage;
        m_ranged += page.value().size();
        return page;
    }

    QList<PurchaseOrderHeader> m_rows;
    QDate m_from;
    QDate m_to;
    std::optional<qint64> m_supplier;
    qsizetype m_ranged = 0; // the rows of the range read so far (after the numbered order)
    bool m_more = false;
};

FindPurchaseOrderScreen::FindPurchaseOrderScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Find Purchase Order"));
    setAttribute(Qt::WA_DeleteOnClose);
    move(2500 / 15, 1000 / 15);

    txtPONumber = named<QLineEdit>(this, QStringLiteral("txtPONumber"));
    cmbSup = named<QComboBox>(this, QStringLiteral("cmbSup"));
    // Typed text is never inserted as an item; find counts a supplier only when the text matches
    // the current item.
    cmbSup->setEditable(true);
    cmbSup->setInsertPolicy(QComboBox::NoInsert);
    dtpFrom = named<QDateEdit>(this, QStringLiteral("dtpFrom"));
    dtpTo = named<QDateEdit>(this, QStringLiteral("dtpTo"));
    for (QDateEdit* picker : {dtpFrom, dtpTo}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    }
    lstPO = named<QListView>(this, QStringLiteral("lstPO"));
    lstPO->setUniformItemSizes(true);
    lstPO->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_found = new FoundOrdersModel(this);
    lstPO->setModel(m_found);
    cmdFind = namedButton(this, QStringLiteral("cmdFind"), QStringLiteral("Find PO"));
    cmdReport = namedButton(this, QStringLiteral("cmdReport"), QStringLiteral("View PO"));
    // Stays disabled until a row of the list becomes current.
    cmdReport->setEnabled(false);
    Picture4 = named<QToolButton>(this, QStringLiteral("Picture4"));
    Picture4->setIcon(HelpIcon());
    Picture4->setAutoRaise(true);

    connect(cmdFind, &QPushButton::clicked, this, &FindPurchaseOrderScreen::find);
    connect(lstPO->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    cmdReport->setEnabled(true);
            });
    // The handler checks currentOrder against 0, so a click with no current row opens nothing.
    connect(cmdReport, &QPushButton::clicked, this, [this] {
        if (const qint64 order = currentOrder(); order != 0)
            PurchaseOrderScreen::createReport(order);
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

    // After the supplier list is filled, index -1 leaves no supplier chosen. The range runs from
    // the first of the current month to today; on the 17th, for example, it covers days 1 to 17.
    PurchaseOrderScreen::fillSuppliers(*cmbSup);
    cmbSup->setCurrentIndex(-1);
    const QDate today = app().clock().now().date();
    dtpFrom->setDate(QDate(today.year(), today.month(), 1));
    dtpTo->setDate(today);
}

void FindPurchaseOrderScreen::find() {
    QList<PurchaseOrderHeader> orders;
    // Only a whole number can be an order's: 2.5, or a number past every key (a box of pasted digits),
    // names none, rather than the order its cut-down value would be.
    const double number = LeadingNumber(txtPONumber->text());
    // An empty box skips the lookup. trunc rejects a fraction such as 2.5, and the bound keeps the
    // qint64 cast within range.
    if (!txtPONumber->text().isEmpty() && std::trunc(number) == number &&
        std::abs(number) < kFirstPastEveryKey) {
        Result<std::optional<PurchaseOrderHeader>> numbered = PurchaseOrderByNumber(qint64(number));
        // A failed lookup empties the list and stops before any range search.
        if (!numbered) {
            m_found->clear();
            app().prompts().inform(numbered.error());
            return;
        }
        if (numbered.value())
            orders.append(*numbered.value());
    }
    // Only a vendor chosen from the list counts; typed text does not.
    std::optional<qint64> supplier;
    // An editable combo can keep its index while its text is edited, so the text must still equal
    // the current item's text for its id to count.
    if (cmbSup->currentIndex() >= 0 && cmbSup->currentText() == cmbSup->itemText(cmbSup->currentIndex()))
        supplier = cmbSup->currentData().toLongLong();
    // search has already emptied the list on failure, so only the message is left to show.
    if (Result<void> found = m_found->search(std::move(orders), dtpFrom->date(), dtpTo->date(), supplier);
        !found) {
        app().prompts().inform(found.error());
        return;
    }
    // Making the first row current fires currentChanged, which enables "View PO", and the focus
    // moves to the list.
    if (m_found->rowCount() > 0) {
        lstPO->setCurrentIndex(m_found->index(0));
        lstPO->setFocus();
    }
}

qint64 FindPurchaseOrderScreen::currentOrder() const {
    // An invalid current index gives row -1, which numberAt turns into 0.
    return m_found->numberAt(lstPO->currentIndex().row());
}

} // namespace braidmere
