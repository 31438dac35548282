// Json's text and binary forms. This is the only file that pays for the JSON library's header.
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace tamberlode {
namespace {

using Library = nlohmann::ordered_json;

// Builds the tree from the reader's events, and stops the reader before it nests too deeply.
class TreeBuilder {
public:
    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(std::int64_t value) { return Put(value); }
    bool number_unsigned(std::uint64_t value) {
        return value <= INT64_MAX ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(Library::binary_t&) { throw ParseError("unexpected binary value"); }
    bool start_object(std::size_t) { return Open(Json::Map()); }
    bool start_array(std::size_t) { return Open(Json::List()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        _open.back().key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& error) {
        // The library's messages begin with its own error code in brackets.
        const std::string message = error.what();
        throw ParseError(std::string(Trim(message.substr(message.find(']') + 1))));
    }

    Json result;

private:
    struct Container {
        Json value;
        std::string key;
    };

    bool Put(Json value) {
        if (_open.empty()) {
            result = std::move(value);
        } else if (Container& top = _open.back(); top.value.isList()) {
            top.value.list().push_back(std::move(value));
        } else {
            top.value.map()[top.key] = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() >= Json::kMaxDepth) throw ParseError("nested too deeply");
        _open.push_back({std::move(container), {}});
        return true;
    }

    bool Close() {
        Json finished = std::move(_open.back().value);
        _open.pop_back();
        return Put(std::move(finished));
    }

    std::vector<Container> _open;
};

Json Read(std::string_view bytes, Library::input_format_t format) {
    TreeBuilder builder;
    Library::sax_parse(bytes.data(), bytes.data() + bytes.size(), &builder, format);
    return std::move(builder.result);
}

// The CBOR reader recurses into texts that come in chunks, out of the builder's sight. ToCbor
// writes none, so the items' heads are walked first and such a text is refused.
void RefuseChunkedTexts(std::string_view bytes) {
    constexpr int kByteText = 2;
    constexpr int kText = 3;
    constexpr unsigned kFirstSizedForm = 24;  // forms 24 to 27: a number of 1, 2, 4 or 8 bytes
    constexpr unsigned kLastSizedForm = 27;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto head = static_cast<unsigned char>(bytes[at++]);
        const bool isText = head >> 5 == kByteText || head >> 5 == kText;
        const unsigned form = head & 0x1F;
        if (isText && form > kLastSizedForm) throw ParseError("unexpected text in chunks");

        std::uint64_t number = form;
        if (form >= kFirstSizedForm && form <= kLastSizedForm) {
            const std::string_view digits = bytes.substr(at, 1u << (form - kFirstSizedForm));
            number = 0;
            for (const unsigned char digit : digits) number = number << 8 | digit;
            at += digits.size();
        }
        if (isText) at += std::min<std::uint64_t>(number, bytes.size() - at);
    }
}

Library ToLibrary(const Json& json) {
    if (json.isBool()) return json.boolean();
    if (json.isInteger()) return json.integer();
    if (json.isNumber()) return json.number();
    if (json.isText()) return json.text();
    if (json.isNull()) return nullptr;

    Library container = json.isList() ? Library::array() : Library::object();
    if (json.isList()) {
        for (const Json& element : json.list()) container.push_back(ToLibrary(element));
        return container;
    }
    // The library's own insertion looks for the name among all the members before it, which makes
    // a large map quadratic. Ours are distinct already, so they go straight to the end.
    auto& members =
        static_cast<Library::object_t::Container&>(container.get_ref<Library::object_t&>());
    members.reserve(json.map().size());
    for (const auto& [name, member] : json.map()) members.emplace_back(name, ToLibrary(member));
    return container;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    return Read(text, Library::input_format_t::json);
}

Json Json::FromCbor(std::string_view bytes) {
    RefuseChunkedTexts(bytes);
    return Read(bytes, Library::input_format_t::cbor);
}

std::string Json::Dump() const {
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

std::string Json::ToCbor() const {
    std::string bytes;
    Library::to_cbor(ToLibrary(*this), bytes);
    return bytes;
}

}  // namespace tamberlode
