#include "customers/screens/CustomerScreen.h"

#include "core/AppContext.h"
#include "core/ScreenNames.h"
#include "customers/CustomerNameList.h"
#include "customers/CustomerRecord.h"
#include "customers/screens/CustomerFields.h"
#include "customers/screens/CustomerFinder.h"
#include "customers/screens/CustomerNotesActions.h"
#include "customers/screens/CustomerPanels.h"
#include "customers/screens/CustomerPhotoPanel.h"
#include "customers/screens/CustomerSideButtons.h"
#include "data/PhoneDigits.h"
#include "data/Schema.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenActivation.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "users/Auth.h"
#include "users/RightsArea.h"
#include "widgets/screens/AutoComplete.h"
#include "widgets/screens/FrameEx.h"
#include "widgets/screens/LongDropList.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace braidmere {

namespace {

const QString kCustomerId = QStringLiteral("CustomerID");
const QString kLastName = QStringLiteral("CompanyName");
const QString kFirstName = QStringLiteral("ContactName");
const QString kPhone = QStringLiteral("Phone");
const QString kCardNumber = QStringLiteral("CreditCardNumber");
const QString kUpdating = QStringLiteral("Error Updating Customer.");
const QString kAdding = QStringLiteral("Error Adding New Customer.");
const QString kNoPhone = QStringLiteral("000-0000");
const QString kNewCustomer = QStringLiteral("{New Customer}");
const QString& kLockWindow = screens::frmLoginB;
const QString& kPackageTypeList = screens::frmRenewalAdd;
// The windows that show one customer's children and the address book: they go when the customer does.
const QStringList kCustomerWindows = {screens::FrmChildView, screens::addChildView,
                                      screens::AddMultipleChild2, screens::frmAddressBook2};

QString twoLines(const QString& first, const QString& second) {
    return first + QStringLiteral("\r\n") + second;
}

// Paints a row of the name list's drop-down: the name on the row's colours, the row under the mouse or the
// keys highlighted. The style's item painting measures and lays out each name several times over (its
// icon, check and text places, then the elided text), which made dropping the list down cost several times
// the reading of its names.
class NameRowPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool picked = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        if (picked)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QString name = index.data(Qt::DisplayRole).toString();
        if (name.isEmpty())
            return;
        const QFontMetrics& metrics = option.fontMetrics;
        const int margin = metrics.horizontalAdvance(QLatin1Char(' '));
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        // A name wider than the list ends in an ellipsis, as elsewhere. Laying a name out costs as much as
        // drawing it: one that fits even in its widest letters is drawn unmeasured.
        const bool fits = qint64(name.size()) * metrics.maxWidth() <= room.width();
        const QString shown = fits || metrics.horizontalAdvance(name) <= room.width()
                                  ? name
                                  : metrics.elidedText(name, Qt::ElideRight, room.width());
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(group, picked ? QPalette::HighlightedText : QPalette::Text));
        // One line on its baseline, centred in the row: drawing into a box with alignment lays the text
        // out as a paragraph first.
        painter->drawText(
            QPoint(room.left(), room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent()),
            shown);
        painter->restore();
    }
};

} // namespace

