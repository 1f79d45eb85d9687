/*
 * Draws a row of title buttons with a moving underline, and swaps child page controllers in the
 * area below it. Taps, page requests by notification and the frame's first appearance all end in
 * buttonTitleClicked(), which retires the old page, shows the new one and delivers any waiting
 * commodity. currentPage_ is the frame's own record of the page; the bar keeps its selection
 * separately and catches up through a posted call.
 */
#include "TradeKit/TitleTabFrameVC.h"

#include "FrameworkInterface/PlaceholderViewController.h"
#include "TradeKit/ModuleNotifications.h"
#include "platform/MainQueue.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"

#include <QFontMetrics>
#include <QResizeEvent>
#include <QVariantMap>

namespace qorv {

// ---------------------------------------------------------------- the bar

TitleTabBar::TitleTabBar(const QStringList& titles, QWidget* parent) : QWidget(parent), underline_(new QWidget(this))
{
    setObjectName(QStringLiteral("titleBGView"));
    underline_->setObjectName(QStringLiteral("titleBottomLineView"));
    underline_->setAttribute(Qt::WA_StyledBackground);
    underline_->setStyleSheet(QStringLiteral("background: %1;").arg(kSelectedTitleColor.name()));
    for (int i = 0; i < titles.size(); ++i) {
        auto* button = new Button(this);
        button->setObjectName(QStringLiteral("titleButton%1").arg(i));
        auto* label = new Label(button);
        label->setText(titles.at(i));
        label->setTextColor(kTitleColor);
        label->setAlignment(Qt::AlignHCenter);
        // The label paints with its own font: the widget's font would leave the titles at
        // the default size, and a long title such as "现货可回购" cut.
        QFont font = label->labelFont();
        font.setPixelSize(15);
        label->setLabelFont(font);
        label->setAdjustsFontSizeToFitWidth(true);
        // The label covers its whole button, so it must let mouse events through for the button to
        // be clicked.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The last title gets no separator. The others are found again by object name in
        // setColours() and layoutTitles(), so the name must match there.
        if (i + 1 < titles.size()) {
            auto* separator = new QWidget(button);
            separator->setObjectName(QStringLiteral("separator"));
            separator->setAttribute(Qt::WA_StyledBackground);
            separator->setStyleSheet(QStringLiteral("background: %1;").arg(kSeparatorColor.name()));
        }
        // A tap only reports its index; the colours and underline change when the owner calls
        // select().
        connect(button, &QAbstractButton::clicked, this, [this, i] { emit titleTapped(i); });
        buttons_.append(button);
        labels_.append(label);
    }
}

void TitleTabBar::setColours(const QColor& selected, const QColor& separator)
{
    selectedColour_ = selected;
    separatorColour_ = separator;
    underline_->setStyleSheet(QStringLiteral("background: %1;").arg(selectedColour_.name()));
    for (Button* button : std::as_const(buttons_))
        if (auto* line = button->findChild<QWidget*>(QStringLiteral("separator")))
            line->setStyleSheet(QStringLiteral("background: %1;").arg(separatorColour_.name()));
    // Selecting again repaints the chosen title's text, which still has the old colour.
    if (selected_ >= 0) select(selected_);
}

void TitleTabBar::layoutTitles()
{
    const int w = width();
    const int n = count();
    // Each left edge is rounded from the exact fraction, so errors do not add up: width 100 with 3
    // titles gives left edges 0, 33 and 67. An empty bar gets 0 instead of a division by zero.
    const float cell = n ? static_cast<float>(w) / static_cast<float>(n) : 0.0f;
    for (int i = 0; i < n; ++i) {
        buttons_[i]->setGeometry(qRound(cell * static_cast<float>(i)), 0, qRound(cell), kTitleHeight);
        labels_[i]->setGeometry(0, 0, qRound(cell), kTitleHeight);
        if (auto* separator = buttons_[i]->findChild<QWidget*>(QStringLiteral("separator")))
            separator->setGeometry(qRound(cell) - 1, 10, 1, kTitleHeight - 20);
    }
    if (selected_ >= 0) select(selected_);
    else underline_->setGeometry(0, 0, 0, 0);
}

QRect TitleTabBar::underlineRect(int w, qint64 index, int count, int inset)
{
    const int lineWidth = w / count - 2 * inset;
    const int centreX = static_cast<int>(static_cast<qint64>(w) * (2 * index + 1) / (2 * count));
    return QRect(centreX - lineWidth / 2, kTitleHeight - 3, lineWidth, 2);
}

void TitleTabBar::select(qint64 index)
{
    for (int i = 0; i < labels_.size(); ++i) labels_[i]->setTextColor(i == index ? selectedColour_ : QColor(Qt::black));
    // selected_ takes only an index that names a title, so the other methods can reselect it once
    // it is 0 or more. The check also keeps an empty bar from reaching the division in
    // underlineRect().
    if (index < 0 || index >= count()) return;
    selected_ = index;
    QRect line = underlineRect(width(), index, count(), underlineInset_);
    if (underlineTitlePixelSize_ > 0 && index >= 0 && index < count()) {
        const int textWidth = titleTextWidth(labels_.at(index)->text(), underlineTitlePixelSize_);
        // The left edge is set first, while the centre is still that of the full line; setLeft()
        // leaves the right edge in place, so the width must follow. A line from 100 to 199 has
        // centre 149, and a text 40 wide then starts at 129.
        line.setLeft(line.center().x() - textWidth / 2);
        line.setWidth(textWidth);
    }
    underline_->setGeometry(line);
    // The underline was created before the buttons, so they would otherwise be stacked over it.
    underline_->raise();
}

void TitleTabBar::setUnderlineFitsTitle(int pixelSize)
{
    underlineTitlePixelSize_ = pixelSize;
    if (selected_ >= 0) select(selected_);
}

int TitleTabBar::titleTextWidth(const QString& title, int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).horizontalAdvance(title);
}

