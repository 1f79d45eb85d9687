#include "QuoteM3/QuoteM3_Classes.h"

#include "QuoteM3/QuoteM3_TradeScreens.h"

#include "FrameworkInterface/ModuleRegistry.h"
#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/ui/Storyboard.h"

#include <QRegularExpression>

namespace qorv {

bool Quote_ValidatorRulesTool::checkPostCode(const QString& text)
{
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
        Storyboard::registerScreen(p.mainTabs.at(index).screen.storyboard, p.mainTabs.at(index).screen.identifier,
                                   std::move(factory));
    };
    tab(0, [] { return new Quote_SJJC_ViewController; });
    tab(1, [] { return new Quote_ZJJC_ViewController; });
    tab(2, [] { return new Quote_ZDPC_ViewController; });
    tab(3, [] { return new Quote_OrderCancelVC; });
    Storyboard::registerScreen(p.quickOrder.storyboard, p.quickOrder.identifier,
                               [] { return new Quote_OneOrderViewController; });
    // Screens still to come: each says what will be there.
    const auto placeholder = [](const QuoteTradeProfile::Screen& screen, const QString& what) {
        Storyboard::registerScreen(screen.storyboard, screen.identifier, [identifier = screen.identifier, what] {
            return new PlaceholderViewController(identifier, what);
        });
    };
    placeholder(p.mainTabs.at(4).screen, QStringLiteral("报价交易的查询页面尚未提供"));
    for (const auto& page : p.queryMenu) placeholder(page.screen, QStringLiteral("报价交易的查询页面尚未提供"));
    placeholder(p.searchScreen, QStringLiteral("报价交易的商品搜索尚未提供"));
    ModuleRegistry::registerEntry(std::make_shared<QuoteTrade>());
}

} // namespace qorv
