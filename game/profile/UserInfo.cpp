#include "game/profile/UserInfo.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "game/GameData/StaticData.h"
#include "game/profile/DateTime.h"

using Json = nlohmann::json;

namespace {

// The one list of members, in file order, shared by the writer and the reader.
template <class R, class V>
void VisitFields(R& u, V& v) {
    v("catJelly", u.catJelly);
    v("catnip", u.catnip);
    v("bell", u.bell);
    v("sectors", u.sectors);
    v("invenItemInfos", u.invenItemInfos);
    v("invenFntInfos", u.invenFntInfos);
    v("fieldFntInfos", u.fieldFntInfos);
    v("baseCatInfos", u.baseCatInfos);
    v("fntCatInfos", u.fntCatInfos);
    v("catAmount", u.catAmount);
    v("catLineAmount", u.catLineAmount);
    v("registerFntIDs", u.registerFntIDs);
    v("registerItemIDs", u.registerItemIDs);
    v("registerCatIDs", u.registerCatIDs);
    v("doneConditionIDs", u.doneConditionIDs);
    v("clearStage", u.clearStage);
    v("isUILevelUp", u.isUILevelUp);
    v("newSectorNo", u.newSectorNo);
    v("newFntLst", u.newFntLst);
    v("catLineIDList", u.catLineIDList);
    v("ShopPartIsOpen", u.ShopPartIsOpen);
    v("ShopPartNum", u.ShopPartNum);
    v("ShopProdIsBuy", u.ShopProdIsBuy);
    v("lastSpeacialProd", u.lastSpeacialProd);
    v("lastFntProd", u.lastFntProd);
    v("lastItemProd", u.lastItemProd);
    v("lastCatJellyProd", u.lastCatJellyProd);
    v("lastCatnipProd", u.lastCatnipProd);
    v("lastBellProd", u.lastBellProd);
    v("instFntID", u.instFntID);
    v("cheatingNO", u.cheatingNO);
    v("UILevel", u.UILevel);
    v("savedTime", u.savedTime);
    v("restSec", u.restSec);
    v("soundOnOff", u.soundOnOff);
    v("musicOnOff", u.musicOnOff);
    v("isControlPad", u.isControlPad);
    v("padPositionNo", u.padPositionNo);
    v("isADAgree", u.isADAgree);
    v("_device", u._device);
    v("gameCount", u.gameCount);
    v("catIDs", u.catIDs);
    v("gameLevel", u.gameLevel);
    v("hitHighDieCount", u.hitHighDieCount);
    v("fallDieCount", u.fallDieCount);
    v("edgeDieCount", u.edgeDieCount);
    v("catHitDiecount", u.catHitDiecount);
    v("lastAccessDate", u.lastAccessDate);
    v("highScore", u.highScore);
    v("todayHighScore", u.todayHighScore);
    v("todayScores", u.todayScores);
    v("todayHighScoreCount", u.todayHighScoreCount);
    v("todayGameCount", u.todayGameCount);
    v("firstAccessDate", u.firstAccessDate);
    v("latelyHighScore", u.latelyHighScore);
    v("timeIntervalDay", u.timeIntervalDay);
    v("gachaCount", u.gachaCount);
    v("gachaPickcount", u.gachaPickcount);
    v("listStageHigh", u.listStageHigh);
    v("listStageGrandSlam", u.listStageGrandSlam);
    v("isGrandSlam", u.isGrandSlam);
    v("todayGrandSlamCount", u.todayGrandSlamCount);
    v("isSeenTodayAD50", u.isSeenTodayAD50);
    v("stageLimit", u.stageLimit);
    v("noticeArchiveCatList", u.noticeArchiveCatList);
    v("adSeenCount", u.adSeenCount);
    v("seenTutorial1", u.seenTutorial1);
    v("listSeenTutorial", u.listSeenTutorial);
    // Added after the first release: last, so older files keep their order, and absent in them.
    v("isColorBlind", u.isColorBlind);
    v("wonCutNums", u.wonCutNums);
}

template <class R, class V>
void VisitFields(R& i, V& v) requires std::is_same_v<std::remove_const_t<R>, ItemInfo> {
    v("id", i.id);
    v("count", i.count);
}

template <class R, class V>
void VisitFields(R& f, V& v) requires std::is_same_v<std::remove_const_t<R>, FurnitureInfo> {
    v("instID", f.instID);
    v("id", f.id);
    v("mapNum", f.mapNum);
    v("sectorNum", f.sectorNum);
    v("grade", f.grade);
    v("isOpened", f.isOpened);
}

template <class R, class V>
void VisitFields(R& c, V& v) requires std::is_same_v<std::remove_const_t<R>, CatInfo> {
    v("id", c.id);
    v("heartAmount", c.heartAmount);
    v("eatingPoint", c.eatingPoint);
}

// Writes compact JSON straight into one string: the record is saved after every change, so this
// stays cheap.
class Writer {
public:
    explicit Writer(std::string& out) : out_(out) {}

