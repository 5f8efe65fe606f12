/*
 * Turns JSON files into game objects in two passes, so that a field can refer to an object further
 * down the file. CreateObject makes the object tree with its components, enters ids in a map and
 * queues the components' field blocks; ReadComponentFields then reads that queue with the ids at
 * hand. The queue holds raw pointers into the parsed JSON, which therefore has to stay alive and
 * in place until the queue is read. Templates and deferred level parts are tried out in throwaway
 * builders that get copies of this builder's lookup tables. Commit comes last and moves the
 * results into the world.
 */
#include "engine/SceneBuilder.h"

#include "engine/Asset.h"
#include "engine/Codecs.h"
#include "engine/Component.h"
#include "engine/FieldContracts.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace trackside::engine {

// A component whose fields are still unread. It owns nothing: the component belongs to its object,
// and fields points into JSON that the builder or its caller keeps. The pointer string is the
// place of the field block in the file, for error messages.
struct SceneBuilder::PendingComponent {
    Component* component;
    const nlohmann::json* fields;
    std::string pointer;
    bool instance;  // of a template instance: ids of the instance come first
};

namespace {

// Escapes a key for use as one step of a JSON Pointer, where "/" separates steps and "~" starts an
// escape: the key "a/b~c" becomes "a~1b~0c". Working character by character keeps the "~" of a
// fresh "~1" from being escaped again.
std::string Escape(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

// Rejects misspelled keys instead of silently ignoring them. The caller must have checked that j
// is an object, because items() on an array yields the indexes as keys. The fail callback lets the
// caller decide which file the error names.
void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed,
               const std::string& pointer,
               const std::function<void(const std::string&, const std::string&)>& fail) {
    for (const auto& [key, v] : j.items()) {
        bool ok = false;
        for (const char* a : allowed) ok = ok || key == a;
        if (!ok) fail(pointer + "/" + Escape(key), "unknown key \"" + key + "\"");
    }
}

}  // namespace

// The context is built from the member file_, not from the parameter, which has been moved from by
// then. This relies on file_ being declared before ctx_ in the class.
SceneBuilder::SceneBuilder(World& world, std::filesystem::path file)
    : world_(world), file_(std::move(file)), ctx_(world.Assets(), file_) {}

// Defined here because the header only forward-declares the types held by the unique_ptr members
// and PendingComponent; destroying them needs the complete types.
SceneBuilder::~SceneBuilder() = default;

// Names file_ as the culprit, so it fits only errors in the file being built. Code that reads
// another file throws its own LoadError, or switches file_ first as BuildDeferredPart does.
void SceneBuilder::Fail(const std::string& pointer, const std::string& reason) const {
    throw LoadError(file_, pointer, reason);
}

nlohmann::json SceneBuilder::ReadJson(const std::filesystem::path& file) {
    std::string text, reason;
    if (!ReadFileText(file, text, reason)) throw LoadError(file, "", reason);
    std::optional<nlohmann::json> doc = ParseJson(text, reason);
    if (!doc) throw LoadError(file, "", reason);
    // The move is needed to avoid copying the whole tree: *doc is not a local variable that return
    // would move by itself.
    return std::move(*doc);
}

