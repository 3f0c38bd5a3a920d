// What the narrator says in the battle box, which holds three lines of fifteen Chinese characters
// after the "* ".
#pragma once

#include <string_view>

namespace mossgloom::narration {

// Over the four buttons.
inline constexpr std::string_view kNoLeisure = "* 这可不是很休闲";
inline constexpr std::string_view kKeepAttacking = "* 继续攻击";
inline constexpr std::string_view kSparingYou = "* 她在饶恕你";

// The answers to the ACTs.
inline constexpr std::string_view kCheck =
    "* kestro -1攻击力 20防御力{sleep 20}&"
    "* 一杆老烟枪，羽毛都熏黄了。";
inline constexpr std::string_view kSkipped = "* 已跳到第一阶段末尾。";
inline constexpr std::string_view kSkippedAgain = "* 你是在卡bug吗。";

/// To the `count`-th flirt, from 1. Empty where even the narrator has run out of words.
std::string_view Flirt(int count);

}  // namespace mossgloom::narration
