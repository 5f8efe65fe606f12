/*
 * Writes small JSON scene, asset and template files into a temporary directory, loads them into a
 * World and checks either the resulting objects or the LoadError that comes back. A scene names
 * its asset and template files by relative name, so a test writes those first and loads the scene
 * last. The error tests compare the JSON pointer and, in most cases, the file and a piece of the
 * reason; some also check what the world still holds after the failure. The shared texts kAssets
 * and kScene feed several tests, so a value changed there shifts expectations in more than one
 * place.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/LoadContext.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tests/engine/EngineTestTypes.h"
#include "tests/support/TestSupport.h"

namespace trackside::test {
namespace {

using engine::World;

// "Hits" points at "Misses", which comes after it, so the reference can be resolved only once the
// later entry is known. The count of 3 is the base for the callback test, where one Bump makes it
// 4.
const char* kAssets = R"({ "format": "trackside-assets/1", "assets": [
  { "type": "Counter", "name": "Hits", "fields": { "count": 3, "next": "@Misses" } },
  { "type": "Counter", "name": "Misses" } ] })";

// The Probe on A refers forward to B, which stands later in the file. The reference forms are
// "#id" for an object, "#id:Type" for a component on it, a name path such as "B/Child", "$id" for
// a template and "@name" for an asset. Child has no id, so tests reach it by path or as B's first
// child.
const char* kScene = R"({
  "format": "trackside-scene/1", "name": "probe-scene", "assets": ["assets.json"],
  "objects": [
    { "id": "a", "name": "A", "tag": "Player", "layer": 3, "position": [1, 2, 3], "rotation": [0, 90, 0],
      "components": [ { "type": "Probe", "fields": {
          "ratio": 0.25, "label": "hello", "speed": "Fast", "offset": [1, 0, -1], "other": "#b",
          "peer": "#b:Probe", "mount": "B/Child", "prefab": "$spark", "list": ["#b", null],
          "onPing": [ { "target": "#b:Probe", "method": "Add", "arg": 5 },
                      { "target": "#b:Probe", "method": "Add" },
                      { "target": "@Hits", "method": "Bump" },
                      { "target": "#b", "method": "SetActive", "arg": false } ] } } ] },
    { "id": "b", "name": "B", "components": [ { "type": "Probe" } ],
      "children": [ { "name": "Child", "active": false } ] }
  ],
  "templates": [ { "id": "spark", "name": "Spark", "components": [ { "type": "Probe", "fields": { "peer": "#b:Probe" } } ] } ]
})";

// Members are destroyed in reverse order, so the world goes before the directory its files came
// from. GoogleTest builds a new fixture for each test, so no scene carries over from one to the
// next.
class SceneLoadTest : public ::testing::Test {
  protected:
    // Returns the full path so that a call can sit directly inside LoadSceneNow. The loop over bad
    // template files counts on a second write under the same name replacing the first.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        WriteFile(dir / name, text);
        return dir / name;
    }
    TempDir dir;
    World world;
};

TEST_F(SceneLoadTest, FieldsReferencesAndCallbacksComeFromTheFile) {
    Write("assets.json", kAssets);
    world.LoadSceneNow(Write("scene.json", kScene), 4);
    EXPECT_EQ(world.ActiveSceneName(), "probe-scene");
    EXPECT_EQ(world.ActiveSceneIndex(), 4);

    engine::GameObject* a = world.FindById("a");
    engine::GameObject* b = world.FindById("b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->tag(), "Player");
    EXPECT_EQ(a->layer(), 3);
    EXPECT_EQ(b->tag(), "Untagged");
    auto pos = a->transform().position();
    EXPECT_FLOAT_EQ(pos.z, 3.0f);
    // The rotation is in degrees: 90 about y turns forward onto +x. The tolerance absorbs the
    // rounding of the trigonometry.
    EXPECT_NEAR(a->transform().forward().x, 1.0f, 1e-6f);

    auto* p = a->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(p->ratio, 0.25f);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->speed, Speed::Fast);
    EXPECT_EQ(p->other.Get(), b);
    EXPECT_EQ(p->peer.Get(), b->GetComponent<Probe>());
    // Child has no id to look up, so the two routes to it are compared by object address.
    EXPECT_EQ(&p->mount->gameObject(), &b->transform().GetChild(0)->gameObject());
    // The path lookup has to find Child although the file makes it inactive.
    EXPECT_FALSE(p->mount->gameObject().activeInHierarchy());
    ASSERT_EQ(p->list.size(), 2u);
    // A null entry keeps its place as an empty reference, which is why the list has two entries
    // and not one.
    EXPECT_FALSE(p->list[1]);

    auto* hits = world.Assets().Find<Counter>("Hits");
    ASSERT_NE(hits, nullptr);
    EXPECT_EQ(hits->count, 3);
    EXPECT_EQ(hits->next.Get(), world.Assets().Find<Counter>("Misses"));

    p->onPing.Invoke();  // the entry without an argument gets the type's plain value, 0
    // Two Add entries reach this Probe, one with 5 and one with 0, which makes 5 in total.
    EXPECT_EQ(b->GetComponent<Probe>()->pings, 5);
    EXPECT_EQ(hits->count, 4);
    // The last entry targets the object itself instead of a component and passes false to
    // SetActive.
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(SceneLoadTest, TemplatesInstantiateWithReferencesIntoTheScene) {
    Write("assets.json", kAssets);
    world.LoadSceneNow(Write("scene.json", kScene));
    auto* p = world.FindById("a")->GetComponent<Probe>();
    ASSERT_TRUE(p->prefab);
    EXPECT_EQ(world.FindByPath("Spark"), nullptr);  // not in the scene until instantiated
    // The transform passed here becomes the copy's parent; the second copy is made without one.
    engine::GameObject* copy1 = world.Instantiate(*p->prefab, &world.FindById("a")->transform());
    engine::GameObject* copy2 = world.Instantiate(*p->prefab);
    ASSERT_TRUE(copy1 && copy2);
    EXPECT_NE(copy1, copy2);
    EXPECT_TRUE(copy1->activeInHierarchy());
    EXPECT_EQ(copy1->transform().parent(), &world.FindById("a")->transform());
    // The template's "#b:Probe" points outside the template, so the copy must link to the Probe on
    // the scene's own B.
    EXPECT_EQ(copy1->GetComponent<Probe>()->peer.Get(), world.FindById("b")->GetComponent<Probe>());
}

TEST_F(SceneLoadTest, TemplateFilesAddTheirTemplatesAndTheirErrorsNameTheTemplateFile) {
    Write("assets.json", kAssets);
    Write("figures.json", R"({"format":"trackside-templates/1","templates":[
      {"id":"figure","name":"Figure","components":[{"type":"Probe","fields":{"peer":"#b:Probe"}}]}]})");
    // References cross in both directions here: the scene uses "$figure" from the template file,
    // and that template uses "#b" from the scene. Neither file can be resolved alone.
    world.LoadSceneNow(
        Write("scene.json", R"({"format":"trackside-scene/1","assets":["assets.json"],
      "templateFiles":["figures.json"],
      "objects":[{"id":"a","name":"A","components":[{"type":"Probe","fields":{"prefab":"$figure"}}]},
                 {"id":"b","name":"B","components":[{"type":"Probe"}]}]})"));
    auto* p = world.FindById("a")->GetComponent<Probe>();
    ASSERT_TRUE(p->prefab);
    engine::GameObject* copy = world.Instantiate(*p->prefab);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetComponent<Probe>()->peer.Get(), world.FindById("b")->GetComponent<Probe>());

    // templates is the whole text of the template file, pointer is a position inside that file,
    // and reason is a piece of text the error must contain.
    struct Case {
        const char* templates;
        const char* pointer;
        const char* reason;
    };
    // The cases are a reference to an id that exists nowhere, a template without an id, and a file
    // that carries the format of a scene.
    for (const Case& c :
         {Case{R"({"format":"trackside-templates/1","templates":[{"id":"t","name":"T",
                   "components":[{"type":"Probe","fields":{"peer":"#ghost:Probe"}}]}]})",
               "/templates/0/components/0/fields/peer", "no object with id"},
          Case{R"({"format":"trackside-templates/1","templates":[{"name":"T"}]})", "/templates/0",
               "an \"id\""},
          Case{R"({"format":"trackside-scene/1"})", "/format", "trackside-templates/1"}}) {
        SCOPED_TRACE(c.pointer);
        Write("bad-figures.json", c.templates);
        try {
            // The scene has no objects, so the expected error has to come from the template file.
            world.LoadSceneNow(Write("bad.json", R"({"format":"trackside-scene/1",
              "templateFiles":["bad-figures.json"],"objects":[]})"));
            // Reached when the load succeeds. FAIL returns from the test, so the remaining cases
            // are then not run.
            FAIL() << "loaded";
        } catch (const engine::LoadError& e) {
            // LoadSceneNow was given bad.json, but the error must name the file in which the
            // mistake stands.
            EXPECT_EQ(e.File().filename(), "bad-figures.json");
            EXPECT_EQ(e.Pointer(), c.pointer);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

struct BadScene {
    // Serves as failure text and, with spaces turned into underscores, as the test name. It must
    // therefore be unique and hold just letters, digits and spaces.
    const char* what;
    const char* objects;  // the "objects" array
    // Counted from the root of the scene file with zero-based indices and compared exactly,
    // whereas reason is matched as a substring.
    const char* pointer;
    const char* reason;
};

class BadSceneTest : public SceneLoadTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, FailsWholeWithFilePointerAndReason) {
    Write("assets.json", kAssets);
    world.LoadSceneNow(Write("good.json", kScene));
    // Counted with a good scene in place, so both leftovers of the bad scene and losses from the
    // good one would change the number.
    const auto before = world.ObjectCount();

    const BadScene& c = GetParam();
    // The asset file is listed so that "@Hits" resolves and the unknown method case fails at the
    // method, not already at its target.
    auto file =
        Write("bad.json",
              std::string(R"({"format":"trackside-scene/1","assets":["assets.json"],"objects":)") +
                  c.objects + "}");
    try {
        world.LoadSceneNow(file);
        FAIL() << c.what << " loaded";
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.Pointer(), c.pointer) << e.what();
        EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos);
    }
    // Nothing half-built, nothing of the old scene lost.
    EXPECT_EQ(world.ObjectCount(), before);
    EXPECT_EQ(world.ActiveSceneName(), "probe-scene");
}

// Each pointer leads to the innermost place at fault. In the list case that is /list/1, because
// the null at index 0 is a valid entry. A duplicate id is reported at the second object, and a
// missing name gets the pointer its key would have had.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSceneTest,
    ::testing::Values(
        BadScene{"unknown type", R"([{"name":"X","components":[{"type":"Nope"}]}])",
                 "/objects/0/components/0/type", "unknown component type"},
        BadScene{"unknown field",
                 R"([{"name":"X","components":[{"type":"Probe","fields":{"nope":1}}]}])",
                 "/objects/0/components/0/fields/nope", "unknown field"},
        BadScene{"wrong type",
                 R"([{"name":"X","components":[{"type":"Probe","fields":{"ratio":"fast"}}]}])",
                 "/objects/0/components/0/fields/ratio", "expected a number"},
        BadScene{"bad enum",
                 R"([{"name":"X","components":[{"type":"Probe","fields":{"speed":"Warp"}}]}])",
                 "/objects/0/components/0/fields/speed", "enumeration"},
        BadScene{"duplicate id", R"([{"id":"x","name":"X"},{"id":"x","name":"Y"}])",
                 "/objects/1/id", "duplicate id"},
        BadScene{"dangling reference",
                 R"([{"name":"X","components":[{"type":"Probe","fields":{"other":"#ghost"}}]}])",
                 "/objects/0/components/0/fields/other", "no object with id"},
        BadScene{
            "dangling list entry",
            R"([{"name":"X","children":[{"name":"C","components":[{"type":"Probe","fields":{"list":[null,"Nowhere/Z"]}}]}]}])",
            "/objects/0/children/0/components/0/fields/list/1", "no object at path"},
        BadScene{
            "wrong component",
            R"([{"id":"y","name":"Y"},{"name":"X","components":[{"type":"Probe","fields":{"peer":"#y"}}]}])",
            "/objects/1/components/0/fields/peer", "has no Probe"},
        BadScene{
            "missing asset",
            R"([{"name":"X","components":[{"type":"Probe","fields":{"onPing":[{"target":"@Nope","method":"Bump"}]}}]}])",
            "/objects/0/components/0/fields/onPing/0/target", "no asset named"},
        BadScene{
            "unknown method",
            R"([{"name":"X","components":[{"type":"Probe","fields":{"onPing":[{"target":"@Hits","method":"Fly"}]}}]}])",
            "/objects/0/components/0/fields/onPing/0/method", "no invokable method"},
        BadScene{
            "bad argument",
            R"([{"id":"x","name":"X","components":[{"type":"Probe","fields":{"onPing":[{"target":"#x:Probe","method":"Add","arg":"two"}]}}]}])",
            "/objects/0/components/0/fields/onPing/0/arg", "integer"},
        BadScene{"unknown object key", R"([{"name":"X","colour":1}])", "/objects/0/colour",
                 "unknown key"},
        BadScene{"name missing", R"([{"id":"x"}])", "/objects/0/name", "needs a \"name\""}),
    [](const auto& info) {
        std::string n = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "unknown
        // type" becomes "unknown_type".
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST_F(SceneLoadTest, AssetFileErrorsNameTheAssetFile) {
    Write(
        "assets.json",
        R"({"format":"trackside-assets/1","assets":[{"type":"Counter","name":"A"},{"type":"Counter","name":"A"}]})");
    try {
        world.LoadSceneNow(
            Write("scene.json",
                  R"({"format":"trackside-scene/1","assets":["assets.json"],"objects":[]})"));
        FAIL();
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.File().filename(), "assets.json");
        // Index 1 is the second "A"; the first is valid until the repeat is met.
        EXPECT_EQ(e.Pointer(), "/assets/1/name");
        EXPECT_NE(e.Reason().find("duplicate asset name"), std::string::npos);
    }
    // The first "A" had no fault of its own, yet nothing from a failed load may stay findable.
    EXPECT_EQ(world.Assets().Find("A"), nullptr);
}

TEST_F(SceneLoadTest, NotJsonAndWrongFormatAreLoadErrors) {
    auto notJson = Write("a.json", "{ nope");
    EXPECT_THROW(world.LoadSceneNow(notJson), engine::LoadError);
    // This one is well-formed JSON, so the error can point at the format key.
    auto wrong = Write("b.json", R"({"format":"trackside-scene/9","objects":[]})");
    try {
        world.LoadSceneNow(wrong);
        FAIL();
    } catch (const engine::LoadError& e) {
        EXPECT_EQ(e.Pointer(), "/format");
    }
}

TEST_F(SceneLoadTest, LoadingByIndexTakesEffectNextFrameAndUnknownIndexChangesNothing) {
    Write("assets.json", kAssets);
    auto scene = Write("scene.json", kScene);
    auto empty =
        Write("empty.json",
              R"({"format":"trackside-scene/1","name":"empty","objects":[{"name":"Keeper"}]})");
    // An index is a position in this list: 0 is the empty scene, 1 is kScene, and 7 lies outside.
    world.SetBuildList({empty, scene});
    world.LoadSceneNow(empty, 0);
    engine::LogCapture log;
    EXPECT_FALSE(world.LoadScene(7));
    EXPECT_TRUE(log.Contains("Scene 7 is not in the build list"));

    world.DontDestroyOnLoad(world.FindByPath("Keeper"));
    ASSERT_TRUE(world.LoadScene(1));
    EXPECT_EQ(world.ActiveSceneIndex(), 0);  // not yet
    world.Frame(1.0 / 60);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    // Keeper came from scene 0 and "a" comes from scene 1, so finding both shows that the switch
    // happened and that the marked object outlived it.
    EXPECT_NE(world.FindByPath("Keeper"), nullptr);
    EXPECT_NE(world.FindById("a"), nullptr);
}

}  // namespace
}  // namespace trackside::test
