#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "shell/Calculator.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace braidmere {

// The calculator window "Calculator": a small topmost window over the four-function Calculator.
// Closing it discards it, so the next opening starts afresh.
class CalculatorWindow : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Calculator;

    explicit CalculatorWindow(QWidget* parent = nullptr);

    void load() override;
    // Presses the button with this caption, as a click on it would.
    void press(const QString& key);
    QString readout() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addKey(const QString& name, const QString& caption);

    Calculator m_calculator;
    QLabel* m_Readout;
};

} // namespace braidmere
