/*
 * The reminder list window. Its grid shows the renewal reminders due on a date, optionally limited
 * to one package type. fillGrid refills the grid from RenewalReminders::due, keeping each cell's
 * raw value under UserRole and the row's reminder keys on its first cell. rowChosen copies the
 * clicked row into the name boxes and the first date, and changeReminder moves only the keys of
 * the current row to the second date. The first date follows the renewal packages screen on load
 * and on every show the program triggers.
 */
#include "giftcards/screens/ReminderListScreen.h"

#include "core/AppContext.h"
#include "core/Dates.h"
#include "core/Money.h"
#include "giftcards/RenewalReminders.h"
#include "giftcards/screens/RenewalPackagesScreen.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "report/screens/ReportWindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>

#include <functional>

namespace braidmere {

namespace {

// One above UserRole, so the keys stored on the first cell do not overwrite that cell's raw value,
// which is stored under UserRole.
constexpr int kKeysRole = Qt::UserRole + 1;
// 2000 twips is 2000/1440 inch, and times 96 that is 133.3 pixels; 2000 / 15 gives the same value,
// truncated to 133.
constexpr int kColumnWidth = 2000 / 15; // 2000 twips at 96 dots to the inch
// The grid's columns that fill the boxes below.
constexpr int kReminderColumn = 2;
constexpr int kFirstNameColumn = 3;
constexpr int kLastNameColumn = 4;

// The type filter: typing allowed, its list read again at every drop-down.
class TypeFilter final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // May be left empty; showPopup then opens the list unchanged.
    std::function<void()> beforePopup;

    // The hook runs before the base opens the list, so the user sees the freshly read items.
    void showPopup() override {
        if (beforePopup)
            beforePopup();
        QComboBox::showPopup();
    }
};

QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* picker = named<QDateEdit>(parent, QLatin1String(name));
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("M/d/yyyy"));
    return picker;
}

// Dates and Money values get the program's own date and dollar formatting; any other value uses
// QVariant's string conversion.
QString shown(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<QDate>())
        return dates::toUs(value.toDate());
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>().toDollars();
    return value.toString();
}

} // namespace

QString ReminderListScreen::helpText() {
    return QStringLiteral(
               "To change a renewal reminder, click on the name of the client and then use the drop down "
               "date on the bottom to change the date, then click change reminder button. The clients "
               "renewal reminder will be moved to that date.") +
           QStringLiteral("\r\n\r\n");
}

QString ReminderListScreen::selectFirstText() {
    return QStringLiteral("Please click the grid and select the records first to update");
}

QString ReminderListScreen::chooseTypeText() {
    return QStringLiteral(" You must select a package type from the list.");
}

// For example, 1 gives "updated: 1 reminder moved.", while 3 gives "updated: 3 reminders moved."
// and 0 gives "updated: 0 reminders moved.".
QString ReminderListScreen::movedText(int rows) {
    return rows == 1 ? QStringLiteral("updated: 1 reminder moved.")
                     : QStringLiteral("updated: %1 reminders moved.").arg(rows);
}

