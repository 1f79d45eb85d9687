/*
 * Ties the module's screen classes to the storyboard names held in its profile, and checks post
 * codes. registerScreens hands Storyboard one factory per screen, so a screen is built only when
 * its factory is called, and then adds the module's entry to the registry. Tabs and query screens
 * are matched to the profile by position alone.
 */
#include "QuoteM3/QuoteM3_Classes.h"

#include "QuoteM3/QuoteM3_QueryScreens.h"
#include "QuoteM3/QuoteM3_TradeScreens.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "platform/ui/Storyboard.h"

#include <QRegularExpression>

namespace qorv {

bool Quote_ValidatorRulesTool::checkPostCode(const QString& text)
{
    // The anchors make the whole text count: "012345" passes, while "12345", "1234567" and six
    // digits followed by a line break fail. The pattern is compiled once and kept.
    static const QRegularExpression postCode(QStringLiteral("\\A(?:[0-9]\\d{5}(?!\\d))\\z"));
    return !text.isNull() && postCode.match(text).hasMatch();
}

void QuoteTrade::registerScreens()
{
    const QuoteTradeProfile& p = quoteM3Profile();
    Storyboard::registerScreen(p.mainScreen.storyboard, p.mainScreen.identifier,
                               [] { return new Quote_MainViewController; });
    // The order tabs and the quick order screen quotation's detail embeds.
    const auto tab = [&p](int index, Storyboard::Factory factory) {
        // The index is the tab's place in the profile's mainTabs, so reordering that list means
        // reordering the calls below; otherwise a tab opens another tab's screen.
        Storyboard::registerScreen(p.mainTabs.at(index).screen.storyboard, p.mainTabs.at(index).screen.identifier,
                                   std::move(factory));
    };
    tab(0, [] { return new Quote_SJJC_ViewController; });
    tab(1, [] { return new Quote_ZJJC_ViewController; });
    tab(2, [] { return new Quote_ZDPC_ViewController; });
    tab(3, [] { return new Quote_OrderCancelVC; });
    Storyboard::registerScreen(p.quickOrder.storyboard, p.quickOrder.identifier,
                               [] { return new Quote_OneOrderViewController; });
    // The commodity search every screen of the module opens.
    Storyboard::registerScreen(p.searchScreen.storyboard, p.searchScreen.identifier,
                               [] { return new Quote_SearchViewController; });
    // The query tab and the screens of its menu.
    tab(4, [] { return new Query_EnquiryViewController; });
    // Entries follow queryMenu in the same way, with their own numbering from 0, apart from the
    // tab numbers.
    const auto query = [&p](int entry, Storyboard::Factory factory) {
        Storyboard::registerScreen(p.queryMenu.at(entry).screen.storyboard, p.queryMenu.at(entry).screen.identifier,
                                   std::move(factory));
    };
    query(0, [] { return new Quote_QueryCommodityVC; });
    query(1, [] { return new Quote_FirmInfoVC; });
    query(2, [] { return new Quote_TradeQueryVC; });
    query(3, [] { return new Quote_OrderQueryVC; });
    query(4, [] { return new Quote_HoldingQueryVC; });
    query(5, [] { return new Quote_HoldingDetailsQueryVC; });
    ModuleRegistry::registerEntry(std::make_shared<QuoteTrade>());
}

} // namespace qorv
