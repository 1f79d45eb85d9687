/*
 * Shows the logon state in a red header and hosts the settings list below it. The constructor
 * builds the header, loading embeds the list in its container, and each appearance reads the
 * logged-on user again from the shared memory data. Name and mail are visible with a user, the
 * logon button without one. That button pushes the logon screen, so the state is brought up to
 * date when this page appears again. Header and container have no common layout; the resize
 * handler places both.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_UserCenterVC.h"

#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_MemoryData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/View.h"

#include <QVBoxLayout>

namespace qorv {

// The header and the list container come first because the labels and the button take the header
// as parent, and members are initialised in declaration order.
CustomMarket_UserCenterVC::CustomMarket_UserCenterVC(QWidget* parent)
    : CustomMarket_BaseViewController(parent), header_(new QWidget(this)), setItemView_(new QWidget(this)),
      userNameLabel_(new Label(header_)), mailLabel_(new Label(header_)),
      logonButton_(new Button(accountText(QStringLiteral("logonButtonTitle")), header_))
{
    View::setBackgroundColor(header_, QColor(209, 65, 57));
    auto* layout = new QVBoxLayout(header_);
    layout->setContentsMargins(20, 20, 20, 20);
    QFont nameFont;
    nameFont.setPixelSize(18);
    userNameLabel_->setLabelFont(nameFont);
    for (Label* l : {userNameLabel_, mailLabel_}) {
        l->setTextColor(Qt::white);
        l->setFixedHeight(28);
        layout->addWidget(l);
    }
    logonButton_->setFixedSize(120, 36);
    logonButton_->setBackgroundColor(Qt::white);
    logonButton_->setTitleColor(QColor(209, 65, 57));
    Layer::of(logonButton_)->setCornerRadius(4);
    layout->addWidget(logonButton_);
    connect(logonButton_, &Button::clicked, this, &CustomMarket_UserCenterVC::logonClick);
}

void CustomMarket_UserCenterVC::viewDidLoad()
{
    CustomMarket_BaseViewController::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("Settings")));
    if (NavigationController* nav = navigationController()) nav->navigationBar()->setShadowImageHidden(true);
    initSetItemTableView();
}

void CustomMarket_UserCenterVC::initSetItemTableView()
{
    ViewController* list = Storyboard::contains(QStringLiteral("CustomMarket_UserCenterStoryboard"),
                                                QStringLiteral("CustomMarket_OptionsListTableViewController"))
                               ? Storyboard::instantiate(QStringLiteral("CustomMarket_UserCenterStoryboard"),
                                                         QStringLiteral("CustomMarket_OptionsListTableViewController"))
                               : nullptr;
    if (!list) return;   // the settings list is not part of this build yet
    // Qt hides a widget when its parent changes, so the list has to be shown explicitly
    // afterwards. The size set here is provisional; the resize handler fits the list again.
    list->setParent(setItemView_);
    list->setGeometry(setItemView_->rect());
    addChildViewController(list);
    list->show();
}

void CustomMarket_UserCenterVC::viewWillAppear(bool animated)
{
    CustomMarket_BaseViewController::viewWillAppear(animated);
    refreshLabels();
}

void CustomMarket_UserCenterVC::refreshLabels()
{
    const auto user = CustomMarket_MemoryData::GetInstance()->logonUserInfo;
    // Exactly one side shows: the button, or the two labels.
    logonButton_->setVisible(!user);
    userNameLabel_->setVisible(bool(user));
    mailLabel_->setVisible(bool(user));
    if (!user) return;
    // The fallbacks apply to a null text; a name that is empty but not null is shown as it stands.
    userNameLabel_->setText(!user->name.isNull() ? user->name : user->userID);
    mailLabel_->setText(!user->mail.isNull() ? user->mail : QStringLiteral("--"));
}

void CustomMarket_UserCenterVC::logonClick()
{
    ViewController* logon = Storyboard::instantiate(QStringLiteral("CustomMarket_LogonStoryboard"), QStringLiteral("CustomMarket_LogonVC"));
    // Without a navigation controller nobody takes over the new screen, so it is deleted here;
    // deleting null does nothing.
    if (logon && navigationController()) navigationController()->pushViewController(logon, true);
    else delete logon;
}

void CustomMarket_UserCenterVC::resizeEvent(QResizeEvent* event)
{
    CustomMarket_BaseViewController::resizeEvent(event);
    header_->setGeometry(0, 0, width(), 140);
    // At a height of 640 the list gets the 500 pixels below the header. Direct children alone are
    // stretched, so widgets inside the list keep their own geometry.
    setItemView_->setGeometry(0, 140, width(), height() - 140);
    for (QWidget* child : setItemView_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setGeometry(setItemView_->rect());
}

} // namespace qorv