ReminderListScreen::ReminderListScreen(QWidget* parent)
    : QWidget(parent)
    , m_rows(new QStandardItemModel(this)) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Reminder List"));

    // Built as a TypeFilter so the hook can be attached, then kept through the plain QComboBox
    // pointer.
    auto* typeFilter = named<TypeFilter>(this, QStringLiteral("Combo2"));
    typeFilter->beforePopup = [this] { fillTypes(); };
    Combo2 = typeFilter;
    Combo2->setEditable(true);
    // NoInsert means typed text is used as a filter but is never added to the list.
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    DTPicker1 = datePicker(this, "DTPicker1");
    cmdRefresh = namedButton(this, QStringLiteral("cmdRefresh"), QStringLiteral("Refresh Data"));
    cmdRefresh->setToolTip(QStringLiteral(
        "After filtering a date, you can refresh screen to see all packages again for date chosen."));
    Command4 = namedButton(this, QStringLiteral("Command4"), QStringLiteral("Show All Today Grid"));
    Command4->setToolTip(QStringLiteral("Show All  for todays date"));
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("Show All Today  Report"));
    Command1->setToolTip(QStringLiteral("Show all for todays date"));
    Command6 = namedButton(this, QStringLiteral("Command6"), QStringLiteral("Filtered Report Date / Pkg"));
    Command6->setToolTip(QStringLiteral("Show filtered report after choosing from packages list"));

    MSHFlexGrid1 = named<QTableView>(this, QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setModel(m_rows);
    MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSHFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    MSHFlexGrid1->verticalHeader()->hide();
    MSHFlexGrid1->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    m_rows->setHorizontalHeaderLabels(RenewalReminders::columns());

    txtfirstname = named<QLineEdit>(this, QStringLiteral("txtfirstname"));
    txtlastname = named<QLineEdit>(this, QStringLiteral("txtlastname"));
    DTPicker2 = datePicker(this, "DTPicker2");
    Command3 = namedButton(this, QStringLiteral("Command3"), QStringLiteral("Change reminder"));
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("<--Back To Main"));
    Picture2 = named<QToolButton>(this, QStringLiteral("Picture2"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture2->setAutoRaise(true);

    // Every date change refills the grid. load and rowChosen block this signal around their own
    // setDate calls, but event() does not, so a changed date there reloads the grid.
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this](QDate day) { fillGrid(day); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] {
        fillGrid(DTPicker1->date());
        Picture2->setFocus();
    });
    connect(Command4, &QPushButton::clicked, this, [this] { fillGrid(app().clock().today()); });
    // A choice from the list filters by that type on the first date.
    connect(Combo2, &QComboBox::activated, this,
            [this](int index) { fillGrid(DTPicker1->date(), Combo2->itemText(index)); });
    // The selection model exists only once setModel has run, so this connection must come after
    // the model is set.
    connect(MSHFlexGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ReminderListScreen::rowChosen);
    connect(Command3, &QPushButton::clicked, this, &ReminderListScreen::changeReminder);
    connect(Command1, &QPushButton::clicked, this,
            [this] { showReport(app().clock().today(), QString(), true); });
    connect(Command6, &QPushButton::clicked, this, [this] {
        // Only an empty text is refused; text made only of spaces passes.
        if (Combo2->currentText().isEmpty()) {
            app().prompts().inform(chooseTypeText());
            return;
        }
        // A typed type counts here, chosen from the list or not.
        showReport(DTPicker1->date(), Combo2->currentText(), false);
    });
    connect(Command2, &QPushButton::clicked, this, &ReminderListScreen::backToMain);
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text = helpText(), .title = QStringLiteral("Renewal List"), .icon = PromptIcon::Information});
    });

    auto* filters = new QGridLayout;
    filters->addWidget(
        namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Package Types Filter"), Combo2), 0, 0);
    filters->addWidget(Combo2, 1, 0);
    filters->addWidget(namedLabel(this, QStringLiteral("Label2"), QStringLiteral("Date"), DTPicker1), 0, 1);
    filters->addWidget(DTPicker1, 1, 1);
    filters->addWidget(cmdRefresh, 1, 2);
    filters->addWidget(Command4, 1, 3);
    filters->addWidget(Command1, 1, 4);
    filters->addWidget(Command6, 1, 5);
    auto* change = new QHBoxLayout;
    change->addWidget(namedLabel(this, QStringLiteral("Label3"), QStringLiteral("First Name"), txtfirstname));
    change->addWidget(txtfirstname);
    change->addWidget(namedLabel(this, QStringLiteral("Label4"), QStringLiteral("Last Name"), txtlastname));
    change->addWidget(txtlastname);
    change->addWidget(DTPicker2);
    change->addWidget(Command3);
    change->addStretch();
    change->addWidget(Command2);
    change->addWidget(Picture2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(MSHFlexGrid1, 1);
    layout->addLayout(change);
    resize(960, 520);
}

// Only an open renewal screen counts, and its reminder box must parse as a date. Empty or
// unparsable text falls back to today.
QDate ReminderListScreen::selectedDate() {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (registry.isOpen(RenewalPackagesScreen::kName)) {
        if (auto* renewals = registry.screenAs<RenewalPackagesScreen>(RenewalPackagesScreen::kName)) {
            if (const std::optional<QDate> day = dates::parse(renewals->selectedDate()))
                return *day;
        }
    }
    return app().clock().today();
}

void ReminderListScreen::load() {
    // Blocking the signal keeps setDate from filling the grid, so the explicit fillGrid below
    // reads it exactly once.
    const QSignalBlocker quiet(DTPicker1);
    DTPicker1->setDate(selectedDate());
    DTPicker2->setDate(app().clock().today());
    fillGrid(DTPicker1->date());
}

bool ReminderListScreen::event(QEvent* event) {
    // Shown again (from the renewal screen, after Back): the date that screen shows and today.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        DTPicker1->setDate(selectedDate());
        DTPicker2->setDate(app().clock().today());
    }
    return QWidget::event(event);
}

