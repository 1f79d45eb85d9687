/*
 * Shows one commodity's trading terms as captioned values with a table of its deferral rows below.
 * The commodity comes from the ID stored at the last visit, from the wheel or from the search; the
 * latter two go through choose(), which stores the ID and asks the server. The answer's first
 * record is kept and written into labels that viewDidLoad() has made, so that method must have run
 * before any reply or layout. The wheel reads its rows from the module's shared memory at each
 * call and keeps no copy.
 */
#include "QuoteTemplate/Queries/QuoteTrade_QueryScreens.h"

#include "QuoteTemplate/Queries/QuoteTrade_QueryTexts.h"
#include "QuoteTemplate/QuoteTrade_MemoryData.h"
#include "QuoteTemplate/QuoteTrade_ProcessErrorTool.h"
#include "QuoteTemplate/QuoteTrade_Tools.h"
#include "TradeKit/CommoditySearchVC.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/FirstUseGuide.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QResizeEvent>

namespace qorv {

namespace {

// Set as a property on the cells of the deferral rows; the column headers do not carry it.
constexpr int kDeferralTag = 100;
// Each name serves as the end of the caption's text key, as the value label's object name and as
// its key in labels_. The order is the order on screen. A name used in refreshCommodityInfo() has
// to be listed here, or its lookup there gives a null label.
constexpr const char* kCommodityOutlets[] = {"commodityName", "commodityID",    "status",     "ctrtSize",
                                             "pMinToMaxOrder", "maxHolding",    "commType",   "feeCoefficient",
                                             "feeCharge",     "marginType",     "marginValue", "deferAmountType"};

} // namespace

QuoteTrade_QueryCommodityVC::QuoteTrade_QueryCommodityVC(QuoteTradeProfile profile, QWidget* parent)
    // Every reply is read: one with a commodity record shows it, any other goes to the
    // module's error presenter whatever its code.
    : QuoteTrade_BaseVC(std::move(profile), [](qint64) { return true; }, parent)
{
}

// The wheel is made without a parent, so the screen deletes it. Its data source is taken away
// first, so that it cannot ask a screen that is being destroyed for rows.
QuoteTrade_QueryCommodityVC::~QuoteTrade_QueryCommodityVC()
{
    if (picker_) picker_->setDataSource(nullptr);
    delete picker_;
}

QString QuoteTrade_QueryCommodityVC::changeFloat(const QString& text)
{
    return QuoteQueryTexts::changeFloat(text);
}

void QuoteTrade_QueryCommodityVC::viewDidLoad()
{
    QuoteTrade_BaseVC::viewDidLoad();
    setBackgroundColor(Qt::white);
    setLogoTitle(text(QStringLiteral("commodityInfoQueryTitle")));
    addToolbarToKeyboard();
    commodityTF_ = new TextField(this);
    commodityTF_->setObjectName(QStringLiteral("commodityTF"));
    picker_ = new PickerView;
    picker_->setObjectName(QStringLiteral("commodityInfoPickerView"));
    picker_->setDataSource(this);
    InputViews::setInputView(commodityTF_, picker_);
    // The screen is moved for the keyboard here and moved back by recoverViewFrame() when the
    // editing ends.
    connect(commodityTF_, &TextField::didBeginEditing, this, [this] { adaptKeyboardHeightByTextField(commodityTF_); });
    connect(commodityTF_, &TextField::didEndEditing, this, [this] { textFieldDidEndEditing(); });
    search_ = new Button(this);
    search_->setObjectName(QStringLiteral("searchCommodity"));
    search_->setTitle(text(QStringLiteral("commodityQuery_search")));
    search_->setTitleColor(QuoteQueryTexts::kProfitRed);
    connect(search_, &QAbstractButton::clicked, this, [this] { searchCommodity(); });
    FormKeys::setSubmit(this, search_);
    // Captions and values are made in one pass over the names, so captions_ has the same order as
    // kCommodityOutlets and resizeEvent() can use one index for both.
    for (const char* outlet : kCommodityOutlets) {
        auto* caption = new Label(text(QStringLiteral("commodityQuery_") + QLatin1String(outlet)), this);
        caption->setLabelFont(Fonts::system(14));
        caption->setTextColor(QColor(128, 128, 128));
        captions_.append(caption);
        auto* value = new Label(this);
        value->setObjectName(QLatin1String(outlet));
        value->setLabelFont(Fonts::system(14));
        value->setAdjustsFontSizeToFitWidth(true);
        labels_.insert(QLatin1String(outlet), value);
    }
    table_ = new QWidget(this);
    table_->setObjectName(QStringLiteral("deferralTable"));
    // The table's column headers, over a separator; its rows go under them.
    for (const char* header : {"stepValue", "deferAmountTypes", "deferAmountValue"}) {
        auto* l = new Label(text(QStringLiteral("commodityQuery_") + QLatin1String(header)), table_);
        l->setObjectName(QLatin1String(header));
        l->setLabelFont(Fonts::boldSystem(14));
        headers_.append(l);
    }
    line1_ = new QWidget(table_);
    line1_->setObjectName(QStringLiteral("line1"));
    View::setBackgroundColor(line1_, QColor(230, 230, 230));
    // The hint lies over the screen until the trader has tapped it once.
    auto* guide = new Button(this);
    // Being the last child made here, the hint lies above its siblings and takes the first tap.
    guide->setObjectName(QStringLiteral("guideView"));
    firstuseguide::mark(guide);
    guide->setTitle(text(QStringLiteral("commodityQuery_guide")));
    guide->setTitleColor(Qt::white);
    guide->setBackgroundColor(QColor(0, 0, 0, 150));
    connect(guide, &QAbstractButton::clicked, this, [this] { tapGuideView(); });
    guideView_ = guide;

    // Without the module's memory or any commodity in it no first query is sent; the screen stays
    // empty until a commodity is chosen.
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    if (!memory || memory->commodityInfoArray()->isEmpty()) return;
    const auto session = memory->session();
    // The last choice is kept per trader and market, so another account on the same device does
    // not start from it.
    currentCommodityID_ = QuoteTrade_NSUserDefaultsTools(profile()).lastCommodityID(session->traderID, session->marketID);
    // A stored ID the list no longer has is still asked for: the server says what it is.
    if (currentCommodityID_.isEmpty()) {
        // With nothing stored, the profile decides between the list's first commodity and the
        // module's current one. If there is no current one either, the query goes out with an
        // empty ID.
        if (profile().queries.commodityQueryStartsAtFirst) currentCommodityID_ = memory->commodityInfoArray()->first()->commodityID;
        else if (memory->commodityInfo()) currentCommodityID_ = memory->commodityInfo()->commodityID;
    }
    queryHoldingCommodityData();
}

// A hint already tapped at an earlier visit is taken away before the screen is seen.
void QuoteTrade_QueryCommodityVC::viewWillAppear(bool animated)
{
    QuoteTrade_BaseVC::viewWillAppear(animated);
    if (guideView_ && QuoteTrade_NSUserDefaultsTools(profile()).isGuidePageTappedInCommodityInfo()) {
        guideView_->hide();
        guideView_->deleteLater();
    }
}

void QuoteTrade_QueryCommodityVC::resizeEvent(QResizeEvent* event)
{
    QuoteTrade_BaseVC::resizeEvent(event);
    // The widgets exist only from viewDidLoad() on, and a resize can come before it.
    if (!commodityTF_) return;
    const int w = width(), line = 30;
    commodityTF_->setGeometry(10, 10, w - 110, 34);
    search_->setGeometry(w - 95, 10, 85, 34);
    for (int i = 0; i < captions_.size(); ++i) {
        captions_.at(i)->setGeometry(10, 54 + i * line, w / 2 - 10, line);
        labels_.value(QLatin1String(kCommodityOutlets[i]))->setGeometry(w / 2, 54 + i * line, w / 2 - 10, line);
    }
    // The twelve lines of 30 start at 54 and end at 414, so the table starts at 424. A window
    // shorter than that gives the table a height of 0.
    const int top = 54 + static_cast<int>(captions_.size()) * line + 10;
    table_->setGeometry(10, top, w - 20, qMax(0, height() - top));
    layoutDeferralTable();
    if (guideView_) guideView_->setGeometry(rect());
}

// Counts the shared list as it is now; without the memory the wheel is empty.
int QuoteTrade_QueryCommodityVC::numberOfRowsInComponent(PickerView*, int)
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    return memory ? static_cast<int>(memory->commodityInfoArray()->size()) : 0;
}

