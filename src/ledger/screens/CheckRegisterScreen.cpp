#include "ledger/screens/CheckRegisterScreen.h"

#include "books/screens/PostTransactionDialog.h"
#include "core/AppContext.h"
#include "core/TypedEntry.h"
#include "ledger/AmountToWords.h"
#include "ledger/CheckRecords.h"
#include "ledger/CompanyRecords.h"
#include "ledger/screens/CheckPrint.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/ScreenRegistry.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"
#include "record/screens/RecordTextBox.h"
#include "record/screens/RowFindPrompt.h"
#include "widgets/screens/KeyPressFilter.h"

#include "ui_CheckRegisterScreen.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <tuple>

namespace braidmere {

namespace {

// The amount entry, as its refusals name it.
const QString kAmountCaption = QStringLiteral("check amount");

void sayCheckPostError(const QString& why) {
    app().prompts().message(
        {.text = QStringLiteral("An a value entered is either an incorrect format or empty.\r\n"
                                "Please check all values and try again.") +
                 (why.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + why),
         .title = QStringLiteral("Check Post Error."),
         .icon = PromptIcon::Warning});
}

// The payer block's boxes, by what they show.
using PayerBox = QLineEdit* Ui::CheckRegisterScreen::*;
constexpr PayerBox kPayerCompany = &Ui::CheckRegisterScreen::txtFields_3_;
constexpr PayerBox kPayerAddress = &Ui::CheckRegisterScreen::txtFields_6_;
constexpr PayerBox kPayerCity = &Ui::CheckRegisterScreen::txtFields_7_;
constexpr PayerBox kPayerState = &Ui::CheckRegisterScreen::txtFields_8_;
constexpr PayerBox kPayerZip = &Ui::CheckRegisterScreen::txtFields_9_;

} // namespace

CheckRegisterScreen::CheckRegisterScreen(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::CheckRegisterScreen>()) {
    ui->setupUi(this);
    setObjectName(kName);

    RecordChoices choices;
    choices.keyPreview = false;
    choices.updateCaption = QStringLiteral("&Save");
    choices.selectTextOnFocus = true;
    choices.deleteReport = RecordChoices::Report::Silent;
    choices.refreshReport = RecordChoices::Report::Silent;
    choices.requeryOnCancel = true;
    // A new check is stored only with the amount typed, in whole cents, and the words of that amount,
    // however its write comes about (Save, or closing the screen).
    choices.beforeStore = [this](RecordSession& rows) {
        return passesChecks() && (!rows.isAdding() || takeTypedAmount());
    };
    choices.beforeAdd = [this](RecordSession&) {
        fillPayerFromCompany();
        return true;
    };
    choices.afterAdd = [this](RecordSession&) {
        enableStrip(false);
        ui->txtNumber->clear();
        showButtons(session().isAdding());
    };
    m_frame = new RecordFrame(*this, CheckRecords::source(formColumns(*this)), std::move(choices));
    bindForm(*this, *m_frame);

    ui->txtResult->hide();
    KeyPressFilter(*ui->txtNumber, QStringLiteral("Real"));
    ui->txtFields_4_->setReadOnly(true);
    ui->txtFields_12_->setReadOnly(true);
    ui->txtFields_12_->hide();
    // The payer block is bound to nothing: its widths are the company's, and it stays readable however
    // small the window is made.
    const std::tuple<PayerBox, int, const char*> payerBoxes[] = {{kPayerCompany, 50, "Willow & Shears Salon"},
                                                                 {kPayerAddress, 35, "7040 E Main St"},
                                                                 {kPayerCity, 25, "Scottsdale"},
                                                                 {kPayerState, 2, "WW"},
                                                                 {kPayerZip, 5, "85251"}};
    for (const auto& [member, width, longest] : payerBoxes) {
        QLineEdit* box = (*ui).*member;
        box->setMaxLength(width);
        KeepWideEnoughFor(*box, QLatin1String(longest));
    }
    KeepWideEnoughFor(*ui->txtNumber, QStringLiteral("$1,234,567.89"));

    // The Save a new check shows stores the amount typed and its words; the one a kept check shows
    // stores what was typed in its boxes.
    disconnect(m_frame->cmdUpdate, &QPushButton::clicked, &m_frame->session(), nullptr);
    connect(m_frame->cmdUpdate, &QPushButton::clicked, this, &CheckRegisterScreen::saveAfterAdd);
    connect(ui->Command3, &QPushButton::clicked, this, &CheckRegisterScreen::saveShown);
    // Cancel stands beside Close whatever the mode: Close takes its second letter, so each letter presses one
    // button.
    m_frame->cmdClose->setText(QStringLiteral("C&lose"));
    connect(m_frame->cmdCancel, &QPushButton::clicked, this, [this] { enableStrip(true); });
    // The register keeps its own buttons through both modes: Cancel always there, Edit never, the two
    // Saves swapped by Add.
    connect(&m_frame->session(), &RecordSession::modeChanged, this,
            [this](bool browse) { showButtons(!browse); });
    // The hidden words follow the check shown until an amount is typed.
    connect(&m_frame->session(), &RecordSession::currentChanged, this, &CheckRegisterScreen::showStoredWords);
    connect(ui->txtNumber, &QLineEdit::textChanged, this, &CheckRegisterScreen::word);
    for (QPushButton* move : {m_frame->cmdNext, m_frame->cmdLast, m_frame->cmdPrevious})
        connect(move, &QPushButton::clicked, ui->txtNumber, &QLineEdit::clear);
    connect(ui->cmdfind, &QPushButton::clicked, this, [this] {
        FindRowPrompt(session(), QStringLiteral("Payto"),
                      QStringLiteral("Enter Business or Individuals Name"),
                      QStringLiteral("Could not find the Person or Individual. "));
    });
    connect(ui->Command6, &QPushButton::clicked, this, &CheckRegisterScreen::post);
    connect(ui->Command9, &QPushButton::clicked, this, &CheckRegisterScreen::print);
    connect(ui->Command1, &QPushButton::clicked, this, [this] { showOther(screens::FrmCheckregister); });
    connect(ui->Command2, &QPushButton::clicked, this, [this] { showOther(screens::CompanyInformation); });
    showButtons(session().isAdding());
}

CheckRegisterScreen::~CheckRegisterScreen() = default;

QLineEdit* CheckRegisterScreen::amountEntry() const {
    return ui->txtNumber;
}

QPlainTextEdit* CheckRegisterScreen::amountWords() const {
    return ui->txtResult;
}

QPushButton* CheckRegisterScreen::reportButton() const {
    return ui->Command1;
}

QPushButton* CheckRegisterScreen::setupButton() const {
    return ui->Command2;
}

QPushButton* CheckRegisterScreen::saveButton() const {
    return ui->Command3;
}

QPushButton* CheckRegisterScreen::postButton() const {
    return ui->Command6;
}

QPushButton* CheckRegisterScreen::printButton() const {
    return ui->Command9;
}

QPushButton* CheckRegisterScreen::findButton() const {
    return ui->cmdfind;
}

void CheckRegisterScreen::load() {
    fillPayerFromCompany();
    m_frame->load();
    showButtons(session().isAdding());
}

void CheckRegisterScreen::showButtons(bool adding) {
    for (QPushButton* button :
         {m_frame->cmdAdd, m_frame->cmdDelete, m_frame->cmdRefresh, m_frame->cmdClose, m_frame->cmdCancel})
        button->show();
    m_frame->cmdEdit->hide();
    m_frame->cmdUpdate->setVisible(adding);
    ui->Command3->setVisible(!adding);
}

RecordSession& CheckRegisterScreen::session() {
    return m_frame->session();
}

void CheckRegisterScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fillPayerFromCompany();
}

