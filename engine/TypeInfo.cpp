/*
 * Answers questions about described types by walking from a type up through its bases, and keeps
 * the registry that finds types by name. Lookups return the first match on that walk, so a derived
 * type's field or method hides one of the same name in a base.
 */
#include "engine/TypeInfo.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TypeInfo::TypeInfo(std::string name, TypeKind kind, const TypeInfo* base)
    : name_(std::move(name)), kind_(kind), base_(base) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, so each type must have exactly one TypeInfo.
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& f : t->fields)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& m : t->methods)
            if (m.name == name) return &m;
    return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& f : t->fields) out.push_back(&f);
    return out;
}

std::vector<const MethodInfo*> TypeInfo::AllMethods() const {
    std::vector<const MethodInfo*> out;
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const auto& m : t->methods) out.push_back(&m);
    return out;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on first use, so static initializers in other source files can already register with
    // it.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo* type) {
    // The first type under a name stays; a later one is ignored.
    if (!Find(type->Name())) types_.push_back(type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const TypeInfo* t : types_)
        if (t->Name() == name) return t;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    return types_;
}

}  // namespace trackside::engine
