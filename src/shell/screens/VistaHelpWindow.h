#pragma once

#include "core/ScreenNames.h"

#include <QWidget>

namespace braidmere {

// The "FrmVista" window of the Help menu and the start-up tips. It tells how the maker's update
// download was repaired on one old Windows release; nothing here needs repairing, so its button is
// shown switched off.
class VistaHelpWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::FrmVista;

    explicit VistaHelpWindow(QWidget* parent = nullptr);
};

} // namespace braidmere