CustomerScreen::CustomerScreen(const CustomerProfile& profile, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_writeTitle(kUpdating) {
    setObjectName(profile.screenName);
    setWindowTitle(profile.caption);

    RecordChoices choices;
    // The screen has its own record buttons, label and keys' checks.
    choices.showButtons = false;
    choices.showStatus = false;
    choices.keyPreview = false;
    choices.moveGuard = [this](RecordSession&) { return beforeBrowse(); };
    choices.beforeStore = [this](RecordSession&) { return beforeWrite(); };
    choices.beforeUpdate = [this](RecordSession&) { return beforeSave(); };
    // Closing stores what was typed; what cannot be stored is said, and the user chooses.
    choices.closeWithChanges = RecordChoices::CloseWithChanges::SaveOrAsk;
    m_frame = new RecordFrame(*this, source(profile), std::move(choices));
    m_fields = new CustomerFields(profile, *m_frame, this);
    m_names = new CustomerNameList(this);

    buildNavigation();
    buildSidePanels();
    buildButtons();
    buildTickets();
    m_finder = new CustomerFinder(*this);
    if (auto* nav = qobject_cast<QHBoxLayout*>(fraNav->layout())) {
        nav->insertWidget(nav->indexOf(lblRec), m_finder->cmdSearch);
        nav->insertWidget(nav->indexOf(lblRec), m_finder->Command26);
    }
    m_side = new CustomerSideButtons(*this);
    if (auto* nav = qobject_cast<QHBoxLayout*>(fraNav->layout()))
        nav->addWidget(m_side->browseRow);

    SSTab1 = named<QTabWidget>(this, QStringLiteral("SSTab1"));
    auto* customerTab = new QWidget;
    auto* customerLayout = new QVBoxLayout(customerTab);
    // Margins kept small down the screen: on a small screen's work area, with a desktop's panel and
    // title bar taken from it, each tab fits whole.
    customerLayout->setContentsMargins(9, 6, 9, 6);
    auto* top = new QHBoxLayout;
    top->addWidget(m_fields, 1);
    // The side panels stand one above the other beside the boxes, so that the screen fits a small
    // screen's work area without squeezing the boxes and their labels.
    auto* panels = new QVBoxLayout;
    panels->addWidget(fraCustomerEx0);
    if (fraCustomerEx1)
        panels->addWidget(fraCustomerEx1);
    panels->addWidget(fraCustomerEx2);
    panels->addStretch();
    top->addLayout(panels);
    customerLayout->addLayout(top);
    // Below the boxes: the rows of buttons over the ticket list, the ticket finds in a column beside
    // both, so that the tab fits a small screen's work area.
    auto* lower = new QGridLayout;
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b :
         {cmdAddCustomer, cmdSaveChanges, cmdCancelChanges, cmdClose, cmdDeleteCustomer, CmdRefresh})
        buttons->addWidget(b);
    buttons->addStretch();
    lower->addLayout(buttons, 0, 0);
    // The side panels' buttons, the ticket buttons and the phone find on a row of their own: in one row
    // with the customer's buttons the screen would be wider than a small screen.
    auto* ticketButtons = new QHBoxLayout;
    for (QPushButton* b : cmdCustomerEx) {
        if (b)
            ticketButtons->addWidget(b);
    }
    for (const CustomerPanelFactory& make : CustomerPanels::at(CustomerPanelPlace::TicketButtons)) {
        if (QWidget* panel = make(*this))
            ticketButtons->addWidget(panel);
    }
    ticketButtons->addWidget(m_finder->cmdFindPhone);
    ticketButtons->addStretch();
    lower->addLayout(ticketButtons, 1, 0);
    auto* side = new QHBoxLayout;
    for (QAbstractButton* b : m_side->at(CustomerSideButtons::Place::CustomerTab))
        side->addWidget(b);
    side->addStretch();
    lower->addLayout(side, 2, 0);
    auto* list = new QHBoxLayout;
    list->addWidget(CmdDeleteTicket, 0, Qt::AlignTop);
    list->addWidget(grdTickets, 1);
    lower->addLayout(list, 3, 0);
    auto* ticketFinds = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{m_finder->cmdFindTicket, m_finder->Label17,
                                                      m_finder->txtFindDateFrom, m_finder->txtFindDateTo,
                                                      m_finder->Command10, m_finder->cmdFindAppoint})
        ticketFinds->addWidget(w);
    ticketFinds->addStretch();
    lower->addLayout(ticketFinds, 0, 1, 4, 1);
    lower->setColumnStretch(0, 1);
    lower->setRowStretch(3, 1);
    customerLayout->addLayout(lower, 1);
    SSTab1->addTab(customerTab, QStringLiteral("Customer"));

    auto* checkoutTab = new QWidget;
    auto* checkoutLayout = new QVBoxLayout(checkoutTab);
    checkoutLayout->setContentsMargins(9, 6, 9, 6);
    // The panels side by side, the ticket's lines beside the tender, so that a sale needs no scrolling
    // on a small screen.
    auto* checkoutPanelRow = new QHBoxLayout;
    int checkoutPanels = 0;
    for (const CustomerPanelFactory& make : CustomerPanels::at(CustomerPanelPlace::CheckoutTab)) {
        if (QWidget* panel = make(*this)) {
            checkoutPanelRow->addWidget(panel);
            ++checkoutPanels;
        }
    }
    checkoutLayout->addLayout(checkoutPanelRow, 1);
    auto* checkoutSide = new QHBoxLayout;
    for (QAbstractButton* b : m_side->at(CustomerSideButtons::Place::CheckoutTab))
        checkoutSide->addWidget(b);
    checkoutSide->addStretch();
    checkoutLayout->addLayout(checkoutSide);
    SSTab1->addTab(checkoutTab, profile.checkoutTab);
    // Without a panel the checkout tab has nothing to show.
    m_checkoutPanels = checkoutPanels;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(9, 4, 9, 4);
    auto* header = new QHBoxLayout;
    header->addWidget(txtListItem, 1);
    layout->addLayout(header);
    layout->addWidget(fraNav);
    layout->addWidget(SSTab1, 1);

    RecordSession& s = session();
    connect(&s, &RecordSession::currentChanged, this, &CustomerScreen::showCustomer);
    connect(&s, &RecordSession::modeChanged, this, [this](bool browse) { setEditMode(!browse); });
    // Rows come, go or move: the list takes them again (reading names only as it shows them) and shows
    // no name, as after any move.
    // The screen's own count of the customers serves the list too (the record number needs it next).
    connect(&s, &RecordSession::rowsChanged, this, [this] {
        if (!m_names->isOpen())
            return; // the screen's first load: the list opens next
        cmbList->setCurrentIndex(-1);
        const Result<qint64> customers = session().cursor().count();
        m_names->reload(customers ? std::optional<qint64>(customers.value()) : std::nullopt);
    });
    // A customer written where it stands: its name, when the first name changed (the rest of the row is
    // not in the list).
    connect(&s, &RecordSession::rowRewritten, this, [this](const QVariant& key) {
        if (m_firstNameWritten)
            m_names->refresh(key);
    });
    // Only a switch from another screen of the work area: the manager's lock window is a window of the
    // program, and its Unlock holds while the person comes back from it to delete the customer shown.
    WatchActivation(
        *this, [this] { activated(); }, ComingBack::WithinWorkArea);
    // After the frame's own filter was installed, so this one sees the close first.
    installEventFilter(this);
    setEditMode(false);
    lockDeletes();
}

CustomerScreen::~CustomerScreen() {
    // Focus still moves while QWidget's destructor closes the window and deletes the children, after this
    // object's members are gone: the name list's focus watch must not see it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // Hidden while still whole: the tender panel leaves its ticket when the screen hides, asking the screen
    // for its tickets, which QWidget's destructor would do after they are gone.
    hide();
}

RecordSource CustomerScreen::source(const CustomerProfile& profile) {
    QStringList columns;
    for (const CustomerBox& b : profile.boxes) {
        if (!b.column.isEmpty() && !columns.contains(b.column, Qt::CaseInsensitive))
            columns << b.column;
    }
    columns << QStringLiteral("Active") << QStringLiteral("Solicit") << QStringLiteral("Formulas")
            << QStringLiteral("Photo");
    return {
        .table = QStringLiteral("Customers"), .key = kCustomerId, .columns = columns, .order = {{kLastName}}};
}

RecordSource CustomerScreen::ticketSource() {
    // In the order the tickets were made.
    return {.table = QStringLiteral("Orders"),
            .key = QStringLiteral("TicketID"),
            .columns = ticketColumns(),
            .order = {{QStringLiteral("TicketID")}}};
}

QStringList CustomerScreen::ticketColumns() {
    return {kCustomerId,
            QStringLiteral("TicketID1"),
            QStringLiteral("Memo"),
            QStringLiteral("TicketID"),
            QStringLiteral("EmployeeID1"),
            QStringLiteral("ShipName"),
            QStringLiteral("OrderDate")};
}

RecordSession& CustomerScreen::session() {
    return m_frame->session();
}

RecordTextBox* CustomerScreen::box(int index) const {
    return m_fields->box(index);
}

