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

namespace braidmere {

namespace {

constexpr int kTwipsPerPixel = 15;

// The priority list's entries and the priority each sets.
struct PriorityEntry {
    const char* text;
    int priority;
};
constexpr PriorityEntry kPriorities[] = {{"Normal", 3}, {"High", 1}, {"Low", 5}};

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
    const QModelIndexList selected = list.selectionModel()->selectedRows();
    rows.reserve(selected.size());
    for (const QModelIndex& index : selected)
        rows << index.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

BulkMailScreen::BulkMailScreen(QWidget* parent)
    : QWidget(parent, Qt::Window) {
    Ui::BulkMailScreen ui;
    ui.setupUi(this);
    restoreGivenNames(*this);
    setObjectName(kName);

    txtServer = ui.txtServer;
    lblPopServer = ui.lblPopServer;
    txtPopServer = ui.txtPopServer;
    txtFromName = ui.txtFromName;
    txtFrom = ui.txtFrom;
    txtToName = ui.txtToName;
    txtTo = ui.txtTo;
    txtCcName = ui.txtCcName;
    txtCc = ui.txtCc;
    txtBcc = ui.txtBcc;
    txtSubject = ui.txtSubject;
    txtMsg = ui.txtMsg;
    txtAttach = ui.txtAttach;
    cmdBrowse = ui.cmdBrowse;
    lstStatus = ui.lstStatus;
    lblProgress = ui.lblProgress;
    cmdSend = ui.cmdSend;
    cmdReset = ui.cmdReset;
    cmdExit = ui.cmdExit;
    fraOptions = ui.fraOptions;
    optEncodeType[0] = ui.optEncodeType_0_;
    optEncodeType[1] = ui.optEncodeType_1_;
    cboPriority = ui.cboPriority;
    ckHtml = ui.ckHtml;
    ckReceipt = ui.ckReceipt;
    ckLogin = ui.ckLogin;
    ckPopLogin = ui.ckPopLogin;
    lblUserName = ui.lblUserName;
    txtUserName = ui.txtUserName;
    lblPassword = ui.lblPassword;
    txtPassword = ui.txtPassword;
    Picture1 = ui.Picture1;
    list1 = ui.list1;
    Command1 = ui.Command1;
    cmd4 = ui.cmd4;
    cmd2 = ui.cmd2;
    cmd3 = ui.cmd3;

    // A path shows its start however small the window is made.
    KeepWideEnoughFor(*txtAttach, QStringLiteral("/home/desk/menu.pdf"));
    for (const PriorityEntry& entry : kPriorities)
        cboPriority->addItem(QString::fromLatin1(entry.text), entry.priority);
    // Only the arrow keys and the mouse choose a priority: typed letters would pick an entry by its name.
    cboPriority->installEventFilter(this);

    m_customers = new CustomerMailList(this);
    list1->setModel(m_customers);

    connect(optEncodeType[0], &QRadioButton::toggled, this, &BulkMailScreen::encodingChosen);
    connect(ckLogin, &QCheckBox::toggled, this, &BulkMailScreen::loginsChanged);
    connect(ckPopLogin, &QCheckBox::toggled, this, &BulkMailScreen::loginsChanged);
    connect(Command1, &QPushButton::clicked, this, [this] { addSelected(*txtTo); });
    connect(cmd4, &QPushButton::clicked, this, [this] { addSelected(*txtBcc); });
    connect(cmd3, &QPushButton::clicked, this, &BulkMailScreen::selectFirst50);
    connect(cmd2, &QPushButton::clicked, this, &BulkMailScreen::removeSelected);
    connect(cmdBrowse, &QPushButton::clicked, this, &BulkMailScreen::browse);
    connect(cmdSend, &QPushButton::clicked, this, &BulkMailScreen::send);
    connect(cmdReset, &QPushButton::clicked, this, &BulkMailScreen::reset);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    connect(Picture1, &QToolButton::clicked, this, [] {
        app().prompts().message({.text = bulkMailHelp(),
                                 .title = QStringLiteral("Bulk Emailer"),
                                 .icon = PromptIcon::Information});
    });

    showOptionsAsBuilt();
}

BulkMailScreen::~BulkMailScreen() = default;

clsSendMail* BulkMailScreen::mail() const {
    return m_mail;
}

void BulkMailScreen::load() {
    // A screen opened again starts as it was built: the last opening's texts, options and list are gone.
    releaseMail();
    ClearTextBoxesOnForm();
    lstStatus->clear();
    showOptionsAsBuilt();
    m_mail = new clsSendMail(this);
    connect(m_mail, &clsSendMail::Status, this, [this](const QString& text) {
        lstStatus->addItem(text);
        lstStatus->scrollToBottom();
        lstStatus->clearSelection();
    });
    connect(m_mail, &clsSendMail::Progress, this,
            [this](int percent) { lblProgress->setText(QStringLiteral("%1% complete").arg(percent)); });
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
    LoadMailSettings();
    fillCustomers();
}

void BulkMailScreen::showOptionsAsBuilt() {
    optEncodeType[0]->setChecked(true);
    for (QCheckBox* box : {ckHtml, ckReceipt, ckLogin, ckPopLogin})
        box->setChecked(false);
    cboPriority->setCurrentIndex(0);
    lblProgress->clear();
    loginsChanged();
    encodingChosen();
}

void BulkMailScreen::ClearTextBoxesOnForm() {
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->clear();
    txtMsg->clear();
}

void BulkMailScreen::LoadMailSettings() {
    m_mail->setPersistentSettings(true);
    txtServer->setText(m_mail->SMTPHost());
    txtPopServer->setText(m_mail->POP3Host());
    txtFrom->setText(m_mail->from());
    txtFromName->setText(m_mail->FromDisplayName());
    txtUserName->setText(m_mail->Username());
    optEncodeType[m_mail->EncodeType() == 1 ? 1 : 0]->setChecked(true);
    ckLogin->setChecked(m_mail->UseAuthentication());
}

void BulkMailScreen::fillCustomers() {
    if (Result<void> read = m_customers->reload(); !read)
        app().prompts().inform(read.error());
}

void BulkMailScreen::encodingChosen() {
    const bool mime = optEncodeType[0]->isChecked();
    if (!mime) {
        for (QCheckBox* box : {ckHtml, ckReceipt, ckLogin})
            box->setChecked(false);
    }
    for (QWidget* option : std::initializer_list<QWidget*>{cboPriority, ckHtml, ckReceipt, ckLogin})
        option->setEnabled(mime);
}

void BulkMailScreen::loginsChanged() {
    const bool popLogin = ckPopLogin->isChecked();
    lblPopServer->setVisible(popLogin);
    txtPopServer->setVisible(popLogin);
    const bool expanded = popLogin || ckLogin->isChecked();
    for (QWidget* row : std::initializer_list<QWidget*>{lblUserName, txtUserName, lblPassword, txtPassword})
        row->setVisible(expanded);
    m_optionsTwips = expanded ? kOptionsExpandedTwips : kOptionsCollapsedTwips;
    // The frame keeps the height its twips give, or more where the font needs it.
    fraOptions->setMinimumHeight(0);
    fraOptions->setMaximumHeight(QWIDGETSIZE_MAX);
    fraOptions->setFixedHeight(std::max(m_optionsTwips / kTwipsPerPixel, fraOptions->sizeHint().height()));
}

int BulkMailScreen::priority() const {
    const int index = std::max(0, cboPriority->currentIndex());
    return kPriorities[index].priority;
}

bool BulkMailScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboPriority && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key != Qt::Key_Up && key != Qt::Key_Down;
    }
    return QWidget::eventFilter(watched, event);
}

