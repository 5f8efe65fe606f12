#pragma once
// What a channel calls on a raise. Kept free of engine types so records and behaviours alike can
// listen.

namespace trackside {

// Anything that answers a channel raise.
class IGameEventListener {
  public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

}  // namespace trackside
