#pragma once

#include "core/PrintTarget.h"
#include "core/ScreenNames.h"
#include "ledger/CheckRegisterEntry.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QWidget>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace Ui {
class CheckRegisterScreen;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordSession;

// The check register `frmchecks`: the salon's checks by account number, one in the boxes and all in the
// grid. The amount typed in the amount entry of a new check is worded as it is typed; Save after Add
// stores it, in whole cents, with the words of that amount, and refuses an entry that is empty or no such
// amount, naming it; Post posts the check's amount under "Checks" (again, after the user agreed to remove
// the earlier row); Print prints the current check as its boxes show it. The payer block shows the stored
// company information at load, activation and Add; what is typed into it prints and is stored nowhere.
class CheckRegisterScreen : public QWidget, public LoadableScreen, public CheckRegisterEntry {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmchecks;

    explicit CheckRegisterScreen(QWidget* parent = nullptr);
    ~CheckRegisterScreen() override;

    void load() override;
    void beginCheckFrom(const CheckFromInvoice& invoice) override;
    void browseRegister() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

    QLineEdit* amountEntry() const;      // txtNumber
    QPlainTextEdit* amountWords() const; // txtResult: the words of the amount typed
    QPushButton* reportButton() const;   // Command1
    QPushButton* setupButton() const;    // Command2: Register Setup
    QPushButton* saveButton() const;     // Command3: &Save
    QPushButton* postButton() const;     // Command6
    QPushButton* printButton() const;    // Command9
    QPushButton* findButton() const;     // cmdfind
    // Checks go to the default printer, without a print dialog.
    PrintTarget checkTarget;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillPayerFromCompany();
    // Save's three checks in order, then the date read as a date; false after saying why.
    bool passesChecks();
    // The amount entry read in whole cents into the new check with its words; false after saying why.
    bool takeTypedAmount();
    void saveAfterAdd();
    void saveShown();
    void word(const QString& typed);
    void showStoredWords();
    void post();
    void print();
    // Add, Refresh, Delete and Close on or off together.
    void enableStrip(bool enabled);
    // Cancel and the browse buttons shown in both modes, Edit never; Save after Add only while adding.
    void showButtons(bool adding);
    void showOther(const QString& name);

    std::unique_ptr<Ui::CheckRegisterScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