void BulkMailScreen::addSelected(QLineEdit& box) {
    const BulkMail::Taken taken = BulkMail::takeAddresses(
        box.text(), selectedRowsOf(*list1), [this](int row) { return m_customers->addressAt(row); });
    box.setText(taken.box);
    QItemSelection deselect;
    for (const int row : taken.deselect)
        deselect.select(m_customers->index(row), m_customers->index(row));
    if (!deselect.isEmpty())
        list1->selectionModel()->select(deselect, QItemSelectionModel::Deselect);
}

void BulkMailScreen::selectFirst50() {
    // Rows 0 to 50: fifty-one rows, as the button always has.
    constexpr int rows = BulkMail::kMostAddresses + 1;
    m_customers->fetchUpTo(rows);
    const int last = std::min(rows, m_customers->rowCount()) - 1;
    if (last < 0)
        return;
    list1->selectionModel()->select(QItemSelection(m_customers->index(0), m_customers->index(last)),
                                    QItemSelectionModel::Select);
}

void BulkMailScreen::removeSelected() {
    m_customers->takeOut(selectedRowsOf(*list1));
}

void BulkMailScreen::browse() {
    const std::optional<QStringList> paths =
        app().prompts().files({.caption = QStringLiteral("Select File Attachment(s)"),
                               .filter = QStringLiteral("All Files (*);;HTML Files (*.htm *.html *.shtml);;"
                                                        "Images (*.bmp *.jpg *.gif)")});
    if (paths)
        txtAttach->setText(BulkMail::addPaths(txtAttach->text(), *paths));
}

