/*
 * Holds what the shell's screens share about the platform: its transports, the logged-on user and
 * answers fetched from the server. The platform address lives outside the singleton behind a
 * mutex; creating the singleton reads it and builds the transports on it, so the address has to be
 * set before the first GetInstance. The look-ups that return an optional share a pattern: they
 * give back a stored value if there is one, otherwise ask the platform with a blocking call and
 * store the result. After cleanInstance the next GetInstance starts afresh.
 */
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryDataCacheTools.h"
#include "YR_CustomMarketFramework/Util/FrameWorkCommunicate.h"

#include "HttpTrade/QorvLog.h"
#include "PlatformRecords/MemberRecords.h"
#include "PlatformRecords/ServerListRecords.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_NSUserDefaultsTools.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_StartRecords.h"
#include "platform/Errors.h"
#include "platform/MainQueue.h"
#include "platform/SharedInstance.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"

#include <QMutex>
#include <QRandomGenerator>

namespace qorv {

namespace {
// A function-local static is created at first use, which C++ guarantees to be thread-safe, so the
// address can be used whatever the order in which globals are initialised.
QMutex& urlMutex()
{
    static QMutex m;
    return m;
}
QString& urlValue()
{
    static QString url;
    return url;
}
SharedInstance<CustomMarket_MemoryData>& shared()
{
    static SharedInstance<CustomMarket_MemoryData> instance;
    return instance;
}
} // namespace

QString PlatformServerURL::get()
{
    // The copy handed back is made while the lock is held; a reference would let a caller read the
    // string while set changes it.
    QMutexLocker lock(&urlMutex());
    return urlValue();
}

void PlatformServerURL::set(const QString& url)
{
    QMutexLocker lock(&urlMutex());
    // Existing transports are not told of the change here; a new address counts from the next
    // initializeData on.
    urlValue() = url;
}

std::shared_ptr<CustomMarket_MemoryData> CustomMarket_MemoryData::GetInstance()
{
    // initializeData runs inside the factory, so the object has its transports before a caller
    // receives it. It must not call GetInstance itself, as the instance is not in place yet.
    return shared().get([] {
        std::shared_ptr<CustomMarket_MemoryData> made(new CustomMarket_MemoryData());
        made->initializeData();
        return made;
    });
}

std::shared_ptr<CustomMarket_MemoryData> CustomMarket_MemoryData::existingInstance()
{
    // No factory is passed, so asking does not bring an instance to life.
    return shared().existing();
}

void CustomMarket_MemoryData::cleanInstance()
{
    // Released outside the lock: dropping the dispatchers waits for their exchanges.
    shared().dispose();
}

void CustomMarket_MemoryData::initializeData()
{
    const QString url = PlatformServerURL::get();
    const QString base = url.isNull() ? QStringLiteral("") : url;
    // Two separate pairs are built on the same address, each trade object on its own communicator.
    // The file server, quotation and trade-mode look-ups use the first pair, the member gradings
    // the second.
    quilvr_communicate = std::make_shared<HTTPCommunicate>(base);
    quilvr_httpTrade = std::make_shared<HttpTrade>(quilvr_communicate);
    communicate = std::make_shared<HTTPCommunicate>(base);
    httpTrade = std::make_shared<HttpTrade>(communicate);
    frameWorkCommunicate_ = std::make_shared<FrameWorkCommunicate>();
}

QList<std::shared_ptr<CustomMarket_MarketInfoVO>>& CustomMarket_MemoryData::allMarketInfoArray()
{
    // An empty list is filled from the cache on access, so an empty cache is read again at the
    // next call. The returned reference points into this object and lets callers change the list;
    // it must not be kept beyond the object's life.
    if (allMarketInfoArray_.isEmpty()) allMarketInfoArray_ = CustomMarket_MemoryDataCacheTools::getShareAllMarket();
    return allMarketInfoArray_;
}

QList<std::shared_ptr<AllMemberInfoVO>>& CustomMarket_MemoryData::allMemeberInfoArray()
{
    if (allMemeberInfoArray_.isEmpty()) allMemeberInfoArray_ = CustomMarket_MemoryDataCacheTools::getShareAllMember();
    return allMemeberInfoArray_;
}

std::shared_ptr<FrameWorkCommunicate> CustomMarket_MemoryData::frameWorkCommunicate()
{
    // Makes a new facade if the member was released, so the protocol variant below, which returns
    // the same object, gets one too.
    if (!frameWorkCommunicate_) frameWorkCommunicate_ = std::make_shared<FrameWorkCommunicate>();
    return frameWorkCommunicate_;
}

std::shared_ptr<ProtocolFrameWorkCommunicate> CustomMarket_MemoryData::frameWorkCommunicateProtocol()
{
    return frameWorkCommunicate();
}

namespace {
QString sessionOf(const CustomMarket_MemoryData& m)
{
    return m.logonUserInfo ? m.logonUserInfo->sessionID : QString();
}
} // namespace

void CustomMarket_MemoryData::reportTransportError(const QorvError& error)
{
    // The text is looked up here and captured by value, so the posted alert does not need this
    // object, which may be gone by then.
    const QString text = HttpTrade::errorTextForCode(error.code);
    QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("CustomMarket_MemoryData"), text);
    // Look-ups may run off the main thread; the alert belongs to it.
    MainQueue::post([text] {
        auto* alert = new AlertController(Bundle::main().localizedString(QStringLiteral("promptInfo")), text);
        alert->addAction(Bundle::main().localizedString(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Default);
        AlertController::presentOnKeyWindow(alert, true);
    });
}

void CustomMarket_MemoryData::queryFileServer()
{
    // The addresses in this list lose their earlier values before the request, so a throw further
    // down does not leave them pointing at a previous answer.
    for (QString* s : {&fileServer, &quilvr_detailURL, &quilvr_news_notice_tradewebServer, &hq_tradewebServer, &custAddress,
                       &quilvari_detailURL, &quilvari_news_notice_tradeWebUrl, &activeUrl, &shareUrl, &fsUrl})
        *s = QStringLiteral("");
    Rurariv_GetFileServetRequestVO request;
    request.httpType = QStringLiteral("2");
    const auto reply = quilvr_httpTrade->sendSync<Rurariv_GetFileServerResponseVO>(&request);
    // A transport error and a return code other than zero both end in an exception, so callers
    // have to be ready to catch it; the assignments below run after a good reply.
    if (reply.error) throw IllegalArgumentException(HttpTrade::errorTextForCode(reply.error->code));
    // r points into reply and is valid as long as reply is in scope.
    const auto* r = reply->result.get();
    if (!r || r->retCode() != 0) throw IllegalArgumentException(r ? r->retMessage : QString());
    quilvr_fileServer = r->fileServer;
    quilvr_detailURL = r->detailUrl.isNull() ? QStringLiteral("") : r->detailUrl;
    quilvr_news_notice_tradewebServer = r->news_notice_tradeWebUrl;
    hq_tradewebServer = r->hq_tradeWebUrl;
    custAddress = r->customerService_webUrl;
    fsUrl = r->fsUrl;
    fileServer = r->zfileServer;
    quilvari_detailURL = r->quilvrh_economicObserver_detailUrl;
    quilvari_news_notice_tradeWebUrl = r->quilvrh_economicObserver_tradeWebUrl;
    shareUrl = r->shareUel;
}

std::optional<QMap<QString, QString>> CustomMarket_MemoryData::quotationServerInfoDic()
{
    if (quotationServerInfoDic_) return quotationServerInfoDic_;
    quotationServerInfoDic_ = QMap<QString, QString>();
    Rurariv_QuotationServerInfoRequestVO request;
    request.pinsCode = CustomMarket_NSUserDefaultsTools::activeCode();
    request.sessionID = sessionOf(*this);
    request.httpType = QStringLiteral("1");
    const auto typed = quilvr_httpTrade->sendSync<Rurariv_QuotationServerInfoResponseVO>(&request);
    if (typed.error) {
        reportTransportError(*typed.error);
        return std::nullopt;
    }
    if (!typed->result || typed->result->retCode() != 0) {
        // Removes the empty map stored at the start, so the next call asks the platform again.
        quotationServerInfoDic_.reset();
        return std::nullopt;
    }
    const auto rows = typed->resultList ? typed->resultList->quotationServerInfoModeArray : QList<std::shared_ptr<QuotationServerInfo>>{};
    if (!rows.isEmpty()) {
        // One of several servers is drawn at random, which spreads clients over them: with three
        // rows a draw of 7 gives 7 % 3 = 1, the second row. The test for an empty list keeps the
        // modulo from dividing by zero; without rows the map is returned with no keys in it.
        const qsizetype pick = rows.size() == 1 ? 0 : static_cast<qsizetype>(QRandomGenerator::global()->generate() % rows.size());
        const auto& server = rows.at(pick);
        quotationServerInfoDic_->insert(QStringLiteral("ip"), server->IP);
        quotationServerInfoDic_->insert(QStringLiteral("socketPort"), server->socketPort);
        quotationServerInfoDic_->insert(QStringLiteral("httpPort"), server->httpPort);
        quotationServerInfoDic_->insert(QStringLiteral("httpType"), server->httpType.isNull() ? QStringLiteral("") : server->httpType);
    }
    return quotationServerInfoDic_;
}

std::optional<QStringList> CustomMarket_MemoryData::allTradeModelArray()
{
    if (allTradeModelArray_) return allTradeModelArray_;
    allTradeModelArray_ = QStringList();
    Rurariv_ZGetTradeModelInfoRequstVO request;
    request.pinsCode = CustomMarket_NSUserDefaultsTools::activeCode();
    request.sessionID = sessionOf(*this);
    request.marketID = CustomMarket_StartRecords::homeMarketID();
    const auto typed = quilvr_httpTrade->sendSync<Rurariv_ZGetTradeModelInfosResponseVO>(&request);
    if (typed.error) {
        QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("CustomMarket_MemoryData"), HttpTrade::errorTextForCode(typed.error->code));
        return std::nullopt;
    }
    // A positive code counts as success here, where the quotation look-up accepts zero alone.
    if (!typed->result || typed->result->retCode() < 0) {
        allTradeModelArray_.reset();
        return std::nullopt;
    }
    // A reply without a list leaves the stored list empty; it still counts as fetched and is
    // returned from then on.
    if (typed->resultList)
        for (const auto& row : typed->resultList->tradeModelArray) allTradeModelArray_->append(row->trademodeID);
    return allTradeModelArray_;
}