    template <class R>
    void Object(const R& record) {
        out_ += '{';
        first_ = true;
        VisitFields(record, *this);
        out_ += '}';
    }

    template <class T>
    void operator()(const char* name, const T& value) {
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += name;
        out_ += "\":";
        Value(value);
    }

private:
    void Value(int v) {
        char buf[16];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void Value(float v) {
        if (!std::isfinite(v)) v = 0;  // JSON has no infinities
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void Value(bool v) { out_ += v ? "true" : "false"; }
    void Value(const std::string& s) {
        out_ += '"';
        for (char c : s) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned char>(c));
                        out_ += buf;
                    } else {
                        out_ += c;
                    }
            }
        }
        out_ += '"';
    }
    void Value(const std::vector<bool>& list) {
        out_ += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out_ += ',';
            Value(static_cast<bool>(list[i]));
        }
        out_ += ']';
    }
    template <class T>
    void Value(const std::vector<T>& list) {
        out_ += '[';
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out_ += ',';
            if constexpr (std::is_same_v<T, int>) {
                Value(list[i]);
            } else {
                Writer nested(out_);
                nested.Object(list[i]);
            }
        }
        out_ += ']';
    }

    std::string& out_;
    bool first_ = true;
};

bool ReadValue(const Json& j, int& out) {
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(INT_MAX)) return false;
    } else if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < INT_MIN || v > INT_MAX) return false;
    } else {
        return false;
    }
    out = static_cast<int>(j.get<std::int64_t>());
    return true;
}

