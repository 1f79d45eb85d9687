/*
 * Gives the shell its way into the quotation screens: it starts the data layer, opens screens,
 * adjusts the detail screen and exchanges the user's settings with the server. The methods work on
 * the shared Quotation_MemoryData and on the settings kept through Quotation_NSUserDefaultsTools;
 * a setting that lives in both is written to both here. The start call fills the shared data
 * before it starts the threads. Detail screens then wait for the connection flag, because the
 * market is looked up in lists held by that shared data.
 */
#include "Quotation/QuotationCommunicate.h"

#include "Quotation/Controller/Quotation_BreedMultiQuoteBaseVC.h"
#include "Quotation/Controller/Quotation_BreedMultiQuoteVC.h"
#include "Quotation/Controller/Quotation_CommodityDetailVC.h"
#include "Quotation/Controller/Quotation_EditMyCommodityVC.h"
#include "Quotation/Controller/Quotation_MarketSortVC.h"
#include "Quotation/Controller/Quotation_MultiQuoteVC.h"
#include "Quotation/Controller/Quotation_MyCommodityVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayBreedVC.h"
#include "Quotation/Controller/Quotation_SelectDisplayMarketVC.h"
#include "Quotation/Controller/Quotation_ShareViewController.h"
#include "Quotation/Controller/Quotation_TovelVC.h"
#include "Quotation/Quotation_MemoryData.h"
#include "Quotation/Quotation_NSUserDefaultsTools.h"
#include "Quotation/Quotation_ResponseProcessing.h"
#include "Quotation/Thread/Quotation_ServiceThreads.h"
#include "HttpTrade/QorvLog.h"
#include "HttpTrade/ReplyCode.h"
#include "HttpTrade/ReplyFigure.h"

#include "platform/Clock.h"
#include "platform/MainQueue.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Storyboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <cmath>
#include <limits>

namespace qorv {

namespace {
// Looks the key up in the quotation bundle; the alert's title and button come from the main bundle
// instead.
QString text(const QString& key)
{
    return Bundle(QuotationCommunicate::bundleName()).localizedString(key);
}
// The number of polls detailScreen waits for a connection. It is handed out by reference so that
// setConnectionWaitSteps can change it; 20 polls of 100 ms make about two seconds.
int& waitSteps()
{
    static int steps = 20;
    return steps;
}
// Turns a null string into an empty one that is not null. isEmpty() treats both alike, but
// isNull() does not, and the settings exchange below gives null a meaning of its own.
QString nonNil(const QString& s)
{
    return s.isEmpty() ? QStringLiteral("") : s;
}

// A port of the start record: its whole number, or none when the text is not wholly one
// ("5013abc" names no port; read as 5013 it would connect where the server never said).
std::optional<qint64> portValue(const QString& s)
{
    return ReplyFigure::whole(s);
}

// Seconds truncated toward zero; a stored value that is no number counts as 0 and one
// beyond the range is held at its end, rather than converting out of range.
qint64 wholeSeconds(float seconds)
{
    // NaN compares false with both bounds, so it has to be caught before them or it would reach
    // the cast.
    if (std::isnan(seconds)) return 0;
    // The bound lies a little under the largest qint64 (about 9.223e18), so whatever passes both
    // checks fits the cast.
    if (seconds >= 9.2e18f) return std::numeric_limits<qint64>::max();
    if (seconds <= -9.2e18f) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(seconds);
}

// A JSON text or number as text: server copies written by other clients carry IDs and
// trade types either way.
QString jsonText(const QJsonValue& v)
{
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble(); // not a reply figure: a JSON number, typed already
        // Below 1e15 a double holds whole numbers exactly, so 3 and 3.0 both become "3". Other
        // numbers are written with 17 digits, enough to read the same double back.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) return QString::number(static_cast<qint64>(d));
        // not a figure's text: a JSON number written back into a record for the figure reader
        return QString::number(d, 'g', 17);
    }
    // A missing key, a boolean, an array or an object ends here as a null string, which is how
    // jsonTexts knows to leave it out.
    return QString();
}

QString jsonString(const QJsonArray& array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented));
}

