// The time-bargain M3 order screens in the gallery, on a demo session: the pages have no
// transport and are filled with the replies they would get; the forms on their own ask the
// gallery's M3 trade servlet (nothing leaves the machine).
#include "TimebargainM3/TimebargainM3_OrderEntryGallery.h"

#include "M3TradeTemplate/M3TradeGallery.h"
#include "M3TradeTemplate/M3Trade_MemoryData.h"
#include "TimebargainM3/TimebargainM3_Classes.h"
#include "platform/ui/Gallery.h"
#include "platform/ui/TextField.h"

namespace qorv {

void registerTimebargainM3OrderEntryGallery()
{
    using namespace m3gallery;
    installSampleServlet();
    const QString group = QStringLiteral("TimebargainM3");
    const auto add = [&group](const char* name, std::function<QWidget*()> make) {
        Gallery::add({group, QString::fromLatin1(name), std::move(make)});
    };
    // The pages of a trader holding nothing, and of one with holdings under the form.
    add("YR_TimebargainBuyOrderVC-empty", [] { return page<YR_TimebargainBuyOrderVC>(timebargainM3Profile(), false, 5); });
    add("YR_TimebargainBuyOrderVC-holdings", [] { return page<YR_TimebargainBuyOrderVC>(timebargainM3Profile(), true, 5); });
    add("YR_TimebargainSellOrderVC-empty", [] { return page<YR_TimebargainSellOrderVC>(timebargainM3Profile(), false, 3); });
    add("YR_TimebargainSellOrderVC-holdings", [] {
        return page<YR_TimebargainSellOrderVC>(timebargainM3Profile(), true, 3, [](M3Trade_OrderCell* form) { form->closeClicked(); });
    });

    // The form by level count: each count has its row height.
    for (const int levels : {1, 3, 5}) {
        const QByteArray name = "Timebargain_BuyOrderCell-levels" + QByteArray::number(levels);
        add(name.constData(), [levels] { return formAlone<Timebargain_BuyOrderCell>(timebargainM3Profile(), levels); });
    }
    // Each close mode.
    const struct {
        const char* name;
        void (*choose)(M3Trade_OrderCell*);
    } closes[] = {
        {"Timebargain_SellOrderCell-closeAny", [](M3Trade_OrderCell* f) { f->closeClicked(); }},
        {"Timebargain_SellOrderCell-closeByTime",
         [](M3Trade_OrderCell* f) {
             f->closeClicked();
             f->assignTime();
         }},
        {"Timebargain_SellOrderCell-closeByPrice",
         [](M3Trade_OrderCell* f) {
             f->closeClicked();
             f->assignPrice();
         }},
    };
    for (const auto& c : closes)
        add(c.name, [choose = c.choose] { return formAlone<Timebargain_SellOrderCell>(timebargainM3Profile(), 5, choose); });

    add("YR_TimebargainOrderCancelVC", [] {
        publishOrders(demoMarket(timebargainM3Profile()));
        return inWindow(new YR_TimebargainOrderCancelVC);
    });
    add("YR_TimebargainOrderCancelVC-empty", [] {
        demoMarket(timebargainM3Profile())->publish(M3Trade_MemoryData::kOrderArray, M3Trade_MemoryData::Rows{});
        return inWindow(new YR_TimebargainOrderCancelVC);
    });
    add("YR_TimebargainSearchVC", [] {
        demoMarket(timebargainM3Profile());
        auto* search = new YR_TimebargainSearchVC;
        return inWindow(search, [guard = QPointer<YR_TimebargainSearchVC>(search)] {
            if (!guard) return;
            // The initials of 黄金 and 白银 share nothing: one match.
            guard->searchBar()->setText(QStringLiteral("hj"));
            guard->searchTextDidChange(QStringLiteral("hj"));
        });
    });
    add("Timebargain_PriceNumberKeyboardView", [] {
        auto* host = new QWidget;
        host->resize(390, 216);
        auto* field = new TextField(host);
        field->hide();
        auto* keypad = new Timebargain_PriceNumberKeyboardView(field, 40, {});
        keypad->setParent(host);
        keypad->setGeometry(0, 0, 390, 216);
        return host;
    });
}

} // namespace qorv