QList<TradeModel> CustomMarket_MemoryData::quotationTradeModelIDArry()
{
    if (quotationTradeModelIDArry_) return *quotationTradeModelIDArry_;
    // The market record carries no trade-mode list of its own; the configured trade
    // modes of the document stand for the first market's.
    QStringList modes;
    if (custResponse)
        for (const auto& m : custResponse->mresultList)
            if (m) modes << m->tradeModelID;
    QList<TradeModel> out;
    // The order of the result is fixed by this loop and not by the document, and a repeated mode
    // counts once: modes 9, 3 and 1 give the models of 1 and 3, then that of 4 for the 9. The
    // look-up is dereferenced without a test, so it has to know these IDs.
    for (const QString& id : {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4")})
        if (modes.contains(id)) out << *CustomMarket_StartRecords::quotationTradeModel(id);
    if (modes.contains(QStringLiteral("9"))) out << *CustomMarket_StartRecords::quotationTradeModel(QStringLiteral("4"));
    // An empty result is stored too, so custResponse has to be loaded before the first call.
    quotationTradeModelIDArry_ = out;
    return out;
}

std::optional<QMap<QString, QString>> CustomMarket_MemoryData::memberGradingDic()
{
    // Three sources are tried in turn: this object, the archive, the platform. An empty map in
    // either of the first two counts as missing.
    if (memberGradingDic_ && !memberGradingDic_->isEmpty()) return memberGradingDic_;
    if (auto archived = CustomMarket_MemoryDataCacheTools::getMemberGradings(); archived && !archived->isEmpty()) {
        memberGradingDic_ = archived;
        return memberGradingDic_;
    }
    Framework_QueryMemberGradingRequestVO request;
    request.pinsCode = logonUserInfo ? logonUserInfo->pinsCode : QString();
    request.sessionID = sessionOf(*this);
    const auto typed = httpTrade->sendSync<Framework_QueryMemberGradingResponseVO>(&request);
    if (typed.error) {
        QORV_LOG_ERROR("%@ occur error=%@", QStringLiteral("CustomMarket_MemoryData"), HttpTrade::errorTextForCode(typed.error->code));
        return std::nullopt;
    }
    if (!typed->result || typed->result->retCode() < 0) return std::nullopt;
    // Semicolons at both ends are stripped first, so ";A:1;B:2;" becomes "A:1;B:2" and yields 1
    // for A and 2 for B.
    QString text = typed->result->gradings;
    while (text.startsWith(QLatin1Char(';'))) text.remove(0, 1);
    while (text.endsWith(QLatin1Char(';'))) text.chop(1);
    QMap<QString, QString> gradings;
    for (const QString& piece : text.split(QLatin1Char(';'))) {
        const QStringList parts = piece.split(QLatin1Char(':'));
        // A piece without a colon is skipped, text after a second colon is ignored, and a repeated
        // key keeps its last value.
        if (parts.size() < 2) continue;
        gradings.insert(parts.at(0), parts.at(1));
    }
    // Archiving the gradings lets a later instance answer without a request.
    CustomMarket_MemoryDataCacheTools::setMemeberGradings(gradings);
    memberGradingDic_ = gradings;
    return memberGradingDic_;
}

} // namespace qorv
