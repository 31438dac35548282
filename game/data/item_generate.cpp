#include "game/data/item_generate.h"

#include "framework/data/data_caches.h"

namespace tamberlode {

void itemGenerate::LoadData(const std::string& key) {
    const std::shared_ptr<DataTable> table = DataManager::GetData("item");
    const SingleData* row = table->GetLineFromKey(key);
    if (!row) throw MissingKeyError("itemGenerate LoadData Exception Not Fond key ->" + key + "<-");
    m_key = key;
    m_ItemName = row->GetString("ItemName");
    m_Cost = row->GetInt("Cost");
}

}  // namespace tamberlode
