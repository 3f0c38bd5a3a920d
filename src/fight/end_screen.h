// The last picture of the game: two lines of thanks, and the credits.
#pragma once

#include <array>
#include <string_view>

namespace mossgloom {

/// The left edge of the view that shows it: far away from all that is left of the battle.
inline constexpr double kEndScreenX = 50000;
/// It is shown in every frame of the finale after this one.
inline constexpr int kFinaleLastFrame = 2956;

inline constexpr std::array<std::string_view, 2> kEndTitles{"你通关了", "感谢游玩"};

inline constexpr std::array<std::string_view, 9> kCredits{
    "游戏制作 Mossgloom 团队",
    "游戏引擎（自研） Mossgloom 团队",
    "引擎底层 Mossgloom 团队",
    "战斗与文字系统 Mossgloom 团队",
    "故事设定 Mossgloom 团队",
    "像素美术 Mossgloom 团队",
    "第一阶段音乐 Mossgloom 团队",
    "第二阶段音乐 Mossgloom 团队",
    "特别感谢 SDL、OpenAL Soft、GNU Unifont",
};

void DrawEndScreen();

}  // namespace mossgloom
