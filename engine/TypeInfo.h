#pragma once
// Run-time type descriptions: every component, asset and record type declares its fields and
// invokable methods once (in its source file, see engine/Reflect.h). The scene loader, the
// callback lists, calls scheduled by name and the scenario runner all go through these.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Object.h"

namespace trackside::engine {

template <class C>
class TypeBuilder;
class LoadContext;
class WriteContext;
struct ValueCodec;

enum class TypeKind { Component, Asset, Record };

// An argument of an invokable method, from scene data or code.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ptr<Object>>;

enum class ArgKind { None, Bool, Int, Float, String, Reference };

struct FieldInfo {
    std::string name;
    // Asked lazily: a type may hold references to itself.
    std::string (*typeName)() = nullptr;
    // `self` is an Object* for component and asset types, the record itself for records.
    void read(void* self, const nlohmann::json& value, LoadContext& ctx) const;
    nlohmann::json write(const void* self, WriteContext& ctx) const;
    // The field inside `self`, and how its type reads and writes (engine/Reflect.h).
    std::function<void*(void* self)> address;
    const ValueCodec* codec = nullptr;
    // The field's contract, for the reference and for checks after a load.
    std::string doc;  // one line: meaning, unit or range
    bool hasRange = false;
    double min = 0.0, max = 0.0;
    bool required = false;  // a reference the behaviour cannot work without
    // What the checks read; each is set only for fields of its kind. `self` as for read.
    std::function<double(const void* self)> number;  // int and float fields
    std::function<bool(const void* self)> empty;     // references
    // Record fields: the record, or the i-th of a list of them (`recordList`); null past the end.
    const TypeInfo& (*recordType)() = nullptr;
    bool recordList = false;
    std::function<const void*(const void* self, size_t i)> record;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    // For references: the expected type (nullptr: any object); asked lazily like typeName.
    const TypeInfo& (*argType)() = nullptr;
    std::function<void(Object& self, const Value& arg)> invoke;
};

class TypeInfo {
  public:
    TypeInfo(std::string name, TypeKind kind, const TypeInfo* base);

    const std::string& Name() const { return name_; }
    TypeKind Kind() const { return kind_; }
    const TypeInfo* Base() const { return base_; }
    bool IsA(const TypeInfo& other) const;
    bool IsAbstract() const { return !factory_; }

    // Own fields and methods first, then the base's.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;
    std::vector<const FieldInfo*> AllFields() const;
    std::vector<const MethodInfo*> AllMethods() const;

    // A new instance (components and assets only); nullptr for abstract types.
    std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }

    // Filled by TypeBuilder.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::function<std::unique_ptr<Object>()> factory_;
    // Runs after the loader filled the fields (the "when added in the editor" defaults hook
    // is the constructor; this one lets a type check or derive state from loaded fields).
    std::function<void(Object&)> afterLoad;

  private:
    std::string name_;
    TypeKind kind_;
    const TypeInfo* base_;
};

class TypeRegistry {
  public:
    static TypeRegistry& Instance();
    void Add(const TypeInfo* type);
    const TypeInfo* Find(std::string_view name) const;
    std::vector<const TypeInfo*> All() const;

  private:
    std::vector<const TypeInfo*> types_;
};

}  // namespace trackside::engine

// In a class declaration: declares the reflection hooks. The matching TRACKSIDE_TYPE in the
// source file defines them.
#define TRACKSIDE_REFLECTED(Class)                                        \
  public:                                                                 \
    static const ::trackside::engine::TypeInfo& StaticType();             \
    const ::trackside::engine::TypeInfo& GetType() const override {       \
        return StaticType();                                              \
    }                                                                     \
    static void DescribeType(::trackside::engine::TypeBuilder<Class>& t); \
                                                                          \
  private:

// For plain records (no Object base): no virtual GetType.
#define TRACKSIDE_RECORD(Class)                                           \
  public:                                                                 \
    static const ::trackside::engine::TypeInfo& StaticType();             \
    static void DescribeType(::trackside::engine::TypeBuilder<Class>& t); \
                                                                          \
  private:
