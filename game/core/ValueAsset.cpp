#include "game/core/ValueAsset.h"

#include "engine/Reflect.h"

namespace trackside {

TRACKSIDE_TYPE(BoolValue, engine::Asset) {
    t.Field("value", &BoolValue::value);
    t.Method("SetValue", &BoolValue::SetValue);
}
TRACKSIDE_TYPE(IntValue, engine::Asset) {
    t.Field("value", &IntValue::value);
    t.Method("SetValue", &IntValue::SetValue);
}
TRACKSIDE_TYPE(FloatValue, engine::Asset) {
    t.Field("value", &FloatValue::value);
    t.Method("SetValue", &FloatValue::SetValue);
}
TRACKSIDE_TYPE(StringValue, engine::Asset) {
    t.Field("value", &StringValue::value);
    t.Method("SetValue", &StringValue::SetValue);
}

}  // namespace trackside
