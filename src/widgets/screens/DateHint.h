#pragma once

#include <QLabel>

namespace braidmere {

// The hint under the date boxes of the report and purge screens: "Hint: Place cursor in textbox hit
// key on Keyboard for today's date", with a red "T" standing in the gap of six blanks. The hint is the
// label `Label3`, the letter its child `Label4`.
class DateHint : public QLabel {
    Q_OBJECT
public:
    explicit DateHint(QWidget* parent = nullptr);

    static QString hintText();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* Label4;
};

} // namespace braidmere
