/*
 * Converts field values between JSON and memory, with one ValueCodec for each kind of field. A
 * codec is a table of functions that work on untyped addresses; the lambdas capture nothing and
 * take what is specific to a type from the codec passed to them. Records and lists hand their
 * parts to ReadValue and WriteValue, so nested data recurses through the same tables. A bad value
 * throws FieldError where it is found, and each enclosing record or list prepends its key or index
 * on the way out. References go through the LoadContext when read and the WriteContext when
 * written.
 */
#include "engine/Codecs.h"

#include <climits>

#include "engine/Asset.h"
#include "engine/Callbacks.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"

namespace trackside::engine {

void FieldInfo::read(void* self, const nlohmann::json& value, LoadContext& ctx) const {
    ReadValue(*codec, address(self), value, ctx);
}

// The cast is needed because address() is given a mutable pointer for both directions; the codecs'
// write functions take the value as const again.
nlohmann::json FieldInfo::write(const void* self, WriteContext& ctx) const {
    return WriteValue(*codec, address(const_cast<void*>(self)), ctx);
}

// Throws on every call, so callers carry on after it without an else or a return. The error starts
// without a place; the records and lists around the value add that.
void ThrowWrongType(const char* expected, const nlohmann::json& got) {
    throw FieldError(std::string("expected ") + expected + ", got " + JsonExcerpt(got));
}

// The keys in the JSON drive the loop, not the type's fields: a field the JSON leaves out keeps
// the value it already had, which is how defaults survive. An unknown key is an error rather than
// being skipped. Fields read before an error stay changed, as nothing is rolled back.
void ReadRecordFields(const TypeInfo& type, void* self, const nlohmann::json& value,
                      LoadContext& ctx) {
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
            // Caught by reference and rethrown with a bare throw, so the outer levels extend the
            // same error. For a list of integers "a" holding [1, "x"], the list prepends "/1" and
            // this line "/a", giving "/a/1".
            e.Prepend("/" + key);
            throw;
        }
    }
}

// Writes every field, including those that still hold their defaults, so the output does not
// depend on what the source JSON left out.
nlohmann::json WriteRecordFields(const TypeInfo& type, const void* self, WriteContext& ctx) {
    auto out = nlohmann::json::object();
    for (const FieldInfo* f : type.AllFields()) out[f->name] = f->write(self, ctx);
    return out;
}

namespace {

// An unchecked cast: the address must really hold a T. That rests on each field being paired with
// the codec of its own type.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}
template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}

// A reference is null or a string; returns false for null.
bool ReferenceText(const nlohmann::json& v, std::string& out) {
    if (v.is_null()) return false;
    if (!v.is_string()) ThrowWrongType("a reference", v);
    out = v.get<std::string>();
    return true;
}

// Shared by asset and component references. The codec's getObject turns the typed pointer at this
// address into a plain Object pointer, since the type is not known here.
void WriteObjectReference(const ValueCodec& codec, const void* value, nlohmann::json& out,
                          WriteContext& ctx) {
    out = ctx.Reference(codec.getObject(value));
}

}  // namespace

const ValueCodec& Codec<bool>::Get() {
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // fields to keep. The other Get functions do the same.
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                if (!v.is_boolean()) ThrowWrongType("a bool", v);
                As<bool>(out) = v.get<bool>();
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = As<bool>(v); },
    };
    return codec;
}

const ValueCodec& Codec<int>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                // The JSON type decides, not the value: 3 is accepted, while 3.0 is parsed as a
                // floating-point number and refused.
                if (!v.is_number_integer()) ThrowWrongType("an integer", v);
                // Read into a wider type first, so that 3000000000 is reported as out of range
                // instead of turning into a negative int.
                auto n = v.get<long long>();
                if (n < INT32_MIN || n > INT32_MAX) ThrowWrongType("a 32-bit integer", v);
                As<int>(out) = static_cast<int>(n);
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = As<int>(v); },
    };
    return codec;
}

const ValueCodec& Codec<float>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                // Whole numbers count too, so 5 in the JSON reads as 5.0f.
                if (!v.is_number()) ThrowWrongType("a number", v);
                As<float>(out) = v.get<float>();
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = JsonNumber(As<float>(v)); },
    };
    return codec;
}

