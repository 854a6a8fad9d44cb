#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class SuppliersListScreen;
} // namespace Ui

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

    QPushButton* enterButton() const; // Command1
    QPushButton* findButton() const;  // Command2

private:
    void enter();

    std::unique_ptr<Ui::SuppliersListScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
