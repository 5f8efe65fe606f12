/*
 * Holds the process-wide level reader in a function-local static, created empty on first use and
 * replaced by each set.
 */
#include "engine/LevelFiles.h"

namespace trackside::engine {

namespace {
LevelFileReader& Reader() {
    static LevelFileReader reader;
    return reader;
}
}  // namespace

void SetLevelFileReader(LevelFileReader reader) {
    Reader() = std::move(reader);
}

const LevelFileReader& GetLevelFileReader() {
    return Reader();
}

}  // namespace trackside::engine
