#include "platform/screens/HelpIcon.h"

static void initPlatformResources() {
    Q_INIT_RESOURCE(platform); // resources in a static library register only when asked
}

namespace braidmere {

QIcon HelpIcon() {
    static const bool registered = (initPlatformResources(), true);
    Q_UNUSED(registered);
    return QIcon::fromTheme(QStringLiteral("dialog-question"),
                            QIcon(QStringLiteral(":/platform/help-question.svg")));
}

} // namespace braidmere