QString QuoteTrade_QueryCommodityVC::titleForRow(PickerView*, int row, int)
{
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    const auto list = memory ? memory->commodityInfoArray() : nullptr;
    // The list may have changed since the wheel counted its rows, so the row is checked against it
    // again.
    return list && row >= 0 && row < list->size() ? list->at(row)->commodityName : QString();
}

// Asks for the record of currentCommodityID_. No request can be made without a session, and then
// nothing is sent and no activity sign appears.
void QuoteTrade_QueryCommodityVC::queryHoldingCommodityData()
{
    auto request = sessionRequest<QuoteTrade_CommodityQueryRequestVO>(QStringLiteral("CommodityQueryRequestVO"));
    if (!request) return;
    request->commodityID = currentCommodityID_;
    send<QuoteTrade_CommodityQueryResponseVO>(
        request, [this](const std::shared_ptr<QuoteTrade_CommodityQueryResponseVO>& reply) { commodityAnswered(*reply); },
        [this] { hideActivityIndicatorView(); });
    showActivityIndicatorView();
}

// Uses the reply's first record. Without one the reply goes to the error presenter, with code 0
// and an empty text if it has no result part, and the commodity shown before stays on screen.
void QuoteTrade_QueryCommodityVC::commodityAnswered(const QuoteTrade_CommodityQueryResponseVO& reply)
{
    const auto first = reply.resultList && !reply.resultList->recs.isEmpty() ? reply.resultList->recs.first() : nullptr;
    if (!first) {
        QuoteTrade_ProcessErrorTool(profile()).processErrorResponse(AlertCause::outcome(), reply.result ? reply.result->retCode() : 0,
                                                                    reply.result ? reply.result->message() : QString());
        return;
    }
    commodityInfo_ = first;
    // The field takes the name from the record, so it is right for a stored or searched commodity
    // too, where the wheel was not used.
    commodityTF_->setText(first->commodityName);
    refreshCommodityInfo();
}

