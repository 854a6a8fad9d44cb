/*
 * One dialog class serves three windows: adding children, and viewing one child from the customer
 * screen or from the point-of-sale screen. The constructor builds and binds line edits, checkboxes
 * and a notes box from the kBoxes table to a RecordFrame over AddChildren, filtered to one ChildID
 * in the view windows. view stores the requested ID in a file-level variable only while the
 * registry shows the window, so that create can pass it to the constructor. The frame's hooks run
 * checkBeforeUpdate before a save and afterUpdate after it; in the add window, afterAdd runs
 * copyCustomer, which fills the new row from the customer screen's current customer.
 */
#include "customers/screens/ChildRecordScreen.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "customers/ChildRecords.h"
#include "customers/CustomerContext.h"
#include "customers/screens/CustomersScreens.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordFrame.h"
#include "widgets/screens/SetComboDropWidth.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace braidmere {

namespace {

const QString kChildId = QStringLiteral("ChildID");
const QString kName = QStringLiteral("ChildName");
const QString kMonth = QStringLiteral("BirthDayReminder");
const QString kChildsCustomerColumn = QStringLiteral("CustomerID");
const QString kCustomerName = QStringLiteral("CustomerName");
const QString kEmployee = QStringLiteral("Employee");
const QString kFemale = QStringLiteral("Female");
const QString kMale = QStringLiteral("Male");

// One entry for each bound line edit: where it goes, what column it shows, and how it appears.
struct Box {
    // Number used in both the txtfields/txtFields and lblLabels control arrays; labelIndex maps
    // the one exception.
    int index;
    const char* column;
    const char* caption; // null: no label
    bool onViews;        // the address boxes are the add window's only
    // A hidden box is still bound and kept in txtFields, but it gets no label and no grid row.
    bool hidden;
    // A locked box is read-only and shown on a grey background.
    bool locked;
};

// Index 10 is absent from this table because it names the notes box, which is built separately
// below.
const Box kBoxes[] = {
    {0, "ChildName", "ChildName:", true, false, false},
    {1, "BirthDayReminder", "BirthMonth", true, false, false},
    {2, "ChildID", "ChildID:", true, true, false},
    {3, "CustomerID", "CustomerID:", true, false, true},
    {4, "CustomerID2", "CustomerID2:", true, true, false},
    {5, "CustomerName", "Customer-------->:", true, false, true},
    {6, "Employee", "Employee:", true, false, false},
    {7, "Age", "Age:", true, false, false},
    {8, "Address", nullptr, false, true, false},
    {9, "ChildPhone", "ChildPhone:", true, false, false},
    {11, "City", nullptr, false, true, false},
    {12, "Region", nullptr, false, true, false},
    {13, "PostalCode", nullptr, false, true, false},
};

// The label numbers where they differ from the box's (Age is labelled by lblLabels(12)).
int labelIndex(int box) {
    // Box 7 (Age) maps to lblLabels(12); every other box keeps its own number.
    return box == 7 ? 12 : box;
}

// Holds a ChildID only while view is running, and is empty otherwise.
QVariant s_requestedChild;

// The star's text is painted red through the palette's WindowText role.
QLabel* redStar(QWidget* parent, int index) {
    QLabel* star = namedLabel(parent, arrayName("Label3", index), QStringLiteral("*"));
    QPalette palette = star->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    star->setPalette(palette);
    return star;
}

} // namespace

