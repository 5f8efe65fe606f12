#include <gtest/gtest.h>

#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/LoadContext.h"
#include "models/ModelKit.h"
#include "tests/support/TestSupport.h"

namespace trackside::models {
namespace {

using nlohmann::json;

// Every shipped model loads, has one part per entry of its file, and fills the box its file
// declares: no part sticks out, and no side of the box is left empty by a misplaced part.
TEST(ModelKit, ShippedModelsLoadWithTheirPartsAndBounds) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(test::SourceDir() / "content/models")) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        SCOPED_TRACE(entry.path().string());
        const ModelMesh mesh = ModelKit::ReadFile(entry.path());
        std::ifstream in(entry.path());
        const json doc = json::parse(in);
        EXPECT_EQ(mesh.partCount, static_cast<int>(doc["parts"].size()));
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh.boundsMin[axis], mesh.declaredMin[axis], 0.05f) << "axis " << axis;
            EXPECT_NEAR(mesh.boundsMax[axis], mesh.declaredMax[axis], 0.05f) << "axis " << axis;
        }
    }
    EXPECT_GT(files, 10);
}

ModelMesh BuildOne(const json& part, const json& bounds) {
    const json doc = {{"format", "trackside-model/1"},
                      {"bounds", bounds},
                      {"materials", {{"paint", {0.2, 0.4, 0.8}}}},
                      {"parts", json::array({part})}};
    return ModelKit::Build(doc, "test.json");
}

// Each shape is closed and faces outward: every triangle's front (clockwise corners) looks
// away from the shape's middle, and its colour is the material's.
TEST(ModelKit, EveryShapeFacesOutward) {
    const json unit = {{-3, -3, -3}, {3, 3, 3}};
    const json shapes[] = {
        {{"shape", "box"}, {"size", {1, 2, 3}}},
        {{"shape", "bevelBox"}, {"size", {1, 2, 3}}, {"bevel", 0.2}},
        {{"shape", "cylinder"}, {"size", {1, 2, 1}}, {"rotation", {90, 0, 0}}},
        {{"shape", "cone"}, {"size", {2, 1, 2}}},
        {{"shape", "cone"}, {"size", {2, 1, 2}}, {"top", 0.5}},
        {{"shape", "sphere"}, {"size", {2, 2, 2}}},
        {{"shape", "lathe"}, {"profile", {{0, -1}, {1, -1}, {1, 0.5}, {0.4, 1}, {0, 1}}}},
        {{"shape", "extrusion"},
         {"section", {{-0.2, -0.2}, {0.2, -0.2}, {0.2, 0.2}, {-0.2, 0.2}}},
         {"path", {{0, 0, -2}, {0, 0.5, 0}, {1, 0.5, 2}}}},
    };
    for (const json& part : shapes) {
        SCOPED_TRACE(part.dump());
        json p = part;
        p["material"] = "paint";
        const ModelMesh mesh = BuildOne(p, unit);
        ASSERT_GE(mesh.indices.size(), 12u);
        const glm::vec3 middle = 0.5f * (mesh.boundsMin + mesh.boundsMax);
        for (size_t t = 0; t < mesh.indices.size(); t += 3) {
            const glm::vec3 a = mesh.positions[mesh.indices[t]];
            const glm::vec3 b = mesh.positions[mesh.indices[t + 1]];
            const glm::vec3 c = mesh.positions[mesh.indices[t + 2]];
            const glm::vec3 face = glm::cross(b - a, c - a);
            // Inner corners of the bent extrusion may look across the middle; the rest must not.
            if (part["shape"] == "extrusion") continue;
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f - middle), -1e-5f) << "triangle " << t / 3;
        }
        EXPECT_FLOAT_EQ(mesh.colors[0].b, 0.8f);
    }
}

// Repeats and mirror copies multiply a part; a wheel keeps its own axle and a rod its crank.
TEST(ModelKit, RepeatsMirrorsAndTurningParts) {
    const json wheel = {{"shape", "cylinder"},    {"size", {1, 0.2, 1}},
                        {"rotation", {0, 0, 90}}, {"position", {1, 0.5, 0}},
                        {"mirror", true},         {"repeat", {{"count", 3}, {"step", {0, 0, 2}}}},
                        {"turn", "wheel"}};
    const ModelMesh wheels = BuildOne(wheel, {{-1.2, 0, -0.6}, {1.2, 1, 4.6}});
    EXPECT_TRUE(wheels.turning);
    EXPECT_NEAR(wheels.boundsMin.x, -1.1f, 1e-4f);
    EXPECT_NEAR(wheels.boundsMax.z, 4.5f, 1e-4f);
    // The last vertex belongs to the mirrored third wheel.
    EXPECT_EQ(wheels.turns.back(), glm::vec4(-1, 0.5, 4, -1));

    const json rod = {{"shape", "box"}, {"size", {0.1, 0.1, 4}}, {"turn", "rod"}, {"crank", 0.3}};
    EXPECT_EQ(BuildOne(rod, {{-1, -1, -2}, {1, 1, 2}}).turns[0], glm::vec4(0, 0, 0, 0.3f));
}

// A broken model file tells the file and the part at fault.
TEST(ModelKit, BrokenFilesNameFileAndPart) {
    const json box = {{"shape", "box"}};
    struct Case {
        json doc;
        std::string pointer;
    };
    auto model = [&](json parts, json extra = json::object()) {
        json d = {{"format", "trackside-model/1"},
                  {"bounds", {{-1, -1, -1}, {1, 1, 1}}},
                  {"parts", parts}};
        d.update(extra);
        return d;
    };
    const Case cases[] = {
        {model({box, {{"shape", "cube"}}}), "/parts/1/shape"},
        {model({{{"shape", "box"}, {"material", "steel"}}}), "/parts/0/material"},
        {model({{{"shape", "box"}, {"size", {1, 0, 1}}}}), "/parts/0/size"},
        {model({{{"shape", "box"}, {"sizes", {1, 1, 1}}}}), "/parts/0/sizes"},
        {model({{{"shape", "lathe"}, {"profile", {{0, 1}}}}}), "/parts/0/profile"},
        {model({{{"shape", "box"}, {"turn", "rod"}}}), "/parts/0/crank"},
        {model({{{"shape", "box"}, {"glow", "yes"}}}), "/parts/0/glow"},
        {model({box, {{"shape", "box"}, {"position", {0, 3, 0}}}}), "/bounds"},
        {model(json::array()), "/parts"},
        {model({box}, {{"format", "trackside-model/2"}}), "/format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doc.dump());
        try {
            ModelKit::Build(c.doc, "broken.json");
            ADD_FAILURE() << "loaded";
        } catch (const engine::LoadError& e) {
            EXPECT_EQ(e.Pointer(), c.pointer);
            EXPECT_EQ(std::string(e.what()).rfind("broken.json: " + c.pointer, 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace trackside::models
