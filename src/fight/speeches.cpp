// Her faces, for {tou}: 1 weary, 2 sidelong, 3 grim, 4 mocking, 5 tired, 6 cheerful, 7 winking,
// 8 pondering. One line here is one line in the bubble.

#include "fight/speeches.h"

namespace mossgloom::speech {

// Phase one.

constexpr std::string_view kGreeting =
    "{tou 6}哟，今天天气真不错。{sleep 10}&"
    "洞顶只漏了三处水，{sleep 10}&"
    "苔藓也绿得很精神。{pause}{clear}"
    "{tou 2}……行了，{sleep 20}&"
    "客套话我就备了这么多。{pause}{clear}"
    "{tou 4}我对你没别的要求，{sleep 20}&"
    "只想请你……{tou 3}";

// The header's extern declaration, read first, gives this definition external linkage; a constexpr
// at namespace scope would otherwise be private to this source file, and battle_turn_1 would not
// link. Adjacent literals join into one string, so a line breaks only at `&`. {pause}{clear} ends
// a page, and the count of lines starts again after it.
constexpr std::string_view kAfterAmbush =
    "{tou 2}别这么瞪我。{sleep 10}&"
    "偷袭而已，猛禽都这样。{pause}{clear}"
    "{tou 3}刚才那下是我最狠的一招。{sleep 10}&"
    "先干重活，才好早点收工。{pause}{clear}"
    "{tou 5}可惜你还站着。{sleep 10}&"
    "那么，下一招……{sleep 20}&"
    "{tou 7}有胆子就接接看？";

// Mocks blows that missed, where kTurn2AfterOther scolds the player for not striking. Both take
// two pages of two lines.
constexpr std::string_view kTurn2AfterFight =
    "{tou 4}听说你很能打？{sleep 10}&"
    "刀倒是挥得呼呼响。{pause}{clear}"
    "{tou 7}可我懒得连窝都不搭，{sleep 10}&"
    "你居然还砍不着我。";

constexpr std::string_view kTurn2AfterOther =
    "{tou 4}刀都拎到我跟前了，{sleep 10}&"
    "你倒忙起别的来了？{pause}{clear}"
    "{tou 7}不动手，光做戏。{sleep 10}&"
    "看得我直犯困。";

// The cigarette that goes out on the last page is what kTurn4 opens on, so change the two
// together.
constexpr std::string_view kTurn3 =
    "{tou 5}打架怪累的。{sleep 10}&"
    "咱们聊点别的吧。{pause}{clear}"
    "{tou 6}自从你大驾光临，{sleep 10}&"
    "这儿就没一件事顺过。{pause}{clear}"
    "{tou 3}就说刚点的这根烟吧。{sleep 20}&"
    "一口没抽，灭了。";

// The last page has three lines, the most that a page has in these speeches; the bubble would take
// one more.
constexpr std::string_view kTurn4 =
    "{tou 5}我抽烟本来就图个帅。{sleep 10}&"
    "被你这么一闹，{sleep 10}&"
    "这毛病眼看要戒了。{pause}{clear}"
    "{tou 6}往好处想，{sleep 10}&"
    "还省下不少烟钱。{pause}{clear}"
    "{tou 7}就是没处花。{sleep 10}&"
    "大伙儿全跑光了，{sleep 10}&"
    "至于为什么，你最清楚。";

// Count characters before editing: the second line has twelve with its comma, which fills the
// bubble's width. The tag after the last line carries no text; it changes her face once the words
// are out.
constexpr std::string_view kTurn5 =
    "{tou 8}我们怪物也有一部法典，{sleep 10}&"
    "当年照着人类的规矩抄的，{sleep 10}&"
    "一直拿来垫桌脚。{pause}{clear}"
    "{tou 7}如今总算用得上了。{sleep 10}&"
    "恭喜，有史以来，{sleep 10}&"
    "你是头一个犯法的怪物。{pause}{clear}"
    "抢劫，杀人，还有别的……{sleep 20}&"
    "你是照着目录犯的吧。{tou 1}";

// Relies on the law book that kTurn5 brings in: she looks for a sentence there, finds only
// detention and drops the idea.
constexpr std::string_view kTurn6 =
    "{tou 7}那么，被告，{sleep 10}&"
    "该怎么判你才好呢？{pause}{clear}"
    "{tou 7}我翻翻……{sleep 20}&"
    "从头到尾只有拘留。{sleep 10}&"
    "后半本大概没抄完。{pause}{clear}"
    "{tou 5}算了。{sleep 10}&"
    "管吃管住，太便宜你了。";

constexpr std::string_view kTurn7 =
    "{tou 3}实话说，我没打算赢。{sleep 10}&"
    "我在这儿多耗你一会儿，{sleep 10}&"
    "大伙儿就能躲得远一点。{pause}{clear}"
    "{tou 1}虽说躲到哪儿都没用。{sleep 10}&"
    "洞嘛，总共就这么大。";

// The sleep of 20, twice the one before it, holds back the last line.
constexpr std::string_view kTurn8 =
    "{tou 5}反正闹到最后，{sleep 10}&"
    "谁都得从头再来一遍。{sleep 20}&"
    "连这句话我都得重说。{tou 1}";

constexpr std::string_view kTurn9 =
    "{tou 5}我能做的也不多，{sleep 10}&"
    "顶多让他们少疼一会儿。{pause}{clear}"
    "{tou 3}可他们攥着的那点盼头，{sleep 10}&"
    "早晚还是要被你踩碎。";

// Its opening words point back to the end of kTurn9, so it makes little sense without that speech.
constexpr std::string_view kTurn10 =
    "{tou 1}一想到这儿，{sleep 10}&"
    "我连翅膀都懒得抬了。";

// Has no {tou}, so it sets no face of its own.
constexpr std::string_view kTurn11 =
    "不过事到如今，{sleep 10}&"
    "再蹲在枝头看热闹，{sleep 10}&"
    "就有点说不过去了。";

// The plea, and the farewells of the mercy ending.

constexpr std::string_view kPlea =
    "{tou 2}停，先歇会儿。{sleep 10}&"
    "我忽然想起一件事。{pause}{clear}"
    "{tou 7}问你一句，不收钱：{sleep 10}&"
    "你真想闹成这样吗？{pause}{clear}"
    "{tou 8}一个烂透了的结局，{sleep 10}&"
    "总不会正合你的口味吧。{pause}{clear}"
    "{tou 1}也许你只是想找点挑战。{sleep 10}&"
    "也许只是办得到，就办了。{sleep 20}&"
    "要是后一种，那可就糟了。{pause}{clear}"
    "{tou 1}可这儿什么都不剩了。{sleep 10}&"
    "这事可以到此为止，{sleep 20}&"
    "{tou 3}只要你把武器放下。{pause}{clear}"
    "{tou 1}算我求你。{sleep 10}&"
    "这样你省事，我也省事。{sleep 20}&"
    "不然，可就收不了场了。";

// The first page is word for word the same in all three farewells, so a change to it belongs in
// each.
constexpr std::string_view kFarewell =
    "{tou 1}总算选对了一回。{sleep 10}&"
    "我的脖子都等酸了。{pause}{clear}"
    "{tou 1}我知道这一步不好迈。{sleep 10}&"
    "你一路忙活的那些，{sleep 10}&"
    "这下全白干了。{pause}{clear}"
    "{tou 1}当然，你也可能是装的。{sleep 20}&"
    "所以，要是还认我这朋友，{sleep 10}&"
    "走了就别再上门。";

// For 3 to 5 flirts. The second page starts like the one in kFarewell and turns into a joke about
// earlier choices, which only works if those were flirts.
constexpr std::string_view kFarewellToFlirt =
    "{tou 1}总算选对了一回。{sleep 10}&"
    "我的脖子都等酸了。{pause}{clear}"
    "{tou 1}我知道这一步有多……{sleep 20}&"
    "好吧，一点也不难。{sleep 10}&"
    "看你先前选的那些就知道。{pause}{clear}"
    "{tou 1}说真的，{sleep 10}&"
    "去找个人类处处不好吗？{sleep 20}&"
    "起码人家不掉毛。{pause}{clear}"
    "{tou 1}所以，要是还认我这朋友，{sleep 10}&"
    "就别再往这儿跑了。";

// For 6 to 79 flirts. The third page opens with a line of twelve characters, comma included, so
// nothing can be added to it.
constexpr std::string_view kFarewellToSuitor =
    "{tou 1}总算选对了一回。{sleep 10}&"
    "我的脖子都等酸了。{pause}{clear}"
    "{tou 1}不过先说清楚，{sleep 10}&"
    "这个选项也不加好感。{pause}{clear}"
    "{tou 1}不如打个走出地底的结局，{sleep 10}&"
    "上去找你的真爱。{sleep 20}&"
    "除非你俩不在一个次元。{pause}{clear}"
    "{tou 1}……行了，不说这个。{sleep 10}&"
    "再说我得收咨询费了。{pause}{clear}"
    "{tou 1}所以，要是还认我这朋友，{sleep 10}&"
    "下回去挣个好结局吧。";

// Phase two.

constexpr std::string_view kTurn13 =
    "{tou 5}唉，果然。{sleep 10}&"
    "对你还是得睁着一只眼。{pause}{clear}"
    "{tou 4}下手这么顺，{sleep 10}&"
    "肯定不是头一回了吧？{pause}{clear}"
    "{tou 6}也好。{sleep 10}&"
    "开场偷袭你那一下，{sleep 10}&"
    "我的良心一点都不疼了。{pause}{clear}"
    "{tou 5}Damn.";

constexpr std::string_view kTurn14 =
    "{tou 1}你一路干下的这些事，{sleep 10}&"
    "真是你自己想要的？{pause}{clear}"
    "{tou 3}人类史书里有位暴君，{sleep 10}&"
    "烧完了城，还嫌夜里太亮。{sleep 10}&"
    "你俩准聊得来。{pause}{clear}"
    "{tou 5}至于我跟你，{sleep 10}&"
    "没什么可聊的了。{tou 1}";

constexpr std::string_view kTurn15 =
    "{tou 5}我琢磨过你这个人。{sleep 10}&"
    "每逢老戏码要重演，{sleep 10}&"
    "你就非得改上两笔。{pause}{clear}"
    "{tou 7}无非是想多看点新鲜的。{sleep 10}&"
    "可这一回，改过头了。";

// The third page is only an ellipsis with its own pause. It has no {tou}, so nothing there changes
// the 5 set on the page before.
constexpr std::string_view kTurn16 =
    "站在这儿跟你打，{sleep 10}&"
    "我也真是够傻的。{pause}{clear}"
    "{tou 5}我就这么几招，{sleep 10}&"
    "你迟早全都背得下来。{sleep 10}&"
    "这架打得毫无意义。{pause}{clear}"
    "……{pause}{clear}"
    "{tou 1}送你一句老话吧：{sleep 10}&"
    "苦海无边，回头是岸。";

// Neither this speech nor kTurn18 has a {tou}; they leave her face as they find it.
constexpr std::string_view kTurn17 =
    "都空成这样了，{sleep 10}&"
    "你还能干什么？{sleep 10}&"
    "把苔藓也刮干净？{pause}{clear}"
    "你到底想要什么，{sleep 10}&"
    "没人知道。{sleep 10}&"
    "我看你自己也说不上来。";

constexpr std::string_view kTurn18 =
    "没劲了。{sleep 10}&"
    "你说咱俩杵在这儿，{sleep 10}&"
    "到底图个什么？{pause}{clear}"
    "你把时间线当烟抽，{sleep 10}&"
    "一根接一根。{sleep 10}&"
    "抽完了，后头什么也没有。";

constexpr std::string_view kTurn19 =
    "{tou 5}……{sleep 10}&"
    "tolv，你还在吗？{pause}{clear}"
    "{tou 5}呵。";

// Must agree with kAfterAmbush, which calls the ambush her harshest move: that is why only the
// second strongest is promised here.
constexpr std::string_view kTurn20 =
    "{tou 4}预告一下：{sleep 10}&"
    "下回合我要动真格的，{sleep 10}&"
    "使出我第二厉害的绝招。{pause}{clear}"
    "{tou 4}最厉害的开场就用掉了。{sleep 10}&"
    "至于这一招嘛，{sleep 10}&"
    "你最好一辈子别见着。";

constexpr std::string_view kFinale =
    "最后一回了。{sleep 10}&"
    "烟也只剩最后一口。{pause}{clear}"
    "{tou 1}这一架的本钱下得太多。{sleep 10}&"
    "该送你上路了。{sleep 10}&"
    "路上黑，慢走。{tou 5}";

// Shares its first page with kFinale, then goes its own way and takes one page more. Both end on
// {tou 5}, so her face is the same whichever was spoken.
constexpr std::string_view kFinaleRare =
    "最后一回了。{sleep 10}&"
    "烟也只剩最后一口。{pause}{clear}"
    "{tou 1}力气都快被你耗光了。{sleep 10}&"
    "好在人类有句老话：{pause}{clear}"
    "{tou 7}胜券在握，{sleep 10}&"
    "何必着急。{tou 5}";

// For a turn that only the debug keys reach.

constexpr std::string_view kTurn80 = "好家伙，冰！";

}  // namespace mossgloom::speech