void TitleTabBar::setUnderlineInset(int inset)
{
    underlineInset_ = inset;
    if (selected_ >= 0) select(selected_);
}

Button* TitleTabBar::button(int index) const
{
    return index >= 0 && index < buttons_.size() ? buttons_.at(index) : nullptr;
}

Label* TitleTabBar::label(int index) const
{
    return index >= 0 && index < labels_.size() ? labels_.at(index) : nullptr;
}

// ---------------------------------------------------------------- the frame

QList<TitleTabFrameVC::Page> TitleTabFrameVC::pagesOf(const QList<ModulePage>& pages)
{
    QList<Page> out;
    for (const auto& page : pages) out.append({page.titleKey, page.screen.storyboard, page.screen.identifier});
    return out;
}

TitleTabFrameVC::TitleTabFrameVC(ModuleProfile module, Hooks hooks, QList<Page> pages, QString changePageNotification,
                                 PageMaking making, QWidget* parent)
    : ModuleBaseVC(std::move(module), std::move(hooks), parent),
      pages_(std::move(pages)),
      changePageNotification_(std::move(changePageNotification)),
      making_(making),
      content_(new QWidget(this))
{
    QStringList titles;
    for (const Page& page : pages_) titles.append(text(page.titleKey));
    bar_ = new TitleTabBar(titles, this);
    connect(bar_, &TitleTabBar::titleTapped, this, [this](int i) { buttonTitleClicked(i); });
    content_->setObjectName(QStringLiteral("contentBGView"));
    // One empty slot for each page, so that controllers_ and pages_ share their indexes; a null
    // slot is a page not made yet.
    controllers_.resize(pages_.size());
}

TitleTabFrameVC::~TitleTabFrameVC()
{
    // The observer set up in viewDidLoad() captures this, so it must not outlive the frame.
    NotificationCenter::defaultCenter().removeObserver(this);
}

void TitleTabFrameVC::viewDidLoad()
{
    ModuleBaseVC::viewDidLoad();
    setBackgroundColor(Qt::white);
    // With -1 here, viewWillAppear() knows that no page has been chosen and shows the first one.
    currentPage_ = -1;
    setLogoTitle(QString());
    if (!changePageNotification_.isEmpty()) {
        ModuleNotifications::observe(module(), changePageNotification_, this, [this](const Notification& n) {
            const QVariantMap* asked = n.objectAs<QVariantMap>();
            if (!asked || !asked->contains(QStringLiteral("buyOrSellFromHolding"))) return;
            // not a reply figure: page number of the screens' own hand-off
            const qint64 page = asked->value(QStringLiteral("buyOrSellFromHolding")).toLongLong();
            // Switching pages touches widgets, so a request from another thread is posted to the
            // main one, with the page number captured by value.
            if (MainQueue::isMainThread()) goToTargetPageWithIndex(page);
            else MainQueue::post(this, [this, page] { goToTargetPageWithIndex(page); });
        });
    }
    if (making_ == PageMaking::AllAtLoad)
        for (int i = 0; i < pages_.size(); ++i) pageMadeIfNeeded(i)->hide();
    layoutFrame();
}

// In a frame 500 high the content starts at 40 and is 460 high, or takes all 500 when the bar is
// hidden. A page that has been moved to another parent keeps its geometry.
void TitleTabFrameVC::layoutFrame()
{
    const int w = width();
    const int barHeight = barHidden_ ? 0 : kTitleHeight;
    bar_->setGeometry(0, 0, w, barHeight);
    bar_->setVisible(!barHidden_);
    content_->setGeometry(0, barHeight, w, qMax(0, height() - barHeight));
    for (const auto& page : controllers_)
        if (page && page->parentWidget() == content_) page->setGeometry(content_->rect());
    bar_->layoutTitles();
    // The bar may still hold the previous selection while the posted update from
    // buttonTitleClicked() waits, so the frame's own page is applied last.
    if (currentPage_ >= 0) changeLineViewLocationWithCurrentPage(currentPage_);
}

void TitleTabFrameVC::setTitleBarHidden(bool hidden)
{
    barHidden_ = hidden;
    // Before the view is loaded the flag is only stored; the layout at the end of viewDidLoad()
    // applies it.
    if (isViewLoaded()) layoutFrame();
}

void TitleTabFrameVC::resizeEvent(QResizeEvent* event)
{
    ModuleBaseVC::resizeEvent(event);
    if (isViewLoaded()) layoutFrame();
}

void TitleTabFrameVC::viewWillAppear(bool animated)
{
    ModuleBaseVC::viewWillAppear(animated);
    // A page asked for before the frame first appears is kept, and a frame that appears again
    // stays on its page.
    if (currentPage_ == -1) goToTargetPageWithIndex(firstPageIndex_);
}

// With tabs {0, 2}, key 1 gives tab 2 and key 5 gives pastTable. The comparison is made in 64
// unsigned bits before the key is narrowed, so a huge key cannot wrap round to a valid index.
qint64 TitleTabFrameVC::tabOfKey(const KeyTable& table, quint64 key)
{
    if (key < static_cast<quint64>(table.tabs.size())) return table.tabs.at(static_cast<qsizetype>(key));
    return table.pastTable;
}

int TitleTabFrameVC::pageIndexOf(const QString& identifier) const
{
    for (int i = 0; i < pages_.size(); ++i)
        if (pages_.at(i).identifier == identifier) return i;
    return -1;
}

void TitleTabFrameVC::goToTargetPageWithIndex(qint64 index)
{
    buttonTitleClicked(index);
}

// An unregistered screen and a storyboard that returns null both end in the placeholder, so this
// version does not return null.
ViewController* TitleTabFrameVC::makePage(int index)
{
    const Page& page = pages_.at(index);
    if (Storyboard::contains(page.storyboard, page.identifier))
        if (ViewController* made = Storyboard::instantiate(page.storyboard, page.identifier)) return made;
    return new PlaceholderViewController(text(page.titleKey), page.identifier);
}

// The index must be in range, as it is not checked here. Slots are QPointers, so a page deleted
// elsewhere reads as null and is made afresh.
ViewController* TitleTabFrameVC::pageMadeIfNeeded(int index)
{
    if (!controllers_[index]) {
        ViewController* page = makePage(index);
        page->setParent(content_);
        page->setGeometry(content_->rect());
        addChildViewController(page);
        controllers_[index] = page;
    }
    return controllers_[index];
}

