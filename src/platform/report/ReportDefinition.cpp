/*
 * Finds report items and sections by name, ignoring case, and changes them. sections() lists every
 * section in print order. changeItems walks those sections and passes each item whose name matches
 * to a setter's lambda, and the lambda's if constexpr decides which item kinds accept the change.
 * Every item with that name is offered the change, not only the first one.
 */
#include "platform/report/ReportDefinition.h"

namespace braidmere {

namespace {

// Calls change(item) for every item of that name that the visitor accepts; true when one accepted.
template <class Change>
bool changeItems(ReportDefinition& definition, QStringView name, Change change) {
    bool found = false;
    // An empty name matches no item.
    if (name.isEmpty())
        return false;
    for (ReportSection* section : definition.sections()) {
        for (ReportItem& item : section->items) {
            std::visit(
                [&](auto& concrete) {
                    // change runs only on matching names. Once any item accepts, found stays true,
                    // even when later matches refuse.
                    if (concrete.name.compare(name, Qt::CaseInsensitive) == 0 && change(concrete))
                        found = true;
                },
                item);
        }
    }
    return found;
}

} // namespace

// Group headers go outermost first and their footers innermost first, so groups nest around the
// detail. The pointers into groups stay valid only while groups is not resized.
std::vector<ReportSection*> ReportDefinition::sections() {
    std::vector<ReportSection*> list{&reportHeader, &pageHeader};
    for (ReportGroup& group : groups)
        list.push_back(&group.header);
    list.push_back(&detail);
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        list.push_back(&it->footer);
    list.push_back(&pageFooter);
    list.push_back(&reportFooter);
    return list;
}

bool ReportDefinition::setCaption(QStringView itemName, const QString& caption) {
    return changeItems(*this, itemName, [&](auto& item) {
        // Other kinds with the same name return false, so they neither change nor count as found.
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, rpt::Label>) {
            item.caption = caption;
            return true;
        }
        return false;
    });
}

bool ReportDefinition::setDataField(QStringView itemName, const QString& field) {
    return changeItems(*this, itemName, [&](auto& item) {
        using T = std::decay_t<decltype(item)>;
        if constexpr (std::is_same_v<T, rpt::Field> || std::is_same_v<T, rpt::Function>) {
            item.field = field;
            return true;
        }
        return false;
    });
}

bool ReportDefinition::setItemVisible(QStringView itemName, bool visible) {
    return changeItems(*this, itemName, [&](auto& item) {
        // Applies to every item kind, so any item with the name makes the call succeed.
        item.visible = visible;
        return true;
    });
}

bool ReportDefinition::setPicture(QStringView itemName, const QImage& image) {
    return changeItems(*this, itemName, [&](auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, rpt::Picture>) {
            item.image = image;
            return true;
        }
        return false;
    });
}

// Returns the first match in print order. Unnamed sections never match, so an empty name gives
// null.
ReportSection* ReportDefinition::section(QStringView sectionName) {
    for (ReportSection* s : sections()) {
        if (!s->name.isEmpty() && s->name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return s;
    }
    return nullptr;
}

bool ReportDefinition::setSectionVisible(QStringView sectionName, bool visible) {
    ReportSection* s = section(sectionName);
    // Fails when no section has the name, and changes nothing.
    if (!s)
        return false;
    s->visible = visible;
    return true;
}

} // namespace braidmere
