// One row of the text table "item".
#pragma once

#include <optional>
#include <string>

#include "framework/data/data_generate_manager.h"

namespace tamberlode {

class itemGenerate final : public DataGenerateBase {
public:
    std::string m_key;
    std::optional<std::string> m_ItemName;
    int m_Cost = 0;

    // A key that the table lacks is a MissingKeyError, and changes nothing.
    void LoadData(const std::string& key) override;
};

}  // namespace tamberlode
