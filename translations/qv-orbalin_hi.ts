<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>AboutWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>ठीक(&amp;O)</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website.</source>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू करें और ऑनलाइन पैसे कमाएँ। पूरी तरह अपनी वेबसाइट के ब्रांड वाला यह सॉफ़्टवेयर पाएँ।</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>अधिक जानकारी के लिए यहाँ क्लिक करें</translation>
    </message>
    <message>
        <source>QV Orbalin generates a good luck symbol for your everyday. They are supposed to be your belief and perception in keeping away evil and attaining happiness. All rights to this program are reserved by Velmoraware.</source>
        <translation>QV Orbalin आपके हर दिन के लिए एक सौभाग्य-प्रतीक चुनता है। ये बुराई को दूर रखने और सुख पाने में आपकी आस्था और धारणा के प्रतीक माने जाते हैं। इस प्रोग्राम के सभी अधिकार Velmoraware के पास सुरक्षित हैं।</translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>A link; %1 is the address of the maker&apos;s web site, such as https://www.example.com.</extracomment>
        <translation>यहाँ क्लिक करके %1 पर जाएँ</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>QV Orbalin icon: a white thumbs-up on a green square</source>
        <extracomment>What a screen reader says of the program&apos;s icon in the about and the farewell window.</extracomment>
        <translation>QV Orbalin आइकन: हरे वर्ग पर ऊपर उठा सफ़ेद अंगूठा</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader adds to a tradition&apos;s button on the result window: %1 is the symbol&apos;s name, %2 its description.</extracomment>
        <translation>%1। %2</translation>
    </message>
    <message>
        <source>%1 (the picture could not be shown)</source>
        <comment>What a screen reader calls a drawn symbol&apos;s picture when it cannot be shown; %1 is the symbol&apos;s name.</comment>
        <translation>%1 (चित्र नहीं दिखाया जा सका)</translation>
    </message>
</context>
<context>
    <name>ArabianSymbols</name>
    <message>
        <source>This is a symbol of intelligence. This brings in good luck. These strong and happy animals inspire people to strive harder and fight against all odds.</source>
        <extracomment>The description of &quot;Dolphins&quot;.</extracomment>
        <translation>यह बुद्धिमत्ता का प्रतीक है। यह सौभाग्य लाता है। ये बलवान, प्रसन्न जीव लोगों को अधिक मेहनत करने और हर मुश्किल से लड़ने की प्रेरणा देते हैं।</translation>
    </message>
    <message>
        <source>Its name comes from khamsa, Arabic for five; hamsa is the Hebrew and English form. The amulet is an open hand, often with an eye in the palm, hung in homes and worn across North Africa and the Middle East against the evil eye. An origin before Islam is suggested but not settled. In Muslim folk tradition, above all in the Maghreb, it is the Hand of Fatima, after the daughter of the Prophet Muhammad, though many Muslims reject amulets. Some Jews call it the Hand of Miriam.</source>
        <extracomment>The description of &quot;Hamsa Hand&quot;.</extracomment>
        <translation>इसका नाम अरबी &apos;ख़म्सा&apos; (पाँच) से है; &apos;हम्सा&apos; इसका हिब्रू और अंग्रेज़ी रूप है। यह ताबीज़ खुली हथेली है, अक्सर बीच में आँख वाली, जिसे उत्तरी अफ़्रीका व मध्य-पूर्व में बुरी नज़र से बचाव के लिए घरों में टाँगा और पहना जाता है। इसके इस्लाम-पूर्व उद्गम का अनुमान है, पर यह तय नहीं। मुस्लिम लोक-परंपरा में, ख़ासकर मग़रिब में, पैग़ंबर मुहम्मद की बेटी के नाम पर यह &apos;फ़ातिमा का हाथ&apos; है, यद्यपि कई मुसलमान ताबीज़ों को नहीं मानते। कुछ यहूदी इसे &apos;मिरियम का हाथ&apos; कहते हैं।</translation>
    </message>
    <message>
        <source>Dolphins</source>
        <translation>डॉल्फ़िन</translation>
    </message>
    <message>
        <source>Hamsa Hand</source>
        <translation>ख़म्सा (हम्सा हाथ)</translation>
    </message>
</context>
<context>
    <name>Banners</name>
    <message>
        <source>Join the free discussion board at %1/forum</source>
        <extracomment>The link across the top of the result window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1/forum पर मुफ़्त चर्चा मंच से जुड़ें</translation>
    </message>
    <message>
        <source>Talk about luck, lore and the mysteries of life on our free discussion board at %1/forum. Visit %1 now!</source>
        <extracomment>The link across the top of the main window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>भाग्य, लोक-मान्यताओं और जीवन के रहस्यों के बारे में बातचीत करने के लिए हमारे मुफ़्त चर्चा मंच %1/forum से जुड़ें। अभी %1 पर जाएँ!</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business and make money online. Get this software fully branded for your website. Click here for more details.</source>
        <extracomment>A link at the foot of the main and the result window.</extracomment>
        <translation>घर बैठे व्यवसाय का अवसर। अपना इंटरनेट व्यवसाय शुरू कर ऑनलाइन पैसे कमाएँ। पूरी तरह अपनी वेबसाइट के ब्रांड वाला यह सॉफ़्टवेयर पाएँ। विवरण के लिए यहाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>Co-brand this software for your site.  Increase loyalty and traffic to your site. Put your site&apos;s name &amp;&amp;  link here. See &quot;Help&quot; for details.    Click Here for more info on co-branding.</source>
        <extracomment>A link at the foot of the main and the result window. &quot;&amp;&amp;&quot; shows as one &quot;&amp;&quot;; the runs of blanks are the design&apos;s.</extracomment>
        <translation>इसे अपनी साइट के लिए को-ब्रांड करें।  साइट के प्रति निष्ठा व ट्रैफ़िक बढ़ाएँ। साइट का नाम &amp;&amp;  लिंक यहाँ दें। विवरण &quot;सहायता&quot; में।    को-ब्रांडिंग की जानकारी हेतु यहाँ क्लिक करें।</translation>
    </message>
