#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TaxRateScreen;
}

namespace braidmere {

class RecordFrame;
class RecordSession;
class RecordTextBox;

// The payroll tax-rate settings `PP`: the one `SetTaxRate` row with the pay schedule, one withholding
// allowance for it and the Social Security and Medicare rates. Paychecks read the stored row, so what is
// typed here reaches them once saved. A second row is refused while one is stored.
class TaxRateScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::PP;

    explicit TaxRateScreen(QWidget* parent = nullptr);
    ~TaxRateScreen() override;

    void load() override;

    // Browse shows Add, Edit, Delete, Close and Refresh and enables the moves; otherwise Save and Cancel
    // take the places of Add and Edit and the moves are disabled.
    void SetBrowseMode(bool browse);

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();
    // txtfields(n), 0 to 3.
    RecordTextBox* box(int index) const;

private:
    // Save's checks, in order; false after saying the first that fails.
    static bool checkBoxes(const RecordSession& rows);
    void choose(int index);
    void clear();

    std::unique_ptr<Ui::TaxRateScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
