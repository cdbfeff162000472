#pragma once
#include <cstdint>
#include <string>

/// Builders of WAV file bytes for tests, piece by piece, so a test can also build damaged files.
namespace wavbytes {

inline std::string Le(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

/// A chunk padded to an even size, as RIFF wants.
inline std::string Chunk(const std::string& id, const std::string& body) {
    const std::string chunk = id + Le(static_cast<std::uint32_t>(body.size()), 4) + body;
    return body.size() % 2 ? chunk + '\0' : chunk;
}

inline std::string Fmt(int format, int channels, int rate, int bits) {
    const int align = channels * bits / 8;
    return Chunk("fmt ",
                 Le(format, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * align, 4) + Le(align, 2) + Le(bits, 2));
}

inline std::string Data(std::size_t bytes) { return Chunk("data", std::string(bytes, '\0')); }

inline std::string Riff(const std::string& chunks, const std::string& form = "WAVE") {
    return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + form + chunks;
}

/// Half a second of 8000 Hz mono 16-bit silence.
inline std::string HalfSecond() { return Riff(Fmt(1, 1, 8000, 16) + Data(8000)); }

}  // namespace wavbytes
