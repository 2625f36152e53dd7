// Not built yet: the developer sheet sync.
#include "localisation/localisation.h"

namespace game {

void TranslationParse(double, const std::string&) {}
void TranslationParseKeyData(const std::string&) {}

}  // namespace game
