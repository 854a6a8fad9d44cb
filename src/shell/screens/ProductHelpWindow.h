#pragma once

#include "core/ScreenNames.h"

#include <QWidget>

namespace braidmere {

// "Form1", the help on the customer and point-of-sale screens ("Help with add products"). Closing it
// discards it, so the next opening builds it afresh.
class ProductHelpWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString& kName = screens::Form1;

    explicit ProductHelpWindow(QWidget* parent = nullptr);
};

} // namespace braidmere
