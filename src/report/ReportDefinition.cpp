/*
 * Changes a report's items and bands at run time by their given names. Each item setter passes
 * changeItems a lambda that changes only its own kinds of item and returns whether it did.
 * changeItems walks the bands in sections() order and changes every item of that name, not just
 * the first. changed() turns the result into success, or into a failure that names the report, the
 * kind and the name. Band changes go through section(), which returns the first band of that name.
 */
#include "report/ReportDefinition.h"

namespace braidmere {

namespace {

// Calls change(item) for every item of that name that the visitor accepts; true when one accepted.
template <class Change>
bool changeItems(ReportDefinition& definition, QStringView name, Change change) {
    bool found = false;
    // An empty name returns false before the walk, so one call can never change every unnamed item
    // at once.
    if (name.isEmpty())
        return false;
    for (ReportSection* section : definition.sections()) {
        for (ReportItem& item : section->items) {
            std::visit(
                [&](auto& concrete) {
                    // The name is matched before change runs, so change sees only items of that
                    // name; && skips change on a mismatch, and found stays true once any call
                    // accepts.
                    if (concrete.name.compare(name, Qt::CaseInsensitive) == 0 && change(concrete))
                        found = true;
                },
                item);
        }
    }
    return found;
}

// What a change by a name that nothing of the kind bears says.
Result<void> changed(bool found, const ReportDefinition& definition, const char* kind, QStringView name) {
    if (found)
        return success();
    // A report without a given name is named by its title in the message.
    const QString report = definition.name.isEmpty() ? definition.title : definition.name;
    return Failure{QStringLiteral("The report \"%1\" has no %2 named \"%3\".")
                       .arg(report, QLatin1String(kind), name.toString())};
}

} // namespace

// The pointers point into this definition and into the groups vector, so they last only while
// groups is not resized. With groups A then B the order is report header, page header, A.header,
// B.header, detail, B.footer, A.footer, page footer, report footer.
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

Result<void> ReportDefinition::setCaption(QStringView itemName, const QString& caption) {
    const bool found = changeItems(*this, itemName, [&](auto& item) {
        // Other kinds of item fall through to false, so a Field named "Total" makes
        // setCaption("Total", …) fail with no label named "Total".
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, rpt::Label>) {
            item.caption = caption;
            return true;
        }
        return false;
    });
    return changed(found, *this, "label", itemName);
}

Result<void> ReportDefinition::setDataField(QStringView itemName, const QString& field) {
    const bool found = changeItems(*this, itemName, [&](auto& item) {
        using T = std::decay_t<decltype(item)>;
        // Field and Function both carry a field member, so either can be rebound.
        if constexpr (std::is_same_v<T, rpt::Field> || std::is_same_v<T, rpt::Function>) {
            item.field = field;
            return true;
        }
        return false;
    });
    return changed(found, *this, "field", itemName);
}

Result<void> ReportDefinition::setItemVisible(QStringView itemName, bool visible) {
    const bool found = changeItems(*this, itemName, [&](auto& item) {
        // Every kind of item has visible, so every item of that name accepts.
        item.visible = visible;
        return true;
    });
    return changed(found, *this, "item", itemName);
}

Result<void> ReportDefinition::setPicture(QStringView itemName, const QImage& image) {
    const bool found = changeItems(*this, itemName, [&](auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, rpt::Picture>) {
            item.image = image;
            return true;
        }
        return false;
    });
    return changed(found, *this, "picture", itemName);
}

ReportSection* ReportDefinition::section(QStringView sectionName) {
    for (ReportSection* s : sections()) {
        // Unnamed bands are skipped, so an empty name never matches; the first match in print
        // order wins.
        if (!s->name.isEmpty() && s->name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return s;
    }
    return nullptr;
}

Result<void> ReportDefinition::setSectionVisible(QStringView sectionName, bool visible) {
    ReportSection* s = section(sectionName);
    if (s)
        s->visible = visible;
    return changed(s != nullptr, *this, "band", sectionName);
}

} // namespace braidmere