void CheckRegisterScreen::beginCheckFrom(const CheckFromInvoice& invoice) {
    if (!session().isBrowsing() || !m_frame->add())
        return;
    ui->Command3->hide();
    enableStrip(false);
    // A balance with a fraction of a cent (kept from an older file) is shown as it stands, for the
    // amount entry to refuse, never rounded into a check.
    ui->txtNumber->setText(IsRowAmount(invoice.balance) ? invoice.balance.toPlain()
                                                        : invoice.balance.toExact());
    session().setText(QStringLiteral("Payto"), invoice.payee);
    session().setText(QStringLiteral("AccountNumber"), invoice.supplierId);
}

void CheckRegisterScreen::browseRegister() {
    m_frame->cmdUpdate->hide();
}

void CheckRegisterScreen::fillPayerFromCompany() {
    const Result<CheckPayer> payer = CompanyRecords::payer();
    if (!payer)
        return;
    const std::pair<PayerBox, QString> shown[] = {{kPayerCompany, payer.value().companyName},
                                                  {kPayerAddress, payer.value().address},
                                                  {kPayerCity, payer.value().city},
                                                  {kPayerState, payer.value().state},
                                                  {kPayerZip, payer.value().zip}};
    for (const auto& [member, text] : shown)
        ((*ui).*member)->setText(text);
}

bool CheckRegisterScreen::passesChecks() {
    const RecordSession& rows = session();
    for (const auto& [column, message] :
         {std::pair(QStringLiteral("Date"), QStringLiteral(" You must enter the Date")),
          std::pair(QStringLiteral("Check"), QStringLiteral(" You must enter the Check Number")),
          std::pair(QStringLiteral("ABA"), QStringLiteral(" You must enter the ABA Number"))}) {
        if (rows.text(column).trimmed().isEmpty()) {
            app().prompts().inform(message);
            return false;
        }
    }
    if (!rows.isValid(QStringLiteral("Date"))) {
        app().prompts().inform(
            QStringLiteral(" The Date \"%1\" is not a date.").arg(rows.text(QStringLiteral("Date"))));
        return false;
    }
    return true;
}

