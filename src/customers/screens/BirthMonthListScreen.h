#pragma once

#include "core/ScreenNames.h"
#include "customers/BirthMonthList.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

// Who has a birthday in a month, read only: `Birthdays` lists customers, `FrmChildBirthday` customers'
// children (one class; the table at the top of the .cpp holds what differs). A month picked or typed in
// the combo refilters the list at every keystroke; the count label and Print follow the list.
class BirthMonthListScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kCustomersName = screens::Birthdays;
    static inline const QString& kChildrenName = screens::FrmChildBirthday;

    explicit BirthMonthListScreen(BirthMonthList::Kind kind, QWidget* parent = nullptr);
    // The month box lets go of the screen first: closed while the box holds a whole month typed, its box
    // takes the month as chosen as it loses the focus, after the screen itself has gone.
    ~BirthMonthListScreen() override;

    void load() override;
    BirthMonthList& list() { return m_list; }
    // Prints the list's lines, after one empty line, on the printer the user chooses.
    void print();

    QComboBox* Combo10;
    QLineEdit* txtMonthCopy;        // txtfields(18), or txtfields(0) for the children
    QLineEdit* txtBirthdayReminder; // the month in force
    QTableView* lstList;            // lstListChild for the children
    QLabel* LblLstInfo;
    QPushButton* Command1;
    QPushButton* cmdClose;
    QToolButton* Picture2;

private:
    void monthTyped(const QString& text);
    void RefreshList();
    void showCount();
    void help();

    BirthMonthList::Kind m_kind;
    BirthMonthList m_list;
};

} // namespace braidmere