QString CustomerScreen::boxText(int index) const {
    const RecordTextBox* b = box(index);
    return b ? b->text() : QString();
}

void CustomerScreen::buildNavigation() {
    fraNav = named<FrameEx>(this, QStringLiteral("fraNav"));
    const char* tips[] = {"First", "Previous", "Next", "Last"};
    const QStyle::StandardPixmap icons[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                            QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    auto* nav = new QHBoxLayout(fraNav);
    nav->setContentsMargins(6, 3, 6, 3);
    for (int i = 0; i < 4; ++i) {
        cmdNav[i] = namedButton(fraNav, arrayName("cmdNav", i), QString());
        cmdNav[i]->setIcon(style()->standardIcon(icons[i]));
        cmdNav[i]->setToolTip(QLatin1String(tips[i]));
        cmdNav[i]->setAccessibleName(QLatin1String(tips[i]));
    }
    // A move that fails has said why, and the screen stays on its row: nothing more to do here.
    connect(cmdNav[0], &QPushButton::clicked, this, [this] { (void)session().first(); });
    connect(cmdNav[1], &QPushButton::clicked, this, [this] { (void)session().previous(); });
    connect(cmdNav[2], &QPushButton::clicked, this, [this] { (void)session().next(); });
    connect(cmdNav[3], &QPushButton::clicked, this, [this] { (void)session().last(); });

    cmbList = named<QComboBox>(fraNav, QStringLiteral("cmbList"));
    cmbList->setModel(m_names);
    // The names are read as the list shows them: nothing may measure or search every row.
    KeepLongDropListLazy(*cmbList);
    cmbList->view()->setItemDelegate(new NameRowPainter(cmbList->view()));
    // Names are Latin text: laid out without the shaping other scripts need (which Qt still gives them).
    QFont plain = cmbList->view()->font();
    plain.setStyleStrategy(QFont::StyleStrategy(plain.styleStrategy() | QFont::PreferNoShaping));
    cmbList->view()->setFont(plain);
    // Without a text for no choice the box would pick the first name, and read it, whenever names arrive;
    // the list shows no name until one is picked (this text is blank).
    cmbList->setPlaceholderText(QStringLiteral(" "));
    cmbList->installEventFilter(this);
    connect(cmbList, &QComboBox::activated, this, &CustomerScreen::pickName);
    // Where the focus was before it reached the list (told after the list's focus-in).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == cmbList)
            m_focusBefore = old;
    });

    lblRec = namedLabel(fraNav, QStringLiteral("lblRec"), QStringLiteral("Record#"));
    Command22 = namedButton(fraNav, QStringLiteral("Command22"), QStringLiteral("Manager"));
    Command22->setToolTip(QStringLiteral("Unlock Delete"));
    connect(Command22, &QPushButton::clicked, this, &CustomerScreen::openLockWindow);
    if (m_profile.isPointOfSale())
        Command22->hide(); // the lock window acts on the customer screen only

    nav->addWidget(cmdNav[0]);
    nav->addWidget(cmdNav[1]);
    nav->addWidget(cmbList, 1);
    nav->addWidget(cmdNav[2]);
    nav->addWidget(cmdNav[3]);
    nav->addWidget(lblRec);
    nav->addWidget(Command22);

    txtListItem = named<QLineEdit>(this, QStringLiteral("txtListItem"));
    // It shows each customer's name as the customer is shown, laid out whole each time: without the
    // shaping Latin text does not need (Qt still shapes the scripts that do), as the field boxes.
    QFont name = txtListItem->font();
    name.setStyleStrategy(QFont::StyleStrategy(name.styleStrategy() | QFont::PreferNoShaping));
    txtListItem->setFont(name);
    if (m_profile.autoComplete) {
        m_autoComplete = new AutoComplete(this);
        m_autoComplete->setTableName(QStringLiteral("Customers"));
        m_autoComplete->setFieldName(kLastName);
        m_autoComplete->setTheTextbox(txtListItem);
        // After the completion's own filter, so this one readies it first.
        txtListItem->installEventFilter(this);
    } else {
        txtListItem->setReadOnly(true);
    }
}

