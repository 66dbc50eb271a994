// stb_vorbis's decoder, compiled once for VorbisReader. Only the pull API on files and
// memory is used.
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>
