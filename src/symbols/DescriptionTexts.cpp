/*
 * Holds the symbols' English descriptions as constant arrays of translatable texts, one array per
 * tradition, and hands them out by tradition and 1-based position. descriptionTexts picks the
 * array for a SymbolType; descriptionText indexes it and translates the chosen text in the context
 * that symbolTextContext gives. Two descriptions are built at compile time by withLabel from a
 * label and another symbol's paragraph. kComposed records their parts, and descriptionText, which
 * recognises such a text by its address, translates the label and the paragraph separately and
 * joins them with QString::arg. Each array's length is pinned by a static_assert, because
 * positions are plain indexes.
 */
#include "DescriptionTexts.h"
#include "SymbolCatalog.h"

#include <QCoreApplication>

#include <array>
#include <iterator>
#include <string_view>

namespace {

// A description that is another symbol's paragraph with a label in front of
// it: the label is written as "label%1", and the whole English text is put
// together here, so that it stays one string beside the others while the
// translators translate the shared paragraph once.
template<std::size_t Label, std::size_t Paragraph>
constexpr std::array<char, Label - 3 + Paragraph> withLabel(const char (&label)[Label],
                                                            const char (&paragraph)[Paragraph])
{
    // Label counts the label's closing NUL, and so does Paragraph. Taking three off drops '%', '1'
    // and the label's NUL, which leaves room for the paragraph with its own NUL. For "Arrow: %1"
    // Label is 10, so the array holds 7 label characters followed by the whole paragraph array.
    std::array<char, Label - 3 + Paragraph> whole{};
    // n is the next free slot across both loops. It reaches Label - 3 after the first loop and
    // Label - 3 + Paragraph after the second, which is exactly the array's size, so every slot is
    // written once and none past the end.
    std::size_t n = 0;
    // i + 3 < Label stops before the last three elements. For "Arrow: %1" this copies indexes 0 to
    // 6, "Arrow: " with its trailing space, and never the placeholder. Requiring "%1" at the end
    // of each label also keeps Label at 3 or more, so the array size cannot wrap below zero.
    for (std::size_t i = 0; i + 3 < Label; ++i)
        whole[n++] = label[i];
    // The paragraph is copied whole, its closing NUL included, so the result ends in a NUL and its
    // data() serves as an ordinary C string beside the other texts.
    for (std::size_t i = 0; i < Paragraph; ++i)
        whole[n++] = paragraph[i];
    // Returned by value into a constexpr namespace-scope variable, the array has static storage.
    // The pointer its data() gives therefore stays valid for the whole program and is the same
    // address wherever it is taken, which the address comparison in descriptionText relies on.
    return whole;
}

// "Fu Symbol" and "Bat" share this paragraph; "Bat" puts a short label in front of it.
//: The description of "Fu Symbol". "Bat" shows it too, after a label of its own.
constexpr char kFuText[]
    = QT_TRANSLATE_NOOP("ChineseSymbols",
                        "Fu is the Chinese character for good fortune and blessing. The word for bat, bianfu, "
                        "ends in a fu written with another character but sounding the same, so the bat is an "
                        "emblem of happiness, and five bats stand for the Five Blessings: long life, wealth, "
                        "health, love of virtue and a peaceful death. At New Year the sign is often hung "
                        "upside down, since dao, upside down, sounds like arrived.");
//: The description of "Bat": a label in front of the description of "Fu Symbol", which stands for %1.
constexpr char kBatLabel[] = QT_TRANSLATE_NOOP("ChineseSymbols", "Fu symbol : %1");
// The three characters that withLabel drops must be the placeholder and its NUL. If the label is
// edited so that "%1" is lost or moved, the build stops here instead of the label's last letters
// being cut. The translated label is not checked: QString::arg fills whichever placeholder it
// holds with the lowest number.
static_assert(std::string_view(kBatLabel).ends_with("%1"));
// kBatText is the English whole and is never handed to the translator as it stands. kChinese
// stores its data() pointer, and descriptionText recognises it by that address through kComposed.
// It begins with the label's 12 characters "Fu symbol : ", the space before the colon included.
constexpr auto kBatText = withLabel(kBatLabel, kFuText);

// "Broken Arrow" and "Crossed Arrows" share this paragraph; "Crossed Arrows" puts a short label
// in front of it.
//: The description of "Broken Arrow". "Crossed Arrows" shows it too, after a label of its own.
constexpr char kArrowText[]
    = QT_TRANSLATE_NOOP("NativeAmericanSymbols",
                        "In many cultures around the world, arrow has been revered from time immemorial as a sign "
                        "of physical power, speed, war, travel, wisdom, force, direction and movement. In popular "
                        "charts of Native American symbols a broken arrow stands for peace, weapons laid down and "
                        "a quarrel ended, while two crossed arrows stand for friendship or an alliance. Crossed "
                        "arrows became the badge of the Indian Scouts of the United States Army in 1890.");
//: The description of "Crossed Arrows": a label in front of the description of "Broken Arrow", which stands for %1.
constexpr char kCrossedArrowsLabel[] = QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Arrow: %1");
// The same guard for the arrow label: "Arrow: %1" has 9 characters, and withLabel keeps the first
// 7.
static_assert(std::string_view(kCrossedArrowsLabel).ends_with("%1"));
// kCrossedArrowsText holds "Arrow: " followed by the shared paragraph. kNativeAmerican stores its
// data() pointer at position 2, and kComposed lists it so that it is translated in two parts.
constexpr auto kCrossedArrowsText = withLabel(kCrossedArrowsLabel, kArrowText);

// One array per tradition, position 1 first, in the order of the tradition's names. The texts
// are shown verbatim, so runs of spaces and trailing spaces are part of the data.

constexpr const char *const kIndian[] = {
    //: The description of "Aum".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Hindus, Buddhists and Jains all hold the syllable Aum, also written Om, to be sacred. "
                      "The Mandukya Upanishad reads its three sounds A, U and M as waking, dreaming and deep "
                      "sleep, and the silence after them as a fourth state beyond all three. Chanted at the "
                      "start of prayers and rites, it is also written at the head of letters and over "
                      "doorways, where its sign invites blessing. "),
    //: The description of "Bell".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "A devotee entering a Hindu temple rings a bell, the ghanta, and it rings again during "
                      "aarti, the waving of lamps before the deity. Its clear sound is said to call the "
                      "attention of the god, to focus the mind of the worshipper and to drive away evil "
                      "spirits. Many household shrines therefore keep a small brass bell that is rung at every "
                      "puja, a sign of auspicious beginnings. "),
    //: The description of "Betel Leaf (Paan)".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Heart-shaped and glossy, the leaf of the betel vine, Piper betle, is offered to the "
                      "gods in Hindu puja and appears in nearly every auspicious ceremony in India, from "
                      "weddings to housewarmings. Betel leaves with areca nut are traditionally given to "
                      "guests as a mark of respect and hospitality, and a fresh green leaf carries a wish for "
                      "freshness and prosperity."),
    //: The description of "Bindi or Dot".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Worn on the forehead between the eyebrows, where yogic tradition places the ajna chakra "
                      "or third eye, the bindi takes its name from the Sanskrit bindu, a point or drop. In "
                      "much of northern India a red bindi of kumkum marks a married woman, while in the south "
                      "girls have long worn one too. It is believed to sharpen concentration and to guard "
                      "against the evil eye, and today it is also worn simply as an ornament."),
    //: The description of "Coconut".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Called shriphala, the fruit of the goddess Shri, the coconut is offered in Hindu "
                      "temples and broken at the start of new ventures, from opening a shop to buying a new "
                      "vehicle. Its hard shell is likened to the ego that must be broken to reveal the pure "
                      "white kernel within, and a whole coconut crowning a water-filled kalash pot stands for "
                      "abundance and the favour of Lakshmi. "),
    //: The description of "Conch shells (Shankh)".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "The shankh is the shell of a large sea snail, and a rare shell that coils to the "
                      "right is especially prized. The god Vishnu holds the conch Panchajanya in one of his "
                      "hands, and its sound is likened to the sacred syllable Om. Blowing a conch at the "
                      "start of rituals and festivals is believed to banish evil and announce good fortune, "
                      "and keeping one at home is said to win the favour of Lakshmi."),
    //: The description of "Lamp".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Every evening in many Hindu homes a diya is lit: a small clay lamp filled with ghee or "
                      "oil and burning on a cotton wick. Its flame stands for knowledge driving away the "
                      "darkness of ignorance. At Diwali, the festival of lights, rows of diyas are set out in "
                      "houses, shops and streets to welcome Lakshmi, the goddess of wealth. "),
    //: The description of "Pyramid".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "In modern Vastu practice, small pyramids of copper, brass or crystal are sold in the "
                      "belief that they correct faults in the layout of a home and gather positive energy, an "
                      "idea owing much to the pyramid power craze of the twentieth century. India's own "
                      "pyramids are the towers of its temples, such as the stepped vimana of the Brihadeeswarar "
                      "temple at Thanjavur, rising tier upon tier toward the divine."),
    //: The description of "Rudraksha".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Rudraksha beads are the dried stones of the fruit of Elaeocarpus trees, which grow "
                      "from the foothills of the Himalaya to Southeast Asia. The name means eye of Rudra, a "
                      "form of Shiva, and legend says the first trees grew from tears that Shiva shed. "
                      "Strung into malas for counting prayers and sorted by the number of faces, or mukhi, "
                      "on the seed, they are worn to calm the mind and protect the wearer."),
    //: The description of "Swastika".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Its name comes from the Sanskrit svastika, conducive to well-being, and the swastika is "
                      "one of the oldest auspicious signs of India, already found on seals of the Indus Valley "
                      "civilisation. Hindus and Jains draw it on thresholds, in account books and on wedding "
                      "invitations, often in red, and Buddhist art sets it on the footprints of the Buddha. "
                      "This ancient meaning long predates, and is distinct from, its appropriation by the Nazi "
                      "party."),
    //: The description of "Tulsi".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Hindus revere tulsi, or holy basil (Ocimum tenuiflorum), as an earthly form of the "
                      "goddess Tulsi, beloved of Vishnu. Many homes grow it in a raised pot called a tulsi "
                      "vrindavan in the courtyard, water it and walk around it every day, and its leaves are "
                      "offered in the worship of Vishnu and Krishna. The plant is believed to purify the house "
                      "it grows beside. "),
    //: The description of "Wheel".
    QT_TRANSLATE_NOOP("IndianSymbols",
                      "Time, order and righteous law are all bound up in the wheel, or chakra, an ancient "
                      "Indian symbol. The first sermon of the Buddha is called setting in motion the wheel of "
                      "dharma, and the 24-spoked Ashoka Chakra from the lion capital at Sarnath stands at the "
                      "centre of the national flag of India. In Hindu art Vishnu carries the spinning discus "
                      "Sudarshana Chakra as his weapon."),
};
// Positions are plain indexes, so adding, removing or moving a text shifts the description of
// every later symbol. The asserted count makes a change of length fail to compile, but a
// reordering that keeps the length compiles.
static_assert(std::size(kIndian) == 12);

