#pragma once
// Data assets holding one shared value; remote configuration overrides them by asset name.
#include <string>

#include "engine/Asset.h"

namespace trackside {

template <class T>
class ValueAsset : public engine::Asset {
  public:
    T GetValue() const { return value; }
    void SetValue(T input) { value = std::move(input); }

    T value{};
};

class BoolValue final : public ValueAsset<bool> {
    TRACKSIDE_REFLECTED(BoolValue)
};

class IntValue final : public ValueAsset<int> {
    TRACKSIDE_REFLECTED(IntValue)
};

class FloatValue final : public ValueAsset<float> {
    TRACKSIDE_REFLECTED(FloatValue)
};

class StringValue final : public ValueAsset<std::string> {
    TRACKSIDE_REFLECTED(StringValue)
};

}  // namespace trackside
