<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>حسنًا(&amp;O)</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>فرصة عمل من المنزل. ابدأ مشروعك الخاص على الإنترنت واكسب المال عبر الشبكة. احصل على هذا البرنامج حاملًا العلامة التجارية لموقعك بالكامل.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>انقر هنا لمزيد من التفاصيل</translation>
    </message>
    <message>
        <source>QV Orbalin generates a good luck symbol for your everyday. They are supposed to be your belief and perception in keeping away evil and attaining happiness. All rights to this program are reserved by Velmoraware.</source>
        <translation>يقدّم لك QV Orbalin رمزًا للحظ السعيد في كل يوم. ويُفترض أن تعبّر هذه الرموز عن إيمانك ونظرتك في درء الشر وبلوغ السعادة. جميع حقوق هذا البرنامج محفوظة لـ Velmoraware.</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the address of the maker&apos;s web site, such as https://www.example.com.</extracomment>
        <translation>انقر هنا لزيارة %1</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>QV Orbalin icon: a white thumbs-up on a green square</source>
        <extracomment>What a screen reader says of the program&apos;s icon in the about and the farewell window.</extracomment>
        <translation>أيقونة QV Orbalin: إبهام أبيض مرفوع على مربع أخضر</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader adds to a tradition&apos;s button on the result window: %1 is the symbol&apos;s name, %2 its description.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 (the picture could not be shown)</source>
        <comment>What a screen reader calls a drawn symbol&apos;s picture when it cannot be shown; %1 is the symbol&apos;s name.</comment>
        <translation>%1 (تعذّر عرض الصورة)</translation>
    </message>
</context>
<context>
    <name>ArabianSymbols</name>
    <message>
        <source>This is a symbol of intelligence. This brings in good luck. These strong and happy animals inspire people to strive harder and fight against all odds.</source>
        <extracomment>The description of &quot;Dolphins&quot;.</extracomment>
        <translation>هذا رمز للذكاء. وهو يجلب الحظ السعيد. وهذه الحيوانات القوية السعيدة تُلهم الناس أن يجتهدوا أكثر ويتحدّوا كل الصعاب.</translation>
    </message>
    <message>
        <source>Its name comes from khamsa, Arabic for five; hamsa is the Hebrew and English form. The amulet is an open hand, often with an eye in the palm, hung in homes and worn across North Africa and the Middle East against the evil eye. An origin before Islam is suggested but not settled. In Muslim folk tradition, above all in the Maghreb, it is the Hand of Fatima, after the daughter of the Prophet Muhammad, though many Muslims reject amulets. Some Jews call it the Hand of Miriam.</source>
        <extracomment>The description of &quot;Hamsa Hand&quot;.</extracomment>
        <translation>يأتي اسمها من الكلمة العربية «خمسة»، و«هامسا» صيغتها العبرية والإنجليزية. والتميمة كفّ مفتوحة، في راحتها عين غالبًا، تُعلَّق في البيوت وتُلبس في أنحاء شمال أفريقيا والشرق الأوسط لدرء العين الحاسدة. وقد طُرح لها أصل سابق للإسلام، لكنه غير محسوم. وفي التراث الشعبي الإسلامي، ولا سيما في المغرب العربي، هي «كف فاطمة» نسبةً إلى ابنة النبي محمد، وإن كان كثير من المسلمين يرفضون التمائم. ويسميها بعض اليهود «كف مريم».</translation>
    </message>
    <message>
        <source>Dolphins</source>
        <translation>الدلافين</translation>
    </message>
    <message>
        <source>Hamsa Hand</source>
        <translation>الخمسة (كف فاطمة)</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Join the free discussion board at %1/forum</source>
        <extracomment>The link across the top of the result window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>انضم إلى منتدى النقاش المجاني على %1/forum</translation>
    </message>
    <message>
        <source>Talk about luck, lore and the mysteries of life on our free discussion board at %1/forum. Visit %1 now!</source>
        <extracomment>The link across the top of the main window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>تحدّث عن الحظ والتراث الشعبي وأسرار الحياة في منتدى النقاش المجاني لدينا على %1/forum. زُر %1 الآن!</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the main and the result window.</extracomment>
        <translation>فرصة عمل من المنزل. ابدأ مشروعك الخاص على الإنترنت واكسب المال عبر الشبكة. احصل على هذا البرنامج حاملًا العلامة التجارية لموقعك بالكامل. انقر هنا لمزيد من التفاصيل.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the main and the result window. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the runs of blanks are the design&apos;s.</extracomment>
        <translation>أضِف علامة موقعك التجارية إلى هذا البرنامج.  زِد ولاء زوّار موقعك وحركة الزيارات إليه. ضع اسم موقعك ورابطه هنا. راجع «مساعدة» للتفاصيل.    انقر هنا لمزيد من المعلومات عن العلامة التجارية المشتركة.</translation>
    </message>
</context>
<context>
    <name>ChineseSymbols</name>
    <message>
        <source>Fu is the Chinese character for good fortune and blessing. The word for bat, bianfu, ends in a fu written with another character but sounding the same, so the bat is an emblem of happiness, and five bats stand for the Five Blessings: long life, wealth, health, love of virtue and a peaceful death. At New Year the sign is often hung upside down, since dao, upside down, sounds like arrived.</source>
        <extracomment>The description of &quot;Fu Symbol&quot;. &quot;Bat&quot; shows it too, after a label of its own.</extracomment>
        <translation>«فو» هو الحرف الصيني الدال على الحظ السعيد والبركة. وكلمة الخفاش «بيانفو» تنتهي بمقطع «فو» يُكتب بحرف آخر لكنه يُنطق بالطريقة نفسها، لذا صار الخفاش رمزًا للسعادة، وترمز خمسة خفافيش إلى «البركات الخمس»: طول العمر والثروة والصحة وحب الفضيلة والموت بسلام. وفي رأس السنة يُعلَّق الرمز غالبًا مقلوبًا، لأن كلمة «داو» (مقلوب) تُنطق مثل كلمة «وصل».</translation>
    </message>
    <message>
        <source>Fu symbol : %1</source>
        <extracomment>The description of &quot;Bat&quot;: a label in front of the description of &quot;Fu Symbol&quot;, which stands for %1.</extracomment>
        <translation>رمز فو: %1</translation>
    </message>
    <message>
        <source>Bamboo bends in the wind without breaking and stays green through winter, so in China it stands for resilience, integrity and long life, and it is one of the Three Friends of Winter with the pine and the plum. Its hollow stem is a sign of humility. The lucky bamboo sold in pots today is in fact no bamboo at all but a Dracaena, a plant of central Africa. </source>
        <extracomment>The description of &quot;Bamboo&quot;.</extracomment>
        <translation>ينحني الخيزران مع الريح دون أن ينكسر ويبقى أخضر طوال الشتاء، لذا يرمز في الصين إلى الصمود والاستقامة وطول العمر، وهو أحد «أصدقاء الشتاء الثلاثة» مع الصنوبر والبرقوق. وساقه المجوّفة علامة على التواضع. أما «خيزران الحظ» الذي يُباع اليوم في الأصص فليس خيزرانًا في الحقيقة، بل هو الدراسينا، نبات موطنه وسط أفريقيا.</translation>
    </message>
    <message>
        <source>Die, the second syllable of hudie, butterfly, sounds like a word for a person of seventy or eighty years, so in China the butterfly is a wish for long life. Its lightness and bright colours also make it an image of joy and love: a pair of butterflies stands for a happy marriage, an image tied to the tale of the Butterfly Lovers, Liang Shanbo and Zhu Yingtai, whose spirits rose from their grave as two butterflies, and butterflies often decorate wedding gifts and embroidery. </source>
        <extracomment>The description of &quot;Butterfly&quot;.</extracomment>
        <translation>«دِيه»، المقطع الثاني من «هوديه» أي الفراشة، يُنطق مثل كلمة تعني المُسنّ ابن السبعين أو الثمانين، لذا فالفراشة في الصين تمنٍّ بطول العمر. وتجعلها خفّتها وألوانها الزاهية أيضًا صورةً للفرح والحب: فزوج الفراشات يرمز إلى الزواج السعيد، وهي صورة مرتبطة بحكاية «العاشقين الفراشتين»، ليانغ شانبو وتشو ينغتاي، اللذين خرجت روحاهما من قبرهما فراشتين، وكثيرًا ما تزيّن الفراشات هدايا الأعراس والتطريز.</translation>
    </message>
    <message>
        <source>This is a status symbol. It is said to bring about prosperity and happiness. It is also said to increase fertility.</source>
        <extracomment>The description of &quot;Crab&quot;.</extracomment>
        <translation>هذا رمز للمكانة. ويُقال إنه يجلب الرخاء والسعادة. ويُقال أيضًا إنه يزيد الخصوبة.</translation>
    </message>
    <message>
        <source>The red-crowned crane is the Chinese emblem of longevity and is said in legend to live a thousand years and to carry immortals to heaven on its back. It is often painted beside pine trees, another sign of long life, as a birthday wish for an elder. Under the Ming and Qing dynasties a crane was embroidered on the rank badge of the highest civil officials, so it also signifies high office.</source>
        <extracomment>The description of &quot;Crane&quot;.</extracomment>
        <translation>الكركي ذو التاج الأحمر هو الشعار الصيني لطول العمر، وتقول الأسطورة إنه يعيش ألف عام ويحمل الخالدين على ظهره إلى السماء. وكثيرًا ما يُرسم بجانب أشجار الصنوبر، وهي علامة أخرى على طول العمر، تهنئةً لمسنّ بعيد ميلاده. وفي عهد أسرتي مينغ وتشينغ كان الكركي يُطرَّز على شارة رتبة أرفع الموظفين المدنيين، لذا يدل أيضًا على المنصب الرفيع.</translation>
    </message>
    <message>
        <source>The Chinese word long (dragon) names a benevolent creature that rules water, rain and rivers, quite unlike the fire-breathing monster of European legend. The dragon became the emblem of the emperor and is one of the twelve animals of the Chinese zodiac. Dragon dances at the New Year are held to drive off evil, and people born in a dragon year are thought to be strong, lucky and successful. </source>
        <extracomment>The description of &quot;Dragon&quot;.</extracomment>
        <translation>الكلمة الصينية «لونغ» (التنين) تسمّي مخلوقًا خيّرًا يحكم الماء والمطر والأنهار، يختلف تمامًا عن الوحش النافث للنار في الأساطير الأوروبية. وأصبح التنين شعار الإمبراطور، وهو أحد الحيوانات الاثني عشر في الأبراج الصينية. وتُقام رقصات التنين في رأس السنة لطرد الشر، ويُعتقد أن مواليد سنة التنين أقوياء ومحظوظون وناجحون.</translation>
    </message>
    <message>
        <source>Goldfish were first bred for their colour in China more than a thousand years ago from a wild crucian carp. The word for fish, yu, sounds like the word for surplus, and jinyu, goldfish, sounds like gold and jade, so goldfish stand for abundance. A pair of golden fish is one of the eight auspicious symbols of Buddhism, and New Year prints of a child holding a fish among lotus flowers wish a family surplus year after year.</source>
        <extracomment>The description of &quot;Gold Fish&quot;.</extracomment>
        <translation>رُبّيت الأسماك الذهبية أول مرة لأجل لونها في الصين قبل أكثر من ألف عام، واستُنبطت من سمك الكارب الصليبي البري. وكلمة السمك «يو» تُنطق مثل كلمة الفائض، و«جينيو» أي السمكة الذهبية تُنطق مثل «الذهب واليشم»، لذا ترمز الأسماك الذهبية إلى الوفرة. والسمكتان الذهبيتان من الرموز الميمونة الثمانية في البوذية، ولوحات رأس السنة التي تصوّر طفلًا يحمل سمكة بين أزهار اللوتس تتمنى للأسرة فائضًا عامًا بعد عام.</translation>
    </message>
    <message>
        <source>Silver and gold ingots, yuanbao, served as money in imperial China, and the boat-shaped ingot with raised ends and a rounded centre is the form most often shown. Caishen, the god of wealth, is pictured holding one. At the Spring Festival, when he is welcomed on the fifth day, replica ingots are set out and paper ones are folded as offerings, and dumplings shaped like ingots are eaten for wealth in the year ahead. </source>
        <extracomment>The description of &quot;Gold Ingots&quot;.</extracomment>
        <translation>كانت سبائك الفضة والذهب، «يوانباو»، تُستخدم نقودًا في الصين الإمبراطورية، والسبيكة التي على شكل قارب بطرفين مرفوعين ووسط مستدير هي الشكل الأكثر تصويرًا. ويُصوَّر تساي شن، إله الثروة، ممسكًا بواحدة. وفي عيد الربيع، حين يُستقبل في اليوم الخامس، تُعرض سبائك مقلّدة وتُطوى سبائك ورقية قرابين، وتُؤكل معجّنات محشوة على شكل السبائك طلبًا للثروة في العام المقبل.</translation>
    </message>
    <message>
        <source>In China the horse stands for speed, perseverance and success, and the saying ma dao chenggong, success on the arrival of the horse, is a common wish for a quick achievement. It is the seventh animal of the Chinese zodiac. The galloping horses of Xu Beihong made it a favourite subject of modern Chinese painting, and a picture of galloping horses is a common gift for someone starting out in business.</source>
        <extracomment>The description of &quot;Horse&quot;.</extracomment>
        <translation>في الصين يرمز الحصان إلى السرعة والمثابرة والنجاح، والقول المأثور «ما داو تشنغ غونغ»، أي النجاح بوصول الحصان، أمنية شائعة بإنجاز سريع. وهو الحيوان السابع في الأبراج الصينية. وقد جعلته خيول شو بيهونغ الراكضة موضوعًا محببًا في الرسم الصيني الحديث، ولوحة الخيول الراكضة هدية شائعة لمن يبدأ عملًا تجاريًا.</translation>
    </message>
    <message>
        <source>Jade, yu, has been carved in China since Neolithic times, and the Book of Rites has Confucius compare its qualities to the virtues of a gentleman. It stands for purity, nobility and long life, and Han princes were buried in suits of jade plates. A jade bangle or pendant is still a favourite gift, and many believe it protects its wearer, even breaking in their place when misfortune strikes. </source>
        <extracomment>The description of &quot;Jade&quot;.</extracomment>
        <translation>يُنحت اليشم، «يو»، في الصين منذ العصر الحجري الحديث، وفي «كتاب الطقوس» يقارن كونفوشيوس صفاته بفضائل الرجل النبيل. ويرمز إلى النقاء والنبل وطول العمر، وقد دُفن أمراء أسرة هان في بدلات من صفائح اليشم. ولا يزال سوار اليشم أو قلادته هدية محببة، ويعتقد كثيرون أنه يحمي لابسه، بل ينكسر بدلًا منه حين تحلّ المصيبة.</translation>
    </message>
    <message>
        <source>The magpie is the bird of joy in China, where its name, xique, begins with the character for happiness. A magpie chattering near the house is said to announce good news or guests. In the legend of the Cowherd and the Weaver Girl, magpies form a bridge across the Milky Way so the lovers can meet on the seventh night of the seventh month, and a magpie on a plum branch is a wish for happiness.</source>
        <extracomment>The description of &quot;Magpie&quot;.</extracomment>
        <translation>العقعق طائر الفرح في الصين، حيث يبدأ اسمه «شيتشويه» بالحرف الدال على السعادة. ويُقال إن العقعق إذا ثرثر قرب البيت بشّر بأخبار سارة أو بضيوف. وفي أسطورة «الراعي والنسّاجة» تصنع طيور العقعق جسرًا عبر درب التبانة ليلتقي العاشقان في الليلة السابعة من الشهر السابع، والعقعق على غصن البرقوق تمنٍّ بالسعادة.</translation>
    </message>
    <message>
        <source>The orchid is one of the Four Gentlemen of Chinese painting, with the plum, bamboo and chrysanthemum, and stands for refinement, integrity and quiet virtue. A saying attributed to Confucius likens a person of noble character to an orchid that keeps its fragrance even when it grows unseen in a deep forest. A flowering orchid is a favourite gift at the Lunar New Year as a sign of elegance and prosperity. </source>
        <extracomment>The description of &quot;Orchid&quot;.</extracomment>
        <translation>الأوركيد أحد «السادة الأربعة» في الرسم الصيني، مع البرقوق والخيزران والأقحوان، ويرمز إلى الرقيّ والاستقامة والفضيلة الهادئة. ويشبّه قول يُنسب إلى كونفوشيوس صاحبَ الخُلق النبيل بزهرة أوركيد تحتفظ بعبيرها حتى وإن نمت بعيدًا عن الأنظار في غابة كثيفة. والأوركيد المزهر هدية محببة في رأس السنة القمرية علامةً على الأناقة والرخاء.</translation>
    </message>
    <message>
        <source>Said to appear only in times of peace and good government, the fenghuang, or Chinese phoenix, is a mythical bird that, unlike the phoenix of the West, is not reborn from fire. As the emblem of the empress it was paired with the dragon of the emperor, and the dragon and phoenix together remain a symbol of a happy marriage, shown on wedding decorations to wish the couple harmony.</source>
        <extracomment>The description of &quot;Phoenix&quot;.</extracomment>
        <translation>يُقال إن «الفنغ هوانغ»، أو العنقاء الصينية، لا تظهر إلا في أزمنة السلام والحكم الرشيد، وهي طائر أسطوري لا يُبعث من النار، خلافًا لعنقاء الغرب. وبوصفها شعار الإمبراطورة قُرنت بتنين الإمبراطور، ولا يزال التنين والعنقاء معًا رمزًا للزواج السعيد، يظهران على زينة الأعراس تمنّيًا بالوئام للعروسين.</translation>
    </message>
    <message>
        <source>Sitting on a heap of coins with one more in its mouth, the three-legged toad, Jin Chan, is a popular Chinese charm for wealth. Legend says it was tamed by the Taoist immortal Liu Hai, who lured it out of a well with a string of gold coins. Feng shui places it near the entrance facing into the room, so that it brings money in rather than out.</source>
        <extracomment>The description of &quot;Three Legged Toad&quot;.</extracomment>
        <translation>الضفدع ثلاثي الأرجل، «جين تشان»، الجالس على كومة من العملات وفي فمه عملة أخرى، هو تميمة صينية شائعة لجلب الثروة. وتقول الأسطورة إن الخالد الطاوي ليو هاي روّضه، إذ استدرجه من بئر بخيط من العملات الذهبية. وفي الفنغ شوي يُوضع قرب المدخل متجهًا إلى داخل الغرفة، ليُدخل المال لا ليُخرجه.</translation>
    </message>
    <message>
        <source>The tortoise is one of the Four Benevolent Animals of Chinese lore, with the dragon, phoenix and qilin, and stands for longevity, endurance and stability. In myth the goddess Nuwa used the legs of a great turtle to prop up the sky, and the Black Tortoise guards the north. Its shell was used for divination under the Shang, and a tortoise figure is still kept at home as a wish for support and long life. </source>
        <extracomment>The description of &quot;Tortoise&quot;.</extracomment>
        <translation>السلحفاة أحد «الحيوانات الخيّرة الأربعة» في التراث الصيني، مع التنين والعنقاء والكيلين، وترمز إلى طول العمر والتحمّل والثبات. وفي الأساطير استخدمت الإلهة نووا أرجل سلحفاة عظيمة لتسند السماء، و«السلحفاة السوداء» تحرس الشمال. واستُخدمت درقتها في العِرافة في عهد أسرة شانغ، ولا يزال تمثال السلحفاة يُقتنى في البيت تمنّيًا بالسند وطول العمر.</translation>
    </message>
    <message>
        <source>The wealth ship is a model sailing junk laden with gold ingots, coins and gems, the image of a merchant ship coming home with its riches. Feng shui sets it near the front door with its bow pointing into the home, so that the ship is seen to sail in and unload its cargo of prosperity, and it is a common gift for the opening of a new business.</source>
        <extracomment>The description of &quot;Wealth Ship&quot;.</extracomment>
        <translation>سفينة الثروة مجسّم لمركب شراعي صيني «جَنك» محمّل بسبائك الذهب والعملات والجواهر، صورةً لسفينة تجارية تعود إلى موطنها بثرواتها. وفي الفنغ شوي تُوضع قرب الباب الأمامي ومقدّمتها متجهة إلى داخل البيت، لتبدو وكأنها تُبحر إليه وتُفرغ حمولتها من الرخاء، وهي هدية شائعة عند افتتاح عمل تجاري جديد.</translation>
    </message>
    <message>
        <source>The yin yang symbol, the taijitu, shows two interlocking halves, one dark and one light, each holding a dot of the other. Yin is the dark, cool, receptive side and yang the bright, warm, active side, and neither exists without the other. In Taoist thought and traditional Chinese medicine balance between them means health and harmony, and the sign is worn as a reminder of that balance.</source>
        <extracomment>The description of &quot;Yin Yang&quot;.</extracomment>
        <translation>يُظهر رمز الين واليانغ، «التايجيتو»، نصفين متداخلين، أحدهما داكن والآخر فاتح، يحمل كلٌّ منهما نقطة من الآخر. فالين هو الجانب الداكن البارد المتقبّل، واليانغ هو الجانب المضيء الدافئ الفاعل، ولا يوجد أحدهما دون الآخر. وفي الفكر الطاوي والطب الصيني التقليدي يعني التوازن بينهما الصحة والانسجام، ويُلبس الرمز تذكيرًا بهذا التوازن.</translation>
    </message>
    <message>
        <source>Bamboo</source>
        <translation>الخيزران</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>الخفاش</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>الفراشة</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>السلطعون</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>الكركي</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>التنين</translation>
    </message>
    <message>
        <source>Fu Symbol</source>
        <translation>رمز فو</translation>
    </message>
    <message>
        <source>Gold Fish</source>
        <translation>السمكة الذهبية</translation>
    </message>
    <message>
        <source>Gold Ingots</source>
        <translation>سبائك الذهب</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>الحصان</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>اليشم</translation>
    </message>
    <message>
        <source>Magpie</source>
        <translation>العقعق</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>زهرة الأوركيد</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>العنقاء</translation>
    </message>
    <message>
        <source>Three Legged Toad</source>
        <translation>الضفدع ثلاثي الأرجل</translation>
    </message>
    <message>
        <source>Tortoise</source>
        <translation>السلحفاة</translation>
    </message>
    <message>
        <source>Wealth Ship</source>
        <translation>سفينة الثروة</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>الين واليانغ</translation>
    </message>
</context>
<context>
    <name>EgyptianSymbols</name>
    <message>
        <source>Ancient Egypt had no angels in the later Jewish, Christian and Islamic sense, but its art is full of winged protectors. Isis, Nephthys and Maat were shown with outstretched wings sheltering the king or the dead, and the ba, a part of the soul, was drawn as a human-headed bird. Small faience amulets of a kneeling goddess, Isis or the sky goddess Nut, with her wings spread wide were sewn onto mummy wrappings to guard the dead.</source>
        <extracomment>The description of &quot;Angel&quot;.</extracomment>
        <translation>لم تعرف مصر القديمة الملائكة بالمعنى اليهودي والمسيحي والإسلامي اللاحق، لكن فنّها حافل بالحماة المجنّحين. فقد صُوّرت إيزيس ونفتيس وماعت بأجنحة مبسوطة تظلّل الملك أو الموتى، ورُسم «البا»، وهو جزء من الروح، طائرًا برأس إنسان. وكانت تمائم صغيرة من الفيانس لإلهة راكعة، إيزيس أو إلهة السماء نوت، باسطةً جناحيها على اتساعهما، تُخاط على لفائف المومياوات لتحرس الموتى.</translation>
    </message>
    <message>
        <source>The ankh is the ancient Egyptian hieroglyph for life, a cross topped with a loop. Gods are often shown holding it to the nose of the king to give him the breath of life, and it appears in royal names such as Tutankhamun, the living image of Amun. Worn as an amulet and placed in tombs, it promised life, health and protection, and it remains one of the best-known signs of Egypt. </source>
        <extracomment>The description of &quot;Ankh&quot;.</extracomment>
        <translation>العنخ هو العلامة الهيروغليفية المصرية القديمة الدالة على الحياة، صليب تعلوه عروة. وكثيرًا ما تُصوَّر الآلهة وهي تقرّبه من أنف الملك لتمنحه نَفَس الحياة، ويظهر في أسماء ملكية مثل توت عنخ آمون، أي الصورة الحية لآمون. وقد لُبس تميمةً ووُضع في المقابر، فكان يَعِد بالحياة والصحة والحماية، ولا يزال من أشهر رموز مصر.</translation>
    </message>
    <message>
        <source>The caduceus is the herald&apos;s staff of the Greek god Hermes, a rod twined by two snakes, often with wings. Greeks had equated Hermes with Thoth, the ibis-headed Egyptian god of wisdom and writing, by the time Herodotus wrote in the fifth century BC, and in Roman Alexandria the staff was held by Hermanubis, a blend of Hermes and Anubis. A sign of trade, safe travel and good luck, it is often confused with the one-snake rod of Asclepius.</source>
        <extracomment>The description of &quot;Caduceus&quot;.</extracomment>
        <translation>الكادوسيوس عصا المُنادي التي يحملها الإله الإغريقي هرمس، قضيب يلتف حوله ثعبانان، وغالبًا ما يكون مجنّحًا. وكان الإغريق قد ساووا بين هرمس وتحوت، إله الحكمة والكتابة المصري ذي رأس أبي منجل، حين كتب هيرودوت في القرن الخامس قبل الميلاد، وفي الإسكندرية الرومانية حمل هذه العصا هرمانوبيس، المزيج من هرمس وأنوبيس. وهو رمز للتجارة والسفر الآمن والحظ السعيد، وكثيرًا ما يُخلط بينه وبين عصا أسكليبيوس ذات الثعبان الواحد.</translation>
    </message>
    <message>
        <source>Elephants roamed the Nile lands in prehistoric times and appear in Egyptian rock art and on early pottery, and the island of Elephantine at Aswan was called Abu, elephant, perhaps for the ivory trade that passed through it. Ivory was carved into combs, amulets and figurines. The elephant charm with its trunk raised for luck, though, is modern charm lore with nothing Egyptian in it.</source>
        <extracomment>The description of &quot;Elephant&quot;.</extracomment>
        <translation>جابت الفيلة أراضي النيل في عصور ما قبل التاريخ، وتظهر في الفن الصخري المصري وعلى الفخار المبكر، وكانت جزيرة إلفنتين في أسوان تُسمّى «آبو» أي الفيل، ربما لتجارة العاج التي كانت تمر بها. وقد نُحت العاج أمشاطًا وتمائم وتماثيل صغيرة. أما تميمة الفيل الرافع خرطومه جلبًا للحظ فهي من معتقدات التمائم الحديثة، ولا شيء مصريًّا فيها.</translation>
    </message>
    <message>
        <source>Among the most common amulets of ancient Egypt was the Eye of Horus, or wedjat, a sign of protection, royal power and good health. In myth Horus lost his left eye in his battle with Seth for the throne of Osiris, and Thoth, or in some versions Hathor, restored and healed it, so the eye came to stand for healing and wholeness. The living wore it, and it was placed with mummies to protect them.</source>
        <extracomment>The description of &quot;Eye of Horus&quot;.</extracomment>
        <translation>كانت عين حورس، أو «الوجات»، من أكثر التمائم شيوعًا في مصر القديمة، وهي علامة على الحماية والسلطة الملكية والصحة الجيدة. ففي الأسطورة فقد حورس عينه اليسرى في معركته مع سِت على عرش أوزيريس، فردّها تحوت، أو حتحور في بعض الروايات، وشفاها، فصارت العين رمزًا للشفاء والاكتمال. وكان الأحياء يلبسونها، وكانت توضع مع المومياوات لحمايتها.</translation>
    </message>
    <message>
        <source>Isis was one of the great goddesses of ancient Egypt, the wife of Osiris and the mother of Horus. After Seth killed Osiris she gathered his body and by her magic revived him long enough to conceive Horus, whom she hid and raised in the marshes of the Delta. Revered as mother, healer and mistress of magic, she was asked for protection, and her knot amulet, the tyet, guarded the dead.</source>
        <extracomment>The description of &quot;Isis&quot;.</extracomment>
        <translation>كانت إيزيس من كبرى إلهات مصر القديمة، زوجة أوزيريس وأم حورس. وبعد أن قتل سِت أوزيريس جمعت جسده وأحيته بسحرها مدةً تكفي لتحمل منه بحورس، الذي أخفته وربّته في مستنقعات الدلتا. وقد قُدّست أمًّا وشافيةً وسيدةً للسحر، وكان الناس يلتمسون حمايتها، وكانت تميمة عقدتها، «التيت»، تحرس الموتى.</translation>
    </message>
    <message>
        <source>The blue water lily of the Nile, seshen to the Egyptians and usually called the lotus, opens its flowers in the morning and closes them later in the day. It therefore stood for the sun, creation and rebirth, and in one creation myth the young sun god rose from a lotus on the primeval waters. The flower was offered to the gods and carved on temple columns, and lotus amulets of faience or carnelian wished their owners rebirth and renewed life</source>
        <extracomment>The description of &quot;Lotus Flower&quot;.</extracomment>
        <translation>زنبقة الماء الزرقاء في النيل، «سِشن» عند المصريين القدماء والمسماة عادةً اللوتس، تفتح أزهارها صباحًا وتغلقها في وقت لاحق من النهار. لذا رمزت إلى الشمس والخلق والبعث، وفي إحدى أساطير الخلق نهض إله الشمس الفتيّ من زهرة لوتس فوق المياه الأزلية. وكانت الزهرة تُقدَّم للآلهة وتُنحت على أعمدة المعابد، وكانت تمائم اللوتس من الفيانس أو العقيق الأحمر تتمنى لأصحابها البعث وتجدّد الحياة.</translation>
    </message>
    <message>
        <source>The scarab beetle rolls balls of dung across the ground, and the Egyptians saw in it an image of the god Khepri pushing the sun across the sky each morning. Young beetles seemed to rise from the earth on their own, so the scarab became a symbol of creation, renewal and rebirth. Scarab amulets were worn for luck and protection, and heart scarabs were laid over the hearts of mummies. </source>
        <extracomment>The description of &quot;Scarab&quot;.</extracomment>
        <translation>تدحرج خنفساء الجعران كرات الروث على الأرض، ورأى فيها المصريون صورة الإله خبري وهو يدفع الشمس عبر السماء كل صباح. وبدت صغار الخنافس كأنها تخرج من الأرض من تلقاء نفسها، فصار الجعران رمزًا للخلق والتجدد والبعث. وكانت تمائم الجعران تُلبس لجلب الحظ والحماية، وكانت جعارين القلب توضع فوق قلوب المومياوات.</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>الملاك</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>مفتاح الحياة (عنخ)</translation>
    </message>
    <message>
        <source>Caduceus</source>
        <translation>عصا هرمس (الكادوسيوس)</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>الفيل</translation>
    </message>
    <message>
        <source>Eye of Horus</source>
        <translation>عين حورس</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>إيزيس</translation>
    </message>
    <message>
        <source>Lotus Flower</source>
        <translation>زهرة اللوتس</translation>
    </message>
    <message>
        <source>Scarab</source>
        <translation>الجعران</translation>
    </message>
</context>
<context>
    <name>EnglishSymbols</name>
    <message>
        <source>Keys have long stood for power, knowledge and access: in Christian art Saint Peter holds the keys of heaven, and a ceremonial key to a city is given as an honour. In Britain a key was the traditional gift for a twenty-first birthday, when the young adult got the key of the door. Today three keys worn together are sold as a charm for health, wealth and love.</source>
        <extracomment>The description of &quot;3 Keys&quot;.</extracomment>
        <translation>طالما رمزت المفاتيح إلى السلطة والمعرفة وحق الدخول: ففي الفن المسيحي يحمل القديس بطرس مفاتيح السماء، ويُمنح مفتاح المدينة الرمزي تكريمًا. وفي بريطانيا كان المفتاح الهدية التقليدية لمن يبلغ الحادية والعشرين، حين ينال الشاب البالغ «مفتاح الباب». واليوم تُباع ثلاثة مفاتيح تُلبس معًا تميمةً للصحة والثروة والحب.</translation>
    </message>
    <message>
        <source>The acorn is the seed of the oak, a tree sacred to the Norse god Thor and thought to attract lightning. Keeping an acorn on a windowsill was said to protect a house from lightning, a custom sometimes given as the reason for the acorn-shaped pulls on old window blinds. Because a mighty oak grows from a small seed, an acorn in the pocket is carried for luck, long life and youthful vigour. </source>
        <extracomment>The description of &quot;Acorn&quot;.</extracomment>
        <translation>ثمرة البلوط هي بذرة شجرة البلوط، الشجرة المقدسة عند الإله الإسكندنافي ثور، التي يُظن أنها تجذب البرق. وقيل إن وضع ثمرة بلوط على حافة النافذة يحمي البيت من البرق، وهي عادة تُذكر أحيانًا سببًا لمقابض شدّ ستائر النوافذ القديمة التي على شكل ثمرة البلوط. ولأن شجرة البلوط الضخمة تنمو من بذرة صغيرة، تُحمل ثمرة البلوط في الجيب لجلب الحظ وطول العمر وحيوية الشباب.</translation>
    </message>
    <message>
        <source>Finding a coin, above all one lying heads up, is widely held to bring good luck, and an old rhyme promises a whole day of luck to anyone who picks up a penny. A silver sixpence was traditionally stirred into the Christmas pudding or put in the shoe of a bride, as the old bridal verse of something old and something new asks, and bent or holed coins were kept as charms against misfortune.</source>
        <extracomment>The description of &quot;Coin&quot;.</extracomment>
        <translation>يُعتقد على نطاق واسع أن العثور على عملة معدنية، ولا سيما إذا كان وجه الصورة إلى الأعلى، يجلب الحظ السعيد، وتَعِد أنشودة قديمة كل من يلتقط بنسًا بيوم كامل من الحظ. وتقليديًا كانت قطعة ستة بنسات فضية تُخلط في بودنغ عيد الميلاد أو توضع في حذاء العروس، كما تقضي أبيات الزفاف القديمة «شيء قديم وشيء جديد»، وكانت العملات المثنية أو المثقوبة تُحفظ تمائمَ تقي من سوء الحظ.</translation>
    </message>
    <message>
        <source>Four-leafed clovers are believed to be very lucky for their rarity.       Most clover leaves have three leaflets, and only about one leaf in 5,000 to 10,000 grows a fourth. By tradition the four leaves stand for faith, hope, love and luck. Saint Patrick&apos;s use of the shamrock to explain the Holy Trinity, a story first recorded in 1726, concerns the ordinary three-leaved kind.</source>
        <extracomment>The description of &quot;Four Leaf Clover&quot;.</extracomment>
        <translation>يُعتقد أن البرسيم رباعي الأوراق يجلب حظًا وافرًا لندرته. فمعظم أوراق البرسيم لها ثلاث وريقات، ولا تنمو وريقة رابعة إلا في ورقة واحدة تقريبًا من كل 5,000 إلى 10,000. وبحسب التقليد ترمز الوريقات الأربع إلى الإيمان والرجاء والمحبة والحظ. أما استخدام القديس باتريك للنفل لشرح الثالوث الأقدس، وهي قصة دُوّنت أول مرة عام 1726، فيتعلق بالنوع العادي ثلاثي الوريقات.</translation>
    </message>
    <message>
        <source>A horseshoe nailed over a door is one of the oldest English good luck charms. Iron was believed to repel witches and evil spirits, and legend says Saint Dunstan, a monk skilled at the forge who became Archbishop of Canterbury, nailed a shoe to the hoof of the Devil and freed him only on his promise never to enter a house with a horseshoe above the door. Hung points up, it is said to hold the luck in. </source>
        <extracomment>The description of &quot;Horseshoe&quot;.</extracomment>
        <translation>حدوة الحصان المسمّرة فوق الباب من أقدم تمائم الحظ الإنجليزية. فقد اعتُقد أن الحديد يطرد الساحرات والأرواح الشريرة، وتقول الأسطورة إن القديس دنستان، الراهب البارع في الحدادة الذي صار رئيس أساقفة كانتربري، سمّر حدوة في حافر الشيطان ولم يطلقه إلا بعد أن وعده ألا يدخل أبدًا بيتًا فوق بابه حدوة. وإذا عُلّقت وطرفاها إلى الأعلى قيل إنها تحفظ الحظ بداخلها.</translation>
    </message>
    <message>
        <source>Called the ladybird in Britain, the ladybug is a small spotted beetle named after the Virgin Mary, Our Lady, to whom farmers are said to have prayed for help against pests. These beetles eat aphids, so their arrival was welcome. A ladybird that lands on someone is thought to bring luck and killing one bad luck, and the number of its spots was once said to foretell how many happy months lay ahead.</source>
        <extracomment>The description of &quot;Ladybug&quot;.</extracomment>
        <translation>الدعسوقة، أو «ليدي بيرد» كما تُسمّى في بريطانيا، خنفساء صغيرة منقّطة يحمل اسمها الإنجليزي لقب العذراء مريم «سيدتنا»، التي يُقال إن المزارعين تضرّعوا إليها طلبًا للعون على الآفات. وتتغذى هذه الخنافس على المنّ، فكان قدومها مرحّبًا به. ويُعتقد أن الدعسوقة التي تحطّ على أحد تجلب له الحظ وأن قتلها يجلب النحس، وقيل قديمًا إن عدد نقاطها ينبئ بعدد الأشهر السعيدة المقبلة.</translation>
    </message>
    <message>
        <source>Old shoes and boots were long thought to carry good luck and to keep away evil. Worn single shoes have been found hidden in the walls and chimneys of many old English houses, apparently to protect the home. Throwing an old shoe after a newly married couple, or tying old boots to their carriage, was a customary wish for good fortune and many children in their marriage.</source>
        <extracomment>The description of &quot;Old Boot&quot;.</extracomment>
        <translation>طالما اعتُقد أن الأحذية والجِزَم القديمة تجلب الحظ السعيد وتُبعد الشر. وقد عُثر على أحذية مفردة بالية مخبأة في جدران ومداخن كثير من البيوت الإنجليزية القديمة، لحماية البيت على ما يبدو. وكان رمي حذاء قديم خلف العروسين، أو ربط أحذية قديمة بعربتهما، تمنّيًا معهودًا لهما بالحظ السعيد وكثرة الذرية.</translation>
    </message>
    <message>
        <source>The pig has long been a sign of luck and plenty in Europe, since a household that kept a pig had meat for the winter. In Germany marzipan pigs are given for luck at the New Year, and the piggy bank carries the same wish for savings that grow fat. In fishing villages of north-east Scotland and Yorkshire, by contrast, the word pig was not spoken at sea, and the animal was called curly tail, grunter or some other name instead.  </source>
        <extracomment>The description of &quot;Pig&quot;.</extracomment>
        <translation>طالما كان الخنزير في أوروبا علامة على الحظ والوفرة، إذ كان البيت الذي يربي خنزيرًا يملك لحمًا للشتاء. وفي ألمانيا تُهدى خنازير المرزبان جلبًا للحظ في رأس السنة، وتحمل حصّالة الخنزير الأمنية نفسها بمدخرات تسمن وتكبر. أما في قرى الصيد في شمال شرق اسكتلندا ويوركشاير فلم تكن كلمة «خنزير» تُنطق في البحر، بل كان الحيوان يُدعى «الذيل الملتفّ» أو «النخّار» أو باسم آخر بدلًا منها.</translation>
    </message>
    <message>
        <source>A rabbit&apos;s foot is carried as a charm in many parts of Europe and North America. Rabbits and hares were linked with spring and fertility because of their many young, and in folklore the left hind foot was held to be the luckiest. The charm spread widely in the United States through the African American folk magic tradition known as hoodoo, and it is still sold on key rings.</source>
        <extracomment>The description of &quot;Rabbit&apos;s Foot&quot;.</extracomment>
        <translation>تُحمل قدم الأرنب تميمةً في أنحاء كثيرة من أوروبا وأمريكا الشمالية. فقد ارتبطت الأرانب والأرانب البرية بالربيع والخصوبة لكثرة صغارها، وفي المعتقدات الشعبية عُدّت القدم الخلفية اليسرى أكثرها جلبًا للحظ. وانتشرت التميمة على نطاق واسع في الولايات المتحدة عبر تقليد السحر الشعبي للأمريكيين الأفارقة المعروف بـ«الهودو»، ولا تزال تُباع في سلاسل المفاتيح.</translation>
    </message>
    <message>
        <source>Pictured as a white horse with a single spiralled horn, the unicorn stands for purity, grace and strength. Medieval writers held that its horn could detect and neutralise poison, and narwhal tusks were sold in Europe as unicorn horns. It is the emblem of Scotland and supports the royal coat of arms of the United Kingdom beside the lion of England.</source>
        <extracomment>The description of &quot;Unicorn&quot;.</extracomment>
        <translation>يُصوَّر أحادي القرن حصانًا أبيض ذا قرن حلزوني واحد، ويرمز إلى النقاء والرشاقة والقوة. وقد رأى كتّاب العصور الوسطى أن قرنه يكشف السم ويُبطل مفعوله، وكانت أنياب حيتان النروال تُباع في أوروبا على أنها قرونه. وهو شعار اسكتلندا، ويسند شعار النبالة الملكي للمملكة المتحدة إلى جانب أسد إنجلترا.</translation>
    </message>
    <message>
        <source>A bird&apos;s wishbone, the furcula, is formed where its two collarbones join. By an old custom two people each take one end of the dried bone of a chicken or turkey and pull until it breaks, and the one left holding the larger piece makes a wish. The custom is often traced, on slight evidence, to Etruscan and Roman bird divination, and in English-speaking homes it follows the Christmas or Thanksgiving meal. </source>
        <extracomment>The description of &quot;Wishbone&quot;.</extracomment>
        <translation>تتكوّن عظمة الأمنيات لدى الطائر، أو «الفُركولا»، حيث تلتقي عظمتا الترقوة. وبحسب عادة قديمة يمسك شخصان كلٌّ بطرف من العظمة المجففة لدجاجة أو ديك رومي ويشدّانها حتى تنكسر، ومن يبقى في يده الجزء الأكبر يتمنى أمنية. وكثيرًا ما تُنسب هذه العادة، بأدلة ضعيفة، إلى العِرافة بالطيور عند الإتروسكيين والرومان، وفي البيوت الناطقة بالإنجليزية تأتي بعد وجبة عيد الميلاد أو عيد الشكر.</translation>
    </message>
    <message>
        <source>Back In many pagan traditions, the tree was considered as a symbol of life, immortality, fertility, growth and prosperity. One popular explanation of the saying touch wood, or knock on wood, is that people once touched trees to call on the protective spirits thought to live in them, and the phrase is still used to keep a boast or a hope from bringing bad luck.</source>
        <extracomment>The description of &quot;Wood&quot;.</extracomment>
        <translation>قديمًا، في كثير من التقاليد الوثنية، عُدّت الشجرة رمزًا للحياة والخلود والخصوبة والنمو والرخاء. ومن التفسيرات الشائعة لعبارة «المس الخشب» أو «اطرق على الخشب» أن الناس كانوا في الماضي يلمسون الأشجار ليستنجدوا بالأرواح الحامية التي يُظن أنها تسكنها، ولا تزال العبارة تُقال كي لا يجلب التفاخر أو الأمل سوء الحظ.</translation>
    </message>
    <message>
        <source>3 Keys</source>
        <translation>3 مفاتيح</translation>
    </message>
    <message>
        <source>Acorn</source>
        <translation>ثمرة البلوط</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>العملة المعدنية</translation>
    </message>
    <message>
        <source>Four Leaf Clover</source>
        <translation>البرسيم رباعي الأوراق</translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation>حدوة الحصان</translation>
    </message>
    <message>
        <source>Ladybug</source>
        <translation>الدعسوقة</translation>
    </message>
    <message>
        <source>Old Boot</source>
        <translation>الحذاء القديم</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>الخنزير</translation>
    </message>
    <message>
        <source>Rabbit&apos;s Foot</source>
        <translation>قدم الأرنب</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>أحادي القرن</translation>
    </message>
    <message>
        <source>Wishbone</source>
        <translation>عظمة الأمنيات</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>الخشب</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Your Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>عنوان بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Stands in the refer-a-friend form&apos;s (hidden) message box while it is empty; sent as the message when left so.</extracomment>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>اسم الصديق</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>عنوان البريد الإلكتروني للصديق</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>أخبر صديقًا</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>أخبر صديقًا الآن(&amp;N)</translation>
    </message>
    <message>
        <source>Download Velmoraware</source>
        <translation>تنزيلات Velmoraware</translation>
    </message>
    <message>
        <source>Enjoyed QV Orbalin? It belongs to a large family of Velmoraware programs on astrology, psychic readings, tarot, numerology and the occult, every one of them simple, fun and informative. Try them for yourself, and share the experience with your friends and family.</source>
        <translation>هل أعجبك QV Orbalin؟ إنه واحد من عائلة كبيرة من برامج Velmoraware في التنجيم وقراءات الاستبصار والتاروت وعلم الأعداد والعلوم الخفية، وكلها بسيطة وممتعة وغنية بالمعلومات. جرّبها بنفسك، وشارك التجربة مع أصدقائك وعائلتك.</translation>
    </message>
    <message>
        <source>Click Here To Visit Velmoraware</source>
        <translation>انقر هنا لزيارة Velmoraware</translation>
    </message>
    <message>
        <source>Programs of the Velmoraware family, like this one, can only be made and kept up with your support. The best support is to visit our discussion board at %1 regularly and join in its discussions and other activities.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>لا يمكن إنشاء برامج عائلة Velmoraware، مثل هذا البرنامج، والمحافظة عليها إلا بدعمك. وأفضل دعم هو أن تزور منتدى النقاش لدينا على %1 بانتظام وتشارك في نقاشاته وأنشطته الأخرى.</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. Without your regular visits we cannot support and maintain these programs.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>يُرجى زيارة %1 بانتظام ودعمه بالمشاركة في نقاشاته وأنشطته. فمن دون زياراتك المنتظمة لا يمكننا دعم هذه البرامج وصيانتها.</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on occult and spiritual topics. Please visit it regularly to help us develop and maintain this program.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>يُعدّ %1 منتدى نقاش مجانيًا على الإنترنت في موضوعات العلوم الخفية والروحانيات. يُرجى زيارته بانتظام لتساعدنا على تطوير هذا البرنامج وصيانته.</translation>
    </message>
    <message>
        <source>%1 needs your help: your regular visits and your part in its discussions and activities help us maintain this program and develop more programs of the family.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>يحتاج %1 إلى مساعدتك: فزياراتك المنتظمة ومشاركتك في نقاشاته وأنشطته تساعدنا على صيانة هذا البرنامج وتطوير المزيد من برامج العائلة.</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>The large button-like box of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>زُر %1 الآن!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>عنوان بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Your friend&apos;s name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <source>Your friend&apos;s e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>عنوان البريد الإلكتروني لصديقك</translation>
    </message>
</context>
<context>
    <name>IndianSymbols</name>
    <message>
        <source>Hindus, Buddhists and Jains all hold the syllable Aum, also written Om, to be sacred. The Mandukya Upanishad reads its three sounds A, U and M as waking, dreaming and deep sleep, and the silence after them as a fourth state beyond all three. Chanted at the start of prayers and rites, it is also written at the head of letters and over doorways, where its sign invites blessing. </source>
        <extracomment>The description of &quot;Aum&quot;.</extracomment>
        <translation>يُجمع الهندوس والبوذيون والجاينيون على تقديس المقطع «آوم»، ويُكتب أيضًا «أوم». وتقرأ «ماندوكيا أوبانيشاد» أصواته الثلاثة «أ» و«و» و«م» على أنها اليقظة والحلم والنوم العميق، والصمت الذي يليها حالةً رابعة تتجاوزها جميعًا. ويُرتَّل في مستهل الصلوات والطقوس، ويُكتب أيضًا في صدر الرسائل وفوق الأبواب، حيث تستجلب علامته البركة.</translation>
    </message>
    <message>
        <source>A devotee entering a Hindu temple rings a bell, the ghanta, and it rings again during aarti, the waving of lamps before the deity. Its clear sound is said to call the attention of the god, to focus the mind of the worshipper and to drive away evil spirits. Many household shrines therefore keep a small brass bell that is rung at every puja, a sign of auspicious beginnings. </source>
        <extracomment>The description of &quot;Bell&quot;.</extracomment>
        <translation>يقرع المتعبّد جرسًا، هو «الغانتا»، عند دخوله المعبد الهندوسي، ويُقرع مجددًا في «الآرتي»، أي التلويح بالمصابيح أمام المعبود. ويُقال إن صوته الصافي يسترعي انتباه الإله ويركّز ذهن العابد ويطرد الأرواح الشريرة. لذا تحتفظ مزارات منزلية كثيرة بجرس نحاسي صغير يُقرع في كل «بوجا»، علامةً على البدايات الميمونة.</translation>
    </message>
    <message>
        <source>Heart-shaped and glossy, the leaf of the betel vine, Piper betle, is offered to the gods in Hindu puja and appears in nearly every auspicious ceremony in India, from weddings to housewarmings. Betel leaves with areca nut are traditionally given to guests as a mark of respect and hospitality, and a fresh green leaf carries a wish for freshness and prosperity.</source>
        <extracomment>The description of &quot;Betel Leaf (Paan)&quot;.</extracomment>
        <translation>ورقة كرمة التنبول (Piper betle)، اللامعة ذات الشكل القلبي، تُقدَّم للآلهة في «البوجا» الهندوسية وتحضر في كل مناسبة ميمونة تقريبًا في الهند، من الأعراس إلى حفلات الانتقال إلى بيت جديد. وتُقدَّم أوراق التنبول مع جوز الأريكا للضيوف تقليديًا علامةً على الاحترام وكرم الضيافة، وتحمل الورقة الخضراء الطازجة تمنّيًا بالنضارة والرخاء.</translation>
    </message>
    <message>
        <source>Worn on the forehead between the eyebrows, where yogic tradition places the ajna chakra or third eye, the bindi takes its name from the Sanskrit bindu, a point or drop. In much of northern India a red bindi of kumkum marks a married woman, while in the south girls have long worn one too. It is believed to sharpen concentration and to guard against the evil eye, and today it is also worn simply as an ornament.</source>
        <extracomment>The description of &quot;Bindi or Dot&quot;.</extracomment>
        <translation>تُوضع البِندي على الجبين بين الحاجبين، حيث يضع التراث اليوغي شاكرا «أجنا» أو العين الثالثة، وتستمد اسمها من الكلمة السنسكريتية «بِندو»، أي النقطة أو القطرة. وفي كثير من أنحاء شمال الهند تدلّ البِندي الحمراء المصنوعة من «الكُمكُم» على المرأة المتزوجة، بينما تضعها الفتيات في الجنوب أيضًا منذ زمن بعيد. ويُعتقد أنها تشحذ التركيز وتقي من العين الحاسدة، وتُوضع اليوم أيضًا زينةً فحسب.</translation>
    </message>
    <message>
        <source>Called shriphala, the fruit of the goddess Shri, the coconut is offered in Hindu temples and broken at the start of new ventures, from opening a shop to buying a new vehicle. Its hard shell is likened to the ego that must be broken to reveal the pure white kernel within, and a whole coconut crowning a water-filled kalash pot stands for abundance and the favour of Lakshmi. </source>
        <extracomment>The description of &quot;Coconut&quot;.</extracomment>
        <translation>يُسمّى جوز الهند «شريفالا»، أي ثمرة الإلهة شري، ويُقدَّم في المعابد الهندوسية ويُكسر في مستهل المشاريع الجديدة، من افتتاح متجر إلى شراء مركبة جديدة. وتُشبَّه قشرته الصلبة بالأنا التي يجب كسرها ليظهر اللبّ الأبيض النقي في داخلها، وترمز جوزة كاملة تعلو إناء «كلش» مملوءًا بالماء إلى الوفرة ورضا لاكشمي.</translation>
    </message>
    <message>
        <source>The shankh is the shell of a large sea snail, and a rare shell that coils to the right is especially prized. The god Vishnu holds the conch Panchajanya in one of his hands, and its sound is likened to the sacred syllable Om. Blowing a conch at the start of rituals and festivals is believed to banish evil and announce good fortune, and keeping one at home is said to win the favour of Lakshmi.</source>
        <extracomment>The description of &quot;Conch shells (Shankh)&quot;.</extracomment>
        <translation>الشانخ صدفة حلزون بحري كبير، وتحظى الصدفة النادرة الملتفّة نحو اليمين بتقدير خاص. ويحمل الإله فيشنو في إحدى يديه صدفة «بانشاجانيا»، ويُشبَّه صوتها بالمقطع المقدس «أوم». ويُعتقد أن النفخ في الصدفة في مستهل الطقوس والأعياد يطرد الشر ويبشّر بالحظ السعيد، ويُقال إن الاحتفاظ بواحدة في البيت يجلب رضا لاكشمي.</translation>
    </message>
    <message>
        <source>Every evening in many Hindu homes a diya is lit: a small clay lamp filled with ghee or oil and burning on a cotton wick. Its flame stands for knowledge driving away the darkness of ignorance. At Diwali, the festival of lights, rows of diyas are set out in houses, shops and streets to welcome Lakshmi, the goddess of wealth. </source>
        <extracomment>The description of &quot;Lamp&quot;.</extracomment>
        <translation>كل مساء تُضاء في كثير من البيوت الهندوسية «ديا»: مصباح فخاري صغير مملوء بالسمن أو الزيت، يشتعل بفتيلة قطنية. ويرمز لهبه إلى المعرفة التي تبدّد ظلام الجهل. وفي «ديوالي»، عيد الأنوار، تُصفّ مصابيح الديا صفوفًا في البيوت والمتاجر والشوارع ترحيبًا بلاكشمي، إلهة الثروة.</translation>
    </message>
    <message>
        <source>In modern Vastu practice, small pyramids of copper, brass or crystal are sold in the belief that they correct faults in the layout of a home and gather positive energy, an idea owing much to the pyramid power craze of the twentieth century. India&apos;s own pyramids are the towers of its temples, such as the stepped vimana of the Brihadeeswarar temple at Thanjavur, rising tier upon tier toward the divine.</source>
        <extracomment>The description of &quot;Pyramid&quot;.</extracomment>
        <translation>في ممارسة «فاستو» الحديثة تُباع أهرامات صغيرة من النحاس الأحمر أو الأصفر أو الكريستال اعتقادًا بأنها تصحّح عيوب تخطيط البيت وتجمع الطاقة الإيجابية، وهي فكرة تدين بالكثير لهوس «قوة الأهرام» في القرن العشرين. أما أهرامات الهند نفسها فهي أبراج معابدها، مثل «الفيمانا» المدرّجة لمعبد بريهاديشوارار في ثانجافور، التي ترتفع طبقةً فوق طبقة نحو العالم الإلهي.</translation>
    </message>
    <message>
        <source>Rudraksha beads are the dried stones of the fruit of Elaeocarpus trees, which grow from the foothills of the Himalaya to Southeast Asia. The name means eye of Rudra, a form of Shiva, and legend says the first trees grew from tears that Shiva shed. Strung into malas for counting prayers and sorted by the number of faces, or mukhi, on the seed, they are worn to calm the mind and protect the wearer.</source>
        <extracomment>The description of &quot;Rudraksha&quot;.</extracomment>
        <translation>خرزات الرودراكشا هي النوى المجففة لثمار أشجار الإيليوكاربس، التي تنمو من سفوح الهيمالايا إلى جنوب شرق آسيا. ويعني الاسم «عين رودرا»، وهو أحد تجليات شيفا، وتقول الأسطورة إن أولى هذه الأشجار نبتت من دموع ذرفها شيفا. وتُنظم في مسابح «مالا» لعدّ الصلوات وتُصنَّف بعدد الأوجه، أو «موخي»، على البذرة، وتُلبس لتهدئة الذهن وحماية لابسها.</translation>
    </message>
    <message>
        <source>Its name comes from the Sanskrit svastika, conducive to well-being, and the swastika is one of the oldest auspicious signs of India, already found on seals of the Indus Valley civilisation. Hindus and Jains draw it on thresholds, in account books and on wedding invitations, often in red, and Buddhist art sets it on the footprints of the Buddha. This ancient meaning long predates, and is distinct from, its appropriation by the Nazi party.</source>
        <extracomment>The description of &quot;Swastika&quot;.</extracomment>
        <translation>يأتي اسمها من الكلمة السنسكريتية «سفاستيكا»، أي المُفضي إلى الرفاه، والسواستيكا من أقدم العلامات الميمونة في الهند، إذ وُجدت على أختام حضارة وادي السند. يرسمها الهندوس والجاينيون على العتبات وفي دفاتر الحسابات وعلى بطاقات دعوة الأعراس، بالأحمر غالبًا، ويضعها الفن البوذي على آثار قدمي بوذا. وهذا المعنى القديم يسبق بزمن طويل استيلاء الحزب النازي عليها، ويختلف عنه.</translation>
    </message>
    <message>
        <source>Hindus revere tulsi, or holy basil (Ocimum tenuiflorum), as an earthly form of the goddess Tulsi, beloved of Vishnu. Many homes grow it in a raised pot called a tulsi vrindavan in the courtyard, water it and walk around it every day, and its leaves are offered in the worship of Vishnu and Krishna. The plant is believed to purify the house it grows beside. </source>
        <extracomment>The description of &quot;Tulsi&quot;.</extracomment>
        <translation>يُجلّ الهندوس التُلسي، أو الريحان المقدس (Ocimum tenuiflorum)، بوصفه صورة أرضية للإلهة تُلسي، محبوبة فيشنو. وتزرعه بيوت كثيرة في فنائها في أصيص مرتفع يُسمّى «تُلسي فريندافان»، وتسقيه وتطوف حوله كل يوم، وتُقدَّم أوراقه في عبادة فيشنو وكريشنا. ويُعتقد أن النبتة تطهّر البيت الذي تنمو بجانبه.</translation>
    </message>
    <message>
        <source>Time, order and righteous law are all bound up in the wheel, or chakra, an ancient Indian symbol. The first sermon of the Buddha is called setting in motion the wheel of dharma, and the 24-spoked Ashoka Chakra from the lion capital at Sarnath stands at the centre of the national flag of India. In Hindu art Vishnu carries the spinning discus Sudarshana Chakra as his weapon.</source>
        <extracomment>The description of &quot;Wheel&quot;.</extracomment>
        <translation>الزمن والنظام والقانون القويم كلها مرتبطة بالعجلة، أو «التشاكرا»، وهي رمز هندي قديم. وتُسمّى أول موعظة لبوذا «إدارة عجلة الدارما»، وتتوسط عجلة أشوكا ذات الـ24 شعاعًا، المأخوذة من تاج عمود الأسود في سارناث، علمَ الهند الوطني. وفي الفن الهندوسي يحمل فيشنو القرص الدوّار «سودرشانا تشاكرا» سلاحًا له.</translation>
    </message>
    <message>
        <source>Aum</source>
        <translation>أوم</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>الجرس</translation>
    </message>
    <message>
        <source>Betel Leaf (Paan)</source>
        <translation>ورقة التنبول</translation>
    </message>
    <message>
        <source>Bindi or Dot</source>
        <translation>نقطة البِندي</translation>
    </message>
    <message>
        <source>Coconut</source>
        <translation>جوز الهند</translation>
    </message>
    <message>
        <source>Conch shells (Shankh)</source>
        <translation>صدفة البوق (الشانخ)</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>المصباح</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>الهرم</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>رودراكشا</translation>
    </message>
    <message>
        <source>Swastika</source>
        <translation>السواستيكا</translation>
    </message>
    <message>
        <source>Tulsi</source>
        <translation>التُلسي</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>العجلة</translation>
    </message>
</context>
<context>
    <name>JapaneseSymbols</name>
    <message>
        <source>Shops and restaurants across Japan keep a maneki-neko, or beckoning cat, by the door: a figurine of a seated cat with one paw raised in the Japanese gesture that calls someone in. A raised right paw is said to invite money and a raised left paw customers. One legend ties it to the Gotokuji temple in Tokyo, where a cat beckoned a passing lord inside just before a storm broke.</source>
        <extracomment>The description of &quot;Beckoning Cat&quot;.</extracomment>
        <translation>تحتفظ المتاجر والمطاعم في أنحاء اليابان بـ«مانيكي نيكو»، أو القط الملوِّح، قرب الباب: تمثال صغير لقط جالس يرفع إحدى كفّيه بالإشارة اليابانية التي تدعو الشخص إلى الدخول. ويُقال إن رفع الكف اليمنى يجلب المال، ورفع اليسرى يجلب الزبائن. وتربطه إحدى الأساطير بمعبد غوتوكوجي في طوكيو، حيث أومأ قط لنبيل مارٍّ ليدخل قُبيل أن تهبّ عاصفة.</translation>
    </message>
    <message>
        <source>The only goddess among the Seven Lucky Gods of Japan is Benten, or Benzaiten. She derives from the Hindu river goddess Sarasvati and is the patron of music, eloquence, learning, art and flowing water. She is shown playing the biwa, a Japanese lute, and is often enshrined on islands and beside ponds, as at Enoshima, where people pray to her for talent, beauty and wealth. </source>
        <extracomment>The description of &quot;Benten&quot;.</extracomment>
        <translation>الإلهة الوحيدة بين آلهة الحظ السبعة في اليابان هي بنتن، أو بنزايتن. وهي مستمدة من إلهة النهر الهندوسية ساراسواتي، وراعية الموسيقى والفصاحة والعلم والفن والمياه الجارية. وتُصوَّر وهي تعزف على «البيوا»، وهي عود ياباني، وكثيرًا ما تُقام مزاراتها على الجزر وبجانب البرك، كما في إينوشيما، حيث يدعوها الناس طلبًا للموهبة والجمال والثروة.</translation>
    </message>
    <message>
        <source>Clad in armour, with a spear in one hand and a small pagoda in the other, Bishamon, or Bishamonten, is the warrior among the Seven Lucky Gods. He derives from Vaisravana, the Buddhist guardian king of the north. He protects the righteous, punishes evildoers and guards the treasure of the Buddhist law, and he is prayed to for victory, protection and wealth.</source>
        <extracomment>The description of &quot;Bishamon&quot;.</extracomment>
        <translation>بيشامون، أو بيشامونتن، هو المحارب بين آلهة الحظ السبعة، يرتدي الدرع ويحمل رمحًا في يد وباغودا صغيرة في الأخرى. وهو مستمد من فايشرافانا، الملك البوذي حارس الشمال. يحمي الصالحين ويعاقب الأشرار ويحرس كنز التعاليم البوذية، ويُدعى طلبًا للنصر والحماية والثروة.</translation>
    </message>
    <message>
        <source>Wealth, farming and the kitchen are the domain of Daikokuten, one of the Seven Lucky Gods. Derived from the Hindu Mahakala and merged with the native god Okuninushi, he is shown as a smiling, stout figure standing on two bales of rice, with a sack of treasures over his shoulder and a magic mallet that showers wealth on his worshippers. Rats, his messengers, often keep him company.</source>
        <extracomment>The description of &quot;Daikokuten&quot;.</extracomment>
        <translation>الثروة والزراعة والمطبخ مجال دايكوكوتن، أحد آلهة الحظ السبعة. وهو مستمد من ماهاكالا الهندوسي، وقد اندمج بالإله المحلي أوكونينوشي، ويُصوَّر شخصًا بدينًا مبتسمًا يقف على كيسين من الأرز، على كتفه جراب من الكنوز، ومعه مطرقة سحرية تُمطر عابديه بالثروة. وكثيرًا ما ترافقه الفئران، رسله.</translation>
    </message>
    <message>
        <source>The Daruma doll is a round, hollow papier-mache figure modelled on Bodhidharma, the legendary founder of Zen, who is said to have meditated so long that he lost the use of his limbs. Weighted at the bottom, it rights itself when knocked over, a symbol of perseverance. Its eyes are left blank: the owner paints in one eye when making a wish or setting a goal and the other when it is fulfilled.  </source>
        <extracomment>The description of &quot;Daruma Doll&quot;.</extracomment>
        <translation>دمية داروما تمثال مستدير أجوف من الورق المعجّن، على هيئة بوديدارما، المؤسس الأسطوري لمذهب الزن، الذي يُقال إنه أطال التأمل حتى فقد القدرة على تحريك أطرافه. ولأن قاعدتها مثقّلة فهي تعتدل كلما أُسقطت، رمزًا للمثابرة. وتُترك عيناها فارغتين: يرسم صاحبها إحداهما حين يتمنى أمنية أو يضع هدفًا، والأخرى حين يتحقق.</translation>
    </message>
    <message>
        <source>Ebisu is the god of fishermen, commerce and honest work, and the only one of the Seven Lucky Gods held to be native to Japan rather than drawn from India or China. He is shown as a cheerful, bearded man in a tall hat, holding a fishing rod and a red sea bream, tai, a fish whose name echoes medetai, joyous. Merchants honour him at the Toka Ebisu festival in January. </source>
        <extracomment>The description of &quot;Ebisu&quot;.</extracomment>
        <translation>إبيسو إله الصيادين والتجارة والعمل الشريف، وهو الوحيد من آلهة الحظ السبعة الذي يُعدّ يابانيّ الأصل لا مأخوذًا من الهند أو الصين. ويُصوَّر رجلًا ملتحيًا بشوشًا يعتمر قبعة طويلة، ممسكًا بصنارة صيد وسمكة دنيس حمراء، «تاي»، وهي سمكة يتردد اسمها في كلمة «ميديتاي» أي بهيج. ويكرّمه التجار في مهرجان «توكا إبيسو» في يناير.</translation>
    </message>
    <message>
        <source>Fukurokuju is one of the Seven Lucky Gods, and his name joins the words for happiness (fuku), wealth (roku) and long life (ju). Thought to derive from a Taoist hermit of the Song dynasty and linked with the Chinese star god of longevity, he is shown as an old man with a very tall forehead, a staff and a scroll, often with a crane. He is prayed to for a long, prosperous life.</source>
        <extracomment>The description of &quot;Fukurokuju&quot;.</extracomment>
        <translation>فوكوروكوجو أحد آلهة الحظ السبعة، ويجمع اسمه كلمات السعادة («فوكو») والثروة («روكو») وطول العمر («جو»). ويُعتقد أنه مستمد من ناسك طاوي من عهد أسرة سونغ، ويرتبط بإله نجم طول العمر الصيني، ويُصوَّر شيخًا ذا جبهة عالية جدًا، معه عصا ولفافة، وغالبًا ما يرافقه كركي. ويُدعى طلبًا لحياة طويلة مزدهرة.</translation>
    </message>
    <message>
        <source>He is the God of good luck, happiness and money. He also protects us from all evils and gives us a long life.</source>
        <extracomment>The description of &quot;Jurojin&quot;.</extracomment>
        <translation>هو إله الحظ السعيد والسعادة والمال. ويحمينا أيضًا من كل الشرور ويمنحنا عمرًا طويلًا.</translation>
    </message>
    <message>
        <source>Known in Japan as Hotei, the Laughing Buddha is the cheerful, fat, bald monk among the Seven Lucky Gods. He is based on Budai, a wandering Chinese Chan monk of the tenth century who carried his few belongings in a cloth sack, and he came to be seen as a form of Maitreya, the Buddha to come. Rubbing his big belly is said to bring good luck, and he stands for contentment and plenty.</source>
        <extracomment>The description of &quot;Laughing Buddha&quot;.</extracomment>
        <translation>بوذا الضاحك، المعروف في اليابان باسم هوتي، هو الراهب البشوش البدين الأصلع بين آلهة الحظ السبعة. وهو مستوحى من بوداي، راهب صيني جوّال من مذهب «تشان» عاش في القرن العاشر وكان يحمل متاعه القليل في كيس من القماش، ثم صار يُعدّ تجسيدًا لمايتريا، بوذا الآتي. ويُقال إن فرك بطنه الكبير يجلب الحظ السعيد، وهو يرمز إلى القناعة والوفرة.</translation>
    </message>
    <message>
        <source>He is said to be the god of food. He is also a symbol of good luck. They are considered to be symbols of fertility.</source>
        <extracomment>The description of &quot;Tanuki&quot;.</extracomment>
        <translation>يُقال إنه إله الطعام. وهو أيضًا رمز للحظ السعيد. وتُعدّ حيوانات التانوكي رموزًا للخصوبة.</translation>
    </message>
    <message>
        <source>Beckoning Cat</source>
        <translation>القط الملوِّح</translation>
    </message>
    <message>
        <source>Benten</source>
        <translation>بنتن</translation>
    </message>
    <message>
        <source>Bishamon</source>
        <translation>بيشامون</translation>
    </message>
    <message>
        <source>Daikokuten</source>
        <translation>دايكوكوتن</translation>
    </message>
    <message>
        <source>Daruma Doll</source>
        <translation>دمية داروما</translation>
    </message>
    <message>
        <source>Ebisu</source>
        <translation>إبيسو</translation>
    </message>
    <message>
        <source>Fukurokuju</source>
        <translation>فوكوروكوجو</translation>
    </message>
    <message>
        <source>Jurojin</source>
        <translation>جوروجين</translation>
    </message>
    <message>
        <source>Laughing Buddha</source>
        <translation>بوذا الضاحك</translation>
    </message>
    <message>
        <source>Tanuki</source>
        <translation>التانوكي</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find My Good luck Symbol</source>
        <translation>اكتشف رمز حظك السعيد</translation>
    </message>
    <message>
        <source>Good Luck symbols are considered to be auspicious all over the world. Start your day with the good luck symbols in QV Orbalin. This can help you attain happiness and prosperity in your life.</source>
        <translation>تُعدّ رموز الحظ السعيد فألًا حسنًا في جميع أنحاء العالم. ابدأ يومك برموز الحظ السعيد في QV Orbalin. فهذا قد يساعدك على بلوغ السعادة والرخاء في حياتك.</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>المساعدة على الإنترنت(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>زُرنا على الإنترنت(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The result window&apos;s Help menu; the main window&apos;s item reads &quot;Check for Software &amp;Update&quot;.</extracomment>
        <translation>التحقق من وجود تحديث للبرنامج(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>حول البرنامج(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>تبرّع(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu-bar command, hidden at present.</extracomment>
        <translation>اكسب المال عبر الإنترنت(&amp;O)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>The main window&apos;s Help menu; the result window&apos;s item reads &quot;&amp;Check for Software Update&quot;.</extracomment>
        <translation>التحقق من وجود تحديث للبرنامج(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The question at most every two weeks, with Yes and No; the line break between the two sentences is kept.</extracomment>
        <translation>قد يتوفر تحديث لهذا البرنامج<byte value="xd"/>هل تريد التحقق من وجود تحديث؟</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>يُرجى إدخال عنوانَي بريد إلكتروني مختلفين</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>يُرجى إدخال عنوان بريد إلكتروني صحيح</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>يُرجى إدخال اسمك</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>يُرجى إدخال بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>يُرجى إدخال رسالتك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>يُرجى إدخال اسم صديقك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>يُرجى إدخال البريد الإلكتروني لصديقك</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافات</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل</translation>
    </message>
    <message>
        <source>Please Select A Type of Good Luck Symbol</source>
        <translation>يُرجى اختيار نوع من رموز الحظ السعيد</translation>
    </message>
</context>
<context>
    <name>NativeAmericanSymbols</name>
    <message>
        <source>In many cultures around the world, arrow has been revered from time immemorial as a sign of physical power, speed, war, travel, wisdom, force, direction and movement. In popular charts of Native American symbols a broken arrow stands for peace, weapons laid down and a quarrel ended, while two crossed arrows stand for friendship or an alliance. Crossed arrows became the badge of the Indian Scouts of the United States Army in 1890.</source>
        <extracomment>The description of &quot;Broken Arrow&quot;. &quot;Crossed Arrows&quot; shows it too, after a label of its own.</extracomment>
        <translation>في ثقافات كثيرة حول العالم، حظي السهم منذ أقدم العصور بالتبجيل علامةً على القوة البدنية والسرعة والحرب والسفر والحكمة والبأس والاتجاه والحركة. وفي الجداول الشائعة لرموز الأمريكيين الأصليين يرمز السهم المكسور إلى السلام وإلقاء السلاح وانتهاء الخصام، بينما يرمز السهمان المتقاطعان إلى الصداقة أو التحالف. وقد أصبح السهمان المتقاطعان شارة «الكشّافة الهنود» في جيش الولايات المتحدة عام 1890.</translation>
    </message>
    <message>
        <source>Arrow: %1</source>
        <extracomment>The description of &quot;Crossed Arrows&quot;: a label in front of the description of &quot;Broken Arrow&quot;, which stands for %1.</extracomment>
        <translation>السهم: %1</translation>
    </message>
    <message>
        <source>Many Native American peoples hold feathers sacred, above all those of the eagle. Among the Lakota and other Plains nations the eagle, held to fly higher than any other bird, is seen as a messenger to the Creator, and an eagle feather is given to honour bravery and handled with great care. It is a ceremonial object, not a charm for sale: in the United States eagle feathers may not be sold by anyone, and enrolled members of federally recognised tribes may keep them for religious use.</source>
        <extracomment>The description of &quot;Feathers&quot;.</extracomment>
        <translation>تقدّس شعوب كثيرة من الأمريكيين الأصليين الريش، ولا سيما ريش النسر. فعند اللاكوتا وغيرهم من أمم السهول يُرى النسر، الذي يُعتقد أنه يحلّق أعلى من أي طائر آخر، رسولًا إلى الخالق، وتُمنح ريشة النسر تكريمًا للشجاعة وتُعامَل بعناية بالغة. وهي غرض طقسي لا تميمة للبيع: ففي الولايات المتحدة لا يجوز لأحد بيع ريش النسر، ويحق للأعضاء المسجّلين في القبائل المعترف بها فيدراليًا الاحتفاظ به للاستخدام الديني.</translation>
    </message>
    <message>
        <source>Your good luck will guarded by the fence.</source>
        <extracomment>The description of &quot;Fence&quot;.</extracomment>
        <translation>سيحرس السياجُ حظَّك السعيد.</translation>
    </message>
    <message>
        <source>A humpbacked flute player appears in the rock art of the American Southwest from more than a thousand years ago, notably among the Ancestral Puebloans. The Hopi katsina Kookopolo is another figure, a humpbacked bringer of fertility who plays no flute. The dancing flute player sold today as Kokopelli is a modern blend of the two, and as a charm he stands for music, merriment and mischief.</source>
        <extracomment>The description of &quot;Kokopelli Charm&quot;.</extracomment>
        <translation>يظهر عازف ناي أحدب في الفن الصخري بالجنوب الغربي الأمريكي منذ أكثر من ألف عام، ولا سيما لدى أسلاف شعوب البويبلو. أما «كوكوبولو»، وهو «كاتسينا» لدى الهوبي، فشخصية أخرى: جالب خصوبة أحدب لا يعزف على الناي. وعازف الناي الراقص الذي يُباع اليوم باسم «كوكوبيلي» مزيج حديث من الاثنين، ويرمز بوصفه تميمة إلى الموسيقى والمرح والمشاكسة.</translation>
    </message>
    <message>
        <source>The Anishinaabe of the Great Lakes name four sacred medicines, all of them plants: tobacco, the first plant the Creator gave the people, is offered in thanks and with every prayer, and sage, cedar and sweetgrass are burned to cleanse people and places. They are ceremonial, not charms. The leaf as a sign of luck comes from modern charts of Native American symbols, which give it for wealth and plenty, prosperity, good health and renewal.</source>
        <extracomment>The description of &quot;Leaf&quot;.</extracomment>
        <translation>يسمّي الأنيشينابي في منطقة البحيرات العظمى أربعة أدوية مقدسة، كلها نباتات: التبغ، أول نبات وهبه الخالق للناس، ويُقدَّم شكرًا ومع كل صلاة، والمريمية وشجر الأرز والعشب الحلو تُحرق لتطهير الناس والأماكن. وهي أدوية طقسية لا تمائم. أما الورقة بوصفها علامة حظ فمصدرها الجداول الحديثة لرموز الأمريكيين الأصليين، التي تجعلها رمزًا للثروة والوفرة والرخاء والصحة الجيدة والتجدد.</translation>
    </message>
    <message>
        <source>This is a symbol of abundance.</source>
        <extracomment>The description of &quot;Mountain&quot;.</extracomment>
        <translation>هذا رمز للوفرة.</translation>
    </message>
    <message>
        <source>Good prospects are coming your way.</source>
        <extracomment>The description of &quot;Rain Cloud&quot;.</extracomment>
        <translation>بشائر خير في طريقها إليك.</translation>
    </message>
    <message>
        <source>This signifies that you will have plenty of everything. This will also bring you good luck.</source>
        <extracomment>The description of &quot;Rain Drop&quot;.</extracomment>
        <translation>هذا يعني أنك ستنال وفرة من كل شيء. وسيجلب لك أيضًا الحظ السعيد.</translation>
    </message>
    <message>
        <source>This may be a good season for crops.</source>
        <extracomment>The description of &quot;Rain&quot;.</extracomment>
        <translation>قد يكون هذا موسمًا جيدًا للمحاصيل.</translation>
    </message>
    <message>
        <source>This is a symbol of happiness.</source>
        <extracomment>The description of &quot;Sun&quot;.</extracomment>
        <translation>هذا رمز للسعادة.</translation>
    </message>
    <message>
        <source>This stands for brightness in your lives. This is the bearer of happiness</source>
        <extracomment>The description of &quot;Thunderbird&quot;.</extracomment>
        <translation>هذا يرمز إلى الإشراق في حياتكم. وهو حامل السعادة.</translation>
    </message>
    <message>
        <source>Broken Arrow</source>
        <translation>السهم المكسور</translation>
    </message>
    <message>
        <source>Crossed Arrows</source>
        <translation>السهمان المتقاطعان</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>الريش</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>السياج</translation>
    </message>
    <message>
        <source>Kokopelli Charm</source>
        <translation>تميمة كوكوبيلي</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>ورقة الشجر</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>الجبل</translation>
    </message>
    <message>
        <source>Rain Cloud</source>
        <translation>سحابة المطر</translation>
    </message>
    <message>
        <source>Rain Drop</source>
        <translation>قطرة المطر</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>المطر</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>طائر الرعد</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Translate as &quot;RTL&quot; for a language written from right to left (Arabic, Hebrew), so that every window is mirrored; as &quot;LTR&quot; for any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قصّ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>أ&amp;عد</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قصّ</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>ا&amp;نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>أل&amp;صق</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>احذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Name</source>
        <extracomment>Stands in a panel&apos;s name label until a draw puts a symbol&apos;s name there; never on view.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Stands in a panel&apos;s description label until a draw puts a description there; never on view.</extracomment>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>رجوع(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>خروج(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Traditions</name>
    <message>
        <source>Indian Good Luck Symbols</source>
        <extracomment>A check box on the main window, a button and a panel&apos;s caption on the result window.</extracomment>
        <translation>رموز الحظ السعيد الهندية</translation>
    </message>
    <message>
        <source>Chinese Good Luck Symbols</source>
        <translation>رموز الحظ السعيد الصينية</translation>
    </message>
    <message>
        <source>Japanese Good Luck Symbols</source>
        <translation>رموز الحظ السعيد اليابانية</translation>
    </message>
    <message>
        <source>Egyptian Good Luck Symbols</source>
        <translation>رموز الحظ السعيد المصرية</translation>
    </message>
    <message>
        <source>English Good Luck Symbols</source>
        <translation>رموز الحظ السعيد الإنجليزية</translation>
    </message>
    <message>
        <source>Arabian Good Luck Symbols</source>
        <translation>رموز الحظ السعيد العربية</translation>
    </message>
    <message>
        <source>Native American Good Luck Symbols</source>
        <translation>رموز الحظ السعيد لدى الأمريكيين الأصليين</translation>
    </message>
</context>
</TS>
