// The whole gallery, as the renderer draws it: every screen the modules register for
// navigation has a picture, and no picture is spoilt by a spinner, an alert, a stand-in
// page, an empty list, captions without values, a failed web page or a blank page its name
// does not ask for, nor shows the same as another state of its screen. The sweep runs one
// library's pictures per ctest entry (see tests/CMakeLists.txt), so a long gallery spreads
// over the machine's cores.
#include "YR_CustomMarketFramework/Controller/CustomMarket_Screens.h"
#include "HttpTrade/HttpExchange.h"
#include "TradeKit/GalleryExchange.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/Storyboard.h"
#include "screenshots/WholeGallery.h"
#include "RegisteredGallery.h"
#include "support/CaptionSweep.h"
#include "support/UiTestSupport.h"

#include "platform/ui/ViewController.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>
#include <gtest/gtest.h>
#include <memory>

using namespace qorv;
using namespace qorv::test;

namespace {

const QList<GalleryEntry>& wholeGallery()
{
    return registeredGallery().entries;
}

// Every screen the storyboards make, as "<storyboard>/<identifier>".
QStringList registeredScreens()
{
    static const bool registered = [] {
        registerCustomMarketScreens();
        return true;
    }();
    Q_UNUSED(registered);
    QStringList screens;
    for (const QString& storyboard : Storyboard::storyboards())
        for (const QString& identifier : Storyboard::identifiers(storyboard)) screens << storyboard + u'/' + identifier;
    return screens;
}

// A picture shows a screen when it is named after the screen's class, alone or with a state.
bool hasPicture(const QString& identifier)
{
    for (const GalleryEntry& e : wholeGallery())
        if (e.name == identifier || e.name.startsWith(identifier + u'-')) return true;
    return false;
}

class GalleryCoverageTest : public QorvTest {};

} // namespace

// The class of the screen an identifier makes, as the compiler names it: identifiers of
// a storyboard need not be class names, and a thin subclass has no meta-object of its own.
QString classMadeBy(const QString& storyboard, const QString& identifier)
{
    std::unique_ptr<ViewController> screen(Storyboard::instantiate(storyboard, identifier));
    if (!screen) return QString();
    const ViewController& made = *screen;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(made).name(), nullptr, nullptr, &status), std::free);
    QString full = status == 0 ? QString::fromLatin1(name.get()) : QString();
    screen.reset();
    settle();
    return full.section(QStringLiteral("::"), -1);
}

TEST_F(GalleryCoverageTest, EveryScreenRegisteredForNavigationHasAPicture)
{
    const QStringList screens = registeredScreens();
    // The shell, trade management, quotation and every trading module register their screens.
    ASSERT_GT(screens.size(), 100);
    QStringList without;
    for (const QString& screen : screens) {
        const QString storyboard = screen.section(u'/', 0, 0), identifier = screen.section(u'/', 1);
        if (hasPicture(identifier)) continue;
        const QString made = classMadeBy(storyboard, identifier);
        if (made.isEmpty() || !hasPicture(made)) without << screen + QStringLiteral(" (") + made + u')';
    }
    EXPECT_TRUE(without.isEmpty()) << "screens without a picture:\n" << qPrintable(without.join(u'\n'));
}

// The ctest entries that split the sweep name the libraries by hand: a library whose
// gallery is missing from them would never be swept.
TEST_F(GalleryCoverageTest, EveryGalleryLibraryHasASweepEntry)
{
    const QStringList swept = QStringLiteral(QORV_GALLERY_SWEEP_GROUPS).split(u',', Qt::SkipEmptyParts);
    QSet<QString> groups;
    for (const GalleryEntry& e : wholeGallery()) groups.insert(e.group);
    ASSERT_FALSE(groups.isEmpty());
    for (const QString& group : groups) EXPECT_TRUE(swept.contains(group)) << qPrintable(group);
}

namespace {

class GallerySweepTest : public QorvTest, public ::testing::WithParamInterface<QString> {};

// Pictures whose subject is what spoils others: the kit's alert, loading indicator and
// empty-list view themselves, and the first-use guides photographed as a new trader meets
// them. Each must still show it, so the picture cannot hide another fault behind the
// exemption.
const struct {
    const char* picture;
    const char* fault;
} kSubjectIsTheFault[] = {{"SharedUI-dialog", "alert"},
                          {"SharedUI-loading", "spinner"},
                          {"SharedUI-empty-list", "empty list"},
                          {"Quotation-Quotation_CommodityDetailVC-guide", "guide"},
                          {"QuoteM6-QuoteM6_QueryCommodityVC-guide", "guide"}};

// The pictures of one library, each made, shown and settled as the renderer does it.
void sweep(const QString& group)
{
    HttpExchange::setCurrent(registeredGallery().exchange);
    StateTwins twins;
    int pictures = 0;
    for (const GalleryEntry& e : wholeGallery()) {
        if (e.group != group) continue;
        ++pictures;
        const QString picture = e.group + u'-' + e.name;
        SCOPED_TRACE(qPrintable(picture));
        std::unique_ptr<QWidget> window(e.make());
        ASSERT_NE(window, nullptr);
        QStringList faults = settleForPicture(window.get(), e.name);
        if (const QString twin = twins.fault(e.group, e.name, window->grab().toImage()); !twin.isEmpty()) faults << twin;
        for (const auto& subject : kSubjectIsTheFault) {
            if (picture != QLatin1String(subject.picture)) continue;
            ASSERT_EQ(faults.size(), 1) << qPrintable(faults.join(u'\n'));
            EXPECT_TRUE(faults.first().startsWith(QLatin1String(subject.fault))) << qPrintable(faults.first());
            faults.clear();
        }
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        window.reset();
        settle();
    }
    EXPECT_GT(pictures, 0) << "no pictures in " << qPrintable(group);
}

} // namespace

