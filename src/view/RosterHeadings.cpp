/*
 * Peels a column's machine name from both ends, first the "_last" suffix and then the "armor_"
 * prefix, looks up what remains and wraps the marked level around the result.
 */
#include "view/RosterHeadings.h"

namespace mr {

std::string RosterHeading(std::string_view column, const TTextTable& texts) {
    constexpr std::string_view last = "_last", armor = "armor_";
    std::string_view base = column;
    const bool atLast = base.size() > last.size() && base.ends_with(last);
    if (atLast) base.remove_suffix(last.size());
    std::string head;
    if (base.starts_with(armor)) {
        head = texts.Format("SpalteRuestungGegen", {std::string(base.substr(armor.size()))});
    } else {
        const std::string key = "Spalte_" + std::string(base);
        // Hands back the whole name, suffix included: an unknown "foo_last" stays "foo_last".
        if (texts.Items.find(key) == texts.Items.end()) return std::string(column);
        head = texts(key);
    }
    return atLast ? texts.Format("SpalteLetztesLevel", {head}) : head;
}

}  // namespace mr
