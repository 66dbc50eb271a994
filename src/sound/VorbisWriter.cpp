/*
 * Encodes mono samples into an Ogg Vorbis stream held in memory. Samples pass through the analysis
 * state into blocks, blocks into packets, and packets into pages whose bytes are appended to the
 * result. The headers go first, then the audio in chunks, then an end mark.
 */
#include "sound/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace game::sound {

namespace {

constexpr int SERIAL = 0x4b455943;  // any fixed number: the same bytes every build
constexpr long BLOCK = 1024;

void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const Samples& samples, int rate, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("libvorbis refused the encoding settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "ENCODER", "cavekey-sound");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, SERIAL);

  std::vector<uint8_t> out;
  ogg_packet header, commentPacket, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  // The headers stand on pages of their own, as decoders expect.
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  // One write may complete no block or several, and a packet need not fill a page, so each stage
  // loops until it has nothing ready.
  const auto drain = [&] {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(out, page);
      }
    }
  };
  // For example, 2500 samples go in as 1024, 1024 and 452.
  for (size_t at = 0; at < samples.size(); at += BLOCK) {
    const long count = static_cast<long>(std::min<size_t>(BLOCK, samples.size() - at));
    float** buffer = vorbis_analysis_buffer(&dsp, count);
    for (long i = 0; i < count; ++i) buffer[0][i] = std::clamp(samples[at + static_cast<size_t>(i)], -1.0f, 1.0f);
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    drain();
  }
  // Writing zero samples marks the end of the stream; the drain then yields the blocks still held
  // back, and the flush writes out the last part-filled page.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  // The block and analysis state refer to info, so info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace game::sound