const ValueCodec& Codec<std::string>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                if (!v.is_string()) ThrowWrongType("a string", v);
                As<std::string>(out) = v.get<std::string>();
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = As<std::string>(v); },
    };
    return codec;
}

const ValueCodec& Codec<glm::vec2>::Get() {
    static const ValueCodec codec{
        .read = [](const ValueCodec&, void* out, const nlohmann::json& v,
                   LoadContext&) { VecCodec<2>::Read(As<glm::vec2>(out), v); },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = VecCodec<2>::Write(As<glm::vec2>(v)); },
    };
    return codec;
}

const ValueCodec& Codec<glm::vec3>::Get() {
    static const ValueCodec codec{
        .read = [](const ValueCodec&, void* out, const nlohmann::json& v,
                   LoadContext&) { VecCodec<3>::Read(As<glm::vec3>(out), v); },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = VecCodec<3>::Write(As<glm::vec3>(v)); },
    };
    return codec;
}

const ValueCodec& Codec<glm::vec4>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext&) {
                auto& colour = As<glm::vec4>(out);
                // Alpha is set before the read so that a colour given without one ends up opaque.
                // Setting it afterwards would overwrite an alpha that the JSON does give.
                colour.a = 1.0f;
                VecCodec<4>::Read(colour, v, 3);
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext&) { out = VecCodec<4>::Write(As<glm::vec4>(v)); },
    };
    return codec;
}

const ValueCodec& Codec<Ptr<GameObject>>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext& ctx) {
                // Null clears the pointer. A value that is neither null nor a string throws before
                // the assignment, which leaves the old reference in place.
                std::string ref;
                As<Ptr<GameObject>>(out) = ReferenceText(v, ref) ? ctx.ResolveObject(ref) : nullptr;
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext& ctx) { out = ctx.Reference(As<Ptr<GameObject>>(v).Get()); },
    };
    return codec;
}

const ValueCodec& Codec<Ptr<Template>>::Get() {
    static const ValueCodec codec{
        .read =
            [](const ValueCodec&, void* out, const nlohmann::json& v, LoadContext& ctx) {
                std::string ref;
                As<Ptr<Template>>(out) = ReferenceText(v, ref) ? ctx.ResolveTemplate(ref) : nullptr;
            },
        .write = [](const ValueCodec&, const void* v, nlohmann::json& out,
                    WriteContext& ctx) { out = ctx.Reference(As<Ptr<Template>>(v).Get()); },
    };
    return codec;
}

// The position of a name is the enumeration's value, so the names must follow the values 0, 1, 2
// and so on. With RenderingPath, both 2 and "Deferred" read as Deferred. Names must match exactly,
// including case.
ValueCodec MakeEnumCodec(std::span<const std::string_view> (*names)(),
                         long long (*getInt)(const void*), void (*setInt)(void*, long long)) {
    return {
        .read =
            [](const ValueCodec& codec, void* out, const nlohmann::json& v, LoadContext&) {
                auto names = codec.names();
                if (v.is_number_integer()) {
                    auto n = v.get<long long>();
                    if (n < 0 || n >= static_cast<long long>(names.size()))
                        ThrowWrongType("a value of this enumeration", v);
                    codec.setInt(out, n);
                    return;
                }
                if (v.is_string()) {
                    auto s = v.get<std::string>();
                    for (size_t i = 0; i < names.size(); ++i) {
                        if (names[i] == s) {
                            codec.setInt(out, static_cast<long long>(i));
                            return;
                        }
                    }
                }
                // Reached by a string that matches no name as well as by JSON that is neither an
                // integer nor a string.
                ThrowWrongType("a value name of this enumeration", v);
            },
        .write =
            [](const ValueCodec& codec, const void* v, nlohmann::json& out, WriteContext&) {
                auto names = codec.names();
                auto n = codec.getInt(v);
                // A value without a name is written as its number, which avoids indexing outside
                // the names.
                if (n >= 0 && n < static_cast<long long>(names.size()))
                    out = std::string(names[n]);
                else
                    out = static_cast<int>(n);
            },
        .names = names,
        .getInt = getInt,
        .setInt = setInt,
    };
}

