/*
 * Fills the catalogue with fonts, pictures, sounds and plain texts, and tells whether the packed
 * fonts cover a text. Fonts and pictures arrive as small prepared bundles that are opened and
 * copied over entry by entry, while sounds and texts become resources that hold the bytes of one
 * file. Each kind also gets its storage here, either built in or in a bundle.
 */
#include "tools/pack/media.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace tamberlode::pack {
namespace {

// The payload holds the encoded pictures back to back in the order of the list, so the first entry
// and its bytes must go together. A texture with a single resolution keeps it.
void DropSmallestResolution(Texture& texture) {
    if (texture.resolutions.size() < 2) return;
    texture.payload.erase(0, texture.resolutions.front().bytes);
    texture.resolutions.erase(texture.resolutions.begin());
}

void AddPrepared(Catalogue& catalogue, const std::string& prepared, const std::string& sourceFile,
                 Storage storage) {
    const auto bundle = AssetBundle::Open(files::Read(prepared), prepared);
    for (const std::string& path : bundle->paths()) {
        catalogue.Add(path, bundle->LoadPath(path), sourceFile, storage);
    }
}

template <class T>
std::shared_ptr<T> WithPayloadOf(const std::string& file) {
    auto resource = std::make_shared<T>();
    resource->payload = files::Read(file);
    return resource;
}

}  // namespace

void AddMedia(Catalogue& catalogue, const Sources& sources, Resolutions resolutions) {
    // Fonts are taken from the last layer alone.
    const std::string fonts = sources.layers.back().preparedFolder + "/fonts";
    AddPrepared(catalogue, fonts, fonts, Storage::BuiltIn);

    for (const Source& file : sources.Files("art", ".svg")) {
        const bool isBundled = file.folder == "heroes" || file.folder == "loot";
        AddPrepared(catalogue, file.prepared, file.path,
                    isBundled ? Storage::Bundle : Storage::BuiltIn);
    }
    // Comes after the loop over the art, because it works on the textures that can be loaded by
    // then.
    if (resolutions == Resolutions::LargeOnly) {
        for (const auto& texture : resources::LoadAll<Texture>("Textures")) {
            DropSmallestResolution(*texture);
        }
    }

    const auto addSounds = [&](const char* kind, const char* folder, Storage storage) {
        for (const Source& file : sources.Files(kind, ".sox")) {
            catalogue.Add(folder + file.name, WithPayloadOf<AudioClip>(file.prepared), file.path,
                          storage);
        }
    };
    addSounds("sounds", "Audio/", Storage::BuiltIn);
    addSounds("tunes", "sound/", Storage::BuiltIn);
    addSounds("clips", "Clips/", Storage::Bundle);
    for (const Source& file : sources.Files("texts", ".txt")) {
        catalogue.Add("Texts/" + file.name, WithPayloadOf<TextAsset>(file.path), file.path,
                      Storage::Bundle);
    }
}

// Stops at the first character that either font lacks. Everything up to "~" is skipped, line
// breaks included. Both fonts must already be loadable through resources.
std::optional<std::string> WhyNotShowable(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        const char32_t character = NextCharacter(text, at);
        if (character <= '~') continue;
        for (const char* font : {"Fonts/Title", "Fonts/Body"}) {
            if (resources::Load<Font>(font)->Has(character)) continue;
            // NextCharacter has moved on to the following character, so the bytes from start up to
            // it are the whole refused character.
            return Format("no packed font has the character \"{0}\"",
                          text.substr(start, at - start));
        }
    }
    return std::nullopt;
}

}  // namespace tamberlode::pack
