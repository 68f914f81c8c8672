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

template <class R>
bool ReadValue(const Json& j, R& out) requires(!std::is_arithmetic_v<R>);

template <class T>
bool ReadValue(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> list;
    list.reserve(j.size());
    for (const Json& e : j) {
        T value{};
        if (!ReadValue(e, value)) return false;
        list.push_back(value);
    }
    out = std::move(list);
    return true;
}

bool ReadValue(const Json& j, std::vector<bool>& out) {
    if (!j.is_array()) return false;
    std::vector<bool> list;
    for (const Json& e : j) {
        if (!e.is_boolean()) return false;
        list.push_back(e.get<bool>());
    }
    out = std::move(list);
    return true;
}

class Reader {
public:
    explicit Reader(const Json& object) : object_(object) {}

    template <class T>
    void operator()(const char* name, T& field) {
        auto it = object_.find(name);
        if (it == object_.end()) return;
        if (!ReadValue(*it, field)) {
            ok_ = false;
            if (reportBad_) engine::Log::Error(std::string("UserData member not usable : ") + name);
        }
    }

    bool ok() const { return ok_; }
    void SetReport(bool report) { reportBad_ = report; }

private:
    const Json& object_;
    bool ok_ = true;
    bool reportBad_ = true;
};

// A nested record: members it lacks keep the record's defaults.
template <class R>
bool ReadValue(const Json& j, R& out) requires(!std::is_arithmetic_v<R>) {
    if (!j.is_object()) return false;
    R record{};
    Reader reader(j);
    reader.SetReport(false);
    VisitFields(record, reader);
    if (!reader.ok()) return false;
    out = record;
    return true;
}

// Later code indexes these lists by cat, stage slot, shop part and tutorial number, so a file with
// a list of another length is brought back to the record's length, missing entries at default.
template <class T>
void FitLength(std::vector<T>& list, const std::vector<T>& defaults, const char* name) {
    if (list.size() == defaults.size()) return;
    engine::Log::Error(std::string("UserData list has wrong length : ") + name);
    const size_t keep = std::min(list.size(), defaults.size());
    list.resize(keep);
    list.insert(list.end(), defaults.begin() + static_cast<std::ptrdiff_t>(keep), defaults.end());
}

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

bool UserInfo::FromJson(std::string_view text) {
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    Reader reader(j);
    VisitFields(*this, reader);
    const UserInfo defaults;
    FitLength(ShopPartIsOpen, defaults.ShopPartIsOpen, "ShopPartIsOpen");
    FitLength(ShopPartNum, defaults.ShopPartNum, "ShopPartNum");
    FitLength(catIDs, defaults.catIDs, "catIDs");
    // The leader is the guide cat or an owned cat; anything else would lead with no cat at all.
    const int leader = catIDs[0];
    const bool owned =
        leader >= 1 && leader < static_cast<int>(catIDs.size()) && catIDs[static_cast<size_t>(leader)] != 0;
    if (leader != StaticData::naviID && !owned) {
        engine::Log::Error("UserData leader is not an owned cat : " + std::to_string(leader));
        catIDs[0] = StaticData::naviID;
    }
    FitLength(listStageHigh, defaults.listStageHigh, "listStageHigh");
    FitLength(listStageGrandSlam, defaults.listStageGrandSlam, "listStageGrandSlam");
    FitLength(listSeenTutorial, defaults.listSeenTutorial, "listSeenTutorial");
    return true;
}
