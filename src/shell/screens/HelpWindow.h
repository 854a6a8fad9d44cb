#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace braidmere {

// The help page window "FrmHelp2": shows "Help.htm" from the program folder and prints it. Web and
// mail links in the page open with the desktop's own programs.
class HelpWindow : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmHelp2;

    explicit HelpWindow(QWidget* parent = nullptr);

    void load() override;

    static QString fileName() { return QStringLiteral("Help.htm"); }
    // The ordering page's address without its scheme: "salon.example/order".
    static QString shortAddress(const QString& address);

private:
    void Command1_Click();
    void openLink(const QUrl& url);

    QTextBrowser* m_WebBrowser1;
    QPushButton* m_Command1;
    QLabel* m_Label1;
    QLabel* m_Label2;
};

} // namespace braidmere