// Writes the kept record into the labels and builds the deferral rows anew.
void QuoteTrade_QueryCommodityVC::refreshCommodityInfo()
{
    if (!commodityInfo_) return;
    const auto texts = QuoteQueryTexts::commodityTexts(*commodityInfo_, [this](const QString& k) { return text(k); },
                                                       profile().queries.feeKinds);
    const QList<QPair<const char*, QString>> values = {
        {"commodityID", texts.commodityID}, {"commodityName", texts.commodityName}, {"status", texts.status},
        {"ctrtSize", texts.ctrtSize}, {"pMinToMaxOrder", texts.pMinToMaxOrder}, {"maxHolding", texts.maxHolding},
        {"commType", texts.commType}, {"feeCoefficient", texts.feeCoefficient}, {"feeCharge", texts.feeCharge},
        {"marginType", texts.marginType}, {"marginValue", texts.marginValue},
        {"deferAmountType", texts.deferAmountType}};
    for (const auto& [outlet, value] : values) labels_.value(QLatin1String(outlet))->setText(value);

    // The previous commodity's rows go first: the table is the new commodity's alone.
    for (const auto& row : deferral_)
        for (Label* l : row) delete l;
    // The labels have just been deleted, so their pointers must go before the layout below walks
    // the list.
    deferral_.clear();
    for (const auto& r : QuoteQueryTexts::deferralRows(*commodityInfo_, [this](const QString& k) { return text(k); })) {
        QList<Label*> row;
        // Step, type, value is the order of the column headers; another order would put values
        // under the wrong header.
        for (const QString& t : {r.step, r.type, r.value}) {
            auto* l = new Label(t, table_);
            l->setLabelFont(Fonts::system(15));
            l->setProperty("tag", kDeferralTag);
            // A child added to a parent that is already visible stays hidden until it is shown.
            l->show();
            row.append(l);
        }
        deferral_.append(row);
    }
    // New rows cause no resize event, so they are placed here.
    layoutDeferralTable();
}

