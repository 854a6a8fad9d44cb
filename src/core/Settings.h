#pragma once

#include "core/SettingKeys.h"

#include <QSettings>
#include <QVariant>

#include <memory>

namespace braidmere {

// Typed access to the per-user settings store (QSettings, native format, application "Braidmere").
// The app context owns one; it opens the store on first use.
class Settings {
public:
    template <class T>
    T value(const SettingKey<T>& key) const {
        QVariant stored = store().value(path(key));
        // A stored text that does not read as the key's type (edited by hand) gives the default.
        if (!stored.isValid() || !stored.convert(QMetaType::fromType<T>()))
            return key.defaultValue;
        return stored.value<T>();
    }

    template <class T>
    void setValue(const SettingKey<T>& key, const T& value) {
        store().setValue(path(key), QVariant::fromValue(value));
    }

    template <class T>
    bool contains(const SettingKey<T>& key) const {
        return store().contains(path(key));
    }

    template <class T>
    void remove(const SettingKey<T>& key) {
        store().remove(path(key));
    }

    // Writes pending changes to disk (QSettings also does so on its own).
    void sync();

private:
    template <class T>
    static QString path(const SettingKey<T>& key) {
        return QString::fromLatin1(key.section) + u'/' + QString::fromLatin1(key.name);
    }
    QSettings& store() const;

    mutable std::unique_ptr<QSettings> m_store;
};

} // namespace braidmere
