/*
 * Turns the reference text of a file into pointers, and pointers back into text. The first
 * character picks the form: "#" an id, "@" an asset, "$" a template, anything else a path, and a
 * ":Type" ending asks for a component. Objects are looked up in the file being loaded before the
 * live world, and a failed lookup throws FieldError.
 */
#include "engine/LoadContext.h"

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"

namespace trackside::engine {

// The base is initialized first, so the message is built while the parameters still hold their
// values; only then are they moved into the members.
LoadError::LoadError(std::filesystem::path file, std::string pointer, std::string reason)
    : std::runtime_error(file.string() + ": " + (pointer.empty() ? std::string("/") : pointer) +
                         ": " + reason),
      file_(std::move(file)),
      pointer_(std::move(pointer)),
      reason_(std::move(reason)) {}

namespace {

// Only the first segment is matched against the roots; the rest goes to that root's transform.
// Roots may share a name, so a miss moves on to the next: with two roots "Car", "Car/Wheel" finds
// the wheel under the second if the first has none.
GameObject* FindPathIn(const std::vector<GameObject*>& roots, std::string_view path) {
    auto slash = path.find('/');
    auto rootName = path.substr(0, slash);
    for (GameObject* r : roots) {
        if (r->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return r;
        if (Transform* t = r->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* LoadContext::ResolveObject(const std::string& ref) {
    if (!objectsAllowed)
        throw FieldError("asset files cannot refer to scene objects (\"" + ref + "\")");
    if (ref.empty()) throw FieldError("empty reference");
    if (ref[0] == '@' || ref[0] == '$')
        throw FieldError("\"" + ref + "\" is not an object reference");
    if (ref[0] == '#') {
        std::string_view id(ref);
        id.remove_prefix(1);
        // An id inside a template instance hides the same id in the file, which in turn hides one
        // in the live world.
        if (auto it = instanceIds.find(id); it != instanceIds.end()) return it->second;
        if (auto it = ids.find(id); it != ids.end()) return it->second;
        if (allowWorldPaths) {
            if (World* w = World::TryCurrent())
                if (GameObject* o = w->FindById(id)) return o;
        }
        throw FieldError("no object with id \"" + std::string(id) + "\"");
    }
    if (GameObject* o = FindPathIn(roots, ref)) return o;
    // The live world is asked only after the file's own roots, so a loaded object wins over a live
    // one at the same path.
    if (allowWorldPaths) {
        if (World* w = World::TryCurrent())
            if (GameObject* o = w->FindByPath(ref)) return o;
    }
    throw FieldError("no object at path \"" + ref + "\"");
}

Component* LoadContext::ResolveComponent(const std::string& ref, const TypeInfo& type) {
    if (!ref.empty() && (ref[0] == '@' || ref[0] == '$'))
        throw FieldError("\"" + ref + "\" is not a reference to a " + type.Name());
    // Splitting at the last colon lets an object's name contain colons when a type follows:
    // "A:B:Transform" means the object "A:B".
    auto colon = ref.rfind(':');
    std::string objectRef = colon == std::string::npos ? ref : ref.substr(0, colon);
    GameObject* o = ResolveObject(objectRef);
    const TypeInfo* wanted = &type;
    if (colon != std::string::npos) {
        const std::string typeName = ref.substr(colon + 1);
        wanted = TypeRegistry::Instance().Find(typeName);
        if (!wanted) throw FieldError("unknown type \"" + typeName + "\" in \"" + ref + "\"");
        // The named type may be narrower than the one the field asks for, but it must still fit
        // the field.
        if (!wanted->IsA(type)) throw FieldError("\"" + ref + "\" is not a " + type.Name());
    }
    if (Component* c = o->GetComponent(*wanted)) return c;
    throw FieldError("object \"" + objectRef + "\" has no " + wanted->Name());
}

Asset* LoadContext::ResolveAsset(const std::string& ref, const TypeInfo& type) {
    if (ref.empty() || ref[0] != '@')
        throw FieldError("\"" + ref + "\" is not an asset reference (\"@Name\")");
    std::string_view name(ref);
    name.remove_prefix(1);
    Asset* a = nullptr;
    // An asset of this load wins over a registered one of the same name; a null pending entry
    // falls through to the registry.
    if (auto it = pendingAssets.find(name); it != pendingAssets.end()) a = it->second;
    if (!a) a = assets_.Find(name);
    if (!a) throw FieldError("no asset named \"" + std::string(name) + "\"");
    if (!a->GetType().IsA(type))
        throw FieldError("asset \"" + std::string(name) + "\" is a " + a->GetType().Name() +
                         ", not a " + type.Name());
    return a;
}

Template* LoadContext::ResolveTemplate(const std::string& ref) {
    if (ref.empty() || ref[0] != '$')
        throw FieldError("\"" + ref + "\" is not a template reference (\"$id\")");
    std::string_view id(ref);
    id.remove_prefix(1);
    if (auto it = templates.find(id); it != templates.end()) return it->second;
    throw FieldError("no template with id \"" + std::string(id) + "\"");
}

Object* LoadContext::ResolveAny(const std::string& ref) {
    if (ref.empty()) throw FieldError("empty reference");
    // The "@" and "$" forms are tested before the colon, so a colon in an asset's name does not
    // make it a component reference.
    if (ref[0] == '@') return ResolveAsset(ref, Asset::StaticType());
    if (ref[0] == '$') return ResolveTemplate(ref);
    if (ref.find(':') != std::string::npos) return ResolveComponent(ref, Component::StaticType());
    return ResolveObject(ref);
}

std::string WriteContext::ReferenceText(const Object* object) const {
    // Null, and an object of no kind handled below, give empty text; Reference writes JSON null
    // for the first.
    if (!object) return {};
    if (object->GetType().Kind() == TypeKind::Asset) return "@" + object->GetName();
    if (auto* t = dynamic_cast<const Template*>(object)) return "$" + t->Id();
    const GameObject* go = dynamic_cast<const GameObject*>(object);
    const Component* comp = dynamic_cast<const Component*>(object);
    if (comp) go = &comp->gameObject();
    if (!go) return {};
    std::string path;
    if (!go->FileId().empty()) {
        path = "#" + go->FileId();
    } else {
        // Without an id, the path grows from the object up to its root: "Wheel", then "Car/Wheel".
        for (const Transform* t = &go->transform(); t; t = t->parent())
            path = t->gameObject().GetName() + (path.empty() ? "" : "/" + path);
    }
    // A transform is written as its bare object. ResolveComponent needs no type ending for it,
    // since it then searches by the field's own type.
    if (comp && !dynamic_cast<const Transform*>(comp)) path += ":" + comp->GetType().Name();
    return path;
}

nlohmann::json WriteContext::Reference(const Object* object) const {
    if (!object) return nullptr;
    return ReferenceText(object);
}

}  // namespace trackside::engine
