/*
 * Shows two rows, one for the password and one for the security questions, and opens the screen
 * behind each. The password screen is pushed straight away. The questions screen needs a request
 * first: getUserType asks the platform what the account has, and the answer decides which mode the
 * screen is given before it is pushed. A spinner runs for the length of that request.
 */
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_SecuritySettingsTableViewVC.h"

#include "PlatformRecords/RegistrationRecords.h"
#include "YR_CustomMarketFramework/Controller/Mine/CustomMarket_ModifyProtectionQuestionsVC.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Storyboard.h"

#include <QVBoxLayout>

namespace qorv {

namespace {
const QString kUserCenterStoryboard = QStringLiteral("CustomMarket_UserCenterStoryboard");
}

CustomMarket_SecuritySettingsTableViewVC::CustomMarket_SecuritySettingsTableViewVC(QWidget* parent) : ViewController(parent)
{
    setBackgroundColor(QColor(242, 242, 242));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 0);   // the section header
    layout->setSpacing(1);
    layout->setAlignment(Qt::AlignTop);
    // Titles and identifiers are matched by position: the first title goes with "ModifyPassword",
    // the second with "ModifyProtectionQuestions". A change of order or a new row has to be made
    // in both lists.
    const QStringList titles = {accountText(QStringLiteral("ChangeQuilvaranPassword")),
                                accountText(QStringLiteral("ModifyProtectionQuestions"))};
    const QStringList ids = rowIdentifiers();
    for (int i = 0; i < ids.size(); ++i) {
        auto* row = new Button(titles.value(i), this);
        row->setFixedHeight(50);
        row->setBackgroundColor(Qt::white);
        row->setTitleColor(Qt::black);
        row->setContentAlignment(Qt::AlignLeft);
        row->setTitleLeftInset(15);
        layout->addWidget(row);
        rows_ << row;
        // The identifier is copied into the handler, since the list it comes from is gone when the
        // constructor returns.
        connect(row, &Button::clicked, this, [this, id = ids.at(i)] { didSelectRow(id); });
    }
}

void CustomMarket_SecuritySettingsTableViewVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    setNavigationItemTitle(accountText(QStringLiteral("SecuritySetting")));
}

void CustomMarket_SecuritySettingsTableViewVC::setNavigationItemTitle(const QString& title)
{
    auto* label = new Label(title);
    label->setTextColor(Qt::white);
    QFont font;
    font.setPixelSize(18);
    label->setLabelFont(font);
    label->setAlignment(Qt::AlignHCenter);
    // The size is taken after text and font are set, so that the label fits its title at 18
    // pixels.
    label->adjustSize();
    navigationItem()->setTitleView(label);
}

// An identifier other than these two does nothing.
void CustomMarket_SecuritySettingsTableViewVC::didSelectRow(const QString& identifier)
{
    if (identifier == QLatin1String("ModifyPassword")) {
        ViewController* screen = Storyboard(kUserCenterStoryboard).instantiate(QStringLiteral("CustomMarket_ModifyPasswordVC"));
        if (screen && navigationController()) navigationController()->pushViewController(screen, true);
        else delete screen;
    } else if (identifier == QLatin1String("ModifyProtectionQuestions")) {
        getUserType();
    }
}

// Asks for the logged-on user's type and opens the questions screen from the reply. Type "1" means
// a first setting, so the form starts at the new questions; type "2" means questions exist, and
// their texts q1 and q2 come with the reply.
void CustomMarket_SecuritySettingsTableViewVC::getUserType()
{
    Framework_FindPasswordTypeRequestVO request;
    request.userID = loggedOnUser().userID;
    sendPlatformRequest<Framework_FindPasswordTypeResponseVO>(
        this, request,
        [this](Framework_FindPasswordTypeResponseVO& reply) {
            if (refusedByPlatform(reply)) return;
            const auto& result = *reply.result;
            // Another type ends here without a screen or a message.
            if (result.type != QLatin1String("1") && result.type != QLatin1String("2")) return;
            // The cast is needed to reach the setters of this screen; it gives null if the
            // storyboard returns nothing or another kind of screen.
            auto* screen = qobject_cast<CustomMarket_ModifyProtectionQuestionsVC*>(
                Storyboard(kUserCenterStoryboard).instantiate(QStringLiteral("CustomMarket_ModifyProtectionQuestionsVC")));
            if (!screen) return;
            const bool first = result.type == QLatin1String("1");
            // Mode and questions go in before the push, because the screen reads them once, while
            // it loads.
            screen->setIsFirstSetQuestion(first);
            if (!first) screen->setQuestions(result.q1, result.q2);
            // As with the password screen, a screen that cannot be pushed has no owner and is
            // deleted.
            if (navigationController()) navigationController()->pushViewController(screen, true);
            else delete screen;
        },
        [this] { showActivityIndicatorView(); }, [this] { hideActivityIndicatorView(); });
}

// The spinner is made for the first request and reused for later ones.
void CustomMarket_SecuritySettingsTableViewVC::showActivityIndicatorView()
{
    if (!spinner_) spinner_ = new CustomMarket_BlueSpinner(this);
    spinner_->start();
}

void CustomMarket_SecuritySettingsTableViewVC::hideActivityIndicatorView()
{
    if (spinner_) spinner_->stop();
}

} // namespace qorv
