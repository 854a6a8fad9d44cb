#include "platform/screens/HelpIcon.h"

#include <QString>

static void initPlatformResources() {
    Q_INIT_RESOURCE(platform); // resources in a static library register only when asked
}

namespace braidmere {

QIcon HelpIcon() {
    // Our own picture is one icon for every help button of every screen: an icon draws its picture once
    // for each size and keeps it, where an icon per button would read and draw the file again for each
    // button, each time a screen or tab is first painted. (The theme's icons are shared by name already.)
    static const QIcon bundled = [] {
        initPlatformResources();
        return QIcon(QStringLiteral(":/platform/help-question.svg"));
    }();
    return QIcon::fromTheme(QStringLiteral("dialog-question"), bundled);
}

} // namespace braidmere
