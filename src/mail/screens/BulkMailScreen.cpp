/*
 * Runs the bulk mail window: a customer list model fills list1, the selected rows' addresses go
 * into the To or Bcc box, and send copies every box and option into a clsSendMail and starts it.
 * Each load makes a fresh sender and connects its Status, Progress and outcome signals to the
 * status list, the progress label and prompts. It then fills the boxes from the sender's saved
 * settings. While a send runs, the Send button is off and the cursor busy; sendFinished or
 * releaseMail undo both. encodingChosen and loginsChanged keep the option widgets consistent,
 * running on toggles and after each reset to defaults.
 */
#include "mail/screens/BulkMailScreen.h"

#include "core/AppContext.h"
#include "mail/BulkMail.h"
#include "mail/CustomerMailList.h"
#include "mail/clsSendMail.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"

#include "ui_BulkMailScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <memory>

namespace braidmere {

namespace {

// Converts the options frame's twip heights to pixels: 2475 twips give 165 pixels and 3555 give
// 237.
constexpr int kTwipsPerPixel = 15;

// The priority list's entries and the priority each sets.
struct PriorityEntry {
    const char* text;
    int priority;
};
// Order matters: an entry's index in the combo box is its index here, which priority() relies on,
// and index 0, Normal, is the default showOptionsAsBuilt picks. High maps to 1 and Low to 5.
constexpr PriorityEntry kPriorities[] = {{"Normal", 3}, {"High", 1}, {"Low", 5}};

// Builds the help prompt's text; every line, the last one too, ends in CR LF, and the empty entry
// gives a blank line between the two paragraphs.
QString bulkMailHelp() {
    const QStringList lines{
        QStringLiteral("This email client will allow you to send emails up to 50 at a time."),
        QStringLiteral("Only  50 can be sent to prevent mail bombs and rejection by your ISP."),
        QStringLiteral("Enter the Sender email and all textboxes with the red star next to it."),
        QStringLiteral(
            "To send fifty at one time and Blind Carbon Copy or BCC click the select first 50 button "
            "then add to BCC button."),
        QStringLiteral(
            "Once those are sent, click remove selected button and those 50 will be removed from the "
            "list."),
        QStringLiteral("Then do the same for the next 50 "),
        QStringLiteral("You need to know your SMTP for your ISP, so contact them if you do not know what the "
                       "setting is"),
        QStringLiteral("or look at your email settings for your normal email client."),
        QString(),
        QStringLiteral("You can enter any message to send to your customers, along with any attachments."),
        QStringLiteral(
            "Depending on your ISP, you might need to enter your username and password for the ISP's "
            "email."),
        QStringLiteral("This username and password is the same one as you use for your regular email client "
                       "such as Outlook or"),
        QStringLiteral("Outlook Express."),
    };
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The selected rows of a list, ascending.
QList<int> selectedRowsOf(const QListView& list) {
    QList<int> rows;
    // selectedRows need not come back in row order, so the rows are sorted below for callers that
    // take them ascending.
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    rows.reserve(selected.size());
    for (const QModelIndex& index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

BulkMailScreen::BulkMailScreen(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::BulkMailScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    // A path shows its start however small the window is made.
    KeepWideEnoughFor(*ui->txtAttach, QStringLiteral("/home/desk/menu.pdf"));
    // Items are added in table order so combo indexes match kPriorities indexes.
    for (const PriorityEntry& entry : kPriorities)
        ui->cboPriority->addItem(QString::fromLatin1(entry.text), entry.priority);
    // Only the arrow keys and the mouse choose a priority: typed letters would pick an entry by its name.
    ui->cboPriority->installEventFilter(this);

    // The model belongs to the screen and lives as long as it; each load refills this same model.
    m_customers = new CustomerMailList(this);
    ui->list1->setModel(m_customers);

    // encodingChosen reads only whether this first button is checked, so its toggles are the ones
    // watched.
    connect(ui->optEncodeType_0_, &QRadioButton::toggled, this, &BulkMailScreen::encodingChosen);
    connect(ui->ckLogin, &QCheckBox::toggled, this, &BulkMailScreen::loginsChanged);
    connect(ui->ckPopLogin, &QCheckBox::toggled, this, &BulkMailScreen::loginsChanged);
    // Command1 adds the selected customers' addresses to To and cmd4 to Bcc; the same addSelected
    // serves both.
    connect(ui->Command1, &QPushButton::clicked, this, [this] { addSelected(*ui->txtTo); });
    connect(ui->cmd4, &QPushButton::clicked, this, [this] { addSelected(*ui->txtBcc); });
    connect(ui->cmd3, &QPushButton::clicked, this, &BulkMailScreen::selectFirst50);
    connect(ui->cmd2, &QPushButton::clicked, this, &BulkMailScreen::removeSelected);
    connect(ui->cmdBrowse, &QPushButton::clicked, this, &BulkMailScreen::browse);
    connect(ui->cmdSend, &QPushButton::clicked, this, &BulkMailScreen::send);
    connect(ui->cmdReset, &QPushButton::clicked, this, &BulkMailScreen::reset);
    // Closing goes through closeEvent, which releases the sender.
    connect(ui->cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->Picture1, &QToolButton::clicked, this, [] {
        app().prompts().message({.text = bulkMailHelp(),
                                 .title = QStringLiteral("Bulk Emailer"),
                                 .icon = PromptIcon::Information});
    });

    // Sets the defaults and runs both layout handlers once, since setChecked emits toggled only
    // when a state changes and the built widgets may already match.
    showOptionsAsBuilt();
}

BulkMailScreen::~BulkMailScreen() = default;

clsSendMail* BulkMailScreen::mail() const {
    return m_mail;
}

QListView* BulkMailScreen::customerList() const {
    return ui->list1;
}

void BulkMailScreen::load() {
    // A screen opened again starts as it was built: the last opening's texts, options and list are gone.
    releaseMail();
    // Boxes are cleared and options reset before LoadMailSettings, so the saved values land on an
    // empty form and are not wiped afterwards.
    ClearTextBoxesOnForm();
    ui->lstStatus->clear();
    showOptionsAsBuilt();
    // A fresh sender on each load, parented to the screen; its signals are connected here, so a
    // sender deleted by releaseMail takes these connections with it.
    m_mail = new clsSendMail(this);
    // Each status text is appended and scrolled into view, and any selection in the list is
    // cleared.
    connect(m_mail, &clsSendMail::Status, this, [this](const QString& text) {
        ui->lstStatus->addItem(text);
        ui->lstStatus->scrollToBottom();
        ui->lstStatus->clearSelection();
    });
    connect(m_mail, &clsSendMail::Progress, this,
            [this](int percent) { ui->lblProgress->setText(QStringLiteral("%1% complete").arg(percent)); });
    // Both outcomes restore the Send button and cursor through sendFinished before the prompt is
    // shown.
    connect(m_mail, &clsSendMail::SendSuccesful, this, [this] {
        sendFinished();
        app().prompts().inform(QStringLiteral("Send Successful!"));
    });
    connect(m_mail, &clsSendMail::SendFailed, this, [this](const QString& explanation) {
        sendFinished();
        app().prompts().inform(
            QStringLiteral("Your attempt to send mail failed for the following reason(s): \r\n") +
            explanation);
    });
    // LoadMailSettings reads from m_mail, so it must follow the sender's creation.
    LoadMailSettings();
    fillCustomers();
}

void BulkMailScreen::showOptionsAsBuilt() {
    ui->optEncodeType_0_->setChecked(true);
    for (QCheckBox* box : {ui->ckHtml, ui->ckReceipt, ui->ckLogin, ui->ckPopLogin})
        box->setChecked(false);
    ui->cboPriority->setCurrentIndex(0);
    ui->lblProgress->clear();
    loginsChanged();
    encodingChosen();
}

void BulkMailScreen::ClearTextBoxesOnForm() {
    // findChildren searches the whole widget tree, so every line edit is emptied, the password box
    // included; the message is a plain text edit and is cleared separately.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
    ui->txtMsg->clear();
}

// Copies the sender's settings into the form; the password box is left as it is.
void BulkMailScreen::LoadMailSettings() {
    m_mail->setPersistentSettings(true);
    ui->txtServer->setText(m_mail->SMTPHost());
    ui->txtPopServer->setText(m_mail->POP3Host());
    ui->txtFrom->setText(m_mail->from());
    ui->txtFromName->setText(m_mail->FromDisplayName());
    ui->txtUserName->setText(m_mail->Username());
    (m_mail->EncodeType() == 1 ? ui->optEncodeType_1_ : ui->optEncodeType_0_)->setChecked(true);
    ui->ckLogin->setChecked(m_mail->UseAuthentication());
}

void BulkMailScreen::fillCustomers() {
    // On failure the error text is shown and nothing else happens.
    if (Result<void> read = m_customers->reload(); !read)
        app().prompts().inform(read.error());
}

void BulkMailScreen::encodingChosen() {
    // Only the first (MIME) button enables the MIME-only options. Leaving it unchecks HTML,
    // receipt and SMTP log-in, and disables those three and the priority list; unchecking ckLogin
    // reruns loginsChanged through its signal. The POP log-in box stays usable either way.
    const bool mime = ui->optEncodeType_0_->isChecked();
    if (!mime) {
        for (QCheckBox* box : {ui->ckHtml, ui->ckReceipt, ui->ckLogin})
            box->setChecked(false);
    }
    for (QWidget* option :
         std::initializer_list<QWidget*>{ui->cboPriority, ui->ckHtml, ui->ckReceipt, ui->ckLogin})
        option->setEnabled(mime);
}

void BulkMailScreen::loginsChanged() {
    // The POP3 server row shows only for POP log-in; user name and password show for either
    // log-in.
    const bool popLogin = ui->ckPopLogin->isChecked();
    ui->lblPopServer->setVisible(popLogin);
    ui->txtPopServer->setVisible(popLogin);
    const bool expanded = popLogin || ui->ckLogin->isChecked();
    for (QWidget* row :
         std::initializer_list<QWidget*>{ui->lblUserName, ui->txtUserName, ui->lblPassword, ui->txtPassword})
        row->setVisible(expanded);
    // Example: with either box checked, the frame gets max(3555 / 15, hint) = max(237, hint)
    // pixels; with neither, max(165, hint).
    m_optionsTwips = expanded ? kOptionsExpandedTwips : kOptionsCollapsedTwips;
    // The frame keeps the height its twips give, or more where the font needs it.
    ui->fraOptions->setMinimumHeight(0);
    ui->fraOptions->setMaximumHeight(QWIDGETSIZE_MAX);
    ui->fraOptions->setFixedHeight(
        std::max(m_optionsTwips / kTwipsPerPixel, ui->fraOptions->sizeHint().height()));
}

int BulkMailScreen::priority() const {
    // currentIndex is -1 when nothing is chosen, which is read as index 0, Normal (3). Example:
    // index 1, High, gives 1.
    const int index = std::max(0, ui->cboPriority->currentIndex());
    return kPriorities[index].priority;
}

bool BulkMailScreen::eventFilter(QObject* watched, QEvent* event) {
    // Any key press on the priority list other than Up and Down is swallowed by returning true;
    // arrow presses and all other events go on to the base filter.
    if (watched == ui->cboPriority && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Up && key != Qt::Key_Down;
    }
    return QWidget::eventFilter(watched, event);
}

void BulkMailScreen::addSelected(QLineEdit& box) {
    // takeAddresses gets the box's current text, the selected rows ascending and a row-to-address
    // lookup; it returns the box's new text and the rows to unselect.
    const BulkMail::Taken taken = BulkMail::takeAddresses(
        box.text(), selectedRowsOf(*ui->list1), [this](int row) { return m_customers->addressAt(row); });
    box.setText(taken.box);
    // Every row to unselect goes into one selection, so the selection model is changed by a single
    // call.
    QItemSelection deselect;
    for (const int row : taken.deselect)
        deselect.select(m_customers->index(row), m_customers->index(row));
    if (!deselect.isEmpty())
        ui->list1->selectionModel()->select(deselect, QItemSelectionModel::Deselect);
}

void BulkMailScreen::selectFirst50() {
    // Rows 0 to 50: fifty-one rows, as the button always has.
    constexpr int rows = BulkMail::kMostAddresses + 1;
    // fetchUpTo runs before rowCount, so the count below includes the rows asked for wherever the
    // list has them.
    m_customers->fetchUpTo(rows);
    // Example: with 30 customers, last is 29 and rows 0 to 29 are selected; with none, it is -1
    // and nothing happens. Select adds to what is already selected.
    const int last = std::min(rows, m_customers->rowCount()) - 1;
    if (last < 0)
        return;
    ui->list1->selectionModel()->select(QItemSelection(m_customers->index(0), m_customers->index(last)),
                                        QItemSelectionModel::Select);
}

void BulkMailScreen::removeSelected() {
    m_customers->takeOut(selectedRowsOf(*ui->list1));
}

void BulkMailScreen::browse() {
    const std::optional<QStringList> paths =
        app().prompts().files({.caption = QStringLiteral("Select File Attachment(s)"),
                               .filter = QStringLiteral("All Files (*);;HTML Files (*.htm *.html *.shtml);;"
                                                        "Images (*.bmp *.jpg *.gif)")});
    // A cancelled dialog gives no value and leaves the box as it was; otherwise addPaths combines
    // the chosen paths with the box's current text.
    if (paths)
        ui->txtAttach->setText(BulkMail::addPaths(ui->txtAttach->text(), *paths));
}

void BulkMailScreen::send() {
    // With no sender (before load or after close) or one still busy, nothing happens.
    if (!m_mail || m_mail->busy())
        return;
    // Only the Bcc and To boxes count against the limit. Too many addresses stops here, before the
    // button, status list or cursor change.
    const int count = BulkMail::addressCount(ui->txtBcc->text(), ui->txtTo->text());
    if (count > BulkMail::kMostAddresses) {
        app().prompts().inform(BulkMail::tooManyText(count));
        return;
    }
    // From here until sendFinished or releaseMail, Send stays off and the cursor busy.
    ui->cmdSend->setEnabled(false);
    ui->lstStatus->clear();
    setCursor(Qt::BusyCursor);

    clsSendMail& mail = *m_mail;
    // The checks and the delimiter first: the class checks each host and address list as it is set.
    mail.setSMTPHostValidation(0);
    mail.setEmailAddressValidation(1);
    mail.setDelimiter(QStringLiteral(";"));
    mail.setSMTPHost(ui->txtServer->text());
    mail.setFrom(ui->txtFrom->text());
    mail.setFromDisplayName(ui->txtFromName->text());
    mail.setRecipient(ui->txtTo->text());
    mail.setRecipientDisplayName(ui->txtToName->text());
    mail.setCcRecipient(ui->txtCc->text());
    mail.setCcDisplayName(ui->txtCcName->text());
    mail.setBccRecipient(ui->txtBcc->text());
    // Replies go to the sender's own address.
    mail.setReplyToAddress(ui->txtFrom->text());
    mail.setSubject(ui->txtSubject->text());
    mail.setMessage(ui->txtMsg->toPlainText());
    mail.setAttachment(ui->txtAttach->text().trimmed());
    mail.setAsHTML(ui->ckHtml->isChecked());
    mail.setContentBase(QString());
    // The second encoding button sends 1 and the first sends 0, the same mapping LoadMailSettings
    // reads back.
    mail.setEncodeType(ui->optEncodeType_1_->isChecked() ? 1 : 0);
    mail.setPriority(priority());
    mail.setReceipt(ui->ckReceipt->isChecked());
    mail.setUseAuthentication(ui->ckLogin->isChecked());
    mail.setUsePopAuthentication(ui->ckPopLogin->isChecked());
    mail.setUsername(ui->txtUserName->text());
    mail.setPassword(ui->txtPassword->text());
    mail.setPOP3Host(ui->txtPopServer->text());
    mail.setMaxRecipients(100);
    // The outcome comes back through SendSuccesful or SendFailed, connected in load.
    mail.Send();
}

void BulkMailScreen::sendFinished() {
    ui->lblProgress->clear();
    // m_mail is null once the sender has been deleted; otherwise the server box shows the host the
    // sender now holds.
    if (m_mail)
        ui->txtServer->setText(m_mail->SMTPHost());
    unsetCursor();
    ui->cmdSend->setEnabled(true);
}

void BulkMailScreen::reset() {
    // As closing and opening the screen again (a send under way ends with the old sender), then every
    // text box empty but what the saved settings fill in.
    load();
    ClearTextBoxesOnForm();
    ui->lstStatus->clear();
    ui->lblProgress->clear();
    LoadMailSettings();
}

void BulkMailScreen::releaseMail() {
    // Releasing the sender ends a send under way silently: nothing is said once the window has gone.
    delete m_mail.data();
    if (!ui->cmdSend->isEnabled()) {
        unsetCursor();
        ui->cmdSend->setEnabled(true);
    }
}

void BulkMailScreen::closeEvent(QCloseEvent* event) {
    // The sender goes when the window closes, so mail() is null until the next load.
    releaseMail();
    event->accept();
}

} // namespace braidmere
