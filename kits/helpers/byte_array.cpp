#include "kits/helpers/byte_array.h"

#include <cstring>

#include "kits/helpers/value_helpers.h"

namespace tamberlode {

void ByteArray::Put(std::uint64_t value, int width) {
    while (width-- > 0) bytes += static_cast<char>(value >> 8 * width);
}

void ByteArray::WriteDouble(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Put(bits, sizeof bits);
}

void ByteArray::WriteString(std::string_view text) {
    if (text.size() > UINT16_MAX) {
        throw RangeError(Format("A text of {0} bytes is too long to write", text.size()));
    }
    // The text may lie in this very buffer, which moves as it grows.
    const std::string copy(text);
    Put(copy.size(), 2);
    Add(copy);
}

double ByteArray::ReadDouble() {
    const auto bits = Take<std::uint64_t>();
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string ByteArray::ReadUTFBytes(int length) {
    return GameEngine::StringHelper::String(ReadBytes(length));
}

std::string ByteArray::ReadBytes(int length) {
    const std::int64_t end = std::int64_t{Postion} + length;
    if (Postion < 0 || length < 0 || end > std::ssize(bytes) || end > INT32_MAX) {
        throw RangeError(Format("Cannot read {0} bytes at {1} of {2}", length, Postion, Length()));
    }
    std::string read = bytes.substr(Postion, length);
    Postion += length;
    return read;
}

}  // namespace tamberlode
