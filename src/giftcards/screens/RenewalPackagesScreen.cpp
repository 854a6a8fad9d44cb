/*
 * A record screen for renewal packages. Eleven boxes are bound through a RecordFrame to the table
 * named kName, beside two pick lists, buttons that open the list editors, and a detail grid.
 * load() opens the record session and starts a new record when the first row has no reminder date.
 * It then fills both pick lists and starts a one-second timer, which checks for reminders due
 * today and, on the first hit, stops and asks whether to open the reminder list. The reminder list
 * reads this screen's reminder box through selectedDate() and calls refresh() when it goes back.
 */
#include "giftcards/screens/RenewalPackagesScreen.h"

#include "core/AppContext.h"
#include "data/Schema.h"
#include "giftcards/PackageLists.h"
#include "giftcards/RenewalReminders.h"
#include "giftcards/screens/ReminderListScreen.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

namespace braidmere {

namespace {

// Must match the third column in kBoxes; load reads it from the record session.
const QString kReminder = QStringLiteral("DateRenewalReminder");
// Characters, not pixels: the memo's length limit.
constexpr int kNotesWidth = 200;

// The boxes top to bottom: column and label.
struct Box {
    const char* column;
    const char* caption;
};
// Order matters, because index i is box i. txtFields[2] is the reminder date, [5] and [8] receive
// the pick list choices, and the last entry is the memo, which the constructor loop of 11 treats
// specially.
constexpr Box kBoxes[] = {
    {"DateBegin", "DateBegin:"},
    {"DateEnd", "DateEnd:"},
    {"DateRenewalReminder", "Reminder Date:"},
    {"FirstName", "FirstName:"},
    {"LastName", "LastName:"},
    {"PackageName", "PackageName--->>>>:"},
    {"PackagePrice", "PackagePrice:"},
    {"PackageSoldBy", "PackageSoldBy:"},
    {"PackageType", "PackageType--->>>>:"},
    {"TicketID", "TicketID:"},
    {"Notes", "Memo"},
};

QComboBox* pickList(QWidget* parent, const char* name, const char* tip) {
    auto* combo = named<QComboBox>(parent, QLatin1String(name));
    combo->setEditable(false);
    combo->setToolTip(QLatin1String(tip));
    return combo;
}

// Index -1 leaves nothing chosen, so no box is written until the user picks an item.
void fill(QComboBox& combo, PackageListKind kind) {
    combo.clear();
    // A list that cannot be read stays empty; the boxes still take typing.
    if (const Result<QStringList> names = PackageListNames(PackageList::of(kind)))
        combo.addItems(names.value());
    combo.setCurrentIndex(-1);
}

} // namespace

QString RenewalPackagesScreen::reminderQuestion() {
    return QStringLiteral("Reminders Avaliable View Them Now?");
}

QString RenewalPackagesScreen::helpText() {
    return QStringLiteral(
               "Click add button on bottom of screen and enter the information requested.  The Renewal "
               "Reminder Date is the date that will trigger the pop up message when this screen is opened "
               "that you have package renewals reminders set for that date. It should be set before the end "
               "date for the Package. Click ok if the pop up message appears and you want to view "
               "reminders, or no if you do not. Click view to manually view reminders.") +
           QStringLiteral("\r\n");
}

RenewalPackagesScreen::RenewalPackagesScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Renewal Package Reminder"));

