#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLineEdit;
class QListView;

namespace Ui {
class BulkMailScreen;
}

namespace braidmere {

class clsSendMail;
class CustomerMailList;

// "Bulk Email Client": one message to many customers, at most 50 addresses a send. Every customer is
// listed with name and address; the selected ones' addresses go into the To or the Bcc box, and Send hands
// the whole message to a mail sender of the screen's own, showing its status texts and progress while it
// sends (Send stays off meanwhile) and its outcome after. The server, sender and log-in name come back at
// the next opening through the sender's own settings; the password never does.
class BulkMailScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmSendMail;
    // The options frame's heights, in twips: down to "POP Login" while neither log-in is checked, and with
    // the user name and password rows while one is.
    static constexpr int kOptionsCollapsedTwips = 2475;
    static constexpr int kOptionsExpandedTwips = 3555;

    explicit BulkMailScreen(QWidget* parent = nullptr);
    ~BulkMailScreen() override;

    void load() override;
    // Empties every text box of the screen, the server, sender, log-in and POP3 boxes included.
    void ClearTextBoxesOnForm();

    // The screen's mail sender while the screen is open (none once it has closed).
    clsSendMail* mail() const;
    CustomerMailList& customers() const { return *m_customers; }
    // The list of every customer to pick from, list1.
    QListView* customerList() const;
    // The options frame's height as its twips say it.
    int optionsTwips() const { return m_optionsTwips; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The screen as it is built: every option off, "MIME", "Normal", the POP3 row hidden.
    void showOptionsAsBuilt();
    void LoadMailSettings();
    void fillCustomers();
    void releaseMail();

    void encodingChosen();
    void loginsChanged();
    int priority() const;
    void addSelected(QLineEdit& box);
    void selectFirst50();
    void removeSelected();
    void browse();
    void send();
    void sendFinished();
    void reset();

    std::unique_ptr<Ui::BulkMailScreen> ui;
    CustomerMailList* m_customers;
    QPointer<clsSendMail> m_mail;
    int m_optionsTwips = kOptionsCollapsedTwips;
};

} // namespace braidmere
