#pragma once

#include <string>
#include <string_view>

namespace valdrome {

// Which of a layer's two names its layer name is made of: the short name, the
// long name, or both as Allplan's own DWG and DXF export joins them when told
// to name layers by "Kurz-/Langname": the short name filled with "_" to 10
// characters, "_", then the long name ("KO_ALL01___Allgemein01").
enum class Namensart : unsigned char { Kurzname, Langname, KurzUndLangname };

// How the layer names of a run are built: which name or both, and which group
// names stand before it.
struct Namensbildung {
    Namensart art = Namensart::Langname;
    bool ebene1 = false;  // the current level-1 group name first
    bool ebene2 = false;  // then the current level-2 group name

    bool operator==(const Namensbildung&) const = default;
};

// The width that the short name is filled to with "_" before the "_" and the
// long name of a "Kurz-/Langname".
inline constexpr std::size_t kurznamenbreite = 10;

// The name under which a layer record is written: the group names that the
// way asks for, then the layer's own name (or both), joined by hyphens. The
// hyphen stands even after an empty group name. Built into layername, whose
// memory serves again for the next record.
void Layername(const Namensbildung& bildung, std::string_view nameEbene1,
               std::string_view nameEbene2, std::string_view kurzname, std::string_view langname,
               std::string& layername);

// The same name as a view: of the layer's own name where the way takes that
// alone, else of layername, built there as Layername builds it. Copying the
// name for every record made a conversion of 28,671 layers (bench/, built-in
// tables) take 2.5% more instructions (callgrind).
std::string_view geschriebenerName(const Namensbildung& bildung, std::string_view nameEbene1,
                                   std::string_view nameEbene2, std::string_view kurzname,
                                   std::string_view langname, std::string& layername);

// The name that the layer name is not made of, which is the layer's
// description; none (empty) when both are in it.
std::string_view andererName(Namensart art, std::string_view kurzname, std::string_view langname);

// Whether a layer name leaves a name for the description.
constexpr bool hatAnderenNamen(Namensart art) { return art != Namensart::KurzUndLangname; }

}  // namespace valdrome