// The order of steps matters: assets and templates are known before objects are created, and level
// and scene objects exist before component fields are read. The local doc must outlive
// ReadComponentFields, since the queued components point into it.
void SceneBuilder::BuildSceneFile() {
    const nlohmann::json doc = ReadJson(file_);
    auto fail = [this](const std::string& p, const std::string& r) { Fail(p, r); };
    if (!doc.is_object()) Fail("", "a scene file is a JSON object");
    CheckKeys(doc, {"format", "name", "assets", "templateFiles", "objects", "templates", "levels"},
              "", fail);
    // The contains test has to come first: doc is const, and operator[] on a const json object
    // requires the key to exist.
    if (!doc.contains("format") || doc["format"] != "trackside-scene/1")
        Fail("/format", "expected \"trackside-scene/1\"");
    if (doc.contains("name")) {
        if (!doc["name"].is_string()) Fail("/name", "expected a string");
        sceneName_ = doc["name"].get<std::string>();
    } else {
        // Without a "name" the file name minus its extension serves, so "scenes/yard.json" is
        // called "yard".
        sceneName_ = file_.stem().string();
    }
    if (doc.contains("assets")) {
        const auto& list = doc["assets"];
        if (!list.is_array()) Fail("/assets", "expected an array of asset file paths");
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) Fail("/assets/" + std::to_string(i), "expected a path");
            // Paths in the list are relative to the scene file's folder, not the working
            // directory; an absolute path replaces the folder altogether.
            LoadAssetFile(file_.parent_path() / list[i].get<std::string>(),
                          "/assets/" + std::to_string(i));
        }
    }
    if (doc.contains("templateFiles")) {
        const auto& list = doc["templateFiles"];
        if (!list.is_array()) Fail("/templateFiles", "expected an array of template file paths");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string p = "/templateFiles/" + std::to_string(i);
            if (!list[i].is_string()) Fail(p, "expected a path");
            const std::filesystem::path path = file_.parent_path() / list[i].get<std::string>();
            if (!std::filesystem::exists(path))
                Fail(p, "template file " + path.string() + " does not exist");
            const nlohmann::json templates = ReadJson(path);
            // Shadows the outer fail on purpose of scope: problems inside the template file name
            // that file, while a bad list entry above is blamed on the scene file.
            auto fail = [&](const std::string& q, const std::string& r) {
                throw LoadError(path, q, r);
            };
            if (!templates.is_object()) fail("", "a template file is a JSON object");
            CheckKeys(templates, {"format", "templates"}, "", fail);
            if (!templates.contains("format") || templates["format"] != "trackside-templates/1")
                fail("/format", "expected \"trackside-templates/1\"");
            if (templates.contains("templates")) AddTemplates(templates["templates"], path);
        }
    }
    if (doc.contains("templates")) AddTemplates(doc["templates"], file_);
    // Levels come first: they are in place, closed, when the scene's own objects wake.
    ReadLevels(doc);
    if (doc.contains("objects")) {
        const auto& list = doc["objects"];
        if (!list.is_array()) Fail("/objects", "expected an array of objects");
        for (size_t i = 0; i < list.size(); ++i) {
            GameObject* root =
                CreateObject(list[i], "/objects/" + std::to_string(i), nullptr, ctx_.ids);
            roots_.push_back(root);
        }
    }
    // Copied once the level roots and the scene's own roots are both in place, because the field
    // reading below works from the context, not from roots_.
    ctx_.roots = roots_;
    for (size_t i = 0; i < levels_.size(); ++i) {
        const ExpandedLevel& level = levels_[i];
        // The holder may be any object with that id, in the level's own object or elsewhere in the
        // scene, which is why this waits until both have been created.
        auto it = ctx_.ids.find(level.holderId);
        if (it == ctx_.ids.end())
            Fail("/levels/" + std::to_string(i),
                 "the level has no object with id \"" + level.holderId + "\" for its elements");
        auto part = std::make_unique<DeferredPart>();
        part->holder = it->second;
        // A part keeps a function that yields its objects, not the objects themselves. When the
        // level has no expansion function of its own, the lambda owns the ready JSON and returns a
        // copy on each call, so a check can call it and the later real build still gets the full
        // list.
        if (levels_[i].expandLater)
            part->objects = std::move(levels_[i].expandLater);
        else
            part->objects = [deferred = std::move(levels_[i].deferred)] { return deferred; };
        // Only the parts that are needed later are moved out of the level. Its "object" JSON has
        // to stay where it is, because queued components still point into it.
        part->bindings = std::move(levels_[i].bindings);
        part->file = levelFiles_[i];
        deferred_.push_back(std::move(part));
    }
    // From here on every id of the scene and its level objects is registered, so references work
    // regardless of file order.
    ReadComponentFields();
    CheckObjectContracts("");
    if (checkDeferred_) CheckDeferred();
    // Templates are checked now so that instantiating one later cannot fail on its data; their
    // contracts too, so that each problem is told once, not once per instance.
    for (const auto& t : templates_) {
        // The trial builder is never committed, so its instance is destroyed at the end of the
        // loop body. It takes the template's own file, which makes errors name a template file
        // rather than the scene that lists it.
        SceneBuilder check(world_, t->File());
        // The trial sees the objects, templates and assets of this build, which are not in the
        // world yet; without these copies a template's references to them could not be found
        // through the context.
        check.ctx_.ids = ctx_.ids;
        check.ctx_.roots = roots_;
        check.ctx_.templates = ctx_.templates;
        check.ctx_.pendingAssets = ctx_.pendingAssets;
        check.BuildTemplateInstance(*t);
        // The prefix marks the place as a template: for id "coin" with a root "Coin" and a child
        // "Mesh", the path reads "$coin/Coin/Mesh".
        check.CheckObjectContracts("$" + t->Id() + "/");
        contractProblems_.insert(contractProblems_.end(), check.contractProblems_.begin(),
                                 check.contractProblems_.end());
    }
}

