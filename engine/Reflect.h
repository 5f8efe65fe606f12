#pragma once
// Declaring a type's fields and methods: include this in the source file of a reflected class.
//
//   TRACKSIDE_TYPE(GameEventListenerCallbacks, GameEventListenerMB) {
//       t.Field("toInvokeOnRaise", &GameEventListenerCallbacks::toInvokeOnRaise)
//           .Doc("called when the channel is raised");
//       t.Field("delay", &GameEventListenerCallbacks::delay).Doc("seconds before the call").Range(0, 60);
//       t.Field("target", &GameEventListenerCallbacks::target).Required();
//       t.Method("DelayedAction", &GameEventListenerCallbacks::DelayedAction);
//   }
//
// A field's contract: Doc (one line: meaning, unit or range), Range (numbers), Required
// (references the behaviour cannot work without).
//
// Field values are read from and written to scene-file JSON by Codec<T>.
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/LoadContext.h"
#include "engine/Template.h"
#include "engine/TypeInfo.h"

namespace trackside::engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && EnumNames<E>::defined;

template <class T>
struct Codec;

template <class T>
concept HasCodec = requires { Codec<T>::Name(); };

// Records: plain structs with TRACKSIDE_RECORD.
template <class T>
concept ReflectedRecord = requires {
    { T::StaticType() } -> std::same_as<const TypeInfo&>;
} && !std::is_base_of_v<Object, T>;

void ReadRecordFields(const TypeInfo& type, void* self, const nlohmann::json& value, LoadContext& ctx);
nlohmann::json WriteRecordFields(const TypeInfo& type, const void* self, WriteContext& ctx);
[[noreturn]] void ThrowWrongType(const char* expected, const nlohmann::json& got);

template <>
struct Codec<bool> {
    static std::string Name() { return "bool"; }
    static void Read(bool& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_boolean()) ThrowWrongType("a bool", v);
        out = v.get<bool>();
    }
    static nlohmann::json Write(const bool& v, WriteContext&) { return v; }
};

template <>
struct Codec<int> {
    static std::string Name() { return "int"; }
    static void Read(int& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_number_integer()) ThrowWrongType("an integer", v);
        auto n = v.get<long long>();
        if (n < INT32_MIN || n > INT32_MAX) ThrowWrongType("a 32-bit integer", v);
        out = static_cast<int>(n);
    }
    static nlohmann::json Write(const int& v, WriteContext&) { return v; }
};

template <>
struct Codec<float> {
    static std::string Name() { return "float"; }
    static void Read(float& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_number()) ThrowWrongType("a number", v);
        out = v.get<float>();
    }
    static nlohmann::json Write(const float& v, WriteContext&) { return JsonNumber(v); }
};

template <>
struct Codec<std::string> {
    static std::string Name() { return "string"; }
    static void Read(std::string& out, const nlohmann::json& v, LoadContext&) {
        if (!v.is_string()) ThrowWrongType("a string", v);
        out = v.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v, WriteContext&) { return v; }
};

template <NamedEnum E>
struct Codec<E> {
    static std::string Name() { return std::string(EnumNames<E>::typeName); }
    static void Read(E& out, const nlohmann::json& v, LoadContext&) {
        auto names = EnumNames<E>::Names();
        if (v.is_number_integer()) {
            auto n = v.get<long long>();
            if (n < 0 || n >= static_cast<long long>(names.size())) ThrowWrongType("a value of this enumeration", v);
            out = static_cast<E>(n);
            return;
        }
        if (v.is_string()) {
            auto s = v.get<std::string>();
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i] == s) {
                    out = static_cast<E>(i);
                    return;
                }
            }
        }
        ThrowWrongType("a value name of this enumeration", v);
    }
    static nlohmann::json Write(const E& v, WriteContext&) {
        auto names = EnumNames<E>::Names();
        auto i = static_cast<size_t>(v);
        if (i < names.size()) return std::string(names[i]);
        return static_cast<int>(v);
    }
};

template <int N>
struct VecCodec {
    using V = glm::vec<N, float, glm::defaultp>;
    static void Read(V& out, const nlohmann::json& v, int minSize = N) {
        if (!v.is_array() || static_cast<int>(v.size()) < minSize || static_cast<int>(v.size()) > N)
            ThrowWrongType(N == 2 ? "an array of 2 numbers" : N == 3 ? "an array of 3 numbers" : "an array of 4 numbers", v);
        for (int i = 0; i < static_cast<int>(v.size()); ++i) {
            if (!v[i].is_number()) ThrowWrongType("a number", v[i]);
            out[i] = v[i].get<float>();
        }
    }
    static nlohmann::json Write(const V& v) {
        auto a = nlohmann::json::array();
        for (int i = 0; i < N; ++i) a.push_back(JsonNumber(v[i]));
        return a;
    }
};

template <>
struct Codec<glm::vec2> {
    static std::string Name() { return "vector2"; }
    static void Read(glm::vec2& out, const nlohmann::json& v, LoadContext&) { VecCodec<2>::Read(out, v); }
    static nlohmann::json Write(const glm::vec2& v, WriteContext&) { return VecCodec<2>::Write(v); }
};
template <>
struct Codec<glm::vec3> {
    static std::string Name() { return "vector3"; }
    static void Read(glm::vec3& out, const nlohmann::json& v, LoadContext&) { VecCodec<3>::Read(out, v); }
    static nlohmann::json Write(const glm::vec3& v, WriteContext&) { return VecCodec<3>::Write(v); }
};
// Colours are RGBA 0..1; an array of 3 leaves alpha at 1.
template <>
struct Codec<glm::vec4> {
    static std::string Name() { return "color"; }
    static void Read(glm::vec4& out, const nlohmann::json& v, LoadContext&) {
        out.a = 1.0f;
        VecCodec<4>::Read(out, v, 3);
    }
    static nlohmann::json Write(const glm::vec4& v, WriteContext&) { return VecCodec<4>::Write(v); }
};

template <class T>
struct Codec<Ptr<T>> {
    static std::string Name() {
        if constexpr (std::is_same_v<T, GameObject>) return "object";
        else if constexpr (std::is_same_v<T, Template>) return "template";
        else return T::StaticType().Name();
    }
    static void Read(Ptr<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) ThrowWrongType("a reference", v);
        const auto ref = v.get<std::string>();
        if constexpr (std::is_same_v<T, GameObject>) {
            out = ctx.ResolveObject(ref);
        } else if constexpr (std::is_same_v<T, Template>) {
            out = ctx.ResolveTemplate(ref);
        } else if constexpr (std::is_base_of_v<Asset, T>) {
            out = static_cast<T*>(ctx.ResolveAsset(ref, T::StaticType()));
        } else if constexpr (std::is_base_of_v<Component, T>) {
            out = static_cast<T*>(ctx.ResolveComponent(ref, T::StaticType()));
        } else {
            static_assert(sizeof(T) == 0, "no reference form for this type");
        }
    }
    static nlohmann::json Write(const Ptr<T>& v, WriteContext& ctx) { return ctx.Reference(v.Get()); }
};

template <class T>
struct Codec<std::vector<T>> {
    static std::string Name() { return "list of " + Codec<T>::Name(); }
    static void Read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
        if (!v.is_array()) ThrowWrongType("an array", v);
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                Codec<T>::Read(out[i], v[i], ctx);
            } catch (FieldError& e) {
                e.Prepend("/" + std::to_string(i));
                throw;
            }
        }
    }
    static nlohmann::json Write(const std::vector<T>& v, WriteContext& ctx) {
        auto a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(Codec<T>::Write(e, ctx));
        return a;
    }
};

template <ReflectedRecord T>
struct Codec<T> {
    static std::string Name() { return T::StaticType().Name(); }
    static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) { ReadRecordFields(T::StaticType(), &out, v, ctx); }
    static nlohmann::json Write(const T& v, WriteContext& ctx) { return WriteRecordFields(T::StaticType(), &v, ctx); }
};

template <class... A>
struct Codec<Callbacks<A...>> {
    static std::string Name() { return "callback list"; }
    static void Read(Callbacks<A...>& out, const nlohmann::json& v, LoadContext& ctx) { ReadCallbackEntries(out, v, ctx); }
    static nlohmann::json Write(const Callbacks<A...>& v, WriteContext& ctx) { return WriteCallbackEntries(v, ctx); }
};

// Converting method arguments.
template <class T>
struct ArgOf;
template <> struct ArgOf<bool> { static constexpr ArgKind kind = ArgKind::Bool; static bool Get(const Value& v) { return std::get<bool>(v); } };
template <> struct ArgOf<int> { static constexpr ArgKind kind = ArgKind::Int; static int Get(const Value& v) { return std::get<int>(v); } };
template <> struct ArgOf<float> { static constexpr ArgKind kind = ArgKind::Float; static float Get(const Value& v) { return std::get<float>(v); } };
template <> struct ArgOf<std::string> { static constexpr ArgKind kind = ArgKind::String; static std::string Get(const Value& v) { return std::get<std::string>(v); } };
template <NamedEnum E> struct ArgOf<E> { static constexpr ArgKind kind = ArgKind::Int; static E Get(const Value& v) { return static_cast<E>(std::get<int>(v)); } };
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
        requires std::is_base_of_v<B, C>
    FieldBuilder<F> Field(const char* name, F B::*member) {
        static_assert(HasCodec<F>, "this field type cannot be stored in scene files");
        FieldInfo f;
        f.name = name;
        f.typeName = &Codec<F>::Name;
        f.read = [member](void* self, const nlohmann::json& v, LoadContext& ctx) {
            Codec<F>::Read(Self(self)->*member, v, ctx);
        };
        f.write = [member](const void* self, WriteContext& ctx) {
            return Codec<F>::Write(Self(const_cast<void*>(self))->*member, ctx);
        };
        if constexpr (std::is_arithmetic_v<F> && !std::is_same_v<F, bool>) {
            f.number = [member](const void* self) { return static_cast<double>(Member(self, member)); };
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
        requires std::is_base_of_v<B, C>
    TypeBuilder& Method(const char* name, void (B::*method)()) {
        MethodInfo m;
        m.name = name;
        m.invoke = [method](Object& self, const Value&) { (static_cast<C&>(self).*method)(); };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    template <class B, class A>
        requires std::is_base_of_v<B, C>
    TypeBuilder& Method(const char* name, void (B::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.arg = ArgOf<Arg>::kind;
        if constexpr (std::is_pointer_v<Arg>) {
            using Target = std::remove_pointer_t<Arg>;
            if constexpr (!std::is_same_v<Target, Object> && !std::is_same_v<Target, GameObject>)
                m.argType = &Target::StaticType;
        }
        m.invoke = [method](Object& self, const Value& v) { (static_cast<C&>(self).*method)(ArgOf<Arg>::Get(v)); };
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
        if constexpr (std::is_base_of_v<Object, C>) return static_cast<C*>(static_cast<Object*>(p));
        else return static_cast<C*>(p);
    }
    template <class F, class B>
    static const F& Member(const void* self, F B::*member) {
        return Self(const_cast<void*>(self))->*member;
    }
    TypeInfo& info_;
};

template <class C>
TypeInfo* MakeTypeInfo(const char* name, const TypeInfo* base) {
    TypeKind kind = std::is_base_of_v<Asset, C> ? TypeKind::Asset
                    : std::is_base_of_v<Object, C> ? TypeKind::Component
                                                   : TypeKind::Record;
    auto* info = new TypeInfo(name, kind, base);
    if constexpr (std::is_base_of_v<Object, C> && !std::is_abstract_v<C> && std::is_default_constructible_v<C>) {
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

#define TRACKSIDE_TYPE_NAMED(Class, Name, Base)                                                          \
    const ::trackside::engine::TypeInfo& Class::StaticType() {                                           \
        static const ::trackside::engine::TypeInfo* info =                                               \
            ::trackside::engine::MakeTypeInfo<Class>(Name, ::trackside::engine::detail::BaseTypeOf<Base>()); \
        return *info;                                                                                    \
    }                                                                                                    \
    static const ::trackside::engine::TypeRegistrar registrar_##Class##_{Class::StaticType()};           \
    void Class::DescribeType([[maybe_unused]] ::trackside::engine::TypeBuilder<Class>& t)
