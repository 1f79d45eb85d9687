// The shell's display formats, QR pictures and line splitting.
#include "support/TestSupport.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_FormatTools.h"
#include "platform/ui/Label.h"

#include <QFontMetricsF>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>

using namespace qorv;
using namespace qorv::test;

namespace {

// Checks the display formats of CustomMarket_FormatTools, its QR pictures and its splitting of
// label text, by comparing results with literal expected values. The number tests are tables: a
// loop passes each row to the formatter and reports the row's value or name on a mismatch. The
// picture tests derive module sizes from the unscaled QR image and then probe single pixels. The
// label test measures its words with the label's own font, so its widths follow whatever font the
// machine supplies.
class FormatToolsTest : public QorvTest {};

// The unit row is chosen from the raw value and rounding comes afterwards, so a result can look as
// if it belonged to the next row: 999999 lies below 1000000, keeps two decimals and gives 100.00万,
// while 1000000 gives 100万. Likewise 99999999 gives 10000万 and not 1.00亿.
TEST_F(FormatToolsTest, ShortDisplayAtEachRowBoundary)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {9999, "9999"},
        {9999.5, "9999.50"},
        {-123456789, "-123456789"},         // negatives stay in the first rows
        {-0.25, "-0.25"},
        {0, "0"},
        {10000, "1.00万"},
        {999999, "100.00万"},
        {1000000, "100万"},
        {1234567, "123万"},
        {99999999, "10000万"},
        {100000000, "1.00亿"},
        {123456789, "1.23亿"},
        {10000000000.0, "100亿"},
        {999999999999.0, "10000亿"},
        {1e12, "1.00万亿"},
        {2.5e13, "25.00万亿"},
        {9.99e15, "9990.00万亿"},
        // Past the largest unit: never a figure cut to a plausible tail.
        {1e16, "--"},
        {1e30, "--"},
        // An amount that did not read is unknown, not "nan万亿".
        {std::numeric_limits<double>::quiet_NaN(), "--"},
        {std::numeric_limits<double>::infinity(), "--"},
        {-std::numeric_limits<double>::infinity(), "--"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CustomMarket_FormatTools::numberShortDisplay(c.x), QString::fromUtf8(c.text)) << c.x;
}

// The QVariant keeps the C++ type it was built from, so QVariant(0) tests an int and QVariant(0.0)
// a double.
struct FormatTypeCase {
    const char* name;
    QVariant value;
    int type;
    const char* text;
};

// EXPECT_EQ does not stop the loop, so one run reports each failing row by its name.
void expectFormatTypes(std::initializer_list<FormatTypeCase> cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(CustomMarket_FormatTools::getFormatResult(c.value, c.type), QString::fromUtf8(c.text)) << c.name;
}

TEST_F(FormatToolsTest, FormatTypesWithNilTextZeroNegativeAndUnknownTypes)
{
    expectFormatTypes({
        {"nil", QVariant(), 2, "--"},
        {"neither text nor number", QVariant(QStringList{QStringLiteral("a")}), 2, "--"},
        {"empty text, type 1", QVariant(QStringLiteral("")), 1, "--"},
        {"empty text, type 2", QVariant(QStringLiteral("")), 2, ""},
        {"text unchanged", QVariant(QStringLiteral("12.3元")), 1, "12.3元"},
        {"zero yuan", QVariant(0), 2, "￥0.00"},
        {"zero, type 3", QVariant(0.0), 3, "--"},
        {"grouped yuan", QVariant(1234567.891), 3, "￥1,234,567.89"},
        {"negative dollars", QVariant(-1234.5), 4, "$-1,234.50"},
        {"zero, type 5", QVariant(0), 5, "--"},
        {"small dollars", QVariant(123), 5, "$123.00"},
        {"zero, type 6", QVariant(0), 6, "--"},
        {"two decimals, type 6", QVariant(-2.5), 6, "-2.50"},
        {"plain grouped negative", QVariant(-1234567.0), 7, "-1,234,567.00"},
        {"two decimals", QVariant(3), 8, "3.00"},
        {"no decimals", QVariant(2.4), 9, "2"},
        {"six decimals", QVariant(1.5), 10, "1.500000"},
        {"default text of a fraction", QVariant(1234.5), 11, "1234.5"},
        {"default text of an integer", QVariant(42), 11, "42"},
        {"zero, type 12", QVariant(0), 12, "--"},
        {"default text, type 12", QVariant(-7), 12, "-7"},
        {"yuan suffix", QVariant(1234.5), 13, "1,234.50元"},
        {"unknown type", QVariant(5), 14, "--"},
        {"type 0", QVariant(5), 0, "--"},
    });
}

