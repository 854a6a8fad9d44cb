#include "mail/screens/KeychainPassword.h"

#include <qt6keychain/keychain.h>

#include <QHash>

namespace braidmere {

namespace {

// What this run keeps where no keychain answered, by key.
QHash<QString, QString>& sessionOnlyPasswords() {
    static QHash<QString, QString> kept;
    return kept;
}

bool& sessionOnlyNotice() {
    static bool given = false;
    return given;
}

// The keychain answered (an entry that is not there is an answer too).
bool keychainAnswered(const QKeychain::Job& job) {
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
}

} // namespace

KeychainPassword::KeychainPassword(QString key, QObject* parent)
    : QObject(parent)
    , m_key(std::move(key)) {}

// The jobs belong to no one and delete themselves once they have answered: the keychain's answer may
// come after this object has gone (the screen closed), and it must find its job still there.
void KeychainPassword::read() {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(m_key);
    connect(job, &QKeychain::Job::finished, this, [this, job] {
        if (!keychainAnswered(*job)) {
            Q_EMIT passwordRead(sessionOnlyPasswords().value(m_key));
            return;
        }
        Q_EMIT passwordRead(job->error() == QKeychain::NoError ? QString::fromUtf8(job->binaryData())
                                                               : QString());
    });
    job->start();
}

void KeychainPassword::write(const QString& password) {
    QKeychain::Job* job = nullptr;
    if (password.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(kService);
    } else {
        auto* writing = new QKeychain::WritePasswordJob(kService);
        // As bytes: a text entry ends at the first NUL, and a password may hold one.
        writing->setBinaryData(password.toUtf8());
        job = writing;
    }
    job->setKey(m_key);
    connect(job, &QKeychain::Job::finished, this, [this, job, password] {
        const bool remembered = keychainAnswered(*job);
        if (remembered || password.isEmpty())
            sessionOnlyPasswords().remove(m_key);
        else
            sessionOnlyPasswords().insert(m_key, password);
        // No password is nothing to lose: only one kept for this run is worth a word.
        Q_EMIT written(remembered || password.isEmpty());
    });
    job->start();
}

bool KeychainPassword::sessionOnlyNoticeGiven() {
    return sessionOnlyNotice();
}

void KeychainPassword::setSessionOnlyNoticeGiven() {
    sessionOnlyNotice() = true;
}

void KeychainPassword::forgetSessionOnly() {
    sessionOnlyPasswords().clear();
    sessionOnlyNotice() = false;
}

} // namespace braidmere
