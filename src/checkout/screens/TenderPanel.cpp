#include "checkout/screens/TenderPanel.h"

#include "checkout/Receipt.h"
#include "checkout/screens/CashDrawerKick.h"
#include "checkout/screens/ReceiptPrinter.h"
#include "core/AppContext.h"
#include "core/Prompts.h"
#include "customers/screens/CustomerScreen.h"
#include "platform/screens/BoxWidth.h"
#include "platform/screens/NamedControls.h"
#include "record/RecordTableModel.h"
#include "record/screens/DetailGrid.h"
#include "tickets/screens/TicketLinesPanel.h"
#include "widgets/screens/KeyPressFilter.h"
#include "widgets/screens/PlainText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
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

// Raises one of the panel's marks for as long as it lives: while the panel shows what it holds, what it
// writes into its boxes is not taken as typed; while it says a refusal, the boxes it moves the focus off
// are not checked again.
class MarkWhile {
public:
    explicit MarkWhile(bool& mark)
        : m_mark(mark)
        , m_was(mark) {
        m_mark = true;
    }
    ~MarkWhile() { m_mark = m_was; }
    MarkWhile(const MarkWhile&) = delete;
    MarkWhile& operator=(const MarkWhile&) = delete;

private:
    bool& m_mark;
    bool m_was;
};

} // namespace

TenderPanel::TenderPanel(CustomerScreen& screen)
    : QWidget(&screen)
    , m_screen(screen)
    , m_kick(std::make_unique<CashDrawerKick>()) {
    setObjectName(QStringLiteral("TenderPanel"));
    // Its boxes are shown afresh at every recalculation and painted whole each time the tab is clicked.
    PreferNoShaping(*this);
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
    QMap<int, QLabel*> labels;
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
        labels.insert(b.index, label);
        // The sub-total is kept but not shown.
        if (b.index == kSubTotalBox) {
            edit->hide();
            label->hide();
        }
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
    // Two by two, so that both frames stand in one row above the tender.
    auto* frame3Layout = new QGridLayout(frame3);
    auto* frame1Layout = new QHBoxLayout(frame1);
    for (int i = 0; i < 5; ++i) {
        optPayment[size_t(i)] = named<QRadioButton>(i < 4 ? static_cast<QWidget*>(frame3) : frame1,
                                                    arrayName("optPayment", i), captions[i]);
        if (i < 4) {
            m_options->addButton(optPayment[size_t(i)], i);
            frame3Layout->addWidget(optPayment[size_t(i)], i / 2, i % 2);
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
    // The buttons' captions are one letter or a sign: each says what it does when pointed at.
    const std::pair<QPushButton*, QString> tips[] = {
        {Command16, QStringLiteral("Clear the credit card payment")},
        {Command17, QStringLiteral("Clear the cash payment")},
        {Command18, QStringLiteral("Clear the check payment")},
        {cmdClearDebit, QStringLiteral("Clear the debit card payment")},
        {Command8, QStringLiteral("Clear the gift certificate payment")},
        {Command19, QStringLiteral("Clear the gift certificate cash balance")},
        {Command28, QStringLiteral("Clear the package amount redeemed")},
        {Command11, QStringLiteral("Pay by gift certificate")},
        {Command27, QStringLiteral("Pay from the customer's package")},
        {cmdClear, QStringLiteral("Set the amount tendered, the change and the tip to zero")},
        {Command21, QStringLiteral("Total the payments into the amount tendered")},
        {cmdSale, QStringLiteral("Settle the sale: work out and store the change, and close the ticket")},
        {Command9,
         QStringLiteral("Keep the change less the tip on the customer's gift certificate balance, then "
                        "settle the sale")},
        {Command20, QStringLiteral("Clear every payment type, the amount tendered and the tip")},
        {cmdPost, QStringLiteral("Post the ticket to the business ledger")},
        {cmdPrintReceipt, QStringLiteral("Print the customer's receipt")},
    };
    for (const auto& [b, tip] : tips) {
        if (b)
            b->setToolTip(tip);
    }

    // Post's sign beside the buttons: the ticket's number and that it was posted.
    lblPosted = namedLabel(this, QStringLiteral("lblPosted"), QString());
    layOut(labels, *frame3, *frame1);

    // A payment type's "C" empties its word and its amount, and lets go of its option (the gift
    // certificate's stays as it is).
    struct PaymentClear {
        QPushButton* button;
        QString TicketTender::*word;
        TenderAmount amount;
        int option;
    };
    const PaymentClear paymentClears[] = {
        {Command16, &TicketTender::creditCard, TenderAmount::CreditCard, 0},
        {Command17, &TicketTender::cash, TenderAmount::Cash, 1},
        {Command18, &TicketTender::check, TenderAmount::Check, 2},
        {cmdClearDebit, &TicketTender::debitCard, TenderAmount::DebitCard, 3},
        {Command8, &TicketTender::giftCertificate, TenderAmount::GiftCertificate, -1},
    };
    for (const PaymentClear& p : paymentClears) {
        connect(p.button, &QPushButton::clicked, this, [this, p] {
            emptyWord(p.word);
            empty({p.amount});
            if (p.option >= 0)
                uncheck(p.option);
        });
    }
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
    // Leaving the ticket, or the checkout tab for another, stores the sale's closing mark: the ticket list
    // shows the ticket closed as soon as it is shown again.
    connect(screen.SSTab1, &QTabWidget::currentChanged, this, [this] {
        const TicketLinesPanel* lines = TicketLinesPanel::of(m_screen);
        if (!lines || !lines->checkoutShowing())
            leaveTicket();
    });
    connect(&screen, &CustomerScreen::currentTicketChanged, this, &TenderPanel::leaveTicket);
    connect(&screen, &CustomerScreen::customerShown, this, &TenderPanel::leaveTicket);
    screen.installEventFilter(this);
}

void TenderPanel::layOut(const QMap<int, QLabel*>& labels, QGroupBox& frame3, QGroupBox& frame1) {
    // A button of one letter or two is as wide as its caption, so it can stand beside the box it acts on.
    for (QPushButton* b : {Command16, Command17, Command18, cmdClearDebit, Command8, Command19, Command28,
                           cmdClear, Command11, Command27}) {
        if (b)
            b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text() + QStringLiteral("MM")) + 8);
    }
    // A word box shows the longest tender word whole; an amount box a day's takings.
    for (const WordBox& w : kWordBoxes) {
        if (QLineEdit* edit = box(w.index))
            KeepWideEnoughFor(*edit, kGiftCertificateWord);
    }
    for (const AmountBox& a : kAmountBoxes)
        KeepWideEnoughFor(*box(a.index), QStringLiteral("$99,999.99"));
    KeepWideEnoughFor(*box(kAllTotalBox), QStringLiteral("$99,999.99"));

    // Each tender in one row: its amount, the "C" that empties it and its word. The amounts stand in one
    // column above the amount tendered and the tip, so Tab goes down them to "Total", "$" and Post as the
    // cashier does; the words follow, as a payment-type option fills them.
    auto* grid = new QGridLayout;
    const auto place = [&](int index, int row, int column) {
        if (QLineEdit* edit = box(index)) {
            grid->addWidget(labels.value(index), row, column);
            grid->addWidget(edit, row, column + 1);
        }
    };
    place(kAllTotalBox, 0, 0);
    place(kTicketBox, 0, 3);
    place(kStoredBalanceBox, 1, 0);
    place(kEmployeeBox, 1, 3);
    struct Tender {
        int amount;
        QPushButton* clear;
        int word; // -1: none
    };
    const Tender tenders[] = {{23, Command16, 13},     {22, Command17, 14}, {21, Command18, 15},
                              {27, cmdClearDebit, 26}, {20, Command8, 18},  {19, Command19, -1},
                              {31, Command28, 30}};
    int row = 2;
    for (const Tender& t : tenders) {
        place(t.amount, row, 0);
        grid->addWidget(t.clear, row, 2);
        if (t.word >= 0)
            place(t.word, row, 3);
        else // Post's sign stands in the one row without a word, in sight of Post
            grid->addWidget(lblPosted, row, 3, 1, 2);
        ++row;
    }
    place(11, row, 0);
    grid->addWidget(cmdClear, row, 2);
    place(10, row, 3);
    ++row;
    place(12, row, 0);
    place(17, row, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    // The sale's buttons in the order the cashier presses them; "B" and "Clear All" apart from them.
    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {Command21, cmdSale, cmdPost, cmdPrintReceipt})
        actions->addWidget(b);
    actions->addStretch();
    actions->addWidget(Command9);
    actions->addWidget(Command20);
    auto* options = new QHBoxLayout;
    options->addWidget(&frame3);
    options->addWidget(&frame1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(options);
    layout->addLayout(grid);
    layout->addLayout(actions);
    layout->addStretch();

    // Tab: the payment types, the amounts in their order, "Total", "$", Post; then the rest.
    QList<QWidget*> order(optPayment.cbegin(), optPayment.cend());
    order << Command11;
    if (Command27)
        order << Command27;
    for (const Tender& t : tenders)
        order << box(t.amount);
    order << box(11) << box(12) << Command21 << cmdSale << cmdPost << cmdPrintReceipt << Command9
          << Command20;
    for (const Tender& t : tenders) {
        if (QLineEdit* word = box(t.word))
            order << word;
    }
    for (const Tender& t : tenders)
        order << t.clear;
    order << cmdClear;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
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
    const Result<std::optional<TicketSale>> sale = TicketSaleOf(ticketId);
    if (!sale || !sale.value()) {
        failed(!sale ? sale.error() : QStringLiteral("There is no ticket %1.").arg(ticketId));
        return;
    }
    if (ticketId != m_ticketId)
        lblPosted->clear();
    m_ticketId = ticketId;
    const TicketSale& s = *sale.value();
    m_allTotal = s.allTotal;
    m_customer = s.customer;
    m_tender = s.tender;
    m_unread.reset();
    m_blank.reset();
    const MarkWhile filling(m_filling);
    ShowText(*box(kAllTotalBox), m_allTotal.toCurrency());
    ShowText(*box(kSubTotalBox), s.subTotal.toCurrency());
    ShowText(*box(kTicketBox), QString::number(ticketId));
    ShowText(*box(kEmployeeBox), s.employee);
    if (QLineEdit* storedBalance = box(kStoredBalanceBox))
        ShowText(*storedBalance, s.storedBalance.toCurrency());
    for (const WordBox& w : kWordBoxes) {
        if (QLineEdit* b = box(w.index))
            ShowText(*b, m_tender.*w.word);
    }
    for (const AmountBox& a : kAmountBoxes)
        setMoney(a.amount, m_tender.amount(a.amount));
    // Every option follows this ticket's own words: none left over from the ticket shown before.
    showOptions();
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
    m_refusals[at].clear();
    if (trimmed.isEmpty()) {
        m_tender.amount(amount) = Money();
        return;
    }
    if (const Result<Money> value = TypedTenderAmount(amount, trimmed)) {
        m_tender.amount(amount) = value.value();
    } else {
        // Kept as typed, to be mended: the panel holds no amount for the box until then.
        m_unread[at] = true;
        m_refusals[at] = value.error();
    }
}

void TenderPanel::setMoney(TenderAmount amount, Money value, bool asCurrency) {
    m_tender.amount(amount) = value;
    m_blank[std::size_t(amount)] = false;
    m_unread[std::size_t(amount)] = false;
    m_refusals[std::size_t(amount)].clear();
    // The boxes one types amounts into take digits and a point only, so they show amounts plainly unless
    // told otherwise; the worked-out ones show the currency form.
    const MarkWhile filling(m_filling);
    for (const AmountBox& a : kAmountBoxes) {
        if (a.amount != amount)
            continue;
        if (QLineEdit* b = box(a.index))
            ShowText(*b, a.typed && !asCurrency ? value.toPlain() : value.toCurrency());
    }
}

void TenderPanel::setWord(QString TicketTender::*word, const QString& text) {
    m_tender.*word = text;
    const MarkWhile filling(m_filling);
    if (QLineEdit* b = wordBox(word))
        ShowText(*b, text);
}

void TenderPanel::clearOptions() {
    // Debit Card keeps its state.
    for (int i : {4, 2, 0, 1})
        uncheck(i);
}

void TenderPanel::showOptions() {
    const PaymentOptions chosen = PaymentOptionsFor(m_tender);
    m_options->setExclusive(false);
    for (int i = 0; i < 4; ++i)
        optPayment[size_t(i)]->setChecked(i == chosen.exclusive);
    m_options->setExclusive(true);
    optPayment[4]->setChecked(chosen.giftCertificate);
}

void TenderPanel::nameTenders() {
    if (!m_tender.nameTendersPaid())
        return;
    const MarkWhile filling(m_filling);
    for (const WordBox& w : kWordBoxes) {
        if (QLineEdit* b = box(w.index))
            ShowText(*b, m_tender.*w.word);
    }
    // An option already chosen stays as it is.
    const PaymentOptions chosen = PaymentOptionsFor(m_tender);
    if (chosen.giftCertificate)
        optPayment[4]->setChecked(true);
    if (chosen.exclusive >= 0 && !m_options->checkedButton())
        optPayment[size_t(chosen.exclusive)]->setChecked(true);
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
    if (read())
        store();
}

Result<TicketTender> TenderPanel::read(Say say) {
    const QString notValid = QStringLiteral("Not a Valid Value Format.");
    for (const AmountBox& a : kAmountBoxes) {
        const std::size_t at = std::size_t(a.amount);
        if (!m_unread[at])
            continue;
        // An amount refused for what it is (below zero) is said naming its box; text that is no amount
        // may be left to the caller to say in its own words.
        const bool refused = m_refusals[at] != notValid;
        if (say == Say::Everything || (say == Say::Refusals && refused)) {
            // The box the focus is taken from is not left in turn: it would say the same again.
            const MarkWhile refusing(m_refusing);
            app().prompts().message(
                {.text = m_refusals[at], .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
            box(a.index)->setFocus();
        }
        if (refused)
            return alreadySaid(m_refusals[at]);
        return Failure{notValid};
    }
    return m_tender;
}

bool TenderPanel::allowed(const TicketTender& tender, const QString& refused, bool sayRefusal) {
    const Result<void> checked = CheckTender(m_ticketId, tender, refused);
    if (checked)
        return true;
    // Nothing is stored; what was typed stays to be mended.
    if (sayRefusal)
        app().prompts().message(
            {.text = checked.error(), .title = m_screen.profile().caption, .icon = PromptIcon::Warning});
    return false;
}

bool TenderPanel::store(bool sayRefusal) {
    nameTenders();
    if (!allowed(m_tender, QStringLiteral("The payment was not changed."), sayRefusal))
        return false;
    if (Result<void> done = m_tender.store(m_ticketId); !done) {
        failed(done.error());
        return false;
    }
    refreshTicketRow();
    return true;
}

template <typename Stored>
std::optional<Stored> TenderPanel::settleAndStore(Result<Stored> (*write)(qint64, const TicketTender&)) {
    const TicketChange change = m_tender.settle(m_allTotal);
    setMoney(TenderAmount::Change, m_tender.change);
    setMoney(TenderAmount::ChangeDue, m_tender.changeDue);
    nameTenders();
    if (!allowed(m_tender, QStringLiteral("The payment was not changed.")))
        return std::nullopt;
    Result<Stored> stored = write(m_ticketId, m_tender);
    if (!stored) {
        failed(stored.error());
        return std::nullopt;
    }
    refreshTicketRow();
    if (change.shortPayment)
        app().prompts().message({.text = kShortPayment,
                                 .title = QStringLiteral("Warning! You have an incorrect amount entered."),
                                 .icon = PromptIcon::Warning});
    return std::move(stored).value();
}

void TenderPanel::refreshTicketRow() {
    if (RecordTableModel* rows = m_screen.tickets().rows())
        rows->refreshRow(QVariant(m_ticketId));
}

bool TenderPanel::leaveBox(QLineEdit* edit) {
    if (m_filling || m_refusing || m_ticketId == 0 || edit->isReadOnly() || !edit->isVisible())
        return true;
    // Clicking one of the panel's buttons, the button reads the tender itself and says what stops it; Tab
    // onto one ("Total" follows the last amount) leaves the box as Tab onto another box does.
    const QWidget* next = QApplication::focusWidget();
    const bool toButton =
        m_leftBy == Qt::MouseFocusReason && qobject_cast<const QPushButton*>(next) && isAncestorOf(next);
    Result<TicketTender> tender = read(toButton ? Say::Nothing : Say::Everything);
    if (!tender)
        return false;
    // The amount tendered is written again in the currency form as the box is left.
    if (edit == amountBox(TenderAmount::Tendered))
        setMoney(TenderAmount::Tendered, m_tender.tendered, true);
    m_tender.settle(m_allTotal);
    setMoney(TenderAmount::Change, m_tender.change);
    // The change less the tip waits for the sale, as it shows. A refusal keeps the focus in the box to mend
    // it.
    if (store(!toButton))
        return true;
    if (!toButton) {
        const MarkWhile refusing(m_refusing);
        edit->setFocus();
    }
    return false;
}

void TenderPanel::emptyWord(QString TicketTender::*word) {
    setWord(word, QString());
}

void TenderPanel::empty(std::initializer_list<TenderAmount> amounts) {
    const MarkWhile filling(m_filling);
    for (TenderAmount amount : amounts) {
        m_tender.amount(amount) = Money();
        m_blank[std::size_t(amount)] = true;
        m_unread[std::size_t(amount)] = false;
        m_refusals[std::size_t(amount)].clear();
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
    // A cash amount far above the ticket is most likely mistyped (a missing point): confirmed before it is
    // taken into the amount tendered, and left to mend when it is not.
    if (!cashConfirmed())
        return;
    setMoney(TenderAmount::Tips, m_tender.tips);
    // The customer screen writes the amount tendered in the currency form, the point of sale as a number.
    setMoney(TenderAmount::Tendered, m_tender.tenderTotal(), !isPos());
}

bool TenderPanel::cashConfirmed() {
    const Money cash = m_tender.cashAmount;
    if (!CashFarAboveTotal(cash, m_allTotal))
        return true;
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral("The Cash Amount of %1 is more than ten times the ticket total of %2.\r\n"
                                "Is this the amount the customer gave?")
                     .arg(cash.toCurrency(), m_allTotal.toCurrency()),
         .title = QStringLiteral("Cash Amount"),
         .buttons = PromptButton::Yes | PromptButton::No,
         .icon = PromptIcon::Question,
         .defaultButton = PromptButton::No});
    if (answer == PromptButton::Yes)
        return true;
    if (QLineEdit* b = amountBox(TenderAmount::Cash)) {
        b->setFocus();
        b->selectAll();
    }
    return false;
}

void TenderPanel::settle(bool closing) {
    if (m_ticketId == 0)
        return;
    if (Result<TicketTender> tender = read(Say::Refusals); !tender) {
        if (!tender.failure().said)
            failed(tender.error());
        return;
    }
    zeroEmpty({TenderAmount::Tips, TenderAmount::CashBalance, TenderAmount::GiftCertificate,
               TenderAmount::Check, TenderAmount::Cash, TenderAmount::CreditCard, TenderAmount::DebitCard});
    // A ticket that was posted is posted again with the sale, and its totals and change are stored again
    // from its lines, in one transaction.
    const std::optional<TicketCheckout> sold = settleAndStore(&StoreSale);
    if (!sold)
        return;
    if (closing)
        m_closing = m_ticketId;
    if (TicketLinesPanel* lines = TicketLinesPanel::of(m_screen))
        lines->showCheckout(*sold);
    if (isPos())
        m_kick->OpenDrawer();
    app().prompts().message(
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
    if (read())
        store();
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
    // The credit is the customer's gift value: asked first, naming the amount and the customer.
    const PromptButton answer = app().prompts().message(
        {.text = QStringLiteral("Keep the change less the tip, %1, on the gift certificate balance of %2?")
                     .arg(kept.value().toCurrency(), m_customer),
         .title = QStringLiteral("Gift Cert Cash Balance"),
         .buttons = PromptButton::Yes | PromptButton::No,
         .icon = PromptIcon::Question,
         .defaultButton = PromptButton::No});
    if (answer != PromptButton::Yes)
        return;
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
    for (QPushButton* b : {Command16, Command17, Command18, cmdClearDebit, Command19, Command8})
        b->click();
    // The customer screen empties the package amount before the amounts are set to 0, the point of sale
    // after.
    const bool pos = isPos();
    if (!pos)
        Command28->click();
    clearTendered();
    zeroTenderedAndPackage();
    if (pos)
        Command28->click();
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
    // A tip left blank shows as 0, as it counts.
    zeroEmpty({TenderAmount::Tips});
    // The tender, the ledger rows and the ticket's totals and change in one write.
    const std::optional<PostedTicket> posted = settleAndStore(&StorePost);
    if (!posted)
        return;
    if (posted->notPosted.isEmpty())
        lblPosted->setText(QStringLiteral("Ticket %1 posted").arg(m_ticketId));
    else
        app().prompts().message(
            {.text = posted->notPosted, .title = QStringLiteral("Post"), .icon = PromptIcon::Critical});
    TicketLinesPanel* lines = TicketLinesPanel::of(m_screen);
    if (!lines)
        return;
    // The checkout tab shows what was just stored; a tab that has moved on meanwhile reads its own.
    if (lines->ticketId() == m_ticketId && lines->checkoutShowing()) {
        (void)lines->showCheckout(posted->shown);
        return;
    }
    if (const Result<bool> shown = lines->RecalcTicket(); !shown)
        failed(shown.error());
}

void TenderPanel::printReceipt() {
    if (m_ticketId == 0)
        return;
    // What the panel holds is what prints.
    if (!read() || !store())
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
    if (event->type() == QEvent::FocusOut)
        m_leftBy = static_cast<QFocusEvent*>(event)->reason();
    if (event->type() == QEvent::FocusIn) {
        // Entering a box selects its whole text.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace braidmere
