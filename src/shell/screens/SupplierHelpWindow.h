#pragma once

#include "core/ScreenNames.h"
#include "platform/screens/ScreenHost.h"

#include <QWidget>

namespace braidmere {

// "Form3Help", the help on the supplier and services screens ("Help with supplier screen."); it stays
// above the program's other windows.
class SupplierHelpWindow : public QWidget, public LoadableScreen {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form3Help;

    explicit SupplierHelpWindow(QWidget* parent = nullptr);

    void load() override;
};

} // namespace braidmere
