#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"
#include "shell/TipList.h"

#include <QWidget>

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace braidmere {

// The tip-of-the-day windows: "frmTip1" at every start (closes itself at once when the option is off),
// "frmTip2" from the toolbar (the option box starts unchecked). One tip at a time from TIPOFDAY1.TXT.
class TipsWindow : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    // The start-up tips and the toolbar's tips are two screens of one kind.
    static inline const QString& kStartUpName = screens::frmTip1;
    static inline const QString& kToolbarName = screens::frmTip2;

    enum class Variant { StartUp, Toolbar };
    explicit TipsWindow(Variant variant, QWidget* parent = nullptr);

    void load() override;
    bool unloadedDuringLoad() const override { return m_unloaded; }

    QString tipText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cmdNextTip_Click();
    void chkLoadTipsAtStartup_Click();
    void showCurrentTip();

    Variant m_variant;
    TipList m_tips;
    bool m_unloaded = false;
    QLabel* m_lblTipText;
    QPushButton* m_cmdNextTip;
    QPushButton* m_cmdOK;
    QCheckBox* m_chkLoadTipsAtStartup;
};

} // namespace braidmere
