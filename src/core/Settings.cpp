/*
 * Opens the per-user native QSettings store on the first call to store(), and every typed accessor
 * and sync then share that one instance.
 */
#include "core/Settings.h"

namespace braidmere {

QSettings& Settings::store() const {
    if (!m_store)
        m_store = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              QStringLiteral("Braidmere"), QStringLiteral("Braidmere"));
    return *m_store;
}

void Settings::sync() {
    store().sync();
}

} // namespace braidmere
