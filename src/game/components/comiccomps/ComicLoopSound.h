#pragma once

#include <memory>
#include <string>

namespace rt {
class Sound;
}

// The comic's weather sounds are one shared instance per key: a resume continues a paused loop
// where it stopped, and otherwise starts it from the beginning, looping for ever (a loop already
// playing restarts rather than sounding twice).
void resumeComicLoop(const std::string& key, double volume);
void pauseComicLoop(const std::string& key);
