#pragma once

#include <cstdint>

namespace engine {

class Decoder;

/// Decodes up to `frames` into an OpenAL buffer. False if the decoder had none left.
bool FillBuffer(unsigned buffer, Decoder& decoder, int64_t frames);

/// An OpenAL source that plays one buffer.
class Voice {
public:
    explicit Voice(unsigned buffer);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice();

    bool IsValid() const { return source != 0; }

    /// Starts the voice and keeps it going; call it every frame. A pitch of 0 holds it still.
    void Update(float gain, float pitch, bool loop);

protected:
    /// Provides what is to be played next. False once there is no more.
    virtual bool Feed(bool loop);
    int State() const;

    unsigned source = 0;

private:
    float makeUpGain = 1;
};

}  // namespace engine
