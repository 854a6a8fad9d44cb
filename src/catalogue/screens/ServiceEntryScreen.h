#pragma once

#include "catalogue/ServiceEntry.h"
#include "catalogue/screens/ItemEntryScreen.h"
#include "core/ScreenNames.h"

namespace braidmere {

// "Services" (Form12): new services of the salon, one after another, each under the salon's own provider
// number. Every stored service starts with the stock defaults and its retail price as its unit price; the
// services menu is told after each store so that its grid lists the new service at once.
class ServiceEntryScreen : public ItemEntryScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form12;

    explicit ServiceEntryScreen(QString supplierId, QWidget* parent = nullptr);

    ServiceEntry entry() const;

    QToolButton* Picture1;
    QToolButton* Picture4;

Q_SIGNALS:
    void stored();

protected:
    std::optional<QString> numberWarning() const override;
    Result<void> check() const override;
    Result<qint64> store() const override;
    QString storedNote() const override;
    void beginNext() override;
    QLineEdit* firstBox() const override { return txtFields[3]; }

private:
    QString m_supplierId;
};

} // namespace braidmere