// Called once per template file and once for the scene itself, always adding to the same map, so
// an id used in two files is a duplicate too.
void SceneBuilder::AddTemplates(const nlohmann::json& list, const std::filesystem::path& file) {
    auto fail = [&](const std::string& p, const std::string& r) { throw LoadError(file, p, r); };
    if (!list.is_array()) fail("/templates", "expected an array of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = "/templates/" + std::to_string(i);
        const auto& t = list[i];
        if (!t.is_object() || !t.contains("id") || !t["id"].is_string())
            fail(p, "a template is an object with an \"id\"");
        const std::string id = t["id"].get<std::string>();
        if (ctx_.templates.count(id)) fail(p + "/id", "duplicate template id \"" + id + "\"");
        // The template remembers its file and pointer, such as "/templates/3", so that errors met
        // while building an instance lead back to its source.
        templates_.push_back(std::make_unique<Template>(id, t, file, p));
        // The raw pointer stays valid while templates_ grows and after Commit, because only the
        // unique_ptr moves, not the Template it owns.
        ctx_.templates[id] = templates_.back().get();
    }
}

void SceneBuilder::CheckObjectContracts(const std::string& placePrefix) {
    for (const auto& o : objects_) {
        std::string path;
        // Walks from the object up to its root and puts each name in front: "Wheel" becomes
        // "Car/Wheel". Object names cannot contain "/", so the steps of the path stay distinct.
        for (const Transform* t = &o->transform(); t; t = t->parent())
            path = t->gameObject().GetName() + (path.empty() ? "" : "/" + path);
        const std::string filePlace = file_.string() + ": " + placePrefix + path;
        for (const auto& c : o->components_) CheckFieldContracts(*c, filePlace, contractProblems_);
    }
}

void SceneBuilder::BuildAssetFile() {
    LoadAssetFile(file_, "");
}

// Loads one asset file in two passes, creating and naming its assets before reading fields, so
// assets may refer to each other in either direction. The pointer names the entry in the scene's
// list and is used just for errors about the file itself; errors in its content carry the asset
// file's path.
void SceneBuilder::LoadAssetFile(const std::filesystem::path& path,
                                 const std::string& pointerInScene) {
    std::error_code ec;
    // Compared in canonical form, so that "a/../b.json" and "b.json" count as one file. A repeated
    // file is skipped without error; loading it again would fail on duplicate asset names.
    auto canonical = std::filesystem::weakly_canonical(path, ec).string();
    if (world_.Assets().IsFileLoaded(canonical)) return;
    for (const auto& f : assetFiles_)
        if (f == canonical) return;
    // Asked without throwing, so that a failure becomes a LoadError at the list entry. The
    // system's reason is added unless it merely says that the file is absent.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        Fail(pointerInScene,
             "asset file " + path.string() + " does not exist" +
                 (ec && ec != std::errc::no_such_file_or_directory ? " (" + ec.message() + ")"
                                                                   : std::string()));
    if (!std::filesystem::is_regular_file(status))
        Fail(pointerInScene, "asset file " + path.string() + " is not a regular file");
    const nlohmann::json doc = ReadJson(path);
    auto fail = [&](const std::string& p, const std::string& r) { throw LoadError(path, p, r); };
    if (!doc.is_object()) fail("", "an asset file is a JSON object");
    CheckKeys(doc, {"format", "assets"}, "", fail);
    if (!doc.contains("format") || doc["format"] != "trackside-assets/1")
        fail("/format", "expected \"trackside-assets/1\"");
    if (!doc.contains("assets") || !doc["assets"].is_array())
        fail("/assets", "expected an array of assets");
    const auto& list = doc["assets"];
    std::vector<std::pair<Asset*, size_t>> created;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string p = "/assets/" + std::to_string(i);
        const auto& a = list[i];
        if (!a.is_object()) fail(p, "an asset is a JSON object");
        CheckKeys(a, {"type", "name", "fields"}, p, fail);
        if (!a.contains("type") || !a["type"].is_string())
            fail(p + "/type", "expected a type name");
        if (!a.contains("name") || !a["name"].is_string())
            fail(p + "/name", "expected an asset name");
        const std::string typeName = a["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        // Besides rejecting other names, this check is what makes the static_cast to Asset below
        // valid.
        if (!type || type->Kind() != TypeKind::Asset)
            fail(p + "/type", "unknown asset type \"" + typeName + "\"");
        if (type->IsAbstract() || type == &Asset::StaticType())
            fail(p + "/type", "\"" + typeName + "\" cannot be created");
        const std::string name = a["name"].get<std::string>();
        if (name.empty()) fail(p + "/name", "an asset name cannot be empty");
        // Names are unique across the assets already in the world and those built so far,
        // including ones from other files of this build.
        if (ctx_.pendingAssets.count(name) || world_.Assets().Find(name))
            fail(p + "/name", "duplicate asset name \"" + name + "\"");
        std::unique_ptr<Object> obj = type->Create();
        auto* asset = static_cast<Asset*>(obj.release());
        assets_.emplace_back(asset);
        asset->SetName(name);
        ctx_.pendingAssets[name] = asset;
        created.emplace_back(asset, i);
    }
    // A context of its own, made after the first pass so that its copy of the pending assets
    // includes this whole file. References to scene objects are turned off, because assets are not
    // part of a scene.
    LoadContext actx(world_.Assets(), path);
    actx.pendingAssets = ctx_.pendingAssets;
    actx.objectsAllowed = false;
    for (auto [asset, i] : created) {
        const std::string p = "/assets/" + std::to_string(i);
        if (!list[i].contains("fields")) continue;
        const auto& fields = list[i]["fields"];
        if (!fields.is_object()) fail(p + "/fields", "expected an object of fields");
        for (const auto& [key, v] : fields.items()) {
            const FieldInfo* f = asset->GetType().FindField(key);
            const std::string fp = p + "/fields/" + Escape(key);
            if (!f) fail(fp, "unknown field \"" + key + "\" of " + asset->GetType().Name());
            try {
                f->read(static_cast<Object*>(asset), v, actx);
            } catch (const FieldError& e) {
                // The codec's pointer is relative to the field value, so it is appended: field
                // "clips" with "/2" gives "/assets/0/fields/clips/2".
                fail(fp + e.pointer, e.what());
            }
        }
        if (asset->GetType().afterLoad) asset->GetType().afterLoad(*asset);
    }
    for (const auto& entry : created)
        CheckFieldContracts(*entry.first, path.string() + ": @" + entry.first->GetName(),
                            contractProblems_);
    // Recorded only after the whole file has been read without error; Commit later marks it as
    // loaded in the world.
    assetFiles_.push_back(canonical);
}

