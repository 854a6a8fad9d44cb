#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

class RecordFrame;

// The task list "Tasks & Services": the services and other tasks the book books, each with its length in
// minutes or a code (1 time out, 2 time in, 720 a day off), in name order. New and Edit turn into "&Update"
// while a row is typed; neither stores a blank name or length, or a length the book cannot paint.
class TaskListScreen : public QDialog, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmTasks;

    explicit TaskListScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    QGroupBox* Frame1;
    QLineEdit* txtTask;
    QLineEdit* txtLength;
    QPushButton* cmdNew;
    QPushButton* cmdEdit;
    QPushButton* cmdDelete;
    QPushButton* cmdClose;
    QToolButton* Picture1;
    QToolButton* Picture2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void newClicked();
    void editClicked();
    void deleteClicked();
    // The length box's check; a refused length keeps the focus in the box.
    bool lengthAccepted();
    // Blank fields and the length, before either "&Update" stores the row.
    bool readyToStore();
    void setTyping(QPushButton* updating);

    RecordFrame* m_frame;
};

} // namespace braidmere