// Two entries here are not written in place: position 2 is kBatText.data() and position 7 is
// kFuText, both built on the shared paragraph. The label and the paragraph were marked in
// "ChineseSymbols", the same context as the texts written here, so a single context serves the
// whole array.
constexpr const char *const kChinese[] = {
    //: The description of "Bamboo".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Bamboo bends in the wind without breaking and stays green through winter, so in China "
                      "it stands for resilience, integrity and long life, and it is one of the Three Friends "
                      "of Winter with the pine and the plum. Its hollow stem is a sign of humility. The lucky "
                      "bamboo sold in pots today is in fact no bamboo at all but a Dracaena, a plant of "
                      "central Africa. "),
    // Bat: a label and the shared paragraph above
    kBatText.data(),
    //: The description of "Butterfly".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Die, the second syllable of hudie, butterfly, sounds like a word for a person of "
                      "seventy or eighty years, so in China the butterfly is a wish for long life. Its "
                      "lightness and bright colours also make it an image of joy and love: a pair of "
                      "butterflies stands for a happy marriage, an image tied to the tale of the Butterfly "
                      "Lovers, Liang Shanbo and Zhu Yingtai, whose spirits rose from their grave as two "
                      "butterflies, and butterflies often decorate wedding gifts and embroidery. "),
    //: The description of "Crab".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "This is a status symbol. It is said to bring about prosperity and happiness. It is "
                      "also said to increase fertility."),
    //: The description of "Crane".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The red-crowned crane is the Chinese emblem of longevity and is said in legend to "
                      "live a thousand years and to carry immortals to heaven on its back. It is often "
                      "painted beside pine trees, another sign of long life, as a birthday wish for an "
                      "elder. Under the Ming and Qing dynasties a crane was embroidered on the rank badge of "
                      "the highest civil officials, so it also signifies high office."),
    //: The description of "Dragon".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The Chinese word long (dragon) names a benevolent creature that rules water, rain and "
                      "rivers, quite unlike the fire-breathing monster of European legend. The dragon became "
                      "the emblem of the emperor and is one of the twelve animals of the Chinese zodiac. "
                      "Dragon dances at the New Year are held to drive off evil, and people born in a dragon "
                      "year are thought to be strong, lucky and successful. "),
    // Fu Symbol: the shared paragraph above
    kFuText,
    //: The description of "Gold Fish".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Goldfish were first bred for their colour in China more than a thousand years ago from "
                      "a wild crucian carp. The word for fish, yu, sounds like the word for surplus, and "
                      "jinyu, goldfish, sounds like gold and jade, so goldfish stand for abundance. A pair of "
                      "golden fish is one of the eight auspicious symbols of Buddhism, and New Year prints of "
                      "a child holding a fish among lotus flowers wish a family surplus year after year."),
    //: The description of "Gold Ingots".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Silver and gold ingots, yuanbao, served as money in imperial China, and the boat-shaped "
                      "ingot with raised ends and a rounded centre is the form most often shown. Caishen, the "
                      "god of wealth, is pictured holding one. At the Spring Festival, when he is welcomed on "
                      "the fifth day, replica ingots are set out and paper ones are folded as offerings, and "
                      "dumplings shaped like ingots are eaten for wealth in the year ahead. "),
    //: The description of "Horse".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "In China the horse stands for speed, perseverance and success, and the saying ma dao "
                      "chenggong, success on the arrival of the horse, is a common wish for a quick "
                      "achievement. It is the seventh animal of the Chinese zodiac. The galloping horses of Xu "
                      "Beihong made it a favourite subject of modern Chinese painting, and a picture of "
                      "galloping horses is a common gift for someone starting out in business."),
    //: The description of "Jade".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Jade, yu, has been carved in China since Neolithic times, and the Book of Rites has "
                      "Confucius compare its qualities to the virtues of a gentleman. It stands for purity, "
                      "nobility and long life, and Han princes were buried in suits of jade plates. A jade "
                      "bangle or pendant is still a favourite gift, and many believe it protects its wearer, "
                      "even breaking in their place when misfortune strikes. "),
    //: The description of "Magpie".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The magpie is the bird of joy in China, where its name, xique, begins with the "
                      "character for happiness. A magpie chattering near the house is said to announce good "
                      "news or guests. In the legend of the Cowherd and the Weaver Girl, magpies form a "
                      "bridge across the Milky Way so the lovers can meet on the seventh night of the "
                      "seventh month, and a magpie on a plum branch is a wish for happiness."),
    //: The description of "Orchid".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The orchid is one of the Four Gentlemen of Chinese painting, with the plum, bamboo and "
                      "chrysanthemum, and stands for refinement, integrity and quiet virtue. A saying "
                      "attributed to Confucius likens a person of noble character to an orchid that keeps its "
                      "fragrance even when it grows unseen in a deep forest. A flowering orchid is a favourite "
                      "gift at the Lunar New Year as a sign of elegance and prosperity. "),
    //: The description of "Phoenix".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Said to appear only in times of peace and good government, the fenghuang, or Chinese "
                      "phoenix, is a mythical bird that, unlike the phoenix of the West, is not reborn from "
                      "fire. As the emblem of the empress it was paired with the dragon of the emperor, and "
                      "the dragon and phoenix together remain a symbol of a happy marriage, shown on wedding "
                      "decorations to wish the couple harmony."),
    //: The description of "Three Legged Toad".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "Sitting on a heap of coins with one more in its mouth, the three-legged toad, Jin Chan, "
                      "is a popular Chinese charm for wealth. Legend says it was tamed by the Taoist immortal "
                      "Liu Hai, who lured it out of a well with a string of gold coins. Feng shui places it "
                      "near the entrance facing into the room, so that it brings money in rather than out."),
    //: The description of "Tortoise".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The tortoise is one of the Four Benevolent Animals of Chinese lore, with the dragon, "
                      "phoenix and qilin, and stands for longevity, endurance and stability. In myth the "
                      "goddess Nuwa used the legs of a great turtle to prop up the sky, and the Black Tortoise "
                      "guards the north. Its shell was used for divination under the Shang, and a tortoise "
                      "figure is still kept at home as a wish for support and long life. "),
    //: The description of "Wealth Ship".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The wealth ship is a model sailing junk laden with gold ingots, coins and gems, the "
                      "image of a merchant ship coming home with its riches. Feng shui sets it near the front "
                      "door with its bow pointing into the home, so that the ship is seen to sail in and unload "
                      "its cargo of prosperity, and it is a common gift for the opening of a new business."),
    //: The description of "Yin Yang".
    QT_TRANSLATE_NOOP("ChineseSymbols",
                      "The yin yang symbol, the taijitu, shows two interlocking halves, one dark and one "
                      "light, each holding a dot of the other. Yin is the dark, cool, receptive side and yang "
                      "the bright, warm, active side, and neither exists without the other. In Taoist thought "
                      "and traditional Chinese medicine balance between them means health and harmony, and the "
                      "sign is worn as a reminder of that balance."),
};
// 18 entries, Bat and Fu Symbol among them; position 18 reads index 17.
static_assert(std::size(kChinese) == 18);

