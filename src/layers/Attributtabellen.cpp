#include "layers/Attributtabellen.h"

#include <array>
#include <span>

#include "dxf/Layerwerte.h"
#include "layers/Codenummer.h"

namespace valdrome {

namespace {

struct Zeile {
    std::string_view code;
    std::string_view wert;
};

// A table's values by the number of their code (layers/Codenummer.h), -15 to
// 15 from its start, empty where no row has that code. Comparing the code
// with row after row made a conversion of 28,671 layers (bench/, built-in
// tables) take 6% more instructions (callgrind).
using Nummernindex = std::array<std::string_view, 2 * hoechsteCodenummer + 1>;

constexpr Nummernindex nachNummer(std::span<const Zeile> tabelle) {
    Nummernindex index{};
    for (const Zeile& zeile : tabelle) {
        const int nummer = codenummer(zeile.code);
        // Only a code with a number selects anything, and each row its own.
        if (nummer == 0 || !index[static_cast<std::size_t>(nummer + hoechsteCodenummer)].empty()) {
            throw "a row whose code selects nothing or another row's";
        }
        index[static_cast<std::size_t>(nummer + hoechsteCodenummer)] = zeile.wert;
    }
    return index;
}

// The row whose code is the given one, blanks at both ends aside, else the
// table's default.
std::string_view nachschlagen(const Nummernindex& index, std::string_view standard,
                              std::string_view code) {
    const std::string_view wert =
        index[static_cast<std::size_t>(codenummer(code) + hoechsteCodenummer)];
    return wert.empty() ? standard : wert;
}

namespace linientyp = dxf::linientyp;

// The lineweight of pen 3, also for every pen the table does not list.
constexpr std::string_view stiftStandard = "25";

constexpr auto stifte = std::to_array<Zeile>({
    {"1", "13"},
    {"2", "18"},
    {"3", "25"},
    {"4", "35"},
    {"5", "50"},
    {"6", "70"},
    {"7", "100"},
    {"8", "140"},
});

constexpr auto striche = std::to_array<Zeile>({
    {"1", linientyp::continuous},
    {"2", linientyp::iso02},
    {"3", linientyp::iso03},
    {"4", linientyp::iso04},
    {"5", linientyp::iso05},
    {"6", linientyp::iso06},
    {"7", linientyp::iso07},
    {"8", linientyp::iso08},
    {"9", linientyp::iso09},
    {"10", linientyp::iso10},
    {"11", linientyp::iso11},
    {"12", linientyp::iso12},
    {"13", linientyp::iso13},
    {"14", linientyp::iso14},
    {"15", linientyp::iso15},
});

constexpr auto farben = std::to_array<Zeile>({
    {"1", "7"},     {"-1", "250"},
    {"2", "2"},     {"-2", "54"},
    {"3", "4"},     {"-3", "134"},
    {"4", "100"},   {"-4", "84"},
    {"5", "220"},   {"-5", "212"},
    {"6", "240"},   {"-6", "242"},
    {"7", "180"},   {"-7", "148"},
    {"8", "40"},    {"-8", "24"},
    {"9", "41"},    {"-9", "9"},
    {"10", "51"},   {"-10", "62"},
    {"11", "52"},   {"-11", "55"},
    {"12", "32"},   {"-12", "35"},
    {"13", "22"},   {"-13", "25"},
    {"14", "34"},   {"-14", "15"},
    {"15", "202"},  {"-15", "176"},
});

constexpr Nummernindex stiftindex = nachNummer(stifte);
constexpr Nummernindex strichindex = nachNummer(striche);
constexpr Nummernindex farbindex = nachNummer(farben);

}  // namespace

std::string_view Stift(std::string_view strStift) {
    return nachschlagen(stiftindex, stiftStandard, strStift);
}

std::string_view Strich(std::string_view strStrich) {
    return nachschlagen(strichindex, dxf::standardLinientyp, strStrich);
}

std::string_view Farbe(std::string_view strFarbe) {
    return nachschlagen(farbindex, dxf::standardFarbe, strFarbe);
}

}  // namespace valdrome
