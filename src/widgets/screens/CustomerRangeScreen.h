#pragma once

#include "platform/screens/ScreenHost.h"

#include <QWidget>

#include <array>
#include <optional>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace braidmere {

class DateHint;
class DateRangeBoxes;
class PrefixListCombo;

// What the screens that take one customer by ID (or none) and a date range share: the gift and package
// balance reports and the carry-over purge. The customer drop-down `dtcCustomer` with its label
// `Label1`, the frame `fraRange` "Date Range:" with the boxes `txtDate(0)` "From Date:" and `txtDate(1)`
// "To Date:", the hint, the help picture `Picture8`, the screen's own button and `cmdClose` "Close".
// Loading sets both dates to today and lists the customers.
class CustomerRangeScreen : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    void load() override;

protected:
    struct Captions {
        QString customerLabel; // "Customer by ID:"
        QString buttonName;    // "cmdPriint"
        QString buttonCaption; // "Report"
        QString helpText;
        QString helpTitle;
    };
    CustomerRangeScreen(const QString& name, const QString& caption, const Captions& captions,
                        QWidget* parent = nullptr);

    // The screen's own button was pressed.
    virtual void run() = 0;

    // The customer typed or picked; empty for none.
    QString customer() const;
    // Both dates, when both boxes pass their checks; nothing after the refusal's message.
    std::optional<std::pair<QDate, QDate>> range();
    // A row of controls of the screen's own beside its button.
    QHBoxLayout* buttonRow() const { return m_buttons; }

    QLabel* Label1;
    PrefixListCombo* dtcCustomer;
    QGroupBox* fraRange;
    std::array<QLineEdit*, 2> txtDate{};
    std::array<QLabel*, 2> Label2{};
    DateHint* Label3;
    QToolButton* Picture8;
    QPushButton* cmdRun;
    QPushButton* cmdClose;

private:
    void showHelp();

    Captions m_captions;
    DateRangeBoxes* m_dates;
    QHBoxLayout* m_buttons;
};

} // namespace braidmere