// Every numeric format type where rounding an exact half away from zero and the C
// library's "%.Nf" part ways.
TEST_F(FormatToolsTest, ExactHalvesRoundAsTheCLibraryInEveryType)
{
    // Eighths are exact in binary, so they are true ties and go to the even digit: 0.125 gives
    // 0.12, while 1234.375 gives 1234.38. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so the literal is already ...992 before formatting. 0.0009765625 is no tie at six
    // decimals; it simply rounds up to 0.000977.
    expectFormatTypes({
        {"yuan, an eighth", QVariant(0.125), 2, "￥0.12"},
        {"yuan, zero hidden, negative three eighths", QVariant(-1234.375), 3, "￥-1,234.38"},
        {"dollars, a large half cent", QVariant(1234567.125), 4, "$1,234,567.12"},
        {"dollars, zero hidden, negative eighth", QVariant(-0.125), 5, "$-0.12"},
        {"two decimals, zero hidden, eighth", QVariant(0.125), 6, "0.12"},
        {"grouped, beyond the integers of a double", QVariant(9007199254740993.0), 7, "9,007,199,254,740,992.00"},
        {"two decimals, negative eighth", QVariant(-0.125), 8, "-0.12"},
        {"no decimals, half to even below", QVariant(2.5), 9, "2"},
        {"no decimals, half to even above", QVariant(3.5), 9, "4"},
        {"no decimals, large", QVariant(1e20), 9, "100000000000000000000"},
        {"six decimals, a power of two", QVariant(0.0009765625), 10, "0.000977"},
        {"yuan suffix, an eighth", QVariant(1000.125), 13, "1,000.12元"},
    });
    // The short forms share the rounding.
    EXPECT_EQ(CustomMarket_FormatTools::numberShortDisplay(2.125), QStringLiteral("2.12"));
}

TEST_F(FormatToolsTest, CurrencySignTakesTheMinusAfterItsFirstCharacter)
{
    // The minus goes in after one character, not after the whole sign, so a sign of several
    // characters is split.
    EXPECT_EQ(CustomMarket_FormatTools::stringFormatWithNumber(-0.5, QStringLiteral("US$")), QStringLiteral("U-S$0.50"));
    // Without a sign the minus leads the digits instead of landing behind the first of them.
    EXPECT_EQ(CustomMarket_FormatTools::stringFormatWithNumber(-123, QString()), QStringLiteral("-123.00"));
    EXPECT_EQ(CustomMarket_FormatTools::stringFormatWithNumber(123456, QString()), QStringLiteral("123,456.00"));
    EXPECT_EQ(CustomMarket_FormatTools::stringFormatWithNumber(0, QStringLiteral("$")), QStringLiteral("$0.00"));
}