// Every entry here is its own translatable string, looked up under "JapaneseSymbols". The English
// text is the key a translation is found by, so any edit to it, even to spaces at the end, leaves
// existing translations unmatched until they are updated to the new text.
constexpr const char *const kJapanese[] = {
    //: The description of "Beckoning Cat".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "Shops and restaurants across Japan keep a maneki-neko, or beckoning cat, by the door: a "
                      "figurine of a seated cat with one paw raised in the Japanese gesture that calls someone "
                      "in. A raised right paw is said to invite money and a raised left paw customers. One "
                      "legend ties it to the Gotokuji temple in Tokyo, where a cat beckoned a passing lord "
                      "inside just before a storm broke."),
    //: The description of "Benten".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "The only goddess among the Seven Lucky Gods of Japan is Benten, or Benzaiten. She "
                      "derives from the Hindu river goddess Sarasvati and is the patron of music, eloquence, "
                      "learning, art and flowing water. She is shown playing the biwa, a Japanese lute, and is "
                      "often enshrined on islands and beside ponds, as at Enoshima, where people pray to her "
                      "for talent, beauty and wealth. "),
    //: The description of "Bishamon".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "Clad in armour, with a spear in one hand and a small pagoda in the other, Bishamon, or "
                      "Bishamonten, is the warrior among the Seven Lucky Gods. He derives from Vaisravana, the "
                      "Buddhist guardian king of the north. He protects the righteous, punishes evildoers and "
                      "guards the treasure of the Buddhist law, and he is prayed to for victory, protection "
                      "and wealth."),
    //: The description of "Daikokuten".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "Wealth, farming and the kitchen are the domain of Daikokuten, one of the Seven Lucky "
                      "Gods. Derived from the Hindu Mahakala and merged with the native god Okuninushi, he is "
                      "shown as a smiling, stout figure standing on two bales of rice, with a sack of "
                      "treasures over his shoulder and a magic mallet that showers wealth on his worshippers. "
                      "Rats, his messengers, often keep him company."),
    //: The description of "Daruma Doll".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "The Daruma doll is a round, hollow papier-mache figure modelled on Bodhidharma, the "
                      "legendary founder of Zen, who is said to have meditated so long that he lost the use "
                      "of his limbs. Weighted at the bottom, it rights itself when knocked over, a symbol of "
                      "perseverance. Its eyes are left blank: the owner paints in one eye when making a wish "
                      "or setting a goal and the other when it is fulfilled.  "),
    //: The description of "Ebisu".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "Ebisu is the god of fishermen, commerce and honest work, and the only one of the "
                      "Seven Lucky Gods held to be native to Japan rather than drawn from India or China. He "
                      "is shown as a cheerful, bearded man in a tall hat, holding a fishing rod and a red "
                      "sea bream, tai, a fish whose name echoes medetai, joyous. Merchants honour him at the "
                      "Toka Ebisu festival in January. "),
    //: The description of "Fukurokuju".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "Fukurokuju is one of the Seven Lucky Gods, and his name joins the words for happiness "
                      "(fuku), wealth (roku) and long life (ju). Thought to derive from a Taoist hermit of "
                      "the Song dynasty and linked with the Chinese star god of longevity, he is shown as an "
                      "old man with a very tall forehead, a staff and a scroll, often with a crane. He is "
                      "prayed to for a long, prosperous life."),
    //: The description of "Jurojin".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "He is the God of good luck, happiness and money. He also protects us from all evils "
                      "and gives us a long life."),
    //: The description of "Laughing Buddha".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "Known in Japan as Hotei, the Laughing Buddha is the cheerful, fat, bald monk among the "
                      "Seven Lucky Gods. He is based on Budai, a wandering Chinese Chan monk of the tenth "
                      "century who carried his few belongings in a cloth sack, and he came to be seen as a "
                      "form of Maitreya, the Buddha to come. Rubbing his big belly is said to bring good luck, "
                      "and he stands for contentment and plenty."),
    //: The description of "Tanuki".
    QT_TRANSLATE_NOOP("JapaneseSymbols",
                      "He is said to be the god of food. He is also a symbol of good luck. They are "
                      "considered to be symbols of fertility."),
};
// Ten entries; position 10 reads index 9.
static_assert(std::size(kJapanese) == 10);

