#pragma once

#include "core/Result.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "report/ReportData.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

namespace braidmere {

// "Reminder List" (Frmlist): the package renewal reminders due on a date, of every type or of one;
// moving the reminder of the row clicked to another date; and the reminder report of today's reminders
// or of a date and a type. It opens on the reminder date shown on the renewal-packages screen (today when
// that screen is not open or shows no date); "<--Back To Main" hides it and refreshes that screen.
class ReminderListScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Frmlist;

    explicit ReminderListScreen(QWidget* parent = nullptr);

    void load() override;

    static QString helpText();
    static QString selectFirstText();
    static QString chooseTypeText();
    static QString movedText(int rows);

protected:
    bool event(QEvent* event) override;

private:
    // The date the renewal-packages screen shows; today without one.
    static QDate selectedDate();
    void fillGrid(QDate day, const QString& type = {});
    void rowChosen();
    void changeReminder();
    void showReport(QDate day, const QString& type, bool today);
    void backToMain();
    void fillTypes();

    QStandardItemModel* m_rows;

    QComboBox* Combo2;
    QDateEdit* DTPicker1;
    QPushButton* cmdRefresh;
    QPushButton* Command4;
    QPushButton* Command1;
    QPushButton* Command6;
    QTableView* MSHFlexGrid1;
    QLineEdit* txtfirstname;
    QLineEdit* txtlastname;
    QDateEdit* DTPicker2;
    QPushButton* Command3;
    QPushButton* Command2;
    QToolButton* Picture2;
};

} // namespace braidmere