// The objects of a JSON array text; none when the text is not an array.
std::optional<QList<QJsonObject>> jsonObjects(const QString& text)
{
    // An empty array gives an empty list, not nullopt, so a caller can tell "nothing listed" from
    // "not readable". Elements that are no objects are passed over without failing the rest.
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray()) return std::nullopt;
    QList<QJsonObject> objects;
    for (const QJsonValue& v : doc.array())
        if (v.isObject()) objects.append(v.toObject());
    return objects;
}

// Accepts the trade type as a JSON text or number. Callers skip the whole entry when no type comes
// back.
std::optional<Quotation_TradeType> tradeTypeOf(const QJsonObject& o)
{
    return Quotation_NSUserDefaultsTools::tradeTypeFromCode(jsonText(o.value(QStringLiteral("tradeType"))));
}

QStringList jsonTexts(const QJsonArray& array)
{
    QStringList texts;
    for (const QJsonValue& v : array) {
        const QString t = jsonText(v);
        if (!t.isNull()) texts.append(t);
    }
    return texts;
}
} // namespace

// Copies the start record into the shared data, then connects and starts the threads, in that
// order, so that no thread is started on a half-filled record. An exception on the way leaves what
// was already copied in place and skips the remaining steps, startThread included.
std::shared_ptr<QuotationCommunicate> QuotationCommunicate::QuotationCommunicateInitByQuotationStartVO(
    const QuotationStartVO* s, const std::shared_ptr<ProtocolFrameWorkCommunicate>& frameWorkCommunicate)
{
    // The shell keeps whatever it gets back for the life of the application, so a start
    // that fails still answers a facade; the failure is logged.
    try {
        // Thrown inside the try on purpose of the rule above: a null record is logged, the shared
        // data stays untouched and the caller still gets its facade.
        if (!s) throw IllegalArgumentException(QStringLiteral("传递的参数不能为空"));
        auto m = Quotation_MemoryData::getInstance();
        m->httpType = s->httpType;
        m->fileServer = s->fileServerUrl;
        m->setUserID(s->userID);
        m->pinsCode = s->pinsCode;
        m->sessionID = s->sessionID;
        m->userName = s->userName;
        m->fsUrl = s->fsUrl;
        m->commentUrl = nonNil(s->commentUrl);
        m->tradeModeIDArray = s->tradeModuleArray;
        m->navigationColor = s->navigationColor;
        m->setHqMarketInfoArray(s->allMarketInfoArray);
        m->signalMarketID = nonNil(s->signalMarketID);
        m->signalMarketModel = nonNil(s->quotationType);
        m->showF10 = s->showF10;
        m->shareUrl = nonNil(s->shareUrl);

        // The codes of all markets are gathered first and stored once after the loop. The lists
        // are indexed by the enum value of the trade type, so those values must stay within 0 to
        // 2; a further type needs a larger array.
        QSet<QString> all;
        QStringList lists[3];
        for (const Quotation_MarketInformation& market : s->allMarketInfoArray)
            Quotation_MemoryData::readMarketCodes(market.hqi, all, lists);
        m->setHqMarketIDSet(all);
        for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes)
            m->setMarketList(type, lists[static_cast<int>(type)]);
        m->frameWorkCommunicate = frameWorkCommunicate;

        // A port that does not read is no port, refused as 0 is; an http port that does not
        // read leaves the history files off, as one left out does.
        m->initDataWithIP(s->ip, portValue(s->port).value_or(0), portValue(s->httpPort).value_or(0));
        m->initializeData();
        m->startThread();
    } catch (const QorvException& e) {
        QORV_LOG_ERROR("quotation start failed: %@ %@", e.name(), e.reason());
    } catch (const std::exception& e) {
        QORV_LOG_ERROR("quotation start failed: %@", QString::fromUtf8(e.what()));
    }
    return std::make_shared<QuotationCommunicate>();
}