// Lays out headers, separator and rows in three equal columns. A table 355 wide has columns of 118
// at 0, 118 and 236; the rows stand at 26, 48, 70 and so on, 22 apart and 21 high.
void QuoteTrade_QueryCommodityVC::layoutDeferralTable()
{
    const int column = table_->width() / 3;
    for (int c = 0; c < headers_.size(); ++c) headers_.at(c)->setGeometry(c * column, 0, column, 21);
    line1_->setGeometry(0, 22, table_->width(), 1);
    for (int r = 0; r < deferral_.size(); ++r)
        for (int c = 0; c < deferral_.at(r).size(); ++c) deferral_.at(r).at(c)->setGeometry(c * column, 26 + r * 22, column, 21);
}

// Reads the texts back from the labels, one list per row in column order.
QList<QStringList> QuoteTrade_QueryCommodityVC::deferralTable() const
{
    QList<QStringList> out;
    for (const auto& row : deferral_) {
        QStringList texts;
        for (Label* l : row) texts.append(l->text());
        out.append(texts);
    }
    return out;
}

// The common end of the wheel and the search. The ID is stored before the server has answered, so
// the next visit starts from it even if this query fails.
void QuoteTrade_QueryCommodityVC::choose(const QString& commodityID)
{
    currentCommodityID_ = commodityID;
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    if (memory) {
        const auto session = memory->session();
        QuoteTrade_NSUserDefaultsTools(profile()).setLastCommodityID(session->traderID, session->marketID, commodityID);
    }
    queryHoldingCommodityData();
}

void QuoteTrade_QueryCommodityVC::textFieldDidEndEditing()
{
    // Comes before the early return below, so the screen moves back even when there is nothing to
    // choose.
    recoverViewFrame();
    const auto memory = QuoteTrade_MemoryData::existingFor(profile());
    const auto list = memory ? memory->commodityInfoArray() : nullptr;
    if (!list || list->isEmpty()) return;
    // The wheel is not turned to the commodity shown when it opens: untouched, it gives row 0.
    const int row = qBound(0, picker_->selectedRowInComponent(0), static_cast<int>(list->size()) - 1);
    choose(list->at(row)->commodityID);
}

// Opens the search screen named by the profile. A profile whose storyboard lacks that screen makes
// the button do nothing.
void QuoteTrade_QueryCommodityVC::searchCommodity()
{
    const auto& screen = profile().searchScreen;
    if (!Storyboard::contains(screen.storyboard, screen.identifier)) return;
    ViewController* made = Storyboard::instantiate(screen.storyboard, screen.identifier);
    auto* search = qobject_cast<CommoditySearchVC*>(made);
    // A screen of another class cannot report a choice. It has no owner yet, so it is deleted
    // here.
    if (!search) {
        delete made;
        return;
    }
    QPointer<QuoteTrade_QueryCommodityVC> self(this);
    search->setSearchFinishBlock([self](const CommoditySearchVC::Commodity& chosen) {
        // Closing without a choice, or a record of another kind, gives null, and the commodity
        // shown stays.
        const auto info = std::dynamic_pointer_cast<const QuoteTrade_CommodityQueryInfo>(chosen);
        if (self && info) self->choose(info->commodityID);
    });
    search->setModalPresentationStyle(PresentationStyle::FullScreen);
    presentViewController(search, true);
}

void QuoteTrade_QueryCommodityVC::tapGuideView()
{
    // Saved before the test below, so the tap is remembered even if the hint is already gone.
    QuoteTrade_NSUserDefaultsTools(profile()).setIsGuidePageTappedInCommodityInfo(true);
    if (!guideView_) return;
    // The tap comes from the hint's own signal, so it is hidden now and deleted once control is
    // back in the event loop.
    guideView_->hide();
    guideView_->deleteLater();
}

} // namespace qorv
