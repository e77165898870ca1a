/*
 * Builds the name a layer record is written under from the group names and the layer's short and
 * long names, and gives the name that is left over for the description.
 */
#include "umwandlung/Layername.h"

namespace valdrome {

void Layername(const Namensbildung& bildung, std::string_view nameEbene1,
               std::string_view nameEbene2, std::string_view kurzname, std::string_view langname,
               std::string& layername) {
    layername.clear();
    // Grown at most once: the prefixes, the hyphens, both names and the fill.
    layername.reserve(nameEbene1.size() + nameEbene2.size() + kurzname.size() + langname.size() +
                      kurznamenbreite + 3);
    if (bildung.ebene1) (layername += nameEbene1) += '-';
    if (bildung.ebene2) (layername += nameEbene2) += '-';
    switch (bildung.art) {
        case Namensart::Kurzname: layername += kurzname; break;
        case Namensart::Langname: layername += langname; break;
        case Namensart::KurzUndLangname:
            layername += kurzname;
            // A short name of kurznamenbreite characters or more gets no fill, only the single "_"
            // before the long name, so the short-name column no longer lines up.
            if (kurzname.size() < kurznamenbreite) {
                layername.append(kurznamenbreite - kurzname.size(), '_');
            }
            (layername += '_') += langname;
            break;
    }
}

std::string_view geschriebenerName(const Namensbildung& bildung, std::string_view nameEbene1,
                                   std::string_view nameEbene2, std::string_view kurzname,
                                   std::string_view langname, std::string& layername) {
    // With no prefix and one name, the result is a view of that name itself and nothing is copied;
    // in every other case it is a view of layername, valid until layername changes.
    if (!bildung.ebene1 && !bildung.ebene2) {
        if (bildung.art == Namensart::Langname) return langname;
        if (bildung.art == Namensart::Kurzname) return kurzname;
    }
    Layername(bildung, nameEbene1, nameEbene2, kurzname, langname, layername);
    return layername;
}

std::string_view andererName(Namensart art, std::string_view kurzname, std::string_view langname) {
    switch (art) {
        case Namensart::Kurzname: return langname;
        case Namensart::Langname: return kurzname;
        case Namensart::KurzUndLangname: break;
    }
    return {};
}

}  // namespace valdrome
