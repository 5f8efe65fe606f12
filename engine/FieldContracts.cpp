/*
 * Walks an object's reflected fields and adds a line of text for each broken contract, going on
 * after a problem so that one pass reports them all. CheckFieldContracts starts at the object's
 * own type, and CheckFields calls itself for records held in fields, lengthening the owner text at
 * each level.
 */
#include "engine/FieldContracts.h"

#include <charconv>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {
namespace {

// Float fields print as floats: 0.1f reads "0.1", not its double expansion.
std::string NumberText(double v) {
    // The longest shortest-form double, such as -2.2250738585072014e-308, takes 24 characters.
    char buf[32];
    const auto asFloat = static_cast<float>(v);
    const auto end = static_cast<double>(asFloat) == v
                         ? std::to_chars(buf, buf + sizeof buf, asFloat).ptr
                         : std::to_chars(buf, buf + sizeof buf, v).ptr;
    return std::string(buf, end);
}

void CheckFields(const TypeInfo& type, const void* self, const std::string& filePlace,
                 const std::string& owner, std::vector<std::string>& problems) {
    for (const FieldInfo* f : type.AllFields()) {
        const std::string field = owner + "." + f->name;
        if (f->required && f->empty && f->empty(self))
            problems.push_back(filePlace + " (" + field + "): required reference is empty");
        if (f->hasRange && f->number) {
            const double v = f->number(self);
            // Asking for "not inside" also reports NaN, which fails both comparisons. The bounds
            // themselves pass.
            if (!(v >= f->min && v <= f->max))
                problems.push_back(filePlace + " (" + field + "): value " + NumberText(v) +
                                   " is outside " + RangeText(*f));
        }
        if (!f->record) continue;
        // A null record ends the loop, so single records and lists share it; a list entry reads
        // like "Type.field[2].inner".
        for (size_t i = 0; const void* record = f->record(self, i); ++i) {
            CheckFields(f->recordType(), record, filePlace,
                        f->recordList ? field + "[" + std::to_string(i) + "]" : field, problems);
        }
    }
}

}  // namespace

std::string RangeText(const FieldInfo& field) {
    return NumberText(field.min) + ".." + NumberText(field.max);
}

void CheckFieldContracts(const Object& object, const std::string& filePlace,
                         std::vector<std::string>& problems) {
    // Field accessors take objects as Object*, like the loader's reads.
    CheckFields(object.GetType(), static_cast<const Object*>(&object), filePlace,
                object.GetType().Name(), problems);
}

}  // namespace trackside::engine
