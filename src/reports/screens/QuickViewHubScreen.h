#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

namespace Ui {
class QuickViewHubScreen;
}

namespace braidmere {

// The quick-view hub "Quick View of Information- See Reports to Print" (Frmdatabases): six entries, each
// showing a window over one table whole (the customers, products, payroll, employees, suppliers and
// payables), without waiting for it. It stays open above the program's other windows.
class QuickViewHubScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Frmdatabases;

    explicit QuickViewHubScreen(QWidget* parent = nullptr);
    ~QuickViewHubScreen() override;

    void load() override;

private:
    // An entry is open to use while its screen is registered.
    void refreshEnabled();

    std::unique_ptr<Ui::QuickViewHubScreen> ui;
};

} // namespace braidmere
