#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace braidmere {

class RecordFrame;
class RecordTextBox;

// The service list of the appointment book (FrmService): every service by name in a list; the chosen
// one's number, name and notes beside it. Only the notes are edited, and they are stored by Update or by
// leaving the service. Neither prices nor lengths show here: "Get Prices" opens the price list.
class ServiceListScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmService;

    explicit ServiceListScreen(QWidget* parent = nullptr);

    void load() override;
    RecordFrame& frame() { return *m_frame; }

    std::array<RecordTextBox*, 2> Txtfields{}; // index 1: the service's number
    QPlainTextEdit* txtNotes;                  // Txtfields(3): the notes
    RecordTextBox* txtTask;
    QTableView* DataList1;
    QLabel* Label1;
    QToolButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;

private:
    RecordFrame* m_frame;
};

} // namespace braidmere
