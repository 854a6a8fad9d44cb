#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

namespace Ui {
class GrossMarginScreen;
}

namespace braidmere {

// "Gross Margin/Net Profit Report for Products" (frmRpt1): a range of ticket dates typed as
// "mm/dd/yyyy", and "&ShowRpt" shows the gross margin report of the product lines of those dates,
// modeless; the screen stays open for further runs. It writes nothing.
class GrossMarginScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmRpt1;

    explicit GrossMarginScreen(QWidget* parent = nullptr);
    ~GrossMarginScreen() override;

    // Both boxes get today's date.
    void load() override;

private:
    void run();

    std::unique_ptr<Ui::GrossMarginScreen> ui;
};

} // namespace braidmere