void BulkMailScreen::send() {
    if (!m_mail || m_mail->busy())
        return;
    const int count = BulkMail::addressCount(txtBcc->text(), txtTo->text());
    if (count > BulkMail::kMostAddresses) {
        app().prompts().inform(BulkMail::tooManyText(count));
        return;
    }
    cmdSend->setEnabled(false);
    lstStatus->clear();
    setCursor(Qt::BusyCursor);

    clsSendMail& mail = *m_mail;
    // The checks and the delimiter first: the class checks each host and address list as it is set.
    mail.setSMTPHostValidation(0);
    mail.setEmailAddressValidation(1);
    mail.setDelimiter(QStringLiteral(";"));
    mail.setSMTPHost(txtServer->text());
    mail.setFrom(txtFrom->text());
    mail.setFromDisplayName(txtFromName->text());
    mail.setRecipient(txtTo->text());
    mail.setRecipientDisplayName(txtToName->text());
    mail.setCcRecipient(txtCc->text());
    mail.setCcDisplayName(txtCcName->text());
    mail.setBccRecipient(txtBcc->text());
    mail.setReplyToAddress(txtFrom->text());
    mail.setSubject(txtSubject->text());
    mail.setMessage(txtMsg->toPlainText());
    mail.setAttachment(txtAttach->text().trimmed());
    mail.setAsHTML(ckHtml->isChecked());
    mail.setContentBase(QString());
    mail.setEncodeType(optEncodeType[1]->isChecked() ? 1 : 0);
    mail.setPriority(priority());
    mail.setReceipt(ckReceipt->isChecked());
    mail.setUseAuthentication(ckLogin->isChecked());
    mail.setUsePopAuthentication(ckPopLogin->isChecked());
    mail.setUsername(txtUserName->text());
    mail.setPassword(txtPassword->text());
    mail.setPOP3Host(txtPopServer->text());
    mail.setMaxRecipients(100);
    mail.Send();
}

void BulkMailScreen::sendFinished() {
    lblProgress->clear();
    if (m_mail)
        txtServer->setText(m_mail->SMTPHost());
    unsetCursor();
    cmdSend->setEnabled(true);
}

void BulkMailScreen::reset() {
    // As closing and opening the screen again (a send under way ends with the old sender), then every
    // text box empty but what the saved settings fill in.
    load();
    ClearTextBoxesOnForm();
    lstStatus->clear();
    lblProgress->clear();
    LoadMailSettings();
}

void BulkMailScreen::releaseMail() {
    // Releasing the sender ends a send under way silently: nothing is said once the window has gone.
    delete m_mail.data();
    if (!cmdSend->isEnabled()) {
        unsetCursor();
        cmdSend->setEnabled(true);
    }
}

void BulkMailScreen::closeEvent(QCloseEvent* event) {
    releaseMail();
    event->accept();
}

} // namespace braidmere
