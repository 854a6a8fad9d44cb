#include "reports/history/HistoryEmployees.h"

#include "data/Connections.h"
#include "data/DataAccess.h"

#include <QMap>

namespace braidmere {

Result<QStringList> HistoryEmployees() {
    // One step along each kind's index of lines by employee per name, never a read of every line.
    QMap<QString, QString> names; // by the name folded to lower case
    for (const QString& next :
         {QStringLiteral("SELECT min(EmployeeID) FROM OrderDetails WHERE EmployeeID > ?"),
          QStringLiteral("SELECT min(EmployeeID) FROM OrderDetails2 WHERE EmployeeID > ?")}) {
        QString after = QStringLiteral("");
        for (;;) {
            const Result<QVariant> name = ReadValue(GetConnection(), {next, {after}});
            if (!name)
                return Failure{name.error()};
            // min() over no line is null, read as a null text.
            const QString found = name.value().toString();
            if (found.isNull())
                break;
            after = found;
            names.insert(after.toCaseFolded(), after);
        }
    }
    return names.values();
}

} // namespace braidmere
