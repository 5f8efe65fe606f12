/*
 * Checks a content file by loading it into throwaway objects and reporting what went wrong.
 * CheckFile reads the JSON, picks a loader by the "format" string and gathers the outcome in one
 * FileCheckResult: a LoadError becomes the error, contract problems become warnings. Build lists,
 * levels and scenarios that name a scene file go on to CheckScene, which builds the scene in a
 * scratch world.
 */
#include "app/FileCheck.h"

#include "app/Scenario.h"
#include "engine/BuildList.h"
#include "engine/LoadContext.h"
#include "engine/SceneBuilder.h"
#include "engine/World.h"
#include "levels/LevelReader.h"
#include "models/ModelKit.h"

namespace trackside::app {

namespace {

// Level files are built too, each as it is when its level opens.
void CheckScene(const std::filesystem::path& file, std::vector<std::string>& warnings,
                const std::filesystem::path& level = {}) {
    // A world per call, so that the scenes of a build list do not meet each other's objects.
    engine::World scratch;
    engine::SceneBuilder builder(scratch, file);
    builder.CheckDeferredParts();
    if (!level.empty()) builder.AddLevel(level);
    builder.BuildSceneFile();
    // Appended, because a build list passes the same vector for scene after scene.
    warnings.insert(warnings.end(), builder.ContractProblems().begin(),
                    builder.ContractProblems().end());
}

}  // namespace

FileCheckResult CheckFile(const std::filesystem::path& file,
                          const std::filesystem::path& contentDir) {
    FileCheckResult result;
    try {
        const nlohmann::json doc = engine::SceneBuilder::ReadJson(file);
        // A document that is no object, or has no string here, yields an empty format and so ends
        // in the last branch as an error at /format.
        const std::string format =
            doc.is_object() && doc.contains("format") && doc["format"].is_string()
                ? doc["format"].get<std::string>()
                : std::string();
        if (format == "trackside-scene/1") {
            CheckScene(file, result.warnings);
        } else if (format == "trackside-assets/1") {
            engine::World scratch;
            engine::SceneBuilder builder(scratch, file);
            builder.BuildAssetFile();
            result.warnings = builder.ContractProblems();
        } else if (format == "trackside-build/1") {
            for (const auto& scene : engine::LoadBuildList(file))
                CheckScene(scene, result.warnings);
        } else if (format == "trackside-level/1") {
            // The level's own rules first, then the level in the scene it plays in.
            levels::LevelOutline outline;
            levels::ReadLevelFile(file, &outline);
            CheckScene(outline.scene, result.warnings, file);
        } else if (format == "trackside-model/1") {
            models::ModelKit::Build(doc, file);
        } else if (format == "trackside-scenario/1") {
            const Scenario s = LoadScenario(file, contentDir);
            // A scene given as a file name is relative to the scenario's own folder.
            if (s.scene.is_string())
                CheckScene(file.parent_path() / s.scene.get<std::string>(), result.warnings);
        } else {
            throw engine::LoadError(
                file, "/format",
                "expected one of trackside-scene/1, trackside-assets/1, trackside-build/1, "
                "trackside-scenario/1, trackside-level/1, trackside-model/1");
        }
    } catch (const engine::LoadError& e) {
        // The first LoadError ends the check. Warnings of scenes finished before it stay in the
        // result; those of the failing scene are not added.
        result.error = e.what();
    }
    return result;
}

}  // namespace trackside::app
