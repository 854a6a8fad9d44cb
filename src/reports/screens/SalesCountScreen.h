#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QLineEdit;

namespace Ui {
class SalesCountScreen;
}

namespace braidmere {

// "Reports" (frmCRReports5): the customer retention, services sold and products sold reports over a range
// of ticket dates, each in a panel of its own; the reports menu shows the panel of the report it opens.
// The products panel lies inside the services panel and covers its boxes while it is shown. Each report
// opens modeless and maximised, replacing its own earlier window. It writes nothing.
class SalesCountScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmCRReports5;

    explicit SalesCountScreen(QWidget* parent = nullptr);
    ~SalesCountScreen() override;

    void load() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The two boxes' dates, or nothing after the message naming the box that holds none.
    std::optional<std::pair<QDate, QDate>> checkedRange(QLineEdit* from, QLineEdit* to);

    std::unique_ptr<Ui::SalesCountScreen> ui;
};

} // namespace braidmere
