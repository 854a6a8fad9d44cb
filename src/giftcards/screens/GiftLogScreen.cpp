#include "giftcards/screens/GiftLogScreen.h"

#include "core/AppContext.h"
#include "core/ColumnKind.h"
#include "core/ScreenNames.h"
#include "customers/CustomerContext.h"
#include "customers/screens/CustomersScreens.h"
#include "data/Schema.h"
#include "giftcards/GiftCredits.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordCursor.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "widgets/screens/KeyPressFilter.h"
#include "widgets/screens/LongDropList.h"
#include "widgets/screens/TypedKeyFilter.h"

#include <QAbstractListModel>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <limits>
#include <utility>

namespace braidmere {

namespace {

const QString kPurchasedFor = QStringLiteral("PurchasedFor");

// The boxes top to bottom: column and label.
struct LogBox {
    const char* column;
    const char* caption;
};
constexpr LogBox kLogBoxes[] = {
    {"DatePurchased", "DatePurchased:"},
    {"GiftCertificateID3", "Gift Number:"},
    {"GiftCertificateSoldAmount", "SoldAmount:"},
    {"PurchasedFor", "PurchasedFor:"},
    {"SoldBy", "SoldBy:"},
    {"TicketID", "TicketID:"},
    {"PurchasedBy", "PurchasedBy:"},
};

// What the box wants, said when it cannot read what was typed into it.
QString unreadableText(const LogBox& box, ColumnKind kind, const QString& typed) {
    QString wanted;
    switch (kind) {
    case ColumnKind::Date:
    case ColumnKind::DateTime:
        wanted = QStringLiteral("a date, as 3/14/2026");
        break;
    case ColumnKind::Money:
        wanted = QStringLiteral("an amount, as 25.00");
        break;
    default:
        wanted = QStringLiteral("a whole number");
        break;
    }
    QString name = QLatin1String(box.caption);
    name.chop(1); // its colon
    return QStringLiteral("The %1 box cannot take \"%2\". Please type %3.").arg(name, typed, wanted);
}

GiftLogScreen::Place makePlace(const QString& name, const char* caption, const QString& screen,
                               const char* screenCaption, const char* where, const char* firstLine,
                               const char* secondLine) {
    return {.name = name,
            .caption = QLatin1String(caption),
            .customerScreen = screen,
            .where = QLatin1String(where),
            .confirmation = {
                .text = QLatin1String(firstLine) + QStringLiteral("\r\n") + QLatin1String(secondLine),
                .title = QStringLiteral("Enter issued amount to ") + QLatin1String(screenCaption),
                .buttons = PromptButton::Ok | PromptButton::Cancel,
                .icon = PromptIcon::Warning}};
}

} // namespace

// The certificate list: one entry per certificate in the log's order. A row inside the window of rows the
// grid is given is read through the grid, so the page the grid shows is read once for both; a row
// outside it (the list scrolled far from the grid) comes from pages of the list's own, read as they are
// shown. Both count through the screen's cursor, so the log is counted once.
class GiftCertificateList : public QAbstractListModel {
public:
    GiftCertificateList(RecordTableModel& grid, RecordCursor& cursor, QObject* parent)
        : QAbstractListModel(parent)
        , m_grid(grid)
        , m_far(new RecordTableModel(cursor, {kPurchasedFor}, {}, this)) {
        connect(
            m_far, &RecordTableModel::readFailed, this,
            [](const QString& error) { app().prompts().inform(error); }, Qt::QueuedConnection);
    }

    // After the grid has taken the rows again.
    void reload() {
        // Rows arriving in an empty list are added, not reset, so its view sets itself up only once.
        const int was = m_rows;
        const int now = m_grid.totalRows() > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                             : int(m_grid.totalRows());
        m_farStale = true;
        if (was == 0) {
            if (now > 0) {
                beginInsertRows({}, 0, now - 1);
                m_rows = now;
                endInsertRows();
            }
            return;
        }
        beginResetModel();
        m_rows = now;
        endResetModel();
    }

