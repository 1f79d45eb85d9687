/*
 * Builds the M3 query menu from the profile's hooks and runs two screens that show a single record
 * as a grid of keys and texts. On loading, both screens derive the grid's keys from a
 * default-constructed record, so the rows exist before a reply does, and then call query(). That
 * sends a request bound to the session, and the reply handler refills the same grid by key. The
 * commodity screen also keeps the current commodity ID, which the stored settings or the search
 * supply, query() sends, and leaving the screen writes back.
 */
#include "M3TradeTemplate/Queries/M3Trade_InfoQueryVCs.h"

#include "M3TradeTemplate/M3Trade_NSUserDefaultsTools.h"
#include "M3TradeTemplate/Orders/M3Trade_SearchVC.h"
#include "M3TradeTemplate/Queries/M3QueryRows.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <QResizeEvent>

namespace qorv {

namespace {

// A profile may come without query hooks; the menu then gets an empty list instead of a null
// dereference. The sections below follow the same rule.
QList<QueryMenuVC::Entry> m3MenuEntries(const M3TradeProfile& profile)
{
    return profile.queries ? profile.queries->menu : QList<QueryMenuVC::Entry>{};
}

QList<int> m3MenuSections(const M3TradeProfile& profile)
{
    return profile.queries ? profile.queries->menuSections : QList<int>{};
}

QStringList m3Keys(const QList<QPair<QString, QString>>& figures)
{
    QStringList keys;
    for (const auto& [key, text] : figures) keys.append(key);
    return keys;
}

// The map drops the order of the figures, and a repeated key keeps its last text. Row order
// therefore comes from m3Keys, while this map only supplies the texts by key.
QVariantMap m3Values(const QList<QPair<QString, QString>>& figures)
{
    QVariantMap values;
    for (const auto& [key, text] : figures) values.insert(key, text);
    return values;
}

} // namespace

// ---------------------------------------------------------------- menu

M3Trade_MainListsVC::M3Trade_MainListsVC(const M3TradeProfile& profile, QWidget* parent)
    : QueryMenuVC(profile.module, M3Trade_BaseVC::sessionHooks(profile), m3MenuEntries(profile), m3MenuSections(profile),
                  parent)
{
    setObjectName(profile.module.className(QStringLiteral("MainListsVC")));
}

// ---------------------------------------------------------------- funds

M3Trade_FirmInfoQueryVC::M3Trade_FirmInfoQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_QueryScreen(std::move(profile), parent)
{
    // The parameter was moved into the base and is hollow by now. this->profile() reads the stored
    // copy; the bare name would still mean the parameter.
    setObjectName(this->profile().module.className(QStringLiteral("FirmInfoQueryVC")));
}

void M3Trade_FirmInfoQueryVC::viewDidLoad()
{
    M3Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(Qt::white);
    setLogoTitle(text(M3QueryHooks::titleKey(profile().queries.get(), QStringLiteral("FirmInfo"))));
    // The empty record is used for its keys alone. The extras must be the same ones
    // reloadFirmInfoWith passes, or later figures would have no row to land in.
    const auto figures = M3QueryRows::firmFigures(M3Trade_FirmInfoResponseResultVO(), firmExtras());
    grid_ = new FieldGrid(profile().module.bundle(), QString(), m3Keys(figures), 1, false, this);
    // Nothing is known before the first reply.
    QVariantMap unknown;
    for (const QString& key : grid_->keys()) unknown.insert(key, M3QueryRows::kDash);
    grid_->matchDataWith(unknown);
    grid_->setGeometry(rect());
    refresh_ = new Button;
    refresh_->setObjectName(QStringLiteral("refreshButton"));
    refresh_->setImage(profile().module.bundle().image(QStringLiteral("refresh.png")));
    // The title shows where the bundle has no picture.
    if (refresh_->image().isNull()) refresh_->setTitle(text(QStringLiteral("refreshTitle")));
    refresh_->setTitleColor(Qt::white);
    refresh_->setFixedSize(44, 25);
    // With this as the connection's context, Qt drops the connection when the screen is destroyed,
    // so the captured pointer is not used afterwards.
    connect(refresh_, &QAbstractButton::clicked, this, [this] { query(); });
    navigationItem()->setRightBarButtonItem(BarButtonItem::custom(refresh_, navigationItem()));
    useRefreshRule(notifications({"broadcast_order", "broadcast_trade", "broadcast_delayOrder"}));
    query();
}

void M3Trade_FirmInfoQueryVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_QueryScreen::resizeEvent(event);
    // A resize can arrive while grid_ is still null, before viewDidLoad has run. The height is
    // capped at 17 * 34 = 578: a screen 800 high gives the grid 578, one 400 high gives it 400.
    if (grid_) grid_->setGeometry(0, 0, width(), qMin(height(), 17 * 34));
}