// Eight texts, none shared, each marked under "EgyptianSymbols", the context descriptionText must
// get back from symbolTextContext for this tradition.
constexpr const char *const kEgyptian[] = {
    //: The description of "Angel".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "Ancient Egypt had no angels in the later Jewish, Christian and Islamic sense, but its "
                      "art is full of winged protectors. Isis, Nephthys and Maat were shown with outstretched "
                      "wings sheltering the king or the dead, and the ba, a part of the soul, was drawn as a "
                      "human-headed bird. Small faience amulets of a kneeling goddess, Isis or the sky goddess "
                      "Nut, with her wings spread wide were sewn onto mummy wrappings to guard the dead."),
    //: The description of "Ankh".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "The ankh is the ancient Egyptian hieroglyph for life, a cross topped with a loop. "
                      "Gods are often shown holding it to the nose of the king to give him the breath of "
                      "life, and it appears in royal names such as Tutankhamun, the living image of Amun. "
                      "Worn as an amulet and placed in tombs, it promised life, health and protection, and "
                      "it remains one of the best-known signs of Egypt. "),
    //: The description of "Caduceus".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "The caduceus is the herald's staff of the Greek god Hermes, a rod twined by two snakes, "
                      "often with wings. Greeks had equated Hermes with Thoth, the ibis-headed Egyptian god of "
                      "wisdom and writing, by the time Herodotus wrote in the fifth century BC, and in Roman "
                      "Alexandria the staff was held by Hermanubis, a blend of Hermes and Anubis. A sign of "
                      "trade, safe travel and good luck, it is often confused with the one-snake rod of "
                      "Asclepius."),
    //: The description of "Elephant".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "Elephants roamed the Nile lands in prehistoric times and appear in Egyptian rock art "
                      "and on early pottery, and the island of Elephantine at Aswan was called Abu, elephant, "
                      "perhaps for the ivory trade that passed through it. Ivory was carved into combs, "
                      "amulets and figurines. The elephant charm with its trunk raised for luck, though, is "
                      "modern charm lore with nothing Egyptian in it."),
    //: The description of "Eye of Horus".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "Among the most common amulets of ancient Egypt was the Eye of Horus, or wedjat, a sign "
                      "of protection, royal power and good health. In myth Horus lost his left eye in his "
                      "battle with Seth for the throne of Osiris, and Thoth, or in some versions Hathor, "
                      "restored and healed it, so the eye came to stand for healing and wholeness. The living "
                      "wore it, and it was placed with mummies to protect them."),
    //: The description of "Isis".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "Isis was one of the great goddesses of ancient Egypt, the wife of Osiris and the "
                      "mother of Horus. After Seth killed Osiris she gathered his body and by her magic "
                      "revived him long enough to conceive Horus, whom she hid and raised in the marshes of "
                      "the Delta. Revered as mother, healer and mistress of magic, she was asked for "
                      "protection, and her knot amulet, the tyet, guarded the dead."),
    //: The description of "Lotus Flower".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "The blue water lily of the Nile, seshen to the Egyptians and usually called the lotus, "
                      "opens its flowers in the morning and closes them later in the day. It therefore stood "
                      "for the sun, creation and rebirth, and in one creation myth the young sun god rose from "
                      "a lotus on the primeval waters. The flower was offered to the gods and carved on temple "
                      "columns, and lotus amulets of faience or carnelian wished their owners rebirth and "
                      "renewed life"),
    //: The description of "Scarab".
    QT_TRANSLATE_NOOP("EgyptianSymbols",
                      "The scarab beetle rolls balls of dung across the ground, and the Egyptians saw in it "
                      "an image of the god Khepri pushing the sun across the sky each morning. Young beetles "
                      "seemed to rise from the earth on their own, so the scarab became a symbol of "
                      "creation, renewal and rebirth. Scarab amulets were worn for luck and protection, and "
                      "heart scarabs were laid over the hearts of mummies. "),
};
// Eight entries; a ninth text would also need this count raised.
static_assert(std::size(kEgyptian) == 8);

