/*
 * Joins the entries into text, adding the line break before each entry but the first; keys and
 * values go in unescaped.
 */
#include "framework/tindral/framework/Config.h"

namespace Quarnel::Tindral::Framework {

std::string Config::ToString() const {
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i > 0) out += '\n';
        out += data[i].key;
        out += '=';
        out += data[i].value;
    }
    return out;
}

}  // namespace Quarnel::Tindral::Framework
