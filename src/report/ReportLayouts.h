#pragma once

#include "report/ReportDefinition.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace braidmere {

// The data reports' layouts by their given names. The folders that design reports add theirs when the
// program starts, so that a caller that knows a report only by its name (the reports menu) can tell
// whether it is built yet and get a fresh copy to bind and show.
class ReportLayouts {
public:
    using Make = std::function<ReportDefinition()>;

    static ReportLayouts& instance();

    // Adds or replaces the layout of that name.
    void add(const QString& name, Make make);
    bool has(const QString& name) const;
    QStringList names() const;
    // A fresh copy of the layout, free to be changed before it is shown (captions, visible bands);
    // nothing for a name no folder has added.
    std::optional<ReportDefinition> make(const QString& name) const;

    // Forgets every layout (tests).
    void clear() { m_layouts.clear(); }

private:
    QHash<QString, Make> m_layouts;
};

} // namespace braidmere