void CustomerScreen::buildSidePanels() {
    rtfFormula = named<QTextEdit>(this, QStringLiteral("rtfFormula"));
    m_frame->bindRichText(*rtfFormula, QStringLiteral("Formulas"));
    fraCustomerEx0 = named<QWidget>(this, QStringLiteral("fraCustomerEx(0)"));
    fraCustomerEx2 = named<QWidget>(this, QStringLiteral("fraCustomerEx(2)"));
    photo = new CustomerPhotoPanel(m_profile, session(), fraCustomerEx2);
    m_notes = new CustomerNotesActions(*this);
    connect(photo, &CustomerPhotoPanel::printRequested, m_notes, &CustomerNotesActions::printRecord);
    auto* notesButtons = new QHBoxLayout;
    notesButtons->addWidget(m_notes->cmdFormulaPrint);
    notesButtons->addWidget(m_notes->cmdFormulaCls);
    notesButtons->addStretch();
    // The photo follows the customer while it is in sight; an opened side panel reads it again.
    connect(this, &CustomerScreen::customerShown, photo, [this] {
        if (fraCustomerEx2->isVisibleTo(this))
            photo->showStored();
    });
    if (m_profile.isPointOfSale()) {
        auto* photoLayout = new QVBoxLayout(fraCustomerEx2);
        photoLayout->setContentsMargins(0, 0, 0, 0);
        photoLayout->addWidget(photo);
        auto* notes = new QVBoxLayout(fraCustomerEx0);
        notes->setContentsMargins(0, 0, 0, 0);
        // A plain panel beside the boxes: the notes and the gift card.
        notes->addWidget(namedLabel(fraCustomerEx0, QStringLiteral("Label9"),
                                    QStringLiteral(" Formulas/Notes "), rtfFormula));
        notes->addWidget(rtfFormula, 1);
        notes->addLayout(notesButtons);
        notes->addWidget(m_fields->giftCard);
        // From the boxes Tab goes on to the notes beside them, and down to the gift card under the notes.
        QWidget* previous = m_fields->box(12);
        for (QWidget* next :
             std::initializer_list<QWidget*>{rtfFormula, m_notes->cmdFormulaPrint, m_notes->cmdFormulaCls,
                                             m_fields->box(17), m_fields->box(20), m_fields->Cmdclearbal}) {
            setTabOrder(previous, next);
            previous = next;
        }
        return;
    }
    // The customer screen's side panels: each opens from its button and closes with its "X", which stores
    // the customer's changes.
    auto panel = [this](QWidget* frame, int closeIndex, const QString& caption, QWidget* content) {
        auto* layout = new QVBoxLayout(frame);
        auto* head = new QHBoxLayout;
        head->addWidget(new QLabel(caption, frame), 1);
        cmdFrameClose[closeIndex] =
            namedButton(frame, arrayName("cmdFrameClose", closeIndex), QStringLiteral("X"));
        cmdFrameClose[closeIndex]->setToolTip(QStringLiteral("Close this screen"));
        head->addWidget(cmdFrameClose[closeIndex]);
        layout->addLayout(head);
        layout->addWidget(content, 1);
        frame->hide();
        connect(cmdFrameClose[closeIndex], &QPushButton::clicked, this, [this, frame] {
            // Refused, it has been said why; what was typed stays with the record either way.
            if (session().isBrowsing() && session().hasChanges())
                (void)session().store();
            frame->hide();
        });
    };
    auto* notesBody = new QWidget(fraCustomerEx0);
    auto* body = new QVBoxLayout(notesBody);
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(rtfFormula, 1);
    body->addLayout(notesButtons);
    panel(fraCustomerEx0, 1, QStringLiteral("Type in your Formulas/Notes "), notesBody);
    fraCustomerEx1 = named<QWidget>(this, QStringLiteral("fraCustomerEx(1)"));
    panel(fraCustomerEx1, 2, QString(), m_fields->birthMonth);
    panel(fraCustomerEx2, 0, QString(), photo);

    const char* tips[] = {"Formulas", "Birthday Reminder", "Customer Photo"};
    QWidget* frames[] = {fraCustomerEx0, fraCustomerEx1, fraCustomerEx2};
    for (int i = 0; i < 3; ++i) {
        cmdCustomerEx[i] = namedButton(this, arrayName("cmdCustomerEx", i), QLatin1String(tips[i]));
        cmdCustomerEx[i]->setToolTip(QLatin1String(tips[i]));
        QWidget* frame = frames[i];
        connect(cmdCustomerEx[i], &QPushButton::clicked, this, [this, frame] {
            frame->show();
            frame->raise();
            photo->showStored();
        });
    }
}

void CustomerScreen::buildButtons() {
    cmdAddCustomer = namedButton(this, QStringLiteral("cmdAddCustomer"), m_profile.newCaption);
    cmdAddCustomer->setToolTip(m_profile.newTip);
    cmdSaveChanges = namedButton(this, QStringLiteral("cmdSaveChanges"), m_profile.saveCaption);
    cmdCancelChanges = namedButton(this, QStringLiteral("cmdCancelChanges"), QStringLiteral("&Cancel"));
    cmdClose = namedButton(this, arrayName("cmdClose", 1), m_profile.closeCaption);
    if (m_profile.closeCaption.isEmpty()) {
        cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        cmdClose->setToolTip(QStringLiteral("Close"));
    }
    cmdDeleteCustomer = namedButton(this, QStringLiteral("cmdDeleteCustomer"), m_profile.deleteCaption);
    cmdDeleteCustomer->setToolTip(QStringLiteral("Delete this Customer"));
    CmdRefresh = namedButton(this, QStringLiteral("CmdRefresh"), QStringLiteral("Refresh"));

    connect(cmdAddCustomer, &QPushButton::clicked, this, &CustomerScreen::newCustomer);
    connect(cmdSaveChanges, &QPushButton::clicked, this, &CustomerScreen::save);
    connect(cmdCancelChanges, &QPushButton::clicked, this, &CustomerScreen::cancel);
    connect(cmdClose, &QPushButton::clicked, this, &CustomerScreen::closeScreen);
    connect(cmdDeleteCustomer, &QPushButton::clicked, this, &CustomerScreen::deleteCustomer);
    connect(CmdRefresh, &QPushButton::clicked, this, &CustomerScreen::refresh);
    if (m_fields->Command3)
        connect(m_fields->Command3, &QPushButton::clicked, this, &CustomerScreen::randomId);
    if (m_fields->cmdInsuranceCo)
        connect(m_fields->cmdInsuranceCo, &QToolButton::clicked, this, &CustomerScreen::openPackageTypes);
}

void CustomerScreen::buildTickets() {
    grdTickets = named<QTableView>(this, QStringLiteral("grdTickets"));
    m_tickets = &m_frame->bindDetail(*grdTickets, ticketSource(), kCustomerId, ticketColumns(),
                                     {QStringLiteral("Customer ID"), QStringLiteral("Ticket ID"),
                                      QStringLiteral("ClosedTicket"), QStringLiteral("Ticket ID"),
                                      QStringLiteral("Employee"), QStringLiteral("Customer Name"),
                                      QStringLiteral("Appt Date")});
    grdTickets->installEventFilter(this);
    grdTickets->verticalHeader()->hide();
    CmdDeleteTicket = namedButton(this, QStringLiteral("CmdDeleteTicket"), QStringLiteral("X"));
    CmdDeleteTicket->setToolTip(QStringLiteral("Highlight row then click X button to delete."));
    connect(CmdDeleteTicket, &QPushButton::clicked, this, &CustomerScreen::deleteTicket);
}

void CustomerScreen::load() {
    // The name box completes once it is first used: its connection of its own would make every opening
    // read the file's whole schema again.
    m_autoCompleteReady = false;
    Q_EMIT paymentChoiceCleared();
    lockDeletes();
    const bool opened = m_frame->load();
    if (opened) {
        if (Result<void> names = m_names->open(); !names)
            app().prompts().inform(names.error());
        // The list has just counted every customer: the record number of a customer found or picked
        // needs that number, and need not count them again.
        else if (const std::optional<qint64> customers = m_names->customers())
            session().cursor().setCount(*customers);
    }
    // The ticket list's second column repeats the ticket number.
    grdTickets->setColumnHidden(1, true);
    connect(grdTickets->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { Q_EMIT currentTicketChanged(currentTicketId()); });
    loadPackageTypes();
    // The package type list is offered once its screen is there.
    if (m_fields->cmdInsuranceCo)
        m_fields->cmdInsuranceCo->setEnabled(ScreenRegistry::instance().isRegistered(kPackageTypeList));
    SSTab1->setCurrentIndex(0);
    m_loaded = true;
    if (!opened)
        return;
    showCustomer();
    if (!session().cursor().hasCurrent())
        emptyTable();
}

