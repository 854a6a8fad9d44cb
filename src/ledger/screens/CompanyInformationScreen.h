#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class CompanyInformationScreen;
} // namespace Ui

namespace braidmere {

class RecordFrame;
class RecordSession;

// The company information `CompanyInformation`: the salon's own name and address, one row, which every
// check prints in its payer block. Add is refused while the row shown has a company name; on an empty
// table it stores what was typed as the first row.
class CompanyInformationScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::CompanyInformation;

    explicit CompanyInformationScreen(QWidget* parent = nullptr);
    ~CompanyInformationScreen() override;

    void load() override;

    RecordFrame& frame() { return *m_frame; }
    RecordSession& session();

private:
    std::unique_ptr<Ui::CompanyInformationScreen> ui;
    RecordFrame* m_frame;
};

} // namespace braidmere
