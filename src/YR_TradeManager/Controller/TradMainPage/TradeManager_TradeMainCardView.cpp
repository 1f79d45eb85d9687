#include "YR_TradeManager/Controller/TradMainPage/TradeManager_TradeMainCardView.h"

#include "FrameworkInterface/ModuleEntries.h"
#include "FrameworkInterface/ModuleRegistry.h"
#include "HttpTrade/QorvLog.h"
#include "YR_TradeManager/Services/TradeManager_M3M6Chooser.h"
#include "YR_TradeManager/Services/TradeManager_SessionGate.h"
#include "YR_TradeManager/TradeManagerCommunicate.h"
#include "YR_TradeManager/TradeManager_MemoryData.h"
#include "platform/CancelToken.h"
#include "platform/DispatchQueue.h"
#include "platform/MainQueue.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/View.h"
#include "platform/ui/WaitGiveUp.h"
#include "platform/Errors.h"

#include <QThread>
#include <cstdio>
#include <mutex>

namespace qorv {

namespace {

// Module starts behind the indicator, one at a time (runCardFlow).
std::mutex& moduleStarts()
{
    static std::mutex starts;
    return starts;
}

constexpr int kTitleHeight = 60;
constexpr int kRowHeight = 40;     // the least height of a row of buttons
constexpr int kTallestRow = 50;    // a button grows no taller where the card has room
constexpr int kRowGap = 6;

QString describe(const QObject* object)
{
    if (!object) return QStringLiteral("(null)");
    return QStringLiteral("<%1: 0x%2>")
        .arg(QString::fromLatin1(object->metaObject()->className()))
        .arg(reinterpret_cast<quintptr>(object), 0, 16);
}

// Traders watching a terminal see which screen a bill button opened; the line is not a
// log record.
void writeConsoleLine(const QObject* navigation, const QObject* screen)
{
    const QString line = QStringLiteral("-------viewVC---%1--issue--%2-----%3\n")
                             .arg(describe(navigation), describe(screen), describe(QThread::currentThread()));
    std::fputs(line.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

} // namespace

TradeManager_TradeMainCardView::TradeManager_TradeMainCardView(const char* className, const char* titleKey,
                                                               const char* imageName, QWidget* parent)
    : QWidget(parent), className_(className)
{
    setObjectName(QString::fromLatin1(className));
    const Bundle bundle(TradeManagerCommunicate::bundleName());
    View::setBackgroundColor(this, Qt::white);
    image_ = new ImageView(bundle.image(QString::fromLatin1(imageName)), this);
    title_ = new Label(bundle.localizedString(QString::fromLatin1(titleKey)), this);
    QFont font = title_->labelFont();
    font.setPixelSize(16);
    font.setBold(true);
    title_->setLabelFont(font);
    title_->setTextColor(QColor(51, 51, 51));
}

TradeManager_TradeMainCardView::~TradeManager_TradeMainCardView()
{
    // The page around the card is going too: only the indicator over the root screen
    // needs taking away.
    if (indicator_) indicator_->dismiss();
}

void TradeManager_TradeMainCardView::showWithOperation(const QString& operation)
{
    shown_.append(operation);
}

void TradeManager_TradeMainCardView::activityIndicatorViewStartAnimating()
{
    if (!indicator_) {
        MainWindow* window = MainWindow::keyWindow();
        ViewController* root = window ? window->rootViewController() : nullptr;
        if (root) indicator_ = ProgressHUD::showLoading(root);
    }
    setEnabled(false);
    if (parentWidget()) parentWidget()->setEnabled(false);
}

void TradeManager_TradeMainCardView::activityIndicatorViewStopAnimating()
{
    if (indicator_) indicator_->dismiss();
    indicator_ = nullptr;
    setEnabled(true);
    if (parentWidget()) parentWidget()->setEnabled(true);
}

Button* TradeManager_TradeMainCardView::buttonWithTag(int tag) const
{
    for (Button* b : buttons_)
        if (View::tag(b) == tag) return b;
    return nullptr;
}

Button* TradeManager_TradeMainCardView::addButton(int row, const char* titleKey, int tag,
                                                  std::function<void(Button*)> action)
{
    auto* button = new Button(Bundle(TradeManagerCommunicate::bundleName()).localizedString(QString::fromLatin1(titleKey)),
                              this);
    button->setObjectName(QString::fromLatin1(titleKey));
    button->setTitleColor(QColor(51, 51, 51));
    button->setBackgroundColor(QColor(247, 247, 247));
    View::setTag(button, tag);
    connect(button, &Button::clicked, this, [button, action] { action(button); });
    buttons_.append(button);
    rows_.append(row);
    return button;
}

TradeManager_TradeMainCardView::Slot TradeManager_TradeMainCardView::addSlot(int row, const QString& title,
                                                                           const QString& imageName, int tag,
                                                                           std::function<void(Button*)> action)
{
    Slot slot;
    slot.btn = new Button(this);
    slot.btn->setObjectName(QStringLiteral("slot%1").arg(tag));
    slot.btn->setBackgroundColor(QColor(247, 247, 247));
    View::setTag(slot.btn, tag);
    connect(slot.btn, &Button::clicked, this, [b = slot.btn, action] { action(b); });
    slot.image = new ImageView(bundleImage(imageName), slot.btn);
    slot.lable = new Label(title, slot.btn);
    slot.lable->setTextColor(QColor(51, 51, 51));
    slot.lable->setAlignment(Qt::AlignHCenter);
    QFont font = slot.lable->labelFont();
    font.setPixelSize(10);
    slot.lable->setLabelFont(font);
    for (QWidget* w : std::initializer_list<QWidget*>{slot.image, slot.lable}) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    buttons_.append(slot.btn);
    rows_.append(row);
    slots_.append(slot);
    return slot;
}

QPixmap TradeManager_TradeMainCardView::bundleImage(const QString& name)
{
    return Bundle(TradeManagerCommunicate::bundleName()).image(name);
}

void TradeManager_TradeMainCardView::runShow(std::function<std::function<void()>()> work)
{
    const int generation = ++showGeneration_;
    QPointer<TradeManager_TradeMainCardView> self(this);
    DispatchQueue::global().async([self, generation, work] {
        std::function<void()> apply;
        try {
            apply = work();
        } catch (const QorvException& e) {
            // A refused argument (an empty address, say) ends the show like a failed one.
            QORV_LOG_ERROR("%@", e.reason());
        }
        if (!apply) return;
        MainQueue::post([self, generation, apply] {
            if (self && self->showGeneration_ == generation) apply();
        });
    });
}

void TradeManager_TradeMainCardView::resizeEvent(QResizeEvent*)
{
    image_->setGeometry(12, 12, 36, 36);
    title_->setGeometry(58, 12, width() - 70, 36);
    layoutButtons();
}

void TradeManager_TradeMainCardView::layoutButtons()
{
    // Each row shares the width among its buttons.
    QMap<int, QList<Button*>> byRow;
    for (int i = 0; i < buttons_.size(); ++i)
        if (!buttons_[i]->isHidden()) byRow[rows_[i]].append(buttons_[i]);
    // The page gives every card of a kind one height, whatever rows it shows (a card with
    // fewer rows, or with a row hidden for the trader, would end in a blank band as high as
    // two rows). The rows that show share the height under the title in equal bands, each
    // button in the middle of its band and a little taller where there is room; where the
    // rows need more than the card has they keep their least pitch.
    const int rows = static_cast<int>(byRow.size());
    const int pitch = rows ? qMax(kRowHeight + kRowGap, (height() - kTitleHeight - kRowGap) / rows) : 0;
    const int buttonHeight = qMin(pitch - kRowGap, kTallestRow);
    int band = 0;
    for (auto it = byRow.begin(); it != byRow.end(); ++it, ++band) {
        const int count = static_cast<int>(it.value().size());
        const int w = (width() - 12 - 6 * (count - 1)) / count;
        const int y = kTitleHeight + band * pitch + (pitch - kRowGap - buttonHeight) / 2;
        for (int i = 0; i < count; ++i) it.value()[i]->setGeometry(6 + i * (w + 6), y, w, buttonHeight);
    }
    for (const Slot& slot : slots_) {
        // The icon over its caption, both in the middle of the button.
        const int w = slot.btn->width();
        const int top = (slot.btn->height() - kRowHeight) / 2;
        slot.image->setGeometry((w - 20) / 2, top + 2, 20, 20);
        slot.lable->setGeometry(0, top + 22, w, kRowHeight - 22);
    }
}

TradeManager_TradeMainCardView::CardFlow TradeManager_TradeMainCardView::fixedMode(const char* mode)
{
    CardFlow flow;
    const QString m = QString::fromLatin1(mode);
    flow.mode = [m](const TradeManager_CurrentTraderInfoVO&) { return m; };
    return flow;
}

void TradeManager_TradeMainCardView::runCardFlow(CardFlow flow)
{
    // Each start behind the indicator has its number: one the trader gave up (or a later
    // one replaced) finds its number stale when its answers arrive, and they change
    // nothing. Flows without the indicator leave the card usable and run side by side.
    const int start = flow.showsIndicator ? ++startGeneration_ : 0;
    // The start itself learns it was given up through its token: its transfers give up,
    // what it would still present is dropped, and it ends by logging its module out.
    const CancelToken token = flow.showsIndicator ? CancelToken::create() : CancelToken();
    QPointer<TradeManager_TradeMainCardView> self(this);
    if (flow.showsIndicator) {
        activityIndicatorViewStartAnimating();
        // A module start waits on its centre up to the transfer's time-out; the trader may
        // leave the wait sooner (back, Escape, a tab).
        if (indicator_) WaitGiveUp::allow(indicator_, [self, start, token, operation = flow.operation] {
            if (!self || self->startGeneration_ != start) return;
            QORV_LOG_INFO("%@ 放弃等待模块启动", QString::fromLatin1(operation));
            token.cancel();
            ++self->startGeneration_;
            self->activityIndicatorViewStopAnimating();
        });
    }
    const auto stillCurrent = [self, start] { return self && (start == 0 || self->startGeneration_ == start); };
    DispatchQueue::global().async([self, flow, stillCurrent, token] {
        const CancelToken::Scope scope(token);
        // A start begins once the one given up before it has ended: that one's log-out
        // must not end the module this one starts.
        std::unique_lock<std::mutex> oneAtATime;
        if (flow.showsIndicator) oneAtATime = std::unique_lock<std::mutex>(moduleStarts());
        if (token.isCancelled()) return;

        const auto current = TradeManager_MemoryData::getInstance()->currentTraderInfo();
        const QString mode = flow.mode(*current);
        auto gate = TradeManager_SessionGate::current();
        const QString url = gate->prepareTradeServer(current->marketID, mode, current->memberID, current->traderID);
        // An empty address: the preparation has told the trader why (no server for the mode,
        // or the platform's refusal); a check on no address would fail in transport and add
        // a second text for the same cause. No address at all (a transport failure the
        // preparation only logged): the check reports it.
        const bool told = url.isEmpty() && !url.isNull();
        const bool valid = !told && gate->checkUser(url, current->memberID, current->marketID, current->traderID, mode);
        if (url.isEmpty() || !valid) {
            MainQueue::post([self, stillCurrent] {
                if (stillCurrent()) self->activityIndicatorViewStopAnimating();
            });
            return;
        }
        if (token.isCancelled()) return;

        TraderVO trader;
        trader.traderID = current->traderID;
        trader.sessionID = current->sessionID;
        trader.marketID = current->marketID;
        if (auto market = TradeManager_M3M6Chooser::firstMarket(current->marketID)) trader.marketName = market->marketName;
        if (flow.fill) flow.fill(trader, *current);

        ViewController* screen = nullptr;
        try {
            screen = flow.open(trader, url);
        } catch (const QorvException& e) {
            QORV_LOG_ERROR("%@ %@", QString::fromLatin1(flow.operation), e.reason());
        }
        if (token.isCancelled()) {
            // Whatever of the module the start set going (its session, its pollers) ends
            // here, before the next start may begin.
            QORV_LOG_INFO("%@ 模块启动已放弃，退出模块", QString::fromLatin1(flow.operation));
            if (!flow.entryClass.isEmpty()) ModuleRegistry::entry(flow.entryClass)->logout();
        } else if (!screen) {
            QORV_LOG_INFO("%@ 模块没有返回界面", QString::fromLatin1(flow.operation));
        }

        MainQueue::post([self, screen, flow, stillCurrent] {
            // The card gone, or the trader no longer waiting for this start.
            if (!stillCurrent()) {
                delete screen;
                return;
            }
            if (flow.showsIndicator || !screen) self->activityIndicatorViewStopAnimating();
            NavigationController* nav = self->delegate ? self->delegate->navigationController() : nullptr;
            if (!screen) return;
            if (!nav) {
                delete screen;
                return;
            }
            if (flow.writesConsoleLine) writeConsoleLine(nav, screen);
            nav->pushViewController(screen, true);
        });
    });
}

} // namespace qorv
