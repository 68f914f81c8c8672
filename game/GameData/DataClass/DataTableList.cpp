/*
 * Builds the registry of table classes and lets callers reach them without naming a type. Two
 * function templates do the work, one from CSV to table text and one from table text to a row
 * count, and Make stores their addresses in a plain Entry. All() expands DataTables.inc into these
 * entries on first use, and Find searches them by class name.
 */
#include "game/GameData/DataClass/DataTableList.h"

#include "game/GameData/DataClass/DataAdditive.h"
#include "game/GameData/DataClass/DataCat.h"
#include "game/GameData/DataClass/DataCondition.h"
#include "game/GameData/DataClass/DataCut.h"
#include "game/GameData/DataClass/DataFloorMap.h"
#include "game/GameData/DataClass/DataFurniture.h"
#include "game/GameData/DataClass/DataFurniturePos.h"
#include "game/GameData/DataClass/DataGameLevel.h"
#include "game/GameData/DataClass/DataHighMap.h"
#include "game/GameData/DataClass/DataItem.h"
#include "game/GameData/DataClass/DataMap.h"
#include "game/GameData/DataClass/DataObjectMap.h"
#include "game/GameData/DataClass/DataReward.h"
#include "game/GameData/DataClass/DataSector.h"
#include "game/GameData/DataClass/DataShopList.h"
#include "game/GameData/DataClass/DataShopProduct.h"
#include "game/GameData/DataClass/DataStage.h"
#include "game/GameData/DataClass/DataTarget.h"
#include "game/GameData/DataClass/DataText.h"
#include "game/GameData/DataClass/Datacost.h"

namespace {

template <class Table>
bool Convert(std::string_view csv, std::string& json, const CSVRejectLine& reject) {
    Table table;
    // On refusal json is left as the caller passed it, so no partial table text gets out.
    if (!table.FromCSV(csv, reject)) return false;
    json = table.ToJson();
    return true;
}

template <class Table>
std::optional<size_t> Load(std::string_view json, std::string* error) {
    Table table;
    if (!table.FromJson(json, error)) return std::nullopt;
    // Only the count leaves; the table itself is destroyed here.
    return table.list.size();
}

template <class Table>
DataTableList::Entry Make(std::string_view csvFile, std::string_view className) {
    return {csvFile, className, &Convert<Table>, &Load<Table>};
}

}  // namespace

const std::vector<DataTableList::Entry>& DataTableList::All() {
    // The views in each entry point at string literals made by the macro, so they stay valid for
    // the whole run.
    static const std::vector<Entry> all = {
#define PURRADE_TABLE(Class, field) Make<Class>(#Class ".csv", #Class),
#include "game/GameData/DataClass/DataTables.inc"
#undef PURRADE_TABLE
    };
    return all;
}

const DataTableList::Entry* DataTableList::Find(std::string_view className) {
    for (const Entry& e : All())
        if (e.className == className) return &e;
    return nullptr;
}