// Twelve texts under "EnglishSymbols", a context that names the tradition rather than the
// language: the source text of every array is English.
constexpr const char *const kEnglish[] = {
    //: The description of "3 Keys".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Keys have long stood for power, knowledge and access: in Christian art Saint Peter "
                      "holds the keys of heaven, and a ceremonial key to a city is given as an honour. In "
                      "Britain a key was the traditional gift for a twenty-first birthday, when the young "
                      "adult got the key of the door. Today three keys worn together are sold as a charm for "
                      "health, wealth and love."),
    //: The description of "Acorn".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "The acorn is the seed of the oak, a tree sacred to the Norse god Thor and thought to "
                      "attract lightning. Keeping an acorn on a windowsill was said to protect a house from "
                      "lightning, a custom sometimes given as the reason for the acorn-shaped pulls on old "
                      "window blinds. Because a mighty oak grows from a small seed, an acorn in the pocket is "
                      "carried for luck, long life and youthful vigour. "),
    //: The description of "Coin".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Finding a coin, above all one lying heads up, is widely held to bring good luck, and an "
                      "old rhyme promises a whole day of luck to anyone who picks up a penny. A silver sixpence "
                      "was traditionally stirred into the Christmas pudding or put in the shoe of a bride, as "
                      "the old bridal verse of something old and something new asks, and bent or holed coins "
                      "were kept as charms against misfortune."),
    //: The description of "Four Leaf Clover".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Four-leafed clovers are believed to be very lucky for their rarity.       Most clover "
                      "leaves have three leaflets, and only about one leaf in 5,000 to 10,000 grows a fourth. "
                      "By tradition the four leaves stand for faith, hope, love and luck. Saint Patrick's use "
                      "of the shamrock to explain the Holy Trinity, a story first recorded in 1726, concerns "
                      "the ordinary three-leaved kind."),
    //: The description of "Horseshoe".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "A horseshoe nailed over a door is one of the oldest English good luck charms. Iron "
                      "was believed to repel witches and evil spirits, and legend says Saint Dunstan, a "
                      "monk skilled at the forge who became Archbishop of Canterbury, nailed a shoe to the hoof of the "
                      "Devil and freed him only on his promise never to enter a house with a horseshoe above "
                      "the door. Hung points up, it is said to hold the luck in. "),
    //: The description of "Ladybug".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Called the ladybird in Britain, the ladybug is a small spotted beetle named after the "
                      "Virgin Mary, Our Lady, to whom farmers are said to have prayed for help against pests. "
                      "These beetles eat aphids, so their arrival was welcome. A ladybird that lands on "
                      "someone is thought to bring luck and killing one bad luck, and the number of its spots "
                      "was once said to foretell how many happy months lay ahead."),
    //: The description of "Old Boot".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Old shoes and boots were long thought to carry good luck and to keep away evil. Worn "
                      "single shoes have been found hidden in the walls and chimneys of many old English "
                      "houses, apparently to protect the home. Throwing an old shoe after a newly married "
                      "couple, or tying old boots to their carriage, was a customary wish for good fortune "
                      "and many children in their marriage."),
    //: The description of "Pig".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "The pig has long been a sign of luck and plenty in Europe, since a household that kept a "
                      "pig had meat for the winter. In Germany marzipan pigs are given for luck at the New "
                      "Year, and the piggy bank carries the same wish for savings that grow fat. In fishing "
                      "villages of north-east Scotland and Yorkshire, by contrast, the word pig was not spoken "
                      "at sea, and the animal was called curly tail, grunter or some other name instead.  "),
    //: The description of "Rabbit's Foot".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "A rabbit's foot is carried as a charm in many parts of Europe and North America. "
                      "Rabbits and hares were linked with spring and fertility because of their many young, "
                      "and in folklore the left hind foot was held to be the luckiest. The charm spread "
                      "widely in the United States through the African American folk magic tradition known "
                      "as hoodoo, and it is still sold on key rings."),
    //: The description of "Unicorn".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Pictured as a white horse with a single spiralled horn, the unicorn stands for purity, "
                      "grace and strength. Medieval writers held that its horn could detect and neutralise "
                      "poison, and narwhal tusks were sold in Europe as unicorn horns. It is the emblem of "
                      "Scotland and supports the royal coat of arms of the United Kingdom beside the lion of "
                      "England."),
    //: The description of "Wishbone".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "A bird's wishbone, the furcula, is formed where its two collarbones join. By an old "
                      "custom two people each take one end of the dried bone of a chicken or turkey and pull "
                      "until it breaks, and the one left holding the larger piece makes a wish. The custom is "
                      "often traced, on slight evidence, to Etruscan and Roman bird divination, and in "
                      "English-speaking homes it follows the Christmas or Thanksgiving meal. "),
    //: The description of "Wood".
    QT_TRANSLATE_NOOP("EnglishSymbols",
                      "Back In many pagan traditions, the tree was considered as a symbol of life, "
                      "immortality, fertility, growth and prosperity. One popular explanation of the saying "
                      "touch wood, or knock on wood, is that people once touched trees to call on the "
                      "protective spirits thought to live in them, and the phrase is still used to keep a "
                      "boast or a hope from bringing bad luck."),
};
// Twelve entries, checked like the others.
static_assert(std::size(kEnglish) == 12);

