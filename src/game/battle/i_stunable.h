#pragma once

namespace game {

/// Whatever a stun shot can daze.
class IStunable {
public:
    virtual void Stun() = 0;

protected:
    ~IStunable() = default;
};

}  // namespace game