</context>
<context>
    <name>ChineseSymbols</name>
    <message>
        <source>Fu is the Chinese character for good fortune and blessing. The word for bat, bianfu, ends in a fu written with another character but sounding the same, so the bat is an emblem of happiness, and five bats stand for the Five Blessings: long life, wealth, health, love of virtue and a peaceful death. At New Year the sign is often hung upside down, since dao, upside down, sounds like arrived.</source>
        <extracomment>The description of &quot;Fu Symbol&quot;. &quot;Bat&quot; shows it too, after a label of its own.</extracomment>
        <translation>फ़ू सौभाग्य और आशीर्वाद का चीनी अक्षर है। चमगादड़ के चीनी शब्द &apos;बियानफ़ू&apos; के अंत का &apos;फ़ू&apos; दूसरे अक्षर से लिखा जाता है पर उच्चारण वही है, इसलिए चमगादड़ ख़ुशी का प्रतीक है, और पाँच चमगादड़ पाँच वरदानों के प्रतीक हैं: दीर्घायु, धन, स्वास्थ्य, सद्गुण-प्रेम और शांतिपूर्ण मृत्यु। नववर्ष पर यह चिह्न अक्सर उल्टा टाँगते हैं, क्योंकि &apos;दाओ&apos; (उल्टा) &apos;आ गया&apos; जैसा सुनाई देता है।</translation>
    </message>
    <message>
        <source>Fu symbol : %1</source>
        <extracomment>The description of &quot;Bat&quot;: a label in front of the description of &quot;Fu Symbol&quot;, which stands for %1.</extracomment>
        <translation>फ़ू चिह्न: %1</translation>
    </message>
    <message>
        <source>Bamboo bends in the wind without breaking and stays green through winter, so in China it stands for resilience, integrity and long life, and it is one of the Three Friends of Winter with the pine and the plum. Its hollow stem is a sign of humility. The lucky bamboo sold in pots today is in fact no bamboo at all but a Dracaena, a plant of central Africa. </source>
        <extracomment>The description of &quot;Bamboo&quot;.</extracomment>
        <translation>बाँस हवा में झुकता है पर टूटता नहीं और जाड़े में भी हरा रहता है, इसलिए चीन में यह लचीलेपन, सत्यनिष्ठा और दीर्घायु का प्रतीक है, और चीड़ व आलूबुख़ारे के साथ &apos;जाड़े के तीन मित्रों&apos; में से है। इसका खोखला तना विनम्रता का चिह्न है। आज गमलों में बिकने वाला &apos;लकी बैम्बू&apos; असल में बाँस नहीं, बल्कि मध्य अफ़्रीका का पौधा ड्रेसीना है।</translation>
    </message>
    <message>
        <source>Die, the second syllable of hudie, butterfly, sounds like a word for a person of seventy or eighty years, so in China the butterfly is a wish for long life. Its lightness and bright colours also make it an image of joy and love: a pair of butterflies stands for a happy marriage, an image tied to the tale of the Butterfly Lovers, Liang Shanbo and Zhu Yingtai, whose spirits rose from their grave as two butterflies, and butterflies often decorate wedding gifts and embroidery. </source>
        <extracomment>The description of &quot;Butterfly&quot;.</extracomment>
        <translation>तितली के चीनी नाम &apos;हूदिए&apos; का दूसरा अक्षर &apos;दिए&apos; सत्तर या अस्सी वर्ष के बुज़ुर्ग के लिए एक शब्द जैसा सुनाई देता है, इसलिए चीन में तितली दीर्घायु की कामना है। हल्केपन और चटक रंगों से यह आनंद और प्रेम की छवि भी है: तितलियों का जोड़ा सुखी दांपत्य का प्रतीक है, जो &apos;तितली प्रेमी&apos; लियांग शानबो और झू यिंगताई की कथा से जुड़ा है, जिनकी आत्माएँ क़ब्र से दो तितलियाँ बनकर उड़ीं, और विवाह के उपहारों व कढ़ाई पर अक्सर तितलियाँ बनी होती हैं।</translation>
    </message>
    <message>
        <source>This is a status symbol. It is said to bring about prosperity and happiness. It is also said to increase fertility.</source>
        <extracomment>The description of &quot;Crab&quot;.</extracomment>
        <translation>यह रुतबे का प्रतीक है। कहते हैं, यह समृद्धि और ख़ुशी लाता है। यह भी कहा जाता है कि यह उर्वरता बढ़ाता है।</translation>
    </message>
    <message>
        <source>The red-crowned crane is the Chinese emblem of longevity and is said in legend to live a thousand years and to carry immortals to heaven on its back. It is often painted beside pine trees, another sign of long life, as a birthday wish for an elder. Under the Ming and Qing dynasties a crane was embroidered on the rank badge of the highest civil officials, so it also signifies high office.</source>
        <extracomment>The description of &quot;Crane&quot;.</extracomment>
        <translation>लाल-मुकुट सारस चीन में दीर्घायु का प्रतीक है; किंवदंती है कि यह हज़ार वर्ष जीता है और अमरों को पीठ पर बिठाकर स्वर्ग ले जाता है। बड़ों के जन्मदिन की शुभकामना में इसे अक्सर चीड़ के पास चित्रित करते हैं, जो दीर्घायु का एक और चिह्न है। मिंग और चिंग राजवंशों में सर्वोच्च असैनिक अधिकारियों के पद-बिल्ले पर सारस कढ़ा होता था, अतः यह ऊँचे पद का भी सूचक है।</translation>
    </message>
    <message>
        <source>The Chinese word long (dragon) names a benevolent creature that rules water, rain and rivers, quite unlike the fire-breathing monster of European legend. The dragon became the emblem of the emperor and is one of the twelve animals of the Chinese zodiac. Dragon dances at the New Year are held to drive off evil, and people born in a dragon year are thought to be strong, lucky and successful. </source>
        <extracomment>The description of &quot;Dragon&quot;.</extracomment>
        <translation>चीनी शब्द &apos;लोंग&apos; (ड्रैगन) एक कल्याणकारी प्राणी का नाम है जो जल, वर्षा और नदियों का स्वामी है, यूरोपीय कथाओं के आग उगलने वाले दानव से बिल्कुल अलग। ड्रैगन सम्राट का प्रतीक बना और चीनी राशिचक्र के बारह पशुओं में से एक है। माना जाता है कि नववर्ष के ड्रैगन नृत्य बुराई भगाते हैं, और ड्रैगन वर्ष में जन्मे लोग बलवान, भाग्यशाली और सफल माने जाते हैं।</translation>
    </message>
    <message>
        <source>Goldfish were first bred for their colour in China more than a thousand years ago from a wild crucian carp. The word for fish, yu, sounds like the word for surplus, and jinyu, goldfish, sounds like gold and jade, so goldfish stand for abundance. A pair of golden fish is one of the eight auspicious symbols of Buddhism, and New Year prints of a child holding a fish among lotus flowers wish a family surplus year after year.</source>
        <extracomment>The description of &quot;Gold Fish&quot;.</extracomment>
        <translation>सुनहरी मछलियाँ हज़ार से अधिक वर्ष पहले चीन में जंगली क्रूशियन कार्प से, रंग के लिए, पहली बार पाली गईं। मछली का चीनी शब्द &apos;यू&apos; बरकत के शब्द जैसा सुनाई देता है, और &apos;जिनयू&apos; (सुनहरी मछली) &apos;सोना और जेड&apos; जैसा, इसलिए ये प्रचुरता का प्रतीक हैं। सुनहरी मछलियों का जोड़ा बौद्ध धर्म के आठ मंगल चिह्नों में से है, और कमलों के बीच मछली थामे बच्चे के नववर्ष-चित्र परिवार के लिए साल-दर-साल बरकत की कामना हैं।</translation>
    </message>
    <message>
        <source>Silver and gold ingots, yuanbao, served as money in imperial China, and the boat-shaped ingot with raised ends and a rounded centre is the form most often shown. Caishen, the god of wealth, is pictured holding one. At the Spring Festival, when he is welcomed on the fifth day, replica ingots are set out and paper ones are folded as offerings, and dumplings shaped like ingots are eaten for wealth in the year ahead. </source>
        <extracomment>The description of &quot;Gold Ingots&quot;.</extracomment>
        <translation>शाही चीन में चाँदी और सोने की सिल्लियाँ, युआनबाओ, मुद्रा थीं, और उभरे सिरों व गोल मध्य वाली नाव-आकार की सिल्ली सबसे अधिक दिखाई जाती है। धन के देवता त्साईशेन को सिल्ली थामे चित्रित किया जाता है। वसंत उत्सव में पाँचवें दिन उनके स्वागत पर नकली सिल्लियाँ सजाई जाती हैं, काग़ज़ की सिल्लियाँ मोड़कर चढ़ाई जाती हैं, और आने वाले वर्ष में धन के लिए सिल्ली-आकार के डंपलिंग खाए जाते हैं।</translation>
    </message>
    <message>
        <source>In China the horse stands for speed, perseverance and success, and the saying ma dao chenggong, success on the arrival of the horse, is a common wish for a quick achievement. It is the seventh animal of the Chinese zodiac. The galloping horses of Xu Beihong made it a favourite subject of modern Chinese painting, and a picture of galloping horses is a common gift for someone starting out in business.</source>
        <extracomment>The description of &quot;Horse&quot;.</extracomment>
        <translation>चीन में घोड़ा गति, लगन और सफलता का प्रतीक है, और कहावत &apos;मा दाओ चेंगगोंग&apos;, यानी घोड़ा आते ही सफलता, जल्दी कामयाबी की आम शुभकामना है। यह चीनी राशिचक्र का सातवाँ पशु है। शू बेइहोंग के सरपट दौड़ते घोड़ों ने इसे आधुनिक चीनी चित्रकला का प्रिय विषय बनाया, और सरपट दौड़ते घोड़ों का चित्र व्यापार शुरू करने वाले को दिया जाने वाला आम उपहार है।</translation>
    </message>
    <message>
        <source>Jade, yu, has been carved in China since Neolithic times, and the Book of Rites has Confucius compare its qualities to the virtues of a gentleman. It stands for purity, nobility and long life, and Han princes were buried in suits of jade plates. A jade bangle or pendant is still a favourite gift, and many believe it protects its wearer, even breaking in their place when misfortune strikes. </source>
        <extracomment>The description of &quot;Jade&quot;.</extracomment>
        <translation>चीन में जेड (&apos;यू&apos;) नवपाषाण काल से तराशा जा रहा है, और &apos;संस्कारों की पुस्तक&apos; में कन्फ़्यूशियस इसके गुणों की तुलना सज्जन के सद्गुणों से करते हैं। यह पवित्रता, कुलीनता और दीर्घायु का प्रतीक है; हान राजकुमार जेड-पट्टियों के परिधानों में दफ़नाए गए। जेड का कंगन या लॉकेट आज भी प्रिय उपहार है, और कई मानते हैं कि यह धारक की रक्षा करता है, विपत्ति में उसकी जगह ख़ुद टूटकर भी।</translation>
    </message>
    <message>
        <source>The magpie is the bird of joy in China, where its name, xique, begins with the character for happiness. A magpie chattering near the house is said to announce good news or guests. In the legend of the Cowherd and the Weaver Girl, magpies form a bridge across the Milky Way so the lovers can meet on the seventh night of the seventh month, and a magpie on a plum branch is a wish for happiness.</source>
        <extracomment>The description of &quot;Magpie&quot;.</extracomment>
        <translation>चीन में मैगपाई आनंद का पक्षी है, जहाँ इसका नाम &apos;शीच्वे&apos; ख़ुशी के अक्षर से शुरू होता है। घर के पास चहचहाता मैगपाई शुभ समाचार या मेहमानों के आने का सूचक माना जाता है। ग्वाले और बुनकर कन्या की कथा में मैगपाई आकाशगंगा पर पुल बनाते हैं ताकि प्रेमी सातवें महीने की सातवीं रात को मिल सकें, और आलूबुख़ारे की डाल पर बैठा मैगपाई ख़ुशी की कामना है।</translation>
    </message>
    <message>
        <source>The orchid is one of the Four Gentlemen of Chinese painting, with the plum, bamboo and chrysanthemum, and stands for refinement, integrity and quiet virtue. A saying attributed to Confucius likens a person of noble character to an orchid that keeps its fragrance even when it grows unseen in a deep forest. A flowering orchid is a favourite gift at the Lunar New Year as a sign of elegance and prosperity. </source>
        <extracomment>The description of &quot;Orchid&quot;.</extracomment>
        <translation>आलूबुख़ारे, बाँस और गुलदाउदी के साथ ऑर्किड चीनी चित्रकला के &apos;चार सज्जनों&apos; में से है और परिष्कार, सत्यनिष्ठा और शांत सद्गुण का प्रतीक है। कन्फ़्यूशियस से जोड़ी गई एक उक्ति उदात्त चरित्र वाले व्यक्ति को उस ऑर्किड जैसा बताती है जो घने जंगल में अनदेखा उगकर भी सुगंध नहीं खोता। चंद्र नववर्ष पर खिला ऑर्किड शालीनता और समृद्धि के चिह्न के रूप में प्रिय उपहार है।</translation>
    </message>
    <message>
        <source>Said to appear only in times of peace and good government, the fenghuang, or Chinese phoenix, is a mythical bird that, unlike the phoenix of the West, is not reborn from fire. As the emblem of the empress it was paired with the dragon of the emperor, and the dragon and phoenix together remain a symbol of a happy marriage, shown on wedding decorations to wish the couple harmony.</source>
        <extracomment>The description of &quot;Phoenix&quot;.</extracomment>
        <translation>कहते हैं कि फ़ेंगहुआंग, यानी चीनी फ़ीनिक्स, केवल शांति और सुशासन के समय प्रकट होता है; पश्चिम के फ़ीनिक्स के विपरीत यह पौराणिक पक्षी आग से पुनर्जन्म नहीं लेता। सम्राज्ञी का प्रतीक होने से इसकी जोड़ी सम्राट के ड्रैगन से बनती थी, और ड्रैगन-फ़ीनिक्स आज भी सुखी दांपत्य के प्रतीक हैं, जो दंपति के सामंजस्य की कामना में विवाह की सजावट पर दिखते हैं।</translation>
    </message>
    <message>
        <source>Sitting on a heap of coins with one more in its mouth, the three-legged toad, Jin Chan, is a popular Chinese charm for wealth. Legend says it was tamed by the Taoist immortal Liu Hai, who lured it out of a well with a string of gold coins. Feng shui places it near the entrance facing into the room, so that it brings money in rather than out.</source>
        <extracomment>The description of &quot;Three Legged Toad&quot;.</extracomment>
        <translation>सिक्कों के ढेर पर बैठा, मुँह में एक और सिक्का दबाए तीन टाँगों वाला मेंढक, जिन चान, धन का लोकप्रिय चीनी ताबीज़ है। कथा है कि ताओवादी अमर ल्यू हाई ने सोने के सिक्कों की लड़ी से इसे कुएँ से बाहर लुभाकर वश में किया। फ़ेंग शुई में इसे प्रवेश-द्वार के पास कमरे की ओर मुँह करके रखते हैं, ताकि यह धन भीतर लाए, बाहर नहीं।</translation>
    </message>
    <message>
        <source>The tortoise is one of the Four Benevolent Animals of Chinese lore, with the dragon, phoenix and qilin, and stands for longevity, endurance and stability. In myth the goddess Nuwa used the legs of a great turtle to prop up the sky, and the Black Tortoise guards the north. Its shell was used for divination under the Shang, and a tortoise figure is still kept at home as a wish for support and long life. </source>
        <extracomment>The description of &quot;Tortoise&quot;.</extracomment>
        <translation>ड्रैगन, फ़ीनिक्स और चिलिन के साथ कछुआ चीनी लोक-परंपरा के चार कल्याणकारी पशुओं में से है, और दीर्घायु, सहनशक्ति और स्थिरता का प्रतीक है। मिथक में देवी नूवा ने एक विशाल कछुए की टाँगों से आकाश को थामा, और काला कछुआ उत्तर दिशा का रक्षक है। शांग काल में इसके खोल से भविष्य बताया जाता था, और सहारे व दीर्घायु की कामना में आज भी घर में कछुए की मूर्ति रखी जाती है।</translation>
    </message>
    <message>
        <source>The wealth ship is a model sailing junk laden with gold ingots, coins and gems, the image of a merchant ship coming home with its riches. Feng shui sets it near the front door with its bow pointing into the home, so that the ship is seen to sail in and unload its cargo of prosperity, and it is a common gift for the opening of a new business.</source>
        <extracomment>The description of &quot;Wealth Ship&quot;.</extracomment>
        <translation>धन का जहाज़ सोने की सिल्लियों, सिक्कों और रत्नों से लदी पालदार जंक नौका का मॉडल है: दौलत लेकर घर लौटते व्यापारी जहाज़ की छवि। फ़ेंग शुई में इसे मुख्य द्वार के पास, अगला सिरा घर की ओर करके रखते हैं, ताकि जहाज़ भीतर आता और समृद्धि का माल उतारता दिखे, और नए व्यवसाय के उद्घाटन पर यह आम उपहार है।</translation>
    </message>
    <message>
        <source>The yin yang symbol, the taijitu, shows two interlocking halves, one dark and one light, each holding a dot of the other. Yin is the dark, cool, receptive side and yang the bright, warm, active side, and neither exists without the other. In Taoist thought and traditional Chinese medicine balance between them means health and harmony, and the sign is worn as a reminder of that balance.</source>
        <extracomment>The description of &quot;Yin Yang&quot;.</extracomment>
        <translation>यिन-यांग चिह्न, ताइजितू, में दो गुँथे हुए आधे भाग हैं, एक गहरा और एक उजला, और हर एक में दूसरे का एक बिंदु है। यिन अँधेरा, शीतल, ग्रहणशील पक्ष है और यांग उजला, गर्म, सक्रिय पक्ष; कोई भी दूसरे के बिना नहीं होता। ताओ दर्शन और पारंपरिक चीनी चिकित्सा में इनका संतुलन ही स्वास्थ्य और सामंजस्य है, और यह चिह्न उस संतुलन की याद के रूप में पहना जाता है।</translation>
    </message>
    <message>
        <source>Bamboo</source>
        <translation>बाँस</translation>
    </message>
    <message>
        <source>Bat</source>
        <translation>चमगादड़</translation>
    </message>
    <message>
        <source>Butterfly</source>
        <translation>तितली</translation>
    </message>
    <message>
        <source>Crab</source>
        <translation>केकड़ा</translation>
    </message>
    <message>
        <source>Crane</source>
        <translation>सारस</translation>
    </message>
    <message>
        <source>Dragon</source>
        <translation>ड्रैगन</translation>
    </message>
    <message>
        <source>Fu Symbol</source>
        <translation>फ़ू चिह्न</translation>
    </message>
    <message>
        <source>Gold Fish</source>
        <translation>सुनहरी मछली</translation>
    </message>
    <message>
        <source>Gold Ingots</source>
        <translation>सोने की सिल्लियाँ</translation>
    </message>
    <message>
        <source>Horse</source>
        <translation>घोड़ा</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>जेड</translation>
    </message>
    <message>
        <source>Magpie</source>
        <translation>मैगपाई</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>ऑर्किड</translation>
    </message>
    <message>
        <source>Phoenix</source>
        <translation>फ़ीनिक्स (फ़ेंगहुआंग)</translation>
    </message>
    <message>
        <source>Three Legged Toad</source>
        <translation>तीन टाँगों वाला मेंढक</translation>
    </message>
    <message>
        <source>Tortoise</source>
        <translation>कछुआ</translation>
    </message>
    <message>
        <source>Wealth Ship</source>
        <translation>धन का जहाज़</translation>
    </message>
    <message>
        <source>Yin Yang</source>
        <translation>यिन-यांग</translation>
    </message>
</context>
<context>
    <name>EgyptianSymbols</name>
    <message>
        <source>Ancient Egypt had no angels in the later Jewish, Christian and Islamic sense, but its art is full of winged protectors. Isis, Nephthys and Maat were shown with outstretched wings sheltering the king or the dead, and the ba, a part of the soul, was drawn as a human-headed bird. Small faience amulets of a kneeling goddess, Isis or the sky goddess Nut, with her wings spread wide were sewn onto mummy wrappings to guard the dead.</source>
        <extracomment>The description of &quot;Angel&quot;.</extracomment>
        <translation>प्राचीन मिस्र में बाद के यहूदी, ईसाई और इस्लामी अर्थ में देवदूत नहीं थे, पर उसकी कला पंखों वाले रक्षकों से भरी है। आइसिस, नेफ़्थिस और मात को फैले पंखों से राजा या मृतक को ढँकते दिखाया गया, और आत्मा का एक अंश, &apos;बा&apos;, मानव-सिर वाले पक्षी के रूप में बनता था। पंख फैलाए, घुटनों पर बैठी देवी, आइसिस या आकाश-देवी नूत, के फ़ायंस के छोटे ताबीज़ मृतकों की रक्षा हेतु ममी की पट्टियों पर सिले जाते थे।</translation>
    </message>
    <message>
        <source>The ankh is the ancient Egyptian hieroglyph for life, a cross topped with a loop. Gods are often shown holding it to the nose of the king to give him the breath of life, and it appears in royal names such as Tutankhamun, the living image of Amun. Worn as an amulet and placed in tombs, it promised life, health and protection, and it remains one of the best-known signs of Egypt. </source>
        <extracomment>The description of &quot;Ankh&quot;.</extracomment>
        <translation>अंख प्राचीन मिस्र में &apos;जीवन&apos; का चित्रलिपि चिह्न है: ऊपर फंदे वाला क्रॉस। देवताओं को अक्सर इसे राजा की नाक के पास थामे, उसे जीवन की साँस देते दिखाया जाता है, और यह तूतनख़ामुन (आमुन की जीवित छवि) जैसे राजकीय नामों में आता है। ताबीज़ बनाकर पहना और क़ब्रों में रखा अंख जीवन, स्वास्थ्य और सुरक्षा का वचन था, और आज भी मिस्र के सबसे जाने-माने चिह्नों में है।</translation>
    </message>
    <message>
        <source>The caduceus is the herald&apos;s staff of the Greek god Hermes, a rod twined by two snakes, often with wings. Greeks had equated Hermes with Thoth, the ibis-headed Egyptian god of wisdom and writing, by the time Herodotus wrote in the fifth century BC, and in Roman Alexandria the staff was held by Hermanubis, a blend of Hermes and Anubis. A sign of trade, safe travel and good luck, it is often confused with the one-snake rod of Asclepius.</source>
        <extracomment>The description of &quot;Caduceus&quot;.</extracomment>
        <translation>कैड्यूसियस यूनानी देवता हर्मीस का दूत-दंड है: दो साँपों से लिपटी छड़ी, अक्सर पंखों वाली। ईसा पूर्व पाँचवीं सदी में हेरोडोटस के लेखन तक यूनानी हर्मीस को ज्ञान और लेखन के आइबिस-सिर वाले मिस्री देवता थोथ के समान मान चुके थे, और रोमन अलेक्ज़ेंड्रिया में यह दंड हर्मीस और अनुबिस के मेल, हर्मानुबिस, के हाथ में था। व्यापार, सुरक्षित यात्रा और सौभाग्य के इस चिह्न को अक्सर एस्क्लेपियस की एक-साँप वाली छड़ी समझ लिया जाता है।</translation>
    </message>
    <message>
        <source>Elephants roamed the Nile lands in prehistoric times and appear in Egyptian rock art and on early pottery, and the island of Elephantine at Aswan was called Abu, elephant, perhaps for the ivory trade that passed through it. Ivory was carved into combs, amulets and figurines. The elephant charm with its trunk raised for luck, though, is modern charm lore with nothing Egyptian in it.</source>
        <extracomment>The description of &quot;Elephant&quot;.</extracomment>
        <translation>प्रागैतिहासिक काल में नील प्रदेश में हाथी घूमते थे और मिस्र की शैल-कला व आरंभिक मृद्भांडों पर दिखते हैं; असवान के एलिफ़ैंटाइन द्वीप को &apos;आबू&apos;, यानी हाथी, कहते थे, शायद वहाँ से गुज़रते हाथीदाँत व्यापार के कारण। हाथीदाँत से कंघियाँ, ताबीज़ और मूर्तियाँ तराशी जाती थीं। पर सौभाग्य के लिए सूँड़ उठाए हाथी का ताबीज़ आधुनिक लोकविश्वास है, जिसमें मिस्र का कुछ नहीं।</translation>
    </message>
    <message>
        <source>Among the most common amulets of ancient Egypt was the Eye of Horus, or wedjat, a sign of protection, royal power and good health. In myth Horus lost his left eye in his battle with Seth for the throne of Osiris, and Thoth, or in some versions Hathor, restored and healed it, so the eye came to stand for healing and wholeness. The living wore it, and it was placed with mummies to protect them.</source>
        <extracomment>The description of &quot;Eye of Horus&quot;.</extracomment>
        <translation>प्राचीन मिस्र के सबसे आम ताबीज़ों में थी होरस की आँख, या वेदजात: सुरक्षा, राजसत्ता और अच्छे स्वास्थ्य का चिह्न। मिथक में ओसिरिस के सिंहासन के लिए सेत से युद्ध में होरस की बाईं आँख चली गई, और थोथ ने, या कुछ कथाओं में हाथोर ने, उसे लौटाकर ठीक किया, इसलिए यह आँख उपचार और संपूर्णता का प्रतीक बनी। जीवित लोग इसे पहनते थे, और ममियों की रक्षा के लिए इसे उनके साथ रखा जाता था।</translation>
    </message>
    <message>
        <source>Isis was one of the great goddesses of ancient Egypt, the wife of Osiris and the mother of Horus. After Seth killed Osiris she gathered his body and by her magic revived him long enough to conceive Horus, whom she hid and raised in the marshes of the Delta. Revered as mother, healer and mistress of magic, she was asked for protection, and her knot amulet, the tyet, guarded the dead.</source>
        <extracomment>The description of &quot;Isis&quot;.</extracomment>
        <translation>आइसिस प्राचीन मिस्र की महान देवियों में थीं, ओसिरिस की पत्नी और होरस की माता। सेत ने ओसिरिस को मारा तो उन्होंने उनका शरीर जुटाया और जादू से उन्हें इतनी देर जिलाया कि होरस गर्भ में आ सके, जिसे उन्होंने डेल्टा के दलदलों में छिपाकर पाला। माता, उपचारक और जादू की स्वामिनी के रूप में पूजित आइसिस से रक्षा माँगी जाती थी, और उनका गाँठ-ताबीज़ &apos;त्येत&apos; मृतकों का रक्षक था।</translation>
    </message>
    <message>
        <source>The blue water lily of the Nile, seshen to the Egyptians and usually called the lotus, opens its flowers in the morning and closes them later in the day. It therefore stood for the sun, creation and rebirth, and in one creation myth the young sun god rose from a lotus on the primeval waters. The flower was offered to the gods and carved on temple columns, and lotus amulets of faience or carnelian wished their owners rebirth and renewed life</source>
        <extracomment>The description of &quot;Lotus Flower&quot;.</extracomment>
        <translation>नील का नीला कुमुद, मिस्रियों का &apos;सेशेन&apos;, जिसे प्रायः कमल कहा जाता है, सुबह फूल खोलता है और दिन ढले बंद कर लेता है। इसलिए यह सूर्य, सृष्टि और पुनर्जन्म का प्रतीक था, और एक सृष्टि-मिथक में युवा सूर्य-देव आदि-जल पर एक कमल से उदित हुए। यह फूल देवताओं को चढ़ाया जाता और मंदिर-स्तंभों पर उकेरा जाता था, और फ़ायंस या लाल अक़ीक़ के कमल-ताबीज़ अपने धारकों के लिए पुनर्जन्म और नवजीवन की कामना थे।</translation>
    </message>
    <message>
        <source>The scarab beetle rolls balls of dung across the ground, and the Egyptians saw in it an image of the god Khepri pushing the sun across the sky each morning. Young beetles seemed to rise from the earth on their own, so the scarab became a symbol of creation, renewal and rebirth. Scarab amulets were worn for luck and protection, and heart scarabs were laid over the hearts of mummies. </source>
        <extracomment>The description of &quot;Scarab&quot;.</extracomment>
        <translation>स्कैरब भृंग गोबर के गोले ज़मीन पर लुढ़काता है, और मिस्रियों ने इसमें देवता खेपरी की छवि देखी, जो हर सुबह सूर्य को आकाश में धकेलते हैं। नन्हे भृंग अपने-आप धरती से निकलते लगते थे, इसलिए स्कैरब सृष्टि, नवीकरण और पुनर्जन्म का प्रतीक बना। स्कैरब ताबीज़ सौभाग्य और सुरक्षा के लिए पहने जाते थे, और &apos;हृदय-स्कैरब&apos; ममियों के हृदय पर रखे जाते थे।</translation>
    </message>
    <message>
        <source>Angel</source>
        <translation>देवदूत</translation>
    </message>
    <message>
        <source>Ankh</source>
        <translation>अंख</translation>
    </message>
    <message>
        <source>Caduceus</source>
        <translation>कैड्यूसियस</translation>
    </message>
    <message>
        <source>Elephant</source>
        <translation>हाथी</translation>
    </message>
    <message>
        <source>Eye of Horus</source>
        <translation>होरस की आँख</translation>
    </message>
    <message>
        <source>Isis</source>
        <translation>आइसिस</translation>
    </message>
    <message>
        <source>Lotus Flower</source>
        <translation>कमल</translation>
    </message>
    <message>
        <source>Scarab</source>
        <translation>स्कैरब</translation>
    </message>
</context>
<context>
    <name>EnglishSymbols</name>
    <message>
        <source>Keys have long stood for power, knowledge and access: in Christian art Saint Peter holds the keys of heaven, and a ceremonial key to a city is given as an honour. In Britain a key was the traditional gift for a twenty-first birthday, when the young adult got the key of the door. Today three keys worn together are sold as a charm for health, wealth and love.</source>
        <extracomment>The description of &quot;3 Keys&quot;.</extracomment>
        <translation>चाबियाँ लंबे समय से शक्ति, ज्ञान और पहुँच की प्रतीक हैं: ईसाई कला में संत पीटर स्वर्ग की चाबियाँ थामे हैं, और नगर की औपचारिक चाबी सम्मान में दी जाती है। ब्रिटेन में इक्कीसवें जन्मदिन पर चाबी देने की परंपरा थी, जब युवा वयस्क को घर के दरवाज़े की चाबी मिलती थी। आज एक साथ पहनी तीन चाबियाँ स्वास्थ्य, धन और प्रेम के ताबीज़ के रूप में बिकती हैं।</translation>
    </message>
    <message>
        <source>The acorn is the seed of the oak, a tree sacred to the Norse god Thor and thought to attract lightning. Keeping an acorn on a windowsill was said to protect a house from lightning, a custom sometimes given as the reason for the acorn-shaped pulls on old window blinds. Because a mighty oak grows from a small seed, an acorn in the pocket is carried for luck, long life and youthful vigour. </source>
        <extracomment>The description of &quot;Acorn&quot;.</extracomment>
        <translation>बलूत का फल ओक का बीज है; ओक नॉर्स देवता थॉर का पवित्र वृक्ष है और माना जाता था कि यह बिजली खींचता है। कहते थे कि खिड़की पर यह फल रखने से घर पर बिजली नहीं गिरती, और पुराने खिड़की-परदों की डोरियों के सिरे इसी आकार के होने का कारण कभी-कभी यही रिवाज बताया जाता है। छोटे बीज से विशाल ओक उगता है, इसलिए सौभाग्य, दीर्घायु और युवा ऊर्जा के लिए जेब में बलूत का फल रखा जाता है।</translation>
    </message>
    <message>
        <source>Finding a coin, above all one lying heads up, is widely held to bring good luck, and an old rhyme promises a whole day of luck to anyone who picks up a penny. A silver sixpence was traditionally stirred into the Christmas pudding or put in the shoe of a bride, as the old bridal verse of something old and something new asks, and bent or holed coins were kept as charms against misfortune.</source>
        <extracomment>The description of &quot;Coin&quot;.</extracomment>
        <translation>सिक्का मिलना, ख़ासकर चित पड़ा हुआ, आम तौर पर शुभ माना जाता है, और एक पुरानी तुकबंदी पेनी उठाने वाले को पूरे दिन के सौभाग्य का वादा करती है। परंपरा से चाँदी का सिक्सपेंस क्रिसमस पुडिंग में मिलाया जाता या दुल्हन के जूते में रखा जाता था, जैसा &apos;कुछ पुराना, कुछ नया&apos; वाली पुरानी विवाह-कविता कहती है, और मुड़े या छेद वाले सिक्के दुर्भाग्य से बचाव के लिए रखे जाते थे।</translation>
    </message>
    <message>
        <source>Four-leafed clovers are believed to be very lucky for their rarity.       Most clover leaves have three leaflets, and only about one leaf in 5,000 to 10,000 grows a fourth. By tradition the four leaves stand for faith, hope, love and luck. Saint Patrick&apos;s use of the shamrock to explain the Holy Trinity, a story first recorded in 1726, concerns the ordinary three-leaved kind.</source>
        <extracomment>The description of &quot;Four Leaf Clover&quot;.</extracomment>
        <translation>चार पत्ती वाले क्लोवर दुर्लभ होने से बहुत भाग्यशाली माने जाते हैं। अधिकांश पत्तों में तीन पत्रक होते हैं, और 5,000 से 10,000 में लगभग एक में ही चौथा उगता है। परंपरा से चार पत्तियाँ आस्था, आशा, प्रेम और भाग्य की प्रतीक हैं। संत पैट्रिक द्वारा शैमरॉक से त्रिएक परमेश्वर समझाने की कथा, जो पहली बार 1726 में दर्ज हुई, साधारण तीन पत्तियों वाले क्लोवर की है।</translation>
    </message>
    <message>
        <source>A horseshoe nailed over a door is one of the oldest English good luck charms. Iron was believed to repel witches and evil spirits, and legend says Saint Dunstan, a monk skilled at the forge who became Archbishop of Canterbury, nailed a shoe to the hoof of the Devil and freed him only on his promise never to enter a house with a horseshoe above the door. Hung points up, it is said to hold the luck in. </source>
        <extracomment>The description of &quot;Horseshoe&quot;.</extracomment>
        <translation>दरवाज़े के ऊपर ठुकी घोड़े की नाल इंग्लैंड के सबसे पुराने शुभ ताबीज़ों में है। माना जाता था कि लोहा चुड़ैलों और बुरी आत्माओं को दूर रखता है, और कथा है कि कुशल लोहार भिक्षु संत डंस्टन ने, जो बाद में कैंटरबरी के आर्चबिशप बने, शैतान के खुर में नाल ठोकी और उसे तभी छोड़ा जब उसने वचन दिया कि वह दरवाज़े पर नाल वाले घर में कभी नहीं घुसेगा। कहते हैं, सिरे ऊपर करके टाँगी नाल भाग्य थामे रखती है।</translation>
    </message>
    <message>
        <source>Called the ladybird in Britain, the ladybug is a small spotted beetle named after the Virgin Mary, Our Lady, to whom farmers are said to have prayed for help against pests. These beetles eat aphids, so their arrival was welcome. A ladybird that lands on someone is thought to bring luck and killing one bad luck, and the number of its spots was once said to foretell how many happy months lay ahead.</source>
        <extracomment>The description of &quot;Ladybug&quot;.</extracomment>
        <translation>ब्रिटेन में लेडीबर्ड कहलाने वाला लेडीबग छोटा, चित्तीदार भृंग है, जिसका नाम &apos;अवर लेडी&apos; यानी कुँवारी मरियम पर है, जिनसे, कहते हैं, किसान कीटों से बचाव की प्रार्थना करते थे। ये भृंग माहू खाते हैं, इसलिए इनका आना स्वागतयोग्य था। माना जाता है कि किसी पर आ बैठा लेडीबर्ड सौभाग्य लाता है और उसे मारना दुर्भाग्य, और कभी कहते थे कि उसकी चित्तियों की गिनती बताती है कि आगे कितने सुखद महीने हैं।</translation>
    </message>
    <message>
        <source>Old shoes and boots were long thought to carry good luck and to keep away evil. Worn single shoes have been found hidden in the walls and chimneys of many old English houses, apparently to protect the home. Throwing an old shoe after a newly married couple, or tying old boots to their carriage, was a customary wish for good fortune and many children in their marriage.</source>
        <extracomment>The description of &quot;Old Boot&quot;.</extracomment>
        <translation>पुराने जूते और बूट लंबे समय तक सौभाग्य लाने वाले और बुराई को दूर रखने वाले माने गए। कई पुराने अंग्रेज़ी घरों की दीवारों और चिमनियों में छिपे घिसे हुए अकेले जूते मिले हैं, शायद घर की रक्षा के लिए रखे गए। नवविवाहित जोड़े के पीछे पुराना जूता फेंकना, या उनकी बग्घी से पुराने बूट बाँधना, सौभाग्य और ढेर सारी संतान की पारंपरिक शुभकामना थी।</translation>
    </message>
    <message>
        <source>The pig has long been a sign of luck and plenty in Europe, since a household that kept a pig had meat for the winter. In Germany marzipan pigs are given for luck at the New Year, and the piggy bank carries the same wish for savings that grow fat. In fishing villages of north-east Scotland and Yorkshire, by contrast, the word pig was not spoken at sea, and the animal was called curly tail, grunter or some other name instead.  </source>
        <extracomment>The description of &quot;Pig&quot;.</extracomment>
        <translation>यूरोप में सूअर लंबे समय से सौभाग्य और बहुतायत का चिह्न है, क्योंकि सूअर पालने वाले घर के पास जाड़े के लिए मांस रहता था। जर्मनी में नववर्ष पर सौभाग्य के लिए मार्ज़िपान के सूअर दिए जाते हैं, और सूअर-गुल्लक में भी यही कामना है कि बचत मोटी होती जाए। इसके उलट, उत्तर-पूर्वी स्कॉटलैंड और यॉर्कशायर के मछुआरा-गाँवों में समुद्र पर &apos;सूअर&apos; शब्द नहीं बोला जाता था; इस पशु को &apos;घुँघराली पूँछ&apos;, &apos;घुरघुरिया&apos; या कोई और नाम दिया जाता था।</translation>
    </message>
    <message>
        <source>A rabbit&apos;s foot is carried as a charm in many parts of Europe and North America. Rabbits and hares were linked with spring and fertility because of their many young, and in folklore the left hind foot was held to be the luckiest. The charm spread widely in the United States through the African American folk magic tradition known as hoodoo, and it is still sold on key rings.</source>
        <extracomment>The description of &quot;Rabbit&apos;s Foot&quot;.</extracomment>
        <translation>यूरोप और उत्तरी अमेरिका के कई हिस्सों में ख़रगोश का पैर ताबीज़ के रूप में रखा जाता है। ढेरों बच्चों के कारण ख़रगोश और शशक वसंत और उर्वरता से जुड़े थे, और लोककथाओं में पिछला बायाँ पैर सबसे भाग्यशाली माना जाता था। यह ताबीज़ अमेरिका में &apos;हूडू&apos; नामक अफ़्रीकी-अमेरिकी लोक-जादू परंपरा के ज़रिए ख़ूब फैला, और आज भी चाबी के छल्लों पर बिकता है।</translation>
    </message>
    <message>
        <source>Pictured as a white horse with a single spiralled horn, the unicorn stands for purity, grace and strength. Medieval writers held that its horn could detect and neutralise poison, and narwhal tusks were sold in Europe as unicorn horns. It is the emblem of Scotland and supports the royal coat of arms of the United Kingdom beside the lion of England.</source>
        <extracomment>The description of &quot;Unicorn&quot;.</extracomment>
        <translation>एक सर्पिल सींग वाले सफ़ेद घोड़े के रूप में चित्रित यूनिकॉर्न पवित्रता, शालीनता और शक्ति का प्रतीक है। मध्यकालीन लेखक मानते थे कि इसका सींग विष पहचानकर बेअसर कर सकता है, और यूरोप में नरव्हेल के दाँत यूनिकॉर्न-सींग कहकर बिकते थे। यह स्कॉटलैंड का प्रतीक है और इंग्लैंड के सिंह के साथ यूनाइटेड किंगडम के राजचिह्न को थामता है।</translation>
    </message>
    <message>
        <source>A bird&apos;s wishbone, the furcula, is formed where its two collarbones join. By an old custom two people each take one end of the dried bone of a chicken or turkey and pull until it breaks, and the one left holding the larger piece makes a wish. The custom is often traced, on slight evidence, to Etruscan and Roman bird divination, and in English-speaking homes it follows the Christmas or Thanksgiving meal. </source>
        <extracomment>The description of &quot;Wishbone&quot;.</extracomment>
        <translation>पक्षी की विशबोन, यानी फ़र्कुला, उसकी दोनों हँसलियों के जुड़ने से बनती है। पुरानी प्रथा में दो लोग मुर्गे या टर्की की सूखी विशबोन का एक-एक सिरा पकड़कर उसके टूटने तक खींचते हैं, और बड़ा टुकड़ा जिसके हाथ रहे, वह मन्नत माँगता है। इस प्रथा को अक्सर, कमज़ोर प्रमाणों पर, एट्रस्कन और रोमन पक्षी-शकुन से जोड़ा जाता है; अंग्रेज़ी-भाषी घरों में यह क्रिसमस या थैंक्सगिविंग के भोज के बाद होती है।</translation>
    </message>
    <message>
        <source>Back In many pagan traditions, the tree was considered as a symbol of life, immortality, fertility, growth and prosperity. One popular explanation of the saying touch wood, or knock on wood, is that people once touched trees to call on the protective spirits thought to live in them, and the phrase is still used to keep a boast or a hope from bringing bad luck.</source>
        <extracomment>The description of &quot;Wood&quot;.</extracomment>
        <translation>पुराने समय में कई पैगन परंपराओं में वृक्ष जीवन, अमरता, उर्वरता, वृद्धि और समृद्धि का प्रतीक माना जाता था। &apos;लकड़ी छूना&apos; या &apos;लकड़ी खटखटाना&apos; कहावत की एक लोकप्रिय व्याख्या है कि लोग कभी पेड़ों में बसी मानी गई रक्षक आत्माओं को पुकारने के लिए उन्हें छूते थे, और यह वाक्यांश आज भी किसी डींग या आशा को अपशकुन से बचाने के लिए बोला जाता है।</translation>
    </message>
    <message>
        <source>3 Keys</source>
        <translation>3 चाबियाँ</translation>
    </message>
    <message>
        <source>Acorn</source>
        <translation>बलूत का फल</translation>
    </message>
    <message>
        <source>Coin</source>
        <translation>सिक्का</translation>
    </message>
    <message>
        <source>Four Leaf Clover</source>
        <translation>चार पत्ती वाला क्लोवर</translation>
    </message>
    <message>
        <source>Horseshoe</source>
        <translation>घोड़े की नाल</translation>
    </message>
    <message>
        <source>Ladybug</source>
        <translation>लेडीबग</translation>
    </message>
    <message>
        <source>Old Boot</source>
        <translation>पुराना जूता</translation>
    </message>
    <message>
        <source>Pig</source>
        <translation>सूअर</translation>
    </message>
    <message>
        <source>Rabbit&apos;s Foot</source>
        <translation>ख़रगोश का पैर</translation>
    </message>
    <message>
        <source>Unicorn</source>
        <translation>यूनिकॉर्न</translation>
    </message>
    <message>
        <source>Wishbone</source>
        <translation>विशबोन</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>लकड़ी</translation>
    </message>
</context>
<context>
    <name>FarewellWindow</name>
    <message>
        <source>Your Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Your Message</source>
        <extracomment>Stands in the refer-a-friend form&apos;s (hidden) message box while it is empty; sent as the message when left so.</extracomment>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>मित्र का नाम</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <extracomment>Stands in the refer-a-friend form&apos;s box while it is empty; a box still holding it counts as empty.</extracomment>
        <translation>मित्र का ईमेल पता</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>किसी मित्र को बताएँ</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>अभी मित्र को बताएँ(&amp;N)</translation>
    </message>
    <message>
        <source>Download Velmoraware</source>
        <translation>Velmoraware डाउनलोड करें</translation>
    </message>
    <message>
        <source>Enjoyed QV Orbalin? It belongs to a large family of Velmoraware programs on astrology, psychic readings, tarot, numerology and the occult, every one of them simple, fun and informative. Try them for yourself, and share the experience with your friends and family.</source>
        <translation>क्या QV Orbalin आपको पसंद आया? यह ज्योतिष, साइकिक रीडिंग, टैरो, अंकशास्त्र और गूढ़ विद्याओं पर Velmoraware के प्रोग्रामों के बड़े परिवार का हिस्सा है, और इनमें से हर प्रोग्राम सरल, मज़ेदार और ज्ञानवर्धक है। इन्हें ख़ुद आज़माएँ, और यह अनुभव अपने मित्रों और परिवार के साथ बाँटें।</translation>
    </message>
    <message>
        <source>Click Here To Visit Velmoraware</source>
        <translation>यहाँ क्लिक करके Velmoraware पर जाएँ</translation>
    </message>
    <message>
        <source>Programs of the Velmoraware family, like this one, can only be made and kept up with your support. The best support is to visit our discussion board at %1 regularly and join in its discussions and other activities.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>इस प्रोग्राम जैसे Velmoraware परिवार के प्रोग्राम आपके सहयोग से ही बन और चल सकते हैं। सबसे अच्छा सहयोग यह है कि आप हमारे चर्चा मंच %1 पर नियमित रूप से आएँ और उसकी चर्चाओं व अन्य गतिविधियों में भाग लें।</translation>
    </message>
    <message>
        <source>Please visit %1 regularly and support it by taking part in its discussions and activities. Without your regular visits we cannot support and maintain these programs.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>कृपया %1 पर नियमित रूप से आएँ और उसकी चर्चाओं और गतिविधियों में भाग लेकर उसका साथ दें। आपकी नियमित विज़िट के बिना हम इन प्रोग्रामों का समर्थन और रखरखाव नहीं कर सकते।</translation>
    </message>
    <message>
        <source>%1 is a free online discussion forum on occult and spiritual topics. Please visit it regularly to help us develop and maintain this program.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1 गूढ़ और आध्यात्मिक विषयों पर एक मुफ़्त ऑनलाइन चर्चा मंच है। इस प्रोग्राम को विकसित करने और बनाए रखने में हमारी मदद के लिए कृपया वहाँ नियमित रूप से आएँ।</translation>
    </message>
    <message>
        <source>%1 needs your help: your regular visits and your part in its discussions and activities help us maintain this program and develop more programs of the family.</source>
        <extracomment>One of four texts, drawn at random, at the head of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>%1 को आपकी मदद चाहिए: आपकी नियमित विज़िट और इसकी चर्चाओं और गतिविधियों में आपकी भागीदारी से हमें यह प्रोग्राम बनाए रखने और इस परिवार के और भी प्रोग्राम विकसित करने में मदद मिलती है।</translation>
    </message>
    <message>
        <source>Visit %1 Now!</source>
        <extracomment>The large button-like box of the farewell window; %1 is the maker&apos;s web site, such as www.example.com.</extracomment>
        <translation>अभी %1 पर जाएँ!</translation>
    </message>
    <message>
        <source>Your name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>आपका ईमेल पता</translation>
    </message>
    <message>
        <source>Your message</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>आपका संदेश</translation>
    </message>
    <message>
        <source>Your friend&apos;s name</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>आपके मित्र का नाम</translation>
    </message>
    <message>
        <source>Your friend&apos;s e-mail address</source>
        <extracomment>What a screen reader calls a box of the refer-a-friend form.</extracomment>
        <translation>आपके मित्र का ईमेल पता</translation>
    </message>
</context>
<context>
    <name>IndianSymbols</name>
    <message>
        <source>Hindus, Buddhists and Jains all hold the syllable Aum, also written Om, to be sacred. The Mandukya Upanishad reads its three sounds A, U and M as waking, dreaming and deep sleep, and the silence after them as a fourth state beyond all three. Chanted at the start of prayers and rites, it is also written at the head of letters and over doorways, where its sign invites blessing. </source>
        <extracomment>The description of &quot;Aum&quot;.</extracomment>
        <translation>हिंदू, बौद्ध और जैन सभी ओउम् अक्षर को, जिसे ओम् भी लिखते हैं, पवित्र मानते हैं। माण्डूक्य उपनिषद इसकी तीन ध्वनियों अ, उ, म को जाग्रत, स्वप्न और सुषुप्ति मानता है, और उनके बाद के मौन को तीनों से परे चौथी अवस्था। प्रार्थनाओं और अनुष्ठानों के आरंभ में जपा जाने वाला यह अक्षर पत्रों के शीर्ष और द्वारों पर भी लिखा जाता है, जहाँ इसका चिह्न आशीर्वाद का आह्वान करता है।</translation>
    </message>
    <message>
        <source>A devotee entering a Hindu temple rings a bell, the ghanta, and it rings again during aarti, the waving of lamps before the deity. Its clear sound is said to call the attention of the god, to focus the mind of the worshipper and to drive away evil spirits. Many household shrines therefore keep a small brass bell that is rung at every puja, a sign of auspicious beginnings. </source>
        <extracomment>The description of &quot;Bell&quot;.</extracomment>
        <translation>हिंदू मंदिर में जाते समय भक्त घंटा बजाता है, और आरती में, यानी देवता के आगे दीप घुमाते समय, यह फिर बजता है। कहते हैं, इसकी स्पष्ट ध्वनि देवता का ध्यान खींचती, उपासक का मन एकाग्र करती और बुरी आत्माओं को भगाती है। इसीलिए कई घरों के पूजाघर में पीतल की छोटी घंटी होती है, जो हर पूजा में बजती है: शुभ आरंभ का चिह्न।</translation>
    </message>
    <message>
        <source>Heart-shaped and glossy, the leaf of the betel vine, Piper betle, is offered to the gods in Hindu puja and appears in nearly every auspicious ceremony in India, from weddings to housewarmings. Betel leaves with areca nut are traditionally given to guests as a mark of respect and hospitality, and a fresh green leaf carries a wish for freshness and prosperity.</source>
        <extracomment>The description of &quot;Betel Leaf (Paan)&quot;.</extracomment>
        <translation>दिल के आकार का चमकीला पान, यानी पान की बेल (Piper betle) का पत्ता, हिंदू पूजा में देवताओं को चढ़ता है और भारत में विवाह से गृहप्रवेश तक लगभग हर शुभ अवसर पर दिखता है। परंपरा से मेहमानों को सम्मान और आतिथ्य के चिह्न के रूप में सुपारी-पान दिया जाता है, और ताज़ा हरा पत्ता ताज़गी और समृद्धि की कामना है।</translation>
    </message>
    <message>
        <source>Worn on the forehead between the eyebrows, where yogic tradition places the ajna chakra or third eye, the bindi takes its name from the Sanskrit bindu, a point or drop. In much of northern India a red bindi of kumkum marks a married woman, while in the south girls have long worn one too. It is believed to sharpen concentration and to guard against the evil eye, and today it is also worn simply as an ornament.</source>
        <extracomment>The description of &quot;Bindi or Dot&quot;.</extracomment>
        <translation>बिंदी भौंहों के बीच माथे पर लगती है, जहाँ योग परंपरा आज्ञा चक्र या तीसरा नेत्र मानती है; इसका नाम संस्कृत &apos;बिंदु&apos; (यानी बिंदी या बूँद) से है। उत्तर भारत के बड़े भाग में कुमकुम की लाल बिंदी सुहागिन की पहचान है, जबकि दक्षिण में लड़कियाँ भी लंबे समय से इसे लगाती आई हैं। माना जाता है कि यह एकाग्रता बढ़ाती और बुरी नज़र से बचाती है; आज यह केवल शृंगार के लिए भी लगती है।</translation>
    </message>
    <message>
        <source>Called shriphala, the fruit of the goddess Shri, the coconut is offered in Hindu temples and broken at the start of new ventures, from opening a shop to buying a new vehicle. Its hard shell is likened to the ego that must be broken to reveal the pure white kernel within, and a whole coconut crowning a water-filled kalash pot stands for abundance and the favour of Lakshmi. </source>
        <extracomment>The description of &quot;Coconut&quot;.</extracomment>
        <translation>श्रीफल, यानी देवी श्री का फल, कहलाने वाला नारियल हिंदू मंदिरों में चढ़ता है और दुकान खोलने से नई गाड़ी लेने तक, नए काम के आरंभ में फोड़ा जाता है। इसके कठोर खोल की तुलना उस अहंकार से होती है जिसे तोड़कर ही भीतर की शुद्ध सफ़ेद गिरी दिखती है, और जल-भरे कलश पर रखा साबुत नारियल समृद्धि और लक्ष्मी की कृपा का प्रतीक है।</translation>
    </message>
    <message>
        <source>The shankh is the shell of a large sea snail, and a rare shell that coils to the right is especially prized. The god Vishnu holds the conch Panchajanya in one of his hands, and its sound is likened to the sacred syllable Om. Blowing a conch at the start of rituals and festivals is believed to banish evil and announce good fortune, and keeping one at home is said to win the favour of Lakshmi.</source>
        <extracomment>The description of &quot;Conch shells (Shankh)&quot;.</extracomment>
        <translation>शंख एक बड़े समुद्री घोंघे का खोल है, और दुर्लभ दक्षिणावर्ती शंख विशेष मूल्यवान है। भगवान विष्णु एक हाथ में पाञ्चजन्य शंख धारण करते हैं, और इसकी ध्वनि की तुलना पवित्र ओम् से होती है। माना जाता है कि अनुष्ठानों और त्योहारों के आरंभ में शंख बजाने से बुराई भागती है और सौभाग्य का उद्घोष होता है, और कहते हैं कि घर में शंख रखने से लक्ष्मी की कृपा मिलती है।</translation>
    </message>
    <message>
        <source>Every evening in many Hindu homes a diya is lit: a small clay lamp filled with ghee or oil and burning on a cotton wick. Its flame stands for knowledge driving away the darkness of ignorance. At Diwali, the festival of lights, rows of diyas are set out in houses, shops and streets to welcome Lakshmi, the goddess of wealth. </source>
        <extracomment>The description of &quot;Lamp&quot;.</extracomment>
        <translation>कई हिंदू घरों में हर शाम दीया जलता है: घी या तेल से भरा मिट्टी का छोटा दीपक, जो रुई की बाती पर जलता है। इसकी लौ अज्ञान का अंधकार मिटाने वाले ज्ञान का प्रतीक है। दीपों के त्योहार दिवाली पर धन की देवी लक्ष्मी के स्वागत में घरों, दुकानों और गलियों में दीयों की कतारें सजती हैं।</translation>
    </message>
    <message>
        <source>In modern Vastu practice, small pyramids of copper, brass or crystal are sold in the belief that they correct faults in the layout of a home and gather positive energy, an idea owing much to the pyramid power craze of the twentieth century. India&apos;s own pyramids are the towers of its temples, such as the stepped vimana of the Brihadeeswarar temple at Thanjavur, rising tier upon tier toward the divine.</source>
        <extracomment>The description of &quot;Pyramid&quot;.</extracomment>
        <translation>आधुनिक वास्तु में तांबे, पीतल या क्रिस्टल के छोटे पिरामिड इस विश्वास से बिकते हैं कि वे घर की बनावट के दोष सुधारते और सकारात्मक ऊर्जा जुटाते हैं; यह धारणा काफ़ी हद तक बीसवीं सदी की &apos;पिरामिड पावर&apos; की सनक की देन है। भारत के अपने पिरामिड उसके मंदिरों के शिखर हैं, जैसे तंजावुर के बृहदीश्वर मंदिर का सीढ़ीदार विमान, जो तल-दर-तल दिव्यता की ओर उठता है।</translation>
    </message>
    <message>
        <source>Rudraksha beads are the dried stones of the fruit of Elaeocarpus trees, which grow from the foothills of the Himalaya to Southeast Asia. The name means eye of Rudra, a form of Shiva, and legend says the first trees grew from tears that Shiva shed. Strung into malas for counting prayers and sorted by the number of faces, or mukhi, on the seed, they are worn to calm the mind and protect the wearer.</source>
        <extracomment>The description of &quot;Rudraksha&quot;.</extracomment>
        <translation>रुद्राक्ष के दाने एलियोकार्पस वृक्षों के फलों की सूखी गुठलियाँ हैं; ये वृक्ष हिमालय की तलहटी से दक्षिण-पूर्व एशिया तक उगते हैं। नाम का अर्थ है रुद्र (शिव का एक रूप) की आँख, और कथा है कि पहले वृक्ष शिव के आँसुओं से उगे। जप गिनने की मालाओं में पिरोए और बीज के मुखों (मुखी) की संख्या से छाँटे गए ये दाने मन शांत करने और धारक की रक्षा के लिए पहने जाते हैं।</translation>
    </message>
    <message>
        <source>Its name comes from the Sanskrit svastika, conducive to well-being, and the swastika is one of the oldest auspicious signs of India, already found on seals of the Indus Valley civilisation. Hindus and Jains draw it on thresholds, in account books and on wedding invitations, often in red, and Buddhist art sets it on the footprints of the Buddha. This ancient meaning long predates, and is distinct from, its appropriation by the Nazi party.</source>
        <extracomment>The description of &quot;Swastika&quot;.</extracomment>
        <translation>इसका नाम संस्कृत &apos;स्वस्तिक&apos; (कल्याणकारी) से है, और यह भारत के सबसे प्राचीन शुभ चिह्नों में है, जो सिंधु घाटी सभ्यता की मुहरों पर भी मिलता है। हिंदू और जैन इसे देहरी, बही-खातों और विवाह के निमंत्रण-पत्रों पर, अक्सर लाल रंग से, बनाते हैं, और बौद्ध कला में यह बुद्ध के पदचिह्नों पर अंकित होता है। यह प्राचीन अर्थ नाज़ी पार्टी द्वारा इसे हथियाए जाने से बहुत पुराना है और उससे भिन्न है।</translation>
    </message>
    <message>
        <source>Hindus revere tulsi, or holy basil (Ocimum tenuiflorum), as an earthly form of the goddess Tulsi, beloved of Vishnu. Many homes grow it in a raised pot called a tulsi vrindavan in the courtyard, water it and walk around it every day, and its leaves are offered in the worship of Vishnu and Krishna. The plant is believed to purify the house it grows beside. </source>
        <extracomment>The description of &quot;Tulsi&quot;.</extracomment>
        <translation>हिंदू तुलसी (Ocimum tenuiflorum) को विष्णुप्रिया देवी तुलसी का धरती पर रूप मानकर पूजते हैं। कई घर इसे आँगन में &apos;तुलसी वृंदावन&apos; नामक ऊँचे गमले में उगाते, रोज़ जल देते और इसकी परिक्रमा करते हैं, और विष्णु व कृष्ण की पूजा में इसके पत्ते चढ़ते हैं। माना जाता है कि यह पौधा जिस घर के पास उगता है, उसे पवित्र करता है।</translation>
    </message>
    <message>
        <source>Time, order and righteous law are all bound up in the wheel, or chakra, an ancient Indian symbol. The first sermon of the Buddha is called setting in motion the wheel of dharma, and the 24-spoked Ashoka Chakra from the lion capital at Sarnath stands at the centre of the national flag of India. In Hindu art Vishnu carries the spinning discus Sudarshana Chakra as his weapon.</source>
        <extracomment>The description of &quot;Wheel&quot;.</extracomment>
        <translation>काल, व्यवस्था और धर्मसम्मत विधान, सब प्राचीन भारतीय प्रतीक चक्र से जुड़े हैं। बुद्ध के पहले उपदेश को धर्मचक्र-प्रवर्तन (धर्म का चक्र घुमाना) कहते हैं, और सारनाथ के सिंह-शीर्ष से लिया गया 24 तीलियों वाला अशोक चक्र भारत के राष्ट्रध्वज के केंद्र में है। हिंदू कला में विष्णु घूमता सुदर्शन चक्र शस्त्र के रूप में धारण करते हैं।</translation>
    </message>
    <message>
        <source>Aum</source>
        <translation>ॐ (ओम्)</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>घंटी</translation>
    </message>
    <message>
        <source>Betel Leaf (Paan)</source>
        <translation>पान</translation>
    </message>
    <message>
        <source>Bindi or Dot</source>
        <translation>बिंदी</translation>
    </message>
    <message>
        <source>Coconut</source>
        <translation>नारियल</translation>
    </message>
    <message>
        <source>Conch shells (Shankh)</source>
        <translation>शंख</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>दीया</translation>
    </message>
    <message>
        <source>Pyramid</source>
        <translation>पिरामिड</translation>
    </message>
    <message>
        <source>Rudraksha</source>
        <translation>रुद्राक्ष</translation>
    </message>
    <message>
        <source>Swastika</source>
        <translation>स्वस्तिक</translation>
    </message>
    <message>
        <source>Tulsi</source>
        <translation>तुलसी</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>चक्र</translation>
    </message>
</context>
<context>
    <name>JapaneseSymbols</name>
    <message>
        <source>Shops and restaurants across Japan keep a maneki-neko, or beckoning cat, by the door: a figurine of a seated cat with one paw raised in the Japanese gesture that calls someone in. A raised right paw is said to invite money and a raised left paw customers. One legend ties it to the Gotokuji temple in Tokyo, where a cat beckoned a passing lord inside just before a storm broke.</source>
        <extracomment>The description of &quot;Beckoning Cat&quot;.</extracomment>
        <translation>पूरे जापान में दुकानें और रेस्तराँ दरवाज़े के पास मानेकी-नेको, यानी बुलाती बिल्ली, रखते हैं: बैठी बिल्ली की मूर्ति, जिसका एक पंजा भीतर बुलाने के जापानी इशारे में उठा है। कहते हैं, उठा दायाँ पंजा धन बुलाता है और बायाँ ग्राहकों को। एक कथा इसे टोक्यो के गोतोकुजी मंदिर से जोड़ती है, जहाँ तूफ़ान से ठीक पहले एक बिल्ली ने पास से गुज़रते एक सामंत को भीतर बुला लिया।</translation>
    </message>
    <message>
        <source>The only goddess among the Seven Lucky Gods of Japan is Benten, or Benzaiten. She derives from the Hindu river goddess Sarasvati and is the patron of music, eloquence, learning, art and flowing water. She is shown playing the biwa, a Japanese lute, and is often enshrined on islands and beside ponds, as at Enoshima, where people pray to her for talent, beauty and wealth. </source>
        <extracomment>The description of &quot;Benten&quot;.</extracomment>
        <translation>जापान के सात भाग्य-देवताओं में एकमात्र देवी बेनतेन, या बेनज़ाइतेन, हैं। वे हिंदू नदी-देवी सरस्वती से उपजी हैं और संगीत, वाक्पटुता, विद्या, कला और बहते जल की संरक्षिका हैं। उन्हें बीवा (जापानी वीणा) बजाते दिखाया जाता है, और उनके मंदिर अक्सर द्वीपों पर और तालाबों के किनारे होते हैं, जैसे एनोशिमा में, जहाँ लोग उनसे प्रतिभा, सौंदर्य और धन माँगते हैं।</translation>
    </message>
    <message>
        <source>Clad in armour, with a spear in one hand and a small pagoda in the other, Bishamon, or Bishamonten, is the warrior among the Seven Lucky Gods. He derives from Vaisravana, the Buddhist guardian king of the north. He protects the righteous, punishes evildoers and guards the treasure of the Buddhist law, and he is prayed to for victory, protection and wealth.</source>
        <extracomment>The description of &quot;Bishamon&quot;.</extracomment>
        <translation>कवच पहने, एक हाथ में भाला और दूसरे में छोटा पगोडा लिए बिशामोन, या बिशामोनतेन, सात भाग्य-देवताओं में योद्धा हैं। उनका उद्गम उत्तर दिशा के बौद्ध रक्षक राजा वैश्रवण से है। वे धर्मी की रक्षा करते हैं, दुष्टों को दंड देते हैं और बौद्ध धर्म के ख़ज़ाने की रखवाली करते हैं; उनसे विजय, सुरक्षा और धन की प्रार्थना की जाती है।</translation>
    </message>
    <message>
        <source>Wealth, farming and the kitchen are the domain of Daikokuten, one of the Seven Lucky Gods. Derived from the Hindu Mahakala and merged with the native god Okuninushi, he is shown as a smiling, stout figure standing on two bales of rice, with a sack of treasures over his shoulder and a magic mallet that showers wealth on his worshippers. Rats, his messengers, often keep him company.</source>
        <extracomment>The description of &quot;Daikokuten&quot;.</extracomment>
        <translation>धन, खेती और रसोई सात भाग्य-देवताओं में से एक, दाइकोकुतेन, के क्षेत्र हैं। हिंदू महाकाल से निकले और स्थानीय देवता ओकुनिनुशी से एकाकार, वे चावल की दो बोरियों पर खड़े मुस्कुराते, गोल-मटोल व्यक्ति के रूप में दिखाए जाते हैं, कंधे पर ख़ज़ानों का थैला और हाथ में जादुई हथौड़ा लिए, जो उपासकों पर धन बरसाता है। उनके दूत, चूहे, अक्सर उनके साथ रहते हैं।</translation>
    </message>
    <message>
        <source>The Daruma doll is a round, hollow papier-mache figure modelled on Bodhidharma, the legendary founder of Zen, who is said to have meditated so long that he lost the use of his limbs. Weighted at the bottom, it rights itself when knocked over, a symbol of perseverance. Its eyes are left blank: the owner paints in one eye when making a wish or setting a goal and the other when it is fulfilled.  </source>
        <extracomment>The description of &quot;Daruma Doll&quot;.</extracomment>
        <translation>दारुमा गुड़िया काग़ज़ की लुगदी की गोल, खोखली आकृति है, जो ज़ेन के पौराणिक संस्थापक बोधिधर्म पर आधारित है; कहते हैं, उन्होंने इतना लंबा ध्यान किया कि उनके हाथ-पैर बेकार हो गए। तला भारी होने से यह गिराने पर अपने-आप सीधी हो जाती है, जो दृढ़ता का प्रतीक है। इसकी आँखें खाली रहती हैं: मालिक मन्नत माँगते या लक्ष्य तय करते समय एक आँख रंगता है और उसके पूरा होने पर दूसरी।</translation>
    </message>
    <message>
        <source>Ebisu is the god of fishermen, commerce and honest work, and the only one of the Seven Lucky Gods held to be native to Japan rather than drawn from India or China. He is shown as a cheerful, bearded man in a tall hat, holding a fishing rod and a red sea bream, tai, a fish whose name echoes medetai, joyous. Merchants honour him at the Toka Ebisu festival in January. </source>
        <extracomment>The description of &quot;Ebisu&quot;.</extracomment>
        <translation>एबिसु मछुआरों, व्यापार और ईमानदार श्रम के देवता हैं, और सात भाग्य-देवताओं में अकेले, जिन्हें भारत या चीन से आया नहीं, जापान का मूल देवता माना जाता है। उनकी छवि ऊँची टोपी वाले, दाढ़ीदार हँसमुख पुरुष की है, जो बंसी और लाल सी-ब्रीम &apos;ताई&apos; थामे हैं; इस मछली का नाम &apos;मेदेताई&apos; (आनंदमय) की गूँज है। व्यापारी जनवरी के तोका एबिसु उत्सव में उन्हें पूजते हैं।</translation>
    </message>
    <message>
        <source>Fukurokuju is one of the Seven Lucky Gods, and his name joins the words for happiness (fuku), wealth (roku) and long life (ju). Thought to derive from a Taoist hermit of the Song dynasty and linked with the Chinese star god of longevity, he is shown as an old man with a very tall forehead, a staff and a scroll, often with a crane. He is prayed to for a long, prosperous life.</source>
        <extracomment>The description of &quot;Fukurokuju&quot;.</extracomment>
        <translation>फ़ुकुरोकुजु सात भाग्य-देवताओं में से हैं, और उनके नाम में सुख (फ़ुकु), धन (रोकु) और दीर्घायु (जु) के शब्द जुड़े हैं। सोंग राजवंश के एक ताओवादी संन्यासी से उपजे माने जाने वाले और दीर्घायु के चीनी तारा-देवता से जुड़े, वे बहुत ऊँचे माथे वाले वृद्ध के रूप में, छड़ी और पोथी लिए, अक्सर सारस के साथ दिखते हैं। उनसे लंबे, समृद्ध जीवन की प्रार्थना की जाती है।</translation>
    </message>
    <message>
        <source>He is the God of good luck, happiness and money. He also protects us from all evils and gives us a long life.</source>
        <extracomment>The description of &quot;Jurojin&quot;.</extracomment>
        <translation>वे सौभाग्य, सुख और धन के देवता हैं। वे हमें सभी बुराइयों से भी बचाते हैं और लंबी आयु देते हैं।</translation>
    </message>
    <message>
        <source>Known in Japan as Hotei, the Laughing Buddha is the cheerful, fat, bald monk among the Seven Lucky Gods. He is based on Budai, a wandering Chinese Chan monk of the tenth century who carried his few belongings in a cloth sack, and he came to be seen as a form of Maitreya, the Buddha to come. Rubbing his big belly is said to bring good luck, and he stands for contentment and plenty.</source>
        <extracomment>The description of &quot;Laughing Buddha&quot;.</extracomment>
        <translation>जापान में होतेई कहलाने वाले लाफ़िंग बुद्धा सात भाग्य-देवताओं में हँसमुख, मोटे, गंजे भिक्षु हैं। वे दसवीं सदी के घुमक्कड़ चीनी चान भिक्षु बुदाई पर आधारित हैं, जो अपना थोड़ा-सा सामान कपड़े के थैले में लिए फिरते थे, और उन्हें भावी बुद्ध मैत्रेय का एक रूप माना जाने लगा। कहते हैं, उनका बड़ा पेट सहलाने से सौभाग्य आता है; वे संतोष और समृद्धि के प्रतीक हैं।</translation>
    </message>
    <message>
        <source>He is said to be the god of food. He is also a symbol of good luck. They are considered to be symbols of fertility.</source>
        <extracomment>The description of &quot;Tanuki&quot;.</extracomment>
        <translation>कहते हैं कि वह भोजन का देवता है। वह सौभाग्य का प्रतीक भी है। उन्हें उर्वरता का प्रतीक माना जाता है।</translation>
    </message>
    <message>
        <source>Beckoning Cat</source>
        <translation>मानेकी-नेको</translation>
    </message>
    <message>
        <source>Benten</source>
        <translation>बेनतेन</translation>
    </message>
    <message>
        <source>Bishamon</source>
        <translation>बिशामोन</translation>
    </message>
    <message>
        <source>Daikokuten</source>
        <translation>दाइकोकुतेन</translation>
    </message>
    <message>
        <source>Daruma Doll</source>
        <translation>दारुमा गुड़िया</translation>
    </message>
    <message>
        <source>Ebisu</source>
        <translation>एबिसु</translation>
    </message>
    <message>
        <source>Fukurokuju</source>
        <translation>फ़ुकुरोकुजु</translation>
    </message>
    <message>
        <source>Jurojin</source>
        <translation>जुरोजिन</translation>
    </message>
    <message>
        <source>Laughing Buddha</source>
        <translation>होतेई (लाफ़िंग बुद्धा)</translation>
    </message>
    <message>
        <source>Tanuki</source>
        <translation>तानुकी</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find My Good luck Symbol</source>
        <translation>मेरा सौभाग्य-प्रतीक खोजें</translation>
    </message>
    <message>
        <source>Good Luck symbols are considered to be auspicious all over the world. Start your day with the good luck symbols in QV Orbalin. This can help you attain happiness and prosperity in your life.</source>
        <translation>सौभाग्य-प्रतीक दुनिया भर में शुभ माने जाते हैं। अपने दिन की शुरुआत QV Orbalin के सौभाग्य-प्रतीकों के साथ करें। इससे आपको जीवन में सुख और समृद्धि पाने में मदद मिल सकती है।</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>फ़ाइल(&amp;F)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>बाहर निकलें(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>सहायता(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>ऑनलाइन सहायता(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>हमारी वेबसाइट पर जाएँ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Check for Software Update</source>
        <extracomment>The result window&apos;s Help menu; the main window&apos;s item reads &quot;Check for Software &amp;Update&quot;.</extracomment>
        <translation>सॉफ़्टवेयर अपडेट जाँचें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>सॉफ़्टवेयर के बारे में(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>दान करें(&amp;D)</translation>
    </message>
    <message>
        <source>Make Money &amp;Online</source>
        <extracomment>A menu-bar command, hidden at present.</extracomment>
        <translation>ऑनलाइन पैसे कमाएँ(&amp;O)</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <extracomment>The main window&apos;s Help menu; the result window&apos;s item reads &quot;&amp;Check for Software Update&quot;.</extracomment>
        <translation>सॉफ़्टवेयर अपडेट जाँचें(&amp;U)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <extracomment>The question at most every two weeks, with Yes and No; the line break between the two sentences is kept.</extracomment>
        <translation>इस सॉफ़्टवेयर का अपडेट उपलब्ध हो सकता है<byte value="xd"/>क्या आप अपडेट की जाँच करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>कृपया अलग-अलग ईमेल पते दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>कृपया सही ईमेल पता दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>कृपया अपना नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>कृपया अपना ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>कृपया अपना संदेश दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>कृपया अपने मित्र का नाम दर्ज करें</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>कृपया अपने मित्र का ईमेल दर्ज करें</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>ईमेल पते में रिक्त स्थान नहीं हो सकता</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>अनुप्रयोग पहले से चल रहा है</translation>
    </message>
    <message>
        <source>Please Select A Type of Good Luck Symbol</source>
        <translation>कृपया सौभाग्य-प्रतीकों का कोई प्रकार चुनें</translation>
    </message>
</context>
<context>
    <name>NativeAmericanSymbols</name>
    <message>
        <source>In many cultures around the world, arrow has been revered from time immemorial as a sign of physical power, speed, war, travel, wisdom, force, direction and movement. In popular charts of Native American symbols a broken arrow stands for peace, weapons laid down and a quarrel ended, while two crossed arrows stand for friendship or an alliance. Crossed arrows became the badge of the Indian Scouts of the United States Army in 1890.</source>
        <extracomment>The description of &quot;Broken Arrow&quot;. &quot;Crossed Arrows&quot; shows it too, after a label of its own.</extracomment>
        <translation>दुनिया की कई संस्कृतियों में तीर अनादि काल से शारीरिक शक्ति, वेग, युद्ध, यात्रा, ज्ञान, बल, दिशा और गतिशीलता के प्रतीक के रूप में सम्मानित रहा है। मूल अमेरिकी प्रतीकों के लोकप्रिय चार्टों में टूटा तीर शांति, हथियार त्यागने और झगड़े के अंत का सूचक है, जबकि दो क्रॉस किए तीर मित्रता या गठबंधन के। 1890 में क्रॉस किए तीर अमेरिकी सेना के इंडियन स्काउट्स का बिल्ला बने।</translation>
    </message>
    <message>
        <source>Arrow: %1</source>
        <extracomment>The description of &quot;Crossed Arrows&quot;: a label in front of the description of &quot;Broken Arrow&quot;, which stands for %1.</extracomment>
        <translation>तीर: %1</translation>
    </message>
    <message>
        <source>Many Native American peoples hold feathers sacred, above all those of the eagle. Among the Lakota and other Plains nations the eagle, held to fly higher than any other bird, is seen as a messenger to the Creator, and an eagle feather is given to honour bravery and handled with great care. It is a ceremonial object, not a charm for sale: in the United States eagle feathers may not be sold by anyone, and enrolled members of federally recognised tribes may keep them for religious use.</source>
        <extracomment>The description of &quot;Feathers&quot;.</extracomment>
        <translation>कई मूल अमेरिकी समुदाय पंखों को, ख़ासकर ईगल के, पवित्र मानते हैं। लकोटा और अन्य मैदानी जनजातियों में ईगल को सबसे ऊँचा उड़ने वाला पक्षी और सृष्टिकर्ता तक संदेश ले जाने वाला दूत माना जाता है, और ईगल का पंख वीरता के सम्मान में दिया और बड़ी सावधानी से सँभाला जाता है। यह अनुष्ठानिक वस्तु है, बिकाऊ ताबीज़ नहीं: अमेरिका में ईगल के पंख कोई नहीं बेच सकता, और संघीय मान्यता-प्राप्त जनजातियों के पंजीकृत सदस्य इन्हें धार्मिक उपयोग के लिए रख सकते हैं।</translation>
    </message>
    <message>
        <source>Your good luck will guarded by the fence.</source>
        <extracomment>The description of &quot;Fence&quot;.</extracomment>
        <translation>बाड़ आपके सौभाग्य की रक्षा करेगी।</translation>
    </message>
    <message>
        <source>A humpbacked flute player appears in the rock art of the American Southwest from more than a thousand years ago, notably among the Ancestral Puebloans. The Hopi katsina Kookopolo is another figure, a humpbacked bringer of fertility who plays no flute. The dancing flute player sold today as Kokopelli is a modern blend of the two, and as a charm he stands for music, merriment and mischief.</source>
        <extracomment>The description of &quot;Kokopelli Charm&quot;.</extracomment>
        <translation>अमेरिका के दक्षिण-पश्चिम की हज़ार से अधिक वर्ष पुरानी शैल-कला में, ख़ासकर पूर्वज पुएब्लो लोगों की, एक कुबड़ा बाँसुरीवादक दिखता है। होपी कात्सीना कूकोपोलो अलग आकृति है: उर्वरता लाने वाला कुबड़ा, जो बाँसुरी नहीं बजाता। आज कोकोपेली नाम से बिकने वाला नाचता बाँसुरीवादक इन दोनों का आधुनिक मेल है, और ताबीज़ के रूप में वह संगीत, मौज-मस्ती और शरारत का प्रतीक है।</translation>
    </message>
    <message>
        <source>The Anishinaabe of the Great Lakes name four sacred medicines, all of them plants: tobacco, the first plant the Creator gave the people, is offered in thanks and with every prayer, and sage, cedar and sweetgrass are burned to cleanse people and places. They are ceremonial, not charms. The leaf as a sign of luck comes from modern charts of Native American symbols, which give it for wealth and plenty, prosperity, good health and renewal.</source>
        <extracomment>The description of &quot;Leaf&quot;.</extracomment>
        <translation>महान झीलों के अनिशिनाबे चार पवित्र औषधियाँ मानते हैं, चारों पौधे: तंबाकू, सृष्टिकर्ता का लोगों को दिया पहला पौधा, धन्यवाद में और हर प्रार्थना के साथ चढ़ता है, और सेज, देवदार और स्वीटग्रास लोगों और स्थानों की शुद्धि के लिए जलाए जाते हैं। ये अनुष्ठानिक हैं, ताबीज़ नहीं। सौभाग्य-चिह्न के रूप में पत्ता मूल अमेरिकी प्रतीकों के आधुनिक चार्टों से आया है, जो इसे धन-धान्य, समृद्धि, अच्छे स्वास्थ्य और नवीकरण का चिह्न बताते हैं।</translation>
    </message>
    <message>
        <source>This is a symbol of abundance.</source>
        <extracomment>The description of &quot;Mountain&quot;.</extracomment>
        <translation>यह प्रचुरता का प्रतीक है।</translation>
    </message>
    <message>
        <source>Good prospects are coming your way.</source>
        <extracomment>The description of &quot;Rain Cloud&quot;.</extracomment>
        <translation>अच्छी संभावनाएँ आपकी ओर आ रही हैं।</translation>
    </message>
    <message>
        <source>This signifies that you will have plenty of everything. This will also bring you good luck.</source>
        <extracomment>The description of &quot;Rain Drop&quot;.</extracomment>
        <translation>इसका अर्थ है कि आपके पास हर चीज़ भरपूर होगी। यह सौभाग्य भी लाएगा।</translation>
    </message>
    <message>
        <source>This may be a good season for crops.</source>
        <extracomment>The description of &quot;Rain&quot;.</extracomment>
        <translation>यह फ़सलों का अच्छा मौसम हो सकता है।</translation>
    </message>
    <message>
        <source>This is a symbol of happiness.</source>
        <extracomment>The description of &quot;Sun&quot;.</extracomment>
        <translation>यह ख़ुशी का प्रतीक है।</translation>
    </message>
    <message>
        <source>This stands for brightness in your lives. This is the bearer of happiness</source>
        <extracomment>The description of &quot;Thunderbird&quot;.</extracomment>
        <translation>यह आपके जीवन में उजाले का प्रतीक है। यह ख़ुशी लाने वाला है।</translation>
    </message>
    <message>
        <source>Broken Arrow</source>
        <translation>टूटा तीर</translation>
    </message>
    <message>
        <source>Crossed Arrows</source>
        <translation>क्रॉस किए तीर</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>पंख</translation>
    </message>
    <message>
        <source>Fence</source>
        <translation>बाड़</translation>
    </message>
    <message>
        <source>Kokopelli Charm</source>
        <translation>कोकोपेली ताबीज़</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>पत्ता</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>पर्वत</translation>
    </message>
    <message>
        <source>Rain Cloud</source>
        <translation>वर्षा-मेघ</translation>
    </message>
    <message>
        <source>Rain Drop</source>
        <translation>वर्षा की बूँद</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>वर्षा</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>सूर्य</translation>
    </message>
    <message>
        <source>Thunderbird</source>
        <translation>थंडरबर्ड</translation>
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
        <translation>पहले जैसा(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर करें(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>नक़ल करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं(&amp;N)</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>पहले जैसा(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>फिर करें(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>काटें(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>नक़ल करें(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>चिपकाएँ(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>मिटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
</context>
<context>
    <name>ResultWindow</name>
    <message>
        <source>Name</source>
        <extracomment>Stands in a panel&apos;s name label until a draw puts a symbol&apos;s name there; never on view.</extracomment>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Description</source>
        <extracomment>Stands in a panel&apos;s description label until a draw puts a description there; never on view.</extracomment>
        <translation>विवरण</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>वापस(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>बाहर निकलें(&amp;E)</translation>
    </message>
</context>
<context>
    <name>Traditions</name>
    <message>
        <source>Indian Good Luck Symbols</source>
        <extracomment>A check box on the main window, a button and a panel&apos;s caption on the result window.</extracomment>
        <translation>भारतीय सौभाग्य-प्रतीक</translation>
    </message>
    <message>
        <source>Chinese Good Luck Symbols</source>
        <translation>चीनी सौभाग्य-प्रतीक</translation>
    </message>
    <message>
        <source>Japanese Good Luck Symbols</source>
        <translation>जापानी सौभाग्य-प्रतीक</translation>
    </message>
    <message>
        <source>Egyptian Good Luck Symbols</source>
        <translation>मिस्री सौभाग्य-प्रतीक</translation>
    </message>
    <message>
        <source>English Good Luck Symbols</source>
        <translation>अंग्रेज़ी सौभाग्य-प्रतीक</translation>
    </message>
    <message>
        <source>Arabian Good Luck Symbols</source>
        <translation>अरबी सौभाग्य-प्रतीक</translation>
    </message>
    <message>
        <source>Native American Good Luck Symbols</source>
        <translation>मूल अमेरिकी सौभाग्य-प्रतीक</translation>
    </message>
</context>
</TS>
