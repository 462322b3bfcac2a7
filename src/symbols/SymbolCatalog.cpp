#include "SymbolCatalog.h"

#include <QCoreApplication>
#include <QImageReader>

namespace {

struct Tradition {
    const char *caption;
    const char *folder;
    const char *context; // the names' and descriptions' translation context
    std::span<const char *const> names;
};

// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kIndian[] = {
    QT_TRANSLATE_NOOP("IndianSymbols", "Aum"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Bell"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Betel Leaf (Paan)"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Bindi or Dot"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Coconut"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Conch shells (Shankh)"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Lamp"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Pyramid"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Rudraksha"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Swastika"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Tulsi"),
    QT_TRANSLATE_NOOP("IndianSymbols", "Wheel"),
};
// clang-format on
// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kChinese[] = {
    QT_TRANSLATE_NOOP("ChineseSymbols", "Bamboo"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Bat"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Butterfly"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Crab"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Crane"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Dragon"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Fu Symbol"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Gold Fish"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Gold Ingots"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Horse"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Jade"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Magpie"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Orchid"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Phoenix"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Three Legged Toad"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Tortoise"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Wealth Ship"),
    QT_TRANSLATE_NOOP("ChineseSymbols", "Yin Yang"),
};
// clang-format on
// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kJapanese[] = {
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Beckoning Cat"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Benten"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Bishamon"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Daikokuten"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Daruma Doll"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Ebisu"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Fukurokuju"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Jurojin"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Laughing Buddha"),
    QT_TRANSLATE_NOOP("JapaneseSymbols", "Tanuki"),
};
// clang-format on
// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kEgyptian[] = {
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Angel"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Ankh"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Caduceus"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Elephant"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Eye of Horus"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Isis"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Lotus Flower"),
    QT_TRANSLATE_NOOP("EgyptianSymbols", "Scarab"),
};
// clang-format on
// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kEnglish[] = {
    QT_TRANSLATE_NOOP("EnglishSymbols", "3 Keys"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Acorn"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Coin"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Four Leaf Clover"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Horseshoe"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Ladybug"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Old Boot"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Pig"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Rabbit's Foot"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Unicorn"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Wishbone"),
    QT_TRANSLATE_NOOP("EnglishSymbols", "Wood"),
};
// clang-format on
// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kArabian[] = {
    QT_TRANSLATE_NOOP("ArabianSymbols", "Dolphins"),
    QT_TRANSLATE_NOOP("ArabianSymbols", "Hamsa Hand"),
};
// clang-format on
// Laid out by hand, a row for each entry.
// clang-format off
constexpr const char *kNativeAmerican[] = {
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Broken Arrow"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Crossed Arrows"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Feathers"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Fence"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Kokopelli Charm"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Leaf"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Mountain"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Rain Cloud"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Rain Drop"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Rain"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Sun"),
    QT_TRANSLATE_NOOP("NativeAmericanSymbols", "Thunderbird"),
};
// clang-format on

// The captions name the tradition on the main window's check box, the result
// window's button and the result window's panel alike.
constexpr Tradition kTraditions[kSymbolTypeCount] = {
    //: A check box on the main window, a button and a panel's caption on the result window.
    {QT_TRANSLATE_NOOP("Traditions", "Indian Good Luck Symbols"), "indian", "IndianSymbols", kIndian},
    {QT_TRANSLATE_NOOP("Traditions", "Chinese Good Luck Symbols"), "chinese", "ChineseSymbols", kChinese},
    {QT_TRANSLATE_NOOP("Traditions", "Japanese Good Luck Symbols"), "japanese", "JapaneseSymbols", kJapanese},
    {QT_TRANSLATE_NOOP("Traditions", "Egyptian Good Luck Symbols"), "egyptian", "EgyptianSymbols", kEgyptian},
    {QT_TRANSLATE_NOOP("Traditions", "English Good Luck Symbols"), "english", "EnglishSymbols", kEnglish},
    {QT_TRANSLATE_NOOP("Traditions", "Arabian Good Luck Symbols"), "arabian", "ArabianSymbols", kArabian},
    {QT_TRANSLATE_NOOP("Traditions", "Native American Good Luck Symbols"), "native-american", "NativeAmericanSymbols",
     kNativeAmerican},
};

const Tradition &tradition(SymbolType type)
{
    return kTraditions[indexOf(type)];
}

} // namespace

QString symbolTypeCaption(SymbolType type)
{
    return QCoreApplication::translate("Traditions", tradition(type).caption);
}

const char *symbolTextContext(SymbolType type)
{
    return tradition(type).context;
}

QString symbolName(SymbolType type, const QString &key)
{
    return QCoreApplication::translate(tradition(type).context, key.toUtf8().constData());
}

int symbolCount(SymbolType type)
{
    return static_cast<int>(tradition(type).names.size());
}

namespace SymbolCatalog {

std::span<const char *const> names(SymbolType type)
{
    return tradition(type).names;
}

QString folderName(SymbolType type)
{
    return QString::fromLatin1(tradition(type).folder);
}

QString picturePath(SymbolType type, int position, bool doubleDensity)
{
    return QStringLiteral(":/symbols/%1/%2%3.jpg")
        .arg(folderName(type))
        .arg(position, 2, 10, QLatin1Char('0'))
        .arg(doubleDensity ? QStringLiteral("@2x") : QString());
}

QPixmap picture(SymbolType type, int position, qreal devicePixelRatio)
{
    const bool sharp = devicePixelRatio > 1.0;
    QImageReader reader(picturePath(type, position, sharp));
    QImage image = reader.read();
    if (image.isNull() && sharp) {
        reader.setFileName(picturePath(type, position));
        image = reader.read();
    } else if (sharp) {
        image.setDevicePixelRatio(2.0);
    }
    return QPixmap::fromImage(std::move(image));
}

QString pictureProblem(SymbolType type, int position)
{
    // Qt decodes JPEG through a plugin of its own (qjpeg, in its plugins'
    // imageformats folder); a damaged or partial installation can lack it.
    if (!QImageReader::supportedImageFormats().contains("jpeg")) {
        return QStringLiteral("the symbols' pictures cannot be shown: Qt's JPEG image format plugin "
                              "(imageformats/libqjpeg.so) is missing or cannot be loaded");
    }
    QImageReader reader(picturePath(type, position));
    reader.read();
    return QStringLiteral("the picture of %1 cannot be shown: %2")
        .arg(QString::fromLatin1(names(type)[static_cast<size_t>(position - 1)]), reader.errorString());
}

} // namespace SymbolCatalog
