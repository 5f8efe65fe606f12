/*
 * Gives each object the token whose expiry empties its Ptrs, and throws for empty references.
 */
#include "engine/Object.h"

namespace trackside::engine {

Object::Object() : life_(std::make_shared<char>(0)) {}
Object::~Object() = default;

void ThrowMissingReference(const char* typeName) {
    throw MissingReferenceError(std::string("missing reference to ") + typeName);
}

}  // namespace trackside::engine