bool CheckRegisterScreen::takeTypedAmount() {
    const Result<Money> amount = TypedCents(ui->txtNumber->text(), kAmountCaption);
    if (!amount) {
        app().prompts().inform(amount.error());
        return false;
    }
    // A check is never written for less than nothing: its amount could not be worded.
    const Result<QString> words = AmountToWords(amount.value());
    if (!words) {
        app().prompts().inform(words.error());
        return false;
    }
    RecordSession& rows = session();
    rows.setValue(QStringLiteral("Amount"), QVariant::fromValue(amount.value()));
    rows.setText(QStringLiteral("Dollaramount"), words.value());
    ui->txtResult->setPlainText(words.value());
    return true;
}

void CheckRegisterScreen::saveAfterAdd() {
    // Save's checks and the amount typed are the store's own (beforeStore).
    RecordSession& rows = session();
    if (!rows.update())
        return;
    enableStrip(true);
    showButtons(session().isAdding());
}

void CheckRegisterScreen::saveShown() {
    RecordSession& rows = session();
    if (!rows.isAdding() && !rows.hasChanges()) {
        (void)passesChecks();
        return;
    }
    if (rows.update())
        enableStrip(true);
}

void CheckRegisterScreen::word(const QString& typed) {
    // The words are those of an amount a new check would be stored with; anything else (no amount, a
    // fraction of a cent, an amount out of range, below zero, or typing over a kept check, which Save does
    // not take) shows the stored words of the check shown, so Print never prints words of another amount.
    if (session().isAdding()) {
        if (const Result<Money> amount = TypedCents(typed, kAmountCaption)) {
            if (const Result<QString> words = AmountToWords(amount.value())) {
                ui->txtResult->setPlainText(words.value());
                return;
            }
        }
    }
    showStoredWords();
}

void CheckRegisterScreen::showStoredWords() {
    ui->txtResult->setPlainText(session().text(QStringLiteral("Dollaramount")));
}

void CheckRegisterScreen::post() {
    RecordSession& rows = session();
    if (rows.text(QStringLiteral("Date")).trimmed().isEmpty()) {
        app().prompts().inform(QStringLiteral(
            " You must fill in all the fields, such as Date, Check ABA number before you can post."));
        return;
    }
    if (rows.isAdding() || !rows.cursor().hasCurrent()) {
        sayCheckPostError({});
        return;
    }
    if (rows.hasChanges() && !rows.update())
        return;
    const qint64 rowKey = rows.cursor().currentKey().toLongLong();
    const Result<std::optional<StoredCheck>> stored = CheckRecords::read(rowKey);
    if (!stored || !stored.value()) {
        sayCheckPostError(stored ? QStringLiteral("The check is no longer on file.") : stored.error());
        return;
    }
    const StoredCheck& check = *stored.value();
    bool wholeNumber = false;
    (void)check.checkNumber.trimmed().toLongLong(&wholeNumber);
    if (!check.amount || !check.date || !wholeNumber) {
        sayCheckPostError({});
        return;
    }
    // A check kept from before its amount had to be whole cents is not posted as an amount its words do
    // not say.
    if (!IsRowAmount(*check.amount)) {
        sayCheckPostError(QStringLiteral("The check amount %1 is not whole cents within %2 either way; "
                                         "write the check again.")
                              .arg(check.amount->toExact(), kLargestRowAmount.toCurrency()));
        return;
    }
    const RepostChoice choice = AskToPostAgain(check.ledgerId);
    if (!choice.post)
        return;
    const Result<PostOutcome> posted =
        ShowRepostChecks(CheckRecords::ledgerItem(rowKey), choice.earlierRow, check.memo,
                         check.checkNumber.trimmed(), *check.amount, *check.date);
    if (!posted)
        sayCheckPostError(posted.error());
}

void CheckRegisterScreen::print() {
    const QString words = ui->txtResult->toPlainText();
    const QString storedWords = ui->txtFields_5_->toPlainText();
    const PrintedCheck check{.date = ui->txtFields_1_->shownText(),
                             .companyName = ui->txtFields_3_->text(),
                             .address = ui->txtFields_6_->text(),
                             .city = ui->txtFields_7_->text(),
                             .state = ui->txtFields_8_->text(),
                             .zip = ui->txtFields_9_->text(),
                             .aba = ui->txtFields_0_->shownText(),
                             .numberCaption = ui->Textsign->text(),
                             .checkNumber = ui->txtFields_2_->shownText(),
                             .payToCaption = ui->Textpayto->text(),
                             .payee = ui->txtFields_10_->shownText(),
                             .wordsFirst = words.isEmpty() ? storedWords : words,
                             .wordsSecond = storedWords,
                             .amount = ui->txtFields_4_->shownText(),
                             .signature = ui->txtFields_12_->shownText()};
    if (const Result<void> printed = PrintCheck(check, checkTarget); !printed)
        app().prompts().inform(printed.error());
}

void CheckRegisterScreen::enableStrip(bool enabled) {
    for (QPushButton* button : {m_frame->cmdAdd, m_frame->cmdRefresh, m_frame->cmdDelete, m_frame->cmdClose})
        button->setEnabled(enabled);
}

void CheckRegisterScreen::showOther(const QString& name) {
    ScreenRegistry& registry = ScreenRegistry::instance();
    if (registry.isRegistered(name))
        registry.show(name);
}

} // namespace braidmere
