/*
 * Edits tbl_Tasks through a RecordFrame bound to two boxes, TaskName and Length, with rows in name
 * order. New and Edit each switch into "&Update" through setTyping, which disables the other
 * buttons until the row is stored. The frame's beforeUpdate hook calls readyToStore, so both
 * Update paths check for blanks and check the length. An event filter on the two boxes turns Enter
 * into a move to the next control, and it checks the length whenever focus leaves that box while a
 * row is being typed.
 */
#include "appointments/tools/screens/TaskListScreen.h"

#include "appointments/tools/TaskLength.h"
#include "core/AppContext.h"
#include "data/Schema.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/RecordFrame.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace braidmere {

namespace {

// The column names are shared by the frame's column list and the bind calls, and kLength is also
// used by setText in lengthAccepted.
const QString kTask = QStringLiteral("TaskName");
const QString kLength = QStringLiteral("Length");
// The captions double as state: newClicked and editClicked compare a button's current text with
// kNew or kEdit to decide whether to start a row or store it, and after construction only
// setTyping changes these texts.
const QString kNew = QStringLiteral("&New");
const QString kEdit = QStringLiteral("&Edit");
const QString kUpdate = QStringLiteral("&Update");

// Each line is followed by CRLF, the last one included: {"a", "b"} gives "a\r\nb\r\n".
QString lines(std::initializer_list<QString> all) {
    QString text;
    for (const QString& line : all)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace

TaskListScreen::TaskListScreen(QWidget* parent)
    : QDialog(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Tasks & Services"));

    // The frame's own buttons are hidden, and the four buttons below drive it instead. A delete
    // asks Yes or No and then reports silently.
    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.confirmDelete = true;
    choices.deleteQuestion = {.text = QStringLiteral("Delete? Are you sure?"),
                              .buttons = PromptButton::Yes | PromptButton::No,
                              .icon = PromptIcon::Critical};
    choices.deleteReport = RecordChoices::Report::Silent;
    // readyToStore's verdict goes to the session before it stores; when update() then returns
    // false, both click handlers leave the buttons in their Update state.
    choices.beforeUpdate = [this](RecordSession&) { return readyToStore(); };
    m_frame = new RecordFrame(*this,
                              {.table = QStringLiteral("tbl_Tasks"),
                               .key = QLatin1String(schema::kHiddenKey),
                               .columns = {kTask, kLength},
                               .order = {{kTask}}},
                              std::move(choices));

    Frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"), QStringLiteral("Service Information"));
    txtTask = named<QLineEdit>(this, QStringLiteral("txtTask"));
    // At most 50 characters for a name.
    txtTask->setMaxLength(50);
    txtLength = named<QLineEdit>(this, QStringLiteral("txtLength"));
    // Three characters hold any length up to 999, so 720 fits.
    txtLength->setMaxLength(3);
    txtLength->setToolTip(QStringLiteral("Must be in 15 minute increments. (1 Hour = 60)"));
    // Binding ties each box to its column, so moving through rows fills the boxes and setText on
    // the session reaches txtLength.
    m_frame->bind(*txtTask, kTask);
    m_frame->bind(*txtLength, kLength);
    Picture1 = named<QToolButton>(this, QStringLiteral("Picture1"));
    Picture1->setText(QStringLiteral("?"));
    Picture2 = named<QToolButton>(this, QStringLiteral("Picture2"));
    Picture2->setText(QStringLiteral("?"));
    auto* fields = new QGridLayout(Frame1);
    fields->addWidget(namedLabel(this, QStringLiteral("Label1"), QStringLiteral("Service Name:"), txtTask), 0,
                      0);
    fields->addWidget(txtTask, 0, 1);
    fields->addWidget(Picture1, 0, 2);
    fields->addWidget(
        namedLabel(this, QStringLiteral("Label2"), QStringLiteral("Length Of Task:"), txtLength), 1, 0);
    fields->addWidget(txtLength, 1, 1);
    fields->addWidget(Picture2, 1, 2);

    cmdNew = namedButton(this, QStringLiteral("cmdNew"), kNew);
    cmdEdit = namedButton(this, QStringLiteral("cmdEdit"), kEdit);
    cmdDelete = namedButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdClose = namedButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    connect(cmdNew, &QPushButton::clicked, this, &TaskListScreen::newClicked);
    connect(cmdEdit, &QPushButton::clicked, this, &TaskListScreen::editClicked);
    connect(cmdDelete, &QPushButton::clicked, this, &TaskListScreen::deleteClicked);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(Picture1, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text =
                 lines({QStringLiteral("Do not add tasks that use apostrophe's, or \" as these will not be "
                                       "recognized. If you need to add something such as Man's haircut "
                                       "enter it as Man`s haircut, using the accent mark left of  the "
                                       "number 1 on your keyboard."),
                        QStringLiteral("Otherwise your appointments will end up as 15 min and not as you "
                                       "intended. Do the same for Customers names. O'brien would be either "
                                       "Obrien or O`brien.")}),
             .title = QStringLiteral("Help with Tasks"),
             .icon = PromptIcon::Question});
    });
    connect(Picture2, &QToolButton::clicked, this, [] {
        app().prompts().message(
            {.text =
                 lines({QStringLiteral("Reserved or restricted symbols in SQL."),
                        QStringLiteral("Use Alpha numeric only when entering tasks , products , services, "
                                       "customers names or ID`s."),
                        QStringLiteral("'(Apostrophe) use the ` accent mark to the left of the #1 on "
                                       "keyboard or leave it off altogether. If you use symbols, you run "
                                       "the chance of your appointment book malfunctioning."),
                        QStringLiteral("   / "), QStringLiteral("   *"), QStringLiteral("   :"),
                        QStringLiteral("   !"), QStringLiteral("   #"), QStringLiteral("   &"),
                        QStringLiteral("   -"), QStringLiteral("  \" \"")}),
             .icon = PromptIcon::Warning});
    });
    // Both boxes get the Enter handling in eventFilter, but only txtLength gets the focus-out
    // check.
    txtTask->installEventFilter(this);
    txtLength->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdClose})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    // The frame's status box sits below the buttons.
    layout->addWidget(m_frame->picStatBox);
}

void TaskListScreen::load() {
    m_frame->load();
}

bool TaskListScreen::eventFilter(QObject* watched, QEvent* event) {
    // Return and keypad Enter are both caught, and returning true keeps the box from acting on the
    // key itself.
    if (event->type() == QEvent::KeyPress) {
        // Enter moves on to the next control, as Tab does.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    } else if (watched == txtLength && event->type() == QEvent::FocusOut &&
               !m_frame->session().isBrowsing()) {
        // A refused length puts the focus back in the box, and the event still goes on to the base
        // class.
        if (!lengthAccepted())
            txtLength->setFocus();
    }
    return QDialog::eventFilter(watched, event);
}

bool TaskListScreen::lengthAccepted() {
    // CheckTaskLength yields either the whole number or a message, and the message is shown as it
    // stands.
    const Result<int> length = CheckTaskLength(txtLength->text());
    if (!length) {
        app().prompts().inform(length.error());
        return false;
    }
    // The whole number the book paints is what is stored.
    if (txtLength->text() != QString::number(length.value()))
        m_frame->session().setText(kLength, QString::number(length.value()));
    return true;
}

bool TaskListScreen::readyToStore() {
    // Trimming means a box holding only spaces counts as blank. Blanks are reported before the
    // length is judged.
    if (txtTask->text().trimmed().isEmpty() || txtLength->text().trimmed().isEmpty()) {
        app().prompts().inform(QStringLiteral("You cannot leave a field blank."));
        return false;
    }
    // The length is checked here on every store, even when the length box never had the focus.
    return lengthAccepted();
}

void TaskListScreen::setTyping(QPushButton* updating) {
    // A null pointer means browsing, so both captions are reset and all four buttons are enabled.
    // setTyping(cmdEdit) makes cmdEdit "&Update" and leaves it as the only enabled button.
    const bool browsing = updating == nullptr;
    cmdNew->setText(browsing || updating != cmdNew ? kNew : kUpdate);
    cmdEdit->setText(browsing || updating != cmdEdit ? kEdit : kUpdate);
    for (QPushButton* b : {cmdNew, cmdEdit, cmdDelete, cmdClose})
        b->setEnabled(browsing || b == updating);
}

void TaskListScreen::newClicked() {
    RecordSession& session = m_frame->session();
    // The "&New" caption means a row is being started; any other caption means "&Update", which
    // stores the row.
    if (cmdNew->text() == kNew) {
        // When add() fails the screen stays in browsing.
        if (m_frame->add()) {
            setTyping(cmdNew);
            txtTask->setFocus();
        }
        return;
    }
    if (!session.update())
        return;
    setTyping(nullptr);
    // After a new task the list starts again from its first name.
    session.refresh();
}

void TaskListScreen::editClicked() {
    RecordSession& session = m_frame->session();
    if (cmdEdit->text() == kEdit) {
        // A blank name counts as no current record and is tested before edit() is tried; both
        // failures give the same message.
        if (txtTask->text().trimmed().isEmpty() || !session.edit()) {
            app().prompts().message({.text = QStringLiteral("There is no active record to edit!"),
                                     .title = QStringLiteral("Error!"),
                                     .icon = PromptIcon::Critical});
            return;
        }
        setTyping(cmdEdit);
        txtTask->setFocus();
        return;
    }
    // A failed store leaves "&Update" showing, so the row can be corrected and stored with another
    // click.
    if (session.update())
        setTyping(nullptr);
}

void TaskListScreen::deleteClicked() {
    // A blank name counts as no current record. Otherwise the frame's Yes or No question
    // (confirmDelete) comes from remove().
    if (txtTask->text().trimmed().isEmpty()) {
        app().prompts().message({.text = QStringLiteral("There is not an active record to delete!"),
                                 .title = QStringLiteral("Error!"),
                                 .icon = PromptIcon::Critical});
        return;
    }
    // A delete refused or failed has been said, and the task stays.
    (void)m_frame->session().remove();
}

} // namespace braidmere