void M3Trade_FirmInfoQueryVC::query()
{
    auto request = sessionRequest<M3Trade_FirmInfoRequsetVO>(QStringLiteral("FirmInfoRequsetVO"));
    send<M3Trade_FirmInfoResponseVO>(
        request,
        [this](const std::shared_ptr<M3Trade_FirmInfoResponseVO>& reply) {
            // A successful reply can still lack a result; the grid then keeps its present texts.
            if (reply->result) reloadFirmInfoWith(*reply->result);
        },
        [this] { hideActivityIndicatorView(); });
    showActivityIndicatorView();
}

void M3Trade_FirmInfoQueryVC::reloadFirmInfoWith(const M3Trade_FirmInfoResponseResultVO& result)
{
    // The same grid is refilled, not rebuilt, so pointers handed out by figures() stay valid
    // across refreshes.
    if (grid_) grid_->matchDataWith(m3Values(M3QueryRows::firmFigures(result, firmExtras())));
}

// ---------------------------------------------------------------- commodity parameters

M3Trade_CommodityInfoQueryVC::M3Trade_CommodityInfoQueryVC(M3TradeProfile profile, QWidget* parent)
    : M3Trade_QueryScreen(std::move(profile), parent),
      guide_(this->profile().module, this->profile().randomKeyService, QStringLiteral("commodityInfoGuide"), QString())
{
    setObjectName(this->profile().module.className(QStringLiteral("CommodityInfoQueryVC")));
    const M3Trade_NSUserDefaultsTools tools(this->profile());
    // Both functions hold their own copy of tools, since the local one is gone when the guide
    // calls them. The first reads the stored flag, the second stores true.
    guide_.setFlag([tools] { return tools.isFirstGotoCommodityInfoQuery(); },
                   [tools] { tools.setIsFirstGotoCommodityInfoQuery(true); });
}

// Takes everything as arguments and touches no member, so the choice depends on the stored list,
// the trader and the commodities alone. Null rows in the list are skipped while matching.
QString M3Trade_CommodityInfoQueryVC::chooseCommodity(const QVariantList& stored, const QString& traderID,
                                                      const M3Trade_MemoryData::CommodityRows& commodities)
{
    // Only the trader's first entry counts.
    for (const QVariant& entry : stored) {
        const QVariantMap m = entry.toMap();
        if (m.value(QStringLiteral("tradeIDForCommodityInfoQuery")).toString() != traderID) continue;
        const QString id = m.value(QStringLiteral("commodityIDForCommodityInfoQuery")).toString();
        for (const auto& c : commodities)
            if (c && c->commodityID == id && c->commodityStatus == QLatin1String("0")) return id;
        // The search ends at the trader's first entry even when its commodity was rejected. With
        // entries T1:A and T1:B, and A listed with status "1", B is not tried and the list's first
        // commodity is taken.
        break;
    }
    // The fallback does not look at the status of the first row. A null first row gives "" just as
    // an empty list does.
    return commodities.isEmpty() || !commodities.first() ? QStringLiteral("") : commodities.first()->commodityID;
}

void M3Trade_CommodityInfoQueryVC::viewDidLoad()
{
    M3Trade_QueryScreen::viewDidLoad();
    setBackgroundColor(Qt::white);
    setLogoTitle(text(M3QueryHooks::titleKey(profile().queries.get(), QStringLiteral("CommodityInfo"))));
    const auto m = memory();
    // The ID has to be chosen before query() at the end of this method, which sends it. The result
    // is a string of its own, so it does not depend on the snapshot afterwards.
    currentCommodityID_ = chooseCommodity(M3Trade_NSUserDefaultsTools(profile()).commodityInfoDicForCommodityInfoQuery(),
                                          m->traderID(), *m->snapshot(M3Trade_MemoryData::kCommodityInfoArray));
    // Only the keys are used here, so the text lookup can hand back its argument; showParameters
    // passes the real one.
    const auto rows = M3QueryRows::commodityParameters(M3Trade_CommodityQueryRepRecVO(), [](const QString& k) { return k; });
    grid_ = new FieldGrid(profile().module.bundle(), QString(), m3Keys(rows), 1, false, this);
    // The label is used without a null check, so commodityParameters must keep producing a
    // "commodityName" key.
    grid_->label(QStringLiteral("commodityName"))->setAdjustsFontSizeToFitWidth(true);
    grid_->setGeometry(rect());
    auto* search = new Button;
    search->setObjectName(QStringLiteral("searchButton"));
    search->setImage(profile().module.bundle().image(QStringLiteral("search.png")));
    search->setTitle(text(QStringLiteral("searchTitle")));
    search->setTitleColor(Qt::white);
    search->setFixedSize(44, 25);
    connect(search, &QAbstractButton::clicked, this, [this] { searchCommodityInfo(); });
    navigationItem()->setRightBarButtonItem(BarButtonItem::custom(search, navigationItem()));
    query();
}

