#include "checkout/screens/TenderPanel.h"

#include "checkout/PostTicket.h"
#include "checkout/Receipt.h"
#include "checkout/screens/CashDrawerKick.h"
#include "checkout/screens/ReceiptPrinter.h"
#include "core/AppContext.h"
#include "core/Prompts.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "tickets/screens/TicketLinesPanel.h"
#include "widgets/screens/KeyPressFilter.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace braidmere {

namespace {

// Where each amount of the tender shows: its box of txtticketfields. The change and the change less the
// tip are worked out; the others are typed.
struct AmountBox {
    TenderAmount amount;
    int index;
    bool typed;
};
constexpr AmountBox kAmountBoxes[] = {
    {TenderAmount::Tendered, 11, true},    {TenderAmount::Tips, 12, true},
    {TenderAmount::Change, 10, false},     {TenderAmount::ChangeDue, 17, false},
    {TenderAmount::CashBalance, 19, true}, {TenderAmount::GiftCertificate, 20, true},
    {TenderAmount::Check, 21, true},       {TenderAmount::Cash, 22, true},
    {TenderAmount::CreditCard, 23, true},  {TenderAmount::DebitCard, 27, true},
    {TenderAmount::Package, 31, true},
};

const AmountBox* amountBoxAt(int index) {
    for (const AmountBox& b : kAmountBoxes) {
        if (b.index == index)
            return &b;
    }
    return nullptr;
}

bool isTypedAmount(int index) {
    const AmountBox* b = amountBoxAt(index);
    return b && b->typed;
}

// The ticket's own boxes, shown beside the tender.
constexpr int kAllTotalBox = 9;
constexpr int kSubTotalBox = 16;
constexpr int kTicketBox = 24;
constexpr int kEmployeeBox = 25;
constexpr int kStoredBalanceBox = 29; // customer screen only

// The tender words, each in its box; the payment-type options write the first five.
struct WordBox {
    QString TicketTender::*word;
    int index;
};
const WordBox kWordBoxes[] = {{&TicketTender::creditCard, 13},      {&TicketTender::cash, 14},
                              {&TicketTender::check, 15},           {&TicketTender::debitCard, 26},
                              {&TicketTender::giftCertificate, 18}, {&TicketTender::package, 30}};

const QString kShortPayment = QStringLiteral(
    "Your customer did not give you the correct amount. The amount tendered must be larger or equal "
    "to the ticket total. Check your input again.");

// Marks the panel as showing what it holds, for as long as it lives: what it writes into its boxes is
// not taken as typed.
class Filling {
public:
    explicit Filling(bool& filling)
        : m_filling(filling)
        , m_was(filling) {
        m_filling = true;
    }
    ~Filling() { m_filling = m_was; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    bool& m_filling;
    bool m_was;
};

} // namespace

TenderPanel::TenderPanel(CustomerScreen& screen)
    : QWidget(&screen)
    , m_screen(screen)
    , m_kick(std::make_unique<CashDrawerKick>()) {
    setObjectName(QStringLiteral("TenderPanel"));
    receiptTargetFor = &receiptTarget;
    const bool pos = isPos();
    struct Box {
        int index;
        QString caption;
        bool readOnly;
    };
    QList<Box> boxes = {
        {9, QStringLiteral("Total Ticket"), true},
        {11, QStringLiteral("Amount Tendered:"), false},
        {12, QStringLiteral("Tip Amount:"), false},
        {10, QStringLiteral("Change:"), true},
        {17, QStringLiteral("Change Less Tip:"), true},
        {13, QStringLiteral("Credit Card"), false},
        {23, QStringLiteral("Credit Card Amount"), false},
        {14, QStringLiteral("Cash"), false},
        {22, QStringLiteral("Cash Amount"), false},
        {15, QStringLiteral("Check"), false},
        {21, QStringLiteral("Check Amount"), false},
        {26, QStringLiteral("Debit Card"), false},
        {27, QStringLiteral("Debit Amount"), false},
        {18, QStringLiteral("Gift Certificate"), false},
        {20, QStringLiteral("Gift Certificate Amount"), false},
        {19, QStringLiteral("Gift Cert Cash Balance"), false},
        {31, QStringLiteral("Redeem Pkg Amt"), false},
        {24, QStringLiteral("Ticket #"), true},
        {25, QStringLiteral("Employee"), true},
        {16, QStringLiteral("Sub Total"), true},
    };
    if (!pos) {
        boxes.insert(boxes.size() - 3, Box{30, QStringLiteral("Package"), false});
        boxes.insert(boxes.size() - 1, Box{29, QStringLiteral("Stored Balance"), true});
    }
    auto* grid = new QGridLayout;
    int row = 0;
    for (const Box& b : boxes) {
        auto* edit = named<QLineEdit>(this, arrayName("txtticketfields", b.index));
        edit->setReadOnly(b.readOnly);
        if (amountBoxAt(b.index) || b.index == kAllTotalBox)
            edit->setAlignment(Qt::AlignRight);
        edit->installEventFilter(this);
        if (isTypedAmount(b.index))
            KeyPressFilter(*edit, QStringLiteral("Real"));
        txtticketfields.insert(b.index, edit);
        QLabel* label = namedLabel(this, arrayName("lblTender", b.index), b.caption, edit);
        // The sub-total is kept but not shown.
        if (b.index == kSubTotalBox) {
            edit->hide();
            label->hide();
            continue;
        }
        grid->addWidget(label, row / 2, (row % 2) * 2);
        grid->addWidget(edit, row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    for (int index : txtticketfields.keys()) {
        QLineEdit* edit = txtticketfields.value(index);
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] { leaveBox(edit); });
    }
    // What is typed (or pasted, or set by a test) is taken into the tender at once; what the panel itself
    // shows is never read back.
    for (const AmountBox& a : kAmountBoxes) {
        if (QLineEdit* edit = box(a.index); edit && a.typed)
            connect(edit, &QLineEdit::textChanged, this,
                    [this, a](const QString& text) { typed(a.amount, text); });
    }
    for (const WordBox& w : kWordBoxes) {
        if (QLineEdit* edit = box(w.index))
            connect(edit, &QLineEdit::textChanged, this, [this, w](const QString& text) {
                if (!m_filling)
                    m_tender.*w.word = text;
            });
    }

    auto* frame3 = named<QGroupBox>(this, QStringLiteral("Frame3"), QStringLiteral("Payment Type"));
    auto* frame1 = named<QGroupBox>(this, QStringLiteral("Frame1"),
                                    pos ? QStringLiteral("Payment By Gift Certificate ")
                                        : QStringLiteral("Payment and Packages Type"));
    const QString captions[] = {QStringLiteral("CCard"), QStringLiteral("Cash"), QStringLiteral("Check"),
                                QStringLiteral("Debit Card"), QStringLiteral("Gift Certificate")};
    m_options = new QButtonGroup(this);
    auto* frame3Layout = new QHBoxLayout(frame3);
    auto* frame1Layout = new QHBoxLayout(frame1);
    for (int i = 0; i < 5; ++i) {
        optPayment[size_t(i)] = named<QRadioButton>(i < 4 ? static_cast<QWidget*>(frame3) : frame1,
                                                    arrayName("optPayment", i), captions[i]);
        if (i < 4) {
            m_options->addButton(optPayment[size_t(i)], i);
            frame3Layout->addWidget(optPayment[size_t(i)]);
        } else {
            // The gift certificate stands alone in its frame.
            optPayment[size_t(i)]->setAutoExclusive(false);
            frame1Layout->addWidget(optPayment[size_t(i)]);
        }
        connect(optPayment[size_t(i)], &QRadioButton::clicked, this, [this, i](bool on) {
            if (on)
                optionClicked(i);
        });
    }

    const auto button = [this](const char* name, const QString& caption) {
        return namedButton(this, QString::fromLatin1(name), caption);
    };
    const QString c = QStringLiteral("C");
    Command16 = button("Command16", c);
    Command17 = button("Command17", c);
    Command18 = button("Command18", c);
    cmdClearDebit = button(pos ? "Command15" : "Command13", c);
    Command8 = button("Command8", c);
    Command19 = button("Command19", c);
    Command28 = button("Command28", c);
    Command11 = button("Command11", QStringLiteral("GC"));
    frame1Layout->addWidget(Command11);
    if (!pos) {
        Command27 = button("Command27", QStringLiteral("P"));
        frame1Layout->addWidget(Command27);
    }
    cmdClear = button("cmdClear", c);
    Command21 = button("Command21", QStringLiteral("Total"));
    cmdSale = button("cmdSale", QStringLiteral("$"));
    Command9 = button("Command9", QStringLiteral("B"));
    Command20 = button("Command20", QStringLiteral("Clear All"));
    cmdPost = button(pos ? "Command3" : "Command14", QStringLiteral("Post"));
    cmdPrintReceipt = button("cmdPrintReceipt", QStringLiteral("Print Receipt"));

    auto* clears = new QHBoxLayout;
    clears->addWidget(new QLabel(QStringLiteral("Clear:")));
    for (QPushButton* b :
         {Command16, Command17, Command18, cmdClearDebit, Command8, Command19, Command28, cmdClear})
        clears->addWidget(b);
    clears->addStretch();
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {Command21, cmdSale, Command9, Command20, cmdPost, cmdPrintReceipt})
        actions->addWidget(b);
    actions->addStretch();
    auto* options = new QHBoxLayout;
    options->addWidget(frame3);
    options->addWidget(frame1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(options);
    layout->addLayout(grid);
    layout->addLayout(clears);
    layout->addLayout(actions);

    connect(Command16, &QPushButton::clicked, this, [this] {
        emptyWord(&TicketTender::creditCard);
        empty({TenderAmount::CreditCard});
        uncheck(0);
    });
    connect(Command17, &QPushButton::clicked, this, [this] {
        emptyWord(&TicketTender::cash);
        empty({TenderAmount::Cash});
        uncheck(1);
    });
    connect(Command18, &QPushButton::clicked, this, [this] {
        emptyWord(&TicketTender::check);
        empty({TenderAmount::Check});
        uncheck(2);
    });
    connect(cmdClearDebit, &QPushButton::clicked, this, [this] {
        emptyWord(&TicketTender::debitCard);
        empty({TenderAmount::DebitCard});
        uncheck(3);
    });
    connect(Command8, &QPushButton::clicked, this, [this] {
        emptyWord(&TicketTender::giftCertificate);
        empty({TenderAmount::GiftCertificate});
    });
    connect(Command19, &QPushButton::clicked, this, [this] { empty({TenderAmount::CashBalance}); });
    connect(Command28, &QPushButton::clicked, this, [this] { empty({TenderAmount::Package}); });
    connect(Command11, &QPushButton::clicked, this,
            [this] { setWord(&TicketTender::giftCertificate, kGiftCertificateWord); });
    if (Command27)
        connect(Command27, &QPushButton::clicked, this,
                [this] { setWord(&TicketTender::package, kPackageWord); });
    connect(cmdClear, &QPushButton::clicked, this, &TenderPanel::clearTendered);
    connect(Command21, &QPushButton::clicked, this, &TenderPanel::total);
    connect(cmdSale, &QPushButton::clicked, this, [this] { settle(true); });
    connect(Command9, &QPushButton::clicked, this, &TenderPanel::keepChange);
    connect(Command20, &QPushButton::clicked, this, &TenderPanel::clearAll);
    connect(cmdPost, &QPushButton::clicked, this, &TenderPanel::post);
    connect(cmdPrintReceipt, &QPushButton::clicked, this, &TenderPanel::printReceipt);

    if (TicketLinesPanel* lines = TicketLinesPanel::of(screen))
        connect(lines, &TicketLinesPanel::recalculated, this, &TenderPanel::showTicket);
    connect(&screen, &CustomerScreen::paymentChoiceCleared, this, &TenderPanel::clearOptions);
    // Leaving the ticket stores the sale's closing mark.
    connect(&screen, &CustomerScreen::currentTicketChanged, this, &TenderPanel::leaveTicket);
    connect(&screen, &CustomerScreen::customerShown, this, &TenderPanel::leaveTicket);
    screen.installEventFilter(this);
}

TenderPanel::~TenderPanel() {
    // The screen is going: the mark is stored, and only a failure to store it is said.
    if (m_closing != 0)
        if (const Result<void> closed = CloseTicket(m_closing); !closed)
            app().prompts().inform(QStringLiteral("Ticket %1 could not be marked closed: %2")
                                       .arg(m_closing)
                                       .arg(closed.error()));
}

QWidget* TenderPanel::make(CustomerScreen& screen) {
    return new TenderPanel(screen);
}

bool TenderPanel::isPos() const {
    return m_screen.profile().isPointOfSale();
}

void TenderPanel::showTicket(qint64 ticketId) {
    const Result<TicketTender> tender = TicketTender::load(ticketId);
    const Result<std::optional<TicketSale>> sale = TicketSaleOf(ticketId);
    if (!tender || !sale || !sale.value()) {
        failed(!tender ? tender.error() : !sale ? sale.error() : QStringLiteral("The ticket is gone."));
        return;
    }
    m_ticketId = ticketId;
    const TicketSale& s = *sale.value();
    m_allTotal = s.allTotal;
    m_tender = tender.value();
    m_unread.reset();
    m_blank.reset();
    const Filling filling(m_filling);
    box(kAllTotalBox)->setText(m_allTotal.toCurrency());
    box(kSubTotalBox)->setText(s.subTotal.toCurrency());
    box(kTicketBox)->setText(QString::number(ticketId));
    box(kEmployeeBox)->setText(s.employee);
    if (QLineEdit* storedBalance = box(kStoredBalanceBox))
        storedBalance->setText(s.storedBalance.toCurrency());
    for (const WordBox& w : kWordBoxes) {
        if (QLineEdit* b = box(w.index))
            b->setText(m_tender.*w.word);
    }
    for (const AmountBox& a : kAmountBoxes)
        setMoney(a.amount, m_tender.amount(a.amount));
    const int option =
        PaymentOptionFor(m_tender.creditCard, m_tender.check, m_tender.cash, m_tender.giftCertificate);
    if (option >= 0)
        optPayment[size_t(option)]->setChecked(true);
}

QLineEdit* TenderPanel::amountBox(TenderAmount amount) const {
    for (const AmountBox& a : kAmountBoxes) {
        if (a.amount == amount)
            return box(a.index);
    }
    return nullptr;
}

QLineEdit* TenderPanel::wordBox(QString TicketTender::*word) const {
    for (const WordBox& w : kWordBoxes) {
        if (w.word == word)
            return box(w.index);
    }
    return nullptr;
}

void TenderPanel::typed(TenderAmount amount, const QString& text) {
    if (m_filling)
        return;
    const std::size_t at = std::size_t(amount);
    const QString trimmed = text.trimmed();
    m_blank[at] = trimmed.isEmpty();
    m_unread[at] = false;
    if (trimmed.isEmpty()) {
        m_tender.amount(amount) = Money();
        return;
    }
    if (const Result<Money> value = TypedTenderAmount(amount, trimmed))
        m_tender.amount(amount) = value.value();
    else
        m_unread[at] = true;
}

void TenderPanel::setMoney(TenderAmount amount, Money value) {
    m_tender.amount(amount) = value;
    m_blank[std::size_t(amount)] = false;
    m_unread[std::size_t(amount)] = false;
    // The boxes one types amounts into take digits and a point only, so they show amounts plainly.
    const Filling filling(m_filling);
    for (const AmountBox& a : kAmountBoxes) {
        if (a.amount != amount)
            continue;
        if (QLineEdit* b = box(a.index))
            b->setText(a.typed ? value.toPlain() : value.toCurrency());
    }
}

void TenderPanel::setWord(QString TicketTender::*word, const QString& text) {
    m_tender.*word = text;
    const Filling filling(m_filling);
    if (QLineEdit* b = wordBox(word))
        b->setText(text);
}

void TenderPanel::clearOptions() {
    // Debit Card keeps its state.
    for (int i : {4, 2, 0, 1})
        uncheck(i);
}

void TenderPanel::uncheck(int option) {
    // An exclusive group keeps one button checked unless it is told otherwise for the moment.
    m_options->setExclusive(false);
    optPayment[size_t(option)]->setChecked(false);
    m_options->setExclusive(true);
}

void TenderPanel::optionClicked(int index) {
    if (m_filling || m_ticketId == 0)
        return;
    const std::pair<QString TicketTender::*, QString> words[] = {
        {&TicketTender::creditCard, kCreditCardWord},
        {&TicketTender::cash, kCashWord},
        {&TicketTender::check, kCheckWord},
        {&TicketTender::debitCard, kDebitCardWord},
        {&TicketTender::giftCertificate, kGiftCertificateWord}};
    setWord(words[index].first, words[index].second);
    if (Result<TicketTender> tender = read())
        store(tender.value());
}

Result<TicketTender> TenderPanel::read(bool quiet) {
    for (const AmountBox& a : kAmountBoxes) {
        if (!m_unread[std::size_t(a.amount)])
            continue;
        if (!quiet) {
            app().prompts().message({.text = QStringLiteral("Not a Valid Value Format."),
                                     .title = m_screen.profile().caption,
                                     .icon = PromptIcon::Warning});
            box(a.index)->setFocus();
        }
        return Failure{QStringLiteral("Not a Valid Value Format.")};
    }
    return m_tender;
}

bool TenderPanel::allowed(const TicketTender& tender, const QString& refused) {
    const Result<void> checked = CheckTender(m_ticketId, tender, refused);
    if (checked)
        return true;
    // Nothing is stored; what was typed stays to be mended.
    app().prompts().message(
        {.text = checked.error(), .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
    return false;
}

bool TenderPanel::store(const TicketTender& tender) {
    if (!allowed(tender, QStringLiteral("The payment was not changed.")))
        return false;
    if (Result<void> done = tender.store(m_ticketId); !done) {
        failed(done.error());
        return false;
    }
    refreshTicketRow();
    return true;
}

void TenderPanel::refreshTicketRow() {
    if (RecordTableModel* rows = m_screen.tickets().rows())
        rows->refreshRow(QVariant(m_ticketId));
}

bool TenderPanel::leaveBox(QLineEdit* edit) {
    if (m_filling || m_ticketId == 0 || edit->isReadOnly() || !edit->isVisible())
        return true;
    Result<TicketTender> tender = read();
    if (!tender)
        return false;
    if (edit == amountBox(TenderAmount::Tendered))
        setMoney(TenderAmount::Tendered, m_tender.tendered);
    m_tender.settle(m_allTotal);
    setMoney(TenderAmount::Change, m_tender.change);
    // The change less the tip waits for the sale, as it shows.
    return store(m_tender);
}

void TenderPanel::emptyWord(QString TicketTender::*word) {
    setWord(word, QString());
}

void TenderPanel::empty(std::initializer_list<TenderAmount> amounts) {
    const Filling filling(m_filling);
    for (TenderAmount amount : amounts) {
        m_tender.amount(amount) = Money();
        m_blank[std::size_t(amount)] = true;
        m_unread[std::size_t(amount)] = false;
        if (QLineEdit* b = amountBox(amount))
            b->clear();
    }
}

void TenderPanel::zeroEmpty(std::initializer_list<TenderAmount> amounts) {
    for (TenderAmount amount : amounts) {
        if (m_blank[std::size_t(amount)])
            setMoney(amount, Money());
    }
}

void TenderPanel::total() {
    zeroEmpty({TenderAmount::Tips, TenderAmount::GiftCertificate, TenderAmount::Check});
    if (!isPos())
        zeroEmpty({TenderAmount::CashBalance});
    zeroEmpty({TenderAmount::Cash, TenderAmount::CreditCard, TenderAmount::DebitCard, TenderAmount::Package});
    Result<TicketTender> tender = read();
    if (!tender)
        return;
    setMoney(TenderAmount::Tips, m_tender.tips);
    setMoney(TenderAmount::Tendered, m_tender.tenderTotal());
}

void TenderPanel::settle(bool closing) {
    if (m_ticketId == 0)
        return;
    if (Result<TicketTender> tender = read(true); !tender) {
        failed(tender.error());
        return;
    }
    zeroEmpty({TenderAmount::Tips, TenderAmount::CashBalance, TenderAmount::GiftCertificate,
               TenderAmount::Check, TenderAmount::Cash, TenderAmount::CreditCard, TenderAmount::DebitCard});
    const TicketChange change = m_tender.settle(m_allTotal);
    setMoney(TenderAmount::Change, m_tender.change);
    setMoney(TenderAmount::ChangeDue, m_tender.changeDue);
    if (!allowed(m_tender, QStringLiteral("The payment was not changed.")))
        return;
    // A ticket that was posted is posted again with the sale, and its totals and change are stored again
    // from its lines, in one transaction.
    const Result<TicketCheckout> sold = StoreSale(m_ticketId, m_tender);
    if (!sold) {
        failed(sold.error());
        return;
    }
    refreshTicketRow();
    Prompts& prompts = app().prompts();
    if (change.shortPayment)
        prompts.message({.text = kShortPayment,
                         .title = QStringLiteral("Warning! You have an incorrect amount entered."),
                         .icon = PromptIcon::Warning});
    if (closing)
        m_closing = m_ticketId;
    if (TicketLinesPanel* lines = TicketLinesPanel::of(m_screen))
        lines->showCheckout(sold.value());
    if (isPos())
        m_kick->OpenDrawer();
    prompts.message(
        {.text = QStringLiteral("Ticket will close when you leave this screen. Make any corrections now."),
         .title = QStringLiteral("Ticket Is Closed."),
         .icon = PromptIcon::Information});
}

void TenderPanel::clearTendered() {
    if (m_ticketId == 0)
        return;
    for (TenderAmount amount :
         {TenderAmount::Tendered, TenderAmount::Change, TenderAmount::ChangeDue, TenderAmount::Tips})
        setMoney(amount, Money());
    if (Result<TicketTender> tender = read())
        store(tender.value());
}

void TenderPanel::keepChange() {
    if (m_ticketId == 0)
        return;
    Result<TicketTender> tender = read();
    if (!tender)
        return;
    TicketTender t = tender.value();
    // Only a change above zero is kept: a negative one would lower the customer's gift balance.
    const Result<Money> kept = ChangeForBalance(t.settle(m_allTotal));
    if (!kept) {
        app().prompts().message(
            {.text = kept.error(), .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
        return;
    }
    setMoney(TenderAmount::CashBalance, kept.value());
    settle(false);
}

void TenderPanel::clearAll() {
    if (m_ticketId == 0)
        return;
    if (!app().prompts().ask(
            QStringLiteral("Do you want to clear all the payment types from the screen?\r\nThis "
                           "will clear Tendered and any tips as well.\r\n"),
            QStringLiteral("Clear All Payment Types"), PromptIcon::Warning))
        return;
    // Clearing empties the gift certificate and the credit "B" kept: refused before anything is cleared
    // when that credit has been spent.
    TicketTender cleared = m_tender;
    cleared.cashBalance = Money();
    cleared.giftCertificateAmount = Money();
    if (!allowed(cleared, QStringLiteral("The payment types were not cleared.")))
        return;
    if (isPos()) {
        for (QPushButton* b : {Command16, Command17, Command18, Command19, cmdClearDebit, Command8})
            b->click();
        clearTendered();
        zeroTenderedAndPackage();
        Command28->click();
    } else {
        for (QPushButton* b :
             {Command16, Command17, Command18, cmdClearDebit, Command19, Command8, Command28})
            b->click();
        clearTendered();
        zeroTenderedAndPackage();
    }
    settle(false);
    total();
}

void TenderPanel::zeroTenderedAndPackage() {
    for (TenderAmount amount : {TenderAmount::Tendered, TenderAmount::Package})
        setMoney(amount, Money());
}

void TenderPanel::post() {
    if (m_ticketId == 0)
        return;
    Result<TicketTender> tender = read();
    if (!tender)
        return;
    const TicketChange change = m_tender.settle(m_allTotal);
    zeroEmpty({TenderAmount::Tips});
    setMoney(TenderAmount::Change, m_tender.change);
    setMoney(TenderAmount::ChangeDue, m_tender.changeDue);
    if (!store(m_tender))
        return;
    Prompts& prompts = app().prompts();
    if (change.shortPayment)
        prompts.message({.text = kShortPayment,
                         .title = QStringLiteral("Warning! You have an incorrect amount entered."),
                         .icon = PromptIcon::Warning});
    if (const Result<int> posted = PostTicket(m_ticketId); !posted)
        prompts.message(
            {.text = posted.error(), .title = QStringLiteral("Post"), .icon = PromptIcon::Critical});
    if (TicketLinesPanel* lines = TicketLinesPanel::of(m_screen)) {
        if (const Result<bool> shown = lines->RecalcTicket(); !shown)
            failed(shown.error());
    }
}

void TenderPanel::printReceipt() {
    if (m_ticketId == 0)
        return;
    // What the panel holds is what prints.
    if (Result<TicketTender> tender = read(); !tender || !store(tender.value()))
        return;
    const Result<Receipt> receipt = Receipt::load(m_ticketId);
    const Result<void> printed =
        receipt ? PrintReceipt(receipt.value(), receiptTargetFor()) : Result<void>(Failure{receipt.error()});
    if (!printed)
        app().prompts().message(
            {.text = QStringLiteral("The receipt could not be printed: %1").arg(printed.error()),
             .title = m_screen.profile().caption,
             .icon = PromptIcon::Warning});
    m_kick->OpenDrawer();
}

void TenderPanel::leaveTicket() {
    const qint64 closing = m_closing;
    m_closing = 0;
    if (closing == 0)
        return;
    if (Result<void> closed = CloseTicket(closing); !closed) {
        failed(closed.error());
        return;
    }
    if (RecordTableModel* rows = m_screen.tickets().rows())
        rows->refreshRow(QVariant(closing));
}

void TenderPanel::failed(const QString& description) {
    app().prompts().inform(
        isPos() ? QStringLiteral("Error (%1)error on form").arg(description)
                : QStringLiteral(
                      "Error (%1)error. Please close the program or Customers screen and try to re-open "
                      "to correct data mismatch.")
                      .arg(description));
}

bool TenderPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_screen && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        leaveTicket();
    if (event->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere
