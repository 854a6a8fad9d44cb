#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QWidget>

class QPushButton;
class QToolButton;

namespace braidmere {

class RecordFrame;
class RecordSession;

// The product suppliers for the address book `SuppliersAddress`: the catalogue's suppliers one at a time,
// read-only, above the program's other windows. "Enter" copies the current supplier into the vendor
// address book (opening it when it is not open); the list stays, so several can be copied in a row.
class SuppliersListScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::SuppliersAddress;

    explicit SuppliersListScreen(QWidget* parent = nullptr);
    ~SuppliersListScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

    QPushButton* Command1; // Enter
    QPushButton* Command2; // Find
    QPushButton* Command3; // Close
    QToolButton* Picture2; // help

private:
    void enter();

    RecordFrame* m_frame;
};

} // namespace braidmere
