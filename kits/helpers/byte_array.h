// A big-endian byte buffer: writes add to its end, and reads move on from Postion. A read past
// the end, or a text too long for its length, is a RangeError that changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tamberlode {

class ByteArray {
public:
    std::string bytes;
    int Postion = 0;

    std::size_t Length() const { return bytes.size(); }
    std::string Buffer() const { return bytes; }
    void clear() { *this = {}; }

    // The narrow forms keep the value's low bytes.
    void WriteInt(std::int32_t value) { Put(value, 4); }
    void WriteShort(int value) { Put(value, 2); }
    void WriteInt8(int value) { Put(value, 1); }
    void WriteByte(std::uint8_t b) { Put(b, 1); }
    void WriteBoolean(bool value) { Put(value, 1); }
    void WriteDouble(double value);
    // The count of its bytes in 16 bits, then the bytes.
    void WriteString(std::string_view text);
    void Add(std::string_view more) { bytes += more; }
    void WriteALLBytes(std::string_view more) { Add(more); }

    std::int32_t ReadInt32() { return Take<std::int32_t>(); }
    std::uint32_t ReadUInt() { return Take<std::uint32_t>(); }
    std::int16_t ReadInt16() { return Take<std::int16_t>(); }
    std::uint16_t ReadUShort() { return Take<std::uint16_t>(); }
    // From 0 to 255.
    int ReadInt8() { return ReadByte(); }
    std::uint8_t ReadByte() { return Take<std::uint8_t>(); }
    bool ReadBoolean() { return ReadByte() != 0; }
    double ReadDouble();
    // A bad sequence reads as U+FFFD.
    std::string ReadUTFBytes(int length);
    std::string ReadBytes(int length);

private:
    void Put(std::uint64_t value, int width);

    template <class Integer>
    Integer Take() {
        std::uint64_t value = 0;
        for (const unsigned char byte : ReadBytes(sizeof(Integer))) value = value << 8 | byte;
        return static_cast<Integer>(value);
    }
};

}  // namespace tamberlode
