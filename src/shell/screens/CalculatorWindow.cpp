/*
 * Builds the calculator window's readout and keypad and routes both clicks and typed keys through
 * press, which hands a key string to the Calculator and then copies its readout into the label.
 * Each button carries the key string it sends, fixed when addKey connects it. The keyboard handler
 * maps keys to those same strings, so a click and a keystroke take one path. Buttons take no
 * focus, so typing reaches the window's own key handler.
 */
#include "shell/screens/CalculatorWindow.h"

#include "core/AppContext.h"
#include "widgets/screens/MakeTopmost.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace braidmere {

CalculatorWindow::CalculatorWindow(QWidget* parent)
    : QWidget(parent)
    , m_Readout(new QLabel) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Calculator"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_Readout->setObjectName(QStringLiteral("Readout"));
    m_Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_Readout->setFrameShape(QFrame::Panel);
    m_Readout->setFrameShadow(QFrame::Sunken);
    m_Readout->setMinimumHeight(32);
    QFont readoutFont = m_Readout->font();
    // The readout font is 1.4 times the default size: a 10-point default becomes 14 points.
    readoutFont.setPointSizeF(readoutFont.pointSizeF() * 1.4);
    m_Readout->setFont(readoutFont);
    m_Readout->setText(m_calculator.readout());

    auto* keys = new QGridLayout;
    // Digits as on a keypad, the operators beside them.
    const int digitRow[10] = {3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
    // Indexed by digit: digit 5 sits at row 1, column 1, 7-8-9 fill the top row, and 0 sits alone
    // at row 3, column 0.
    const int digitColumn[10] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int d = 0; d <= 9; ++d) {
        keys->addWidget(addKey(QStringLiteral("Number(%1)").arg(d), QString::number(d)), digitRow[d],
                        digitColumn[d]);
    }
    keys->addWidget(addKey(QStringLiteral("Decimal"), QString(m_calculator.separator())), 3, 1);
    const QString operators[5] = {QStringLiteral("/"), QStringLiteral("+"), QStringLiteral("X"),
                                  QStringLiteral("-"), QStringLiteral("=")};
    // Paired by index with operators: "/" goes to row 1, column 4, and "=" to row 3, column 2,
    // beside the decimal key.
    const int operatorRow[5] = {1, 2, 0, 3, 3};
    const int operatorColumn[5] = {4, 3, 3, 3, 2};
    for (int i = 0; i < 5; ++i) {
        keys->addWidget(addKey(QStringLiteral("Operator(%1)").arg(i), operators[i]), operatorRow[i],
                        operatorColumn[i]);
    }
    keys->addWidget(addKey(QStringLiteral("Percent"), QStringLiteral("%")), 2, 4);
    keys->addWidget(addKey(QStringLiteral("Cancel"), QStringLiteral("C")), 0, 4);
    keys->addWidget(addKey(QStringLiteral("CancelEntry"), QStringLiteral("CE")), 3, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_Readout);
    layout->addLayout(keys);
    setFocusPolicy(Qt::StrongFocus);
}

QPushButton* CalculatorWindow::addKey(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus); // typed keys reach the window
    button->setMinimumSize(40, 32);
    // The decimal key types the locale's separator; every other key is its caption.
    const QString key = name == u"Decimal" ? QStringLiteral(".") : caption;
    // Each button captures its own key by value, and a click goes through press exactly as a typed
    // key does.
    connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
    return button;
}

void CalculatorWindow::load() {
    MakeTopmost(*this);
}

void CalculatorWindow::press(const QString& key) {
    // The readout is refreshed before any error is shown, so the label matches the Calculator's
    // state after a failed key too.
    const Result<void> pressed = m_calculator.press(key);
    m_Readout->setText(m_calculator.readout());
    if (!pressed) {
        app().prompts().message(
            {.text = pressed.error(), .title = QStringLiteral("Calculator"), .icon = PromptIcon::Warning});
    }
}

QString CalculatorWindow::readout() const {
    return m_Readout->text();
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    QString key;
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        key = QStringLiteral("=");
        break;
    case Qt::Key_Escape:
        key = QStringLiteral("C");
        break;
    case Qt::Key_Delete:
        key = QStringLiteral("CE");
        break;
    // Key_X covers both x and X, so either letter, like *, sends the multiply key whose caption is
    // X.
    case Qt::Key_Asterisk:
    case Qt::Key_X:
        key = QStringLiteral("X");
        break;
    default:
        // Only single characters count here: a digit or one of + - / = % passes through unchanged;
        // anything else falls to the separator check.
        if (typed.size() == 1 && (typed.front().isDigit() || QStringLiteral("+-/=%").contains(typed)))
            key = typed;
        else if (typed == u"." || typed == QString(m_calculator.separator()))
            key = QStringLiteral(".");
        break;
    }
    // Unmapped keys go on to QWidget so its usual handling still applies.
    if (key.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    press(key);
}

} // namespace braidmere
