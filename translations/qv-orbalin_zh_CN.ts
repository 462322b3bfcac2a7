<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>居家创业良机。创办您自己的互联网事业，在线赚钱。为您的网站获取本软件的全品牌定制版。</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>单击此处了解详情</translation>
    </message>
    <message>
        <source>QV Orbalin generates a good luck symbol for your everyday. They are supposed to be your belief and perception in keeping away evil and attaining happiness. All rights to this program are reserved by Velmoraware.</source>
        <translation>QV Orbalin 为您的每一天生成一个吉祥符号。这些符号旨在体现您对驱除邪恶、获得幸福的信念与认知。Velmoraware 保留本程序的所有权利。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the address of the maker&apos;s web site, such as https://www.example.com.</extracomment>
        <translation>单击此处访问 %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>QV Orbalin icon: a white thumbs-up on a green square</source>
        <extracomment>What a screen reader says of the program&apos;s icon in the about and the farewell window.</extracomment>
        <translation>QV Orbalin 图标：绿色方块上竖起的白色大拇指</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader adds to a tradition&apos;s button on the result window: %1 is the symbol&apos;s name, %2 its description.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1 (the picture could not be shown)</source>
        <comment>What a screen reader calls a drawn symbol&apos;s picture when it cannot be shown; %1 is the symbol&apos;s name.</comment>
        <translation>%1（无法显示图片）</translation>
    </message>
</context>
<context>
    <name>ArabianSymbols</name>
    <message>
        <source>This is a symbol of intelligence. This brings in good luck. These strong and happy animals inspire people to strive harder and fight against all odds.</source>
        <extracomment>The description of &quot;Dolphins&quot;.</extracomment>
        <translation>这是智慧的象征。它能带来好运。这些强壮而快乐的动物激励人们更加努力，不畏艰难、奋力拼搏。</translation>
    </message>
    <message>
        <source>Its name comes from khamsa, Arabic for five; hamsa is the Hebrew and English form. The amulet is an open hand, often with an eye in the palm, hung in homes and worn across North Africa and the Middle East against the evil eye. An origin before Islam is suggested but not settled. In Muslim folk tradition, above all in the Maghreb, it is the Hand of Fatima, after the daughter of the Prophet Muhammad, though many Muslims reject amulets. Some Jews call it the Hand of Miriam.</source>
        <extracomment>The description of &quot;Hamsa Hand&quot;.</extracomment>
        <translation>其名源自阿拉伯语khamsa，意为“五”；hamsa是希伯来语和英语中的形式。这种护身符是一只张开的手掌，掌心常有一只眼睛，在北非和中东各地被挂在家中或佩戴在身上，用以抵御邪眼。有人认为它起源于伊斯兰教之前，但尚无定论。在穆斯林民间传统中，尤其是在马格里布，它被称为“法蒂玛之手”，得名于先知穆罕默德的女儿，不过许多穆斯林反对使用护身符。一些犹太人称之为“米利暗之手”。</translation>
    </message>
    <message>
        <source>Dolphins</source>
        <translation>海豚</translation>
    </message>
    <message>
        <source>Hamsa Hand</source>
        <translation>哈姆萨之手</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Join the free discussion board at %1/forum</source>
        <extracomment>The link across the top of the result window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>欢迎加入 %1/forum 免费讨论区</translation>
    </message>
    <message>
        <source>Talk about luck, lore and the mysteries of life on our free discussion board at %1/forum. Visit %1 now!</source>
        <extracomment>The link across the top of the main window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>在我们的免费讨论区 %1/forum 畅谈运气、传说与人生奥秘。立即访问 %1！</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the main and the result window.</extracomment>
        <translation>居家创业良机。创办您自己的互联网事业，在线赚钱。为您的网站获取本软件的全品牌定制版。单击此处了解详情。</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the main and the result window. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the runs of blanks are the design&apos;s.</extracomment>
        <translation>为您的网站联合品牌定制本软件。  提升网站的用户忠诚度和访问量。在此放上您网站的名称与链接。详情请参阅“帮助”。    单击此处了解联合品牌的更多信息。</translation>
    </message>