void CustomerScreen::emptyTable() {
    txtListItem->clear();
    if (m_profile.isPointOfSale()) {
        app().prompts().message(
            {.text = QStringLiteral(
                 "There are no customers in the main customers screen yet. Please close this POS "
                 "screen and go to the Main Customers screen and add your customers from there. "
                 "You cannot use this POS screen unless you have added at least one customer to "
                 "the database."),
             .title = QStringLiteral("POS screen"),
             .buttons = PromptButton::Ok,
             .icon = PromptIcon::Warning});
        m_unloadedDuringLoad = true;
        return;
    }
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral("No customers where found in the database, you must add one now."),
         .title = m_profile.caption,
         .buttons = PromptButton::Ok | PromptButton::Cancel,
         .icon = PromptIcon::Question});
    if (answer == PromptButton::Ok)
        newCustomer();
    else
        m_unloadedDuringLoad = true;
}

void CustomerScreen::showCustomer() {
    if (!m_loaded)
        return;
    RecordSession& s = session();
    const bool current = s.cursor().hasCurrent();
    {
        // The name box shows; what it shows is not a typed last name to complete.
        const QSignalBlocker quiet(txtListItem);
        if (s.isAdding())
            txtListItem->setText(kNewCustomer);
        else if (current)
            txtListItem->setText(
                CustomerRecord::ContactInfo(s.cursor().value(kLastName), s.cursor().value(kFirstName)));
        else
            txtListItem->clear();
    }
    // A new customer keeps the number of the one before.
    if (current && !s.isAdding())
        lblRec->setText(QStringLiteral("Record #") + QString::number(s.position()));
    m_fields->showMirrors();
    m_fields->showPackage();
    // The frame has read the customer's tickets: the list starts on its first ticket, locked.
    selectTicket({});
    lockDeletes();
    Q_EMIT ticketsReloaded();
    Q_EMIT customerShown();
}

void CustomerScreen::selectTicket(const QVariant& ticketId) {
    QAbstractItemModel* model = grdTickets->model();
    QItemSelectionModel* selection = grdTickets->selectionModel();
    if (!model || !selection)
        return;
    int row = model->rowCount() > 0 ? 0 : -1;
    if (!ticketId.isNull() && row >= 0) {
        // The ticket's place among the customer's tickets, counted on the index.
        RecordCursor& cursor = m_tickets->cursor();
        if (cursor.moveTo(ticketId).valueOr(false)) {
            const qint64 position = cursor.position().valueOr(0);
            if (position >= 1 && position <= model->rowCount())
                row = int(position - 1);
        }
    }
    if (row < 0) {
        selection->clear();
    } else {
        const QModelIndex index = model->index(row, 0);
        selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The first ticket of a list shown from its start is in sight already: working that out again is
        // a good part of showing a customer.
        const bool atStart =
            grdTickets->verticalScrollBar()->value() == grdTickets->verticalScrollBar()->minimum() &&
            grdTickets->horizontalScrollBar()->value() == grdTickets->horizontalScrollBar()->minimum();
        if (row > 0 || !atStart)
            grdTickets->scrollTo(index);
    }
}

QVariant CustomerScreen::currentTicketId() const {
    const QModelIndex current = grdTickets->currentIndex();
    if (!current.isValid() || !m_tickets->rows())
        return {};
    return m_tickets->rows()->keyAt(current.row());
}

QVariant CustomerScreen::shownCustomerKey() const {
    const RecordSession& s = m_frame->session();
    return s.isAdding() ? QVariant() : s.cursor().currentKey();
}

void CustomerScreen::showFound(const QVariant& customerKey) {
    if (m_profile.closesCustomerWindows)
        closeCustomerWindows();
    if (!session().moveTo(customerKey))
        return; // the customer being typed into stays, and why was said
    lockDeletes();
}

void CustomerScreen::showTicket(const QVariant& ticketId) {
    selectTicket(ticketId);
}

void CustomerScreen::ticketListNarrowed() {
    selectTicket({});
    lockDeletes();
    Q_EMIT ticketsReloaded();
}

void CustomerScreen::refreshTickets() {
    const QVariant ticket = currentTicketId();
    m_tickets->follow(session().isAdding() ? QVariant() : session().cursor().currentKey());
    selectTicket(ticket);
    lockDeletes();
    Q_EMIT ticketsReloaded();
}

void CustomerScreen::setEditMode(bool editing) {
    m_editMode = editing;
    fraNav->setContentsEnabled(!editing);
    // The record number stays readable; the lock window only while it is registered.
    lblRec->setEnabled(true);
    Command22->setEnabled(!editing && ScreenRegistry::instance().isRegistered(kLockWindow));
    SSTab1->setTabEnabled(1, !editing && m_checkoutPanels > 0);
    cmdCancelChanges->setEnabled(editing);
    cmdSaveChanges->setEnabled(editing);
    for (QPushButton* b : {cmdAddCustomer, CmdRefresh, cmdClose})
        b->setEnabled(!editing);
    cmdDeleteCustomer->setEnabled(!editing && m_deletesUnlocked);
    Q_EMIT editModeChanged(editing);
}

void CustomerScreen::setDeletesUnlocked(bool unlocked) {
    m_deletesUnlocked = unlocked && m_profile.deletesUnlockable;
    cmdDeleteCustomer->setEnabled(m_deletesUnlocked && !m_editMode);
    // A ticket is deleted by the ticket folder's action; without it nothing is offered.
    CmdDeleteTicket->setEnabled(m_deletesUnlocked && m_ticketDeleter != nullptr);
}

void CustomerScreen::setTicketDeleter(std::function<Result<void>(const QVariant&)> deleter) {
    m_ticketDeleter = std::move(deleter);
    setDeletesUnlocked(m_deletesUnlocked);
}

