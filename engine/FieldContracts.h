#pragma once
// The checks of the field contracts after a file loads: a required reference left empty, a number
// outside its range. Each problem is one line, "FILE: PLACE (Type.field): problem", where PLACE
// is the object's path, "$template/path" inside a template, or "@Asset".
#include <string>
#include <vector>

namespace trackside::engine {

class Object;
struct FieldInfo;

// A ranged field's range as the checks and the type reference print it, e.g. "0..100".
std::string RangeText(const FieldInfo& field);

// Appends a line for each broken contract of the object's fields (and of the records they hold).
void CheckFieldContracts(const Object& object, const std::string& filePlace,
                         std::vector<std::string>& problems);

}  // namespace trackside::engine
