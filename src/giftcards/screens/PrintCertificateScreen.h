#pragma once

#include "core/ScreenNames.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace braidmere {

// "Print Gift Certificate" (frmPrintCert): the blank certificate on screen and its "Print" button, which
// prints it on the printer chosen in the print dialog and closes the screen. A cancelled dialog says so
// and leaves the screen as it was, so that printing can be tried again.
class PrintCertificateScreen : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::frmPrintCert;

    explicit PrintCertificateScreen(QWidget* parent = nullptr);

    static QString cancelledText();

private:
    void print();

    QLabel* Picture1;
    QPushButton* Command1;
};

} // namespace braidmere
