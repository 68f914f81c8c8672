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
    if (!table.FromCSV(csv, reject)) return false;
    json = table.ToJson();
    return true;
}

template <class Table>
std::optional<size_t> Load(std::string_view json, std::string* error) {
    Table table;
    if (!table.FromJson(json, error)) return std::nullopt;
    return table.list.size();
}

template <class Table>
DataTableList::Entry Make(std::string_view csvFile, std::string_view className) {
    return {csvFile, className, &Convert<Table>, &Load<Table>};
}

}  // namespace

const std::vector<DataTableList::Entry>& DataTableList::All() {
    static const std::vector<Entry> all = {
        Make<DataAdditive>("DataAdditive.csv", "DataAdditive"),
        Make<DataCat>("DataCat.csv", "DataCat"),
        Make<DataCondition>("DataCondition.csv", "DataCondition"),
        Make<Datacost>("Datacost.csv", "Datacost"),
        Make<DataCut>("DataCut.csv", "DataCut"),
        Make<DataFloorMap>("DataFloorMap.csv", "DataFloorMap"),
        Make<DataFurniture>("DataFurniture.csv", "DataFurniture"),
        Make<DataHighMap>("DataHighMap.csv", "DataHighMap"),
        Make<DataGameLevel>("DataGameLevel.csv", "DataGameLevel"),
        Make<DataItem>("DataItem.csv", "DataItem"),
        Make<DataMap>("DataMap.csv", "DataMap"),
        Make<DataReward>("DataReward.csv", "DataReward"),
        Make<DataSector>("DataSector.csv", "DataSector"),
        Make<DataStage>("DataStage.csv", "DataStage"),
        Make<DataTarget>("DataTarget.csv", "DataTarget"),
        Make<DataFurniturePos>("DataFurniturePos.csv", "DataFurniturePos"),
        Make<DataShopProduct>("DataShopProduct.csv", "DataShopProduct"),
        Make<DataObjectMap>("DataObjectMap.csv", "DataObjectMap"),
        Make<DataShopList>("DataShopList.csv", "DataShopList"),
        Make<DataText>("DataText.csv", "DataText"),
    };
    return all;
}

const DataTableList::Entry* DataTableList::Find(std::string_view className) {
    for (const Entry& e : All())
        if (e.className == className) return &e;
    return nullptr;
}