// Files a factory for each screen under a storyboard name and an identifier. The goto methods and
// makeDetailScreen ask for screens by the same strings, so a name changed here must change there
// too. A screen is built when its factory runs, not at registration.
void QuotationCommunicate::registerScreens()
{
    Storyboard::registerScreen(QStringLiteral("Quotation_MultiQuoteVC"), QStringLiteral("Quotation_MultiQuoteVC"),
                               [] { return new Quotation_MultiQuoteVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_Edit"), QStringLiteral("Quotation_SelectDisplayMarketVC"),
                               [] { return new Quotation_SelectDisplayMarketVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_MyCommodityVC"), QStringLiteral("Quotation_MyCommodityVC"),
                               [] { return new Quotation_MyCommodityVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_Edit"), QStringLiteral("Quotation_EditMyCommodityVC"),
                               [] { return new Quotation_EditMyCommodityVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_MarketSortVC"), QStringLiteral("Quotation_MarketSortVC"),
                               [] { return new Quotation_MarketSortVC; });
    // The quote lists by breed: no menu opens them.
    const QString breed = QStringLiteral("Quotation_Breed");
    Storyboard::registerScreen(breed, QStringLiteral("Quotation_BreedMultiQuoteVC"),
                               [] { return new Quotation_BreedMultiQuoteVC; });
    for (const char* mode : {"1", "3", "4"}) {
        // The factory outlives this pass of the loop, so it captures its own copy of the ID.
        const QString tradeModeID = QLatin1String(mode);
        Storyboard::registerScreen(breed, Quotation_BreedMultiQuoteBaseVC::identifierFor(tradeModeID),
                                   [tradeModeID] { return new Quotation_BreedMultiQuoteBaseVC(tradeModeID); });
    }
    Storyboard::registerScreen(breed, QStringLiteral("Quotation_SelectDisplayBreedVC"),
                               [] { return new Quotation_SelectDisplayBreedVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("Quotation_CommodityDetailVC"),
                               [] { return new Quotation_CommodityDetailVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_CommodityDetail"), QStringLiteral("Quotation_TovelVC"),
                               [] { return new Quotation_TovelVC; });
    Storyboard::registerScreen(QStringLiteral("Quotation_Share"), QStringLiteral("Quotation_ShareViewController"),
                               [] { return new Quotation_ShareViewController; });
}

// Wraps the storyboard's first screen in its navigation controller. The answer is null when the
// storyboard yields no screen, so callers must check it.
NavigationController* QuotationCommunicate::gotoQuoteView()
{
    ViewController* root = Storyboard::instantiateInitial(QStringLiteral("Quotation_MultiQuoteVC"));
    return root ? new Quotation_MultiQuoteNavigationVC(root) : nullptr;
}

NavigationController* QuotationCommunicate::gotoMyCommodityView()
{
    ViewController* root = Storyboard::instantiateInitial(QStringLiteral("Quotation_MyCommodityVC"));
    return root ? new Quotation_MyCommodityNavigationVC(root) : nullptr;
}

namespace {
// The two-part "type|market" entries of an hqi text; malformed entries are skipped.
QList<QPair<QString, QString>> hqiEntries(const QString& hqi)
{
    // "1|A;3|B;4" gives ("1", "A") and ("3", "B"); the lone "4" is dropped, as is the empty piece
    // after a closing semicolon. An empty half still counts as a part, so "1|" gives ("1", "").
    QList<QPair<QString, QString>> entries;
    for (const QString& entry : hqi.split(QLatin1Char(';'))) {
        const QStringList parts = entry.split(QLatin1Char('|'));
        if (parts.size() == 2) entries.append({parts.at(0), parts.at(1)});
    }
    return entries;
}

// One poll of the connection wait. On the GUI thread the wait goes on serving the
// events queued for it other than user input: a receive thread waiting there for a
// chart view's repaint would otherwise hold up the very market list awaited here.
void waitOnePoll(const std::shared_ptr<Clock>& clock)
{
    constexpr qint64 kPollMs = 100;
    // Off the GUI thread there are no window events to serve here, so a plain sleep is enough.
    if (!MainQueue::isMainThread()) {
        clock->sleepFor(kPollMs);
        return;
    }
    // The poll is timed against the steady clock because serving events takes time of its own. If
    // one batch of events takes 150 ms, the next value of left is negative and the poll ends
    // instead of adding another 100 ms.
    const qint64 until = clock->steadyMs() + kPollMs;
    for (qint64 left = kPollMs; left > 0; left = until - clock->steadyMs()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Short sleeps let queued events run about every 10 ms rather than once per poll; the last
        // sleep is cut to what is left.
        clock->sleepFor(std::min<qint64>(left, 10));
    }
}

// Builds and shows the alert on the GUI thread, since detailScreen may be running on another one.
void alertOnKeyWindow(const QString& message)
{
    MainQueue::sync([message] {
        auto* alert = new AlertController(Bundle::main().localizedString(QStringLiteral("promptInfo")), message);
        alert->addAction(Bundle::main().localizedString(QStringLiteral("confirmButtonTitile")),
                         AlertAction::Style::Cancel);
        AlertController::presentOnKeyWindow(alert);
    });
}

// The detail screen, made on the GUI thread whoever asks.
ViewController* makeDetailScreen()
{
    ViewController* screen = nullptr;
    // The local is captured by reference, which relies on sync returning only after the block has
    // run. With a queued call the function would return null and the block would write to a
    // variable that is gone.
    MainQueue::sync([&screen] { screen = Storyboard::instantiateInitial(QStringLiteral("Quotation_CommodityDetail")); });
    return screen;
}
} // namespace

// Opens the detail screen for a commodity in three stages: wait for the connection, try the
// commodity's own quote market, then search the legal markets for an entry of its trade mode. If
// the connection or the search fails, the user sees an alert and the caller gets null. The call
// can block for the whole wait, and on the GUI thread other events are served meanwhile, so shared
// data may change during it.
ViewController* QuotationCommunicate::detailScreen(const CommodityVO& commodity, bool fallbackOnHqi)
{
    auto m = Quotation_MemoryData::getInstance();
    const auto clock = Clock::current();
    // The flag is read before each poll, so an existing connection costs no wait, and zero steps
    // means a single check without waiting.
    for (int poll = 0; poll < waitSteps() && !m->isConnectSuccessful; ++poll) waitOnePoll(clock);
    if (!m->isConnectSuccessful) {
        alertOnKeyWindow(QStringLiteral("行情市场连接失败,请稍候再试!"));
        return nullptr;
    }
    // Market, K-line choice and commodity are stored before the screen is made. Both callers set
    // the trade mode afterwards, so the shared data still holds the earlier mode while the screen
    // is being constructed.
    const auto open = [&](const QString& quoteMarket) {
        m->setCurMarketID(quoteMarket);
        m->kLine = commodity.kLine;
        m->setCurCommodityInfo(Quotation_CommodityInfo(quoteMarket, commodity.commodityID));
        return makeDetailScreen();
    };
    const QString& direct = commodity.hqMarketID;
    // The ID given by the caller counts only if one of the three market lists holds it; an unknown
    // one falls through to the search below. On this path the trade mode is the commodity's own.
    if (!direct.isEmpty() &&
        (m->issueMarket().contains(direct) || m->quoteMarket().contains(direct) || m->timebargainMarket().contains(direct))) {
        ViewController* screen = open(direct);
        m->setCurTradeModeID(commodity.tradeModeID);
        return screen;
    }
    for (const Quotation_MarketInformation& market : m->allLegalMarketArray()) {
        if (market.marketID != commodity.marketId) continue;
        // The flag picks which of the two texts is searched; there is no second try in the other
        // one. The first entry of the wanted trade mode decides.
        for (const auto& entry : hqiEntries(fallbackOnHqi ? market.hqi : market.backupsHqi)) {
            if (entry.first != commodity.tradeModeID) continue;
            const QString quoteMarket = entry.second;
            ViewController* screen = open(quoteMarket);
            // The mode stored is the one the market's hqi text gives this quote market, which may
            // differ from the one asked for. With backupsHqi "1|A" and hqi "3|A", a request for
            // mode "1" opens market A under mode "3". Without a match the mode is empty, and with
            // several the last one counts.
            QString mode = QStringLiteral("");
            for (const auto& own : hqiEntries(market.hqi))
                if (own.second == quoteMarket) mode = own.first;
            m->setCurTradeModeID(mode);
            return screen;
        }
    }
    alertOnKeyWindow(text(QStringLiteral("quotationYetOpen")));
    // No screen opens to use the title and buttons set for it, so they are dropped here rather
    // than showing up on the next detail screen.
    cleanFlags();
    return nullptr;
}

// Searches the backupsHqi text when the commodity's own quote market is not found, as
// getTime_KLineView does.
ViewController* QuotationCommunicate::getTimeLineView(const CommodityVO& commodity)
{
    return detailScreen(commodity, false);
}

ViewController* QuotationCommunicate::getTime_KLineView(const CommodityVO& commodity)
{
    return detailScreen(commodity, false);
}

// Differs from the two methods above in searching the hqi text, so the same commodity can open
// under another quote market.
ViewController* QuotationCommunicate::getTime_KLineViewWithHQModelID(const CommodityVO& commodity)
{
    return detailScreen(commodity, true);
}

ViewController* QuotationCommunicate::gotoMarketSortView()
{
    return Storyboard::instantiate(QStringLiteral("Quotation_MarketSortVC"), QStringLiteral("Quotation_MarketSortVC"));
}

void QuotationCommunicate::logout()
{
    Quotation_MemoryData::dispose();
}

namespace {
// Makes a button record that is not changed afterwards: a setter swaps in a new one, so whoever
// still holds the earlier pointer keeps a matching pair of flag and title.
std::shared_ptr<const Quotation_DetailBottomBtn> bottomBtn(bool hidden, const QString& title)
{
    return std::make_shared<const Quotation_DetailBottomBtn>(Quotation_DetailBottomBtn{hidden, title});
}
} // namespace

void QuotationCommunicate::setDetailTitle(const QString& title)
{
    Quotation_MemoryData::getInstance()->titleString = title;
}

void QuotationCommunicate::setDetailShareBtn(bool hidden)
{
    Quotation_MemoryData::getInstance()->shareHidden = hidden;
}

void QuotationCommunicate::setDetailBottomView(bool hidden)
{
    Quotation_MemoryData::getInstance()->bottomViewHidden = hidden;
}

void QuotationCommunicate::setDetailBuyBtn(bool hidden, const QString& title)
{
    Quotation_MemoryData::getInstance()->buyBottomBtn = bottomBtn(hidden, title);
}

void QuotationCommunicate::setDetailSellBtn(bool hidden, const QString& title)
{
    Quotation_MemoryData::getInstance()->sellBottomBtn = bottomBtn(hidden, title);
}

void QuotationCommunicate::setDetailAddBtn(bool hidden, const QString& title)
{
    Quotation_MemoryData::getInstance()->addBottomBtn = bottomBtn(hidden, title);
}

void QuotationCommunicate::setDetailTradeBtn(bool hidden, const QString& title)
{
    Quotation_MemoryData::getInstance()->tradeBottomBtn = bottomBtn(hidden, title);
}

void QuotationCommunicate::setDetailTovelBtn(bool hidden, const QString& title)
{
    Quotation_MemoryData::getInstance()->tvBottomBtn = bottomBtn(hidden, title);
}

// Takes back what the setDetail methods have set. The button pointers become null, which is not
// the same as a record with hidden set to false: null means that nothing was set for that button.
void QuotationCommunicate::cleanFlags()
{
    auto m = Quotation_MemoryData::getInstance();
    m->titleString = QString();
    m->shareHidden = false;
    m->bottomViewHidden = false;
    m->buyBottomBtn.reset();
    m->sellBottomBtn.reset();
    m->addBottomBtn.reset();
    m->tradeBottomBtn.reset();
    m->tvBottomBtn.reset();
}

// Closes the socket only if there is a receive thread and it has been silent beyond the
// heartbeat's limit; a connection that still receives is left alone. The answer is true either
// way, so it says nothing about the state of the connection.
bool QuotationCommunicate::continueConnectSocket()
{
    auto m = Quotation_MemoryData::getInstance();
    if (Quotation_ReceiveThread* receive = m->receiveThread();
        receive && receive->silentLongerThan(Quotation_HeartThread::kSilenceLimitMs))
        m->closeSoket();
    return true;
}

bool QuotationCommunicate::quotationInCommodityDetailVC()
{
    return Quotation_MemoryData::getInstance()->isInCommodityDetailVC;
}

// Moves a quote screen to a trade mode. A container translates the mode into an index itself; for
// other trade-mode screens the index is the mode's place in the start record's module list. Null
// or any other kind of screen is ignored. The first load uses setIndex, later changes go through
// changeTradeMode.
void QuotationCommunicate::setTradeMode(ViewController* screen, const QString& tradeMode, bool isMyCommodity,
                                        bool isFirstLoad)
{
    Q_UNUSED(isMyCommodity);
    if (auto* container = qobject_cast<Quotation_QuoteContainerVC*>(screen)) {
        const qint64 index = Quotation_QuoteContainerVC::indexOfTradeMode(tradeMode);
        if (isFirstLoad) container->setIndex(index);
        else container->changeTradeMode(index);
        return;
    }
    auto* list = qobject_cast<Quotation_TradeModeScreen*>(screen);
    if (!list) return;
    const QList<TradeModel> modules = Quotation_MemoryData::getInstance()->tradeModeIDArray;
    // A mode that is not in the list selects the first segment; if a mode is listed twice, the
    // later place counts.
    int index = 0;
    for (int i = 0; i < modules.size(); ++i)
        if (modules.at(i).tradeModelID == tradeMode) index = i;
    if (isFirstLoad) list->setIndex(index);
    else list->changeTradeMode(index);
}

// True means that no history folder is left, which includes the case that there was none to begin
// with.
bool QuotationCommunicate::cleanHistoryKLineData()
{
    const QString path = QDir(Paths::documents()).filePath(QStringLiteral("KlineHistory"));
    const QFileInfo info(path);
    // exists() follows links, so a link whose target is gone looks like nothing at all; the second
    // test finds it, and it is then removed below.
    if (!info.exists() && !info.isSymLink()) return true;
    // A plain file (or link) in the folder's place would stop the cache from working.
    if (!info.isDir() || info.isSymLink()) return QFile::remove(path);
    // Only a real folder gets this far. A link to a folder also answers isDir(), and clearing
    // through it would empty the folder it points to.
    return QDir(path).removeRecursively();
}

void QuotationCommunicate::setUserID(const QString& userID)
{
    auto m = Quotation_MemoryData::getInstance();
    // The comparison must come before the new ID is stored. The ID must in turn be stored before
    // the lists are read, because myCommodity is asked by trade type alone and is given no user.
    const bool changed = m->userID() != userID;
    m->setUserID(userID);
    // Own commodities are stored per user as well: the lists in memory become the new
    // user's, or screens would show one user's list while changing another's.
    if (changed)
        for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes)
            m->setMyCommodityArray(type, Quotation_NSUserDefaultsTools::myCommodity(type));
    // Display lists are saved per user and built when the market list arrives. A user taken
    // on later (a platform logon, after the connection) would otherwise see empty quote lists
    // until the next reconnection.
    if (changed && !(m->issueMarket().isEmpty() && m->quoteMarket().isEmpty() && m->timebargainMarket().isEmpty()))
        Quotation_ResponseProcessing::rebuildDisplayMarkets(*m);
}

qint64 QuotationCommunicate::getCurrentRefreshTime()
{
    return wholeSeconds(Quotation_NSUserDefaultsTools::askforDataTimeSpace());
}

// The stored setting keeps the fraction while the shared data holds whole seconds: 7.9 is saved as
// 7.9 and used as 7. getCurrentRefreshTime cuts the stored value the same way, so both give 7.
void QuotationCommunicate::setRefreshDataTime(float seconds)
{
    Quotation_NSUserDefaultsTools::setAskforDataTimeSpace(seconds);
    Quotation_MemoryData::getInstance()->askforDataTimeSpace = wholeSeconds(seconds);
}

qint64 QuotationCommunicate::getCurrentStyle()
{
    return Quotation_NSUserDefaultsTools::style();
}

void QuotationCommunicate::setPageStyle(qint64 style)
{
    // There are six colour schemes; a style beyond them would leave the charts unpainted.
    if (style < 0 || style > 5) return;
    // Saved for the next start and applied to the running screens' shared colours; the range check
    // above guards both.
    Quotation_NSUserDefaultsTools::setStyle(style);
    Quotation_MemoryData::getInstance()->setRhColor(std::make_shared<const Quotation_RHColor>(style));
}

QString QuotationCommunicate::refreshTimeCode(qint64 seconds)
{
    // Code "2" stands for 3 seconds and also takes in each interval without a code of its own. An
    // interval of 7 is therefore sent as "2" and comes back as 3.
    switch (seconds) {
    case -1: return QStringLiteral("1");
    case 5: return QStringLiteral("3");
    case 10: return QStringLiteral("4");
    case 15: return QStringLiteral("5");
    case 86400: return QStringLiteral("6");
    default: return QStringLiteral("2");
    }
}

qint64 QuotationCommunicate::refreshTimeFromCode(const QString& code)
{
    // A code outside its table ("5s", "02", a word) is the default, the server's push.
    static constexpr ReplyCode::Entry<qint64> kIntervals[] = {
        {"2", 3}, {"3", 5}, {"4", 10}, {"5", 15}, {"6", 86400}};
    // "1" is missing from the table because it means -1, which is the default anyway.
    return ReplyCode::read(code, kIntervals).value_or(-1);
}

QString QuotationCommunicate::getRefreshTimeFromSandbox()
{
    return refreshTimeCode(getCurrentRefreshTime());
}

// Lists each trade type, also those without a market, as soon as one type has a market. If none
// has, the result is a null string, and getSyncToServerVO depends on that to tell that there is
// nothing to send.
QString QuotationCommunicate::getDisplayMarketJSON()
{
    QJsonArray array;
    bool any = false;
    for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes) {
        const QStringList markets = Quotation_NSUserDefaultsTools::displayMarket(type);
        any = any || !markets.isEmpty();
        QJsonObject o;
        o.insert(QStringLiteral("tradeType"), Quotation_NSUserDefaultsTools::tradeTypeCode(type));
        o.insert(QStringLiteral("selectedMarketList"), QJsonArray::fromStringList(markets));
        array.append(o);
    }
    return any ? jsonString(array) : QString();
}

// Unlike the display markets this is never null: a user without own commodities gets an entry with
// an empty marketList for each trade type.
QString QuotationCommunicate::getMyCommodityJSON()
{
    QJsonArray array;
    for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes) {
        QJsonObject o;
        o.insert(QStringLiteral("tradeType"), Quotation_NSUserDefaultsTools::tradeTypeCode(type));
        o.insert(QStringLiteral("marketList"),
                 setCurrentTradeModeCommodityArrayWithCommodityArray(Quotation_NSUserDefaultsTools::myCommodity(type)));
        array.append(o);
    }
    return jsonString(array);
}

// Gathers the settings for the server. Without a single display market there is no record at all,
// so style, refresh time and own commodities are not sent either.
std::optional<QuotationSyncWithServerVO> QuotationCommunicate::getSyncToServerVO()
{
    QuotationSyncWithServerVO vo;
    // The cast matches %ld, which reads a long; qint64 is a different type on some platforms.
    vo.style = format(QStringLiteral("%ld"), static_cast<long>(Quotation_NSUserDefaultsTools::style()));
    vo.refreshTime = getRefreshTimeFromSandbox();
    vo.selectMarket = getDisplayMarketJSON();
    if (vo.selectMarket.isNull()) return std::nullopt;
    vo.myCommodity = getMyCommodityJSON();
    return vo;
}

// Takes over the server's copy of the settings. For both lists a null text resets every trade
// type, a text that is no JSON array changes nothing, and an array changes just the types it
// names. Entries with an unknown trade type are skipped.
void QuotationCommunicate::parseSyncFromServerWithVO(const QuotationSyncWithServerVO& vo)
{
    auto m = Quotation_MemoryData::getInstance();

    // A style the server left empty or wrote as no whole number ("3.9", "3abc", a word) is
    // ignored like one out of range; read as 0 it would silently reset the trader's colour
    // scheme.
    if (const std::optional<qint64> style = ReplyFigure::whole(vo.style)) setPageStyle(*style);

    // Unlike the style, the interval is written in any case: an unknown or empty code turns into
    // -1 and replaces the user's earlier choice.
    const qint64 seconds = refreshTimeFromCode(vo.refreshTime);
    Quotation_NSUserDefaultsTools::setAskforDataTimeSpace(static_cast<float>(seconds));
    m->askforDataTimeSpace = seconds;

    if (vo.selectMarket.isNull()) {
        for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes)
            Quotation_NSUserDefaultsTools::setDisplayMarket(type, std::nullopt);
    } else if (const auto objects = jsonObjects(vo.selectMarket)) {
        for (const QJsonObject& o : *objects) {
            const auto type = tradeTypeOf(o);
            if (!type) continue;
            const QJsonValue list = o.value(QStringLiteral("selectedMarketList"));
            // A missing list or one that is no array is passed on as nullopt, while [] is passed
            // as an empty list, so "no choice made" and "nothing chosen" stay apart.
            Quotation_NSUserDefaultsTools::setDisplayMarket(
                *type, list.isArray() ? std::optional<QStringList>(jsonTexts(list.toArray())) : std::nullopt);
        }
    }

    if (vo.myCommodity.isNull()) {
        for (Quotation_TradeType type : Quotation_NSUserDefaultsTools::kTradeTypes) {
            // Own commodities are cleared in the store and in memory together; otherwise screens
            // would go on showing the old list.
            Quotation_NSUserDefaultsTools::setMyCommodity(type, {});
            m->setMyCommodityArray(type, {});
        }
    } else if (const auto objects = jsonObjects(vo.myCommodity)) {
        for (const QJsonObject& o : *objects) {
            const auto type = tradeTypeOf(o);
            if (!type) continue;
            // A missing or malformed marketList reads as an empty array here, so a named trade
            // type without one loses its own commodities.
            const QJsonArray groups = o.value(QStringLiteral("marketList")).toArray();
            Quotation_NSUserDefaultsTools::setMyCommodity(*type, getTradeModeMyCommodityArrayWithArray(groups));
            // Read back from the store rather than reused, so that memory holds exactly what a
            // later start would load.
            m->setMyCommodityArray(*type, Quotation_NSUserDefaultsTools::myCommodity(*type));
        }
    }
}

// Groups the commodities by market, with the markets in order of first appearance and each
// market's commodities in their given order. A/1, B/5, A/2 becomes A with 1 and 2, then B with 5.
// Duplicates are kept.
QList<Quotation_MyCommodity_MarketVO> QuotationCommunicate::setOrderedMarketCommodityArrayWithArray(
    const QList<Quotation_MyCommodityQuote>& commodities)
{
    QList<Quotation_MyCommodity_MarketVO> groups;
    // Holds indexes rather than pointers, because appending a group may move the ones already in
    // the list.
    QHash<QString, qsizetype> positions;
    for (const Quotation_MyCommodityQuote& c : commodities) {
        auto it = positions.constFind(c.marketID);
        if (it == positions.constEnd()) {
            // The size is taken before the append, which makes it the index of the group about to
            // be added.
            it = positions.insert(c.marketID, groups.size());
            groups.append(Quotation_MyCommodity_MarketVO{c.marketID, {}});
        }
        groups[*it].marketCommodityArray.append(c.commodityID);
    }
    return groups;
}

// Writes the groups under the keys that getTradeModeMyCommodityArrayWithArray reads, so the two
// methods must change together.
QJsonArray QuotationCommunicate::setCurrentTradeModeCommodityArrayWithCommodityArray(
    const QList<Quotation_MyCommodityQuote>& commodities)
{
    QJsonArray array;
    for (const Quotation_MyCommodity_MarketVO& group : setOrderedMarketCommodityArrayWithArray(commodities)) {
        QJsonObject o;
        o.insert(QStringLiteral("marketId"), group.marketID);
        o.insert(QStringLiteral("commodityIdList"), QJsonArray::fromStringList(group.marketCommodityArray));
        array.append(o);
    }
    return array;
}

// Flattens the groups back into one list. Only the order within a market survives the round trip:
// A/1, B/5, A/2 comes back as A/1, A/2, B/5.
QList<Quotation_MyCommodityQuote> QuotationCommunicate::getTradeModeMyCommodityArrayWithArray(const QJsonArray& groups)
{
    QList<Quotation_MyCommodityQuote> list;
    for (const QJsonValue& g : groups) {
        // An element that is no object reads as an empty one, has no market and is skipped by the
        // check below.
        const QJsonObject o = g.toObject();
        const QString market = jsonText(o.value(QStringLiteral("marketId")));
        // An entry without a market or commodity could never be quoted; it is not kept.
        if (market.isEmpty()) continue;
        for (const QString& commodity : jsonTexts(o.value(QStringLiteral("commodityIdList")).toArray())) {
            if (commodity.isEmpty()) continue;
            Quotation_MyCommodityQuote quote;
            quote.marketID = market;
            quote.commodityID = commodity;
            list.append(quote);
        }
    }
    return list;
}

// Sets the wait for later detailScreen calls across the whole process: 5 steps allow about half a
// second, and 0 or less means one check without waiting.
void QuotationCommunicate::setConnectionWaitSteps(int steps)
{
    waitSteps() = steps;
}

} // namespace qorv
