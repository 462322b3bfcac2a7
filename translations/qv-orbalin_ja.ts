<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>在宅ビジネスのチャンス。ネットで起業し、オンラインで稼ぎましょう。このソフトを完全に貴サイトのブランドで入手できます。</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>詳細はこちらをクリック</translation>
    </message>
    <message>
        <source>QV Orbalin generates a good luck symbol for your everyday. They are supposed to be your belief and perception in keeping away evil and attaining happiness. All rights to this program are reserved by Velmoraware.</source>
        <translation>QV Orbalinは、毎日の幸運のシンボルを選び出します。幸運のシンボルは、悪を遠ざけ幸福を得るためのあなたの信念と心の持ち方を表すとされます。このプログラムの権利はすべてVelmorawareが保有しています。</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the address of the maker&apos;s web site, such as https://www.example.com.</extracomment>
        <translation>ここをクリックして%1へ</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>QV Orbalin icon: a white thumbs-up on a green square</source>
        <extracomment>What a screen reader says of the program&apos;s icon in the about and the farewell window.</extracomment>
        <translation>QV Orbalinのアイコン：緑の正方形に、親指を立てた白い手</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader adds to a tradition&apos;s button on the result window: %1 is the symbol&apos;s name, %2 its description.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1 (the picture could not be shown)</source>
        <comment>What a screen reader calls a drawn symbol&apos;s picture when it cannot be shown; %1 is the symbol&apos;s name.</comment>
        <translation>%1（画像を表示できません）</translation>
    </message>
</context>
<context>
    <name>ArabianSymbols</name>
    <message>
        <source>This is a symbol of intelligence. This brings in good luck. These strong and happy animals inspire people to strive harder and fight against all odds.</source>
        <extracomment>The description of &quot;Dolphins&quot;.</extracomment>
        <translation>これは知性の象徴である。幸運をもたらす。この力強く陽気な動物は、人々がより一層努力し、あらゆる困難に立ち向かうよう奮い立たせる。</translation>
    </message>
    <message>
        <source>Its name comes from khamsa, Arabic for five; hamsa is the Hebrew and English form. The amulet is an open hand, often with an eye in the palm, hung in homes and worn across North Africa and the Middle East against the evil eye. An origin before Islam is suggested but not settled. In Muslim folk tradition, above all in the Maghreb, it is the Hand of Fatima, after the daughter of the Prophet Muhammad, though many Muslims reject amulets. Some Jews call it the Hand of Miriam.</source>
        <extracomment>The description of &quot;Hamsa Hand&quot;.</extracomment>
        <translation>名は「5」を意味するアラビア語khamsaに由来し、hamsaはそのヘブライ語・英語形である。このお守りは開いた手の形で、しばしば手のひらに目が描かれ、北アフリカや中東一帯で邪視よけとして家に掛けられ、身につけられる。イスラム以前の起源も唱えられるが、定説はない。イスラム教の民間伝承、とりわけマグリブでは、預言者ムハンマドの娘にちなんで「ファーティマの手」と呼ばれるが、お守りを認めないムスリムも多い。ユダヤ教徒の中には「ミリアムの手」と呼ぶ人もいる。</translation>
    </message>
    <message>
        <source>Dolphins</source>
        <translation>イルカ</translation>
    </message>
    <message>
        <source>Hamsa Hand</source>
        <translation>ハムサの手</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Join the free discussion board at %1/forum</source>
        <extracomment>The link across the top of the result window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1/forumの無料掲示板に参加しましょう</translation>
    </message>
    <message>
        <source>Talk about luck, lore and the mysteries of life on our free discussion board at %1/forum. Visit %1 now!</source>
        <extracomment>The link across the top of the main window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1/forumの無料掲示板で幸運や伝承、人生の神秘を語ろう。今すぐ%1へ！</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the main and the result window.</extracomment>
        <translation>在宅ビジネスのチャンス。ネットで起業し、オンラインで稼ぎましょう。このソフトを完全に貴サイトのブランドで入手できます。詳細はこちらをクリック。</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the main and the result window. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the runs of blanks are the design&apos;s.</extracomment>
        <translation>このソフトを貴サイトと共同ブランド化。  固定客とアクセスがアップ。ここに貴サイト名&amp;&amp;リンクを掲載。詳細は「ヘルプ」へ。    共同ブランドの詳細はこちら。</translation>
    </message>
</context>
<context>
    <name>ChineseSymbols</name>
    <message>
        <source>Fu is the Chinese character for good fortune and blessing. The word for bat, bianfu, ends in a fu written with another character but sounding the same, so the bat is an emblem of happiness, and five bats stand for the Five Blessings: long life, wealth, health, love of virtue and a peaceful death. At New Year the sign is often hung upside down, since dao, upside down, sounds like arrived.</source>
        <extracomment>The description of &quot;Fu Symbol&quot;. &quot;Bat&quot; shows it too, after a label of its own.</extracomment>
        <translation>「福」（フー）は幸運と祝福を表す漢字である。コウモリを表す語「蝙蝠」（ビエンフー）は、字は異なるが同じ音の「蝠」（フー）で終わるため、コウモリは幸福の象徴とされ、5匹のコウモリは長寿・富・健康・徳を好むこと・安らかな死の「五福」を表す。新年にはこの字がしばしば逆さに飾られる。「逆さ」を意味する「倒」（ダオ）が「着いた」を意味する「到」に音が通じるからである。</translation>
    </message>
    <message>
        <source>Fu symbol : %1</source>
        <extracomment>The description of &quot;Bat&quot;: a label in front of the description of &quot;Fu Symbol&quot;, which stands for %1.</extracomment>
        <translation>福の字：%1</translation>
    </message>
    <message>
        <source>Bamboo bends in the wind without breaking and stays green through winter, so in China it stands for resilience, integrity and long life, and it is one of the Three Friends of Winter with the pine and the plum. Its hollow stem is a sign of humility. The lucky bamboo sold in pots today is in fact no bamboo at all but a Dracaena, a plant of central Africa. </source>
        <extracomment>The description of &quot;Bamboo&quot;.</extracomment>
        <translation>竹は風にしなっても折れず、冬も青々としているため、中国では不屈、節操、長寿を表し、松・梅とともに「歳寒三友」の一つとされる。中空の茎は謙虚さのしるしである。今日鉢植えで売られている「ラッキーバンブー」は、実は竹ではなく、中央アフリカ原産のドラセナである。</translation>
    </message>
    <message>
        <source>Die, the second syllable of hudie, butterfly, sounds like a word for a person of seventy or eighty years, so in China the butterfly is a wish for long life. Its lightness and bright colours also make it an image of joy and love: a pair of butterflies stands for a happy marriage, an image tied to the tale of the Butterfly Lovers, Liang Shanbo and Zhu Yingtai, whose spirits rose from their grave as two butterflies, and butterflies often decorate wedding gifts and embroidery. </source>
        <extracomment>The description of &quot;Butterfly&quot;.</extracomment>
        <translation>蝶を意味する「蝴蝶」（フーディエ）の二音節目「蝶」（ディエ）は七、八十歳の人を指す語と音が通じるため、中国では蝶は長寿の願いを表す。軽やかさと鮮やかな色から喜びと愛の象徴でもあり、つがいの蝶は幸せな結婚を表す。これは魂が二匹の蝶となって墓から舞い上がった梁山伯と祝英台の物語「梁祝」（蝶の恋人たち）にちなむ図像で、蝶は婚礼の贈り物や刺繍にもよく描かれる。</translation>
    </message>
    <message>
        <source>This is a status symbol. It is said to bring about prosperity and happiness. It is also said to increase fertility.</source>
        <extracomment>The description of &quot;Crab&quot;.</extracomment>
        <translation>これはステータスシンボルである。繁栄と幸福をもたらすといわれる。また、子宝を授けるともいわれる。</translation>
    </message>
    <message>
        <source>The red-crowned crane is the Chinese emblem of longevity and is said in legend to live a thousand years and to carry immortals to heaven on its back. It is often painted beside pine trees, another sign of long life, as a birthday wish for an elder. Under the Ming and Qing dynasties a crane was embroidered on the rank badge of the highest civil officials, so it also signifies high office.</source>
        <extracomment>The description of &quot;Crane&quot;.</extracomment>
        <translation>タンチョウは中国における長寿の象徴で、伝説では千年生き、仙人を背に乗せて天に運ぶという。年長者の誕生日を祝う絵として、同じく長寿のしるしである松とともによく描かれる。明・清代には最高位の文官の階級章に鶴が刺繍されたため、高い官職も意味する。</translation>
    </message>
    <message>
        <source>The Chinese word long (dragon) names a benevolent creature that rules water, rain and rivers, quite unlike the fire-breathing monster of European legend. The dragon became the emblem of the emperor and is one of the twelve animals of the Chinese zodiac. Dragon dances at the New Year are held to drive off evil, and people born in a dragon year are thought to be strong, lucky and successful. </source>
        <extracomment>The description of &quot;Dragon&quot;.</extracomment>
        <translation>中国語の「龍」（ロン）は、水や雨、川を司る慈悲深い生き物を指し、ヨーロッパの伝説に出てくる火を吐く怪物とはまったく異なる。龍は皇帝の象徴となり、十二支の一つでもある。新年の龍舞は邪気を払うとされ、辰年生まれの人は強く、運がよく、成功するといわれる。</translation>
    </message>
    <message>
        <source>Goldfish were first bred for their colour in China more than a thousand years ago from a wild crucian carp. The word for fish, yu, sounds like the word for surplus, and jinyu, goldfish, sounds like gold and jade, so goldfish stand for abundance. A pair of golden fish is one of the eight auspicious symbols of Buddhism, and New Year prints of a child holding a fish among lotus flowers wish a family surplus year after year.</source>
        <extracomment>The description of &quot;Gold Fish&quot;.</extracomment>
        <translation>金魚は千年以上前の中国で、野生のフナから色を目当てに品種改良されたのが始まりである。「魚」（ユー）は余りを意味する「余」に、「金魚」（ジンユー）は「金」と「玉」に音が通じるため、金魚は豊かさを表す。一対の金魚は仏教の八吉祥の一つであり、蓮の花の中で魚を抱く子どもを描いた新年の版画は、一家に年々余りがあるよう願うものである。</translation>
    </message>
    <message>
        <source>Silver and gold ingots, yuanbao, served as money in imperial China, and the boat-shaped ingot with raised ends and a rounded centre is the form most often shown. Caishen, the god of wealth, is pictured holding one. At the Spring Festival, when he is welcomed on the fifth day, replica ingots are set out and paper ones are folded as offerings, and dumplings shaped like ingots are eaten for wealth in the year ahead. </source>
        <extracomment>The description of &quot;Gold Ingots&quot;.</extracomment>
        <translation>銀や金の元宝（ユエンバオ）は中国の帝政時代に貨幣として使われ、両端が反り上がり中央が丸くふくらんだ舟形のものが最もよく描かれる。富の神である財神は、これを手にした姿で表される。春節に財神を迎える5日目には、元宝の模造品が飾られ、紙の元宝が折られて供えられる。また来る年の富を願って元宝形の餃子が食べられる。</translation>
    </message>
    <message>
        <source>In China the horse stands for speed, perseverance and success, and the saying ma dao chenggong, success on the arrival of the horse, is a common wish for a quick achievement. It is the seventh animal of the Chinese zodiac. The galloping horses of Xu Beihong made it a favourite subject of modern Chinese painting, and a picture of galloping horses is a common gift for someone starting out in business.</source>
        <extracomment>The description of &quot;Horse&quot;.</extracomment>
        <translation>中国で馬は速さ、粘り強さ、成功を表し、「馬到成功」（馬が着けば成功する）という言葉は、速やかな達成を願う決まり文句である。馬は十二支の七番目の動物である。徐悲鴻の駆ける馬の絵によって、馬は近代中国絵画の人気の題材となり、駆ける馬の絵は商売を始める人への定番の贈り物である。</translation>
    </message>
    <message>
        <source>Jade, yu, has been carved in China since Neolithic times, and the Book of Rites has Confucius compare its qualities to the virtues of a gentleman. It stands for purity, nobility and long life, and Han princes were buried in suits of jade plates. A jade bangle or pendant is still a favourite gift, and many believe it protects its wearer, even breaking in their place when misfortune strikes. </source>
        <extracomment>The description of &quot;Jade&quot;.</extracomment>
        <translation>翡翠、すなわち玉（ユー）は新石器時代から中国で彫られてきた。『礼記』では孔子がその性質を君子の徳にたとえている。玉は純潔、高貴、長寿を表し、漢の王侯は玉片を綴った衣に包まれて葬られた。玉の腕輪やペンダントは今も人気の贈り物で、身につける人を守り、災いが降りかかると身代わりに割れるとさえ信じる人は多い。</translation>
    </message>
    <message>
        <source>The magpie is the bird of joy in China, where its name, xique, begins with the character for happiness. A magpie chattering near the house is said to announce good news or guests. In the legend of the Cowherd and the Weaver Girl, magpies form a bridge across the Milky Way so the lovers can meet on the seventh night of the seventh month, and a magpie on a plum branch is a wish for happiness.</source>
        <extracomment>The description of &quot;Magpie&quot;.</extracomment>
        <translation>中国ではカササギは喜びの鳥で、その名「喜鵲」（シーチュエ）は「喜」の字で始まる。家の近くでカササギが鳴くと、吉報や来客の知らせといわれる。牽牛と織女の伝説では、七月七日の夜に恋人たちが会えるよう、カササギが天の川に橋を架ける。梅の枝にとまるカササギの絵は、喜びを願うものである。</translation>
    </message>
    <message>
        <source>The orchid is one of the Four Gentlemen of Chinese painting, with the plum, bamboo and chrysanthemum, and stands for refinement, integrity and quiet virtue. A saying attributed to Confucius likens a person of noble character to an orchid that keeps its fragrance even when it grows unseen in a deep forest. A flowering orchid is a favourite gift at the Lunar New Year as a sign of elegance and prosperity. </source>
        <extracomment>The description of &quot;Orchid&quot;.</extracomment>
        <translation>蘭は梅・竹・菊とともに中国絵画の「四君子」の一つで、気品、高潔、控えめな徳を表す。孔子の言葉とされる一節は、高潔な人柄の人を、深い森で人知れず咲いても香りを失わない蘭にたとえる。花をつけた蘭は、優雅さと繁栄のしるしとして旧正月の人気の贈り物である。</translation>
    </message>
    <message>
        <source>Said to appear only in times of peace and good government, the fenghuang, or Chinese phoenix, is a mythical bird that, unlike the phoenix of the West, is not reborn from fire. As the emblem of the empress it was paired with the dragon of the emperor, and the dragon and phoenix together remain a symbol of a happy marriage, shown on wedding decorations to wish the couple harmony.</source>
        <extracomment>The description of &quot;Phoenix&quot;.</extracomment>
        <translation>太平で政治がよく治まった時代にだけ現れるといわれる鳳凰（フォンファン）は、中国の神話上の鳥で、西洋のフェニックスとは違い、火の中から生まれ変わることはない。皇后の象徴として皇帝の龍と対にされ、龍と鳳凰の組み合わせは今も幸せな結婚の象徴として、夫婦の和合を願って婚礼の飾りに用いられる。</translation>
    </message>
    <message>
        <source>Sitting on a heap of coins with one more in its mouth, the three-legged toad, Jin Chan, is a popular Chinese charm for wealth. Legend says it was tamed by the Taoist immortal Liu Hai, who lured it out of a well with a string of gold coins. Feng shui places it near the entrance facing into the room, so that it brings money in rather than out.</source>
        <extracomment>The description of &quot;Three Legged Toad&quot;.</extracomment>
        <translation>硬貨の山に座り、口にもう一枚をくわえた三本足のヒキガエル、金蟾（ジンチャン）は、中国で人気の金運のお守りである。伝説では道教の仙人・劉海が金貨をつないだ紐で井戸からおびき出し、手なずけたという。風水では入口近くに部屋の内側へ向けて置き、お金が出ていかず入ってくるようにする。</translation>
    </message>
    <message>
        <source>The tortoise is one of the Four Benevolent Animals of Chinese lore, with the dragon, phoenix and qilin, and stands for longevity, endurance and stability. In myth the goddess Nuwa used the legs of a great turtle to prop up the sky, and the Black Tortoise guards the north. Its shell was used for divination under the Shang, and a tortoise figure is still kept at home as a wish for support and long life. </source>
        <extracomment>The description of &quot;Tortoise&quot;.</extracomment>
        <translation>亀は龍・鳳凰・麒麟とともに中国の伝承の「四霊」の一つで、長寿、忍耐、安定を表す。神話では女神・女媧が大亀の脚で天を支え、玄武が北方を守る。殷代には甲羅が占いに用いられ、今も後ろ盾と長寿を願って亀の置物が家に置かれる。</translation>
    </message>
    <message>
        <source>The wealth ship is a model sailing junk laden with gold ingots, coins and gems, the image of a merchant ship coming home with its riches. Feng shui sets it near the front door with its bow pointing into the home, so that the ship is seen to sail in and unload its cargo of prosperity, and it is a common gift for the opening of a new business.</source>
        <extracomment>The description of &quot;Wealth Ship&quot;.</extracomment>
        <translation>宝船は金の元宝や硬貨、宝石を満載したジャンク船の模型で、財宝を積んで帰港する商船をかたどったものである。風水では玄関近くに船首を家の内側へ向けて置き、船が入港して繁栄という積み荷を降ろすように見立てる。新しい商売の開業祝いの定番の贈り物でもある。</translation>
    </message>
    <message>
        <source>The yin yang symbol, the taijitu, shows two interlocking halves, one dark and one light, each holding a dot of the other. Yin is the dark, cool, receptive side and yang the bright, warm, active side, and neither exists without the other. In Taoist thought and traditional Chinese medicine balance between them means health and harmony, and the sign is worn as a reminder of that balance.</source>
        <extracomment>The description of &quot;Yin Yang&quot;.</extracomment>
        <translation>陰陽の記号である太極図は、暗い半分と明るい半分が組み合わさり、それぞれが相手の色の点を抱いた形をしている。陰は暗く冷たく受容的な側、陽は明るく温かく能動的な側で、どちらも他方なしには存在しない。道教思想や中国伝統医学では両者の均衡が健康と調和を意味し、その均衡を忘れないためにこの印が身につけられる。</translation>
    </message>
    <message>
        <source>Bamboo</source>
        <translation>竹</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>コウモリ</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>蝶</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>カニ</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>鶴</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>龍</translation>
    </message>
    <message>
        <source>Fu Symbol</source>
        <translation>福の字</translation>
    </message>
    <message>
        <source>Gold Fish</source>
        <translation>金魚</translation>
    </message>
    <message>
        <source>Gold Ingots</source>
        <translation>金の元宝</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>馬</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>翡翠</translation>
    </message>
    <message>
        <source>Magpie</source>
        <translation>カササギ</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>蘭</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>鳳凰</translation>
    </message>
    <message>
        <source>Three Legged Toad</source>
        <translation>三本足のヒキガエル</translation>
    </message>
    <message>
        <source>Tortoise</source>
        <translation>亀</translation>
    </message>
    <message>
        <source>Wealth Ship</source>
        <translation>宝船</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>陰陽</translation>
    </message>
