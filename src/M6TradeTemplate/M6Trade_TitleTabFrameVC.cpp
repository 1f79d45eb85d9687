#include "M6TradeTemplate/M6Trade_TitleTabFrameVC.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "TradeKit/ModuleNotifications.h"

#include <QResizeEvent>
#include <QVariantMap>

namespace qorv {

M6Trade_TitleTabFrameVC::M6Trade_TitleTabFrameVC(M6TradeProfile profile, QList<M6TradeProfile::Page> pages,
                                                 QString changePageNotification, QWidget* parent)
    : M6Trade_BaseVC(std::move(profile), parent),
      pages_(std::move(pages)),
      changePageNotification_(std::move(changePageNotification)),
      titleBG_(new QWidget(this)),
      underline_(new QWidget(this)),
      content_(new QWidget(this))
{
    titleBG_->setObjectName(QStringLiteral("titleBGView"));
    underline_->setObjectName(QStringLiteral("titleBottomLineView"));
    content_->setObjectName(QStringLiteral("contentBGView"));
    underline_->setAttribute(Qt::WA_StyledBackground);
    underline_->setStyleSheet(QStringLiteral("background: %1;").arg(kSelectedTitleColor.name()));
    controllers_.resize(pages_.size());
}

M6Trade_TitleTabFrameVC::~M6Trade_TitleTabFrameVC()
{
    NotificationCenter::defaultCenter().removeObserver(this);
}

void M6Trade_TitleTabFrameVC::viewDidLoad()
{
    M6Trade_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::white);
    currentPage_ = -1;
    setLogoTitle(QString());
    initTitleButton();
    if (!changePageNotification_.isEmpty()) {
        ModuleNotifications::observe(profile().module, changePageNotification_, this, [this](const Notification& n) {
            const QVariantMap* asked = n.objectAs<QVariantMap>();
            if (!asked || !asked->contains(QStringLiteral("buyOrSellFromHolding"))) return;
            const qint64 page = asked->value(QStringLiteral("buyOrSellFromHolding")).toLongLong();
            if (MainQueue::isMainThread()) goToTargetPageWithIndex(page);
            else MainQueue::post(this, [this, page] { goToTargetPageWithIndex(page); });
        });
    }
    layoutFrame();
}

void M6Trade_TitleTabFrameVC::initTitleButton()
{
    for (int i = 0; i < pages_.size(); ++i) {
        auto* button = new Button(titleBG_);
        button->setObjectName(QStringLiteral("titleButton%1").arg(i));
        auto* label = new Label(button);
        label->setText(text(pages_.at(i).titleKey));
        label->setTextColor(kTitleColor);
        label->setAlignment(Qt::AlignHCenter);
        QFont font = label->font();
        font.setPixelSize(15);
        label->setFont(font);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        if (i + 1 < pages_.size()) {
            auto* separator = new QWidget(button);
            separator->setObjectName(QStringLiteral("separator"));
            separator->setAttribute(Qt::WA_StyledBackground);
            separator->setStyleSheet(QStringLiteral("background: %1;").arg(kSeparatorColor.name()));
        }
        connect(button, &QAbstractButton::clicked, this, [this, i] { buttonTitleClicked(i); });
        buttons_.append(button);
        labels_.append(label);
    }
}

void M6Trade_TitleTabFrameVC::layoutFrame()
{
    const int w = width();
    const int count = static_cast<int>(buttons_.size());
    titleBG_->setGeometry(0, 0, w, kTitleHeight);
    content_->setGeometry(0, kTitleHeight, w, qMax(0, height() - kTitleHeight));
    const float cell = count ? static_cast<float>(w) / static_cast<float>(count) : 0.0f;
    for (int i = 0; i < count; ++i) {
        buttons_[i]->setGeometry(qRound(cell * static_cast<float>(i)), 0, qRound(cell), kTitleHeight);
        labels_[i]->setGeometry(0, 0, qRound(cell), kTitleHeight);
        if (auto* separator = buttons_[i]->findChild<QWidget*>(QStringLiteral("separator")))
            separator->setGeometry(qRound(cell) - 1, 10, 1, kTitleHeight - 20);
    }
    for (const auto& page : controllers_)
        if (page && page->parentWidget() == content_) page->setGeometry(content_->rect());
    if (currentPage_ >= 0) changeLineViewLocationWithCurrentPage(currentPage_);
    else underline_->setGeometry(0, 0, 0, 0);
}

