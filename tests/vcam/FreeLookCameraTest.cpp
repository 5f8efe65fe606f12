#include <string_view>

#include "engine/Reflect.h"
#include "tests/vcam/VcamTestSupport.h"
#include "vcam/AxisInputProvider.h"
#include "vcam/FreeLookCamera.h"

namespace trackside::vcam::test {

// A behaviour that feeds fixed drag values and installs itself before its first frame, as the
// game's touch drag does.
class FixedDrag final : public engine::Behaviour, public IAxisInputProvider {
    TRACKSIDE_REFLECTED(FixedDrag)
  public:
    void Start() override { InstallAxisInputProvider(this); }
    float GetAxisValue(std::string_view axisName) override {
        if (axisName == "Drag X") return x;
        if (axisName == "Drag Y") return y;
        return 0.0f;
    }
    float x = 0.0f;
    float y = 0.0f;
};

TRACKSIDE_TYPE(FixedDrag, engine::Behaviour) {}

namespace {

class FreeLookCameraTest : public BrainFixture {
  protected:
    FreeLookCamera& AddOrbit(const std::string& name, int priority) {
        auto& cam = AddCamera<FreeLookCamera>(name, {0, 0, 0}, priority);
        cam.follow = target;
        cam.lookAt = target;
        cam.bindingMode = BindingMode::WorldSpace;
        cam.topOrbit = {8, 2};
        cam.middleOrbit = {4, 6};
        cam.bottomOrbit = {0, 4};
        cam.xAxis = {0, 100, "Drag X"};
        cam.yAxis = {0.5f, 2, "Drag Y"};
        return cam;
    }
    engine::Transform* target = &world.CreateObject("Target").transform();
};

TEST_F(FreeLookCameraTest, TheYAxisSlidesThroughTheOrbitsAndTheXAxisTurnsAroundTheTarget) {
    auto& cam = AddOrbit("Orbit", 10);
    struct Case {
        float x, y;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {0, 0.0f, {0, 0, -4}},   // bottom
        {0, 0.25f, {0, 2, -5}},  // halfway to the middle
        {0, 0.5f, {0, 4, -6}},   // middle
        {0, 0.75f, {0, 6, -4}},  // halfway to the top
        {0, 1.0f, {0, 8, -2}},   // top
        {0, 7.0f, {0, 8, -2}},   // clamped
        {90, 0.5f, {-6, 4, 0}},  // a positive angle turns +Z toward +X, so "behind" swings to -X
        {180, 0.5f, {0, 4, 6}},
    };
    for (const Case& c : cases) {
        cam.xAxis.value = c.x;
        cam.yAxis.value = c.y;
        world.Frame(0.1);
        ExpectNear(cam.State().position, c.expected);
        ExpectNear(cam.transform().forward(), glm::normalize(-c.expected));
    }

    // Bound to the target's heading, the angle counts from behind the target.
    cam.bindingMode = BindingMode::TargetHeading;
    target->SetEulerAngles({0, 90, 0});
    cam.xAxis.value = 0;
    world.Frame(0.1);
    ExpectNear(cam.State().position, {-6, 4, 0});
}

TEST_F(FreeLookCameraTest, AnInstalledProviderDrivesTheLiveOrbitOnlyAndItsRemovalFreezesTheAxes) {
    auto& live = AddOrbit("Live", 10);
    auto& standby = AddOrbit("Standby", 0);
    world.Frame(0.25);  // no provider yet
    EXPECT_FLOAT_EQ(live.xAxis.value, 0.0f);

    auto& drag = world.CreateObject("Drag").AddComponent<FixedDrag>();
    drag.x = -1.0f;  // 100 degrees a second the negative way: wraps below 0
    drag.y = 1.0f;   // 2 a second
    world.Frame(0.25);
    EXPECT_EQ(InstalledAxisInputProvider(), &drag);
    EXPECT_FLOAT_EQ(live.xAxis.value, 335.0f);
    EXPECT_FLOAT_EQ(live.yAxis.value, 1.0f);
    EXPECT_FLOAT_EQ(standby.xAxis.value, 0.0f);
    EXPECT_FLOAT_EQ(standby.yAxis.value, 0.5f);

    live.xAxis.inputAxisName.clear();  // an axis without a name takes no input
    world.Frame(0.25);
    EXPECT_FLOAT_EQ(live.xAxis.value, 335.0f);
    live.xAxis.inputAxisName = "Drag X";

    world.Destroy(&drag.gameObject());
    world.Frame(0.25);  // the last frame with the provider
    EXPECT_EQ(InstalledAxisInputProvider(), nullptr);
    world.Frame(0.25);
    EXPECT_FLOAT_EQ(live.xAxis.value, 310.0f);
    EXPECT_FLOAT_EQ(live.yAxis.value, 1.0f);
}

}  // namespace
}  // namespace trackside::vcam::test
