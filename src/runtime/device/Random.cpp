/*
 * Keeps one generator per random stream in a single shared table, built with seed 0 on first use.
 * A draw takes from the stream's queue of fixed values first and turns to the generator once that
 * is empty. Reseeding restarts every stream and drops those queues, so a fixed sequence has to be
 * set after seeding.
 */
#include "runtime/device/Random.h"

#include <array>
#include <cstddef>
#include <deque>

#include "runtime/device/Resets.h"

namespace rt {

namespace {

// splitmix64 turns one seed into well-spread stream seeds; xoshiro256** draws.
std::uint64_t splitmix(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay within 1 to 63: a shift by 64 bits is undefined.
std::uint64_t rotl(std::uint64_t v, int k) {
  return (v << k) | (v >> (64 - k));
}

struct Stream {
  std::array<std::uint64_t, 4> s{};
  std::deque<double> fixed;

  void seed(std::uint64_t seed) {
    std::uint64_t state = seed;
    for (auto& word : s)
      word = splitmix(state);
    fixed.clear();
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

// Must cover every RandomStream value, since streamOf uses the enum as an unchecked index.
constexpr std::size_t kStreams = 3;

struct Streams {
  std::array<Stream, kStreams> streams;
  explicit Streams(std::uint64_t seed) { reseed(seed); }
  void reseed(std::uint64_t seed) {
    std::uint64_t state = seed;
    // Seeds are handed out in array order, so the order of the streams decides which draws each
    // one gets.
    for (auto& stream : streams)
      stream.seed(splitmix(state));
  }
};

Streams& all() {
  static Streams streams(0);
  static const OnReset onReset([] { all().reseed(0); });
  return streams;
}

Stream& streamOf(RandomStream stream) {
  return all().streams[static_cast<std::size_t>(stream)];
}

}  // namespace

double random(RandomStream stream) {
  Stream& s = streamOf(stream);
  if (!s.fixed.empty()) {
    const double v = s.fixed.front();
    s.fixed.pop_front();
    return v;
  }
  // The top 53 bits give every double in [0, 1) on a 2^-53 grid, never 1.
  return static_cast<double>(s.next() >> 11) * 0x1.0p-53;
}

void seedRandom(std::uint64_t seed) {
  all().reseed(seed);
}

void setRandomSequence(RandomStream stream, std::vector<double> values) {
  streamOf(stream).fixed.assign(values.begin(), values.end());
}

}  // namespace rt
