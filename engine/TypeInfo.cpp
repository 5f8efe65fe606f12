#include "engine/TypeInfo.h"

#include "engine/Reflect.h"

namespace trackside::engine {

TypeInfo::TypeInfo(std::string name, TypeKind kind, const TypeInfo* base)
    : name_(std::move(name)), kind_(kind), base_(base) {}

bool TypeInfo::IsA(const TypeInfo& other) const {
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
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const TypeInfo* type) {
    if (!Find(type->Name())) types_.push_back(type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    for (const TypeInfo* t : types_)
        if (t->Name() == name) return t;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() const { return types_; }

void ThrowWrongType(const char* expected, const nlohmann::json& got) {
    std::string text = got.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    throw FieldError(std::string("expected ") + expected + ", got " + text);
}

void ReadRecordFields(const TypeInfo& type, void* self, const nlohmann::json& value, LoadContext& ctx) {
    if (!value.is_object()) ThrowWrongType("an object", value);
    for (const auto& [key, v] : value.items()) {
        const FieldInfo* f = type.FindField(key);
        if (!f) {
            FieldError e("unknown field \"" + key + "\" of " + type.Name());
            e.Prepend("/" + key);
            throw e;
        }
        try {
            f->read(self, v, ctx);
        } catch (FieldError& e) {
            e.Prepend("/" + key);
            throw;
        }
    }
}

nlohmann::json WriteRecordFields(const TypeInfo& type, const void* self, WriteContext& ctx) {
    auto out = nlohmann::json::object();
    for (const FieldInfo* f : type.AllFields()) out[f->name] = f->write(self, ctx);
    return out;
}

}  // namespace trackside::engine
