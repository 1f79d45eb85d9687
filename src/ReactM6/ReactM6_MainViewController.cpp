/*
 * Adds to the quote template's trade frame a bar button that switches the first tab between detail
 * and list, and keeps that choice and the favourite commodities in the module's settings. A tap
 * and the restore at load both go through moreDetilOrlist, which flips the button, tells the first
 * tab and stores the result. The button's selected state is the choice on screen. The settings
 * methods without IDs take the trader and market from the current session and pass them to the
 * static ones, which build the keys.
 */
#include "ReactM6/ReactM6_MainViewController.h"

#include "ReactM6/ReactM6_MemoryData.h"
#include "ReactM6/ReactM6_Profile.h"
#include "TradeKit/ModuleSettings.h"
#include "TradeKit/TitleTabFrameVC.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"

namespace qorv {

namespace {

QString reactM6DetailSetting(const QString& traderID, const QString& marketID)
{
    // Stored as "ReactM6_IsDetil<trader>_<market>": the module's prefix goes in front.
    return QStringLiteral("_IsDetil") + traderID + QLatin1Char('_') + marketID;
}

// Trader T1 on market 2 gives "_ZiXuanCommodityIDT1_2". Lists already stored are found through
// this exact text, so changing it leaves them behind.
QString reactM6FavouritesSetting(const QString& traderID, const QString& marketID)
{
    return QStringLiteral("_ZiXuanCommodityID") + traderID + QLatin1Char('_') + marketID;
}

} // namespace

QStringList ReactM6_NSUserDefaultsTools::favourites(const QString& traderID, const QString& marketID)
{
    QStringList out;
    for (const QVariant& id : ModuleSettings(reactM6Profile().module).list(reactM6FavouritesSetting(traderID, marketID)))
        out.append(id.toString());
    return out;
}

void ReactM6_NSUserDefaultsTools::setFavourites(const QString& traderID, const QString& marketID,
                                                const QStringList& commodityIDs)
{
    // The new list replaces the stored one whole, so a caller adding one favourite has to pass the
    // earlier ones too, in order.
    QVariantList ids;
    for (const QString& id : commodityIDs) ids.append(id);
    ModuleSettings(reactM6Profile().module).setValue(reactM6FavouritesSetting(traderID, marketID), ids);
}

QStringList ReactM6_NSUserDefaultsTools::getZiXuanCommodityArray() const
{
    // One session object supplies both IDs, so the key does not pair one session's trader with
    // another's market.
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    return favourites(s->traderID, s->marketID);
}

void ReactM6_NSUserDefaultsTools::setZiXuanCommodityArray(const QStringList& commodityIDs) const
{
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    setFavourites(s->traderID, s->marketID, commodityIDs);
}

ReactM6_NSUserDefaultsTools::ReactM6_NSUserDefaultsTools() : QuoteTrade_NSUserDefaultsTools(reactM6Profile()) {}

bool ReactM6_NSUserDefaultsTools::isDetail(const QString& traderID, const QString& marketID)
{
    return ModuleSettings(reactM6Profile().module).boolean(reactM6DetailSetting(traderID, marketID));
}

void ReactM6_NSUserDefaultsTools::setDetail(const QString& traderID, const QString& marketID, bool detail)
{
    ModuleSettings(reactM6Profile().module).setValue(reactM6DetailSetting(traderID, marketID), detail);
}

bool ReactM6_NSUserDefaultsTools::isIsSelectDetilCommodityInfo() const
{
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    return isDetail(s->traderID, s->marketID);
}

void ReactM6_NSUserDefaultsTools::setIsSelectDetilInCommodityInfo(bool detail) const
{
    const auto s = ReactM6_MemoryData::GetInstance()->session();
    setDetail(s->traderID, s->marketID, detail);
}

ReactM6_MainViewController::ReactM6_MainViewController(QWidget* parent)
    : QuoteTrade_MainViewController(reactM6Profile(), parent)
{
}

void ReactM6_MainViewController::viewDidLoad()
{
    QuoteTrade_MainViewController::viewDidLoad();
    auto* toggle = new Button;
    toggle->setObjectName(QStringLiteral("rightBarButton"));
    rightBarButton_ = toggle;
    toggle->setTitle(text(QStringLiteral("toggleToDetail")));
    // A system button in the bar takes the bar's tint: the plain button's blue is not to be
    // read on the red bar.
    const QColor tint = NavigationBar::defaultAppearance().tintColor;
    for (int state : {Button::Normal, Button::Selected}) toggle->setTitleColor(tint, state);
    connect(toggle, &QAbstractButton::clicked, this, [this] { moreDetilOrlist(); });
    navigationItem()->setRightBarButtonItem(BarButtonItem::custom(toggle, this));
    // The template's handler has taken the new tab when this one runs.
    connect(tabs()->titleBar(), &TitleTabBar::titleTapped, this, [this](int) { showToggleForTab(); });
    if (selectVC() == 0) {
        // Flipped once by the action below, so it ends on the stored choice and the first
        // tab hears it.
        rightBarButton_->setSelected(!ReactM6_NSUserDefaultsTools().isIsSelectDetilCommodityInfo());
        // With detail stored as true, the button was just set unselected; the flip selects it,
        // titles it "toggleToList", calls changeDetilView(true) and writes true back.
        moreDetilOrlist();
    }
    showToggleForTab();
}

void ReactM6_MainViewController::viewDidAppear(bool animated)
{
    QuoteTrade_MainViewController::viewDidAppear(animated);
    showToggleForTab();
}

void ReactM6_MainViewController::showToggleForTab()
{
    // Hiding the button leaves its selected state and the stored choice as they are, so coming
    // back to the first tab shows the same choice.
    if (rightBarButton_) rightBarButton_->setVisible(selectVC() == 0);
}

void ReactM6_MainViewController::moreDetilOrlist()
{
    if (!rightBarButton_) return;
    // The button's own state is the input: a caller that wants a certain choice must first set the
    // button to the opposite.
    const bool detail = !rightBarButton_->isSelected();
    rightBarButton_->setSelected(detail);
    // The title names the view a tap turns to.
    rightBarButton_->setTitle(text(detail ? QStringLiteral("toggleToList") : QStringLiteral("toggleToDetail")));
    // A first page that does not implement ReactM6_DetailListPage gives null here and is told
    // nothing, while the button and the stored choice still change.
    if (auto* first = dynamic_cast<ReactM6_DetailListPage*>(tabs()->pageController(0))) first->changeDetilView(detail);
    ReactM6_NSUserDefaultsTools().setIsSelectDetilInCommodityInfo(detail);
}

} // namespace qorv
