#pragma once

namespace trackside {

// Anything that answers a channel raise.
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

}  // namespace trackside