ChildRecordScreen::ChildRecordScreen(Kind kind, QVariant childId, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind) {
    const bool adding = kind == Kind::Add;
    setObjectName(nameOf(kind));
    setWindowTitle(adding ? QStringLiteral("Add Children") : QStringLiteral("View & Edit Child"));

    RecordChoices choices;
    choices.showStatus = false;
    choices.offersAdd = adding;
    // The update hooks apply to all three windows; only the add window gets the afterAdd hook.
    choices.beforeUpdate = [this](RecordSession&) { return checkBeforeUpdate(); };
    choices.afterUpdate = [this](RecordSession&) { afterUpdate(); };
    if (adding)
        choices.afterAdd = [this](RecordSession&) { copyCustomer(); };
    // Columns follow kBoxes order, then Notes and the two gender flags. The view windows leave out
    // the four address columns.
    QStringList columns;
    for (const Box& box : kBoxes) {
        if (adding || box.onViews)
            columns << QLatin1String(box.column);
    }
    columns << QStringLiteral("Notes") << kFemale << kMale;
    RecordSource source{.table = QStringLiteral("AddChildren"), .key = kChildId, .columns = columns};
    // A view window reads its one child; the add window the whole table, as new rows join it.
    if (!adding)
        source.filter = {{.column = kChildId,
                          .value = childId.isValid() ? childId : QVariant(QMetaType::fromType<qint64>())}};
    m_frame = new RecordFrame(*this, source, std::move(choices));

    // The add window uses the txtfields array and the views use txtFields; the notes box takes
    // index 10 in the same array.
    const QString array = adding ? QStringLiteral("txtfields") : QStringLiteral("txtFields");
    auto* fields = new QGridLayout;
    int row = 0;
    for (const Box& box : kBoxes) {
        // The view windows skip the address boxes completely: they are neither created nor bound.
        if (!adding && !box.onViews)
            continue;
        auto* edit = named<QLineEdit>(this, arrayName(qPrintable(array), box.index));
        txtFields.insert(box.index, edit);
        m_frame->bind(*edit, QLatin1String(box.column));
        if (box.locked) {
            edit->setReadOnly(true);
            QPalette grey = edit->palette();
            // Locked boxes get a light grey base, 0xE0 for each channel.
            grey.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
            edit->setPalette(grey);
        }
        // Skipping ahead with continue also skips ++row, so a hidden box leaves no empty grid row.
        if (box.hidden) {
            edit->hide();
            continue;
        }
        QString caption = QLatin1String(box.caption);
        // Only the view windows add a colon after the BirthMonth caption.
        if (box.index == 1 && !adding)
            caption += u':';
        fields->addWidget(namedLabel(this, arrayName("lblLabels", labelIndex(box.index)), caption, edit), row,
                          0);
        fields->addWidget(edit, row, 1);
        // The employee combo sits in column 2, beside the Employee box.
        if (box.index == 6) {
            CboGroom = named<QComboBox>(this, QStringLiteral("CboGroom"));
            CboGroom->setPlaceholderText(QStringLiteral("Employee"));
            fields->addWidget(CboGroom, row, 2);
        }
        // Required-field stars: box 0 gets star 0, box 1 gets 1, box 7 (Age) gets 2 and box 6
        // (Employee) gets 3; the gender row below gets star 4.
        const int star = box.index == 0   ? 0
                         : box.index == 1 ? 1
                         : box.index == 7 ? 2
                         : box.index == 6 ? 3
                                          : -1;
        if (star >= 0)
            fields->addWidget(redStar(this, star), row, 3);
        ++row;
    }

    chkFemale = named<QCheckBox>(this, arrayName("chkFields", 7));
    chkMale = named<QCheckBox>(this, arrayName("chkFields", 8));
    m_frame->bind(*chkFemale, kFemale);
    m_frame->bind(*chkMale, kMale);
    auto* gender = new QHBoxLayout;
    gender->addWidget(namedLabel(this, arrayName("lblLabels", 7), QStringLiteral("Female:"), chkFemale));
    gender->addWidget(chkFemale);
    gender->addWidget(namedLabel(this, arrayName("lblLabels", 8), QStringLiteral("Male:"), chkMale));
    gender->addWidget(chkMale);
    gender->addStretch();
    fields->addWidget(namedLabel(this, QStringLiteral("lblGender"), QStringLiteral("Gender----------->")),
                      row, 0);
    fields->addLayout(gender, row, 1);
    fields->addWidget(redStar(this, 4), row, 3);
    ++row;

    notes = named<QPlainTextEdit>(this, arrayName(qPrintable(array), 10));
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_frame->bind(*notes, QStringLiteral("Notes"));
    fields->addWidget(
        namedLabel(this, arrayName("lblLabels", 10), QStringLiteral("Notes/Formulas----->"), notes), row, 0,
        Qt::AlignTop);
    // Notes spans columns 1 and 2, under both the boxes and the employee combo.
    fields->addWidget(notes, row, 1, 1, 2);

    // A pick writes the chosen text into the session's Employee column.
    connect(CboGroom, &QComboBox::activated, this,
            [this](int index) { m_frame->session().setText(kEmployee, CboGroom->itemText(index)); });
    // Cancel drops the row and closes the window, whatever the mode.
    connect(m_frame->cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // keepHiddenButtons runs on every mode change, as well as once at the end of the constructor.
    connect(&m_frame->session(), &RecordSession::modeChanged, this, &ChildRecordScreen::keepHiddenButtons);

    // A new row holds the customer copied into it: closing asks about it only once a child was typed.
    if (adding)
        connect(&m_frame->session(), &RecordSession::fieldChanged, this, &ChildRecordScreen::followTyping);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
    keepHiddenButtons();
}

QString ChildRecordScreen::nameOf(Kind kind) {
    switch (kind) {
    case Kind::Add:
        return kAddName;
    case Kind::DeskView:
        return kDeskViewName;
    case Kind::PosView:
        return kPosViewName;
    }
    return {};
}

QString ChildRecordScreen::customerScreenOf(Kind kind) {
    return kind == Kind::PosView ? screens::FRMPOS : screens::Customers;
}

// Any open window of this kind must close first; if closing is refused, nothing is shown.
// s_requestedChild is set only around registry.show and cleared afterwards, so a later create gets
// no stale ID.
QWidget* ChildRecordScreen::view(Kind kind, const QVariant& childId) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    const QString name = nameOf(kind);
    if (registry.isOpen(name) && !registry.close(name))
        return nullptr;
    registry.release(name);
    s_requestedChild = childId;
    QWidget* shown = registry.show(name);
    s_requestedChild = QVariant();
    return shown;
}