    QVariant keyAt(int row) const {
        if (row < 0 || row >= m_rows)
            return {};
        if (const int shown = m_grid.rowOf(row); shown >= 0)
            return m_grid.keyAt(shown);
        return far().keyAt(row);
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (!index.isValid() || index.row() >= m_rows || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        if (const int shown = m_grid.rowOf(index.row()); shown >= 0)
            return m_grid.data(m_grid.index(shown, 0), role);
        RecordTableModel& rows = far();
        return rows.data(rows.index(index.row(), 0), role);
    }

private:
    // The list's own pages, taken afresh after the rows changed, and only when first needed.
    RecordTableModel& far() const {
        if (std::exchange(m_farStale, false))
            m_far->reload();
        return *m_far;
    }

    RecordTableModel& m_grid; // its first column is the list's
    RecordTableModel* m_far;
    mutable bool m_farStale = true;
    int m_rows = 0;
};

const GiftLogScreen::Place& GiftLogScreen::customers() {
    static const Place place = makePlace(
        screens::GiftLog, "Gift Card Log", screens::Customers, "Customers", "the Customers screen",
        "By clicking the enter button, you will be entering this amount that is on",
        "the Gift Log screen to the current open Customers screen( it will be cumulative). Continue?");
    return place;
}

const GiftLogScreen::Place& GiftLogScreen::pointOfSale() {
    static const Place place =
        makePlace(screens::GiftLog2, "Gift issue Log", screens::FRMPOS, "POS Screen", "the POS screen",
                  "By clicking the enter button, you will be entering the amount that is on",
                  "the Gift Log screen to the current open POS Screen screen( it is cumulative). Continue?");
    return place;
}

QString GiftLogScreen::enterNote() {
    return QStringLiteral(
        "Click Enter if you want this amount added to the total gift amount. It is cumulative.");
}

MessageRequest GiftLogScreen::reportsHint() {
    return {.text =
                QStringLiteral("Please see Reports at top of toolbar to get\r\na printout of the gift logs."),
            .title = QStringLiteral("Reports of Gift Log"),
            .icon = PromptIcon::Question};
}

QString GiftLogScreen::updateFailure() {
    return QStringLiteral("You must have something added before you can update. \r\nPlease enter data now.");
}

GiftLogScreen::GiftLogScreen(const Place& place, QWidget* parent)
    : QWidget(parent)
    , m_place(place) {
    setObjectName(place.name);
    setWindowTitle(place.caption);

    RecordChoices choices;
    choices.updateReport = RecordChoices::Report::Fixed;
    choices.updateFailure = updateFailure();
    choices.updateFailureTitle = QStringLiteral("Update Error");
    choices.updateFailureIcon = PromptIcon::Information;
    // A new row with nothing typed into it is nothing to store.
    choices.beforeUpdate = [](RecordSession& session) {
        if (!session.isAdding() || session.hasChanges())
            return true;
        app().prompts().message({.text = updateFailure(),
                                 .title = QStringLiteral("Update Error"),
                                 .icon = PromptIcon::Information});
        return false;
    };
    // A date, an amount or a ticket number the log cannot read is refused naming its box, before any
    // write; the text stays to be mended.
    choices.beforeStore = [](RecordSession& session) {
        for (const LogBox& box : kLogBoxes) {
            const QString column = QLatin1String(box.column);
            if (session.isValid(column))
                continue;
            app().prompts().message({.text = unreadableText(box, session.kind(column), session.text(column)),
                                     .title = QStringLiteral("Update Error"),
                                     .icon = PromptIcon::Warning});
            return false;
        }
        return true;
    };
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = QStringLiteral("Do you want to delete this gift issued information? "),
                              .title = QStringLiteral("Delete?"),
                              .buttons = PromptButton::Yes | PromptButton::No,
                              .icon = PromptIcon::Warning};
    choices.deleteReport = RecordChoices::Report::Silent;
    choices.refreshReport = RecordChoices::Report::Silent;
    choices.requeryOnCancel = true;
    choices.beepAtEnds = true;
    // Closing is a Cancel first: what was typed and not stored goes.
    choices.closeWithChanges = RecordChoices::CloseWithChanges::Discard;
    QStringList columns;
    for (const LogBox& box : kLogBoxes)
        columns << QLatin1String(box.column);
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("GiftCertificates"),
                               .key = QLatin1String(schema::kHiddenKey),
                               .columns = columns,
                               .order = {{kPurchasedFor}}},
                              std::move(choices));

    auto* fields = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        txtFields[i] = named<QLineEdit>(this, arrayName("txtFields", i));
        lblLabels[i] =
            namedLabel(this, arrayName("lblLabels", i), QLatin1String(kLogBoxes[i].caption), txtFields[i]);
        fields->addWidget(lblLabels[i], i, 0);
        fields->addWidget(txtFields[i], i, 1);
        m_frame->bind(*txtFields[i], QLatin1String(kLogBoxes[i].column));
    }
    // A stored gift number may hold letters ("GC1003"): only keys typed into its box are filtered.
    TypedKeyFilter::install(*txtFields[1], QStringLiteral("Real"), TypedKeyFilter::Pasted::Kept);
    KeyPressFilter(*txtFields[5], QStringLiteral("Real"));

    cmbCustomer = named<QComboBox>(this, QStringLiteral("cmbCustomer"));
    // One entry per certificate, read a page at a time as the list shows them: nothing may measure or
    // search every row.
    KeepLongDropListLazy(*cmbCustomer);
    connect(cmbCustomer, &QComboBox::activated, this, &GiftLogScreen::pickCertificate);

    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Enter?"));
    connect(Command1, &QPushButton::clicked, this, &GiftLogScreen::credit);
    Label1 = namedLabel(this, QStringLiteral("Label1"), enterNote());
    Label1->setWordWrap(true);
    Picture1 = named<QToolButton>(this, QStringLiteral("Picture1"));
    Picture1->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Picture1->setAutoRaise(true);
    connect(Picture1, &QToolButton::clicked, this, [] { app().prompts().message(reportsHint()); });

    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    grdDataGrid->verticalHeader()->hide();
    m_frame->bindGrid(*grdDataGrid,
                      {kPurchasedFor, QStringLiteral("DatePurchased"), QStringLiteral("GiftCertificateID3"),
                       QStringLiteral("GiftCertificateSoldAmount")},
                      {QStringLiteral("Purchased For"), QStringLiteral("Date Purchased "),
                       QStringLiteral("GiftCertificateID"), QStringLiteral("Sold Amount")});
    m_list = new GiftCertificateList(*m_frame->gridRows(), m_frame->session().cursor(), this);
    cmbCustomer->setModel(m_list);
    // Rows added, deleted or read again: the list takes them again, after the grid.
    connect(&m_frame->session(), &RecordSession::rowsChanged, m_list, &GiftCertificateList::reload);
    // The list shows the certificate the boxes show.
    connect(&m_frame->session(), &RecordSession::currentChanged, this, [this] {
        const QSignalBlocker quiet(cmbCustomer);
        const RecordSession& s = m_frame->session();
        cmbCustomer->setCurrentIndex(
            s.cursor().hasCurrent() && !s.isAdding() ? int(m_frame->session().position()) - 1 : -1);
    });

    auto* side = new QVBoxLayout;
    side->addWidget(cmbCustomer);
    side->addWidget(Command1);
    side->addWidget(Label1);
    side->addWidget(Picture1, 0, Qt::AlignLeft);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 3);
    top->addLayout(side, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Gift Certificate Log"), this));
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
    resize(720, 560);
}

void GiftLogScreen::load() {
    // The list takes the rows with the grid, and shows the first certificate with the boxes.
    (void)m_frame->load();
}

void GiftLogScreen::pickCertificate(int row) {
    const QVariant key = m_list->keyAt(row);
    if (key.isValid())
        (void)m_frame->session().moveTo(key, qint64(row) + 1);
}

void GiftLogScreen::refuse(const QString& text) {
    app().prompts().message({.text = text, .title = m_place.confirmation.title, .icon = PromptIcon::Warning});
}

void GiftLogScreen::credit() {
    if (app().prompts().message(m_place.confirmation) != PromptButton::Ok)
        return;
    // Only the customer open at this moment is credited, never one the screen was closed on.
    CustomerContext* customer = OpenCustomerContext(m_place.customerScreen);
    if (customer && !customer->settleCustomerId())
        return;
    const QString customerId = customer ? customer->currentCustomer().customerId : QString();
    if (customer && customer->isNewCustomer()) {
        refuse(QStringLiteral("Save the new customer on %1 before adding a gift certificate to it.")
                   .arg(m_place.where));
        return;
    }
    if (customerId.isEmpty()) {
        refuse(QStringLiteral("There is no customer open on %1 to add this amount to.").arg(m_place.where));
        return;
    }
    // A certificate being typed is stored first: the credit is marked on the stored row.
    RecordSession& s = m_frame->session();
    if ((s.isAdding() || s.hasChanges()) && !s.store())
        return;
    if (!s.cursor().hasCurrent()) {
        refuse(QStringLiteral("There is no gift certificate on the log to add."));
        return;
    }
    const Result<Money> credited = CreditGiftLogRow(s.cursor().currentKey().toLongLong(), customerId,
                                                    app().currentUserName(), app().clock().now());
    if (!credited) {
        refuse(credited.error());
        return;
    }
    customer->prepaidTotalsStored();
}

} // namespace braidmere
