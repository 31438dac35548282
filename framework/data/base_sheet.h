// A data sheet is a packed list of records of one kind. The packer creates it by class name and
// feeds it the rows of a spreadsheet; the program only reads `dataList`.
//
//     struct Potion {
//         std::string ID;
//         int strength = 0;
//         void Init(const SheetRow& row) { FillFromRow(PointerTo(*this), row); }
//         DESCRIBE(Potion, void, ID, strength)
//     };
//     class Potions : public BaseSheet<Potion> {
//         DESCRIBE(Potions, BaseSheet<Potion>)
//     };
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/resource.h"
#include "engine/core/type.h"

namespace tamberlode {

// Cells by the name of their column.
using SheetRow = OrderedMap<std::string, Value>;

// Sets each described field, in order, from the column of its name. Lists are cut at commas. A
// missing column is a MissingKeyError and a bad cell a ParseError; both name the column.
void FillFromRow(TypedPointer record, const SheetRow& row);

// What the packer knows of any sheet.
class Sheet : public Resource {
public:
    // Appends a record filled by its Init(row); when that throws, nothing is added.
    virtual void AddRow(const SheetRow& row) = 0;

    DESCRIBE(Sheet, Resource)
};

template <class T>
class BaseSheet : public Sheet {
public:
    std::vector<T> dataList;

    void AddRow(const SheetRow& row) override {
        T record;
        record.Init(row);
        dataList.push_back(std::move(record));
    }

    DESCRIBE(BaseSheet, Sheet, dataList)
};

}  // namespace tamberlode