QWidget* ChildRecordScreen::create(Kind kind) {
    // The add window always gets an empty ID and so reads the whole table.
    return new ChildRecordScreen(kind, kind == Kind::Add ? QVariant() : s_requestedChild);
}

// The employee list is filled before the frame loads, so the combo holds its choices even when
// loading fails. The add window then starts a new row at once.
void ChildRecordScreen::load() {
    SetComboDropWidth(*CboGroom, 0, 2);
    fillEmployees();
    if (!m_frame->load())
        return;
    if (m_kind == Kind::Add)
        m_frame->add();
}

// Asks on close once childTyped finds anything; otherwise an untouched new row is dropped without
// a question.
void ChildRecordScreen::followTyping() {
    m_frame->session().choices().closeWithChanges =
        childTyped() ? RecordChoices::CloseWithChanges::Ask : RecordChoices::CloseWithChanges::Discard;
}

// Checks six text columns and both gender flags. CustomerName, CustomerID and the address columns
// are left out, because copyCustomer fills them on every new row.
bool ChildRecordScreen::childTyped() const {
    const RecordSession& session = m_frame->session();
    for (const char* column : {"ChildName", "BirthDayReminder", "Employee", "Age", "ChildPhone", "Notes"}) {
        if (!session.text(QLatin1String(column)).isEmpty())
            return true;
    }
    return session.value(kFemale).toInt() != 0 || session.value(kMale).toInt() != 0;
}

CustomerContext* ChildRecordScreen::customer() const {
    return OpenCustomerContext(customerScreenOf(m_kind));
}

void ChildRecordScreen::fillEmployees() {
    CboGroom->clear();
    Result<QStringList> names = ChildRecords::EmployeeChoices();
    if (!names) {
        app().prompts().inform(names.error());
        return;
    }
    CboGroom->addItems(names.value());
    CboGroom->setCurrentIndex(-1);
}

// Both gender flags are reset first. A new customer's name is left blank, though the ID and
// address are still copied; followTyping then sets the close choice from what childTyped sees.
void ChildRecordScreen::copyCustomer() {
    RecordSession& session = m_frame->session();
    session.setValue(kFemale, false);
    session.setValue(kMale, false);
    SetComboDropWidth(*CboGroom, 0, 2);
    const CustomerContext* context = customer();
    if (!context)
        return;
    const CustomerDetails shown = context->currentCustomer();
    session.setText(kCustomerName, context->isNewCustomer() ? QString() : shown.contactInfo());
    session.setText(kChildsCustomerColumn, shown.customerId);
    session.setText(QStringLiteral("Address"), shown.address);
    session.setText(QStringLiteral("City"), shown.city);
    session.setText(QStringLiteral("Region"), shown.region);
    session.setText(QStringLiteral("PostalCode"), shown.postalCode);
    followTyping();
}

// Returning false stops the save. CheckChild tests the name, month, employee and gender flags; the
// add window also requires a saved customer on the customer screen and a CustomerID in the row.
bool ChildRecordScreen::checkBeforeUpdate() {
    const RecordSession& session = m_frame->session();
    const ChildRecords::ChildEntry child{.name = session.text(kName),
                                         .month = session.text(kMonth),
                                         .employee = session.text(kEmployee),
                                         .female = session.value(kFemale).toInt() != 0,
                                         .male = session.value(kMale).toInt() != 0};
    if (const Result<void> checked = ChildRecords::CheckChild(child); !checked) {
        app().prompts().inform(checked.error());
        return false;
    }
    if (m_kind == Kind::Add) {
        // Asked of the customer screen itself: a customer not yet saved has no row to hold children.
        const CustomerContext* context = customer();
        if (!context || context->isNewCustomer() || session.text(kChildsCustomerColumn).isEmpty()) {
            app().prompts().inform(ChildRecords::NewCustomerRefusal());
            return false;
        }
    }
    return true;
}

// After a save, the four stepping buttons are disabled. The view windows also disable Refresh; the
// add window enables it and offers another child, where Yes starts a new row and No closes the
// window.
void ChildRecordScreen::afterUpdate() {
    for (QPushButton* move : {m_frame->cmdFirst, m_frame->cmdPrevious, m_frame->cmdNext, m_frame->cmdLast})
        move->setEnabled(false);
    if (m_kind != Kind::Add) {
        m_frame->cmdRefresh->setEnabled(false);
        return;
    }
    m_frame->cmdRefresh->setEnabled(true);
    const PromptButton answer =
        app().prompts().message({.text = QStringLiteral("Add Another Child to this Customer?"),
                                 .title = QStringLiteral("Add Another Child"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Question});
    if (answer == PromptButton::Yes)
        m_frame->add();
    else
        close();
}

// The add window keeps every frame button visible; the view windows hide Add, Delete and Refresh.
void ChildRecordScreen::keepHiddenButtons() {
    if (m_kind == Kind::Add)
        return;
    // A child is added on the add window and deleted from the children list only.
    for (QPushButton* button : {m_frame->cmdAdd, m_frame->cmdDelete, m_frame->cmdRefresh})
        button->setVisible(false);
}

} // namespace braidmere
