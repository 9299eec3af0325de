/*
 * Builds the weapon catalogue weap from a fixed table of 19 rows, and holds the two word lists for
 * special codes. One template record gets the values common to all kinds. Each row then overwrites
 * the per-kind fields, and a copy is appended, so entry k carries weapListNum k. Sizes come from b
 * and sprites from etc, so both must be ready before the call. makeplayer takes weap[0] as the
 * hero's first weapon.
 */
#include "content/weapons.h"

#include "shell/imgs.h"
#include "shell/shell.h"

// Only appended to by makeweaponsINTIIAL. A second call would add another 19 entries, with
// weapListNum starting again at 0.
std::vector<xweap> weap;

// Indexed by special code. Entry 0 is empty, so code 0 contributes no text, and every other entry
// begins with a space and a plus sign.
const char *const specShedTxt[12] = {
    "",
    " +chain lightning",
    " +arrow wall",
    " +crate fireworks",
    " +turret drop",
    " +bomb drop",
    " +rocket",
    " +attack speed",
    " +potion drop",
    " +double xp",
    " +ring of fire",
    " +slude geysers",
};

// Uses the same code order as specShedTxt, so codes 1 to 11 must stay lined up between the two
// lists.
const char *const specCharTxt[12] = {
    "",
    " +lightning",
    " +arrows",
    " +fireworks",
    " +turret",
    " +bomb",
    " +rocket",
    " +attack speed",
    " +potion",
    " +double xp",
    " +ring of fire",
    " +sludge geyser",
};

namespace {

struct weaprow {
    const char *nm;
    int img;        // row of etc
    float sizeDiv;  // rec side is (b / 2) / sizeDiv
    float spd;
    // A rospd of 0 leaves the sprite unturned. Six rows have it: carrots, window cleaner, fork,
    // french fries, guitar and drawing pin.
    float rospd;
    int64_t dmg;
    const char *des;
    // The five lines go to des2 through des6, in order.
    const char *lore[5];
};

// A row's index becomes its weapListNum, and row 0, the kitchen knife, is what makeplayer hands
// the hero. Inserting a row therefore shifts every later kind's number.
const weaprow weaprows[19] = {
    {"kitchen knife", 8, 1, 4, 8, 1, "ye olde trusty knife",
     {"what better way to start any adventure than",
      "with a knife borrowed from the kitchen drawer",
      "mrs pockleby will want it back by teatime",
      "it spins as it flies and never complains",
      "plain, honest and always there when needed"}},
    {"bunch of carrots", 154, 1, 5, 0, 1, "3x projectiles",
     {"fresh from the allotment behind the camp",
      "mr pockleby never did like his vegetables",
      "so he found a better use for them",
      "good for your eyes, bad for monsters",
      "thrown three at a time, for a balanced diet"}},
    {"window cleaner", 156, 1, 6, 0, 1, "projectiles increase in size",
     {"a spray bottle of something very blue",
      "the label says: do not point at face",
      "mr pockleby reads labels as suggestions",
      "the bubbles swell the further they fly",
      "streak free and soon monster free"}},
    {"rubber duck", 157, 1, 4, 5, 1, "bounce & squeak",
     {"bath time companion since mr pockleby was two",
      "it has seen things no duck should see",
      "rubber is wonderfully springy stuff",
      "it bounces off walls and monsters alike",
      "squeak"}},
    {"frying pan", 158, 1, 4, 5, 2, "collision shock wave",
     {"heavy, black and seasoned by a thousand eggs",
      "it rings like a bell on a goblin's head",
      "mr pockleby calls it breakfast diplomacy",
      "every hit sends out a ringing shock wave",
      "do not use it for pancakes afterwards"}},
    {"rolling pin", 159, 1, 5, 7, 1, "collision > splinter projectiles",
     {"grandma pockleby's very own rolling pin",
      "it flattened pastry and burglars for years",
      "the old wood is dry and full of splinters",
      "which fly everywhere when it hits something",
      "grandma would be so proud"}},
    {"mustard", 160, 1, 5, 7, 1, "projectiles increase in size",
     {"english mustard, the very hot kind",
      "one sniff clears the sinuses for a week",
      "mr pockleby keeps it for emergencies",
      "this dungeon is an emergency",
      "the blobs swell up as they fly"}},
    {"mint ice cream", 163, 1, 5, 4, 1, "puddle of freeze",
     {"two scoops of mint with chocolate chips",
      "far too cold to eat in one go",
      "so mr pockleby throws it instead",
      "it melts into a puddle where it lands",
      "whatever steps in it freezes solid"}},
    {"lighter", 164, 1, 5, 4, 1, "burning trail",
     {"found at the back of the camp's junk drawer",
      "it still has a little fluid left in it",
      "mr pockleby is not allowed matches",
      "nobody said anything about lighters",
      "it leaves a burning trail as it flies"}},
    {"magnifying glass", 165, 1, 4, 4, 2, "enemies increase in size",
     {"for the gentleman detective of the dungeon",
      "mr pockleby likes to see things up close",
      "a little too close, some monsters say",
      "whatever it hits looks bigger afterwards",
      "and bigger monsters are easier to hit"}},
    {"raspberry", 166, 3, 5, 10, 1, "bounce & split",
     {"small, red and surprisingly aggressive",
      "picked from the bramble behind the tent",
      "mr pockleby has the scratches to prove it",
      "it bounces off the walls and bursts apart",
      "and every little piece keeps on going"}},
    {"pineapple", 168, 1, 3, 3, 2, "increases in size",
     {"a pineapple, in a dungeon, of all places",
      "spiky on the outside, sweet on the inside",
      "a bit like mr pockleby himself",
      "slow to throw and heavy to catch",
      "it grows bigger the further it flies"}},
    {"fork", 170, 1, 7, 0, 1, "multiple fast projectiles",
     {"the good cutlery, kept for special guests",
      "these guests are not that special",
      "mr pockleby throws a whole handful at once",
      "they fly fast and they fly straight",
      "four prongs, four times the ouch"}},
    {"chilli", 171, 1, 5, 7, 1, "burn on hit",
     {"the reddest chilli in the camp's garden",
      "mr pockleby tried one once, only once",
      "his eyebrows have not grown back since",
      "a monster that catches one starts to burn",
      "keep a glass of milk handy"}},
    {"emoji", 172, 1, 10, 5, 1, "fast bounce",
     {"a little yellow face that never stops smiling",
      "nobody knows where it came from",
      "mr pockleby found it grinning in a crate",
      "it zips off the walls faster than anything",
      "and it is still smiling"}},
    {"french fries", 173, 1, 8, 0, 1, "oil slick",
     {"a paper cone of chips with extra salt",
      "far too greasy for mr pockleby's diet",
      "so the monsters get them instead",
      "they leave slippery oil where they land",
      "oily monsters slither along at half speed"}},
    {"hot soup", 174, 1, 5, 4, 1, "puddle of hot soup burns",
     {"tomato soup straight off the camp fire",
      "mr pockleby always burns his tongue on it",
      "now the monsters can share the experience",
      "it splashes into a steaming puddle",
      "anything that wades through it gets burnt"}},
    {"guitar", 176, 1, 5, 0, 1, "multiple fast projectiles",
     {"three strings left and badly out of tune",
      "mr pockleby only knows the one song",
      "the monsters have heard it quite enough",
      "every strum fires a flurry of sharp notes",
      "rock and roll never dies, monsters do"}},
    {"drawing pin", 177, 1, 7, 0, 1, "enemies freeze in place",
     {"a tin of drawing pins from the notice board",
      "sharp end first, most of the time",
      "mr pockleby flicks them with great skill",
      "a pinned monster cannot move a muscle",
      "it stays stuck to the spot for a while"}},
};

}  // namespace