// Two texts under "ArabianSymbols"; position 1 is Dolphins and position 2 is Hamsa Hand.
constexpr const char *const kArabian[] = {
    //: The description of "Dolphins".
    QT_TRANSLATE_NOOP("ArabianSymbols",
                      "This is a symbol of intelligence. This brings in good luck. These strong and happy "
                      "animals inspire people to strive harder and fight against all odds."),
    //: The description of "Hamsa Hand".
    QT_TRANSLATE_NOOP("ArabianSymbols",
                      "Its name comes from khamsa, Arabic for five; hamsa is the Hebrew and English form. The "
                      "amulet is an open hand, often with an eye in the palm, hung in homes and worn across "
                      "North Africa and the Middle East against the evil eye. An origin before Islam is "
                      "suggested but not settled. In Muslim folk tradition, above all in the Maghreb, it is "
                      "the Hand of Fatima, after the daughter of the Prophet Muhammad, though many Muslims "
                      "reject amulets. Some Jews call it the Hand of Miriam."),
};
// Two entries; position 3 would fall outside this array.
static_assert(std::size(kArabian) == 2);

// Positions 1 and 2 are the shared paragraph used bare and the composed text that starts with
// "Arrow: ". The remaining ten are written in place under "NativeAmericanSymbols", the context in
// which the label and the paragraph were also marked.
constexpr const char *const kNativeAmerican[] = {
    // Broken Arrow: the shared paragraph above
    kArrowText,
    // Crossed Arrows: a label and the shared paragraph above
    kCrossedArrowsText.data(),
    //: The description of "Feathers".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols",
                      "Many Native American peoples hold feathers sacred, above all those of the eagle. Among "
                      "the Lakota and other Plains nations the eagle, held to fly higher than any other bird, "
                      "is seen as a messenger to the Creator, and an eagle feather is given to honour bravery "
                      "and handled with great care. It is a ceremonial object, not a charm for sale: in the "
                      "United States eagle feathers may not be sold by anyone, and enrolled members of "
                      "federally recognised tribes may keep them for religious use."),
    //: The description of "Fence".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Your good luck will guarded by the fence."),
    //: The description of "Kokopelli Charm".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols",
                      "A humpbacked flute player appears in the rock art of the American Southwest from more "
                      "than a thousand years ago, notably among the Ancestral Puebloans. The Hopi katsina "
                      "Kookopolo is another figure, a humpbacked bringer of fertility who plays no flute. The "
                      "dancing flute player sold today as Kokopelli is a modern blend of the two, and as a "
                      "charm he stands for music, merriment and mischief."),
    //: The description of "Leaf".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols",
                      "The Anishinaabe of the Great Lakes name four sacred medicines, all of them plants: "
                      "tobacco, the first plant the Creator gave the people, is offered in thanks and with "
                      "every prayer, and sage, cedar and sweetgrass are burned to cleanse people and places. "
                      "They are ceremonial, not charms. The leaf as a sign of luck comes from modern charts "
                      "of Native American symbols, which give it for wealth and plenty, prosperity, good "
                      "health and renewal."),
    //: The description of "Mountain".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "This is a symbol of abundance."),
    //: The description of "Rain Cloud".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Good prospects are coming your way."),
    //: The description of "Rain Drop".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols",
                      "This signifies that you will have plenty of everything. This will also bring you good "
                      "luck."),
    //: The description of "Rain".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "This may be a good season for crops."),
    //: The description of "Sun".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "This is a symbol of happiness."),
    //: The description of "Thunderbird".
    QT_TRANSLATE_NOOP("NativeAmericanSymbols",
                      "This stands for brightness in your lives. This is the bearer of happiness"),
};
// Twelve entries, the two arrow entries included.
static_assert(std::size(kNativeAmerican) == 12);

