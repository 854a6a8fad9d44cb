/*
 * Sets up the generated form through a temporary Ui object, then fetches controls back by object
 * name.
 */
#include "ui_OldScreen.h"
OldScreen::OldScreen() {
    Ui::OldScreen().setupUi(this);
    cmdSave = findChild<QPushButton*>(QStringLiteral("cmdSave"));
    box = findChild<QLineEdit*>("txtFields(3)");
    Ui::OldScreen form;
    help = findChild<QWidget*>(QStringLiteral("made in code"));
}
