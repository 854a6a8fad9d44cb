// A form kept whole: not Ui::NewScreen().setupUi(this), nor findChild<QPushButton*>("cmdSave").
#include "ui_NewScreen.h"
NewScreen::NewScreen()
    : ui(std::make_unique<Ui::NewScreen>()) {
    ui->setupUi(this);
    restoreGivenNames(*this);
    connect(ui->cmdSave, &QPushButton::clicked, this, &NewScreen::save);
    std::unique_ptr<Ui::NewScreen> other;
}