// The descriptions made of a label and another symbol's paragraph.
struct Composed {
    // The composed English text exactly as a tradition array stores it; it is matched by address,
    // never by content.
    const char *whole;
    // The label as it was marked for translation, with "%1" still in it.
    const char *label;
    // The shared paragraph, translated on its own and put where the label has "%1".
    const char *paragraph;
};
// Each whole must be the very pointer that a tradition array stores. A composed text written into
// an array as a new literal would no longer be found here and would go to the translator as one
// whole text.
constexpr Composed kComposed[] = {
    {kBatText.data(), kBatLabel, kFuText},
    {kCrossedArrowsText.data(), kCrossedArrowsLabel, kArrowText},
};

} // namespace

// Returns the tradition's whole array as a span. The arrays have static storage, so the span stays
// valid for the whole program, and its size is the count that the array's static_assert pins.
std::span<const char *const> descriptionTexts(SymbolType type)
{
    // There is no default case, so an enumerator added to SymbolType but left out here draws the
    // compiler's switch warning instead of passing unnoticed.
    switch (type) {
    case SymbolType::Indian:
        return kIndian;
    case SymbolType::Chinese:
        return kChinese;
    case SymbolType::Japanese:
        return kJapanese;
    case SymbolType::Egyptian:
        return kEgyptian;
    case SymbolType::English:
        return kEnglish;
    case SymbolType::Arabian:
        return kArabian;
    case SymbolType::NativeAmerican:
        return kNativeAmerican;
    }
    // Reached only for a value outside the listed enumerators, such as one made by a cast; the
    // result is an empty span.
    return {};
}