void M3Trade_CommodityInfoQueryVC::resizeEvent(QResizeEvent* event)
{
    M3Trade_QueryScreen::resizeEvent(event);
    // Capped at 27 * 26 = 702, and skipped while the grid does not exist yet.
    if (grid_) grid_->setGeometry(0, 0, width(), qMin(height(), 27 * 26));
}

void M3Trade_CommodityInfoQueryVC::viewDidAppear(bool animated)
{
    M3Trade_QueryScreen::viewDidAppear(animated);
    // The guide covers the window the screen is in by now.
    guide_.showOver(this);
}

void M3Trade_CommodityInfoQueryVC::query()
{
    auto request = sessionRequest<M3Trade_CommodityQueryRequsetVO>(QStringLiteral("CommodityQueryRequsetVO"));
    // Read at sending time, so a new choice must be stored in the member before query() is called.
    // With no commodity known, the ID goes out as "".
    request->commodityID = currentCommodityID_;
    send<M3Trade_CommodityQueryResponseVO>(
        request,
        [this](const std::shared_ptr<M3Trade_CommodityQueryResponseVO>& reply) {
            // The first row answers, whatever its code; no row changes nothing.
            if (reply->resultList && !reply->resultList->recs.isEmpty() && reply->resultList->recs.first())
                showParameters(*reply->resultList->recs.first());
        },
        [this] { hideActivityIndicatorView(); });
    showActivityIndicatorView();
}

void M3Trade_CommodityInfoQueryVC::showParameters(const M3Trade_CommodityQueryRepRecVO& commodity)
{
    // Uses grid_ unchecked, so it may run only after viewDidLoad has created the grid.
    grid_->matchDataWith(m3Values(M3QueryRows::commodityParameters(commodity, [this](const QString& key) { return text(key); })));
}

void M3Trade_CommodityInfoQueryVC::searchCommodityInfo()
{
    // The search may answer after this screen has been destroyed; the QPointer is null by then and
    // the answer is dropped.
    QPointer<M3Trade_CommodityInfoQueryVC> self(this);
    M3Trade_SearchVC::presentOver(this, profile(), [self](M3Trade_SearchVC::Commodity commodity) {
        if (self) self->searchFinished(commodity);
    });
}

void M3Trade_CommodityInfoQueryVC::searchFinished(const std::shared_ptr<const M3Trade_CommodityQueryRepRecVO>& commodity)
{
    // A closed search leaves the screen as it was.
    if (!commodity) return;
    // The member changes before the reply is in, and a failed query does not restore it. The new
    // ID is also what viewWillDisappear stores.
    currentCommodityID_ = commodity->commodityID;
    query();
}

void M3Trade_CommodityInfoQueryVC::viewWillDisappear(bool animated)
{
    M3Trade_QueryScreen::viewWillDisappear(animated);
    const M3Trade_NSUserDefaultsTools tools(profile());
    const QString trader = memory()->traderID();
    // Replaces the trader's entry and leaves those of other traders alone. With T1:A, T2:B stored
    // and T1 leaving on C, the list becomes T2:B, T1:C.
    QVariantList stored = tools.commodityInfoDicForCommodityInfoQuery();
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (stored.at(i).toMap().value(QStringLiteral("tradeIDForCommodityInfoQuery")).toString() == trader) {
            stored.removeAt(i);
            // Removing an item shifts the rest down, so the loop stops here instead of going on
            // with a stale index.
            break;
        }
    stored.append(QVariantMap{{QStringLiteral("tradeIDForCommodityInfoQuery"), trader},
                              {QStringLiteral("commodityIDForCommodityInfoQuery"), currentCommodityID_}});
    tools.setCommodityInfoDicForCommodityInfoQuery(stored);
}

} // namespace qorv
