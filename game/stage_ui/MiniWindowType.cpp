/*
 * Turns a message type into the window kind that shows it, the template path of that kind and the
 * finished text. The functions keep no state: the type picks a case, and the numbers come from the
 * MiniWindowValues the caller filled beforehand. Fixed wording is looked up in GameData by text
 * id, and numbers are wrapped in colour tags, so the text component has to understand them.
 */
#include "game/stage_ui/MiniWindowType.h"

#include "game/GameData/GameData.h"

MiniWindowKind MiniWindowKindOf(MiniWindowType type) {
    switch (type) {
        case MiniWindowType::AD30Sec:
        case MiniWindowType::ADOnePage:
        case MiniWindowType::AD50Catnip:
            return MiniWindowKind::BtnIcon;
        case MiniWindowType::NewCat:
        case MiniWindowType::FullCat:
        case MiniWindowType::ArchiveCat:
            return MiniWindowKind::Btn;
        case MiniWindowType::LeckOfCatnip:
            return MiniWindowKind::MsgIcon;
        case MiniWindowType::SlidePlzMSG:
            return MiniWindowKind::TweenMsg;
        // Types not listed above fall back to the plain text window, so a new type that needs a
        // button or an icon must be added to a case here.
        default:
            return MiniWindowKind::Msg;
    }
}

const char* MiniWindowTemplate(MiniWindowKind kind) {
    switch (kind) {
        case MiniWindowKind::MsgIcon:
            return "UI/MiniUI/MsgIconWindow";
        case MiniWindowKind::TweenMsg:
            return "UI/MiniUI/TweenMsgWindow";
        case MiniWindowKind::Btn:
            return "UI/MiniUI/BtnWindow";
        case MiniWindowKind::BtnIcon:
            return "UI/MiniUI/BtnIconWindow";
        // Msg leaves the switch and shares the final return with any value outside the enum, so
        // the result is never null. The paths are string literals and need no freeing.
        case MiniWindowKind::Msg:
            break;
    }
    return "UI/MiniUI/MsgWindow";
}

std::string GreenNumber(int v) {
    // For example, 120 becomes "<color=#00ff00>120</color>".
    return "<color=#00ff00>" + std::to_string(v) + "</color>";
}

std::string RedNumber(int v) {
    return "<color=#ff0000>" + std::to_string(v) + "</color>";
}

std::string MiniWindowMessage(MiniWindowType type, const MiniWindowValues& v) {
    const GameData* data = GameData::Instance();
    auto text = [data](int id) { return data->GetNationLanguage(id); };
    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new type left without text.
    switch (type) {
        case MiniWindowType::AD30Sec:
        case MiniWindowType::ADOnePage:
            return "+10";
        case MiniWindowType::AD50Catnip:
            return "+30";
        case MiniWindowType::NewScore:
            return text(6) + GreenNumber(v.curScore);
        case MiniWindowType::LeckOfCatnip:
            // Only the amount held is red: with catnip 40 the line reads 40 in red, then " / 100"
            // in the normal colour.
            return RedNumber(v.catnip) + " / 100";
        case MiniWindowType::NewCat:
            return text(2);
        case MiniWindowType::CurScore:
            return text(4) + GreenNumber(v.curScore);
        case MiniWindowType::HighScoreis:
            return text(5) + GreenNumber(v.highScore);
        case MiniWindowType::TodayHighScore:
            // Quotes the score of this run, while TodayHighScreis below quotes the stored
            // todayHighScore. StageHighScore and StageHighScoreis differ in the same way.
            return text(7) + GreenNumber(v.curScore);
        case MiniWindowType::TodayNewScoreCount:
            // The green span covers text 8, the count and text 9, so GreenNumber, which colours
            // the number alone, does not fit. Text 10 follows uncoloured.
            return "<color=#00ff00>" + text(8) + std::to_string(v.todayHighScoreCount) + text(9) +
                   "</color>" + text(10);
        case MiniWindowType::TodayHighScreis:
            return text(11) + GreenNumber(v.todayHighScore);
        case MiniWindowType::LastScoreis:
            return text(12) + GreenNumber(v.lastScore);
        case MiniWindowType::LatelyHighScore:
            return text(13) + GreenNumber(v.latelyHighScore) + text(14);
        case MiniWindowType::FirstMeetMSG:
            return text(25);
        case MiniWindowType::ItsBeenMSG:
            return text(26);
        case MiniWindowType::StageHighScore:
            return text(31) + GreenNumber(v.curScore);
        case MiniWindowType::StageHighScoreis:
            return text(37) + GreenNumber(v.stageHigh);
        case MiniWindowType::GrandSlam:
            return text(38);
        case MiniWindowType::FullCat:
            return text(3);
        case MiniWindowType::GrandSlamCount:
            return text(39) + GreenNumber(v.todayGrandSlamCount) + text(40);
        case MiniWindowType::StageExpend:
            return text(47);
        case MiniWindowType::ArchiveCat:
            return text(48);
        case MiniWindowType::NewRecordMSG:
        case MiniWindowType::TodayBestScoreMSG:
        case MiniWindowType::SlidePlzMSG:
        case MiniWindowType::StageHighScoreMSG:
        case MiniWindowType::TutotialGameOver:
        case MiniWindowType::PushBtnPlzMSG:
            // The caller must have set pickedText for these types; left at its default, text id 0
            // is looked up.
            return text(v.pickedText);
    }
    return "";
}