void makeweaponsINTIIAL() {
    // Each row sets every field that differs between kinds; the rest keep the
    // values common to all rows, so nothing carries over from row to row.
    xweap w;
    // The loop never writes these four fields, so every kind gets a WHITE tint, fd 1, num 1 and
    // level 1 from here.
    w.col = WHITE;
    w.fd = 1;
    w.num = 1;
    w.level = 1;
    for (int k = 0; k < 19; k++) {
        const weaprow &r = weaprows[k];
        // Most rows have sizeDiv 1, which gives a side of b / 2. The raspberry's 3 gives b / 6, a
        // third of that.
        float siz = (b / 2) / r.sizeDiv;
        w.nm = r.nm;
        // Taken from the loop index, so it matches the row's place in weaprows and in weap.
        w.weapListNum = k;
        w.img = etc[r.img];
        w.rec = {0, 0, siz, siz};
        // dmg and origDMG both start at the row's damage. des7 below is built from the row too, so
        // it shows this same catalogue value.
        w.dmg = r.dmg;
        w.origDMG = r.dmg;
        w.spd = r.spd;
        w.rospd = r.rospd;
        w.des = r.des;
        w.des2 = r.lore[0];
        w.des3 = r.lore[1];
        w.des4 = r.lore[2];
        w.des5 = r.lore[3];
        w.des6 = r.lore[4];
        // For the frying pan, with dmg 2, this reads "dmg > 2".
        w.des7 = "dmg > " + std::to_string(r.dmg);
        // push_back copies w, so the next row's writes to the template leave this entry unchanged.
        weap.push_back(w);
    }
}
