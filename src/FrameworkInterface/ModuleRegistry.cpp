#include "FrameworkInterface/ModuleRegistry.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/MainQueue.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace qorv {

namespace {
struct Entries {
    QMutex mutex;
    QMap<QString, std::shared_ptr<ModuleEntry>> registered;
    QMap<QString, std::shared_ptr<ModuleEntry>> placeholders;
};

Entries& entries()
{
    static Entries e;
    return e;
}
} // namespace

void ModuleRegistry::registerEntry(const std::shared_ptr<ModuleEntry>& entry)
{
    if (!entry) return;
    Entries& e = entries();
    QMutexLocker lock(&e.mutex);
    e.registered.insert(entry->entryClassName(), entry);
}

std::shared_ptr<ModuleEntry> ModuleRegistry::entry(const QString& className)
{
    Entries& e = entries();
    QMutexLocker lock(&e.mutex);
    if (auto found = e.registered.value(className)) return found;
    if (auto found = e.placeholders.value(className)) return found;
    const EntryClassInfo* info = entryClassInfo(className);
    if (!info) return nullptr;
    auto placeholder = std::make_shared<PlaceholderModuleEntry>(*info);
    e.placeholders.insert(className, placeholder);
    return placeholder;
}

bool ModuleRegistry::isRegistered(const QString& className)
{
    Entries& e = entries();
    QMutexLocker lock(&e.mutex);
    return e.registered.contains(className);
}

namespace {
// The entry as the shape its class has; a registered entry of the wrong shape counts as
// none, so a card never calls an operation the module does not have.
template <typename Shape>
std::shared_ptr<Shape> asShape(const QString& className, EntryShape wanted)
{
    const EntryClassInfo* info = entryClassInfo(className);
    if (!info || info->shape != wanted) return nullptr;
    auto found = ModuleRegistry::entry(className);
    if (!found || found->shape() != wanted) return nullptr;
    return std::dynamic_pointer_cast<Shape>(found);
}
} // namespace

std::shared_ptr<FrameTradeEntry> ModuleRegistry::frameTrade(const QString& n) { return asShape<FrameTradeEntry>(n, EntryShape::FrameTrade); }
std::shared_ptr<M3TradeEntry> ModuleRegistry::m3Trade(const QString& n) { return asShape<M3TradeEntry>(n, EntryShape::M3Trade); }
std::shared_ptr<IssueSaleEntry> ModuleRegistry::issueSale(const QString& n) { return asShape<IssueSaleEntry>(n, EntryShape::IssueSale); }
std::shared_ptr<QuoteEntry> ModuleRegistry::quote(const QString& n) { return asShape<QuoteEntry>(n, EntryShape::Quote); }
std::shared_ptr<BankEntry> ModuleRegistry::bank(const QString& n) { return asShape<BankEntry>(n, EntryShape::Bank); }

void ModuleRegistry::logoutAll()
{
    for (const auto& row : entryClasses())
        if (auto found = entry(QString::fromLatin1(row.className))) found->logout();
}

void ModuleRegistry::reset()
{
    Entries& e = entries();
    QMap<QString, std::shared_ptr<ModuleEntry>> registered, placeholders;
    {
        QMutexLocker lock(&e.mutex);
        registered.swap(e.registered);
        placeholders.swap(e.placeholders);
    }
}

// ---------------------------------------------------------------- placeholder

PlaceholderModuleEntry::PlaceholderModuleEntry(const EntryClassInfo& info) : info_(info) {}

QString PlaceholderModuleEntry::entryClassName() const { return QString::fromLatin1(info_.className); }
EntryShape PlaceholderModuleEntry::shape() const { return info_.shape; }

bool PlaceholderModuleEntry::isLogonAgainWithRetCode(qint64 retCode) const
{
    return info_.logonAgainCodes.contains(retCode);
}

QString PlaceholderModuleEntry::explanationFor(const QString& operation, qint64 key)
{
    return QStringLiteral("%1, key %2").arg(operation).arg(key);
}

ViewController* PlaceholderModuleEntry::open(const char* operation, const TraderVO& record, const QString& url,
                                             qint64 key, ProtocolTradeManagerCommunicate*, bool setUp)
{
    if (setUp) checkEntryArguments(info_, record, url);
    const QString title = entryClassName();
    const QString text = explanationFor(QString::fromLatin1(operation), key);
    ViewController* made = nullptr;
    MainQueue::sync([&] {
        auto* vc = new PlaceholderViewController(title, text);
        vc->setObjectName(title);
        made = vc;
    });
    return made;
}

