// A registry of sheets by a key such as "asset_HeroTable_HeroConfig", with their rows by id. The
// score rewards have no key here.
#pragma once

#include <memory>
#include <string>

#include "engine/core/value.h"
#include "framework/data/base_sheet.h"

namespace tamberlode {

class ExcelDataManager {
public:
    ExcelDataManager();

    // The first row of an id wins, over those of later sheets too. A sheet of another class than
    // the key's is a CastError; an unknown key does nothing.
    void Init(const std::string& sheetType, const std::shared_ptr<Sheet>& sheet);

    // For the empty id the sheet, as a std::shared_ptr to its class; otherwise the row itself, as a
    // std::shared_ptr to its record, or a MissingKeyError. None for an unknown key.
    Value GetData(const std::string& sheetType, const std::string& dataId) const;

private:
    struct Shelf {
        void (*store)(Shelf& shelf, const std::shared_ptr<Sheet>& sheet);
        Value sheet;
        OrderedMap<std::string, Value> rows;
    };

    template <class Table>
    static void Store(Shelf& shelf, const std::shared_ptr<Sheet>& sheet);

    OrderedMap<std::string, Shelf> _shelves;
};

}  // namespace tamberlode
