#include "DirectSellM3/DirectSellM3_Gallery.h"

#include "DirectSellM3/DirectSellM3_Classes.h"
#include "DirectSellM3/DirectSellM3_LogonVC.h"
#include "M3TradeTemplate/M3TradeGallery.h"
#include "platform/ui/Gallery.h"

namespace qorv {

namespace {

// The demo session in a market of the given listing mode and batch support.
void demoListingMarket(const QString& mode, bool batch)
{
    const auto memory = m3gallery::demoMarket(directSellM3Profile());
    memory->publish(Listing_ClientConfigQuery::key(), Listing_ClientConfig{mode, batch});
}

} // namespace

void registerDirectSellM3Gallery()
{
    const QString group = QStringLiteral("DirectSellM3");
    const auto add = [&group](const QString& name, std::function<QWidget*()> make) {
        Gallery::add({group, name, std::move(make)});
    };
    // The main trade frame in each layout: both sides, the buy side, the sell side, and a
    // one-sided mode that batch support opens to both sides.
    const struct {
        const char* state;
        const char* mode;
        bool batch;
    } layouts[] = {{"", "0", false}, {"-buyOnly", "1", false}, {"-sellOnly", "2", false}, {"-sellOnlyBatch", "2", true}};
    for (const auto& l : layouts) {
        add(QStringLiteral("DirectSellM3_MainTradeVC") + QLatin1String(l.state), [mode = QString::fromLatin1(l.mode), batch = l.batch] {
            DirectSellM3_TradeInterface::registerScreens();
            demoListingMarket(mode, batch);
            return m3gallery::inWindow(new DirectSellM3_MainTradeVC);
        });
    }
    add(QStringLiteral("DirectSellM3_MainQueryVC"), [] {
        DirectSellM3_TradeInterface::registerScreens();
        demoListingMarket(QStringLiteral("0"), false);
        return m3gallery::inWindow(new DirectSellM3_MainQueryVC);
    });
    add(QStringLiteral("DirectSellM3_LogonVC"), [] { return m3gallery::inWindow(new DirectSellM3_LogonVC); });
    registerDirectSellM3OrderEntryGallery();
    registerDirectSellM3BoardGallery();
    registerDirectSellM3QueryGallery();
}

} // namespace qorv