void CustomerScreen::deleteTicket() {
    const QVariant ticket = currentTicketId();
    if (!m_deletesUnlocked || !m_ticketDeleter || ticket.isNull())
        return;
    setEditMode(true);
    if (app().prompts().message(
            {.text = QStringLiteral("Are you sure you want to Permanently Delete this Ticket?"),
             .title = QStringLiteral("Confirm Deleting of Ticket"),
             .buttons = PromptButton::Yes | PromptButton::No,
             .icon = PromptIcon::Warning}) == PromptButton::Yes) {
        if (Result<void> deleted = m_ticketDeleter(ticket); !deleted)
            app().prompts().inform(deleted.error());
        refreshTickets();
    }
    setEditMode(false);
    lockDeletes();
}

// The record frame's hooks -----------------------------------------------------------------------------

bool CustomerScreen::beforeBrowse() {
    // Moving is the browse panel's: not while it is locked (editing, or the checkout tab).
    if (m_quietMove)
        return true;
    if (!fraNav->contentsEnabled())
        return false;
    cmbList->setCurrentIndex(-1);
    Q_EMIT paymentChoiceCleared();
    if (m_profile.closesCustomerWindows)
        closeCustomerWindows();
    if (!m_profile.browseChecks || !session().cursor().hasCurrent())
        return true;
    // The checks read the boxes: they stop at a stored customer without an ID or title, changed or not.
    if (boxText(3).isEmpty()) {
        app().prompts().inform(
            QStringLiteral("You MUST have a Unique Customer ID entered. This is a required field."));
        m_fields->setBoxText(3, boxText(0));
        return false;
    }
    if (boxText(2).isEmpty()) {
        app().prompts().inform(QStringLiteral(
            "You MUST enter the Contact Title Such as Mr, Mrs. Dr etc. This is a required field."));
        m_fields->setBoxText(2, boxText(0));
        return false;
    }
    if (boxText(9).trimmed().isEmpty())
        m_fields->setBoxText(9, kNoPhone);
    return true;
}

bool CustomerScreen::beforeSave() {
    Q_EMIT paymentChoiceCleared();
    const auto blank = CustomerRecord::FirstBlank(boxText(0), boxText(1), boxText(2), boxText(3));
    if (!blank)
        return true;
    struct Missing {
        const char* text;
        int box;
    };
    static const Missing missing[] = {{"The Customer Last Name may not be blank.", 0},
                                      {"The Customer First Name may not be blank.", 1},
                                      {"The Customer Contact Title may not be blank.", 2},
                                      {"The Customer ID may not be blank.", 3}};
    const Missing& m = missing[int(*blank)];
    refuse(twoLines(QLatin1String(m.text), QStringLiteral("Please provide a different value.")),
           QStringLiteral("Invalid Customer Value."), PromptIcon::Information, m.box);
    return false;
}

bool CustomerScreen::beforeWrite() {
    RecordSession& s = session();
    m_firstNameWritten = s.changedColumns().contains(kFirstName, Qt::CaseInsensitive);
    // A card number is kept to its last four digits, whichever box it was typed into.
    if (const auto masked = CustomerRecord::KeptCardNumber(s.value(kCardNumber).toString());
        masked && s.changedColumns().contains(kCardNumber, Qt::CaseInsensitive))
        s.setValue(kCardNumber, *masked);
    // The phone's digits go with it (a digits column is also pending when an earlier write was refused).
    const QString digitsColumn = QLatin1String(phonedigits::kColumn);
    if (s.isAdding() || s.changedColumns().contains(kPhone, Qt::CaseInsensitive) ||
        s.changedColumns().contains(digitsColumn, Qt::CaseInsensitive)) {
        const QString digits = phonedigits::digits(s.value(kPhone).toString());
        s.setValue(digitsColumn, digits.isEmpty() ? QVariant() : QVariant(digits));
        s.setValue(QLatin1String(phonedigits::kReversedColumn),
                   digits.isEmpty() ? QVariant() : QVariant(phonedigits::reversed(digits)));
    }

    const schema::Table* table = schema::findTable(QStringLiteral("Customers"));
    for (const QString& column : s.changedColumns()) {
        if (!s.isValid(column))
            continue;
        if (const Result<void> whole = CustomerRecord::CheckPrepaidTotal(column, s.value(column)); !whole) {
            const CustomerBox* b = m_profile.boxOf(column);
            refuse(whole.error(), m_writeTitle, PromptIcon::Warning, b ? b->index : -1);
            return false;
        }
    }
    for (const QString& column : s.changedColumns()) {
        const schema::Column* declared = table ? table->column(column) : nullptr;
        const bool tooLong =
            declared && declared->width > 0 && s.value(column).toString().size() > declared->width;
        if (s.isValid(column) && !tooLong)
            continue;
        const CustomerBox* b = m_profile.boxOf(column);
        refuse(twoLines(QStringLiteral("A Value Entered was Either to Long or an Invalid Format."),
                        QStringLiteral("Value will not be saved. Please try a different value.")),
               m_writeTitle, PromptIcon::Warning, b ? b->index : -1);
        return false;
    }

    const QString id = s.value(kCustomerId).toString();
    const QString storedId = s.isAdding() ? QString() : s.cursor().value(kCustomerId).toString();
    const bool idChanged = s.isAdding() || id.compare(storedId, Qt::CaseInsensitive) != 0;
    if (!idChanged)
        return true;
    if (id.isEmpty()) {
        refuse(twoLines(QStringLiteral("The Customer ID may not be blank."),
                        QStringLiteral("Please provide a different value.")),
               m_writeTitle, PromptIcon::Information, 3);
        return false;
    }
    const Result<bool> taken = CustomerRecord::IdInUse(id, storedId);
    if (taken && taken.value()) {
        refuse(twoLines(QStringLiteral("The Customer ID (\"%1\") is already in use.").arg(id),
                        QStringLiteral("Please try a different value.")),
               m_writeTitle, PromptIcon::Warning, 3);
        return false;
    }
    if (!storedId.isEmpty()) {
        // Tickets, children and the rest are filed under the old ID: a new one would cut them off.
        const Result<CustomerRecord::Links> links = CustomerRecord::ReadLinks(storedId);
        const Result<void> changeable =
            links ? CustomerRecord::CheckIdChange(links.value()) : Result<void>(Failure{links.error()});
        if (!changeable) {
            refuse(changeable.error(), m_writeTitle, PromptIcon::Warning, 3);
            return false;
        }
    }
    return true;
}