</context>
<context>
    <name>EgyptianSymbols</name>
    <message>
        <source>Ancient Egypt had no angels in the later Jewish, Christian and Islamic sense, but its art is full of winged protectors. Isis, Nephthys and Maat were shown with outstretched wings sheltering the king or the dead, and the ba, a part of the soul, was drawn as a human-headed bird. Small faience amulets of a kneeling goddess, Isis or the sky goddess Nut, with her wings spread wide were sewn onto mummy wrappings to guard the dead.</source>
        <extracomment>The description of &quot;Angel&quot;.</extracomment>
        <translation>古代エジプトには後のユダヤ教・キリスト教・イスラム教でいう天使はいなかったが、その美術には翼をもつ守護者があふれている。イシス、ネフティス、マアトは翼を広げて王や死者を守る姿で描かれ、魂の一部であるバーは人頭の鳥として描かれた。翼を大きく広げてひざまずく女神、イシスや天空の女神ヌトをかたどったファイアンスの小さな護符は、死者を守るためミイラの包帯に縫い付けられた。</translation>
    </message>
    <message>
        <source>The ankh is the ancient Egyptian hieroglyph for life, a cross topped with a loop. Gods are often shown holding it to the nose of the king to give him the breath of life, and it appears in royal names such as Tutankhamun, the living image of Amun. Worn as an amulet and placed in tombs, it promised life, health and protection, and it remains one of the best-known signs of Egypt. </source>
        <extracomment>The description of &quot;Ankh&quot;.</extracomment>
        <translation>アンクは「生命」を表す古代エジプトのヒエログリフで、輪を頂いた十字の形をしている。神々が王の鼻にこれを差し出し、生命の息吹を与える姿がよく描かれ、「アメンの生ける似姿」を意味するツタンカーメンのような王名にも現れる。護符として身につけられ墓にも納められて、生命、健康、守護を約束した。今もエジプトの印のうち最もよく知られたものの一つである。</translation>
    </message>
    <message>
        <source>The caduceus is the herald&apos;s staff of the Greek god Hermes, a rod twined by two snakes, often with wings. Greeks had equated Hermes with Thoth, the ibis-headed Egyptian god of wisdom and writing, by the time Herodotus wrote in the fifth century BC, and in Roman Alexandria the staff was held by Hermanubis, a blend of Hermes and Anubis. A sign of trade, safe travel and good luck, it is often confused with the one-snake rod of Asclepius.</source>
        <extracomment>The description of &quot;Caduceus&quot;.</extracomment>
        <translation>カドゥケウスはギリシアの神ヘルメスが持つ伝令の杖で、2匹の蛇が巻きつき、しばしば翼がついている。紀元前5世紀にヘロドトスが著述する頃には、ギリシア人はヘルメスを、トキの頭をもつエジプトの知恵と書記の神トトと同一視しており、ローマ時代のアレクサンドリアでは、ヘルメスとアヌビスが融合したヘルマヌビスがこの杖を持っていた。交易、旅の安全、幸運のしるしで、1匹の蛇が巻きつくアスクレピオスの杖としばしば混同される。</translation>
    </message>
    <message>
        <source>Elephants roamed the Nile lands in prehistoric times and appear in Egyptian rock art and on early pottery, and the island of Elephantine at Aswan was called Abu, elephant, perhaps for the ivory trade that passed through it. Ivory was carved into combs, amulets and figurines. The elephant charm with its trunk raised for luck, though, is modern charm lore with nothing Egyptian in it.</source>
        <extracomment>The description of &quot;Elephant&quot;.</extracomment>
        <translation>先史時代のナイル流域には象が歩き回っており、エジプトの岩絵や初期の土器にも登場する。アスワンのエレファンティネ島は「象」を意味するアブと呼ばれたが、これは島を経由した象牙交易のためかもしれない。象牙は櫛や護符、小像に彫られた。ただし、幸運を呼ぶため鼻を上げた象のお守りは現代のお守りの言い伝えで、エジプト的な要素はまったくない。</translation>
    </message>
    <message>
        <source>Among the most common amulets of ancient Egypt was the Eye of Horus, or wedjat, a sign of protection, royal power and good health. In myth Horus lost his left eye in his battle with Seth for the throne of Osiris, and Thoth, or in some versions Hathor, restored and healed it, so the eye came to stand for healing and wholeness. The living wore it, and it was placed with mummies to protect them.</source>
        <extracomment>The description of &quot;Eye of Horus&quot;.</extracomment>
        <translation>古代エジプトで最もありふれた護符の一つがホルスの目、ウジャトで、守護、王権、健康の印であった。神話では、ホルスはオシリスの王位をめぐるセトとの戦いで左目を失い、トト、あるいは異伝ではハトホルがそれを元に戻して癒したため、この目は癒やしと完全性を表すようになった。生者が身につけたほか、ミイラを守るためにミイラとともに納められた。</translation>
    </message>
    <message>
        <source>Isis was one of the great goddesses of ancient Egypt, the wife of Osiris and the mother of Horus. After Seth killed Osiris she gathered his body and by her magic revived him long enough to conceive Horus, whom she hid and raised in the marshes of the Delta. Revered as mother, healer and mistress of magic, she was asked for protection, and her knot amulet, the tyet, guarded the dead.</source>
        <extracomment>The description of &quot;Isis&quot;.</extracomment>
        <translation>イシスは古代エジプトの偉大な女神の一人で、オシリスの妻、ホルスの母である。セトがオシリスを殺すと、イシスはその遺体を集め、魔術で一時よみがえらせてホルスを身ごもり、デルタ地帯の沼地でホルスを隠して育てた。母、癒やし手、魔術の女主人として崇められ、人々はイシスに守護を願った。その結び目の護符ティトは死者を守った。</translation>
    </message>
    <message>
        <source>The blue water lily of the Nile, seshen to the Egyptians and usually called the lotus, opens its flowers in the morning and closes them later in the day. It therefore stood for the sun, creation and rebirth, and in one creation myth the young sun god rose from a lotus on the primeval waters. The flower was offered to the gods and carved on temple columns, and lotus amulets of faience or carnelian wished their owners rebirth and renewed life</source>
        <extracomment>The description of &quot;Lotus Flower&quot;.</extracomment>
        <translation>ナイルの青い睡蓮は、エジプト人にはセシェンと呼ばれ、一般にはロータス（蓮）と呼ばれる。朝に花を開き、その日のうちに閉じる。そのため太陽、創造、再生を表し、ある創世神話では幼い太陽神が原初の水に浮かぶ蓮から現れた。花は神々に供えられ、神殿の柱に刻まれた。ファイアンスや紅玉髄の蓮の護符は、持ち主の再生と新たな命を願うものであった。</translation>
    </message>
    <message>
        <source>The scarab beetle rolls balls of dung across the ground, and the Egyptians saw in it an image of the god Khepri pushing the sun across the sky each morning. Young beetles seemed to rise from the earth on their own, so the scarab became a symbol of creation, renewal and rebirth. Scarab amulets were worn for luck and protection, and heart scarabs were laid over the hearts of mummies. </source>
        <extracomment>The description of &quot;Scarab&quot;.</extracomment>
        <translation>スカラベは糞の玉を地面で転がす甲虫で、エジプト人はその姿に、毎朝太陽を押して空を渡らせるケプリ神の姿を見た。若い甲虫はひとりでに地中から現れるように見えたため、スカラベは創造、新生、再生の象徴となった。スカラベの護符は幸運と守護のために身につけられ、心臓スカラベはミイラの心臓の上に置かれた。</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>天使</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>アンク</translation>
    </message>
    <message>
        <source>Caduceus</source>
        <translation>カドゥケウス</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>象</translation>
    </message>
    <message>
        <source>Eye of Horus</source>
        <translation>ホルスの目</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>イシス</translation>
    </message>
    <message>
        <source>Lotus Flower</source>
        <translation>蓮の花</translation>
    </message>
    <message>
        <source>Scarab</source>
        <translation>スカラベ</translation>
    </message>
</context>
<context>
    <name>EnglishSymbols</name>
    <message>
        <source>Keys have long stood for power, knowledge and access: in Christian art Saint Peter holds the keys of heaven, and a ceremonial key to a city is given as an honour. In Britain a key was the traditional gift for a twenty-first birthday, when the young adult got the key of the door. Today three keys worn together are sold as a charm for health, wealth and love.</source>
        <extracomment>The description of &quot;3 Keys&quot;.</extracomment>
        <translation>鍵は古くから力、知識、そして入る権利を表してきた。キリスト教美術では聖ペテロが天国の鍵を持ち、名誉のしるしとして儀礼用の「都市の鍵」が贈られる。英国では21歳の誕生日には鍵を贈るのが伝統で、この日、成人した若者は「家の鍵」を手にした。今日では、3本の鍵を一緒に身につけるお守りが、健康、富、愛のために売られている。</translation>
    </message>
    <message>
        <source>The acorn is the seed of the oak, a tree sacred to the Norse god Thor and thought to attract lightning. Keeping an acorn on a windowsill was said to protect a house from lightning, a custom sometimes given as the reason for the acorn-shaped pulls on old window blinds. Because a mighty oak grows from a small seed, an acorn in the pocket is carried for luck, long life and youthful vigour. </source>
        <extracomment>The description of &quot;Acorn&quot;.</extracomment>
        <translation>どんぐりはオークの実である。オークは北欧の神トールの聖木で、雷を引き寄せると考えられていた。窓辺にどんぐりを置くと家を雷から守るといわれ、古いブラインドの引き紐の先がどんぐり形なのはこの習わしのためだと説明されることもある。小さな実から大きなオークが育つことから、幸運、長寿、若々しい活力を願ってどんぐりをポケットに入れて持ち歩く。</translation>
    </message>
    <message>
        <source>Finding a coin, above all one lying heads up, is widely held to bring good luck, and an old rhyme promises a whole day of luck to anyone who picks up a penny. A silver sixpence was traditionally stirred into the Christmas pudding or put in the shoe of a bride, as the old bridal verse of something old and something new asks, and bent or holed coins were kept as charms against misfortune.</source>
        <extracomment>The description of &quot;Coin&quot;.</extracomment>
        <translation>硬貨を見つけること、とりわけ表を上にした硬貨を見つけることは幸運を呼ぶと広く信じられ、古くからの唄は1ペニーを拾った人に一日じゅうの幸運を約束する。昔から6ペンス銀貨をクリスマス・プディングに混ぜ込んだり、「何か古いもの、何か新しいもの」という花嫁にまつわる古い歌にならって花嫁の靴に入れたりした。曲がった硬貨や穴の開いた硬貨は、災難よけのお守りとして取っておかれた。</translation>
    </message>
    <message>
        <source>Four-leafed clovers are believed to be very lucky for their rarity.       Most clover leaves have three leaflets, and only about one leaf in 5,000 to 10,000 grows a fourth. By tradition the four leaves stand for faith, hope, love and luck. Saint Patrick&apos;s use of the shamrock to explain the Holy Trinity, a story first recorded in 1726, concerns the ordinary three-leaved kind.</source>
        <extracomment>The description of &quot;Four Leaf Clover&quot;.</extracomment>
        <translation>四つ葉のクローバーは、珍しいことからとても幸運だと信じられている。クローバーの葉の大半は3枚の小葉からなり、4枚目の小葉をつけるのは5,000～10,000枚に1枚ほどにすぎない。伝統的に4枚の葉は信仰、希望、愛、幸運を表す。聖パトリックがシャムロックを使って三位一体を説いたという話は1726年に初めて記録されたが、これは普通の三つ葉のものについての話である。</translation>
    </message>
    <message>
        <source>A horseshoe nailed over a door is one of the oldest English good luck charms. Iron was believed to repel witches and evil spirits, and legend says Saint Dunstan, a monk skilled at the forge who became Archbishop of Canterbury, nailed a shoe to the hoof of the Devil and freed him only on his promise never to enter a house with a horseshoe above the door. Hung points up, it is said to hold the luck in. </source>
        <extracomment>The description of &quot;Horseshoe&quot;.</extracomment>
        <translation>扉の上に打ちつけた蹄鉄は、英国最古の幸運のお守りの一つである。鉄は魔女や悪霊を退けると信じられていた。伝説によれば、鍛冶の腕に優れ、のちにカンタベリー大司教となった修道士の聖ダンスタンが悪魔のひづめに蹄鉄を打ちつけ、扉の上に蹄鉄のある家には決して入らないと約束させてようやく解放したという。先を上に向けて掛けると、幸運をためておけるといわれる。</translation>
    </message>
    <message>
        <source>Called the ladybird in Britain, the ladybug is a small spotted beetle named after the Virgin Mary, Our Lady, to whom farmers are said to have prayed for help against pests. These beetles eat aphids, so their arrival was welcome. A ladybird that lands on someone is thought to bring luck and killing one bad luck, and the number of its spots was once said to foretell how many happy months lay ahead.</source>
        <extracomment>The description of &quot;Ladybug&quot;.</extracomment>
        <translation>英国ではレディバードと呼ばれるテントウムシ（レディバグ）は、斑点のある小さな甲虫で、聖母マリア（アワー・レディ）にちなんで名づけられた。農民が害虫からの助けを聖母に祈ったからだという。テントウムシはアブラムシを食べるため、その到来は歓迎された。テントウムシが体にとまると幸運が、殺すと不運が訪れると考えられ、かつては斑点の数がこの先の幸せな月の数を予言するといわれた。</translation>
    </message>
    <message>
        <source>Old shoes and boots were long thought to carry good luck and to keep away evil. Worn single shoes have been found hidden in the walls and chimneys of many old English houses, apparently to protect the home. Throwing an old shoe after a newly married couple, or tying old boots to their carriage, was a customary wish for good fortune and many children in their marriage.</source>
        <extracomment>The description of &quot;Old Boot&quot;.</extracomment>
        <translation>古い靴やブーツは幸運を運び、悪を遠ざけると長らく考えられてきた。英国の古い家の多くでは、履き古した靴が片方だけ壁や煙突の中に隠されているのが見つかっており、どうやら家を守るためだったらしい。新婚夫婦の後ろから古靴を投げたり、馬車に古いブーツを結びつけたりするのは、幸運と子宝を願う習わしであった。</translation>
    </message>
    <message>
        <source>The pig has long been a sign of luck and plenty in Europe, since a household that kept a pig had meat for the winter. In Germany marzipan pigs are given for luck at the New Year, and the piggy bank carries the same wish for savings that grow fat. In fishing villages of north-east Scotland and Yorkshire, by contrast, the word pig was not spoken at sea, and the animal was called curly tail, grunter or some other name instead.  </source>
        <extracomment>The description of &quot;Pig&quot;.</extracomment>
        <translation>ヨーロッパでは豚は古くから幸運と豊かさのしるしである。豚を飼う家は冬の間の肉に困らなかったからである。ドイツでは新年に幸運を願ってマジパンの豚を贈り、豚の貯金箱にも、貯金が太るようにという同じ願いが込められている。一方、スコットランド北東部やヨークシャーの漁村では、海の上で「豚」という言葉を口にせず、「巻き尾」「ぶうぶう」など別の名で呼んだ。</translation>
    </message>
    <message>
        <source>A rabbit&apos;s foot is carried as a charm in many parts of Europe and North America. Rabbits and hares were linked with spring and fertility because of their many young, and in folklore the left hind foot was held to be the luckiest. The charm spread widely in the United States through the African American folk magic tradition known as hoodoo, and it is still sold on key rings.</source>
        <extracomment>The description of &quot;Rabbit&apos;s Foot&quot;.</extracomment>
        <translation>ウサギの足はヨーロッパや北米の多くの地域でお守りとして持ち歩かれる。ウサギやノウサギは子をたくさん産むことから春や多産と結びつけられ、民間伝承では左の後ろ足が最も幸運とされた。このお守りは、アフリカ系アメリカ人の民間呪術の伝統であるフードゥーを通じて米国で広く普及し、今もキーホルダーとして売られている。</translation>
    </message>
    <message>
        <source>Pictured as a white horse with a single spiralled horn, the unicorn stands for purity, grace and strength. Medieval writers held that its horn could detect and neutralise poison, and narwhal tusks were sold in Europe as unicorn horns. It is the emblem of Scotland and supports the royal coat of arms of the United Kingdom beside the lion of England.</source>
        <extracomment>The description of &quot;Unicorn&quot;.</extracomment>
        <translation>らせん状の一本角をもつ白い馬として描かれるユニコーンは、純潔、優雅、力を表す。中世の著述家は、その角が毒を見抜いて無効にすると考え、ヨーロッパではイッカクの牙がユニコーンの角として売られた。スコットランドの象徴であり、イングランドのライオンと並んで英国王室の紋章を支えている。</translation>
    </message>
    <message>
        <source>A bird&apos;s wishbone, the furcula, is formed where its two collarbones join. By an old custom two people each take one end of the dried bone of a chicken or turkey and pull until it breaks, and the one left holding the larger piece makes a wish. The custom is often traced, on slight evidence, to Etruscan and Roman bird divination, and in English-speaking homes it follows the Christmas or Thanksgiving meal. </source>
        <extracomment>The description of &quot;Wishbone&quot;.</extracomment>
        <translation>鳥のウィッシュボーン、すなわち叉骨は、左右の鎖骨がつながってできた骨である。古い習わしでは、乾かした鶏や七面鳥のこの骨の両端を二人が持って折れるまで引き、大きいほうを手にした人が願い事をする。この習わしはエトルリアやローマの鳥占いに由来するとよくいわれるが根拠は乏しい。英語圏の家庭ではクリスマスや感謝祭の食事の後に行われる。</translation>
    </message>
    <message>
        <source>Back In many pagan traditions, the tree was considered as a symbol of life, immortality, fertility, growth and prosperity. One popular explanation of the saying touch wood, or knock on wood, is that people once touched trees to call on the protective spirits thought to live in them, and the phrase is still used to keep a boast or a hope from bringing bad luck.</source>
        <extracomment>The description of &quot;Wood&quot;.</extracomment>
        <translation>古来、多くの異教の伝統で、木は生命、不死、豊穣、成長、繁栄の象徴とされた。「タッチ・ウッド」あるいは「ノック・オン・ウッド」（木に触れる、木をたたく）という言い回しについての通説の一つは、かつて人々が木に宿ると考えられた守り神を呼ぶために木に触れたというもので、この言い回しは今も、自慢や願いが不運を招かないよう使われる。</translation>
    </message>
    <message>
        <source>3 Keys</source>
        <translation>3本の鍵</translation>
    </message>
    <message>
        <source>Acorn</source>
        <translation>どんぐり</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>硬貨</translation>
    </message>
    <message>
        <source>Four Leaf Clover</source>
        <translation>四つ葉のクローバー</translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation>蹄鉄</translation>
    </message>
    <message>
        <source>Ladybug</source>
        <translation>テントウムシ</translation>
    </message>
    <message>
        <source>Old Boot</source>
        <translation>古いブーツ</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>豚</translation>
    </message>
    <message>
        <source>Rabbit&apos;s Foot</source>
        <translation>ウサギの足</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>ユニコーン</translation>
    </message>
    <message>
        <source>Wishbone</source>
        <translation>ウィッシュボーン</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Your Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>あなたのお名前</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>あなたのメールアドレス</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Stands in the refer-a-friend form&apos;s (hidden) message box while it is empty; sent as the message when left so.</extracomment>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>ご友人のお名前</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>ご友人のメールアドレス</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>友人に紹介</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>今すぐ友人に紹介(&amp;N)</translation>
    </message>
    <message>
        <source>Download Velmoraware</source>
        <translation>Velmorawareをダウンロード</translation>
    </message>
    <message>
        <source>Enjoyed QV Orbalin? It belongs to a large family of Velmoraware programs on astrology, psychic readings, tarot, numerology and the occult, every one of them simple, fun and informative. Try them for yourself, and share the experience with your friends and family.</source>
        <translation>QV Orbalinはお楽しみいただけましたか？&#x3000;QV Orbalinは、占星術、霊視、タロット、数秘術、オカルトを扱うVelmorawareの大きなプログラムファミリーの一員で、どれもシンプルで楽しく、役に立つものばかりです。ぜひご自身でお試しいただき、その体験をご友人やご家族と分かち合ってください。</translation>
    </message>
    <message>
        <source>Click Here To Visit Velmoraware</source>
        <translation>ここをクリックしてVelmorawareへ</translation>
    </message>
    <message>
        <source>Programs of the Velmoraware family, like this one, can only be made and kept up with your support. The best support is to visit our discussion board at %1 regularly and join in its discussions and other activities.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>このプログラムを含むVelmorawareのプログラムは、皆様のご支援があってこそ制作・維持できます。一番のご支援は、%1の掲示板を定期的に訪れ、議論などの活動に参加していただくことです。</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. Without your regular visits we cannot support and maintain these programs.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1を定期的に訪れ、議論や活動に参加して応援してください。皆様の定期的なご訪問がなければ、これらのプログラムをサポート・維持していくことはできません。</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on occult and spiritual topics. Please visit it regularly to help us develop and maintain this program.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1は、オカルトやスピリチュアルな話題を扱う無料のオンライン掲示板です。このプログラムの開発と維持のため、定期的にご訪問ください。</translation>
    </message>
    <message>
        <source>%1 needs your help: your regular visits and your part in its discussions and activities help us maintain this program and develop more programs of the family.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1には皆様のご協力が必要です。定期的なご訪問と議論や活動へのご参加が、このプログラムの維持と、同じファミリーの新しいプログラムの開発を支えます。</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>The large button-like box of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>今すぐ%1へ！</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>あなたの名前</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>あなたのメールアドレス</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>あなたのメッセージ</translation>
    </message>
    <message>
        <source>Your friend&apos;s name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>ご友人の名前</translation>
    </message>
    <message>
        <source>Your friend&apos;s e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>ご友人のメールアドレス</translation>
    </message>
</context>
<context>
    <name>IndianSymbols</name>
    <message>
        <source>Hindus, Buddhists and Jains all hold the syllable Aum, also written Om, to be sacred. The Mandukya Upanishad reads its three sounds A, U and M as waking, dreaming and deep sleep, and the silence after them as a fourth state beyond all three. Chanted at the start of prayers and rites, it is also written at the head of letters and over doorways, where its sign invites blessing. </source>
        <extracomment>The description of &quot;Aum&quot;.</extracomment>
        <translation>ヒンドゥー教徒、仏教徒、ジャイナ教徒はいずれも、オームとも書かれる音節アウムを神聖視する。『マーンドゥーキヤ・ウパニシャッド』はその三つの音A・U・Mを覚醒・夢・熟睡と読み解き、それに続く沈黙を三つすべてを超えた第四の状態とする。祈りや儀礼の始めに唱えられるほか、手紙の冒頭や戸口の上にも記され、その印が祝福を招く。</translation>
    </message>
    <message>
        <source>A devotee entering a Hindu temple rings a bell, the ghanta, and it rings again during aarti, the waving of lamps before the deity. Its clear sound is said to call the attention of the god, to focus the mind of the worshipper and to drive away evil spirits. Many household shrines therefore keep a small brass bell that is rung at every puja, a sign of auspicious beginnings. </source>
        <extracomment>The description of &quot;Bell&quot;.</extracomment>
        <translation>ヒンドゥー寺院に入る信者は鐘（ガンター）を鳴らし、神前で灯明を振るアールティの間にも鐘は再び鳴る。その澄んだ音は神の注意を引き、礼拝者の心を集中させ、悪霊を追い払うとされる。そのため多くの家庭の祭壇には、プージャーのたびに鳴らす小さな真鍮の鐘が置かれている。その鐘は吉祥な始まりのしるしである。</translation>
    </message>
    <message>
        <source>Heart-shaped and glossy, the leaf of the betel vine, Piper betle, is offered to the gods in Hindu puja and appears in nearly every auspicious ceremony in India, from weddings to housewarmings. Betel leaves with areca nut are traditionally given to guests as a mark of respect and hospitality, and a fresh green leaf carries a wish for freshness and prosperity.</source>
        <extracomment>The description of &quot;Betel Leaf (Paan)&quot;.</extracomment>
        <translation>ハート形でつややかな、つる植物キンマ（Piper betle）の葉は、ヒンドゥー教のプージャーで神々に供えられ、結婚式から新居祝いまで、インドのほぼすべての吉事の儀式に登場する。ビンロウの実を添えたキンマの葉を敬意ともてなしのしるしとして客に贈るのが習わしで、みずみずしい緑の葉には清新さと繁栄への願いが込められている。</translation>
    </message>
    <message>
        <source>Worn on the forehead between the eyebrows, where yogic tradition places the ajna chakra or third eye, the bindi takes its name from the Sanskrit bindu, a point or drop. In much of northern India a red bindi of kumkum marks a married woman, while in the south girls have long worn one too. It is believed to sharpen concentration and to guard against the evil eye, and today it is also worn simply as an ornament.</source>
        <extracomment>The description of &quot;Bindi or Dot&quot;.</extracomment>
        <translation>ヨーガの伝統でアージュニャー・チャクラ、すなわち第三の目があるとされる眉間の額につけるビンディは、点やしずくを意味するサンスクリット語ビンドゥに名を由来する。北インドの多くの地域ではクムクムの赤いビンディが既婚女性の印だが、南インドでは昔から少女もつけてきた。集中力を高め、邪視から身を守るとされ、今日では単なる装飾としてもつけられる。</translation>
    </message>
    <message>
        <source>Called shriphala, the fruit of the goddess Shri, the coconut is offered in Hindu temples and broken at the start of new ventures, from opening a shop to buying a new vehicle. Its hard shell is likened to the ego that must be broken to reveal the pure white kernel within, and a whole coconut crowning a water-filled kalash pot stands for abundance and the favour of Lakshmi. </source>
        <extracomment>The description of &quot;Coconut&quot;.</extracomment>
        <translation>女神シュリーの果実を意味するシュリーパラと呼ばれるココナッツは、ヒンドゥー寺院に供えられ、店の開業から新しい車の購入まで、新たな門出に際して割られる。硬い殻は、内にある純白の果肉を現すために砕かねばならない自我にたとえられ、水を満たしたカラシャ壺の上に丸ごとのココナッツを載せたものは、豊かさとラクシュミーの恩寵を表す。</translation>
    </message>
    <message>
        <source>The shankh is the shell of a large sea snail, and a rare shell that coils to the right is especially prized. The god Vishnu holds the conch Panchajanya in one of his hands, and its sound is likened to the sacred syllable Om. Blowing a conch at the start of rituals and festivals is believed to banish evil and announce good fortune, and keeping one at home is said to win the favour of Lakshmi.</source>
        <extracomment>The description of &quot;Conch shells (Shankh)&quot;.</extracomment>
        <translation>シャンカは大型の海の巻貝の殻で、右巻きの珍しい殻はことに珍重される。ヴィシュヌ神は手の一つにほら貝パーンチャジャニヤを持ち、その音は聖音オームになぞらえられる。儀礼や祭りの始めにほら貝を吹くと悪を払い幸運を告げるとされ、家に置けばラクシュミーの恩寵が得られるという。</translation>
    </message>
    <message>
        <source>Every evening in many Hindu homes a diya is lit: a small clay lamp filled with ghee or oil and burning on a cotton wick. Its flame stands for knowledge driving away the darkness of ignorance. At Diwali, the festival of lights, rows of diyas are set out in houses, shops and streets to welcome Lakshmi, the goddess of wealth. </source>
        <extracomment>The description of &quot;Lamp&quot;.</extracomment>
        <translation>多くのヒンドゥー教徒の家では毎晩ディヤが灯される。ギーや油を満たし、綿の芯で燃やす小さな素焼きのランプである。その炎は、無知の闇を払う知識を表す。光の祭りディーワーリーには、富の女神ラクシュミーを迎えるため、家々や商店、通りにディヤがずらりと並べられる。</translation>
    </message>
    <message>
        <source>In modern Vastu practice, small pyramids of copper, brass or crystal are sold in the belief that they correct faults in the layout of a home and gather positive energy, an idea owing much to the pyramid power craze of the twentieth century. India&apos;s own pyramids are the towers of its temples, such as the stepped vimana of the Brihadeeswarar temple at Thanjavur, rising tier upon tier toward the divine.</source>
        <extracomment>The description of &quot;Pyramid&quot;.</extracomment>
        <translation>現代のヴァーストゥの実践では、銅や真鍮、水晶の小さなピラミッドが、住まいの間取りの欠陥を正し、ポジティブなエネルギーを集めるとして売られている。この考えは20世紀のピラミッド・パワー・ブームに負うところが大きい。インド自身のピラミッドは寺院の塔であり、タンジャーヴールのブリハディーシュヴァラ寺院の階段状のヴィマーナのように、神に向かって層を重ねてそびえ立つ。</translation>
    </message>
    <message>
        <source>Rudraksha beads are the dried stones of the fruit of Elaeocarpus trees, which grow from the foothills of the Himalaya to Southeast Asia. The name means eye of Rudra, a form of Shiva, and legend says the first trees grew from tears that Shiva shed. Strung into malas for counting prayers and sorted by the number of faces, or mukhi, on the seed, they are worn to calm the mind and protect the wearer.</source>
        <extracomment>The description of &quot;Rudraksha&quot;.</extracomment>
        <translation>ルドラークシャの数珠玉は、ヒマラヤ山麓から東南アジアにかけて生育するホルトノキ属の木の果実の核を乾かしたものである。名はシヴァの一形態ルドラの目を意味し、伝説では最初の木はシヴァが流した涙から生えたという。祈りを数えるマーラー（数珠）に連ねられ、種の面（ムキ）の数で分類されて、心を静め身を守るために身につけられる。</translation>
    </message>
    <message>
        <source>Its name comes from the Sanskrit svastika, conducive to well-being, and the swastika is one of the oldest auspicious signs of India, already found on seals of the Indus Valley civilisation. Hindus and Jains draw it on thresholds, in account books and on wedding invitations, often in red, and Buddhist art sets it on the footprints of the Buddha. This ancient meaning long predates, and is distinct from, its appropriation by the Nazi party.</source>
        <extracomment>The description of &quot;Swastika&quot;.</extracomment>
        <translation>名はサンスクリット語で「幸福に資する」を意味するスヴァスティカに由来し、卍はインダス文明の印章にすでに見られる、インド最古の吉祥の印の一つである。ヒンドゥー教徒とジャイナ教徒は敷居や帳簿、結婚式の招待状に、しばしば赤で描き、仏教美術では仏足跡に記される。この古来の意味は、ナチ党による流用よりはるかに古く、それとは別のものである。</translation>
    </message>
    <message>
        <source>Hindus revere tulsi, or holy basil (Ocimum tenuiflorum), as an earthly form of the goddess Tulsi, beloved of Vishnu. Many homes grow it in a raised pot called a tulsi vrindavan in the courtyard, water it and walk around it every day, and its leaves are offered in the worship of Vishnu and Krishna. The plant is believed to purify the house it grows beside. </source>
        <extracomment>The description of &quot;Tulsi&quot;.</extracomment>
        <translation>ヒンドゥー教徒は、トゥルシー、すなわちホーリーバジル（Ocimum tenuiflorum）を、ヴィシュヌに愛された女神トゥルシーの地上での姿として崇める。多くの家では中庭でトゥルシー・ヴリンダーヴァンと呼ばれる高く据えた鉢で育て、毎日水をやってその周りを巡り、葉はヴィシュヌやクリシュナの礼拝に供えられる。この植物は、それが育つ家を清めると信じられている。</translation>
    </message>
    <message>
        <source>Time, order and righteous law are all bound up in the wheel, or chakra, an ancient Indian symbol. The first sermon of the Buddha is called setting in motion the wheel of dharma, and the 24-spoked Ashoka Chakra from the lion capital at Sarnath stands at the centre of the national flag of India. In Hindu art Vishnu carries the spinning discus Sudarshana Chakra as his weapon.</source>
        <extracomment>The description of &quot;Wheel&quot;.</extracomment>
        <translation>時間、秩序、正しい法はいずれも、古代インドの象徴である車輪、すなわちチャクラに結びついている。仏陀の最初の説法は「初転法輪」（法の輪を転じる）と呼ばれ、サールナートの獅子柱頭に由来する24本のスポークをもつアショーカ・チャクラはインド国旗の中央に据えられている。ヒンドゥー美術では、ヴィシュヌが回転する円盤スダルシャナ・チャクラを武器として携える。</translation>
    </message>
    <message>
        <source>Aum</source>
        <translation>オーム</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>鐘</translation>
    </message>
    <message>
        <source>Betel Leaf (Paan)</source>
        <translation>キンマの葉（パーン）</translation>
    </message>
    <message>
        <source>Bindi or Dot</source>
        <translation>ビンディ</translation>
    </message>
    <message>
        <source>Coconut</source>
        <translation>ココナッツ</translation>
    </message>
    <message>
        <source>Conch shells (Shankh)</source>
        <translation>ほら貝（シャンカ）</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>灯明</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>ピラミッド</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>ルドラークシャ</translation>
    </message>
    <message>
        <source>Swastika</source>
        <translation>卍（スワスティカ）</translation>
    </message>
    <message>
        <source>Tulsi</source>
        <translation>トゥルシー</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>車輪（チャクラ）</translation>
    </message>
</context>
<context>
    <name>JapaneseSymbols</name>
    <message>
        <source>Shops and restaurants across Japan keep a maneki-neko, or beckoning cat, by the door: a figurine of a seated cat with one paw raised in the Japanese gesture that calls someone in. A raised right paw is said to invite money and a raised left paw customers. One legend ties it to the Gotokuji temple in Tokyo, where a cat beckoned a passing lord inside just before a storm broke.</source>
        <extracomment>The description of &quot;Beckoning Cat&quot;.</extracomment>
        <translation>日本各地の商店や飲食店では、入口に招き猫を置いている。座った猫が、日本式の手招きのしぐさで片方の前足を上げた置物である。右手を上げた猫はお金を、左手を上げた猫は客を招くといわれる。ある伝説では東京の豪徳寺と結びつけられ、嵐が来る直前に猫が通りがかった殿様を寺の中へ招き入れたという。</translation>
    </message>
    <message>
        <source>The only goddess among the Seven Lucky Gods of Japan is Benten, or Benzaiten. She derives from the Hindu river goddess Sarasvati and is the patron of music, eloquence, learning, art and flowing water. She is shown playing the biwa, a Japanese lute, and is often enshrined on islands and beside ponds, as at Enoshima, where people pray to her for talent, beauty and wealth. </source>
        <extracomment>The description of &quot;Benten&quot;.</extracomment>
        <translation>日本の七福神のうち唯一の女神が弁天、すなわち弁財天である。ヒンドゥー教の川の女神サラスヴァティーに由来し、音楽、弁舌、学問、芸術、流れる水を司る。琵琶を弾く姿で表され、島や池のほとりに祀られることが多い。江の島などでは、人々が才能、美、富を祈る。</translation>
    </message>
    <message>
        <source>Clad in armour, with a spear in one hand and a small pagoda in the other, Bishamon, or Bishamonten, is the warrior among the Seven Lucky Gods. He derives from Vaisravana, the Buddhist guardian king of the north. He protects the righteous, punishes evildoers and guards the treasure of the Buddhist law, and he is prayed to for victory, protection and wealth.</source>
        <extracomment>The description of &quot;Bishamon&quot;.</extracomment>
        <translation>鎧をまとい、片手に槍、もう片手に小さな宝塔を持つ毘沙門、すなわち毘沙門天は、七福神の中の武神である。仏教で北方を守る天王ヴァイシュラヴァナに由来する。正しい者を守り、悪人を罰し、仏法の宝を守護する。勝利、守護、富を願う人々に信仰される。</translation>
    </message>
    <message>
        <source>Wealth, farming and the kitchen are the domain of Daikokuten, one of the Seven Lucky Gods. Derived from the Hindu Mahakala and merged with the native god Okuninushi, he is shown as a smiling, stout figure standing on two bales of rice, with a sack of treasures over his shoulder and a magic mallet that showers wealth on his worshippers. Rats, his messengers, often keep him company.</source>
        <extracomment>The description of &quot;Daikokuten&quot;.</extracomment>
        <translation>富、農業、台所を司るのが七福神の一柱、大黒天である。ヒンドゥー教のマハーカーラに由来し、日本古来の神である大国主と習合した。笑顔の恰幅のよい姿で二つの米俵の上に立ち、宝の袋を肩に担ぎ、信者に富を降らせる打ち出の小槌を持つ。使いであるネズミがしばしば傍らに控える。</translation>
    </message>
    <message>
        <source>The Daruma doll is a round, hollow papier-mache figure modelled on Bodhidharma, the legendary founder of Zen, who is said to have meditated so long that he lost the use of his limbs. Weighted at the bottom, it rights itself when knocked over, a symbol of perseverance. Its eyes are left blank: the owner paints in one eye when making a wish or setting a goal and the other when it is fulfilled.  </source>
        <extracomment>The description of &quot;Daruma Doll&quot;.</extracomment>
        <translation>だるまは、禅の伝説的な開祖、菩提達磨をかたどった、丸く中が空洞の張り子の人形である。菩提達磨は長く坐禅を続けたあまり手足が利かなくなったという。底に重りがあり、倒してもひとりでに起き上がるため、忍耐の象徴とされる。目は描かれておらず、持ち主は願いをかけたり目標を立てたりするときに片目を、かなったときにもう片方の目を描き入れる。</translation>
    </message>
    <message>
        <source>Ebisu is the god of fishermen, commerce and honest work, and the only one of the Seven Lucky Gods held to be native to Japan rather than drawn from India or China. He is shown as a cheerful, bearded man in a tall hat, holding a fishing rod and a red sea bream, tai, a fish whose name echoes medetai, joyous. Merchants honour him at the Toka Ebisu festival in January. </source>
        <extracomment>The description of &quot;Ebisu&quot;.</extracomment>
        <translation>恵比寿は漁師、商売、正直な働きの神で、七福神のうちインドや中国から来たのではなく日本固有とされる唯一の神である。高い烏帽子をかぶったひげのある陽気な男の姿で、釣り竿と赤い鯛を持つ。鯛は「めでたい」に通じる名の魚である。商人は1月の十日戎で恵比寿を祀る。</translation>
    </message>
    <message>
        <source>Fukurokuju is one of the Seven Lucky Gods, and his name joins the words for happiness (fuku), wealth (roku) and long life (ju). Thought to derive from a Taoist hermit of the Song dynasty and linked with the Chinese star god of longevity, he is shown as an old man with a very tall forehead, a staff and a scroll, often with a crane. He is prayed to for a long, prosperous life.</source>
        <extracomment>The description of &quot;Fukurokuju&quot;.</extracomment>
        <translation>福禄寿は七福神の一柱で、その名は幸福（福）、財（禄）、長寿（寿）を表す語を合わせたものである。宋代の道教の隠者に由来するとされ、中国の長寿の星神とも結びつけられる。非常に長い額の老人の姿で杖と巻物を持ち、鶴を伴うことも多い。長く豊かな人生を願う人々に信仰される。</translation>
    </message>
    <message>
        <source>He is the God of good luck, happiness and money. He also protects us from all evils and gives us a long life.</source>
        <extracomment>The description of &quot;Jurojin&quot;.</extracomment>
        <translation>幸運、幸福、金運の神である。また、あらゆる悪から私たちを守り、長寿を授けてくれる。</translation>
    </message>
    <message>
        <source>Known in Japan as Hotei, the Laughing Buddha is the cheerful, fat, bald monk among the Seven Lucky Gods. He is based on Budai, a wandering Chinese Chan monk of the tenth century who carried his few belongings in a cloth sack, and he came to be seen as a form of Maitreya, the Buddha to come. Rubbing his big belly is said to bring good luck, and he stands for contentment and plenty.</source>
        <extracomment>The description of &quot;Laughing Buddha&quot;.</extracomment>
        <translation>日本では布袋の名で知られる「笑う仏陀」は、七福神のうち陽気で太った禿頭の僧である。わずかな持ち物を布袋に入れて放浪した10世紀中国の禅僧、布袋（ブーダイ）がモデルで、やがて未来仏である弥勒の化身とみなされるようになった。大きな腹をなでると幸運が訪れるといわれ、満足と豊かさを表す。</translation>
    </message>
    <message>
        <source>He is said to be the god of food. He is also a symbol of good luck. They are considered to be symbols of fertility.</source>
        <extracomment>The description of &quot;Tanuki&quot;.</extracomment>
        <translation>食べ物の神といわれる。また、幸運の象徴でもある。狸は子孫繁栄の象徴とされている。</translation>
    </message>
    <message>
        <source>Beckoning Cat</source>
        <translation>招き猫</translation>
    </message>
    <message>
        <source>Benten</source>
        <translation>弁財天</translation>
    </message>
    <message>
        <source>Bishamon</source>
        <translation>毘沙門天</translation>
    </message>
    <message>
        <source>Daikokuten</source>
        <translation>大黒天</translation>
    </message>
    <message>
        <source>Daruma Doll</source>
        <translation>だるま</translation>
    </message>
    <message>
        <source>Ebisu</source>
        <translation>恵比寿</translation>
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
        <translation>布袋</translation>
    </message>
    <message>
        <source>Tanuki</source>
        <translation>狸</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find My Good luck Symbol</source>
        <translation>幸運のシンボルを見つける</translation>
    </message>
    <message>
        <source>Good Luck symbols are considered to be auspicious all over the world. Start your day with the good luck symbols in QV Orbalin. This can help you attain happiness and prosperity in your life.</source>
        <translation>幸運のシンボルは、世界中で縁起のよいものとされています。QV Orbalinの幸運のシンボルで一日を始めましょう。人生で幸福と繁栄を手にする助けとなるでしょう。</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Webサイトにアクセス(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The result window&apos;s Help menu; the main window&apos;s item reads &quot;Check for Software &amp;Update&quot;.</extracomment>
        <translation>ソフトウェアの更新を確認(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>寄付(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu-bar command, hidden at present.</extracomment>
        <translation>オンラインで稼ぐ(&amp;O)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>The main window&apos;s Help menu; the result window&apos;s item reads &quot;&amp;Check for Software Update&quot;.</extracomment>
        <translation>ソフトウェアの更新を確認(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The question at most every two weeks, with Yes and No; the line break between the two sentences is kept.</extracomment>
        <translation>このソフトウェアの更新版が公開されている可能性があります。<byte value="xd"/>更新を確認しますか？</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>それぞれ異なるメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>正しいメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>お名前を入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>あなたのメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>メッセージを入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>ご友人のお名前を入力してください。</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>ご友人のメールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>メールアドレスに空白は使用できません。</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>アプリケーションは既に起動しています。</translation>
    </message>
    <message>
        <source>Please Select A Type of Good Luck Symbol</source>
        <translation>幸運のシンボルの種類を選択してください。</translation>
    </message>
</context>
<context>
    <name>NativeAmericanSymbols</name>
    <message>
        <source>In many cultures around the world, arrow has been revered from time immemorial as a sign of physical power, speed, war, travel, wisdom, force, direction and movement. In popular charts of Native American symbols a broken arrow stands for peace, weapons laid down and a quarrel ended, while two crossed arrows stand for friendship or an alliance. Crossed arrows became the badge of the Indian Scouts of the United States Army in 1890.</source>
        <extracomment>The description of &quot;Broken Arrow&quot;. &quot;Crossed Arrows&quot; shows it too, after a label of its own.</extracomment>
        <translation>世界の多くの文化で、矢は太古の昔から、肉体の力、速さ、戦い、旅、知恵、威力、方向、動きのしるしとして崇められてきた。アメリカ先住民のシンボルを紹介する一般的な図表では、折れた矢は平和、武器を置くこと、争いの終わりを表し、交差した2本の矢は友情や同盟を表す。交差した矢は1890年に米国陸軍インディアン斥候隊の記章となった。</translation>
    </message>
    <message>
        <source>Arrow: %1</source>
        <extracomment>The description of &quot;Crossed Arrows&quot;: a label in front of the description of &quot;Broken Arrow&quot;, which stands for %1.</extracomment>
        <translation>矢：%1</translation>
    </message>
    <message>
        <source>Many Native American peoples hold feathers sacred, above all those of the eagle. Among the Lakota and other Plains nations the eagle, held to fly higher than any other bird, is seen as a messenger to the Creator, and an eagle feather is given to honour bravery and handled with great care. It is a ceremonial object, not a charm for sale: in the United States eagle feathers may not be sold by anyone, and enrolled members of federally recognised tribes may keep them for religious use.</source>
        <extracomment>The description of &quot;Feathers&quot;.</extracomment>
        <translation>多くのアメリカ先住民の民族は羽根を、とりわけワシの羽根を神聖視する。ラコタ族をはじめとする平原部の諸民族にとって、どの鳥よりも高く飛ぶとされるワシは創造主への使者であり、ワシの羽根は勇敢さをたたえて贈られ、細心の注意を払って扱われる。これは儀礼の品であり、売り物のお守りではない。米国ではワシの羽根は誰であっても売ることが禁じられ、連邦政府公認部族の登録メンバーは宗教上の用途のために所持することができる。</translation>
    </message>
    <message>
        <source>Your good luck will guarded by the fence.</source>
        <extracomment>The description of &quot;Fence&quot;.</extracomment>
        <translation>あなたの幸運は柵が守ってくれる。</translation>
    </message>
    <message>
        <source>A humpbacked flute player appears in the rock art of the American Southwest from more than a thousand years ago, notably among the Ancestral Puebloans. The Hopi katsina Kookopolo is another figure, a humpbacked bringer of fertility who plays no flute. The dancing flute player sold today as Kokopelli is a modern blend of the two, and as a charm he stands for music, merriment and mischief.</source>
        <extracomment>The description of &quot;Kokopelli Charm&quot;.</extracomment>
        <translation>背中にこぶのある笛吹きの姿は、アメリカ南西部の千年以上前の岩絵に現れ、とくに先祖プエブロ人のものが知られる。ホピ族のカチナ、ココポロは別の存在で、背中にこぶのある豊穣をもたらす者だが、笛は吹かない。今日ココペリとして売られている踊る笛吹きは両者を現代的に融合させたもので、お守りとしては音楽、陽気さ、いたずらを表す。</translation>
    </message>
    <message>
        <source>The Anishinaabe of the Great Lakes name four sacred medicines, all of them plants: tobacco, the first plant the Creator gave the people, is offered in thanks and with every prayer, and sage, cedar and sweetgrass are burned to cleanse people and places. They are ceremonial, not charms. The leaf as a sign of luck comes from modern charts of Native American symbols, which give it for wealth and plenty, prosperity, good health and renewal.</source>
        <extracomment>The description of &quot;Leaf&quot;.</extracomment>
        <translation>五大湖地方のアニシナベ族は四つの聖なる薬を挙げ、そのすべてが植物である。創造主が人々に最初に与えた植物であるタバコは感謝とともに、またあらゆる祈りとともに供えられ、セージ、シダー、スイートグラスは人や場所を清めるために焚かれる。これらは儀礼の品であって、お守りではない。幸運のしるしとしての葉は、アメリカ先住民のシンボルを紹介する現代の図表に由来し、そこでは富と豊かさ、繁栄、健康、再生を表すとされる。</translation>
    </message>
    <message>
        <source>This is a symbol of abundance.</source>
        <extracomment>The description of &quot;Mountain&quot;.</extracomment>
        <translation>これは豊かさの象徴である。</translation>
    </message>
    <message>
        <source>Good prospects are coming your way.</source>
        <extracomment>The description of &quot;Rain Cloud&quot;.</extracomment>
        <translation>明るい見通しがあなたのもとにやってくる。</translation>
    </message>
    <message>
        <source>This signifies that you will have plenty of everything. This will also bring you good luck.</source>
        <extracomment>The description of &quot;Rain Drop&quot;.</extracomment>
        <translation>これは、あなたがあらゆるものに豊かに恵まれることを示す。また、あなたに幸運をもたらす。</translation>
    </message>
    <message>
        <source>This may be a good season for crops.</source>
        <extracomment>The description of &quot;Rain&quot;.</extracomment>
        <translation>作物にとってよい季節になるかもしれない。</translation>
    </message>
    <message>
        <source>This is a symbol of happiness.</source>
        <extracomment>The description of &quot;Sun&quot;.</extracomment>
        <translation>これは幸福の象徴である。</translation>
    </message>
    <message>
        <source>This stands for brightness in your lives. This is the bearer of happiness</source>
        <extracomment>The description of &quot;Thunderbird&quot;.</extracomment>
        <translation>これはあなたがたの人生の明るさを表す。これは幸福の運び手である。</translation>
    </message>
    <message>
        <source>Broken Arrow</source>
        <translation>折れた矢</translation>
    </message>
    <message>
        <source>Crossed Arrows</source>
        <translation>交差した矢</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>羽根</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>柵</translation>
    </message>
    <message>
        <source>Kokopelli Charm</source>
        <translation>ココペリのお守り</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>葉</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>山</translation>
    </message>
    <message>
        <source>Rain Cloud</source>
        <translation>雨雲</translation>
    </message>
    <message>
        <source>Rain Drop</source>
        <translation>雨粒</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>サンダーバード</translation>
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
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Name</source>
        <extracomment>Stands in a panel&apos;s name label until a draw puts a symbol&apos;s name there; never on view.</extracomment>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Stands in a panel&apos;s description label until a draw puts a description there; never on view.</extracomment>
        <translation>説明</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>戻る(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Traditions</name>
    <message>
        <source>Indian Good Luck Symbols</source>
        <extracomment>A check box on the main window, a button and a panel&apos;s caption on the result window.</extracomment>
        <translation>インドの幸運のシンボル</translation>
    </message>
    <message>
        <source>Chinese Good Luck Symbols</source>
        <translation>中国の幸運のシンボル</translation>
    </message>
    <message>
        <source>Japanese Good Luck Symbols</source>
        <translation>日本の幸運のシンボル</translation>
    </message>
    <message>
        <source>Egyptian Good Luck Symbols</source>
        <translation>エジプトの幸運のシンボル</translation>
    </message>
    <message>
        <source>English Good Luck Symbols</source>
        <translation>英国の幸運のシンボル</translation>
    </message>
    <message>
        <source>Arabian Good Luck Symbols</source>
        <translation>アラビアの幸運のシンボル</translation>
    </message>
    <message>
        <source>Native American Good Luck Symbols</source>
        <translation>アメリカ先住民の幸運のシンボル</translation>
    </message>
</context>
</TS>
