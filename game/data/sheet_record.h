// What every kind of sheet record can do. A record is plain data whose first field is its `ID`.
#pragma once

#include <string>

#include "framework/data/base_sheet.h"

namespace tamberlode {

namespace detail {

const Type& RecordType(const std::type_info& info);
std::string FieldsAsText(TypedPointer record);

}  // namespace detail

// The two counts describe the spreadsheet, and are never compared with what is loaded.
template <class Record, int rows, int columns>
struct SheetRecord {
    // A copy. Its lists are shared with the original, and are for reading only.
    Record Project() const { return static_cast<const Record&>(*this); }

    void Init(const SheetRow& row) { FillFromRow(pointer(), row); }

    static constexpr int GetRowsCount() { return rows; }
    static constexpr int GetColumnsCount() { return columns; }

    // "ID=1,name=Coin,...".
    std::string ToString() const { return detail::FieldsAsText(pointer()); }

private:
    TypedPointer pointer() const {
        return {&detail::RecordType(typeid(Record)),
                const_cast<Record*>(static_cast<const Record*>(this))};
    }
};

}  // namespace tamberlode