void CustomerScreen::refuse(const QString& text, const QString& title, PromptIcon icon, int boxIndex) {
    app().prompts().message({.text = text, .title = title, .buttons = PromptButton::Ok, .icon = icon});
    if (RecordTextBox* b = box(boxIndex)) {
        b->setFocus(Qt::OtherFocusReason);
        b->selectAll();
    }
}

// Commands ---------------------------------------------------------------------------------------------

void CustomerScreen::newCustomer() {
    RecordSession& s = session();
    cmbList->setCurrentIndex(-1);
    // From the first customer, whose changes are stored first: Cancel returns there.
    if (s.cursor().hasCurrent()) {
        m_quietMove = true;
        const Result<void> moved = s.first();
        m_quietMove = false;
        if (!moved)
            return;
    }
    if (!s.add())
        return;
    {
        const QSignalBlocker quiet(txtListItem);
        txtListItem->setText(kNewCustomer);
    }
    // A new customer starts neither active nor to be solicited.
    m_fields->Checkfields[1]->setChecked(false);
    m_fields->Checkfields[0]->setChecked(false);
    m_fields->showMirrors();
    for (QWidget* panel : {fraCustomerEx0, fraCustomerEx1, fraCustomerEx2}) {
        if (panel)
            panel->hide();
    }
    if (!m_profile.isPointOfSale())
        box(0)->setFocus(Qt::OtherFocusReason);
}

void CustomerScreen::save() {
    m_writeTitle = kAdding;
    const Result<void> saved = session().update();
    m_writeTitle = kUpdating;
    if (!saved)
        return; // the values and the mode stay; the checks have put the focus where the fault is
    lockDeletes();
}

void CustomerScreen::cancel() {
    cmbList->setCurrentIndex(-1);
    session().discard();
    lockDeletes();
    if (boxText(3).isEmpty())
        CmdRefresh->setEnabled(false);
}

void CustomerScreen::closeScreen() {
    const RecordSession& s = session();
    // Only with a customer to write: an empty screen simply closes.
    if (m_profile.closeIdCheck && (s.cursor().hasCurrent() || s.isAdding()) && boxText(3).isEmpty()) {
        app().prompts().inform(
            QStringLiteral("You MUST have a unique Customer ID entered. This is a required field."));
        m_fields->setBoxText(3, boxText(0));
        return;
    }
    close();
}

void CustomerScreen::deleteCustomer() {
    RecordSession& s = session();
    if (!m_deletesUnlocked || !s.cursor().hasCurrent())
        return;
    const QString id = s.cursor().currentKey().toString();
    // Only a customer with nothing filed under it goes: its tickets, children and balances would be lost.
    const Result<CustomerRecord::Links> links = CustomerRecord::ReadLinks(id);
    if (!links) {
        app().prompts().inform(links.error());
        return;
    }
    if (const Result<void> deletable = CustomerRecord::CheckDelete(links.value()); !deletable) {
        app().prompts().message({.text = deletable.error(),
                                 .title = QStringLiteral("Confirm Deleting of Customer"),
                                 .buttons = PromptButton::Ok,
                                 .icon = PromptIcon::Warning});
        return;
    }
    const PromptButton answer = app().prompts().message(
        {.text = twoLines(QStringLiteral("Are you sure you want to Permanently Delete this Customer?"),
                          QStringLiteral("Caution! this will remove all records related to the Customer.")),
         .title = QStringLiteral("Confirm Deleting of Customer"),
         .buttons = PromptButton::Yes | PromptButton::No,
         .icon = PromptIcon::Warning});
    cmbList->setCurrentIndex(-1);
    if (answer == PromptButton::Yes && !s.remove())
        return;
    // Either way the list is read again from its first customer.
    s.refresh();
}

void CustomerScreen::refresh() {
    if (m_profile.refreshRereads) {
        session().refresh();
        return;
    }
    // The point of sale shows the same customer again, its tickets read afresh.
    refreshTickets();
    Q_EMIT customerShown();
}

void CustomerScreen::randomId() {
    if (!Auth::RequireAccess(RightsArea::RestrictRandomIdCreation))
        return;
    const QString question = QStringLiteral(
        "Warning, only use the random ID generator if this is a NEW customer. \r\n"
        "Do not use this to assign a new ID to an \"existing \"customer if you have Children under this "
        "customer. \r\n"
        "Note:It is still possible to have duplicates with the random ID\r\n"
        "Assign a random ID To This Customer?");
    if (app().prompts().message({.text = question,
                                 .title = QStringLiteral("Random ID Generator"),
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Warning}) != PromptButton::Yes)
        return;
    m_fields->setBoxText(3, CustomerRecord::RandomCustomerId(*QRandomGenerator::global()));
}

void CustomerScreen::pickName(int row) {
    const QVariant key = m_names->keyAt(row);
    if (!key.isValid() || !fraNav->contentsEnabled())
        return;
    if (m_profile.closesCustomerWindows)
        closeCustomerWindows();
    if (!session().moveTo(key, qint64(row) + 1))
        return; // still on the row being typed into, or the name is gone
    lockDeletes();
}

void CustomerScreen::closeCustomerWindows() {
    ScreenRegistry::instance().closeAll(kCustomerWindows);
}

void CustomerScreen::loadPackageTypes() {
    if (!m_profile.packageTypes)
        return;
    // Read at every opening. A list that cannot be read is left empty (the package is still typed into
    // its box).
    m_fields->setPackageTypes(CustomerRecord::PackageTypes().valueOr({}));
}

void CustomerScreen::openPackageTypes() {
    ScreenRegistry::instance().showModal(kPackageTypeList);
    loadPackageTypes();
}

void CustomerScreen::openLockWindow() {
    if (Auth::RequireAccess(RightsArea::SubLoginScreens))
        ScreenRegistry::instance().show(kLockWindow);
}

