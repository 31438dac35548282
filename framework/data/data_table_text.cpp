// The text form of a DataTable.
#include "engine/core/log.h"
#include "framework/data/data_table.h"

namespace tamberlode {
namespace {

using Cells = std::vector<std::string>;
using TextByColumn = OrderedMap<std::string, std::string>;

template <DescribedEnum Enum>
Enum ParseName(const std::string& name) {
    if (const auto value = EnumFromName<Enum>(name)) return *value;
    throw ParseError(Format("{0} has no value \"{1}\"", ClassName<Enum>(), name));
}

// Fills a table, and knows where it stands in the text for the sake of the error.
class TableReader {
public:
    explicit TableReader(DataTable& table) : _table(table) {}

    void Read(std::string_view text) {
        const std::vector<std::string> lines = Split(ReplaceAll(text, "\r", "\n"), '\n');
        _table.TableKeys = DataTable::ConvertStringArray(lines.front());
        std::erase(_table.TableKeys, "");
        for (_position = 1; _position < lines.size(); ++_position) {
            if (lines[_position].empty()) continue;
            _cells = DataTable::ConvertStringArray(lines[_position]);
            _column = 0;
            if (!_table.empty() || !ReadHeaderRow()) ReadDataRow();
        }
    }

    // A line that ends in "\r\n" takes two positions.
    std::string place() const {
        const Cells& columns = _table.TableKeys;
        return Format("错误位置：{0} 行:{1} 列：{2} key:->{3}<- PropertyName：->{4}<-", _phase,
                      _position / 2, _column, _cells.front(),
                      _column < columns.size() ? columns[_column] : "");
    }

private:
    bool ReadHeaderRow() {
        const std::string& title = _cells.front();
        if (title == DataTable::c_noteTableTitle) {
            _phase = "解析注释";
            _table.m_noteValue = FilledCells();
        } else if (title == DataTable::c_defaultValueTableTitle) {
            _phase = "解析默认值";
            _table.m_defaultValue = FilledCells();
        } else if (title == DataTable::c_fieldTypeTableTitle) {
            _phase = "解析类型";
            ReadTypes();
        } else {
            return false;
        }
        return true;
    }

    void ReadTypes() {
        _table.m_tableTypes.clear();
        for (_column = 1; _column < cellCount(); ++_column) {
            const std::string& cell = _cells[_column];
            try {
                if (!cell.empty()) ReadType(_table.TableKeys[_column], cell);
            } catch (const Error& error) {
                throw ParseError("AnalysisFieldType Exception: " + cell + "\n" +
                                 ExceptionText(error));
            }
        }
    }

    void ReadType(const std::string& column, const std::string& cell) {
        const Cells tagged = Split(cell, DataTable::c_DataFieldAssetTypeSplit);
        const Cells names = Split(tagged[0], DataTable::c_EnumSplit);
        _table.m_tableTypes.Add(column, ParseName<FieldType>(names[0]));
        if (names.size() > 1) _table.m_tableEnumTypes.Add(column, names[1]);
        _table.m_fieldAssetTypes.Add(column, tagged.size() > 1
                                                 ? ParseName<DataFieldAssetType>(tagged[1])
                                                 : DataFieldAssetType::Data);
    }

    void ReadDataRow() {
        _phase = "解析正文";
        if (_cells.size() < _table.TableKeys.size()) {
            _column = _cells.size();
            throw RangeError("The row has fewer cells than the table has columns");
        }
        SingleData row;
        static_cast<TextByColumn&>(row) = FilledCells();
        _table.AddData(std::move(row));
    }

    TextByColumn FilledCells() {
        TextByColumn filled;
        for (_column = 0; _column < cellCount(); ++_column) {
            if (!_cells[_column].empty()) filled.Add(_table.TableKeys[_column], _cells[_column]);
        }
        _column = 0;
        return filled;
    }

    std::size_t cellCount() const { return std::min(_cells.size(), _table.TableKeys.size()); }

    DataTable& _table;
    const char* _phase = "解析Key";
    std::size_t _position = 0;
    std::size_t _column = 0;
    Cells _cells{""};
};

std::string TypeCell(const DataTable& table, const std::string& column) {
    std::string cell = EnumName(table.GetFieldType(column));
    if (const auto enumType = table.GetEnumType(column)) cell += DataTable::c_EnumSplit + *enumType;
    const DataFieldAssetType* tag = table.m_fieldAssetTypes.Find(column);
    if (tag && *tag != DataFieldAssetType::Data) {
        cell += DataTable::c_DataFieldAssetTypeSplit + EnumName(*tag);
    }
    return cell;
}

}  // namespace

std::shared_ptr<DataTable> DataTable::Analysis(std::string_view stringData) {
    const auto table = std::make_shared<DataTable>();
    TableReader reader(*table);
    try {
        reader.Read(stringData);
    } catch (const Error& error) {
        throw ParseError("DataTable Analysis Error: " + reader.place() + "\n" +
                         ExceptionText(error));
    }
    return table;
}

std::string DataTable::Serialize(const DataTable& data) {
    // Cells go by name, so a repeated column would repeat them, and that does not read back.
    Cells columns;
    for (const std::string& key : data.TableKeys) {
        if (std::find(columns.begin(), columns.end(), key) == columns.end()) columns.push_back(key);
    }

    std::string text;
    const auto writeLine = [&](std::string_view first, bool hasMore, const auto& cellOf) {
        text += first;
        for (std::size_t i = 1; hasMore && i < columns.size(); ++i) {
            text += c_split + cellOf(columns[i]);
        }
        text += c_newline;
    };
    using Column = const std::string&;

    if (!data.TableKeys.empty()) {
        writeLine(data.TableKeys.front(), true, [](Column column) { return column; });
    }
    log::Info("type count " + ToText(data.m_tableTypes.size()));
    writeLine(c_fieldTypeTableTitle, !data.m_tableTypes.empty(),
              [&](Column column) { return TypeCell(data, column); });
    writeLine(c_noteTableTitle, !data.m_noteValue.empty(),
              [&](Column column) { return data.GetNote(column).value_or(""); });
    writeLine(c_defaultValueTableTitle, !data.m_defaultValue.empty(),
              [&](Column column) { return data.GetDefault(column).value_or(""); });
    for (const auto& entry : data) {
        writeLine(entry.first, true, [&](Column column) {
            const std::string* value = entry.second.Find(column);
            return value && *value != data.GetDefault(column) ? *value : "";
        });
    }
    return text;
}

std::vector<std::string> DataTable::ConvertStringArray(std::string_view lineContent) {
    Cells cells(1);
    bool quoted = false;
    for (const char c : lineContent) {
        if (c == '"') quoted = !quoted;
        if (c == c_split && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

}  // namespace tamberlode
