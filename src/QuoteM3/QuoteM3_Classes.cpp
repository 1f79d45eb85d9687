#include "QuoteM3/QuoteM3_Classes.h"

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
    // Screens still to come: each says what will be there.
    const auto placeholder = [](const QuoteTradeProfile::Screen& screen, const QString& what) {
        Storyboard::registerScreen(screen.storyboard, screen.identifier, [identifier = screen.identifier, what] {
            return new PlaceholderViewController(identifier, what);
        });
    };
    const QString orders = QStringLiteral("报价交易的下单页面尚未提供");
    for (int i = 0; i < 4; ++i) placeholder(p.mainTabs.at(i).screen, orders);
    placeholder(p.mainTabs.at(4).screen, QStringLiteral("报价交易的查询页面尚未提供"));
    for (const auto& page : p.queryMenu) placeholder(page.screen, QStringLiteral("报价交易的查询页面尚未提供"));
    placeholder(p.searchScreen, QStringLiteral("报价交易的商品搜索尚未提供"));
    placeholder(p.quickOrder, orders);
    ModuleRegistry::registerEntry(std::make_shared<QuoteTrade>());
}

} // namespace qorv