// The context for other screens ------------------------------------------------------------------------

CustomerDetails CustomerScreen::currentCustomer() const {
    const RecordSession& s = m_frame->session();
    auto text = [&s](const char* column) { return s.value(QLatin1String(column)).toString(); };
    const bool stored = !s.isAdding() && s.cursor().hasCurrent();
    return {.customerId = stored ? s.cursor().value(kCustomerId).toString() : QString(),
            .lastName = text("CompanyName"),
            .firstName = text("ContactName"),
            .contactTitle = text("ContactTitle"),
            .address = text("Address"),
            .city = text("City"),
            .region = text("Region"),
            .postalCode = text("PostalCode"),
            .phone = text("Phone"),
            .cell = text("Fax"),
            .email = text("Email")};
}

bool CustomerScreen::settleCustomerId() {
    RecordSession& s = session();
    if (s.isAdding() || !s.changedColumns().contains(kCustomerId))
        return true;
    const QString question =
        twoLines(QStringLiteral("The Customer ID has been changed to \"%1\" and not saved.")
                     .arg(s.value(kCustomerId).toString()),
                 QStringLiteral("Save this customer before going on?"));
    if (app().prompts().message({.text = question,
                                 .title = m_profile.caption,
                                 .buttons = PromptButton::Yes | PromptButton::No,
                                 .icon = PromptIcon::Question}) != PromptButton::Yes)
        return false;
    return s.store().ok();
}

bool CustomerScreen::isNewCustomer() const {
    return m_frame->session().isAdding();
}

Result<void> CustomerScreen::addToGiftTotal(Money amount) {
    return addTo(QStringLiteral("GiftCardBalance"), amount);
}

Result<void> CustomerScreen::addToPackageTotal(Money amount) {
    return addTo(QStringLiteral("PackageIssuedAmt"), amount);
}

Result<void> CustomerScreen::addTo(const QString& column, Money amount) {
    RecordSession& s = session();
    if (!s.isAdding() && !s.cursor().hasCurrent())
        return Failure{QStringLiteral("There is no customer on the screen to add the amount to.")};
    if (!s.isValid(column))
        return Failure{
            QStringLiteral("The total on the screen does not read as an amount: %1").arg(s.text(column))};
    // A total never set counts as nothing issued yet.
    const Money total = Money::fromUnits(s.value(column).toLongLong()) + amount;
    s.setValue(column, total.toExact());
    return success();
}

void CustomerScreen::prepaidTotalsStored() {
    RecordSession& s = session();
    if (s.isAdding() || !s.cursor().hasCurrent())
        return;
    QStringList totals;
    for (const char* column : {"GiftCardBalance", "PackageIssuedAmt"}) {
        if (m_profile.boxOf(QLatin1String(column)))
            totals << QLatin1String(column);
    }
    QHash<QString, qint64> before;
    for (const QString& column : std::as_const(totals))
        before.insert(column, s.cursor().value(column).toLongLong());
    // The row as stored now; what was typed over it is kept apart and stays.
    if (!s.cursor().reread().valueOr(false))
        return;
    const QStringList typed = s.changedColumns();
    for (const QString& column : std::as_const(totals)) {
        const qint64 gained = s.cursor().value(column).toLongLong() - before.value(column);
        if (typed.contains(column, Qt::CaseInsensitive) && s.isValid(column))
            s.setValue(column,
                       (Money::fromUnits(s.value(column).toLongLong()) + Money::fromUnits(gained)).toExact());
        else if (!typed.contains(column, Qt::CaseInsensitive))
            Q_EMIT s.fieldChanged(column);
    }
}

// Events -----------------------------------------------------------------------------------------------

void CustomerScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_tabsReadied) {
        m_tabsReadied = true;
        // The tabs out of view are polished and laid out as the screen opens, once it has its size: a
        // click on one (the checkout tab, a hundred times a day) then only shows and paints it.
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (int i = 0; i < SSTab1->count(); ++i) {
                    QWidget* page = SSTab1->widget(i);
                    if (page->isVisible())
                        continue;
                    page->ensurePolished();
                    if (QLayout* layout = page->layout())
                        layout->activate();
                    // Parents before their children, so each layout works on its widget's final size.
                    for (QWidget* child : page->findChildren<QWidget*>()) {
                        if (QLayout* layout = child->layout())
                            layout->activate();
                    }
                }
            },
            Qt::QueuedConnection);
    }
}

void CustomerScreen::activated() {
    lockDeletes();
    Q_EMIT paymentChoiceCleared();
    if (m_profile.phoneDefault && session().cursor().hasCurrent() && boxText(9).trimmed().isEmpty())
        m_fields->setBoxText(9, kNoPhone);
}

void CustomerScreen::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted() && m_profile.closesCustomerWindows)
        closeCustomerWindows();
}

bool CustomerScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::Close) {
        // Before the frame stores the customer: a blank phone is stored as "000-0000".
        if (m_profile.phoneDefault && (session().cursor().hasCurrent() || session().isAdding()) &&
            boxText(9).trimmed().isEmpty())
            m_fields->setBoxText(9, kNoPhone);
        return false;
    }
    // Readied by the first key typed: focus passing through the box (New moves it on) opens nothing.
    if (watched == txtListItem && m_autoComplete && !m_autoCompleteReady &&
        event->type() == QEvent::KeyPress) {
        m_autoCompleteReady = true;
        m_autoComplete->Init();
        return false;
    }
    if (watched == cmbList && event->type() == QEvent::FocusIn) {
        // Tabbing into the name list drops it open. A control turned off while it has the focus (the
        // browse panel as New starts, Save and Cancel as they finish) passes it on as a Tab would: that
        // focus only passes through, or lands there without the user asking for the list.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            QTimer::singleShot(0, cmbList, [this] {
                // By now the application has said where the focus came from.
                const QWidget* from = m_focusBefore;
                if (cmbList->hasFocus() && cmbList->isEnabled() && from && from->isEnabled())
                    cmbList->showPopup();
            });
        return false;
    }
    if (watched == grdTickets && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        // Deleting the row is the "X"'s action, and as locked as it.
        if (CmdDeleteTicket->isEnabled())
            deleteTicket();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere
