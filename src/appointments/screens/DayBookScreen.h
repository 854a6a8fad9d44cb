#pragma once

#include "appointments/BookModel.h"
#include "appointments/screens/BookScreen.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDate>
#include <QWidget>

class QAbstractItemView;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

enum class RightsArea : int;
class BookGridView;

// The day book (frmAppointments): every book staff member as a column for one date, the calendar that
// chooses the date, the legend and the client memo panel, and the buttons that open the other
// appointment screens. One shown date drives both the calendar and the grid.
class DayBookScreen : public QWidget, public LoadableScreen, public BookScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmAppointments;
    static inline const QString kNoAppointments =
        QStringLiteral("No Appointments have been scheduled in this Appointment book.");

    explicit DayBookScreen(QWidget* parent = nullptr);

    void load() override;
    // A person came back to the screen: refills while appointments were written elsewhere.
    void activated();

    QDate shownDate() const { return m_shownDate; }
    // As a day click on the calendar.
    void showDate(QDate date);
    // Rebuilds every column for the shown date (FillBook).
    void fillBook();

    void refillFor(const QString& employee, QDate day) override;
    void refillAll() override { fillBook(); }
    void appointmentDeleted() override { showMemoPanel(false); }

    BookModel& model() { return m_model; }
    BookGridView* grid() const { return MSHFlexGrid1; }
    // The cell of a model index: its staff member, the shown date, its row and appointment.
    BookCell cellAt(const QModelIndex& index) const;
    // The appointment whose memo the panel shows, 0 when none.
    qint64 memoAppointment() const { return m_memoAppointment; }

    QCalendarWidget* MonthView1;
    QLabel* LblDate;
    QLabel* Label2;
    QCheckBox* Check1;
    QPushButton* cmdweekly;
    QToolButton* Picture3;
    QPushButton* Command6;
    QPushButton* Command3;
    QPushButton* Command2;
    QPushButton* Command1;
    QPushButton* cmdExit;
    QToolButton* Command15;
    QToolButton* bttnFind;
    QPushButton* Command13;
    QPushButton* Command12;
    QPushButton* CmdExport;
    QPushButton* Command10;
    QPushButton* Command7;
    QPushButton* Command4;
    QPushButton* Command5;
    QGroupBox* Frame4;
    BookGridView* MSHFlexGrid1;
    QLabel* Label4;
    QGroupBox* Frame1; // legend
    QToolButton* Picture1;
    QLabel* Label3;
    QGroupBox* Frame3; // client memo
    QPlainTextEdit* txtnotes;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* TxtAppointmentFor;
    QComboBox* DataCombo3;
    QPushButton* Command8;
    QPushButton* Command9;
    QPushButton* CmdClear;
    QToolButton* Picture2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void connectControls();
    void applyViewWidth();
    // Fills the book for the shown date, whose text the caller has made.
    void fill(const QString& dateText);
    void showMemoPanel(bool memo);
    void gridClicked(const QModelIndex& index);
    void gridDoubleClicked(const QModelIndex& index);
    void dropAppointment(qint64 appointment, const QModelIndex& to);
    void loadClientMemo(qint64 appointment);
    void writeMemoField(int field, const QString& text);
    void saveMemo();
    void openGuarded(RightsArea area, const QString& screen);
    void openWeekBook();

    BookModel m_model;
    QAbstractItemView* m_calendarDays = nullptr; // the calendar's own grid of days
    QDate m_shownDate;
    qint64 m_memoAppointment = 0;
};

} // namespace braidmere
