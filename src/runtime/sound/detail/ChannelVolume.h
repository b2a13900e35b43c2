#pragma once

namespace rt {

// The mixer's channel volume (0 to 128) for a sound's volume as set: silent when muted, capped at
// full scale above 1.
int channelVolume(double volume, bool muted);

}  // namespace rt