</context>
<context>
    <name>ChineseSymbols</name>
    <message>
        <source>Fu is the Chinese character for good fortune and blessing. The word for bat, bianfu, ends in a fu written with another character but sounding the same, so the bat is an emblem of happiness, and five bats stand for the Five Blessings: long life, wealth, health, love of virtue and a peaceful death. At New Year the sign is often hung upside down, since dao, upside down, sounds like arrived.</source>
        <extracomment>The description of &quot;Fu Symbol&quot;. &quot;Bat&quot; shows it too, after a label of its own.</extracomment>
        <translation>“福”这个汉字意为好运与福气。“蝙蝠”的“蝠”与“福”字形不同而读音相同，因此蝙蝠象征幸福，五只蝙蝠则代表“五福”：长寿、富足、康宁、好德、善终。新年时福字常被倒贴，因为“倒”与“到”同音。</translation>
    </message>
    <message>
        <source>Fu symbol : %1</source>
        <extracomment>The description of &quot;Bat&quot;: a label in front of the description of &quot;Fu Symbol&quot;, which stands for %1.</extracomment>
        <translation>福字：%1</translation>
    </message>
    <message>
        <source>Bamboo bends in the wind without breaking and stays green through winter, so in China it stands for resilience, integrity and long life, and it is one of the Three Friends of Winter with the pine and the plum. Its hollow stem is a sign of humility. The lucky bamboo sold in pots today is in fact no bamboo at all but a Dracaena, a plant of central Africa. </source>
        <extracomment>The description of &quot;Bamboo&quot;.</extracomment>
        <translation>竹子遇风弯而不折，经冬常青，因此在中国象征坚韧、气节与长寿，与松、梅并称“岁寒三友”。竹竿中空，是谦逊的象征。如今盆栽出售的“富贵竹”其实根本不是竹子，而是一种原产非洲中部的龙血树属植物。</translation>
    </message>
    <message>
        <source>Die, the second syllable of hudie, butterfly, sounds like a word for a person of seventy or eighty years, so in China the butterfly is a wish for long life. Its lightness and bright colours also make it an image of joy and love: a pair of butterflies stands for a happy marriage, an image tied to the tale of the Butterfly Lovers, Liang Shanbo and Zhu Yingtai, whose spirits rose from their grave as two butterflies, and butterflies often decorate wedding gifts and embroidery. </source>
        <extracomment>The description of &quot;Butterfly&quot;.</extracomment>
        <translation>“蝴蝶”的“蝶”与“耋”同音，“耋”指七八十岁的老人，因此在中国，蝴蝶寓意长寿。蝴蝶轻盈、色彩鲜艳，也是喜悦与爱情的象征：一对蝴蝶代表美满的婚姻，这一意象与梁山伯和祝英台的“梁祝”传说相连——二人的魂魄化作一对蝴蝶，从坟中飞出；婚礼礼品和刺绣上也常饰有蝴蝶。</translation>
    </message>
    <message>
        <source>This is a status symbol. It is said to bring about prosperity and happiness. It is also said to increase fertility.</source>
        <extracomment>The description of &quot;Crab&quot;.</extracomment>
        <translation>这是身份的象征。据说它能带来兴旺与幸福。据说它还能增强生育力。</translation>
    </message>
    <message>
        <source>The red-crowned crane is the Chinese emblem of longevity and is said in legend to live a thousand years and to carry immortals to heaven on its back. It is often painted beside pine trees, another sign of long life, as a birthday wish for an elder. Under the Ming and Qing dynasties a crane was embroidered on the rank badge of the highest civil officials, so it also signifies high office.</source>
        <extracomment>The description of &quot;Crane&quot;.</extracomment>
        <translation>丹顶鹤是中国的长寿象征，传说能活千年，还能驮着仙人飞升上天。它常与同为长寿象征的松树画在一起，用来为长辈祝寿。明清两代，一品文官的补子上绣的是仙鹤，因此鹤也象征高官显位。</translation>
    </message>
    <message>
        <source>The Chinese word long (dragon) names a benevolent creature that rules water, rain and rivers, quite unlike the fire-breathing monster of European legend. The dragon became the emblem of the emperor and is one of the twelve animals of the Chinese zodiac. Dragon dances at the New Year are held to drive off evil, and people born in a dragon year are thought to be strong, lucky and successful. </source>
        <extracomment>The description of &quot;Dragon&quot;.</extracomment>
        <translation>中国人所说的“龙”是一种仁善的神兽，掌管水、雨和江河，与欧洲传说中喷火的怪兽截然不同。龙成了皇帝的象征，也是十二生肖之一。人们认为新年舞龙可以驱邪，并认为龙年出生的人强健、幸运、事业有成。</translation>
    </message>
    <message>
        <source>Goldfish were first bred for their colour in China more than a thousand years ago from a wild crucian carp. The word for fish, yu, sounds like the word for surplus, and jinyu, goldfish, sounds like gold and jade, so goldfish stand for abundance. A pair of golden fish is one of the eight auspicious symbols of Buddhism, and New Year prints of a child holding a fish among lotus flowers wish a family surplus year after year.</source>
        <extracomment>The description of &quot;Gold Fish&quot;.</extracomment>
        <translation>一千多年前，中国人为赏其体色，从野生鲫鱼中首次培育出金鱼。“鱼”与“余”同音，“金鱼”与“金玉”谐音，因此金鱼象征富足。一对金鱼是佛教八吉祥之一；画着孩童在莲花间抱鱼的年画，则祝愿一家人连年有余。</translation>
    </message>
    <message>
        <source>Silver and gold ingots, yuanbao, served as money in imperial China, and the boat-shaped ingot with raised ends and a rounded centre is the form most often shown. Caishen, the god of wealth, is pictured holding one. At the Spring Festival, when he is welcomed on the fifth day, replica ingots are set out and paper ones are folded as offerings, and dumplings shaped like ingots are eaten for wealth in the year ahead. </source>
        <extracomment>The description of &quot;Gold Ingots&quot;.</extracomment>
        <translation>元宝是中国帝制时代用作货币的金银锭，最常见的造型是两端翘起、中间圆鼓的船形元宝。财神常被画成手捧元宝的模样。春节期间，人们在初五迎财神，摆出仿制的元宝，还折纸元宝作供品，并吃元宝形状的饺子，以求来年财运亨通。</translation>
    </message>
    <message>
        <source>In China the horse stands for speed, perseverance and success, and the saying ma dao chenggong, success on the arrival of the horse, is a common wish for a quick achievement. It is the seventh animal of the Chinese zodiac. The galloping horses of Xu Beihong made it a favourite subject of modern Chinese painting, and a picture of galloping horses is a common gift for someone starting out in business.</source>
        <extracomment>The description of &quot;Horse&quot;.</extracomment>
        <translation>在中国，马象征速度、毅力与成功，俗语“马到成功”常用来祝愿人迅速取得成就。马在十二生肖中排第七。徐悲鸿笔下的奔马使马成为中国现代绘画中广受喜爱的题材，一幅奔马图也是送给创业者的常见礼物。</translation>
    </message>
    <message>
        <source>Jade, yu, has been carved in China since Neolithic times, and the Book of Rites has Confucius compare its qualities to the virtues of a gentleman. It stands for purity, nobility and long life, and Han princes were buried in suits of jade plates. A jade bangle or pendant is still a favourite gift, and many believe it protects its wearer, even breaking in their place when misfortune strikes. </source>
        <extracomment>The description of &quot;Jade&quot;.</extracomment>
        <translation>中国自新石器时代起就开始雕琢玉器，《礼记》中记载孔子以玉的品质比喻君子之德。玉象征纯洁、高贵与长寿，汉代诸侯王下葬时身穿玉片制成的玉衣。玉镯和玉坠至今仍是很受欢迎的礼物，许多人相信玉能护佑佩戴者，遇到不幸时甚至会代主人碎裂。</translation>
    </message>
    <message>
        <source>The magpie is the bird of joy in China, where its name, xique, begins with the character for happiness. A magpie chattering near the house is said to announce good news or guests. In the legend of the Cowherd and the Weaver Girl, magpies form a bridge across the Milky Way so the lovers can meet on the seventh night of the seventh month, and a magpie on a plum branch is a wish for happiness.</source>
        <extracomment>The description of &quot;Magpie&quot;.</extracomment>
        <translation>在中国，喜鹊是象征喜悦的鸟，它的名字以“喜”字开头。据说喜鹊在屋旁喳喳叫，预示着有喜讯或客人到来。在牛郎织女的传说中，喜鹊在七月初七之夜于银河上搭起鹊桥，让这对恋人相会；喜鹊立于梅枝之上的图案则寓意“喜上眉梢”。</translation>
    </message>
    <message>
        <source>The orchid is one of the Four Gentlemen of Chinese painting, with the plum, bamboo and chrysanthemum, and stands for refinement, integrity and quiet virtue. A saying attributed to Confucius likens a person of noble character to an orchid that keeps its fragrance even when it grows unseen in a deep forest. A flowering orchid is a favourite gift at the Lunar New Year as a sign of elegance and prosperity. </source>
        <extracomment>The description of &quot;Orchid&quot;.</extracomment>
        <translation>兰花与梅、竹、菊并称中国画中的“四君子”，象征高雅、节操与含蓄的美德。相传孔子曾说，品德高尚之人就像生于深林的兰花，即使无人得见，依然芬芳。开花的兰花是农历新年很受欢迎的礼物，象征雅致与兴旺。</translation>
    </message>
    <message>
        <source>Said to appear only in times of peace and good government, the fenghuang, or Chinese phoenix, is a mythical bird that, unlike the phoenix of the West, is not reborn from fire. As the emblem of the empress it was paired with the dragon of the emperor, and the dragon and phoenix together remain a symbol of a happy marriage, shown on wedding decorations to wish the couple harmony.</source>
        <extracomment>The description of &quot;Phoenix&quot;.</extracomment>
        <translation>凤凰是中国神话中的神鸟，据说只在天下太平、政治清明时才会出现；与西方的不死鸟不同，它并不会浴火重生。凤凰是皇后的象征，与代表皇帝的龙相配；龙凤至今仍象征婚姻美满，常见于婚礼装饰，祝愿新人和睦。</translation>
    </message>
    <message>
        <source>Sitting on a heap of coins with one more in its mouth, the three-legged toad, Jin Chan, is a popular Chinese charm for wealth. Legend says it was tamed by the Taoist immortal Liu Hai, who lured it out of a well with a string of gold coins. Feng shui places it near the entrance facing into the room, so that it brings money in rather than out.</source>
        <extracomment>The description of &quot;Three Legged Toad&quot;.</extracomment>
        <translation>三足金蟾蹲坐在一堆钱币上，口中还衔着一枚，是中国流行的招财吉祥物。传说道教仙人刘海用一串金钱把它从井里引出来并收服了它。风水上将它摆在入口附近、面朝屋内，好让它把钱招进来，而不是往外送。</translation>
    </message>
    <message>
        <source>The tortoise is one of the Four Benevolent Animals of Chinese lore, with the dragon, phoenix and qilin, and stands for longevity, endurance and stability. In myth the goddess Nuwa used the legs of a great turtle to prop up the sky, and the Black Tortoise guards the north. Its shell was used for divination under the Shang, and a tortoise figure is still kept at home as a wish for support and long life. </source>
        <extracomment>The description of &quot;Tortoise&quot;.</extracomment>
        <translation>龟与龙、凤、麒麟并称中国传说中的“四灵”，象征长寿、坚忍与稳固。神话中，女娲用巨鳌的四足撑起苍天，玄武则镇守北方。商代用龟甲占卜，如今人们仍在家中摆放龟的塑像，寓意有靠山、得长寿。</translation>
    </message>
    <message>
        <source>The wealth ship is a model sailing junk laden with gold ingots, coins and gems, the image of a merchant ship coming home with its riches. Feng shui sets it near the front door with its bow pointing into the home, so that the ship is seen to sail in and unload its cargo of prosperity, and it is a common gift for the opening of a new business.</source>
        <extracomment>The description of &quot;Wealth Ship&quot;.</extracomment>
        <translation>聚宝船是一艘满载金元宝、钱币和珠宝的帆船模型，象征商船满载财富归来。风水上将它摆在前门附近，船头朝向屋内，寓意船驶入家中、卸下满船的兴旺；它也是新店开业时常见的贺礼。</translation>
    </message>
    <message>
        <source>The yin yang symbol, the taijitu, shows two interlocking halves, one dark and one light, each holding a dot of the other. Yin is the dark, cool, receptive side and yang the bright, warm, active side, and neither exists without the other. In Taoist thought and traditional Chinese medicine balance between them means health and harmony, and the sign is worn as a reminder of that balance.</source>
        <extracomment>The description of &quot;Yin Yang&quot;.</extracomment>
        <translation>阴阳符号即太极图，由一暗一明两个相互嵌合的半边组成，每一半中都含有对方颜色的一个圆点。阴是暗、凉、接纳的一面，阳是明、暖、主动的一面，二者相依而存。在道家思想和传统中医里，阴阳平衡意味着健康与和谐，人们佩戴这一符号，以提醒自己保持这种平衡。</translation>
    </message>
    <message>
        <source>Bamboo</source>
        <translation>竹子</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>蝙蝠</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>蝴蝶</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>螃蟹</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>仙鹤</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>龙</translation>
    </message>
    <message>
        <source>Fu Symbol</source>
        <translation>福字</translation>
    </message>
    <message>
        <source>Gold Fish</source>
        <translation>金鱼</translation>
    </message>
    <message>
        <source>Gold Ingots</source>
        <translation>元宝</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>马</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>玉</translation>
    </message>
    <message>
        <source>Magpie</source>
        <translation>喜鹊</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>兰花</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>凤凰</translation>
    </message>
    <message>
        <source>Three Legged Toad</source>
        <translation>三足金蟾</translation>
    </message>
    <message>
        <source>Tortoise</source>
        <translation>龟</translation>
    </message>
    <message>
        <source>Wealth Ship</source>
        <translation>聚宝船</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>阴阳</translation>
    </message>
</context>
<context>
    <name>EgyptianSymbols</name>
    <message>
        <source>Ancient Egypt had no angels in the later Jewish, Christian and Islamic sense, but its art is full of winged protectors. Isis, Nephthys and Maat were shown with outstretched wings sheltering the king or the dead, and the ba, a part of the soul, was drawn as a human-headed bird. Small faience amulets of a kneeling goddess, Isis or the sky goddess Nut, with her wings spread wide were sewn onto mummy wrappings to guard the dead.</source>
        <extracomment>The description of &quot;Angel&quot;.</extracomment>
        <translation>古埃及并没有后世犹太教、基督教和伊斯兰教意义上的天使，但其艺术中满是有翼的守护者。伊西斯、奈芙蒂斯和玛阿特的形象都展开双翼，庇护国王或死者；灵魂的一部分“巴”则被画成人头鸟身。跪姿女神——伊西斯或天空女神努特——展开双翼的小型釉陶护身符被缝在木乃伊的裹布上，守护死者。</translation>
    </message>
    <message>
        <source>The ankh is the ancient Egyptian hieroglyph for life, a cross topped with a loop. Gods are often shown holding it to the nose of the king to give him the breath of life, and it appears in royal names such as Tutankhamun, the living image of Amun. Worn as an amulet and placed in tombs, it promised life, health and protection, and it remains one of the best-known signs of Egypt. </source>
        <extracomment>The description of &quot;Ankh&quot;.</extracomment>
        <translation>安卡是古埃及表示“生命”的象形文字，形如顶端带环的十字。神明常被描绘成将它举到国王鼻前，赐予他生命的气息；它也出现在王名中，如图坦卡蒙，意为“阿蒙的活形象”。它被当作护身符佩戴，也被放入墓中，许诺生命、健康与庇护，至今仍是埃及最广为人知的符号之一。</translation>
    </message>
    <message>
        <source>The caduceus is the herald&apos;s staff of the Greek god Hermes, a rod twined by two snakes, often with wings. Greeks had equated Hermes with Thoth, the ibis-headed Egyptian god of wisdom and writing, by the time Herodotus wrote in the fifth century BC, and in Roman Alexandria the staff was held by Hermanubis, a blend of Hermes and Anubis. A sign of trade, safe travel and good luck, it is often confused with the one-snake rod of Asclepius.</source>
        <extracomment>The description of &quot;Caduceus&quot;.</extracomment>
        <translation>双蛇杖是希腊神赫尔墨斯的传令杖，杖身缠绕着两条蛇，常带有双翼。到公元前五世纪希罗多德著书时，希腊人已将赫尔墨斯等同于鹮首的埃及智慧与书写之神托特；在罗马时代的亚历山大港，持此杖的是赫尔墨斯与阿努比斯的合体赫尔马努比斯。它象征商业、旅途平安与好运，常与阿斯克勒庇俄斯的单蛇杖相混淆。</translation>
    </message>
    <message>
        <source>Elephants roamed the Nile lands in prehistoric times and appear in Egyptian rock art and on early pottery, and the island of Elephantine at Aswan was called Abu, elephant, perhaps for the ivory trade that passed through it. Ivory was carved into combs, amulets and figurines. The elephant charm with its trunk raised for luck, though, is modern charm lore with nothing Egyptian in it.</source>
        <extracomment>The description of &quot;Elephant&quot;.</extracomment>
        <translation>史前时期，大象曾在尼罗河流域漫游，埃及的岩画和早期陶器上都有它们的身影；阿斯旺的象岛古称阿布，意为“象”，或许是因为象牙贸易经由此地。象牙被雕成梳子、护身符和小雕像。不过，象鼻高扬以求好运的大象护身符，出自现代的护身符俗说，与埃及毫无关系。</translation>
    </message>
    <message>
        <source>Among the most common amulets of ancient Egypt was the Eye of Horus, or wedjat, a sign of protection, royal power and good health. In myth Horus lost his left eye in his battle with Seth for the throne of Osiris, and Thoth, or in some versions Hathor, restored and healed it, so the eye came to stand for healing and wholeness. The living wore it, and it was placed with mummies to protect them.</source>
        <extracomment>The description of &quot;Eye of Horus&quot;.</extracomment>
        <translation>荷鲁斯之眼，又称乌加特，是古埃及最常见的护身符之一，象征保护、王权与健康。神话中，荷鲁斯在与塞特争夺奥西里斯王位的战斗中失去了左眼，后由托特（一说哈托尔）修复治愈，因此这只眼睛也象征疗愈与完满。生者佩戴它，它也被放在木乃伊身边，护佑死者。</translation>
    </message>
    <message>
        <source>Isis was one of the great goddesses of ancient Egypt, the wife of Osiris and the mother of Horus. After Seth killed Osiris she gathered his body and by her magic revived him long enough to conceive Horus, whom she hid and raised in the marshes of the Delta. Revered as mother, healer and mistress of magic, she was asked for protection, and her knot amulet, the tyet, guarded the dead.</source>
        <extracomment>The description of &quot;Isis&quot;.</extracomment>
        <translation>伊西斯是古埃及的伟大女神之一，奥西里斯之妻，荷鲁斯之母。塞特杀死奥西里斯后，她收集他的遗体，以魔法使他复活片刻，从而怀上荷鲁斯，并将荷鲁斯藏在三角洲的沼泽中抚养长大。她作为母亲、医治者和魔法之主受人尊崇，人们向她祈求庇护；她的结形护身符“泰特”守护着死者。</translation>
    </message>
    <message>
        <source>The blue water lily of the Nile, seshen to the Egyptians and usually called the lotus, opens its flowers in the morning and closes them later in the day. It therefore stood for the sun, creation and rebirth, and in one creation myth the young sun god rose from a lotus on the primeval waters. The flower was offered to the gods and carved on temple columns, and lotus amulets of faience or carnelian wished their owners rebirth and renewed life</source>
        <extracomment>The description of &quot;Lotus Flower&quot;.</extracomment>
        <translation>尼罗河的蓝睡莲（埃及人称之为“塞申”，通常叫作莲花）清晨开花，当天晚些时候闭合。因此它象征太阳、创世与重生；在一则创世神话中，年轻的太阳神从原初之水上的一朵莲花中升起。人们以莲花供奉神明，也把它刻在神庙的柱子上；釉陶或红玉髓制成的莲花护身符，祝愿主人重生、生命更新。</translation>
    </message>
    <message>
        <source>The scarab beetle rolls balls of dung across the ground, and the Egyptians saw in it an image of the god Khepri pushing the sun across the sky each morning. Young beetles seemed to rise from the earth on their own, so the scarab became a symbol of creation, renewal and rebirth. Scarab amulets were worn for luck and protection, and heart scarabs were laid over the hearts of mummies. </source>
        <extracomment>The description of &quot;Scarab&quot;.</extracomment>
        <translation>圣甲虫会在地上滚动粪球，埃及人从中看到了凯布利神每天清晨推动太阳越过天空的形象。幼小的甲虫似乎是自己从土里冒出来的，因此圣甲虫成了创世、更新与重生的象征。人们佩戴圣甲虫护身符以求好运和庇护，心脏圣甲虫则被放在木乃伊的心脏上方。</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>天使</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>安卡（生命之符）</translation>
    </message>
    <message>
        <source>Caduceus</source>
        <translation>双蛇杖</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>大象</translation>
    </message>
    <message>
        <source>Eye of Horus</source>
        <translation>荷鲁斯之眼</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>伊西斯</translation>
    </message>
    <message>
        <source>Lotus Flower</source>
        <translation>莲花</translation>
    </message>
    <message>
        <source>Scarab</source>
        <translation>圣甲虫</translation>
    </message>
</context>
<context>
    <name>EnglishSymbols</name>
    <message>
        <source>Keys have long stood for power, knowledge and access: in Christian art Saint Peter holds the keys of heaven, and a ceremonial key to a city is given as an honour. In Britain a key was the traditional gift for a twenty-first birthday, when the young adult got the key of the door. Today three keys worn together are sold as a charm for health, wealth and love.</source>
        <extracomment>The description of &quot;3 Keys&quot;.</extracomment>
        <translation>钥匙历来象征权力、知识与通行：在基督教艺术中，圣彼得手持天国的钥匙；授予象征性的城市钥匙则是一种荣誉。在英国，钥匙曾是二十一岁生日的传统礼物，因为年轻人到了这个年纪便可拿到家门钥匙。如今，串在一起佩戴的三把钥匙被当作祈求健康、财富与爱情的护身符出售。</translation>
    </message>
    <message>
        <source>The acorn is the seed of the oak, a tree sacred to the Norse god Thor and thought to attract lightning. Keeping an acorn on a windowsill was said to protect a house from lightning, a custom sometimes given as the reason for the acorn-shaped pulls on old window blinds. Because a mighty oak grows from a small seed, an acorn in the pocket is carried for luck, long life and youthful vigour. </source>
        <extracomment>The description of &quot;Acorn&quot;.</extracomment>
        <translation>橡子是橡树的种子；橡树是北欧雷神托尔的圣树，被认为会招引雷电。据说把橡子放在窗台上能保护房屋免遭雷击，有人认为旧式卷帘上橡子形拉坠的来历就是这一习俗。由于参天橡树长自小小的种子，人们在口袋里揣一颗橡子，以求好运、长寿和青春活力。</translation>
    </message>
    <message>
        <source>Finding a coin, above all one lying heads up, is widely held to bring good luck, and an old rhyme promises a whole day of luck to anyone who picks up a penny. A silver sixpence was traditionally stirred into the Christmas pudding or put in the shoe of a bride, as the old bridal verse of something old and something new asks, and bent or holed coins were kept as charms against misfortune.</source>
        <extracomment>The description of &quot;Coin&quot;.</extracomment>
        <translation>人们普遍认为捡到硬币会带来好运，尤其是正面朝上的硬币；一首古老的歌谣说，谁捡起一便士，就能走一整天好运。按传统，六便士银币会被拌进圣诞布丁，或放进新娘的鞋里，正如古老婚礼歌谣“一些旧的，一些新的”所要求的那样；弯折或有孔的硬币则被留作抵御厄运的护身符。</translation>
    </message>
    <message>
        <source>Four-leafed clovers are believed to be very lucky for their rarity.       Most clover leaves have three leaflets, and only about one leaf in 5,000 to 10,000 grows a fourth. By tradition the four leaves stand for faith, hope, love and luck. Saint Patrick&apos;s use of the shamrock to explain the Holy Trinity, a story first recorded in 1726, concerns the ordinary three-leaved kind.</source>
        <extracomment>The description of &quot;Four Leaf Clover&quot;.</extracomment>
        <translation>人们相信四叶草因稀少而非常幸运。大多数三叶草的叶子有三片小叶，每5000至10000片叶子中只有约一片长出第四片小叶。按传统，四片叶子分别代表信心、希望、爱与幸运。圣帕特里克用三叶草解释三位一体的故事首次记载于1726年，所指的是普通的三叶品种。</translation>
    </message>
    <message>
        <source>A horseshoe nailed over a door is one of the oldest English good luck charms. Iron was believed to repel witches and evil spirits, and legend says Saint Dunstan, a monk skilled at the forge who became Archbishop of Canterbury, nailed a shoe to the hoof of the Devil and freed him only on his promise never to enter a house with a horseshoe above the door. Hung points up, it is said to hold the luck in. </source>
        <extracomment>The description of &quot;Horseshoe&quot;.</extracomment>
        <translation>在门上方钉一只马蹄铁，是英国最古老的好运护身符之一。人们相信铁能驱赶女巫和恶灵。传说擅长打铁、后来成为坎特伯雷大主教的修士圣邓斯坦，把一只马蹄铁钉在了魔鬼的蹄子上，直到魔鬼答应永不进入门上挂着马蹄铁的房屋，才放了他。据说开口朝上悬挂，能把好运兜住。</translation>
    </message>
    <message>
        <source>Called the ladybird in Britain, the ladybug is a small spotted beetle named after the Virgin Mary, Our Lady, to whom farmers are said to have prayed for help against pests. These beetles eat aphids, so their arrival was welcome. A ladybird that lands on someone is thought to bring luck and killing one bad luck, and the number of its spots was once said to foretell how many happy months lay ahead.</source>
        <extracomment>The description of &quot;Ladybug&quot;.</extracomment>
        <translation>瓢虫英文名ladybug，在英国称ladybird，是一种带斑点的小甲虫，得名于圣母（Our Lady）玛利亚；据说农民曾向她祈求帮助对付害虫。瓢虫以蚜虫为食，所以它们的到来很受欢迎。人们认为瓢虫落在身上会带来好运，杀死瓢虫则会招来厄运；过去还有说法称，它身上斑点的数目预示着未来有几个月的幸福时光。</translation>
    </message>
    <message>
        <source>Old shoes and boots were long thought to carry good luck and to keep away evil. Worn single shoes have been found hidden in the walls and chimneys of many old English houses, apparently to protect the home. Throwing an old shoe after a newly married couple, or tying old boots to their carriage, was a customary wish for good fortune and many children in their marriage.</source>
        <extracomment>The description of &quot;Old Boot&quot;.</extracomment>
        <translation>人们长期认为旧鞋和旧靴能带来好运、驱除邪恶。在许多英国老房子的墙壁和烟囱里都发现过藏起来的单只旧鞋，似乎是为了守护家宅。向新婚夫妇身后扔一只旧鞋，或把旧靴子系在他们的马车上，曾是祝愿他们好运、婚后多子的习俗。</translation>
    </message>
    <message>
        <source>The pig has long been a sign of luck and plenty in Europe, since a household that kept a pig had meat for the winter. In Germany marzipan pigs are given for luck at the New Year, and the piggy bank carries the same wish for savings that grow fat. In fishing villages of north-east Scotland and Yorkshire, by contrast, the word pig was not spoken at sea, and the animal was called curly tail, grunter or some other name instead.  </source>
        <extracomment>The description of &quot;Pig&quot;.</extracomment>
        <translation>在欧洲，猪历来是好运与富足的象征，因为养了猪的人家冬天就有肉吃。在德国，新年时人们赠送杏仁糖做的小猪以求好运；小猪存钱罐也寄托着同样的愿望，盼积蓄越攒越“肥”。相反，在苏格兰东北部和约克郡的渔村，过去出海时不说“猪”这个字，而改用“卷尾巴”“哼哼”之类的别名来称呼它。</translation>
    </message>
    <message>
        <source>A rabbit&apos;s foot is carried as a charm in many parts of Europe and North America. Rabbits and hares were linked with spring and fertility because of their many young, and in folklore the left hind foot was held to be the luckiest. The charm spread widely in the United States through the African American folk magic tradition known as hoodoo, and it is still sold on key rings.</source>
        <extracomment>The description of &quot;Rabbit&apos;s Foot&quot;.</extracomment>
        <translation>在欧洲和北美的许多地方，人们随身携带兔脚作为护身符。兔子和野兔因多产而与春天和生育相联系；在民间传说中，左后脚被认为最为幸运。这种护身符通过非裔美国人的民间巫术传统“胡督”在美国广泛流传，如今仍被做成钥匙扣出售。</translation>
    </message>
    <message>
        <source>Pictured as a white horse with a single spiralled horn, the unicorn stands for purity, grace and strength. Medieval writers held that its horn could detect and neutralise poison, and narwhal tusks were sold in Europe as unicorn horns. It is the emblem of Scotland and supports the royal coat of arms of the United Kingdom beside the lion of England.</source>
        <extracomment>The description of &quot;Unicorn&quot;.</extracomment>
        <translation>独角兽的形象是一匹长着一只螺旋角的白马，象征纯洁、优雅与力量。中世纪的作者认为它的角能探测并化解毒物，独角鲸的长牙曾在欧洲被当作独角兽角出售。它是苏格兰的象征，与英格兰雄狮一同作为英国王室纹章的扶盾兽。</translation>
    </message>
    <message>
        <source>A bird&apos;s wishbone, the furcula, is formed where its two collarbones join. By an old custom two people each take one end of the dried bone of a chicken or turkey and pull until it breaks, and the one left holding the larger piece makes a wish. The custom is often traced, on slight evidence, to Etruscan and Roman bird divination, and in English-speaking homes it follows the Christmas or Thanksgiving meal. </source>
        <extracomment>The description of &quot;Wishbone&quot;.</extracomment>
        <translation>鸟的许愿骨即叉骨，由两根锁骨相连而成。按古老的习俗，两人分别捏住一根晒干的鸡或火鸡叉骨的两端，用力拉扯直到折断，手里留下较大那截的人便可许愿。这一习俗常被追溯到伊特鲁里亚人和罗马人的鸟占术，但证据不足；在英语国家的家庭中，它在圣诞节或感恩节大餐之后进行。</translation>
    </message>
    <message>
        <source>Back In many pagan traditions, the tree was considered as a symbol of life, immortality, fertility, growth and prosperity. One popular explanation of the saying touch wood, or knock on wood, is that people once touched trees to call on the protective spirits thought to live in them, and the phrase is still used to keep a boast or a hope from bringing bad luck.</source>
        <extracomment>The description of &quot;Wood&quot;.</extracomment>
        <translation>在过去的许多异教传统中，树被视为生命、不朽、生育、成长与繁荣的象征。对“摸木头”或“敲木头”这句俗语，一种流行的解释是：人们曾经触摸树木，以呼唤据信栖身其中的守护神灵；如今人们仍说这句话，以免自己的夸口或期望招来厄运。</translation>
    </message>
    <message>
        <source>3 Keys</source>
        <translation>三把钥匙</translation>
    </message>
    <message>
        <source>Acorn</source>
        <translation>橡子</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>硬币</translation>
    </message>
    <message>
        <source>Four Leaf Clover</source>
        <translation>四叶草</translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation>马蹄铁</translation>
    </message>
    <message>
        <source>Ladybug</source>
        <translation>瓢虫</translation>
    </message>
    <message>
        <source>Old Boot</source>
        <translation>旧靴子</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>猪</translation>
    </message>
    <message>
        <source>Rabbit&apos;s Foot</source>
        <translation>兔脚</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>独角兽</translation>
    </message>
    <message>
        <source>Wishbone</source>
        <translation>许愿骨</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木头</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Your Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>您的电子邮件地址</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Stands in the refer-a-friend form&apos;s (hidden) message box while it is empty; sent as the message when left so.</extracomment>
        <translation>您的留言</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>好友的姓名</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>好友的电子邮件地址</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>推荐给好友</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>立即推荐给好友(&amp;N)</translation>
    </message>
    <message>
        <source>Download Velmoraware</source>
        <translation>下载 Velmoraware 软件</translation>
    </message>
    <message>
        <source>Enjoyed QV Orbalin? It belongs to a large family of Velmoraware programs on astrology, psychic readings, tarot, numerology and the occult, every one of them simple, fun and informative. Try them for yourself, and share the experience with your friends and family.</source>
        <translation>喜欢 QV Orbalin 吗？它属于 Velmoraware 程序大家族，这一系列程序涵盖占星、通灵解读、塔罗牌、数字命理和神秘学，每一款都简单、有趣、内容丰富。欢迎亲自试用，并与亲朋好友分享您的体验。</translation>
    </message>
    <message>
        <source>Click Here To Visit Velmoraware</source>
        <translation>单击此处访问 Velmoraware</translation>
    </message>
    <message>
        <source>Programs of the Velmoraware family, like this one, can only be made and kept up with your support. The best support is to visit our discussion board at %1 regularly and join in its discussions and other activities.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>像本程序一样，Velmoraware 系列的程序只有在您的支持下才能开发和维护。最好的支持，就是经常访问我们的讨论区 %1，参与其中的讨论和其他活动。</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. Without your regular visits we cannot support and maintain these programs.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>请经常访问 %1，通过参与其中的讨论和活动来支持它。没有您的经常访问，我们就无法支持和维护这些程序。</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on occult and spiritual topics. Please visit it regularly to help us develop and maintain this program.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1 是一个探讨神秘学与灵性话题的免费在线论坛。请经常访问，以帮助我们开发和维护本程序。</translation>
    </message>
    <message>
        <source>%1 needs your help: your regular visits and your part in its discussions and activities help us maintain this program and develop more programs of the family.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1 需要您的帮助：您的经常访问以及对讨论和活动的参与，能帮助我们维护本程序，并开发更多同系列的程序。</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>The large button-like box of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>立即访问 %1！</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>您的姓名</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>您的电子邮件地址</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>您的留言</translation>
    </message>
    <message>
        <source>Your friend&apos;s name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>您好友的姓名</translation>
    </message>
    <message>
        <source>Your friend&apos;s e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>您好友的电子邮件地址</translation>
    </message>
</context>
<context>
    <name>IndianSymbols</name>
    <message>
        <source>Hindus, Buddhists and Jains all hold the syllable Aum, also written Om, to be sacred. The Mandukya Upanishad reads its three sounds A, U and M as waking, dreaming and deep sleep, and the silence after them as a fourth state beyond all three. Chanted at the start of prayers and rites, it is also written at the head of letters and over doorways, where its sign invites blessing. </source>
        <extracomment>The description of &quot;Aum&quot;.</extracomment>
        <translation>印度教徒、佛教徒和耆那教徒都视音节“唵”（Aum，亦写作Om）为神圣。《蛙氏奥义书》将其A、U、M三音解作醒、梦、熟睡三态，其后的静默则是超越三者的第四态。祈祷和仪式开始时要诵念它，信函开头和门户上方也常写上它，以其符号祈求福佑。</translation>
    </message>
    <message>
        <source>A devotee entering a Hindu temple rings a bell, the ghanta, and it rings again during aarti, the waving of lamps before the deity. Its clear sound is said to call the attention of the god, to focus the mind of the worshipper and to drive away evil spirits. Many household shrines therefore keep a small brass bell that is rung at every puja, a sign of auspicious beginnings. </source>
        <extracomment>The description of &quot;Bell&quot;.</extracomment>
        <translation>信徒进入印度教神庙时要摇响铃铛（甘塔），在阿尔蒂——即在神像前挥动灯盏的仪式——中还要再次摇铃。据说清亮的铃声能唤起神的注意，使礼拜者专心凝神，并驱散恶灵。因此许多家中神龛都备有一只黄铜小铃，每次普迦时摇响，象征吉祥的开端。</translation>
    </message>
    <message>
        <source>Heart-shaped and glossy, the leaf of the betel vine, Piper betle, is offered to the gods in Hindu puja and appears in nearly every auspicious ceremony in India, from weddings to housewarmings. Betel leaves with areca nut are traditionally given to guests as a mark of respect and hospitality, and a fresh green leaf carries a wish for freshness and prosperity.</source>
        <extracomment>The description of &quot;Betel Leaf (Paan)&quot;.</extracomment>
        <translation>蒌叶（Piper betle）呈心形，光亮润泽，在印度教普迦中用来供奉神明，从婚礼到乔迁，印度几乎每一场吉庆仪式上都有它。按传统，人们以蒌叶配槟榔招待客人，以示尊重与好客；一片新鲜的绿叶则寄托着对清新与兴旺的祝愿。</translation>
    </message>
    <message>
        <source>Worn on the forehead between the eyebrows, where yogic tradition places the ajna chakra or third eye, the bindi takes its name from the Sanskrit bindu, a point or drop. In much of northern India a red bindi of kumkum marks a married woman, while in the south girls have long worn one too. It is believed to sharpen concentration and to guard against the evil eye, and today it is also worn simply as an ornament.</source>
        <extracomment>The description of &quot;Bindi or Dot&quot;.</extracomment>
        <translation>吉祥痣点在两眉之间，即瑜伽传统中眉心轮（又称第三只眼）所在之处，其名bindi源自梵语bindu，意为“点”或“滴”。在印度北方大部分地区，用红色库姆库姆粉点的吉祥痣是已婚妇女的标志，而在南方，女孩们也历来点吉祥痣。人们相信它能增强专注力、抵御邪眼；如今它也常单纯用作装饰。</translation>
    </message>
    <message>
        <source>Called shriphala, the fruit of the goddess Shri, the coconut is offered in Hindu temples and broken at the start of new ventures, from opening a shop to buying a new vehicle. Its hard shell is likened to the ego that must be broken to reveal the pure white kernel within, and a whole coconut crowning a water-filled kalash pot stands for abundance and the favour of Lakshmi. </source>
        <extracomment>The description of &quot;Coconut&quot;.</extracomment>
        <translation>椰子被称为shriphala，即“室利女神之果”。在印度教神庙中，人们以椰子供神；开始新事业时，从开店到买新车，也要敲开椰子。坚硬的外壳被比作必须打破的自我，打破后才露出里面洁白的果肉；一只完整的椰子置于盛满水的卡拉什壶口，则象征丰饶与拉克希米女神的眷顾。</translation>
    </message>
    <message>
        <source>The shankh is the shell of a large sea snail, and a rare shell that coils to the right is especially prized. The god Vishnu holds the conch Panchajanya in one of his hands, and its sound is likened to the sacred syllable Om. Blowing a conch at the start of rituals and festivals is believed to banish evil and announce good fortune, and keeping one at home is said to win the favour of Lakshmi.</source>
        <extracomment>The description of &quot;Conch shells (Shankh)&quot;.</extracomment>
        <translation>法螺是一种大型海螺的壳，其中罕见的右旋螺尤为珍贵。毗湿奴神一只手中执有法螺“五生”，其声被比作神圣音节唵。人们相信，在仪式和节庆开始时吹响法螺能驱除邪恶、宣告好运；据说家中存放一只法螺，还能赢得拉克希米女神的眷顾。</translation>
    </message>
    <message>
        <source>Every evening in many Hindu homes a diya is lit: a small clay lamp filled with ghee or oil and burning on a cotton wick. Its flame stands for knowledge driving away the darkness of ignorance. At Diwali, the festival of lights, rows of diyas are set out in houses, shops and streets to welcome Lakshmi, the goddess of wealth. </source>
        <extracomment>The description of &quot;Lamp&quot;.</extracomment>
        <translation>每天傍晚，许多印度教家庭都会点亮一盏迪亚灯：一种小陶灯，盛着酥油或灯油，以棉芯燃烧。灯焰象征知识驱散无知的黑暗。排灯节期间，房屋、商店和街道上摆出一排排迪亚灯，迎接财富女神拉克希米。</translation>
    </message>
    <message>
        <source>In modern Vastu practice, small pyramids of copper, brass or crystal are sold in the belief that they correct faults in the layout of a home and gather positive energy, an idea owing much to the pyramid power craze of the twentieth century. India&apos;s own pyramids are the towers of its temples, such as the stepped vimana of the Brihadeeswarar temple at Thanjavur, rising tier upon tier toward the divine.</source>
        <extracomment>The description of &quot;Pyramid&quot;.</extracomment>
        <translation>在现代瓦斯图术中，铜、黄铜或水晶制成的小金字塔有售，人们相信它们能纠正住宅布局上的缺陷、聚集正能量，这种观念很大程度上源于二十世纪的“金字塔能量”热潮。印度自己的金字塔是其神庙的塔楼，例如坦贾武尔布里哈迪斯瓦拉神庙的阶梯式维马纳塔，层层叠起，升向神明。</translation>
    </message>
    <message>
        <source>Rudraksha beads are the dried stones of the fruit of Elaeocarpus trees, which grow from the foothills of the Himalaya to Southeast Asia. The name means eye of Rudra, a form of Shiva, and legend says the first trees grew from tears that Shiva shed. Strung into malas for counting prayers and sorted by the number of faces, or mukhi, on the seed, they are worn to calm the mind and protect the wearer.</source>
        <extracomment>The description of &quot;Rudraksha&quot;.</extracomment>
        <translation>金刚菩提子是杜英属树木果实晒干的果核，这类树从喜马拉雅山麓一直分布到东南亚。其梵名rudraksha意为“楼陀罗之眼”，楼陀罗是湿婆的一种形相；传说最早的这种树由湿婆落下的泪水长成。人们把它串成念珠用来计数祈祷，按种子上的“面”（mukhi）数分类，佩戴它以安定心神、护佑自身。</translation>
    </message>
    <message>
        <source>Its name comes from the Sanskrit svastika, conducive to well-being, and the swastika is one of the oldest auspicious signs of India, already found on seals of the Indus Valley civilisation. Hindus and Jains draw it on thresholds, in account books and on wedding invitations, often in red, and Buddhist art sets it on the footprints of the Buddha. This ancient meaning long predates, and is distinct from, its appropriation by the Nazi party.</source>
        <extracomment>The description of &quot;Swastika&quot;.</extracomment>
        <translation>卍字的梵语名svastika意为“有益于安乐”，它是印度最古老的吉祥符号之一，早在印度河流域文明的印章上便已出现。印度教徒和耆那教徒把它画在门槛、账簿和婚礼请柬上，常用红色；佛教艺术则把它置于佛陀的足印上。这一古老含义远早于纳粹党对它的挪用，也与之有别。</translation>
    </message>
    <message>
        <source>Hindus revere tulsi, or holy basil (Ocimum tenuiflorum), as an earthly form of the goddess Tulsi, beloved of Vishnu. Many homes grow it in a raised pot called a tulsi vrindavan in the courtyard, water it and walk around it every day, and its leaves are offered in the worship of Vishnu and Krishna. The plant is believed to purify the house it grows beside. </source>
        <extracomment>The description of &quot;Tulsi&quot;.</extracomment>
        <translation>印度教徒尊崇圣罗勒（图尔西，学名Ocimum tenuiflorum），视之为毗湿奴所爱的图尔西女神在人间的化身。许多家庭把它种在庭院中一种名为“图尔西温达文”的高台花盆里，每天浇水并绕行；其叶片用于供奉毗湿奴和黑天。人们相信这种植物能净化它所在的家宅。</translation>
    </message>
    <message>
        <source>Time, order and righteous law are all bound up in the wheel, or chakra, an ancient Indian symbol. The first sermon of the Buddha is called setting in motion the wheel of dharma, and the 24-spoked Ashoka Chakra from the lion capital at Sarnath stands at the centre of the national flag of India. In Hindu art Vishnu carries the spinning discus Sudarshana Chakra as his weapon.</source>
        <extracomment>The description of &quot;Wheel&quot;.</extracomment>
        <translation>时间、秩序与正法都与“轮”（chakra）这一古老的印度符号紧密相连。佛陀初次说法称为“初转法轮”；鹿野苑狮子柱头上的24辐阿育王法轮，位于印度国旗正中。在印度教艺术中，毗湿奴以旋转的飞轮“妙见神轮”为武器。</translation>
    </message>
    <message>
        <source>Aum</source>
        <translation>唵（Om）</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>铃铛</translation>
    </message>
    <message>
        <source>Betel Leaf (Paan)</source>
        <translation>蒌叶</translation>
    </message>
    <message>
        <source>Bindi or Dot</source>
        <translation>吉祥痣（眉心点）</translation>
    </message>
    <message>
        <source>Coconut</source>
        <translation>椰子</translation>
    </message>
    <message>
        <source>Conch shells (Shankh)</source>
        <translation>法螺</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>油灯</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>金字塔</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>金刚菩提子</translation>
    </message>
    <message>
        <source>Swastika</source>
        <translation>卍字符</translation>
    </message>
    <message>
        <source>Tulsi</source>
        <translation>圣罗勒</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>法轮</translation>
    </message>
</context>
<context>
    <name>JapaneseSymbols</name>
    <message>
        <source>Shops and restaurants across Japan keep a maneki-neko, or beckoning cat, by the door: a figurine of a seated cat with one paw raised in the Japanese gesture that calls someone in. A raised right paw is said to invite money and a raised left paw customers. One legend ties it to the Gotokuji temple in Tokyo, where a cat beckoned a passing lord inside just before a storm broke.</source>
        <extracomment>The description of &quot;Beckoning Cat&quot;.</extracomment>
        <translation>日本各地的商店和餐馆常在门口摆一只招财猫：一尊坐着的猫像，抬起一只前爪，做出日本人招呼别人进来的手势。据说抬右爪招财，抬左爪招客。有一则传说将它与东京的豪德寺相联系：暴风雨骤至之前，一只猫把一位路过的领主招进了寺里。</translation>
    </message>
    <message>
        <source>The only goddess among the Seven Lucky Gods of Japan is Benten, or Benzaiten. She derives from the Hindu river goddess Sarasvati and is the patron of music, eloquence, learning, art and flowing water. She is shown playing the biwa, a Japanese lute, and is often enshrined on islands and beside ponds, as at Enoshima, where people pray to her for talent, beauty and wealth. </source>
        <extracomment>The description of &quot;Benten&quot;.</extracomment>
        <translation>日本七福神中唯一的女神是弁天，又称弁财天。她源自印度教的河流女神萨拉斯瓦蒂，是音乐、辩才、学问、艺术与流水的守护神。她被描绘成弹奏日本琵琶的模样，常被供奉在岛屿和池畔，如江之岛，人们在那里向她祈求才艺、美貌与财富。</translation>
    </message>
    <message>
        <source>Clad in armour, with a spear in one hand and a small pagoda in the other, Bishamon, or Bishamonten, is the warrior among the Seven Lucky Gods. He derives from Vaisravana, the Buddhist guardian king of the north. He protects the righteous, punishes evildoers and guards the treasure of the Buddhist law, and he is prayed to for victory, protection and wealth.</source>
        <extracomment>The description of &quot;Bishamon&quot;.</extracomment>
        <translation>毗沙门（又称毗沙门天）身披铠甲，一手持矛，一手托小宝塔，是七福神中的武神。他源自佛教中守护北方的多闻天王。他护佑正直之人，惩罚作恶者，守护佛法的宝藏，人们向他祈求胜利、庇护与财富。</translation>
    </message>
    <message>
        <source>Wealth, farming and the kitchen are the domain of Daikokuten, one of the Seven Lucky Gods. Derived from the Hindu Mahakala and merged with the native god Okuninushi, he is shown as a smiling, stout figure standing on two bales of rice, with a sack of treasures over his shoulder and a magic mallet that showers wealth on his worshippers. Rats, his messengers, often keep him company.</source>
        <extracomment>The description of &quot;Daikokuten&quot;.</extracomment>
        <translation>大黑天掌管财富、农耕与厨房，是七福神之一。他源自印度教的摩诃迦罗，又与日本本土神明大国主神融合，形象是一位笑容可掬、身材敦实的人物，脚踏两袋稻米，肩扛宝袋，手持能为信众洒下财富的宝槌。老鼠是他的使者，常伴其左右。</translation>
    </message>
    <message>
        <source>The Daruma doll is a round, hollow papier-mache figure modelled on Bodhidharma, the legendary founder of Zen, who is said to have meditated so long that he lost the use of his limbs. Weighted at the bottom, it rights itself when knocked over, a symbol of perseverance. Its eyes are left blank: the owner paints in one eye when making a wish or setting a goal and the other when it is fulfilled.  </source>
        <extracomment>The description of &quot;Daruma Doll&quot;.</extracomment>
        <translation>达摩不倒翁是一种圆形中空的纸糊人偶，以禅宗传说中的始祖菩提达摩为原型；相传他坐禅太久，以致四肢失去了功能。它底部加重，被推倒后会自己立起，象征坚韧不拔。它的双眼留白：主人许愿或立下目标时先画上一只眼，愿望实现后再画上另一只。</translation>
    </message>
    <message>
        <source>Ebisu is the god of fishermen, commerce and honest work, and the only one of the Seven Lucky Gods held to be native to Japan rather than drawn from India or China. He is shown as a cheerful, bearded man in a tall hat, holding a fishing rod and a red sea bream, tai, a fish whose name echoes medetai, joyous. Merchants honour him at the Toka Ebisu festival in January. </source>
        <extracomment>The description of &quot;Ebisu&quot;.</extracomment>
        <translation>惠比寿是渔民、商业与诚实劳动之神，也是七福神中唯一被认为源自日本本土、而非来自印度或中国的神。他的形象是一位头戴高帽、面带笑容的蓄须男子，手持钓竿和一尾红鲷鱼；鲷鱼日语读作tai，与意为“可喜”的medetai相呼应。商人们在一月的十日戎祭典上祭拜他。</translation>
    </message>
    <message>
        <source>Fukurokuju is one of the Seven Lucky Gods, and his name joins the words for happiness (fuku), wealth (roku) and long life (ju). Thought to derive from a Taoist hermit of the Song dynasty and linked with the Chinese star god of longevity, he is shown as an old man with a very tall forehead, a staff and a scroll, often with a crane. He is prayed to for a long, prosperous life.</source>
        <extracomment>The description of &quot;Fukurokuju&quot;.</extracomment>
        <translation>福禄寿是七福神之一，其名由“福”（幸福）、“禄”（财富）、“寿”（长寿）三字组成。据说他源自宋代的一位道教隐士，又与中国的寿星相关联，形象是一位额头极高的老人，手持拐杖和卷轴，身旁常有一只鹤。人们向他祈求长寿富足的一生。</translation>
    </message>
    <message>
        <source>He is the God of good luck, happiness and money. He also protects us from all evils and gives us a long life.</source>
        <extracomment>The description of &quot;Jurojin&quot;.</extracomment>
        <translation>他是好运、幸福与财富之神。他还保佑我们远离一切邪恶，赐予我们长寿。</translation>
    </message>
    <message>
        <source>Known in Japan as Hotei, the Laughing Buddha is the cheerful, fat, bald monk among the Seven Lucky Gods. He is based on Budai, a wandering Chinese Chan monk of the tenth century who carried his few belongings in a cloth sack, and he came to be seen as a form of Maitreya, the Buddha to come. Rubbing his big belly is said to bring good luck, and he stands for contentment and plenty.</source>
        <extracomment>The description of &quot;Laughing Buddha&quot;.</extracomment>
        <translation>笑佛在日本被称为布袋，是七福神中那位快活、肥胖的光头僧人。其原型是中国十世纪一位云游四方的禅僧布袋和尚，他把仅有的家当装在一只布袋里随身携带，后来被视为未来佛弥勒的化身。据说摸他的大肚子能带来好运；他象征知足与富足。</translation>
    </message>
    <message>
        <source>He is said to be the god of food. He is also a symbol of good luck. They are considered to be symbols of fertility.</source>
        <extracomment>The description of &quot;Tanuki&quot;.</extracomment>
        <translation>据说他是食物之神。他也是好运的象征。它们被视为多产的象征。</translation>
    </message>
    <message>
        <source>Beckoning Cat</source>
        <translation>招财猫</translation>
    </message>
    <message>
        <source>Benten</source>
        <translation>弁天</translation>
    </message>
    <message>
        <source>Bishamon</source>
        <translation>毗沙门天</translation>
    </message>
    <message>
        <source>Daikokuten</source>
        <translation>大黑天</translation>
    </message>
    <message>
        <source>Daruma Doll</source>
        <translation>达摩不倒翁</translation>
    </message>
    <message>
        <source>Ebisu</source>
        <translation>惠比寿</translation>
    </message>
    <message>
        <source>Fukurokuju</source>
        <translation>福禄寿</translation>
    </message>
    <message>
        <source>Jurojin</source>
        <translation>寿老人</translation>
    </message>
    <message>
        <source>Laughing Buddha</source>
        <translation>笑佛（布袋）</translation>
    </message>
    <message>
        <source>Tanuki</source>
        <translation>狸猫</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find My Good luck Symbol</source>
        <translation>寻找我的吉祥符号</translation>
    </message>
    <message>
        <source>Good Luck symbols are considered to be auspicious all over the world. Start your day with the good luck symbols in QV Orbalin. This can help you attain happiness and prosperity in your life.</source>
        <translation>在世界各地，吉祥符号都被视为吉兆。用 QV Orbalin 中的吉祥符号开启您的一天吧。这能帮助您在生活中收获幸福与富足。</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>在线帮助(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>访问我们的网站(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The result window&apos;s Help menu; the main window&apos;s item reads &quot;Check for Software &amp;Update&quot;.</extracomment>
        <translation>检查软件更新(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>关于本软件(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>捐赠(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu-bar command, hidden at present.</extracomment>
        <translation>在线赚钱(&amp;O)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>The main window&apos;s Help menu; the result window&apos;s item reads &quot;&amp;Check for Software Update&quot;.</extracomment>
        <translation>检查软件更新(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The question at most every two weeks, with Yes and No; the line break between the two sentences is kept.</extracomment>
        <translation>本软件可能有可用的更新。<byte value="xd"/>是否要检查更新？</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>请输入不同的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>请输入有效的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>请输入您的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>请输入您的电子邮件地址</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>请输入您的留言</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>请输入好友的姓名</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>请输入好友的电子邮件地址</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>电子邮件地址不能包含空格</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>应用程序已在运行</translation>
    </message>
    <message>
        <source>Please Select A Type of Good Luck Symbol</source>
        <translation>请选择一类吉祥符号</translation>
    </message>
</context>
<context>
    <name>NativeAmericanSymbols</name>
    <message>
        <source>In many cultures around the world, arrow has been revered from time immemorial as a sign of physical power, speed, war, travel, wisdom, force, direction and movement. In popular charts of Native American symbols a broken arrow stands for peace, weapons laid down and a quarrel ended, while two crossed arrows stand for friendship or an alliance. Crossed arrows became the badge of the Indian Scouts of the United States Army in 1890.</source>
        <extracomment>The description of &quot;Broken Arrow&quot;. &quot;Crossed Arrows&quot; shows it too, after a label of its own.</extracomment>
        <translation>在世界上的许多文化中，箭自古以来就受到尊崇，是体力、速度、战争、旅行、智慧、力量、方向与运动的象征。在流行的美洲原住民符号图表中，断箭代表和平、放下武器、平息争端，而两支交叉的箭代表友谊或结盟。1890年，交叉的箭成为美国陆军印第安侦察兵的徽章。</translation>
    </message>
    <message>
        <source>Arrow: %1</source>
        <extracomment>The description of &quot;Crossed Arrows&quot;: a label in front of the description of &quot;Broken Arrow&quot;, which stands for %1.</extracomment>
        <translation>箭：%1</translation>
    </message>
    <message>
        <source>Many Native American peoples hold feathers sacred, above all those of the eagle. Among the Lakota and other Plains nations the eagle, held to fly higher than any other bird, is seen as a messenger to the Creator, and an eagle feather is given to honour bravery and handled with great care. It is a ceremonial object, not a charm for sale: in the United States eagle feathers may not be sold by anyone, and enrolled members of federally recognised tribes may keep them for religious use.</source>
        <extracomment>The description of &quot;Feathers&quot;.</extracomment>
        <translation>许多美洲原住民民族视羽毛为神圣之物，尤其是鹰的羽毛。在拉科塔人和其他平原民族中，鹰被认为比其他任何鸟都飞得更高，被视为向造物主传信的使者；鹰羽被授予勇敢之人以示嘉奖，人们对待它极为小心。它是仪式用品，而非供出售的护身符：在美国，任何人都不得出售鹰羽，经联邦认可部落的登记成员可为宗教用途持有鹰羽。</translation>
    </message>
    <message>
        <source>Your good luck will guarded by the fence.</source>
        <extracomment>The description of &quot;Fence&quot;.</extracomment>
        <translation>栅栏会守护你的好运。</translation>
    </message>
    <message>
        <source>A humpbacked flute player appears in the rock art of the American Southwest from more than a thousand years ago, notably among the Ancestral Puebloans. The Hopi katsina Kookopolo is another figure, a humpbacked bringer of fertility who plays no flute. The dancing flute player sold today as Kokopelli is a modern blend of the two, and as a charm he stands for music, merriment and mischief.</source>
        <extracomment>The description of &quot;Kokopelli Charm&quot;.</extracomment>
        <translation>美国西南部一千多年前的岩画中已出现驼背吹笛人的形象，尤以古普韦布洛人的岩画为著。霍皮人的卡奇纳神灵库科波洛则是另一个形象：一位带来生育繁衍的驼背者，并不吹笛。如今以“科科佩利”之名出售、边舞边吹笛的形象，是这两者在现代的融合；作为护身符，他象征音乐、欢乐与恶作剧。</translation>
    </message>
    <message>
        <source>The Anishinaabe of the Great Lakes name four sacred medicines, all of them plants: tobacco, the first plant the Creator gave the people, is offered in thanks and with every prayer, and sage, cedar and sweetgrass are burned to cleanse people and places. They are ceremonial, not charms. The leaf as a sign of luck comes from modern charts of Native American symbols, which give it for wealth and plenty, prosperity, good health and renewal.</source>
        <extracomment>The description of &quot;Leaf&quot;.</extracomment>
        <translation>五大湖地区的阿尼什纳比人有四种神圣药物，全都是植物：烟草是造物主赐给人们的第一种植物，用于献祭致谢，每次祈祷时也要献上；鼠尾草、雪松和茅香则被焚烧，用来净化人和场所。它们是仪式用品，而非护身符。叶子作为好运象征，出自现代的美洲原住民符号图表，其中叶子代表财富与丰足、兴旺、健康与更新。</translation>
    </message>
    <message>
        <source>This is a symbol of abundance.</source>
        <extracomment>The description of &quot;Mountain&quot;.</extracomment>
        <translation>这是富足的象征。</translation>
    </message>
    <message>
        <source>Good prospects are coming your way.</source>
        <extracomment>The description of &quot;Rain Cloud&quot;.</extracomment>
        <translation>美好的前景正向你走来。</translation>
    </message>
    <message>
        <source>This signifies that you will have plenty of everything. This will also bring you good luck.</source>
        <extracomment>The description of &quot;Rain Drop&quot;.</extracomment>
        <translation>这意味着你将样样富足。它还会给你带来好运。</translation>
    </message>
    <message>
        <source>This may be a good season for crops.</source>
        <extracomment>The description of &quot;Rain&quot;.</extracomment>
        <translation>这可能是一个利于庄稼的好季节。</translation>
    </message>
    <message>
        <source>This is a symbol of happiness.</source>
        <extracomment>The description of &quot;Sun&quot;.</extracomment>
        <translation>这是幸福的象征。</translation>
    </message>
    <message>
        <source>This stands for brightness in your lives. This is the bearer of happiness</source>
        <extracomment>The description of &quot;Thunderbird&quot;.</extracomment>
        <translation>它象征你生活中的光明。它是幸福的使者。</translation>
    </message>
    <message>
        <source>Broken Arrow</source>
        <translation>断箭</translation>
    </message>
    <message>
        <source>Crossed Arrows</source>
        <translation>交叉的箭</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>羽毛</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>栅栏</translation>
    </message>
    <message>
        <source>Kokopelli Charm</source>
        <translation>科科佩利护身符</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>叶子</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>山</translation>
    </message>
    <message>
        <source>Rain Cloud</source>
        <translation>雨云</translation>
    </message>
    <message>
        <source>Rain Drop</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>雷鸟</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as &quot;RTL&quot; for a language written from right to left (Arabic, Hebrew), so that every window is mirrored; as &quot;LTR&quot; for any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Name</source>
        <extracomment>Stands in a panel&apos;s name label until a draw puts a symbol&apos;s name there; never on view.</extracomment>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Stands in a panel&apos;s description label until a draw puts a description there; never on view.</extracomment>
        <translation>描述</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>返回(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>退出(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Traditions</name>
    <message>
        <source>Indian Good Luck Symbols</source>
        <extracomment>A check box on the main window, a button and a panel&apos;s caption on the result window.</extracomment>
        <translation>印度吉祥符号</translation>
    </message>
    <message>
        <source>Chinese Good Luck Symbols</source>
        <translation>中国吉祥符号</translation>
    </message>
    <message>
        <source>Japanese Good Luck Symbols</source>
        <translation>日本吉祥符号</translation>
    </message>
    <message>
        <source>Egyptian Good Luck Symbols</source>
        <translation>埃及吉祥符号</translation>
    </message>
    <message>
        <source>English Good Luck Symbols</source>
        <translation>英国吉祥符号</translation>
    </message>
    <message>
        <source>Arabian Good Luck Symbols</source>
        <translation>阿拉伯吉祥符号</translation>
    </message>
    <message>
        <source>Native American Good Luck Symbols</source>
        <translation>美洲原住民吉祥符号</translation>
    </message>
</context>
</TS>
