/*
 * Builds Ogg Vorbis test files in memory. Noise is encoded once into a list of packets, which are
 * then packed into pages as often as asked, with their positions and sequence numbers rewritten
 * for each copy. The first three packets are the Vorbis headers and the rest is audio, an order
 * the packing loop relies on.
 */
#include "detail/OggFixture.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>
#include <random>

namespace testing_sound {

namespace {

// An encoded packet that owns its bytes. The granule is the position in samples that the encoder
// gave it within one round.
struct Packet {
  std::vector<unsigned char> data;
  ogg_int64_t granule;
  bool first;
};

void append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Copies the data, because the encoder owns the memory behind a packet and reuses it for later
// ones.
Packet keep(const ogg_packet& packet) {
  return {{packet.packet, packet.packet + packet.bytes}, packet.granulepos, packet.b_o_s != 0};
}

// The headers and audio packets of one encode.
std::vector<Packet> encode(double seconds, int channels, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  vorbis_encode_init_vbr(&info, channels, 44100, quality);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  std::vector<Packet> packets;
  ogg_packet header[3];
  vorbis_analysis_headerout(&dsp, &comment, &header[0], &header[1], &header[2]);
  for (const auto& h : header)
    packets.push_back(keep(h));

  // The fixed seed makes repeated encodes draw the same noise.
  std::mt19937 draw(7);
  std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
  const auto frames = static_cast<int>(seconds * 44100);
  constexpr int kStep = 1024;
  // The last write is empty: it ends the stream, which flushes the packets still held.
  for (int done = 0;;) {
    // Falls to 0 once every frame is written, which triggers the closing write.
    const int count = std::min(kStep, frames - done);
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, count);
      for (int c = 0; c < channels; ++c)
        for (int i = 0; i < count; ++i)
          buffer[c][i] = noise(draw);
    }
    vorbis_analysis_wrote(&dsp, count);
    // One write can complete several blocks or none, and each block can release several packets,
    // so both levels are drained before more samples go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1)
        packets.push_back(keep(packet));
    }
    if (count == 0) break;
    done += count;
  }
  // The encoder state refers to the info structure, so the info is cleared last.
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return packets;
}

}  // namespace

std::vector<std::uint8_t> encodeNoiseOgg(double seconds, int channels, int links, float quality,
                                         int repeats) {
  const auto packets = encode(seconds, channels, quality);
  // The last packet's granule is the sample length of one round, 44100 for one second.
  const ogg_int64_t length = packets.back().granule;
  std::vector<std::uint8_t> out;
  for (int link = 0; link < links; ++link) {
    ogg_stream_state stream;
    // Each chained stream needs a serial number of its own, so that a reader can tell where the
    // next one begins.
    ogg_stream_init(&stream, 1000 + link);
    ogg_page page;
    ogg_int64_t number = 0;
    for (int round = 0; round < repeats; ++round) {
      // Headers belong at the start of a stream only, so later rounds begin at packet 3.
      for (std::size_t i = round == 0 ? 0 : 3; i < packets.size(); ++i) {
        auto& p = packets[i];
        const bool header = i < 3;
        const bool last = round == repeats - 1 && i + 1 == packets.size();
        // Positions must keep rising over the rounds: with 44100 samples a round, a packet at 1024
        // gets 45124 in the second one. The cast is needed as the ogg structure takes a mutable
        // pointer, though the library only copies from it.
        ogg_packet packet{const_cast<unsigned char*>(p.data.data()),
                          static_cast<long>(p.data.size()),
                          p.first ? 1 : 0,
                          last ? 1 : 0,
                          header ? p.granule : p.granule + round * length,
                          number++};
        ogg_stream_packetin(&stream, &packet);
        // The three headers end on a page of their own, as a reader expects.
        if (i == 2)
          while (ogg_stream_flush(&stream, &page) != 0)
            append(out, page);
        else
          while (ogg_stream_pageout(&stream, &page) != 0)
            append(out, page);
      }
    }
    // Pages are otherwise given out when they are full, so the remaining packets have to be forced
    // out.
    while (ogg_stream_flush(&stream, &page) != 0)
      append(out, page);
    ogg_stream_clear(&stream);
  }
  return out;
}

std::vector<std::uint8_t> tenMegabyteNoiseOgg() {
  constexpr std::size_t kBytes = 10'000'000;
  const auto second = encodeNoiseOgg(1.0, 2, 1, 1.0f);
  // A first estimate that can fall short, because the size of one second includes the headers,
  // which a longer file holds only once.
  int repeats = static_cast<int>(kBytes / second.size()) + 1;
  for (;;) {
    auto file = encodeNoiseOgg(1.0, 2, 1, 1.0f, repeats);
    if (file.size() >= kBytes) return file;
    // Grows by a tenth plus one, for instance from 70 to 78, so the count rises even when it is
    // below 10.
    repeats += repeats / 10 + 1;
  }
}

}  // namespace testing_sound
