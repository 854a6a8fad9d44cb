/*
 * Keeps a process-wide table of named layout factories. add stores or replaces a factory, and make
 * runs it to hand back a new definition.
 */
#include "report/ReportLayouts.h"

namespace braidmere {

ReportLayouts& ReportLayouts::instance() {
    static ReportLayouts layouts;
    return layouts;
}

void ReportLayouts::add(const QString& name, Make make) {
    m_layouts.insert(name, std::move(make));
}

bool ReportLayouts::has(const QString& name) const {
    return m_layouts.contains(name);
}

QStringList ReportLayouts::names() const {
    QStringList all = m_layouts.keys();
    // QHash keys come in no set order, so they are sorted to give a stable list.
    all.sort();
    return all;
}

std::optional<ReportDefinition> ReportLayouts::make(const QString& name) const {
    const auto it = m_layouts.constFind(name);
    if (it == m_layouts.constEnd())
        return std::nullopt;
    ReportDefinition definition = (*it)();
    // A layout that leaves its name empty takes the name it was added under, so the setters'
    // failure messages name it.
    if (definition.name.isEmpty())
        definition.name = name;
    return definition;
}

} // namespace braidmere