TEST_P(GallerySweepTest, NoPictureIsSpoilt)
{
    sweep(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Library, GallerySweepTest,
                         ::testing::ValuesIn(QStringLiteral(QORV_GALLERY_SWEEP_GROUPS).split(u',', Qt::SkipEmptyParts)),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

// ---------------------------------------------------------------- under words

namespace {

// The libraries whose screens the word sweep renders.
const QStringList kWordSweptGroups = QStringLiteral(QORV_GALLERY_WORD_SWEEP_GROUPS).split(u',', Qt::SkipEmptyParts);

class GalleryWordSweepTest : public QorvTest, public ::testing::WithParamInterface<QString> {
protected:
    void TearDown() override
    {
        GalleryExchange::setFiguresAsWords(false);
        QorvTest::TearDown();
    }
};

// Libraries whose pictures are still read through Qt's labels alone (none now: a library
// joins only while its screens are being mended).
const QSet<QString> kQtLabelsOnly{};

// The texts a trader reads on the picture, in the widget tree's order: the captions of
// the kit's labels and buttons as much as Qt's own (the screens draw most figures in the
// kit's labels), then the cells of shown item views.
QStringList shownTexts(QWidget* window, const QString& group)
{
    QStringList out;
    if (kQtLabelsOnly.contains(group)) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->isVisibleTo(window) && !label->text().isEmpty()) out << label->text();
        return out;
    }
    for (const auto& [text, where] : shownCaptions(window))
        if (!text.isEmpty()) out << text;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = view->model();
        if (!model || !view->isVisibleTo(window)) continue;
        for (int r = 0; r < std::min(model->rowCount(), 200); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (const QString cell = model->data(model->index(r, c)).toString(); !cell.isEmpty()) out << cell;
    }
    return out;
}

// What a label under words shows that was made from a word: the word itself, nan or inf,
// or a number its picture with figures did not show (0, 0.00, a percentage, 999.99 %, a
// sum or a quantity computed from one). Days, times and what the two pictures share are
// no figure.
QString madeUp(const QString& words, const QString& plain)
{
    static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression dayOrTime(QStringLiteral("\\d{4}-\\d{2}-\\d{2}|\\d{1,2}:\\d{2}(:\\d{2})?"));
    static const QRegularExpression digit(QStringLiteral("\\d"));
    if (words.contains(QStringLiteral("十二点五"))) return QStringLiteral("the word shown");
    if (notANumber.match(words).hasMatch()) return QStringLiteral("nan or inf");
    if (words == plain) return QString();
    QString bare = words;
    bare.remove(dayOrTime);
    if (digit.match(bare).hasMatch()) return QStringLiteral("a number made from a word");
    return QString();
}

// Pictures whose fees are written "0.00" for a fee that is not numeric, as a bill's loading
// costs are: there a zero is the page's own word for it, not a number made up.
const QSet<QString> kZeroForAWord{
    QStringLiteral("Issue_BIllLoadingCostViewController"),
    QStringLiteral("SaleM3_BIllLoadingCostViewController"),
    QStringLiteral("SaleM3_BillMainViewController-costs"),
};

void sweepUnderWords(const QString& group)
{
    HttpExchange::setCurrent(registeredGallery().exchange);
    int pictures = 0;
    for (const GalleryEntry& e : wholeGallery()) {
        if (e.group != group) continue;
        ++pictures;
        SCOPED_TRACE(qPrintable(e.group + u'-' + e.name));
        GalleryExchange::setFiguresAsWords(false);
        std::unique_ptr<QWidget> plainWindow(e.make());
        ASSERT_NE(plainWindow, nullptr);
        const QStringList plainFaults = settleForPicture(plainWindow.get(), e.name);
        const QStringList plain = shownTexts(plainWindow.get(), group);
        plainWindow.reset();
        settle();

        GalleryExchange::setFiguresAsWords(true);
        std::unique_ptr<QWidget> window(e.make());
        QStringList faults;
        // A list a word emptied: its empty view shows where the picture with figures had rows.
        for (const QString& fault : settleForPicture(window.get(), e.name))
            if (fault.startsWith(QLatin1String("empty list")) && !plainFaults.contains(fault)) faults << fault;
        const QStringList words = shownTexts(window.get(), group);
        for (qsizetype i = 0; i < words.size(); ++i) {
            // Label by label where both pictures show as many; else a text of the picture
            // with figures anywhere is no fault.
            const QString plainText = words.size() == plain.size() ? plain.at(i) : (plain.contains(words.at(i)) ? words.at(i) : QString());
            if (kZeroForAWord.contains(e.name) && words.at(i) == QLatin1String("0.00")) continue;
            if (const QString why = madeUp(words.at(i), plainText); !why.isEmpty())
                faults << QStringLiteral("%1: \"%2\" (with figures: \"%3\")").arg(why, words.at(i), plainText);
        }
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(u'\n'));
        window.reset();
        settle();
        GalleryExchange::setFiguresAsWords(false);
    }
    EXPECT_GT(pictures, 0) << "no pictures in " << qPrintable(group);
}

} // namespace

// Every picture of a library whose sample replies carry figures, drawn again with every
// figure a word: no label shows a number made from one, and no list is emptied by one.
TEST_P(GalleryWordSweepTest, NoNumberIsMadeUpFromAWord)
{
    sweepUnderWords(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Library, GalleryWordSweepTest, ::testing::ValuesIn(kWordSweptGroups),
                         [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });
