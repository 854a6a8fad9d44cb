#pragma once

#include "checkout/TicketTender.h"
#include "core/PrintTarget.h"
#include "core/Result.h"

#include <QMap>
#include <QWidget>

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace braidmere {

class CashDrawerKick;
class CustomerScreen;

// The tender panel of the checkout tab of both customer screens: the ticket's total, the tender words and
// amounts (boxes 9 to 31 of txtticketfields), the payment-type options, the "C" buttons, "Total", the sale
// "$", "B" (the change to the customer's gift-certificate balance), "Clear All", Post, and the receipt.
// Amounts are read once from what was typed and kept as money; the boxes only show them. The sale marks
// the ticket to close: the mark is stored when the user leaves the ticket (another ticket, another
// customer, or the screen), so the corrections the sale's message invites stay possible until then.
class TenderPanel : public QWidget {
    Q_OBJECT
public:
    explicit TenderPanel(CustomerScreen& screen);
    ~TenderPanel() override;

    // The factory the customer screens call for their checkout tab.
    static QWidget* make(CustomerScreen& screen);

    // The ticket the boxes show; 0 for none.
    qint64 ticketId() const { return m_ticketId; }
    // The ticket the sale marked to close when it is left; 0 for none.
    qint64 closingTicket() const { return m_closing; }
    CashDrawerKick& drawer() { return *m_kick; }
    // Where the receipt of the next print goes: receiptTarget() unless replaced (a PDF file in tests).
    std::function<PrintTarget()> receiptTargetFor;

    QMap<int, QLineEdit*> txtticketfields;
    std::array<QRadioButton*, 5> optPayment;
    QPushButton* Command16;           // "C" credit card
    QPushButton* Command17;           // "C" cash
    QPushButton* Command18;           // "C" check
    QPushButton* cmdClearDebit;       // "C" debit: Command13 (customer screen) or Command15 (point of sale)
    QPushButton* Command8;            // "C" gift certificate
    QPushButton* Command19;           // "C" gift-certificate cash balance
    QPushButton* Command28;           // "C" package
    QPushButton* Command11;           // gift certificate word
    QPushButton* Command27 = nullptr; // "P" package word (customer screen)
    QPushButton* cmdClear;
    QPushButton* Command21; // "Total"
    QPushButton* cmdSale;   // "$"
    QPushButton* Command9;  // "B"
    QPushButton* Command20; // "Clear All"
    QPushButton* cmdPost;   // Command14 (customer screen) or Command3 (point of sale)
    QPushButton* cmdPrintReceipt;
    QLabel* lblPosted; // Post's sign: "Ticket 12 posted", until another ticket is shown

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Places the boxes, their captions and the buttons, and sets the order Tab takes through them.
    void layOut(const QMap<int, QLabel*>& labels, QGroupBox& frame3, QGroupBox& frame1);
    bool isPos() const;
    QLineEdit* box(int index) const { return txtticketfields.value(index); }
    void showTicket(qint64 ticketId);
    void clearOptions();
    // Sets every payment option to the words of the ticket shown.
    void showOptions();
    // Gives each amount paid without a word its word, shows it and ticks its option (see nameTendersPaid).
    void nameTenders();
    void uncheck(int option);
    void optionClicked(int index);
    // The tender as the panel holds it. When a typed amount was not taken, says why as `say` asks (a
    // refusal said is marked so) and focuses its box.
    enum class Say { Everything, Refusals, Nothing };
    Result<TicketTender> read(Say say = Say::Everything);
    // Runs the checks a tender meets before it is stored; a refusal is said unless the caller will say it.
    bool allowed(const TicketTender& tender, const QString& refused, bool sayRefusal = true);
    // Stores the tender the panel holds, each amount paid with its word.
    bool store(bool sayRefusal = true);
    // What the sale and the post share: works out the change and shows it, runs the tender's checks,
    // stores the tender with `write`, shows the ticket's row again and says a payment short of the
    // ticket's total. Nothing when the tender was refused or not stored (said).
    template <typename Stored>
    std::optional<Stored> settleAndStore(Result<Stored> (*write)(qint64, const TicketTender&));
    void refreshTicketRow();
    // A typed amount, taken into the tender (nothing while the panel fills its boxes itself).
    void typed(TenderAmount amount, const QString& text);
    void setWord(QString TicketTender::*word, const QString& text);
    bool leaveBox(QLineEdit* box);
    QLineEdit* amountBox(TenderAmount amount) const;
    QLineEdit* wordBox(QString TicketTender::*word) const;
    void emptyWord(QString TicketTender::*word);
    void empty(std::initializer_list<TenderAmount> amounts);
    void zeroEmpty(std::initializer_list<TenderAmount> amounts);
    void zeroTenderedAndPackage();
    void setMoney(TenderAmount amount, Money value, bool asCurrency = false);
    // Whether the cash amount may be totalled: asked when it is far above the ticket's total.
    bool cashConfirmed();
    void total();
    // "$" (closing) and the settling that "B" and "Clear All" share.
    void settle(bool closing);
    void clearTendered();
    void keepChange();
    void clearAll();
    void post();
    void printReceipt();
    void leaveTicket();
    void failed(const QString& description);

    CustomerScreen& m_screen;
    std::unique_ptr<CashDrawerKick> m_kick;
    QButtonGroup* m_options;
    qint64 m_ticketId = 0;
    qint64 m_closing = 0;
    Money m_allTotal;
    // What the panel holds: every amount as typed or worked out, never read back from a box. An amount
    // box left empty is blank (0, and "0.00" once "Total" or the sale fills it); one whose text is no
    // amount is unread until it is typed again.
    TicketTender m_tender;
    std::bitset<kTenderAmounts> m_blank;
    std::bitset<kTenderAmounts> m_unread;
    std::array<QString, kTenderAmounts> m_refusals; // why an unread amount was not taken
    QString m_customer;                             // the ticket's customer, as "B" names them
    bool m_filling = false;
    bool m_refusing = false;                         // saying a refusal and taking the focus back to its box
    Qt::FocusReason m_leftBy = Qt::OtherFocusReason; // how the focus last left a box
};

} // namespace braidmere