namespace {

// Resolve is a LoadContext member function fixed at compile time, so each instance has the plain
// signature a codec's read needs. The codec's type tells the resolver what kind of object is
// wanted, and null in the JSON stores a null pointer through setObject.
template <auto Resolve>
void ReadTypedReference(const ValueCodec& codec, void* out, const nlohmann::json& v,
                        LoadContext& ctx) {
    std::string ref;
    Object* found = ReferenceText(v, ref) ? (ctx.*Resolve)(ref, codec.type()) : nullptr;
    codec.setObject(out, found);
}

template <auto Resolve>
ValueCodec MakeTypedReferenceCodec(const TypeInfo& (*type)(),
                                   const Object* (*getObject)(const void*),
                                   void (*setObject)(void*, Object*)) {
    // getObject and setObject come from the caller because only it knows the concrete pointer type
    // stored in the field.
    return {
        .read = ReadTypedReference<Resolve>,
        .write = WriteObjectReference,
        .type = type,
        .getObject = getObject,
        .setObject = setObject,
    };
}

}  // namespace

ValueCodec MakeAssetReferenceCodec(const TypeInfo& (*type)(),
                                   const Object* (*getObject)(const void*),
                                   void (*setObject)(void*, Object*)) {
    return MakeTypedReferenceCodec<&LoadContext::ResolveAsset>(type, getObject, setObject);
}

ValueCodec MakeComponentReferenceCodec(const TypeInfo& (*type)(),
                                       const Object* (*getObject)(const void*),
                                       void (*setObject)(void*, Object*)) {
    return MakeTypedReferenceCodec<&LoadContext::ResolveComponent>(type, getObject, setObject);
}

ValueCodec MakeListCodec(const ValueCodec& (*element)(), std::size_t (*size)(const void*),
                         void (*resize)(void*, std::size_t), void* (*at)(void*, std::size_t)) {
    return {
        .read =
            [](const ValueCodec& codec, void* out, const nlohmann::json& v, LoadContext& ctx) {
                if (!v.is_array()) ThrowWrongType("an array", v);
                // Sized once, before any element is read, so no later growth can move the elements
                // that at() points to. Resizing may copy elements, and a copied callback list
                // loses its listeners, so this belongs to loading, before code adds any.
                codec.resize(out, v.size());
                const ValueCodec& element = codec.element();
                for (size_t i = 0; i < v.size(); ++i) {
                    try {
                        ReadValue(element, codec.at(out, i), v[i], ctx);
                    } catch (FieldError& e) {
                        e.Prepend("/" + std::to_string(i));
                        throw;
                    }
                }
            },
        .write =
            [](const ValueCodec& codec, const void* v, nlohmann::json& out, WriteContext& ctx) {
                // Starting from an array makes an empty list come out as [] rather than null,
                // which the read side would refuse.
                out = nlohmann::json::array();
                const ValueCodec& element = codec.element();
                // at() takes a mutable list, but the elements are only read here.
                void* list = const_cast<void*>(v);
                for (size_t i = 0, n = codec.size(v); i < n; ++i)
                    out.push_back(WriteValue(element, codec.at(list, i), ctx));
            },
        .element = element,
        .size = size,
        .resize = resize,
        .at = at,
    };
}

// The type is kept as a function and called at each read or write, so building the codec does not
// need the record's TypeInfo yet. Keys missing from a nested record leave its members as they
// were, just as at the top level.
ValueCodec MakeRecordCodec(const TypeInfo& (*type)()) {
    return {
        .read = [](const ValueCodec& codec, void* out, const nlohmann::json& v,
                   LoadContext& ctx) { ReadRecordFields(codec.type(), out, v, ctx); },
        .write = [](const ValueCodec& codec, const void* v, nlohmann::json& out,
                    WriteContext& ctx) { out = WriteRecordFields(codec.type(), v, ctx); },
        .type = type,
    };
}

// The callbacks function turns the field's address into its CallbackListBase, whatever argument
// the list takes. That base holds only the scene entries, so listeners added by code are neither
// written nor touched by a read.
ValueCodec MakeCallbacksCodec(CallbackListBase* (*callbacks)(void*)) {
    return {
        .read = [](const ValueCodec& codec, void* out, const nlohmann::json& v,
                   LoadContext& ctx) { ReadCallbackEntries(*codec.callbacks(out), v, ctx); },
        .write =
            [](const ValueCodec& codec, const void* v, nlohmann::json& out, WriteContext& ctx) {
                out = WriteCallbackEntries(*codec.callbacks(const_cast<void*>(v)), ctx);
            },
        .callbacks = callbacks,
    };
}

}  // namespace trackside::engine
