#pragma once

#include <QStyledItemDelegate>

namespace braidmere {

// Shows a stored money column (whole ten-thousandths) in the format "$"#,##0.00: "$1,234.50", "-$5.00".
class DollarsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override;
};

} // namespace braidmere