void TitleTabFrameVC::setHandOver(const QString& commodityID, const QString& quantity)
{
    handOverCommodityID_ = commodityID;
    handOverQuantity_ = quantity;
}

void TitleTabFrameVC::handOverToCurrentPage()
{
    // Only a null ID means that nothing is waiting; an empty one that is not null is still handed
    // over.
    if (handOverCommodityID_.isNull()) return;
    auto* taker = dynamic_cast<TitleTabCommodityTaker*>(pageController(static_cast<int>(currentPage_)));
    if (!taker) return;
    const QString commodityID = handOverCommodityID_, quantity = handOverQuantity_;
    // Cleared before the call, so that a new hand-over set from within takeCommodity() is not
    // wiped and the old one is not delivered twice.
    handOverCommodityID_.clear();
    handOverQuantity_.clear();
    taker->takeCommodity(commodityID, quantity);
}

void TitleTabFrameVC::buttonTitleClicked(qint64 tag)
{
    if (tag < 0 || tag >= pages_.size()) return;
    // The page already shown may still take what a request hands over.
    if (tag == currentPage_) return handOverToCurrentPage();
    // Loading runs viewDidLoad(), which resets currentPage_ to -1, so it must come before the new
    // page is recorded.
    loadViewIfNeeded();
    const int p = static_cast<int>(tag);
    // The page leaving disappears and a page shown again appears again, so that each one
    // runs its will-appear work (a list asks its server) every time it is shown.
    // The frame may itself be still appearing (a screen above it popped with animation
    // asks for a page on its way out): the page chosen then must still appear, or it never
    // asks its server and never reads what was handed to it.
    const auto showing = [](const ViewController* vc) {
        return vc->isAppeared() || vc->appearanceState() == AppearanceState::Appearing;
    };
    ViewController* leaving = currentPage_ >= 0 && currentPage_ < controllers_.size() ? controllers_[currentPage_].data() : nullptr;
    if (leaving && showing(this) && showing(leaving)) {
        leaving->beginAppearanceTransition(false, false);
        leaving->endAppearanceTransition();
    }
    currentPage_ = p;
    // Only direct children are hidden: hiding a page's inner widgets as well would leave them
    // hidden when the page is shown again.
    for (QWidget* child : content_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->hide();
    ViewController* page = pageMadeIfNeeded(p);
    // Puts back a kept page that has been moved to another parent. Qt hides a widget when its
    // parent changes, so show() must come after.
    page->setParent(content_);
    page->setGeometry(content_->rect());
    page->show();
    // A page made now appears too: its list asks its server on its first showing.
    if (showing(this) && !showing(page)) {
        page->beginAppearanceTransition(true, false);
        // While the frame is appearing, the end of its own transition ends the page's.
        if (isAppeared()) page->endAppearanceTransition();
    }
    // currentPage_ is read when the post runs, so after several quick switches each waiting post
    // selects the latest page.
    MainQueue::post(this, [this] { changeLineViewLocationWithCurrentPage(currentPage_); });
    // pageShown() runs first, so a commodity that an override sets there is still delivered in
    // this switch.
    pageShown(p);
    handOverToCurrentPage();
}

void TitleTabFrameVC::changeLineViewLocationWithCurrentPage(qint64 page)
{
    bar_->select(page);
}

Button* TitleTabFrameVC::titleButton(int index) const
{
    return bar_->button(index);
}

Label* TitleTabFrameVC::titleLabel(int index) const
{
    return bar_->label(index);
}

QWidget* TitleTabFrameVC::titleBGView() const
{
    return bar_;
}

QWidget* TitleTabFrameVC::titleBottomLineView() const
{
    return bar_->underline();
}

// Gives null for a page not made and for an index out of range, which lets handOverToCurrentPage()
// pass -1 before any page is shown.
ViewController* TitleTabFrameVC::pageController(int index) const
{
    return index >= 0 && index < controllers_.size() ? controllers_.at(index).data() : nullptr;
}

} // namespace qorv
