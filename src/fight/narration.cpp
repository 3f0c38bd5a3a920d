/*
 * Picks the narrator's answer to a flirt: counts 1 to 5 have their own texts, the rest go by
 * range.
 */
#include "fight/narration.h"

namespace mossgloom::narration {

std::string_view Flirt(int count) {
  switch (count) {
    case 1:
      return "* 你把甜言蜜语倒了个干净。{sleep 20}&"
             "* 她连眼皮都懒得抬。";
    case 2:
      return "* 你又来了一遍。{sleep 20}&"
             "* 这样很好玩吗？";
    case 3:
      return "* 好一段跨物种的恋情。{sleep 20}&"
             "* 你把大家杀了个精光，&"
             "  就为了让她多看你一眼？";
    case 4:
      return "* 她打了个哈欠，数起了烟灰。{sleep 20}&"
             "* 她显然无聊透了。";
    case 5:
      return "* 她的好感度似乎下降了。{sleep 20}&"
             "* 事到如今，做什么也涨不回来。";
  }
  // Phase two sets the count to 94, so flirts made there get the last text.
  if (count < 80) return "* 为免好感再跌，你闭上了嘴。";
  if (count <= 90) return "";
  return "* 这时候还调情，纯属找打。";
}

}  // namespace mossgloom::narration
