/*
 * Checks how a level's override reaches the scene's surfaces and sky, and what can be undone
 * afterwards. The override is given flags and materials, finds the controller by itself and
 * changes the renderers the controller refers to. The controller puts the surfaces back from the
 * materials it noted earlier. No frames are run, so the tests make each call themselves.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "game/presentation/SurfaceLookController.h"
#include "game/presentation/SurfaceLookOverride.h"
#include "game/presentation/SurfaceMatChange.h"

namespace trackside::test {
namespace {

// The five surfaces each with their own material, a sky box and one level's override.
class SurfaceLookTest : public ::testing::Test {
  protected:
    SurfaceLookTest() {
        look = &world.CreateObject("Look").AddComponent<engine::RenderSettings>();
        look->skybox = &daySky;
        controller = &world.CreateObject("Surfaces").AddComponent<SurfaceLookController>();
        for (size_t i = 0; i < surfaces.size(); ++i) {
            surfaces[i] = &world.CreateObject("Surface" + std::to_string(i))
                               .AddComponent<engine::MeshRenderer>();
            surfaces[i]->material = &originals[i];
        }
        // This order fixes what the indices mean in the tests: 2 is forestClose, 3 is forestFar
        // and 4 is ground.
        controller->skyCloudsSides = surfaces[0];
        controller->skyCloudsTop = surfaces[1];
        controller->forestClose = surfaces[2];
        controller->forestFar = surfaces[3];
        controller->ground = surfaces[4];
        change = &world.CreateObject("Level3Look").AddComponent<SurfaceLookOverride>();
    }
    void ExpectOriginalLook() {
        for (size_t i = 0; i < surfaces.size(); ++i) {
            EXPECT_TRUE(surfaces[i]->enabled()) << i;
            EXPECT_EQ(surfaces[i]->material.Get(), &originals[i]) << i;
        }
    }

    engine::World world;
    std::array<engine::Material, 5> originals;
    engine::Material daySky, nightSky, snow, darkForest;
    engine::RenderSettings* look;
    SurfaceLookController* controller;
    std::array<engine::MeshRenderer*, 5> surfaces{};
    SurfaceLookOverride* change;
};

TEST_F(SurfaceLookTest, ChangeLookWithNoFlagsChangesNothing) {
    // The materials are set but the override flags are not, so this shows that the flags decide
    // and a filled-in material alone does nothing.
    change->groundMat = &snow;
    change->skyMat = &nightSky;
    change->ChangeLook();
    ExpectOriginalLook();
    EXPECT_EQ(look->skybox.Get(), &daySky);
}

TEST_F(SurfaceLookTest, OverriddenSurfacesAndTheSkyChangeAndResetPropsRestoresTheSurfacesOnly) {
    // Has to come before ChangeLook. It notes the original materials that ResetProps puts back,
    // and after the change it would note the snow instead.
    controller->GetMats();
    change->overrideGround = true;
    change->enableGround = true;
    change->groundMat = &snow;
    change->overrideForestFar = true;
    // Overriding with enable off hides the renderer, but its material is still replaced, as the
    // checks on surface 3 show.
    change->enableForestFar = false;
    change->forestFarMat = &darkForest;
    change->overrideSkyBox = true;
    change->skyMat = &nightSky;
    change->ChangeLook();  // the controller is found in the scene

    EXPECT_EQ(surfaces[4]->material.Get(), &snow);
    EXPECT_TRUE(surfaces[4]->enabled());
    EXPECT_EQ(surfaces[3]->material.Get(), &darkForest);
    EXPECT_FALSE(surfaces[3]->enabled());
    // No flag was set for forestClose, so it keeps its own material.
    EXPECT_EQ(surfaces[2]->material.Get(), &originals[2]);
    EXPECT_EQ(look->skybox.Get(), &nightSky);
    EXPECT_EQ(controller->skyMat.Get(), &daySky);

    controller->ResetProps();
    ExpectOriginalLook();
    // The sky is not part of the reset. A caller that wants the day sky back has to set it
    // separately.
    EXPECT_EQ(look->skybox.Get(), &nightSky);
}

TEST_F(SurfaceLookTest, SurfaceMatChangeSetsOneMaterial) {
    auto& single = world.CreateObject("Platform").AddComponent<SurfaceMatChange>();
    single.mesh = surfaces[4];
    single.material = &snow;
    // Works directly on the renderer in mesh, and no controller is handed to it.
    single.ChangeMaterialOfSurface();
    EXPECT_EQ(surfaces[4]->material.Get(), &snow);
}

}  // namespace
}  // namespace trackside::test
