#pragma once

namespace tamberlode {

void RegisterAudioTypes();

}  // namespace tamberlode
