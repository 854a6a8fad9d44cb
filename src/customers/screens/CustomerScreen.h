#pragma once

#include "core/Prompts.h"
#include "customers/CustomerContext.h"
#include "customers/CustomerProfile.h"
#include "platform/screens/ScreenHost.h"
#include "record/RecordSource.h"
#include "users/DeleteLock.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTextEdit;

namespace braidmere {

class AutoComplete;
class RecordTextBox;
class CustomerFields;
class CustomerFinder;
class CustomerNotesActions;
class CustomerPhotoPanel;
class CustomerSideButtons;
class CustomerNameList;
class DetailGrid;
class FrameEx;
class RecordFrame;
class RecordSession;

// The customer screen `Customers` and the point-of-sale screen `FRMPOS`: one customer at a time over the
// Customers table, with the name list, the browse buttons and keys, the customer's boxes, notes and ticket
// list, and beside them the panels the ticket and checkout folders plug in (CustomerPanels). One class,
// built from a profile that holds everything in which the two screens differ.
//
// For the plugged panels: currentTicketId() and the signals say which customer and ticket are shown and
// when; setEditMode() switches the screen as a ticket's deletion needs; setTicketDeleter() gives the "X"
// and the ticket list's row deletion their action (both stay off without one); grdTickets is the ticket
// list. Other screens reach it only through CustomerContext.
class CustomerScreen : public QWidget, public LoadableScreen, public CustomerContext, public DeleteLock {
    Q_OBJECT
public:
    explicit CustomerScreen(const CustomerProfile& profile, QWidget* parent = nullptr);
    ~CustomerScreen() override;

    // What the screen reads: the customers in last-name order, and one customer's tickets (filtered by
    // the customer's ID) with the ticket list's columns.
    static RecordSource source(const CustomerProfile& profile);
    static RecordSource ticketSource();
    static QStringList ticketColumns();

    const CustomerProfile& profile() const { return m_profile; }
    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    CustomerFields& fields() { return *m_fields; }
    CustomerNameList& names() { return *m_names; }
    DetailGrid& tickets() { return *m_tickets; }

    void load() override;
    bool unloadedDuringLoad() const override { return m_unloadedDuringLoad; }

    QString screenName() const override { return m_profile.screenName; }
    CustomerDetails currentCustomer() const override;
    bool settleCustomerId() override;
    bool isNewCustomer() const override;
    Result<void> addToGiftTotal(Money amount) override;
    Result<void> addToPackageTotal(Money amount) override;
    void prepaidTotalsStored() override;
    void refreshTickets() override;

    // The manager's unlock: "X", Delete Customer and the ticket list's row deletion, together. The point of
    // sale's stay locked.
    void setDeletesUnlocked(bool unlocked) override;
    bool deletesUnlocked() const { return m_deletesUnlocked; }

    // Browsing (false) or editing (true): the browse panel, the checkout tab and the record buttons follow.
    void setEditMode(bool editing);
    bool isEditMode() const { return m_editMode; }
    // The ticket current in the ticket list; none when the list is empty.
    QVariant currentTicketId() const;
    // Deletes one ticket (its lines and what it posted go with it): the ticket folder's.
    void setTicketDeleter(std::function<Result<void>(const QVariant& ticketId)> deleter);

    // The finds: the stored customer shown (none while a new one is entered), a found customer made the
    // one shown as a pick in the name list would, a found ticket made the current one, and the ticket list
    // narrowed (to dates) begun on its first ticket.
    QVariant shownCustomerKey() const;
    void showFound(const QVariant& customerKey);
    void showTicket(const QVariant& ticketId);
    void ticketListNarrowed();
    CustomerFinder& finder() { return *m_finder; }
    CustomerNotesActions& notes() { return *m_notes; }
    CustomerSideButtons& sideButtons() { return *m_side; }

    FrameEx* fraNav;
    std::array<QPushButton*, 4> cmdNav; // first, previous, next, last
    QComboBox* cmbList;
    QLabel* lblRec;
    QPushButton* Command22; // "Manager": the lock window
    QLineEdit* txtListItem;
    QTabWidget* SSTab1;
    QWidget* fraCustomerEx0;           // formulas and notes (the customer screen's side panel)
    QWidget* fraCustomerEx1 = nullptr; // the birth month (customer screen)
    QWidget* fraCustomerEx2;           // the photo
    CustomerPhotoPanel* photo;
    std::array<QPushButton*, 3> cmdCustomerEx{}; // open the side panels (customer screen)
    std::array<QPushButton*, 3> cmdFrameClose{}; // close them
    QTextEdit* rtfFormula;
    QPushButton* cmdAddCustomer;
    QPushButton* cmdSaveChanges;
    QPushButton* cmdCancelChanges;
    QPushButton* cmdClose;
    QPushButton* cmdDeleteCustomer;
    QPushButton* CmdRefresh;
    QTableView* grdTickets;
    QPushButton* CmdDeleteTicket;

Q_SIGNALS:
    // Another customer (or a new one) is shown, with its tickets.
    void customerShown();
    // The ticket list was read again; the current ticket changed.
    void ticketsReloaded();
    void currentTicketChanged(const QVariant& ticketId);
    void editModeChanged(bool editing);
    // Load, activation, save and browsing clear the checkout panel's payment choice.
    void paymentChoiceCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildNavigation();
    void buildButtons();
    void buildTickets();
    void buildSidePanels();

    // The record frame's hooks.
    bool beforeBrowse();
    bool beforeSave();
    bool beforeWrite();
    // A write refused before it reached the database: the message, and the focus in the box at fault.
    void refuse(const QString& text, const QString& title, PromptIcon icon, int boxIndex);

    void showCustomer();
    void activated();
    void emptyTable();
    void newCustomer();
    void save();
    void cancel();
    void closeScreen();
    void deleteCustomer();
    void refresh();
    void randomId();
    void pickName(int row);
    void deleteTicket();
    void loadPackageTypes();
    void openPackageTypes();
    void openLockWindow();
    void lockDeletes() { setDeletesUnlocked(false); }
    void closeCustomerWindows();
    void selectTicket(const QVariant& ticketId);
    Result<void> addTo(const QString& column, Money amount);
    RecordTextBox* box(int index) const;
    QString boxText(int index) const;

    const CustomerProfile& m_profile;
    RecordFrame* m_frame;
    CustomerFields* m_fields;
    CustomerNameList* m_names;
    DetailGrid* m_tickets = nullptr;
    CustomerFinder* m_finder = nullptr;
    CustomerNotesActions* m_notes = nullptr;
    CustomerSideButtons* m_side = nullptr;
    AutoComplete* m_autoComplete = nullptr;
    QPointer<QWidget> m_focusBefore; // the widget the focus left for the name list
    std::function<Result<void>(const QVariant&)> m_ticketDeleter;
    QString m_writeTitle;
    bool m_deletesUnlocked = false;
    bool m_editMode = false;
    bool m_unloadedDuringLoad = false;
    bool m_tabsReadied = false;
    bool m_loaded = false;
    bool m_autoCompleteReady = false; // the name box's completion has opened its connection
    int m_checkoutPanels = 0;
    bool m_quietMove = false;        // New moves to the first customer without the browse checks
    bool m_firstNameWritten = false; // the last write changed a first name (the name list shows it)
};

} // namespace braidmere
