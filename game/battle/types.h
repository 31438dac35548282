#pragma once

namespace tamberlode {

void RegisterBattleTypes();

}  // namespace tamberlode