bool ReadValue(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(static_cast<float>(v))) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadValue(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

// Every text of the record is a date-time; one that does not follow the pattern is not taken,
// so that the clock and the shop timers can always read their dates.
bool ReadValue(const Json& j, std::string& out) {
    if (!j.is_string() || !DateTime::Parse(j.get_ref<const std::string&>())) return false;
    out = j.get<std::string>();
    return true;
}

// Lists the game lets grow (ids from the tables, furniture bought, today's scores) never come near
// this; a longer list in a file is cut here, so a file grown huge is not written back in full.
constexpr size_t kMaxListLength = 2000;

// Members that count something or hold a currency or score, which is never below 0.
bool IsNeverNegative(std::string_view name) {
    static constexpr std::string_view kNames[] = {
        "catJelly",
        "catnip",
        "bell",
        "catAmount",
        "catLineAmount",
        "clearStage",
        "instFntID",
        "cheatingNO",
        "UILevel",
        "gameCount",
        "gameLevel",
        "hitHighDieCount",
        "fallDieCount",
        "edgeDieCount",
        "catHitDiecount",
        "highScore",
        "todayHighScore",
        "todayScores",
        "todayHighScoreCount",
        "todayGameCount",
        "latelyHighScore",
        "gachaCount",
        "gachaPickcount",
        "listStageHigh",
        "listStageGrandSlam",
        "todayGrandSlamCount",
        "stageLimit",
        "adSeenCount",
        "count",
        "heartAmount",
        "eatingPoint",
    };
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Reads the members of one record. A member the file lacks keeps its value; an unusable one is
// mended as far as it can be (an unusable list entry alone is dropped, or set to the default of its
// place in a list of fixed length; a negative count reads as 0) and its name is noted.
class Reader {
public:
    Reader(const Json& object, std::vector<std::string>* repaired) : object_(object), repaired_(repaired) {}

    template <class T>
    void operator()(const char* name, T& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        name_ = name;
        Read(*it, field);
    }

    // Lists whose places mean something (a cat, a stage slot): entries are read in place over
    // these defaults, and the list keeps their length.
    void SetFixedLength(const char* name, size_t length) { fixed_.push_back({name, length}); }

    bool unusable() const { return unusable_; }

private:
    void Repaired() {
        if (std::find(repaired_->begin(), repaired_->end(), name_) == repaired_->end())
            repaired_->push_back(name_);
    }
    void Unusable() {
        unusable_ = true;
        Repaired();
    }

    template <class T>
    void ReadScalar(const Json& j, T& field) {
        T value = field;
        if (!ReadValue(j, value)) return Unusable();
        if constexpr (std::is_same_v<T, int>)
            if (value < 0 && IsNeverNegative(name_)) {
                value = 0;
                Repaired();
            }
        field = value;
    }
    void Read(const Json& j, int& field) { ReadScalar(j, field); }
    void Read(const Json& j, float& field) { ReadScalar(j, field); }
    void Read(const Json& j, bool& field) { ReadScalar(j, field); }
    void Read(const Json& j, std::string& field) { ReadScalar(j, field); }

    template <class List>
    void Read(const Json& j, List& field) {
        using T = typename List::value_type;
        if (!j.is_array()) return Unusable();
        const size_t fixed = FixedLength();
        const size_t limit = fixed ? fixed : kMaxListLength;
        if (j.size() > limit) Repaired();
        List list;
        list.reserve(std::min(j.size(), limit));
        for (size_t i = 0; i < j.size() && i < limit; ++i) {
            T value{};
            if (fixed && i < field.size()) value = field[i];
            bool ok;
            if constexpr (std::is_same_v<T, bool>) {
                ok = j[i].is_boolean();
                if (ok) value = j[i].template get<bool>();
            } else if constexpr (std::is_same_v<T, int>) {
                ok = ReadValue(j[i], value);
                if (ok && value < 0 && IsNeverNegative(name_)) {
                    value = 0;
                    Repaired();
                }
            } else {
                ok = ReadRecord(j[i], value);
            }
            if (!ok) {
                unusable_ = true;
                Repaired();
                if (!fixed) continue;  // dropped; in a fixed list the place keeps its default
            }
            list.push_back(value);
        }
        field = std::move(list);
    }

    // A nested record: members it lacks keep the record's defaults; one with an unusable member is
    // not used.
    template <class R>
    bool ReadRecord(const Json& j, R& out) {
        if (!j.is_object()) return false;
        R record{};
        std::vector<std::string> inner;
        Reader reader(j, &inner);
        VisitFields(record, reader);
        if (reader.unusable()) return false;
        if (!inner.empty()) Repaired();  // a negative count inside, read as 0
        out = record;
        return true;
    }

    size_t FixedLength() const {
        for (auto& [name, length] : fixed_)
            if (name == name_) return length;
        return 0;
    }

    const Json& object_;
    std::vector<std::string>* repaired_;
    std::string name_;
    bool unusable_ = false;
    std::vector<std::pair<std::string, size_t>> fixed_;
};

}  // namespace

UserInfo::UserInfo()
    : ShopPartIsOpen(6, false),
      ShopPartNum{1, 2, 3, 4, 5, 6},
      catIDs(StaticData::catMaxCount, 0),
      listStageHigh(StaticData::stageMaxCount, 0),
      listStageGrandSlam(StaticData::stageMaxCount, 0),
      listSeenTutorial(StaticData::maxTutorialCount, false) {
    const std::string now = DateTime::Now().ToString();
    savedTime = now;
    lastAccessDate = now;
    firstAccessDate = now;
    catIDs[0] = StaticData::naviID;
}

std::string UserInfo::ToJson() const {
    std::string out;
    out.reserve(4096);
    Writer(out).Object(*this);
    return out;
}

bool UserInfo::FromJson(std::string_view text, std::vector<std::string>* repaired) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    std::vector<std::string> mended;
    Reader reader(j, &mended);
    const UserInfo defaults;
    reader.SetFixedLength("ShopPartIsOpen", defaults.ShopPartIsOpen.size());
    reader.SetFixedLength("ShopPartNum", defaults.ShopPartNum.size());
    reader.SetFixedLength("catIDs", defaults.catIDs.size());
    reader.SetFixedLength("listStageHigh", defaults.listStageHigh.size());
    reader.SetFixedLength("listStageGrandSlam", defaults.listStageGrandSlam.size());
    reader.SetFixedLength("listSeenTutorial", defaults.listSeenTutorial.size());
    VisitFields(*this, reader);
    // Later code indexes these lists by cat, stage slot, shop part and tutorial number: a shorter
    // list in the file is filled up with defaults.
    auto fit = [&](auto& list, const auto& full, const char* name) {
        if (list.size() >= full.size()) return;
        list.insert(list.end(), full.begin() + static_cast<std::ptrdiff_t>(list.size()), full.end());
        if (std::find(mended.begin(), mended.end(), name) == mended.end()) mended.push_back(name);
    };
    fit(ShopPartIsOpen, defaults.ShopPartIsOpen, "ShopPartIsOpen");
    fit(ShopPartNum, defaults.ShopPartNum, "ShopPartNum");
    fit(catIDs, defaults.catIDs, "catIDs");
    fit(listStageHigh, defaults.listStageHigh, "listStageHigh");
    fit(listStageGrandSlam, defaults.listStageGrandSlam, "listStageGrandSlam");
    fit(listSeenTutorial, defaults.listSeenTutorial, "listSeenTutorial");
    // The leader heads every stage's train: the guide cat or an owned cat, never a cat not there.
    const int leader = catIDs[0];
    const bool owned =
        leader > 0 && leader < static_cast<int>(catIDs.size()) && catIDs[static_cast<size_t>(leader)] != 0;
    if (leader != StaticData::naviID && !owned) {
        engine::Log::Error("UserData leader cat " + std::to_string(leader) +
                           " is not owned; the guide cat leads");
        catIDs[0] = StaticData::naviID;
    }
    if (repaired) *repaired = std::move(mended);
    return true;
}