    RecordChoices choices;
    choices.loadReport = RecordChoices::Report::Silent;
    choices.updateReport = RecordChoices::Report::Fixed;
    choices.updateFailure = QStringLiteral("There was an update error on renwal package form.");
    // The first row is shown again after a save, as after Refresh.
    choices.afterUpdate = [](RecordSession& session) { session.refresh(); };
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = QStringLiteral("Are you sure you want to delete this reminder?"),
                              .title = QStringLiteral("Delete Renewal Reminder"),
                              .buttons = PromptButton::Ok | PromptButton::Cancel,
                              .icon = PromptIcon::Question};
    // Only Ok counts as consent to delete.
    choices.deleteAnswer = PromptButton::Ok;
    choices.deleteReport = RecordChoices::Report::Silent;
    choices.refreshReport = RecordChoices::Report::Silent;
    choices.beepAtEnds = true;
    // The record columns are the kBoxes columns in the same order, so each box binds to the column
    // at its own index.
    QStringList columns;
    for (const Box& box : kBoxes)
        columns << QLatin1String(box.column);
    const QString key = QLatin1String(schema::kHiddenKey);
    // The hidden key is both the record key and the sort order.
    m_frame = new RecordFrame(*this, {.table = kName, .key = key, .columns = columns, .order = {{key}}},
                              std::move(choices));

    auto* fields = new QGridLayout;
    // 11 is the size of kBoxes: indices 0 to 9 get line edits, and index 10, the memo, gets a
    // plain text edit.
    for (int i = 0; i < 11; ++i) {
        QWidget* box;
        if (i < 10) {
            txtFields[i] = named<QLineEdit>(this, arrayName("txtFields", i));
            // Each shows a name, a date or an amount.
            KeepWideEnoughFor(*txtFields[i], QStringLiteral("12/31/2026"));
            box = txtFields[i];
        } else {
            txtNotes = named<QPlainTextEdit>(this, arrayName("txtFields", i));
            txtNotes->setToolTip(QStringLiteral("Enter a short note here ( 200 characters or less)"));
            txtNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            txtNotes->setFixedHeight(70);
            // The memo takes at most 200 characters, as typed.
            connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] {
                const QString text = txtNotes->toPlainText();
                if (text.size() > kNotesWidth)
                    txtNotes->setPlainText(text.left(kNotesWidth));
            });
            box = txtNotes;
        }
        lblLabels[i] = namedLabel(this, arrayName("lblLabels", i), QLatin1String(kBoxes[i].caption), box);
        fields->addWidget(lblLabels[i], i, 0);
        fields->addWidget(box, i, 1);
        m_frame->bind(*box, QLatin1String(kBoxes[i].column));
    }

    Combo1 = pickList(this, "Combo1", "Enter a Package Name");
    cboInsurance = pickList(this, "cboInsurance", "Enter a Package Type");
    Command2 = namedButton(this, QStringLiteral("Command2"), QStringLiteral("..."));
    cmdInsuranceCo = namedButton(this, QStringLiteral("cmdInsuranceCo"), QStringLiteral("..."));
    for (QPushButton* editor : {Command2, cmdInsuranceCo}) {
        editor->setToolTip(QStringLiteral("Click here to add or view package list"));
        editor->setFixedWidth(32);
    }
    // A choice writes into the bound box as if typed there.
    connect(Combo1, &QComboBox::activated, this,
            [this](int index) { txtFields[5]->setText(Combo1->itemText(index)); });
    connect(cboInsurance, &QComboBox::activated, this,
            [this](int index) { txtFields[8]->setText(cboInsurance->itemText(index)); });
    // The modal editor is shown first, and then the pick list is read again so changes appear at
    // once.
    connect(Command2, &QPushButton::clicked, this, [this] {
        editList(PackageList::of(PackageListKind::Names).screenName);
        fillPackageNames();
    });
    connect(cmdInsuranceCo, &QPushButton::clicked, this, [this] {
        editList(PackageList::of(PackageListKind::Types).screenName);
        // Same pattern for the type list, which fills cboInsurance.
        fillPackageTypes();
    });
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Renewal Package Name"), this), 0, 0);
    lists->addWidget(Combo1, 1, 0);
    lists->addWidget(Command2, 1, 1);
    lists->addWidget(new QLabel(QStringLiteral("Renewal Package Types"), this), 2, 0);
    lists->addWidget(cboInsurance, 3, 0);
    lists->addWidget(cmdInsuranceCo, 3, 1);
    Command1 = namedButton(this, QStringLiteral("Command1"), QStringLiteral("View"));
    connect(Command1, &QPushButton::clicked, this,
            [] { ScreenRegistry::instance().show(ReminderListScreen::kName); });
    lists->addWidget(Command1, 4, 0);
    Picture2 = named<QToolButton>(this, QStringLiteral("Picture2"));
    Picture2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    Picture2->setAutoRaise(true);
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message({.text = helpText(),
                                 .title = QStringLiteral("Renewal Reminder"),
                                 .icon = PromptIcon::Information});
    });
    lists->addWidget(Picture2, 5, 0, Qt::AlignLeft);
    lists->setRowStretch(6, 1);

    grdDataGrid = named<QTableView>(this, QStringLiteral("grdDataGrid"));
    // The detail grid shows the same columns as the boxes, without Notes.
    QStringList shown = columns;
    shown.removeAll(QStringLiteral("Notes"));
    m_frame->bindDetail(*grdDataGrid, {.table = kName, .key = key, .order = {{key}}},
                        QStringLiteral("TicketID"), shown, {}, QStringLiteral("TicketID"));

    Tim_rem = new QTimer(this);
    Tim_rem->setObjectName(QStringLiteral("Tim_rem"));
    // 1000 ms. The timer does not run until load() starts it.
    Tim_rem->setInterval(1000);
    connect(Tim_rem, &QTimer::timeout, this, &RenewalPackagesScreen::checkReminders);

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 3);
    top->addLayout(lists, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(m_frame->picButtons);
    layout->addWidget(m_frame->picStatBox);
    resize(820, 640);
}

void RenewalPackagesScreen::load() {
    m_frame->load();
    // No reminder date on the first row (or no row at all): a new package is begun at once.
    if (m_frame->session().value(kReminder).toString().isEmpty())
        m_frame->add();
    // Both lists are read on every load, after the record session is open.
    fillPackageTypes();
    fillPackageNames();
    Tim_rem->start();
}

// Returns the box text as shown, unparsed; ReminderListScreen parses it and falls back to today.
QString RenewalPackagesScreen::selectedDate() const {
    return txtFields[2]->text();
}

void RenewalPackagesScreen::refresh() {
    m_frame->refresh();
}

void RenewalPackagesScreen::checkReminders() {
    // A tick that cannot read the table ends silently; the next one tries again.
    const Result<bool> due = RenewalReminders::anyDue(app().clock().today());
    if (!due || !due.value())
        return;
    // Asked once for each opening, whatever the answer; no tick runs while the question is open.
    Tim_rem->stop();
    // True means yes; a no leaves the timer stopped all the same.
    if (app().prompts().ask(reminderQuestion(), {}, PromptIcon::None))
        ScreenRegistry::instance().show(ReminderListScreen::kName);
}

void RenewalPackagesScreen::fillPackageTypes() {
    fill(*cboInsurance, PackageListKind::Types);
}

void RenewalPackagesScreen::fillPackageNames() {
    fill(*Combo1, PackageListKind::Names);
}

void RenewalPackagesScreen::editList(const QString& editor) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    registry.showModal(editor);
    // Releases the editor from the registry right after showModal; the caller then reloads its
    // pick list.
    registry.release(editor);
}

} // namespace braidmere
