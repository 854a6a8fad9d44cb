#pragma once

#include "appointments/BookModel.h"
#include "appointments/screens/BookScreen.h"
#include "core/PrintTarget.h"
#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QToolButton;

namespace braidmere {

class BookGridView;

// The week book (frmweekly): one book staff member over the seven days from a start date, in the same
// grid as the day book. Books, edits and moves appointments like the day book, and prints the week.
class WeekBookScreen : public QWidget, public LoadableScreen, public BookScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmweekly;

    explicit WeekBookScreen(QWidget* parent = nullptr);

    void load() override;
    // The week of the chosen staff member from the start date (FillBook).
    void fillBook();
    QDate startDate() const;
    void setStartDate(QDate start);

    void refillFor(const QString& employee, QDate day) override;
    void refillAll() override { fillBook(); }

    BookModel& model() { return m_model; }
    BookGridView* grid() const { return MSHFlexGrid1; }
    BookCell cellAt(const QModelIndex& index) const;
    // Paints the week, scaled to one page, onto the device.
    void paintWeek(QPagedPaintDevice& device) const;

    QComboBox* cboemployee;
    QDateEdit* mydtpick;
    QPushButton* cmdprevious;
    QPushButton* cmdnext;
    QPushButton* Command1; // Print
    QPushButton* Command13;
    QToolButton* Command15;
    QToolButton* Picture1;
    QToolButton* Picture2;
    QPushButton* cmdclose;
    QGroupBox* Frame1;
    BookGridView* MSHFlexGrid1;
    QLabel* Label4;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Wide enough for the time labels and the seven days whole, and as tall as the whole day.
    QSize weekSize() const;
    void gridDoubleClicked(const QModelIndex& index);
    void dropAppointment(qint64 appointment, const QModelIndex& to);
    void print();

    BookModel m_model;
    QString m_shownEmployee;
    QDate m_shownStart;
};

} // namespace braidmere
