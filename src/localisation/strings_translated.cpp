// The translated tables ship as data files, "strings/" + upper-case id + ".txt"
// in the table file format; each builder reads its own.
#include <optional>

#include "core/core.h"
#include "engine/files.h"
#include "localisation/localisation.h"

namespace game {

namespace {
StringTable BundledTable(const char* upperId) {
    const std::string path = std::string("strings/") + upperId + ".txt";
    std::optional<std::string> text = eng::files::ReadBundled(path);
    if (!text) {
        // The language then shows English throughout.
        Log("Missing string table: " + path);
        return {};
    }
    return TranslationParseTable(*text);
}
}  // namespace

StringTable StringsPTBR() { return BundledTable("PTBR"); }
StringTable StringsESES() { return BundledTable("ESES"); }
StringTable StringsDE() { return BundledTable("DE"); }
StringTable StringsFR() { return BundledTable("FR"); }
StringTable StringsIT() { return BundledTable("IT"); }
StringTable StringsLT() { return BundledTable("LT"); }

}  // namespace game
