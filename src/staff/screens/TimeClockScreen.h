#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QPlainTextEdit;

namespace Ui {
class TimeClockScreen;
}

namespace braidmere {

class LinePrinter;
class RecordFrame;
class RecordSession;
class RecordTextBox;

// The time clock `EmpSched`: one employee's schedule period per row of `EmpSchedule`, with an in and an out
// time for each weekday and the period's total hours. A new period is begun through the employee picker,
// which hands over the employee; every box can be typed into at any time. Save (and a move off a new or
// changed period) checks the employee and the two dates, stores each time as its label and the total
// worked out from the dates and times, all in one write. The navigation stays on while a new period is
// begun, and leaving it stores it as Save does.
class TimeClockScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::EmpSched;

    explicit TimeClockScreen(QWidget* parent = nullptr);
    ~TimeClockScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    // The box txtFields(n); nullptr when there is none.
    RecordTextBox* box(int index) const;
    QPlainTextEdit* memo() const;

    // The picker's "Enter": a new period for this employee, Save on.
    void startPeriod(const QVariant& employeeId, const QString& lastName);
    // A person came back to the screen: with nothing typed and no new period it cancels, shows
    // today on the calendar and reads the rows again from the first; otherwise it keeps everything.
    void activated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Save's checks and the values it writes beside what was typed; false after the message.
    bool prepareSave();
    void applyButtons();
    void clearTimeLists();
    void addThroughPicker();
    void cancelled();
    void deleted();
    void reread();
    void find();
    void jumpToToday();
    // The print dialog, then a document in Arial 10 bold; a cancelled dialog prints nothing.
    void printOut(const std::function<void(LinePrinter&)>& body);
    void printRecord();
    void printScreen();
    void showMemo(bool shown);

    std::unique_ptr<Ui::TimeClockScreen> ui;
    RecordFrame* m_frame;
    bool m_choosing = false; // the picker is up for a new period
    bool m_refused = false;  // Save met no employee: off until Cancel
};

} // namespace braidmere
