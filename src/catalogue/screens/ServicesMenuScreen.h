#pragma once

#include "catalogue/screens/ProviderScreen.h"
#include "core/ScreenNames.h"

namespace braidmere {

// The services menu (Form13): the salon's own provider row, of which there is only ever one, and its
// services in the grid below. Beyond the provider screen: the Service ID box of the picked service, and
// Add refused while the salon's row is shown.
class ServicesMenuScreen : public ProviderScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form13;

    explicit ServicesMenuScreen(QWidget* parent = nullptr);

    QLabel* Label1;

protected:
    void itemPicked() override;
    void clearPick() override;
    bool blockedByMode() const override;
    bool beforeAdd() override;
    void openItemEntry() override;
    void openCategories() override;
    void viewCategories() override;
    void viewItems() override;
};

} // namespace braidmere