// Precondition: position counts from 1 and lies between 1 and the size of the array for type. The
// text is translated on every call, so a change of installed translators shows from the next call
// on.
QString descriptionText(SymbolType type, int position)
{
    // Position 1 is index 0. In the Chinese array, position 2 reads kBatText.data() and position 7
    // reads kFuText.
    const char *const english = descriptionTexts(type)[static_cast<std::size_t>(position - 1)];
    // The context must be the one the tradition's texts were marked with, "ChineseSymbols" for
    // kChinese and so on. Otherwise the lookup finds no translation and the English text comes
    // back.
    const char *const context = symbolTextContext(type);
    // This compares addresses, not characters. kFuText, reached at Chinese position 7, is not a
    // whole and takes the plain path below, while position 2 matches the first entry of kComposed.
    for (const Composed &composed : kComposed) {
        // For Bat: the label "Fu symbol : %1" is translated, kFuText is translated, and arg puts
        // the paragraph where %1 stands. With no translations installed, the result equals
        // kBatText character for character.
        if (english == composed.whole)
            return QCoreApplication::translate(context, composed.label)
                .arg(QCoreApplication::translate(context, composed.paragraph));
    }
    // Every other text, including a shared paragraph used bare, is translated as it stands. If no
    // translation is found, the English text is returned.
    return QCoreApplication::translate(context, english);
}
