#include "view/RosterHeadings.h"

#include <array>

namespace mr {

namespace {

struct THeading {
    std::string_view Column, Deutsch, English;
};

constexpr std::array<THeading, 22> Headings{{
    {"object", "Objekt", "Object"},
    {"in_game_name", "Name im Spiel", "In-game name"},
    {"category", "Kategorie", "Category"},
    {"faction", "Volk", "Faction"},
    {"members", "Anzahl", "Members"},
    {"cost", "Kosten", "Cost"},
    {"build_time", "Bauzeit (s)", "Build time (s)"},
    {"command_points", "CP", "CP"},
    {"health", "Leben", "Health"},
    {"armor", "Rüstung", "Armor"},
    {"speed", "Geschwindigkeit", "Speed"},
    {"weapon", "Waffe", "Weapon"},
    {"main_damage_type", "Schadensart", "Damage type"},
    {"damage", "Schaden", "Damage"},
    {"attack_duration", "Angriffsdauer (ms)", "Attack duration (ms)"},
    {"range", "Reichweite", "Range"},
    {"damage_rate_member", "Schaden je s (Mitglied)", "Damage per s (member)"},
    {"damage_rate_total", "Schaden je s (alle)", "Damage per s (all)"},
    {"note", "Hinweis", "Note"},
    {"income", "Einkommen", "Income"},
    {"life_time", "Lebensdauer", "Life time"},
    {"crush_damage", "Überreitschaden", "Crush damage"},
}};

}  // namespace

std::string RosterHeading(std::string_view column, bool deutsch) {
    constexpr std::string_view last = "_last";
    std::string_view base = column;
    const bool atLast = base.size() > last.size() && base.ends_with(last);
    if (atLast) base.remove_suffix(last.size());
    std::string head;
    if (base.starts_with("armor_")) {
        head = std::string(deutsch ? "Rüstung " : "Armor ") + std::string(base.substr(6));
    } else {
        for (const THeading& h : Headings)
            if (h.Column == base) head = deutsch ? h.Deutsch : h.English;
        if (head.empty()) return std::string(column);
    }
    if (atLast) head += deutsch ? " (letztes Level)" : " (last level)";
    return head;
}

}  // namespace mr