// Creates an object and, by recursion, its children, but reads no component fields. The JSON j
// must stay unmoved until ReadComponentFields has run. The caller chooses the id map: the scene's
// own for scene and level objects, the instance map for template instances and deferred parts.
GameObject* SceneBuilder::CreateObject(const nlohmann::json& j, const std::string& p,
                                       GameObject* parent,
                                       std::map<std::string, GameObject*, std::less<>>& ids) {
    auto fail = [this](const std::string& pp, const std::string& r) { Fail(pp, r); };
    if (!j.is_object()) Fail(p, "an object entry is a JSON object");
    CheckKeys(j,
              {"id", "name", "tag", "layer", "active", "position", "rotation", "scale",
               "components", "children"},
              p, fail);
    if (!j.contains("name") || !j["name"].is_string())
        Fail(p + "/name", "every object needs a \"name\"");
    const std::string name = j["name"].get<std::string>();
    if (name.find('/') != std::string::npos) Fail(p + "/name", "object names cannot contain \"/\"");
    auto owned = std::make_unique<GameObject>(world_, name);
    GameObject* o = owned.get();
    // Ownership passes to the builder at once, so a later failure frees the object. Storing it
    // before the recursion puts a parent ahead of its children in objects_.
    objects_.push_back(std::move(owned));
    if (j.contains("id")) {
        if (!j["id"].is_string()) Fail(p + "/id", "expected a string");
        const std::string id = j["id"].get<std::string>();
        // Checked against the given map alone. Two instances of one template can therefore carry
        // the same ids, while a deferred part needs the extra check in BuildDeferredPart.
        if (ids.count(id)) Fail(p + "/id", "duplicate id \"" + id + "\"");
        ids[id] = o;
        o->fileId_ = id;
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) Fail(p + "/tag", "expected a string");
        o->tag_ = j["tag"].get<std::string>();
    }
    if (j.contains("layer")) {
        if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 ||
            j["layer"].get<int>() > 31)
            Fail(p + "/layer", "expected a layer number 0..31");
        o->layer_ = j["layer"].get<int>();
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) Fail(p + "/active", "expected a bool");
        o->activeSelf_ = j["active"].get<bool>();
    }
    LoadContext plain(world_.Assets(), file_);
    Transform& t = *o->transform_;
    try {
        glm::vec3 v{0.0f};
        if (j.contains("position")) {
            VecCodec<3>::Read(v, j["position"]);
            t.localPosition_ = v;
        }
        if (j.contains("rotation")) {
            // v still holds the position at this point, so it is cleared before the rotation is
            // read into it.
            v = glm::vec3(0.0f);
            VecCodec<3>::Read(v, j["rotation"]);
            t.localRotation_ = EulerToQuat(v);
        }
        if (j.contains("scale")) {
            VecCodec<3>::Read(v, j["scale"]);
            t.localScale_ = v;
        }
    } catch (const FieldError& e) {
        Fail(p, std::string("transform: ") + e.what());
    }
    if (parent) {
        // Both directions are linked here, child to parent and parent to child; the recursion
        // appends children in file order.
        t.parent_ = parent->transform_;
        parent->transform_->children_.push_back(&t);
    }
    if (j.contains("components")) {
        const auto& list = j["components"];
        if (!list.is_array()) Fail(p + "/components", "expected an array");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string cp = p + "/components/" + std::to_string(i);
            const auto& c = list[i];
            if (!c.is_object()) Fail(cp, "a component entry is a JSON object");
            CheckKeys(c, {"type", "enabled", "fields"}, cp, fail);
            if (!c.contains("type") || !c["type"].is_string())
                Fail(cp + "/type", "expected a type name");
            const std::string typeName = c["type"].get<std::string>();
            const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
            // This check justifies the static_cast to Component below. The registry also holds
            // other kinds of types, such as assets.
            if (!type || type->Kind() != TypeKind::Component)
                Fail(cp + "/type", "unknown component type \"" + typeName + "\"");
            if (type == &Transform::StaticType())
                Fail(cp + "/type", "every object has its Transform already");
            if (type->IsAbstract()) Fail(cp + "/type", "\"" + typeName + "\" cannot be created");
            std::unique_ptr<Object> created = type->Create();
            auto* comp = static_cast<Component*>(created.release());
            comp->gameObject_ = o;
            o->components_.emplace_back(comp);
            if (c.contains("enabled")) {
                if (!c["enabled"].is_boolean()) Fail(cp + "/enabled", "expected a bool");
                comp->enabled_ = c["enabled"].get<bool>();
            }
            if (c.contains("fields")) {
                if (!c["fields"].is_object()) Fail(cp + "/fields", "expected an object of fields");
                // Queued, not read: the fields may refer to objects that the recursion has not
                // created yet.
                pending_.push_back(PendingComponent{comp, &c["fields"], cp + "/fields",
                                                    &ids == &ctx_.instanceIds});
            }
        }
    }
    if (j.contains("children")) {
        const auto& list = j["children"];
        if (!list.is_array()) Fail(p + "/children", "expected an array");
        for (size_t i = 0; i < list.size(); ++i)
            CreateObject(list[i], p + "/children/" + std::to_string(i), o, ids);
    }
    return o;
}

// Reads the queued fields, then runs the hooks. It needs the context's ids and roots filled in,
// and must run before the JSON behind the queue goes away.
void SceneBuilder::ReadComponentFields() {
    for (const PendingComponent& pc : pending_) {
        for (const auto& [key, v] : pc.fields->items()) {
            const FieldInfo* f = pc.component->GetType().FindField(key);
            const std::string fp = pc.pointer + "/" + Escape(key);
            if (!f) Fail(fp, "unknown field \"" + key + "\" of " + pc.component->GetType().Name());
            try {
                f->read(static_cast<Object*>(pc.component), v, ctx_);
            } catch (const FieldError& e) {
                Fail(fp + e.pointer, e.what());
            } catch (const nlohmann::json::exception& e) {
                // A codec may also let an error of the JSON library through, for instance on a
                // wrong value type; it is turned into a LoadError with a place in the file like
                // the others.
                Fail(fp, e.what());
            }
        }
    }
    // A second loop, so that a hook finds the fields of the other queued components already read.
    // It climbs from the component's type to its bases and stops at the first hook, so a derived
    // type's hook replaces its base's.
    for (const PendingComponent& pc : pending_) {
        const auto& type = pc.component->GetType();
        for (const TypeInfo* t = &type; t; t = t->Base())
            if (t->afterLoad) {
                t->afterLoad(*pc.component);
                break;
            }
    }
    pending_.clear();
}