TEST_F(FormatToolsTest, QrCodeIsSquareSharpAndColouredOverTransparency)
{
    const QImage modules = CustomMarket_FormatTools::createQRForString(QStringLiteral("http://127.0.0.1/分享"));
    // This must stop the test: a null image has width 0, and the module size below is found by
    // dividing by that width.
    ASSERT_FALSE(modules.isNull()) << "libqrencode could not be loaded";
    // Version 1 at the lowest correction is 21 modules, with a quiet module on each side.
    EXPECT_GE(modules.width(), 23);
    EXPECT_EQ(modules.width(), modules.height());

    const QImage qr = CustomMarket_FormatTools::getQRCodeImageFromUrl(QStringLiteral("http://127.0.0.1/分享"), 200, 200, 30, 40);
    ASSERT_FALSE(qr.isNull());
    // The two bounds together say that the picture is the largest whole multiple of the module
    // count that fits. With 27 modules and a limit of 200, 7 pixels each give 189, which is above
    // 173 and within 200.
    EXPECT_LE(qr.width(), 200);
    EXPECT_GT(qr.width(), 200 - modules.width());
    EXPECT_EQ(qr.width(), qr.height());
    EXPECT_TRUE(qr.hasAlphaChannel());
    QSet<QRgb> colours;
    for (int y = 0; y < qr.height(); ++y)
        for (int x = 0; x < qr.width(); ++x) colours.insert(qr.pixel(x, y));
    // Nothing but the colour and full transparency: no smoothed greys between modules.
    EXPECT_EQ(colours, (QSet<QRgb>{qRgba(200, 30, 40, 255), qRgba(0, 0, 0, 0)}));
    // The corner is the quiet zone; just inside it the finder pattern's dark module.
    const int module = qr.width() / modules.width();
    EXPECT_EQ(qAlpha(qr.pixel(0, 0)), 0);
    // One module plus half a module is the middle of the second module on the diagonal: at 7
    // pixels each, pixel 10 of the range 7 to 13.
    EXPECT_EQ(qr.pixel(module + module / 2, module + module / 2), qRgba(200, 30, 40, 255));
    // Without a colour the modules are black.
    const QImage black = CustomMarket_FormatTools::getQRCodeImageFromUrl(QStringLiteral("x"), 100);
    // The module count depends on the text, so it is taken from a picture of the same text.
    const int blackModule = black.width() / CustomMarket_FormatTools::createQRForString(QStringLiteral("x")).width();
    EXPECT_EQ(black.pixel(blackModule + blackModule / 2, blackModule + blackModule / 2), qRgba(0, 0, 0, 255));
}

TEST_F(FormatToolsTest, PaleAndDarkPixelsAroundTheThreshold)
{
    // The pixel is compared as one number with red in the highest byte, not by brightness:
    // 0xFF0000 exceeds 0x999999, so pure red counts as pale.
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0x99, 0x99, 0x99));   // just above: transparent
    image.setPixel(1, 0, qRgb(0x99, 0x99, 0x98));   // just below: coloured
    image.setPixel(2, 0, qRgb(0xFF, 0x00, 0x00));   // red leads: transparent
    // Three different channel values would show a swap of red, green and blue.
    const QImage out = CustomMarket_FormatTools::imageBlackToTransparent(image, 1, 2, 3);
    EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0);
    EXPECT_EQ(out.pixel(1, 0), qRgba(1, 2, 3, 255));
    EXPECT_EQ(qAlpha(out.pixel(2, 0)), 0);
}

TEST_F(FormatToolsTest, LinesOfALabelAsLaidOutInTheWidth)
{
    Label label(QStringLiteral("alpha beta gamma delta"));
    QFont font;
    font.setPixelSize(20);
    label.setLabelFont(font);
    const QFontMetricsF metrics(font);
    // Room for either half, not for three words.
    const double width = std::max(metrics.horizontalAdvance(QStringLiteral("alpha beta ")),
                                  metrics.horizontalAdvance(QStringLiteral("gamma delta"))) + 1;
    // The expected split holds only if three words do not fit, which depends on the font, so it is
    // checked first.
    ASSERT_LT(width, metrics.horizontalAdvance(QStringLiteral("alpha beta gamma")));
    const QStringList lines = CustomMarket_FormatTools::getSeparatedLinesFromLabel(&label, width);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("alpha beta "), QStringLiteral("gamma delta")}));
    // The space at the break stays on the first line, so joining the lines gives back the text
    // without loss.
    EXPECT_EQ(lines.join(QString()), label.text());
    EXPECT_EQ(CustomMarket_FormatTools::getSeparatedLinesFromLabel(&label, 10000), QStringList{label.text()});
    EXPECT_TRUE(CustomMarket_FormatTools::getSeparatedLinesFromLabel(nullptr, 100).isEmpty());
}

} // namespace
