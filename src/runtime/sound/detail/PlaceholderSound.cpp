#include "runtime/sound/detail/PlaceholderSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// FNV-1a: std::hash may differ between standard libraries, and the sound must not.
std::uint64_t hashKey(const std::string& key) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : key) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// splitmix64 turns the one hash into as many independent draws as a sound needs.
class Draws {
 public:
  explicit Draws(std::uint64_t seed) : state_(seed) {}
  double uniform() {
    state_ += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) / 9007199254740992.0;
  }
  double between(double low, double high) { return low + (high - low) * uniform(); }
  int pick(int count) { return std::min(count - 1, static_cast<int>(uniform() * count)); }

 private:
  std::uint64_t state_;
};

std::int16_t toSample(double value) {
  return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767.0));
}

// A rounded tone: a short raised-cosine attack, then a decay that reaches zero exactly at the end.
double envelope(double t, double length) {
  constexpr double attack = 0.008;
  if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  const double rest = 1.0 - (t - attack) / (length - attack);
  return rest * rest;
}

SoundData effect(Draws& draws) {
  const double length = draws.between(0.12, 0.3);
  const double startHz = draws.between(420.0, 1100.0);
  // About a third of the effects hold their pitch (a blip); the rest glide up or down (a chirp).
  const double glide = draws.uniform() < 0.35 ? 1.0 : draws.between(0.6, 1.8);
  const double overtone = draws.between(0.1, 0.3);

  SoundData data{kSampleRate, {}};
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  data.samples.resize(count);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double hz = startHz * std::pow(glide, t / length);
    phase += kTwoPi * hz / kSampleRate;
    const double tone = std::sin(phase) + overtone * std::sin(2.0 * phase);
    data.samples[i] = toSample(0.35 * envelope(t, length) * tone / (1.0 + overtone));
  }
  return data;
}

// A second of a low tone and its first overtones, every one a whole number of hertz, so the second
// repeats exactly; a slow, shallow swell keeps it from sounding like a test tone.
SoundData hum(Draws& draws) {
  const int baseHz = 55 + draws.pick(30);
  const int swellHz = 3 + draws.pick(4);
  constexpr double partials[][2] = {{1, 1.0}, {2, 0.6}, {3, 0.35}, {4, 0.2}};

  SoundData data{kSampleRate, std::vector<std::int16_t>(kSampleRate)};
  for (int i = 0; i < kSampleRate; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double tone = 0.0;
    for (const auto& [multiple, level] : partials)
      tone += level * std::sin(kTwoPi * baseHz * multiple * t);
    const double swell = 1.0 + 0.15 * std::sin(kTwoPi * swellHz * t);
    data.samples[static_cast<std::size_t>(i)] = toSample(0.01 * swell * tone);
  }
  return data;
}

SoundData soundtrack(Draws& draws) {
  constexpr int steps = 16;
  constexpr double pentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16};
  const double stepSeconds = 60.0 / draws.between(96.0, 116.0) / 2.0;
  const double rootHz = 220.0 * std::pow(2.0, draws.pick(7) / 12.0);
  const auto stepSamples = static_cast<std::size_t>(stepSeconds * kSampleRate);
  const std::size_t loopSamples = stepSamples * steps;

  // Tails that run past the loop's end are added at its start, where they would sound in the
  // next round: that is what makes the loop seamless.
  std::vector<double> mix(loopSamples, 0.0);
  auto addNote = [&](std::size_t onset, double hz, double length, double level) {
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      const double phase = kTwoPi * hz * t;
      const double tone = std::sin(phase) + 0.15 * std::sin(2.0 * phase);
      mix[(onset + i) % loopSamples] += level * envelope(t, length) * tone;
    }
  };
  for (int step = 0; step < steps; ++step) {
    const auto onset = static_cast<std::size_t>(step) * stepSamples;
    if (step % 4 == 0) addNote(onset, rootHz / 2.0, stepSeconds * 3.5, 0.12);
    if (draws.uniform() < 0.8) {
      const double semitones = pentatonic[draws.pick(8)];
      addNote(onset, rootHz * std::pow(2.0, semitones / 12.0), stepSeconds * 1.8, 0.1);
    }
  }

  SoundData data{kSampleRate, {}};
  data.samples.reserve(loopSamples);
  for (double value : mix)
    data.samples.push_back(toSample(value));
  return data;
}

}  // namespace

double SoundData::seconds() const {
  return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
}

bool isSoundtrackKey(const std::string& key) {
  return key.starts_with("soundtrack.");
}

SoundData synthesizePlaceholder(const std::string& key, bool looping) {
  Draws draws(hashKey(key));
  if (isSoundtrackKey(key)) return soundtrack(draws);
  return looping ? hum(draws) : effect(draws);
}

}  // namespace rt