GameObject* SceneBuilder::BuildTemplateInstance(const Template& source) {
    // At run time a template's "#id" references outside itself name objects of the live scene.
    if (ctx_.ids.empty()) {
        ctx_.allowWorldPaths = true;
        for (const auto& t : world_.templates_) ctx_.templates[t->Id()] = t.get();
    }
    // Ids of an earlier instance would otherwise show up as duplicates or resolve to the wrong
    // objects.
    ctx_.instanceIds.clear();
    // Works on a copy because "id" names the template, not an object; left in, it would be
    // registered as the id of the instance's root. The copy lives until ReadComponentFields has
    // emptied the queue.
    nlohmann::json j = source.Source();
    j.erase("id");
    // Marks where this instance begins, so that the loop below clears file ids of its objects
    // alone.
    const size_t first = objects_.size();
    GameObject* root = CreateObject(j, source.Pointer(), nullptr, ctx_.instanceIds);
    roots_.push_back(root);
    ReadComponentFields();
    // Instances share their template's ids; only the scene's own objects keep file ids.
    for (size_t i = first; i < objects_.size(); ++i) objects_[i]->fileId_.clear();
    return root;
}

// Creates the objects that levels contribute at once and keeps the rest in levels_ for
// BuildSceneFile to turn into deferred parts.
void SceneBuilder::ReadLevels(const nlohmann::json& doc) {
    std::vector<std::filesystem::path> files;
    if (doc.contains("levels")) {
        const auto& list = doc["levels"];
        if (!list.is_array()) Fail("/levels", "expected an array of level file paths");
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i].is_string()) Fail("/levels/" + std::to_string(i), "expected a path");
            files.push_back(file_.parent_path() / list[i].get<std::string>());
        }
    }
    if (!extraLevel_.empty()) {
        std::error_code ec;
        // Both sides are made canonical, so a level given by another spelling of a listed path is
        // not loaded twice. An extra level goes to the end: after two listed ones its errors point
        // to "/levels/2".
        const auto extra = std::filesystem::weakly_canonical(extraLevel_, ec);
        bool listed = false;
        for (const auto& f : files)
            listed = listed || std::filesystem::weakly_canonical(f, ec) == extra;
        if (!listed) files.push_back(extraLevel_);
    }
    if (files.empty()) return;
    const LevelFileReader& reader = GetLevelFileReader();
    if (!reader) Fail("/levels", "this program cannot read level files");
    for (size_t i = 0; i < files.size(); ++i) {
        const std::string p = "/levels/" + std::to_string(i);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(files[i], ec))
            Fail(p, "level file " + files[i].string() + " does not exist");
        // levels_ is a deque, whose push_back leaves existing elements in place. That keeps queued
        // field pointers into an earlier level's JSON valid.
        levels_.push_back(reader(files[i]));
        levelFiles_.push_back(files[i]);
        try {
            roots_.push_back(CreateObject(levels_.back().object, p, nullptr, ctx_.ids));
        } catch (const LoadError& e) {
            // Fail inside CreateObject names the scene file; the error is thrown anew to name the
            // level file, with the note that the pointer refers to the expanded object.
            throw LoadError(files[i], e.Pointer(), "expanded level: " + e.Reason());
        }
    }
}