void M6Trade_TitleTabFrameVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_BaseVC::resizeEvent(event);
    if (isViewLoaded()) layoutFrame();
}

void M6Trade_TitleTabFrameVC::viewWillAppear(bool animated)
{
    M6Trade_BaseVC::viewWillAppear(animated);
    if (currentPage_ == -1) goToTargetPageWithIndex(firstPageIndex_);
}

void M6Trade_TitleTabFrameVC::goToTargetPageWithIndex(qint64 index)
{
    buttonTitleClicked(index);
}

ViewController* M6Trade_TitleTabFrameVC::makePage(int index)
{
    const M6TradeProfile::Page& page = pages_.at(index);
    if (Storyboard::contains(page.screen.storyboard, page.screen.identifier))
        if (ViewController* made = Storyboard::instantiate(page.screen.storyboard, page.screen.identifier)) return made;
    return new PlaceholderViewController(text(page.titleKey), page.screen.identifier);
}

void M6Trade_TitleTabFrameVC::buttonTitleClicked(qint64 tag)
{
    if (tag < 0 || tag >= pages_.size() || tag == currentPage_) return;
    loadViewIfNeeded();
    const int p = static_cast<int>(tag);
    // The page leaving disappears and a page shown again appears again, so that each one
    // runs its will-appear work (a list asks its server) every time it is shown.
    ViewController* leaving = currentPage_ >= 0 && currentPage_ < controllers_.size() ? controllers_[currentPage_].data() : nullptr;
    if (leaving && isAppeared() && leaving->isAppeared()) {
        leaving->beginAppearanceTransition(false, false);
        leaving->endAppearanceTransition();
    }
    currentPage_ = p;
    for (QWidget* child : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->hide();
    const bool made = !controllers_[p];
    if (made) {
        ViewController* page = makePage(p);
        page->setParent(content_);
        page->setGeometry(content_->rect());
        addChildViewController(page);
        controllers_[p] = page;
    }
    controllers_[p]->setParent(content_);
    controllers_[p]->setGeometry(content_->rect());
    controllers_[p]->show();
    // A page made now appears too: its list asks its server on its first showing.
    if (isAppeared() && !controllers_[p]->isAppeared()) {
        controllers_[p]->beginAppearanceTransition(true, false);
        controllers_[p]->endAppearanceTransition();
    }
    MainQueue::post(this, [this] { changeLineViewLocationWithCurrentPage(currentPage_); });
}

void M6Trade_TitleTabFrameVC::changeLineViewLocationWithCurrentPage(qint64 page)
{
    for (int i = 0; i < labels_.size(); ++i) labels_[i]->setTextColor(i == page ? kSelectedTitleColor : QColor(Qt::black));
    if (page < 0 || page >= pages_.size() || pages_.isEmpty()) return;
    const int w = width();
    const int lineWidth = w / static_cast<int>(pages_.size());
    const int centreX = static_cast<int>(static_cast<qint64>(w) * (2 * page + 1) / (2 * pages_.size()));
    underline_->setGeometry(centreX - lineWidth / 2, kTitleHeight - 3, lineWidth, 2);
    underline_->raise();
}

Button* M6Trade_TitleTabFrameVC::titleButton(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_.at(index) : nullptr;
}

Label* M6Trade_TitleTabFrameVC::titleLabel(int index) const
{
    return index >= 0 && index < labels_.size() ? labels_.at(index) : nullptr;
}

ViewController* M6Trade_TitleTabFrameVC::pageController(int index) const
{
    return index >= 0 && index < controllers_.size() ? controllers_.at(index).data() : nullptr;
}

M6Trade_MainFrameVC::M6Trade_MainFrameVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_TitleTabFrameVC(profile, profile.mainPages, profile.changePageNotification, parent)
{
}

M6Trade_SettlementDeclarationFrameVC::M6Trade_SettlementDeclarationFrameVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_TitleTabFrameVC(profile, profile.settlementPages, QString(), parent)
{
}

} // namespace qorv
