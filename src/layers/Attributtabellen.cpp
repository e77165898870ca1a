#include "layers/Attributtabellen.h"

#include <array>

#include "dxf/Layerwerte.h"
#include "layers/Blanks.h"
#include "layers/Codenummer.h"

namespace valdrome {

namespace {

struct Zeile {
    std::string_view code;
    std::string_view wert;
};

// A table's values by code number, -15 to 15, empty where it has no row: a run
// looks up three codes a layer, each in one step.
constexpr std::size_t codenummern = 2 * hoechsteCodenummer + 1;
using Wertindex = std::array<std::string_view, codenummern>;

constexpr std::size_t stelle(int codenummer) {
    return static_cast<std::size_t>(codenummer + hoechsteCodenummer);
}

template <std::size_t N>
constexpr Wertindex nachNummer(const std::array<Zeile, N>& tabelle) {
    Wertindex index{};
    for (const Zeile& zeile : tabelle) index[stelle(codenummer(zeile.code))] = zeile.wert;
    return index;
}

// The index stands for the table only while every row has a code that
// codenummer knows, written as it counts it, and no two rows the same one.
template <std::size_t N>
constexpr bool nachNummerAuffindbar(const std::array<Zeile, N>& tabelle) {
    std::array<bool, codenummern> belegt{};
    for (const Zeile& zeile : tabelle) {
        const int nummer = codenummer(zeile.code);
        if (nummer == 0 || ohneBlanks(zeile.code) != zeile.code || zeile.wert.empty() ||
            belegt[stelle(nummer)]) {
            return false;
        }
        belegt[stelle(nummer)] = true;
    }
    return true;
}

std::string_view nachschlagen(const Wertindex& index, std::string_view standard,
                              std::string_view code) {
    const int nummer = codenummer(code);
    const std::string_view wert = nummer == 0 ? std::string_view{} : index[stelle(nummer)];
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

static_assert(nachNummerAuffindbar(stifte) && nachNummerAuffindbar(striche) &&
              nachNummerAuffindbar(farben));

constexpr Wertindex stiftwerte = nachNummer(stifte);
constexpr Wertindex strichwerte = nachNummer(striche);
constexpr Wertindex farbwerte = nachNummer(farben);

}  // namespace

std::string_view Stift(std::string_view strStift) {
    return nachschlagen(stiftwerte, stiftStandard, strStift);
}

std::string_view Strich(std::string_view strStrich) {
    return nachschlagen(strichwerte, dxf::standardLinientyp, strStrich);
}

std::string_view Farbe(std::string_view strFarbe) {
    return nachschlagen(farbwerte, dxf::standardFarbe, strFarbe);
}

}  // namespace valdrome