void SceneBuilder::BuildDeferredPart(const DeferredPart& part) {
    // CheckDeferred hands over ids that include at least the part's holder, so this branch is for
    // building outside such a check.
    if (ctx_.ids.empty()) {
        ctx_.allowWorldPaths = true;
        for (const auto& t : world_.templates_) ctx_.templates[t->Id()] = t.get();
    }
    ctx_.instanceIds.clear();
    const std::filesystem::path sceneFile = file_;
    // Switched so that Fail and the errors of the calls below name the level file.
    file_ = part.file;
    // The builder points into the objects' JSON until Commit: it keeps what it expands.
    expanded_.push_back(part.objects ? part.objects() : nlohmann::json::array());
    const nlohmann::json& objects = expanded_.back();
    for (size_t i = 0; i < objects.size(); ++i)
        roots_.push_back(
            CreateObject(objects[i], "/elements/" + std::to_string(i), nullptr, ctx_.instanceIds));
    // The part's ids were collected in a separate map, so they can be compared here with both the
    // build's ids and the live world. Duplicates within the part have already failed in
    // CreateObject.
    for (const auto& [id, object] : ctx_.instanceIds)
        if (ctx_.ids.count(id) || world_.FindById(id))
            Fail("/elements", "id \"" + id + "\" is already used by the scene");
    // Own fields come before bindings, which may target any component the context can resolve. By
    // the time bindings are read the afterLoad hooks have run, and ReadBindings runs none.
    ReadComponentFields();
    ReadBindings(part.bindings);
    file_ = sceneFile;
}

// Writes values into components that already exist, found by reference rather than created here,
// using the same field readers as ordinary component fields.
void SceneBuilder::ReadBindings(const nlohmann::json& bindings) {
    for (size_t i = 0; i < bindings.size(); ++i) {
        const std::string p = "/bindings/" + std::to_string(i);
        const auto& b = bindings[i];
        Component* target = nullptr;
        try {
            Object* o = ctx_.ResolveAny(b.at("target").get<std::string>());
            // A reference can also resolve to something other than a component; the cast then
            // gives null and the check below reports it.
            target = dynamic_cast<Component*>(o);
        } catch (const FieldError& e) {
            Fail(p + "/target", e.what());
        }
        if (!target) Fail(p + "/target", "a binding's target is a component");
        for (const auto& [key, v] : b.at("fields").items()) {
            const FieldInfo* f = target->GetType().FindField(key);
            const std::string fp = p + "/fields/" + Escape(key);
            if (!f) Fail(fp, "unknown field \"" + key + "\" of " + target->GetType().Name());
            try {
                f->read(static_cast<Object*>(target), v, ctx_);
            } catch (const FieldError& e) {
                Fail(fp + e.pointer, e.what());
            }
        }
    }
}

void SceneBuilder::CheckDeferred() {
    for (const auto& part : deferred_) {
        // The part is built against an empty world of its own, so id lookups in the world find
        // nothing and the scene's objects come from the copied context. It is declared before the
        // builder, which holds a reference to it and must be destroyed first.
        World scratch;
        SceneBuilder check(scratch, part->file);
        check.ctx_.ids = ctx_.ids;
        check.ctx_.roots = roots_;
        check.ctx_.templates = ctx_.templates;
        for (const auto& [name, asset] : ctx_.pendingAssets) check.ctx_.pendingAssets[name] = asset;
        check.BuildDeferredPart(*part);
        check.CheckObjectContracts("");
        contractProblems_.insert(contractProblems_.end(), check.contractProblems_.begin(),
                                 check.contractProblems_.end());
    }
}

// Everything is handed over before the first object is activated, so code that runs on activation
// finds the assets, templates and objects of the whole build.
void SceneBuilder::Commit(Transform* parent) {
    for (auto& a : assets_) world_.Assets().Add(std::move(a));
    assets_.clear();
    for (const auto& f : assetFiles_) world_.Assets().MarkFileLoaded(f);
    for (auto& t : templates_) world_.templates_.push_back(std::move(t));
    templates_.clear();
    for (auto& d : deferred_) world_.deferred_.push_back(std::move(d));
    deferred_.clear();
    // Only ownership moves; the objects stay at their addresses, so the pointers in roots_ and in
    // the deferred parts' holders remain good.
    for (auto& o : objects_) world_.Register(std::move(o));
    objects_.clear();
    for (GameObject* root : roots_) {
        // Just the roots need linking, since CreateObject joined the rest. With no parent a root
        // is treated as if under an active one.
        if (parent) {
            root->transform_->parent_ = parent;
            parent->children_.push_back(root->transform_);
        }
        world_.RefreshActive(*root, parent ? parent->gameObject().activeInHierarchy() : true);
    }
    roots_.clear();
}

}  // namespace trackside::engine
