/*
 * Offers the device's vibration as a bound method, handing on the length in milliseconds as it
 * comes.
 */
#include "game/developer/vibration_demo.h"

#include "platform/device/device.h"

namespace game {

ENGINE_COMPONENT(VibrationDemo);

void VibrationDemo::Describe(engine::Type<VibrationDemo>& type) { type.Method("Vibrate", &VibrationDemo::Vibrate); }

void VibrationDemo::Vibrate(int milliseconds) { platform::Device::Get().Vibrate(milliseconds); }

}  // namespace game