ViewController* PlaceholderModuleEntry::gotoMainViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                                               ProtocolTradeManagerCommunicate* f)
{
    return open("gotoMainViewByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoPickBillViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                                                   ProtocolTradeManagerCommunicate* f)
{
    return open("gotoPickBillViewByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoSettlementViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                                                     ProtocolTradeManagerCommunicate* f)
{
    return open("gotoSettlementViewByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoTradeViewByTraderVO(const OneOrderVO& o, const QString& url,
                                                                ProtocolTradeManagerCommunicate* f)
{
    return open("gotoTradeViewByTraderVO", o, url, static_cast<qint64>(o.buyOrSell), f, true);
}
ViewController* PlaceholderModuleEntry::getQuickTradeViewByTraderVO(const OneOrderVO& o, const QString& url)
{
    return open("getQuickTradeViewByTraderVO", o, url, static_cast<qint64>(o.buyOrSell), nullptr, false);
}
PendingOrderMode PlaceholderModuleEntry::queryPendingOrderModeWithUrl(const QString&)
{
    return PendingOrderMode{QStringLiteral("0"), QString()};
}
ViewController* PlaceholderModuleEntry::gotoMainTradeViewByTraderVO(const TraderVO& t, const QString& url, quint64 key,
                                                                    ProtocolTradeManagerCommunicate* f)
{
    return open("gotoMainTradeViewByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoMainDelayTradeViewByTraderVO(const TraderVO& t, const QString& url, quint64 key)
{
    return open("gotoMainDelayTradeViewByTraderVO", t, url, static_cast<qint64>(key), nullptr, true);
}
std::optional<FundVO> PlaceholderModuleEntry::getFundByTraderVO(const TraderVO&, const QString&) { return std::nullopt; }
ViewController* PlaceholderModuleEntry::gotoTradeViewByAssignTradeVO(const OneOrderVO& o, quint64 key, const QString& url,
                                                                     ProtocolTradeManagerCommunicate* f)
{
    return open("gotoTradeViewByAssignTradeVO", o, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoMainTradeViewByTraderVO(const TraderVO& t, quint64 key, const QString& url,
                                                                    ProtocolTradeManagerCommunicate* f)
{
    return open("gotoMainTradeViewByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoSaleCommodityByTraderVO(const TraderVO& t, quint64 key, const QString& url,
                                                                    ProtocolTradeManagerCommunicate* f)
{
    return open("gotoSaleCommodityByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoIssueSubscribeViewByOneOrderVO(const OneOrderVO& o, const QString& url,
                                                                           ProtocolTradeManagerCommunicate* f)
{
    return open("gotoIssueSubscribeViewByOneOrderVO", o, url, 0, f, true);
}
ViewController* PlaceholderModuleEntry::gotoIssueSubscribeViewByByTraderVO(const TraderVO& t, quint64 key,
                                                                           const QString& url,
                                                                           ProtocolTradeManagerCommunicate* f)
{
    return open("gotoIssueSubscribeViewByByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::gotoBillManagementViewByByTraderVO(const TraderVO& t, quint64 key,
                                                                           const QString& url,
                                                                           ProtocolTradeManagerCommunicate* f)
{
    return open("gotoBillManagementViewByByTraderVO", t, url, static_cast<qint64>(key), f, true);
}
ViewController* PlaceholderModuleEntry::getQuickTradeViewByTradeVO(const OneOrderVO& o, const QString& url)
{
    return open("getQuickTradeViewByTradeVO", o, url, static_cast<qint64>(o.buyOrSell), nullptr, false);
}
std::shared_ptr<TraderVO> PlaceholderModuleEntry::getBillManagementWebURL(const TraderVO&, const QString&) { return nullptr; }
std::optional<FundVO> PlaceholderModuleEntry::getFundByTrader(const TraderVO&, const QString&) { return std::nullopt; }
ViewController* PlaceholderModuleEntry::gotoTradeViewByTradeVO(const OneOrderVO& o, qint64 key, const QString& url,
                                                               ProtocolTradeManagerCommunicate* f)
{
    return open("gotoTradeViewByTradeVO", o, url, key, f, true);
}
ViewController* PlaceholderModuleEntry::gotoMainTradeViewByTradeVO(const TraderVO& t, qint64 key, const QString& url,
                                                                   ProtocolTradeManagerCommunicate* f)
{
    return open("gotoMainTradeViewByTradeVO", t, url, key, f, true);
}
ViewController* PlaceholderModuleEntry::gotoChangeFundPasswordPageByTraderVO(const TraderVO& t, const QString& url,
                                                                             ProtocolTradeManagerCommunicate* f)
{
    return open("gotoChangeFundPasswordPageByTraderVO", t, url, 0, f, true);
}
ViewController* PlaceholderModuleEntry::gotoFundsSafePasswordViewTraderVO(const TraderVO& t, const QString& url,
                                                                          ProtocolTradeManagerCommunicate* f)
{
    return open("gotoFundsSafePasswordViewTraderVO", t, url, 0, f, true);
}
void PlaceholderModuleEntry::changeFundPasswordWithOldPWD(const QString&, const QString&, const QString&,
                                                          const TraderVO&, QObject*,
                                                          std::function<void(const FundPasswordChange&)> done,
                                                          Resendable)
{
    // No bank module is in the client: the change did not happen, and the trader is told.
    FundPasswordChange outcome;
    outcome.kind = FundPasswordChange::Kind::Refused;
    outcome.text = QStringLiteral("%1: not available").arg(entryClassName());
    MainQueue::post([done = std::move(done), outcome] {
        if (done) done(outcome);
    });
}

} // namespace qorv
