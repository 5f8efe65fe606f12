#pragma once
// Declaring a type's fields and methods: include this in the source file of a reflected class.
//
//   TRACKSIDE_TYPE(GameEventListenerCallbacks, GameEventListenerMB) {
//       t.Field("toInvokeOnRaise", &GameEventListenerCallbacks::toInvokeOnRaise)
//           .Doc("called when the channel is raised");
//       t.Field("delay", &GameEventListenerCallbacks::delay).Doc("seconds before the
//       call").Range(0, 60); t.Field("target", &GameEventListenerCallbacks::target).Required();
//       t.Method("DelayedAction", &GameEventListenerCallbacks::DelayedAction);
//   }
//
// A field's contract: Doc (one line: meaning, unit or range), Range (numbers), Required
// (references the behaviour cannot work without).
//
// Field values are read from and written to scene-file JSON by the type's ValueCodec, whose
// functions are compiled once in the engine (engine/Codecs.cpp); this header stays free of the
// JSON library so that declaring a type costs little to compile. A type with its own scene-file
// form specialises Codec<T> with Name() and Get() and defines Get() out of line
// (spline/SplineCodecs.cpp shows how, engine/Codecs.h has the helpers).
#include <cstddef>
#include <glm/fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

class Asset;
class CallbackListBase;
class Component;
class GameObject;
class Template;
template <class... A>
class Callbacks;

template <class E>
concept NamedEnum = std::is_enum_v<E> && EnumNames<E>::defined;

template <class T>
struct Codec;

template <class T>
concept HasCodec = requires {
    Codec<T>::Name();
};

// Records: plain structs with TRACKSIDE_RECORD.
template <class T>
concept ReflectedRecord = requires {
    { T::StaticType() } -> std::same_as<const TypeInfo&>;
}
&&!std::is_base_of_v<Object, T>;

// How values of one field type read from and write to scene files. `value` points at the
// field itself. The members after read and write are what the shared codecs of a kind (lists,
// enumerations, references, records, callback lists) need to know of the concrete type.
struct ValueCodec {
    void (*read)(const ValueCodec& codec, void* value, const nlohmann::json& in,
                 LoadContext& ctx) = nullptr;
    void (*write)(const ValueCodec& codec, const void* value, nlohmann::json& out,
                  WriteContext& ctx) = nullptr;
    // Lists.
    const ValueCodec& (*element)() = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;
    // Enumerations.
    std::span<const std::string_view> (*names)() = nullptr;
    long long (*getInt)(const void* value) = nullptr;
    void (*setInt)(void* value, long long n) = nullptr;
    // References to assets and components, and records.
    const TypeInfo& (*type)() = nullptr;
    const Object* (*getObject)(const void* value) = nullptr;
    void (*setObject)(void* value, Object* object) = nullptr;
    // Callback lists.
    CallbackListBase* (*callbacks)(void* value) = nullptr;
};

// The shared codecs of each kind, filled with the concrete type's accessors.
ValueCodec MakeEnumCodec(std::span<const std::string_view> (*names)(),
                         long long (*getInt)(const void*), void (*setInt)(void*, long long));
ValueCodec MakeAssetReferenceCodec(const TypeInfo& (*type)(),
                                   const Object* (*getObject)(const void*),
                                   void (*setObject)(void*, Object*));
ValueCodec MakeComponentReferenceCodec(const TypeInfo& (*type)(),
                                       const Object* (*getObject)(const void*),
                                       void (*setObject)(void*, Object*));
ValueCodec MakeListCodec(const ValueCodec& (*element)(), std::size_t (*size)(const void*),
                         void (*resize)(void*, std::size_t), void* (*at)(void*, std::size_t));
ValueCodec MakeRecordCodec(const TypeInfo& (*type)());
ValueCodec MakeCallbacksCodec(CallbackListBase* (*callbacks)(void*));

template <>
struct Codec<bool> {
    static std::string Name() { return "bool"; }
    static const ValueCodec& Get();
};

template <>
struct Codec<int> {
    static std::string Name() { return "int"; }
    static const ValueCodec& Get();
};

template <>
struct Codec<float> {
    static std::string Name() { return "float"; }
    static const ValueCodec& Get();
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "string"; }
    static const ValueCodec& Get();
};

// Enumerations read a value name or its number, and write the name.
template <NamedEnum E>
struct Codec<E> {
    static std::string Name() { return std::string(EnumNames<E>::typeName); }
    static const ValueCodec& Get() {
        static const ValueCodec codec = MakeEnumCodec(
            &EnumNames<E>::Names,
            [](const void* v) { return static_cast<long long>(*static_cast<const E*>(v)); },
            [](void* v, long long n) { *static_cast<E*>(v) = static_cast<E>(n); });
        return codec;
    }
};

template <>
struct Codec<glm::vec2> {
    static std::string Name() { return "vector2"; }
    static const ValueCodec& Get();
};
template <>
struct Codec<glm::vec3> {
    static std::string Name() { return "vector3"; }
    static const ValueCodec& Get();
};
// Colours are RGBA 0..1; an array of 3 leaves alpha at 1.
template <>
struct Codec<glm::vec4> {
    static std::string Name() { return "color"; }
    static const ValueCodec& Get();
};

template <>
struct Codec<Ptr<GameObject>> {
    static std::string Name() { return "object"; }
    static const ValueCodec& Get();
};
template <>
struct Codec<Ptr<Template>> {
    static std::string Name() { return "template"; }
    static const ValueCodec& Get();
};

template <class T>
requires std::is_base_of_v<Asset, T> || std::is_base_of_v<Component, T>
struct Codec<Ptr<T>> {
    static std::string Name() { return T::StaticType().Name(); }
    static const ValueCodec& Get() {
        constexpr auto make =
            std::is_base_of_v<Asset, T> ? &MakeAssetReferenceCodec : &MakeComponentReferenceCodec;
        static const ValueCodec codec = make(
            &T::StaticType,
            [](const void* v) -> const Object* { return static_cast<const Ptr<T>*>(v)->Get(); },
            [](void* v, Object* o) { *static_cast<Ptr<T>*>(v) = static_cast<T*>(o); });
        return codec;
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "a list of bools cannot be stored in scene files");
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static const ValueCodec& Get() {
        static const ValueCodec codec = MakeListCodec(
            &Codec<T>::Get,
            [](const void* l) { return static_cast<const std::vector<T>*>(l)->size(); },
            [](void* l, std::size_t n) {
                auto& list = *static_cast<std::vector<T>*>(l);
                list.clear();
                list.resize(n);
            },
            [](void* l, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(l))[i]; });
        return codec;
    }
};

template <ReflectedRecord T>
struct Codec<T> {
    static std::string Name() { return T::StaticType().Name(); }
    static const ValueCodec& Get() {
        static const ValueCodec codec = MakeRecordCodec(&T::StaticType);
        return codec;
    }
};

template <class... A>
struct Codec<Callbacks<A...>> {
    static std::string Name() { return "callback list"; }
    static const ValueCodec& Get() {
        static const ValueCodec codec = MakeCallbacksCodec(
            [](void* v) -> CallbackListBase* { return static_cast<Callbacks<A...>*>(v); });
        return codec;
    }
};

// Converting method arguments.
template <class T>
struct ArgOf;
template <>
struct ArgOf<bool> {
    static constexpr ArgKind kind = ArgKind::Bool;
    static bool Get(const Value& v) { return std::get<bool>(v); }
};
template <>
struct ArgOf<int> {
    static constexpr ArgKind kind = ArgKind::Int;
    static int Get(const Value& v) { return std::get<int>(v); }
};
template <>
struct ArgOf<float> {
    static constexpr ArgKind kind = ArgKind::Float;
    static float Get(const Value& v) { return std::get<float>(v); }
};
template <>
struct ArgOf<std::string> {
    static constexpr ArgKind kind = ArgKind::String;
    static std::string Get(const Value& v) { return std::get<std::string>(v); }
};
template <NamedEnum E>
struct ArgOf<E> {
    static constexpr ArgKind kind = ArgKind::Int;
    static E Get(const Value& v) { return static_cast<E>(std::get<int>(v)); }
};
template <class T>
requires std::is_base_of_v<Object, T>
struct ArgOf<T*> {
    static constexpr ArgKind kind = ArgKind::Reference;
    static T* Get(const Value& v) {
        Object* o = std::get<Ptr<Object>>(v).Get();
        return o ? dynamic_cast<T*>(o) : nullptr;
    }
};

template <class T>
inline constexpr bool kIsReference = false;
template <class T>
inline constexpr bool kIsReference<Ptr<T>> = true;

template <class T>
inline constexpr bool kIsRecordList = false;
template <ReflectedRecord T>
inline constexpr bool kIsRecordList<std::vector<T>> = true;

// Returned by TypeBuilder::Field to state the field's contract.
template <class F>
class FieldBuilder {
  public:
    explicit FieldBuilder(FieldInfo& field) : field_(field) {}
    FieldBuilder& Doc(const char* line) {
        field_.doc = line;
        return *this;
    }
    FieldBuilder& Range(double min, double max) {
        static_assert(std::is_arithmetic_v<F> && !std::is_same_v<F, bool>,
                      "only numbers have a range");
        field_.hasRange = true;
        field_.min = min;
        field_.max = max;
        return *this;
    }
    FieldBuilder& Required() {
        static_assert(kIsReference<F>, "only references can be required");
        field_.required = true;
        return *this;
    }

  private:
    FieldInfo& field_;
};

template <class C>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // The member may be declared in a base of C.
    template <class F, class B>
    requires std::is_base_of_v<B, C> FieldBuilder<F> Field(const char* name, F B::*member) {
        static_assert(HasCodec<F>, "this field type cannot be stored in scene files");
        FieldInfo f;
        f.name = name;
        f.typeName = &Codec<F>::Name;
        f.codec = &Codec<F>::Get();
        f.address = [member](void* self) -> void* { return &(Self(self)->*member); };
        if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
            f.number = [member](const void* self) {
                return static_cast<double>(Member(self, member));
            };
        } else if constexpr (kIsReference<F>) {
            f.empty = [member](const void* self) { return !Member(self, member); };
        } else if constexpr (ReflectedRecord<F>) {
            f.recordType = &F::StaticType;
            f.record = [member](const void* self, size_t i) -> const void* {
                return i == 0 ? &Member(self, member) : nullptr;
            };
        } else if constexpr (kIsRecordList<F>) {
            f.recordType = &F::value_type::StaticType;
            f.recordList = true;
            f.record = [member](const void* self, size_t i) -> const void* {
                const F& list = Member(self, member);
                return i < list.size() ? &list[i] : nullptr;
            };
        }
        info_.fields.push_back(std::move(f));
        return FieldBuilder<F>(info_.fields.back());
    }

    template <class B>
    requires std::is_base_of_v<B, C> TypeBuilder& Method(const char* name, void (B::*method)()) {
        MethodInfo m;
        m.name = name;
        m.invoke = [method](Object& self, const Value&) { (static_cast<C&>(self).*method)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class B, class A>
    requires std::is_base_of_v<B, C> TypeBuilder& Method(const char* name, void (B::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.arg = ArgOf<Arg>::kind;
        if constexpr (std::is_pointer_v<Arg>) {
            using Target = std::remove_pointer_t<Arg>;
            if constexpr (!std::is_same_v<Target, Object> && !std::is_same_v<Target, GameObject>)
                m.argType = &Target::StaticType;
        }
        m.invoke = [method](Object& self, const Value& v) {
            (static_cast<C&>(self).*method)(ArgOf<Arg>::Get(v));
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // A method described by hand (for signatures the templates above do not cover).
    TypeBuilder& AddMethod(MethodInfo m) {
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // Runs after loading filled the fields.
    TypeBuilder& AfterLoad(void (C::*hook)()) {
        info_.afterLoad = [hook](Object& self) { (static_cast<C&>(self).*hook)(); };
        return *this;
    }

  private:
    static C* Self(void* p) {
        if constexpr (std::is_base_of_v<Object, C>)
            return static_cast<C*>(static_cast<Object*>(p));
        else
            return static_cast<C*>(p);
    }
    template <class F, class B>
    static const F& Member(const void* self, F B::*member) {
        return Self(const_cast<void*>(self))->*member;
    }
    TypeInfo& info_;
};

template <class C>
TypeInfo* MakeTypeInfo(const char* name, const TypeInfo* base) {
    TypeKind kind = std::is_base_of_v<Asset, C>    ? TypeKind::Asset
                    : std::is_base_of_v<Object, C> ? TypeKind::Component
                                                   : TypeKind::Record;
    auto* info = new TypeInfo(name, kind, base);
    if constexpr (std::is_base_of_v<Object, C> && !std::is_abstract_v<C> &&
                  std::is_default_constructible_v<C>) {
        info->factory_ = [] { return std::unique_ptr<Object>(new C()); };
    }
    TypeBuilder<C> builder(*info);
    C::DescribeType(builder);
    return info;
}

struct TypeRegistrar {
    explicit TypeRegistrar(const TypeInfo& type) { TypeRegistry::Instance().Add(&type); }
};

namespace detail {
template <class C>
const TypeInfo* BaseTypeOf() {
    return &C::StaticType();
}
template <>
inline const TypeInfo* BaseTypeOf<void>() {
    return nullptr;
}
}  // namespace detail

}  // namespace trackside::engine

// Defines the type description of Class under its own name, with Base (or void) as its base,
// and registers it. The braces that follow are the body describing its fields and methods.
#define TRACKSIDE_TYPE(Class, Base) TRACKSIDE_TYPE_NAMED(Class, #Class, Base)

#define TRACKSIDE_TYPE_NAMED(Class, Name, Base)                                                \
    const ::trackside::engine::TypeInfo& Class::StaticType() {                                 \
        static const ::trackside::engine::TypeInfo* info =                                     \
            ::trackside::engine::MakeTypeInfo<Class>(                                          \
                Name, ::trackside::engine::detail::BaseTypeOf<Base>());                        \
        return *info;                                                                          \
    }                                                                                          \
    static const ::trackside::engine::TypeRegistrar registrar_##Class##_{Class::StaticType()}; \
    void Class::DescribeType([[maybe_unused]] ::trackside::engine::TypeBuilder<Class>& t)
