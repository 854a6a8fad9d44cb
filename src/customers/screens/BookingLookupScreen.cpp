/*
 * Builds the lookup dialog over the Customers table in last-name order. Four read-only boxes are
 * bound to the current record, and a detail grid shows the AddChildren rows whose CustomerID
 * matches it. load opens the RecordFrame and only then gives the combo a paged RecordTableModel
 * over the same session's cursor, wrapped so that each entry reads last name, blank, first name.
 * Picking an entry, or finding by last name or phone, moves that shared session, and the bound
 * boxes and grid follow it. No code here writes to either table.
 */
#include "customers/screens/BookingLookupScreen.h"

#include "core/AppContext.h"
#include "customers/CustomerSearch.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/RecordFrame.h"
#include "widgets/screens/LongDropList.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace braidmere {

namespace {

// The last name is held in the CompanyName column and the first name in ContactName.
const QString kLookupLastName = QStringLiteral("CompanyName");
const QString kLookupFirstName = QStringLiteral("ContactName");
const QString kTitle = QStringLiteral("Lookup Clients and Children");

// The list's entries: the last name, one blank, the first name.
class LookupNames : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Only column 0's display and edit text is joined; "LAST" in source column 0 and "FIRST" in
    // column 1 show as "LAST FIRST". Other columns and roles pass through unchanged.
    QVariant data(const QModelIndex& index, int role) const override {
        if (index.column() != 0 || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        // siblingAtColumn(1) depends on the names model listing the last name first and the first
        // name second, which load sets up.
        return source.data(role).toString() + u' ' + source.siblingAtColumn(1).data(role).toString();
    }
};

} // namespace

BookingLookupScreen::BookingLookupScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(kTitle);

    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.beepAtEnds = true;
    // The order of the columns here matches the order in which the four boxes are bound below, and
    // rows come sorted by CompanyName.
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("Customers"),
                               .key = QStringLiteral("CustomerID"),
                               .columns = {kLookupLastName, kLookupFirstName, QStringLiteral("CustomerID"),
                                           QStringLiteral("Phone")},
                               .order = {{kLookupLastName}}},
                              std::move(choices));

    // captions and columns are parallel arrays: index i supplies both the label text and the bound
    // column for txtFields[i].
    const char* captions[] = {"Customer Name:", "ContactName:", "CustomerID:", "Phone:"};
    const QString columns[] = {kLookupLastName, kLookupFirstName, QStringLiteral("CustomerID"),
                               QStringLiteral("Phone")};
    auto* fields = new QGridLayout;
    // The loop runs 4 times, once for each element of the txtFields array.
    for (int i = 0; i < 4; ++i) {
        txtFields[i] = named<QLineEdit>(this, arrayName("txtFields", i));
        // Looking a customer up never edits the customer.
        txtFields[i]->setReadOnly(true);
        m_frame->bind(*txtFields[i], columns[i]);
        fields->addWidget(
            namedLabel(this, arrayName("lblLabels", i), QLatin1String(captions[i]), txtFields[i]), i, 0);
        fields->addWidget(txtFields[i], i, 1);
    }

    DataCombo1 = named<QComboBox>(this, QStringLiteral("DataCombo1"));
    // Sizing or dropping the list down must not read every customer's name.
    KeepLongDropListLazy(*DataCombo1);
    Text1 = named<QLineEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setText(QStringLiteral("Customer Lookup ->"));
    KeepWideEnoughFor(*Text1, Text1->text());
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Search"));
    Command26 = namedButton(this, QStringLiteral("Command26"), QStringLiteral("#"));
    Command26->setToolTip(QStringLiteral("Find Customer By Phone #"));
    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    // The children grid is tied to the current customer through the CustomerID column.
    m_frame->bindDetail(*grdDataGrid,
                        {.table = QStringLiteral("AddChildren"), .key = QStringLiteral("ChildID")},
                        QStringLiteral("CustomerID"),
                        {QStringLiteral("ChildName"), QStringLiteral("Age"), QStringLiteral("Employee"),
                         QStringLiteral("Notes")},
                        {QStringLiteral("ChildName"), QStringLiteral("Age"), QStringLiteral("Employee "),
                         QStringLiteral("Notes")});

    connect(DataCombo1, &QComboBox::activated, this, &BookingLookupScreen::chosen);
    // Both buttons share find; the flag chooses between the phone search and the last-name search.
    connect(Command1, &QPushButton::clicked, this, [this] { find(false); });
    connect(Command26, &QPushButton::clicked, this, [this] { find(true); });

    auto* pick = new QHBoxLayout;
    pick->addWidget(Text1, 1);
    pick->addWidget(DataCombo1, 1);
    pick->addWidget(Command1);
    pick->addWidget(Command26);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pick);
    layout->addLayout(fields);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(m_frame->picStatBox);
}

void BookingLookupScreen::load() {
    // If the frame fails to load, the combo gets no model and m_names stays null, so chosen
    // ignores every pick.
    if (!m_frame->load())
        return;
    // The list reads the names a page at a time as it shows them.
    m_names =
        new RecordTableModel(m_frame->session().cursor(), {kLookupLastName, kLookupFirstName}, {}, this);
    auto* names = new LookupNames(this);
    names->setSourceModel(m_names);
    DataCombo1->setModel(names);
    // Index -1 leaves the combo with no entry selected instead of showing the first customer.
    DataCombo1->setCurrentIndex(-1);
}

void BookingLookupScreen::chosen(int row) {
    // A null m_names means load never finished, and row -1 means no pick; either way nothing
    // moves.
    if (!m_names || row < 0)
        return;
    // The combo's rows follow the cursor's rows, so moveTo gets that row's key and its 1-based
    // position; row 0 becomes position 1.
    if (!m_frame->session().moveTo(m_names->keyAt(row), qint64(row) + 1))
        return;
    // Trimming drops the trailing blank that LookupNames leaves when the first name is empty. If
    // the move fails, Text1 keeps its earlier text.
    Text1->setText(DataCombo1->itemText(row).trimmed());
}

void BookingLookupScreen::find(bool byPhone) {
    // A cancelled prompt ends the search without any message.
    const std::optional<QString> typed =
        app().prompts().input({.prompt = byPhone ? QStringLiteral("Enter Customer Phone Number")
                                                 : QStringLiteral("Enter Customers Last Name"),
                               .title = byPhone ? QStringLiteral("Find Customer By Phone Number")
                                                : QStringLiteral("Find Customer By LastName")});
    if (!typed)
        return;
    // A failed search, no match, or a failed move all reach the same "No results" message below.
    const Result<std::optional<QString>> found = CustomerSearch::FirstContaining(
        byPhone ? CustomerSearch::Field::Phone : CustomerSearch::Field::LastName, *typed);
    if (found && found.value() && m_frame->session().moveTo(*found.value()))
        return;
    app().prompts().message(
        {.text = QStringLiteral("No results found for \"") + *typed + QStringLiteral("\"."),
         .title = kTitle,
         .icon = PromptIcon::Information});
}

} // namespace braidmere