void ReminderListScreen::fillGrid(QDate day, const QString& type) {
    const Result<ReportData> reminders = RenewalReminders::due(day, type);
    // The grid is cleared before the result is checked, so a failed read leaves it empty and shows
    // the error.
    m_rows->removeRows(0, m_rows->rowCount());
    if (!reminders) {
        app().prompts().inform(reminders.error());
        return;
    }
    const ReportData& rows = reminders.value();
    const QStringList& columns = RenewalReminders::columns();
    // The blank row has no date and no keys. Clicking it leaves the first date alone, and
    // changeReminder finds nothing to move.
    if (rows.rowCount() == 0) {
        // A heading and one blank row.
        QList<QStandardItem*> blank;
        for (qsizetype c = 0; c < columns.size(); ++c)
            blank << new QStandardItem;
        m_rows->appendRow(blank);
        return;
    }
    for (qsizetype r = 0; r < rows.rowCount(); ++r) {
        QList<QStandardItem*> line;
        // Cells follow the order of RenewalReminders::columns(), the same list used for the
        // headings, which is why the k...Column constants index into the row.
        for (const QString& column : columns) {
            const QVariant value = rows.value(r, column);
            auto* item = new QStandardItem(shown(value));
            item->setData(value, Qt::UserRole);
            line << item;
        }
        // changeReminder reads these keys back from column 0 under kKeysRole.
        line.front()->setData(rows.value(r, RenewalReminders::kKeys), kKeysRole);
        m_rows->appendRow(line);
    }
}

void ReminderListScreen::rowChosen() {
    const QModelIndex current = MSHFlexGrid1->currentIndex();
    // The index is invalid when the model has just been cleared.
    if (!current.isValid())
        return;
    const int row = current.row();
    txtfirstname->setText(m_rows->item(row, kFirstNameColumn)->text());
    txtlastname->setText(m_rows->item(row, kLastNameColumn)->text());
    // The row's date is the one the grid shows; setting it reads nothing again.
    const QVariant due = m_rows->item(row, kReminderColumn)->data(Qt::UserRole);
    // Only a real QDate moves the first date; a null or other value leaves it unchanged.
    if (due.metaType() == QMetaType::fromType<QDate>()) {
        const QSignalBlocker quiet(DTPicker1);
        DTPicker1->setDate(due.toDate());
    }
}

void ReminderListScreen::changeReminder() {
    // Both name boxes must be filled before the grid is consulted at all.
    if (txtfirstname->text().isEmpty() || txtlastname->text().isEmpty()) {
        app().prompts().inform(selectFirstText());
        return;
    }
    // The reminder moved is the row clicked, by its own key: a namesake's stays where it is. Names typed
    // over another person's must be chosen in the grid first.
    const QModelIndex current = MSHFlexGrid1->currentIndex();
    QList<qint64> keys;
    if (current.isValid()) {
        const int row = current.row();
        // The case-insensitive compare accepts "smith" against "Smith". Names edited to anything
        // else leave keys empty and bring the same prompt.
        const bool same =
            m_rows->item(row, kFirstNameColumn)->text().compare(txtfirstname->text(), Qt::CaseInsensitive) ==
                0 &&
            m_rows->item(row, kLastNameColumn)->text().compare(txtlastname->text(), Qt::CaseInsensitive) == 0;
        if (same)
            keys = RenewalReminders::keysOf(m_rows->item(row, 0)->data(kKeysRole));
    }
    if (keys.isEmpty()) {
        app().prompts().inform(selectFirstText());
        return;
    }
    // Moves the keys to the second date; the count returned feeds movedText.
    const Result<int> moved = RenewalReminders::move(keys, DTPicker2->date());
    if (!moved) {
        app().prompts().inform(moved.error());
        return;
    }
    app().prompts().inform(movedText(moved.value()));
    txtfirstname->clear();
    txtlastname->clear();
    // Reloading at the first date drops the moved rows whenever the new date differs from it.
    fillGrid(DTPicker1->date());
}

void ReminderListScreen::showReport(QDate day, const QString& type, bool today) {
    // The report data is read when the report is shown and paired with the reminder layout. It
    // opens non-modal, owned by this window.
    ReportWindow::showReport(RenewalReminders::layout(),
                             RenewalReminders::due(day, type,
                                                   today ? RenewalReminders::Order::NameFirst
                                                         : RenewalReminders::Order::TypeFirst),
                             {.modal = false, .owner = this});
}

void ReminderListScreen::backToMain() {
    // Hiding rather than closing keeps the window, so a later show goes through event() and
    // resyncs the dates.
    hide();
    // The renewal screen shows the moved reminders; one that was closed is not opened again for this.
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (registry.isOpen(RenewalPackagesScreen::kName)) {
        if (auto* renewals = registry.screenAs<RenewalPackagesScreen>(RenewalPackagesScreen::kName))
            renewals->refresh();
    }
}

void ReminderListScreen::fillTypes() {
    // clear() also empties the edit text, so the typed filter is saved first and put back
    // afterwards. A failed read leaves the list empty with no message.
    const QString typed = Combo2->currentText();
    Combo2->clear();
    if (const Result<QStringList> types = RenewalReminders::types())
        Combo2->addItems(types.value());
    Combo2->setEditText(typed);
}

} // namespace braidmere
