// picturegen: draws the symbol pictures and the application icon.
//
//   picturegen --recipes recipes.json --assets <assets dir> --sheet <png>
//
// Writes <assets>/symbols/<folder>/<NN>.jpg (111 x 111) and <NN>@2x.jpg
// (222 x 222), the icon set under <assets>/icon/, and the contact sheet.
#include "art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>
#include <stdexcept>

namespace {

// jpeg() starts here and lowers the quality by 2 per try, so the tries are 95, 93, … 61; 59
// already fails the q >= 60 test, so 61 is the lowest quality ever written.
constexpr int kJpegQuality = 95; // first try; lowered in steps only if a file would exceed its limit
// Compared with <=, so a 111 x 111 file may be at most 12287 bytes, strictly under 12 KiB; the
// note in jpeg() prints limit + 1, i.e. 12288.
constexpr qint64 kLimit1x = 12 * 1024 - 1;
constexpr qint64 kLimit2x = 36 * 1024 - 1;

// A negative quality leaves the writer's default; for any format other than JPEG the later
// setQuality(0) replaces whatever quality was passed.
QByteArray encode(const QImage &img, const char *format, int quality)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    QImageWriter w(&buf, format);
    if (quality >= 0)
        w.setQuality(quality);
    if (qstrcmp(format, "jpeg") == 0)
        w.setOptimizedWrite(true); // optimised Huffman tables; still baseline
    else
        w.setQuality(0); // for PNG: 0 = smallest file (zlib level 9)
    if (!w.write(img))
        throw std::runtime_error(("cannot encode " + w.errorString()).toStdString());
    return bytes;
}

// Creates missing parent folders first; a short write counts as failure just like a failed open.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// JPEG at the fixed quality, stepping down only when over the size limit.
QByteArray jpeg(const QImage &img, qint64 limit, const QString &what, int *used)
{
    // Each try re-encodes the whole image; e.g. if 95 and 93 are too big but 91 fits, two notes'
    // worth of work is discarded and quality 91 is reported.
    for (int q = kJpegQuality; q >= 60; q -= 2) {
        const QByteArray bytes = encode(img, "jpeg", q);
        if (bytes.size() <= limit) {
            // The note appears only when the quality had to be lowered; the returned bytes and
            // *used always describe the same encoding.
            if (q != kJpegQuality)
                std::fprintf(stderr, "note: %s written at quality %d to stay under %lld bytes\n", qPrintable(what), q,
                             static_cast<long long>(limit + 1));
            *used = q;
            return bytes;
        }
    }
    // Reached when even quality 61 is over the limit; main catches this and exits with status 1.
    throw std::runtime_error(("cannot fit " + what + " under its size limit").toStdString());
}

// Takes the value after the first occurrence of the flag; a flag given as the last argument counts
// as missing.
QString argument(const QStringList &args, const QString &name)
{
    const qsizetype i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size())
        throw std::runtime_error(("missing argument " + name).toStdString());
    return args[i + 1];
}

} // namespace

int main(int argc, char **argv)
{
    // Created before any drawing so that fonts and QPainter text rendering have a GUI application
    // to work with.
    QGuiApplication app(argc, argv);
    try {
        const QStringList args = app.arguments();
        const QString recipes = argument(args, QStringLiteral("--recipes"));
        const QString assets = argument(args, QStringLiteral("--assets"));
        const QString sheetPath = argument(args, QStringLiteral("--sheet"));
        // Optional flag; -1 when absent, checked again before the second sheet is written.
        const qsizetype only = args.indexOf(QStringLiteral("--sheet2x"));

        // Fonts are loaded from the catalog's font list before any picture is rendered.
        art::Catalog catalog = art::loadCatalog(recipes);
        art::loadFonts(catalog);

        QHash<QString, QImage> small, large;
        qint64 biggest1x = 0, biggest2x = 0;
        int count = 0;
        for (const art::Tradition &t : catalog.traditions) {
            for (const art::Recipe &r : t.symbols) {
                // The hash key is unpadded ("folder/7") and must match the key renderSheet builds;
                // the file name is zero-padded to two digits, so position 7 becomes …/07.jpg.
                const QString key = QStringLiteral("%1/%2").arg(r.folder).arg(r.position);
                const QString base
                    = QStringLiteral("%1/symbols/%2/%3").arg(assets, r.folder).arg(r.position, 2, 10, QLatin1Char('0'));
                int q = 0;
                const QImage img1 = art::renderPicture(t, r, 1);
                const QByteArray j1 = jpeg(img1, kLimit1x, key, &q);
                writeFile(base + QStringLiteral(".jpg"), j1);
                const QImage img2 = art::renderPicture(t, r, 2);
                const QByteArray j2 = jpeg(img2, kLimit2x, key + QStringLiteral("@2x"), &q);
                writeFile(base + QStringLiteral("@2x.jpg"), j2);
                // The stored images are decoded from the written JPEG bytes, so the duplicate
                // check and the sheet see the compressed result, not the clean render.
                small.insert(key, QImage::fromData(j1, "jpeg"));
                large.insert(key, QImage::fromData(j2, "jpeg"));
                biggest1x = std::max<qint64>(biggest1x, j1.size());
                biggest2x = std::max<qint64>(biggest2x, j2.size());
                ++count;
            }
        }

        // Every picture must be its own: no two may decode to the same image.
        const QStringList keys = small.keys();
        // Every pair is compared at both sizes, quadratic in the number of pictures; pictures
        // already on disk stay there when this throws.
        for (int i = 0; i < keys.size(); ++i)
            for (int j = i + 1; j < keys.size(); ++j)
                if (small[keys[i]] == small[keys[j]] || large[keys[i]] == large[keys[j]])
                    throw std::runtime_error(
                        QStringLiteral("%1 and %2 are the same picture").arg(keys[i], keys[j]).toStdString());

        // Icon set.
        QVector<QImage> icons;
        // Each size is written as PNG into its hicolor folder and also kept for the icon row of
        // the sheet.
        for (int s : {16, 24, 32, 48, 64, 128, 256}) {
            const QImage icon = art::renderIcon(s);
            icons.push_back(icon);
            writeFile(QStringLiteral("%1/icon/hicolor/%2x%2/apps/qv-orbalin.png").arg(assets).arg(s),
                      encode(icon, "png", -1));
        }
        // The 32 px window icon is rendered again and reduced to at most 256 palette colours
        // before saving.
        const QImage window = art::toPalette(art::renderIcon(32));
        writeFile(QStringLiteral("%1/icon/qv-orbalin-32.png").arg(assets), encode(window, "png", -1));
        // In the .ico only the 256 px image becomes a PNG entry; 16, 32 and 48 become 32-bit BMP
        // entries.
        writeFile(QStringLiteral("%1/icon/qv-orbalin.ico").arg(assets),
                  art::makeIco({art::renderIcon(16), art::renderIcon(32), art::renderIcon(48), art::renderIcon(256)}));

        // The main sheet uses the decoded 111 x 111 pictures.
        const QImage sheet = art::renderSheet(catalog, small, icons);
        writeFile(sheetPath, encode(sheet, "png", -1));
        // Written only when --sheet2x is followed by a path; otherwise the flag is silently
        // ignored.
        if (only >= 0 && only + 1 < args.size()) {
            // Review aid: the same sheet built from the 222 x 222 pictures.
            writeFile(args[only + 1], encode(art::renderSheet(catalog, large, icons), "png", -1));
        }

        std::printf("wrote %d pictures (largest %lld bytes at 111 x 111, %lld bytes at 222 x 222), icons, sheet %s\n",
                    count, static_cast<long long>(biggest1x), static_cast<long long>(biggest2x), qPrintable(sheetPath));
    } catch (const std::exception &e) {
        // Any failure from parsing, rendering, encoding or writing ends up here; files written
        // before it are left in place.
        std::fprintf(stderr, "picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
