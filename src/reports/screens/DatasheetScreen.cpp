/*
 * Shows one table in a dialog: a RecordFrame made from the sheet's choices binds the grid, and the
 * sheet's currency and social security columns get display formats on the frame's grid model. load
 * only asks the frame to load.
 */
#include "reports/screens/DatasheetScreen.h"

#include "data/KindProxyModel.h"
#include "platform/screens/NamedControls.h"
#include "record/screens/FormBinding.h"
#include "record/screens/RecordFrame.h"

#include "ui_DatasheetScreen.h"

#include <QLabel>
#include <QTableView>

namespace braidmere {

namespace {

// Every datasheet is topmost with no buttons; status and beeping come from the sheet.
RecordChoices datasheetChoices(const quickviews::Datasheet& sheet) {
    RecordChoices choices;
    choices.topmost = true;
    choices.showButtons = false;
    choices.showStatus = sheet.showStatus;
    choices.beepAtEnds = sheet.beepAtEnds;
    return choices;
}

} // namespace

DatasheetScreen::DatasheetScreen(const quickviews::Datasheet& sheet, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::DatasheetScreen>()) {
    ui->setupUi(this);
    setObjectName(sheet.name);
    setWindowTitle(sheet.caption);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_frame = new RecordFrame(*this, sheet.source, datasheetChoices(sheet));
    ui->lblGridCaption->setText(sheet.gridCaption);
    // The caption label is hidden when the sheet gives none.
    ui->lblGridCaption->setVisible(!sheet.gridCaption.isEmpty());
    m_frame->bindGrid(*ui->grdDataGrid, sheet.source.columns, sheet.headers);
    bindForm(*this, *m_frame);

    KindProxyModel& shown = *m_frame->gridModel();
    // Column c of the model is the c-th name in sheet.source.columns; a column listed among the
    // currency columns keeps the currency format even when it is also the social security column.
    for (int c = 0; c < sheet.source.columns.size(); ++c) {
        const QString& column = sheet.source.columns.at(c);
        if (sheet.currencyColumns.contains(column))
            shown.setColumnFormat(c, fmt::currency);
        else if (column == sheet.socialSecurityColumn)
            shown.setColumnFormat(c, fmt::socialSecurity);
    }
    resize(900, 420);
}

DatasheetScreen::~DatasheetScreen() = default;

void DatasheetScreen::load() {
    m_frame->load();
}

} // namespace braidmere
