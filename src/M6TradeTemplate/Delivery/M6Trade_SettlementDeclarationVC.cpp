/*
 * Builds a settlement declaration form, checks what was entered, asks for confirmation and sends
 * the request. The free functions at the top work on plain values without widgets; the form
 * collects its field texts into an Input for them. Choosing a commodity drives the rest: it
 * replaces info_, empties the properties and starts a numbered query whose reply fills the table.
 * Declaring then runs from checkSafety() through the confirmation sheet to declarationData(),
 * which reads the fields again instead of taking the summary's texts. info_, properties_ and
 * propertyState_ tie these steps together and have to change together.
 */
#include "M6TradeTemplate/Delivery/M6Trade_SettlementDeclarationVC.h"
#include "HttpTrade/ReplyFigure.h"
#include "HttpTrade/ReplyCode.h"

#include "M6TradeTemplate/Delivery/M6Trade_PropertyViews.h"
#include "M6TradeTemplate/M6Trade_CustomAlertVC.h"
#include "M6TradeTemplate/M6Trade_SystemTools.h"
#include "TradeKit/AmountFormat.h"
#include "TradeKit/Figure.h"
#include "TradeKit/OrderInputFilter.h"
#include "TradeKit/TradeValidatorRules.h"
#include "platform/ui/Button.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/Style.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtMath>

namespace qorv {

namespace M6Trade_DeclarationChecks {

namespace {
QString withArgument(QString format, const QString& argument)
{
    // format is a by-value copy, so the caller's text stays as it was. Every "%@" in it is
    // replaced; a text without one comes back unchanged and the argument is dropped.
    return format.replace(QStringLiteral("%@"), argument);
}
} // namespace

// The checks run in a fixed order and the first failure ends them, so the trader is told one thing
// at a time. Later checks lean on earlier ones: the premium is converted only after its form has
// been tested.
QString problem(const Input& in, const M6Trade_CommodityInfoResponseRecVO& c, const Properties& properties,
                const std::function<QString(const QString&)>& text)
{
    // A typed word is no count: asked for again like an empty one (read as 0 it would pass
    // a minimum of 0 and go out as typed).
    // A count is whole: "12.5" is asked for again too, never sent as 12.
    const std::optional<qint64> typedCount = ReplyFigure::whole(in.declarationCount);
    if (!typedCount) return text(QStringLiteral("pleaseFillInDeclarationCount"));
    const qint64 count = *typedCount;
    // A minimum or unit the server sent as a word is not made up as 0 (no minimum, any
    // count): the count is refused, since no count could be told to meet it. Left out,
    // each is 0.
    const std::optional<qint64> least = Figure::read(c.minDeliveryQuantity).whole();
    // The minimum itself is allowed: with a minimum of 10, a count of 9 is refused and 10 goes on
    // to the unit check.
    if (!least || count < *least) return text(QStringLiteral("declarationCountNoLessThanMinDeliveryQuantity"));
    const std::optional<qint64> unit = Figure::read(c.minDeliveryUnit).whole();
    // The count must be a whole multiple of the unit: with a unit of 5, a count of 12 leaves 2 and
    // is refused, while 15 leaves 0 and passes. The message shows the unit as the server gave it,
    // or a dash.
    if (!unit || (*unit == 0 ? count : count % *unit) != 0)
        return withArgument(text(QStringLiteral("declarationCountMinDeliveryUnit")),
                            AmountFormat::figureOrDash(c.minDeliveryUnit));
    // Buy declarations skip this check, because their quantity field is disabled and emptied and
    // declarationData() does not send it.
    if (in.sell && in.topCount.isEmpty()) return text(QStringLiteral("topCountIsNotEmpty"));
    if (in.premium.isEmpty()) return text(QStringLiteral("risePremiumNullError"));
    const QString outOfRange = text(QStringLiteral("pleaseInputRisePremiumWithinCorectRange"));
    // The validator rules are applied to the digits alone, so one leading minus is taken off
    // first. "-12.50" is tested as "12.50" by the decimal rule, "-12" as "12" by the whole-number
    // rule.
    const QString unsignedPremium = in.premium.startsWith(QLatin1Char('-')) ? in.premium.mid(1) : in.premium;
    const bool wellFormed = in.premium.contains(QLatin1Char('.')) ? TradeValidatorRules::isDoubleValue(unsignedPremium)
                                                                  : TradeValidatorRules::checkNumeric(unsignedPremium);
    if (!wellFormed) return outOfRange;
    const float premium = in.premium.toFloat(); // not a reply figure: typed entry, checked well formed above
    // Bounds that do not read bound nothing the trader could be told: the premium is refused.
    const Figure lowest = Figure::read(c.minDelaySettleRisePremium), highest = Figure::read(c.maxDelaySettleRisePremium);
    // Both bounds are inclusive and are narrowed to float like the entry. Compared as a double, a
    // maximum of 0.1 would refuse a typed 0.1, since 0.1 as a float lies slightly above 0.1 as a
    // double.
    if (!lowest.known() || !highest.known() || premium < float(lowest.value()) || premium > float(highest.value()))
        return outOfRange;
    const QString prompt = text(QStringLiteral("pleaseSelect"));
    for (int i = 0; i < properties.size(); ++i) {
        const auto& p = properties.at(i);
        // value(i) gives a null string past the end of the list, so a property without an entry
        // counts as not filled in instead of reading out of range.
        const QString value = in.propertyValues.value(i);
        // The kind of row decides what counts as missing. Kind 2 is filled in as text, so an empty
        // text is refused; the others are chosen, so a null value or the untouched prompt is
        // refused.
        if (ReplyCode::isInteger(p->isHasDictionary, 2)) {
            if (value.isEmpty()) return withArgument(QStringLiteral("请填写%@"), p->propertyName);
        } else if (value.isNull() || value == prompt) {
            return withArgument(QStringLiteral("请选择%@"), p->propertyName);
        }
    }
    // Null, not merely empty, is the sign of success: checkSafety() tests isNull().
    return QString();
}

// Values are matched to properties by index alone, so values must keep one entry per property, in
// the same order.
QString propertyJson(const Properties& properties, const QStringList& values)
{
    QJsonArray list;
    for (int i = 0; i < properties.size(); ++i) {
        const auto& p = properties.at(i);
        QJsonObject o;
        // Null and empty differ here: a null string leaves the member out, while an empty one is
        // written as "".
        const auto put = [&o](const char* name, const QString& v) {
            if (!v.isNull()) o.insert(QLatin1String(name), v);
        };
        // The order of these calls does not set the order in the text. QJsonObject keeps its keys
        // sorted, so the output runs IR, PI, PN, PTI, PV.
        put("PI", p->propertyID);
        put("PN", p->propertyName);
        put("PV", values.value(i));
        put("PTI", p->propertyTypeNum);
        put("IR", p->isRequired);
        list.append(o);
    }
    // toJson() returns UTF-8 bytes, hence fromUtf8; property names may hold Chinese text. Without
    // properties the result is still an array, an empty one.
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Indented));
}

bool premiumAccepts(const QString& current, int location, int length, const QString& replacement)
{
    // A deletion always goes through, as in every number field.
    if (replacement.isEmpty()) return true;
    // Judged by the text the change leaves, as every other field is: a selection over the
    // minus gives way like any other, and the minus may lead what it leaves.
    const int at = qBound(0, location, int(current.size()));
    // The range is clamped to the current text: for "-12" with location 2 and length 9, the span
    // becomes 1.
    const int span = qBound(0, length, int(current.size()) - at);
    // The edit is tried on a copy. Typing "-" into "12" at 0 leaves "-12", which is taken; at 1 it
    // leaves "1-2", which is refused. Typing "5" over the selected minus of "-12" leaves "512",
    // which is taken.
    const QString left = QString(current).replace(at, span, replacement);
    const QString unsignedText = left.startsWith(QLatin1Char('-')) ? left.mid(1) : left;
    if (unsignedText.contains(QLatin1Char('-'))) return false;
    // A lone minus has to be let through, or a negative premium could not be typed key by key. The
    // remaining text is handed to the price rule as if it were inserted whole into an empty field.
    return unsignedText.isEmpty() ||
           OrderInputFilter::accepts(OrderInputFilter::Field::Price, QString(), 0, 0, unsignedText);
}

} // namespace M6Trade_DeclarationChecks

M6Trade_SettlementDeclarationView::M6Trade_SettlementDeclarationView(const M6TradeProfile& profile, QWidget* parent)
    : QWidget(parent)
{
    const Bundle bundle = profile.module.bundle();
    // captions, names and labels_ run in parallel, and the header's accessors pick labels by fixed
    // position 0 to 4. A new entry in the middle would shift what they return. The commodity ID
    // has no caption of its own, so its key is empty.
    const QStringList captions{QStringLiteral("commodity"), QString(), QStringLiteral("declarationCount"),
                               QStringLiteral("buySellDirection"), QStringLiteral("delaySettleRisePremium")};
    const QStringList names{QStringLiteral("commodityNameLabel"), QStringLiteral("commodityIDLabel"),
                            QStringLiteral("countLabel"), QStringLiteral("buySellDirectionLabel"),
                            QStringLiteral("risePremiumLabel")};
    for (int i = 0; i < names.size(); ++i) {
        auto* caption = new Label(captions.at(i).isEmpty() ? QString() : bundle.localizedString(captions.at(i)), this);
        caption->setTextColor(QColor(128, 128, 128));
        captions_.append(caption);
        auto* label = new Label(this);
        label->setObjectName(names.at(i));
        labels_.append(label);
    }
}

void M6Trade_SettlementDeclarationView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Two columns and three lines of 25 make up the 75 of kHeight, which the sheet is given as the
    // summary's height. The places follow the order of labels_.
    const int w = width() / 2;
    // Name and ID share the first line; the other three follow, two to a line.
    const QList<QRect> places{QRect(0, 0, w, 25), QRect(w, 0, w, 25), QRect(0, 25, w, 25), QRect(w, 25, w, 25),
                              QRect(0, 50, w, 25)};
    // The captions as wide as the longest of them: a cut caption leaves a number unexplained.
    int captionWidth = 0;
    for (const Label* caption : captions_)
        captionWidth = qMax(captionWidth, qCeil(Fonts::textWidth(caption->text(), caption->labelFont())));
    captionWidth += 6;
    for (int i = 0; i < labels_.size(); ++i) {
        const QRect r = places.at(i);
        // A label without a caption starts where the caption would have stood, so the ID is not
        // pushed in by an empty gap.
        const int shown = captions_.at(i)->text().isEmpty() ? 0 : captionWidth;
        captions_.at(i)->setGeometry(r.x() + 10, r.y(), shown, r.height());
        // The 14 is 10 on the left and 4 on the right. With a half width of 150 and a caption
        // width of 66, the first label starts at 76 and is 70 wide, ending at 146. qMax keeps a
        // narrow view from giving a negative width.
        labels_.at(i)->setGeometry(r.x() + 10 + shown, r.y(), qMax(0, r.width() - 14 - shown), r.height());
    }
}

// The members are created in their declaration order, so commodityBackView_ has to stay declared
// before commodityTF_, which takes it as parent. The parameter profile is moved into the base;
// later code reads it through profile().
M6Trade_SettlementDeclarationVC::M6Trade_SettlementDeclarationVC(M6TradeProfile profile, QWidget* parent)
    : M6Trade_DeliveryScreen(std::move(profile), parent),
      commodityBackView_(new QWidget(this)),
      commodityTF_(new TextField(commodityBackView_)),
      picker_(new PickerView(this)),
      buy_(new Button(this)),
      sell_(new Button(this)),
      countTF_(new TextField(this)),
      topTF_(new TextField(this)),
      premiumTF_(new TextField(this)),
      range_(new Label(this)),
      join_(new Button(this)),
      notJoin_(new Button(this)),
      table_(new TableView(this)),
      reset_(new Button(this)),
      declare_(new Button(this)),
      none_(new Label(this))
{
    commodityTF_->setObjectName(QStringLiteral("commodityTF"));
    countTF_->setObjectName(QStringLiteral("declarationCountTF"));
    topTF_->setObjectName(QStringLiteral("topCountTF"));
    premiumTF_->setObjectName(QStringLiteral("delaySettleRisePremiumTF"));
    table_->setObjectName(QStringLiteral("commodityPropertyTabelView"));
    picker_->hide();
}

M6Trade_SettlementDeclarationVC::~M6Trade_SettlementDeclarationVC()
{
    // The table and picker are child widgets, which QWidget's destructor deletes after this
    // class's part is gone. Without these resets they would still hold a pointer to a data source
    // that no longer exists.
    table_->setDataSource(nullptr);
    picker_->setDataSource(nullptr);
}

void M6Trade_SettlementDeclarationVC::viewDidLoad()
{
    M6Trade_DeliveryScreen::viewDidLoad();
    setBackgroundColor(Qt::white);
    Layer::of(commodityBackView_)->setBackgroundColor(Qt::white);
    Layer::of(commodityBackView_)->setCornerRadius(5);
    picker_->setDataSource(this);
    InputViews::setInputView(commodityTF_, picker_);
    buy_->setTitle(text(QStringLiteral("buyFlag")));
    sell_->setTitle(text(QStringLiteral("sellFlag")));
    join_->setTitle(text(QStringLiteral("join")));
    notJoin_->setTitle(text(QStringLiteral("notJoin")));
    reset_->setTitle(text(QStringLiteral("reset")));
    declare_->setTitle(text(QStringLiteral("declare")));
    for (Button* b : {buy_, sell_, join_, notJoin_, reset_, declare_}) b->setTitleColor(Qt::white);
    Layer::of(reset_)->setCornerRadius(4);
    Layer::of(declare_)->setCornerRadius(4);
    reset_->setBackgroundColor(QColor(179, 179, 179));
    declare_->setBackgroundColor(QColor(231, 47, 46));
    range_->setTextColor(QColor(233, 48, 56));
    none_->setText(text(QStringLiteral("noSettleableCommodity")));
    none_->setAlignment(Qt::AlignHCenter);
    // The order of the keys is the row order: layoutForm() picks each caption by its index, 0 for
    // the commodity to 5 for matched trade.
    for (const char* key : {"commodity", "buySellDirection", "declarationCount", "topCount", "delaySettleRisePremium",
                            "joinMatchedTrade"})
        captions_.append(new Label(text(QLatin1String(key)), this));
    // What each field holds is what the trader typed, or the key is refused: "1e400" typed
    // key by key never leaves 1400, and full-width digits are taken as the plain ones.
    for (TextField* f : {countTF_, topTF_}) {
        f->setKeyboardType(TextField::KeyboardType::NumberPad);
        OrderInputFilter::attach(f, OrderInputFilter::Field::Quantity);
    }
    // The premium is signed: a decimal pad with a minus. Its rule is a price's behind one
    // leading minus.
    premiumTF_->setKeyboardType(TextField::KeyboardType::DecimalPad);
    premiumTF_->setTakesSign(true);
    premiumTF_->setShouldChangeCharacters(&M6Trade_DeclarationChecks::premiumAccepts);
    table_->setDataSource(this);
    table_->setSeparatorStyle(TableView::SeparatorStyle::None);
    connect(buy_, &QAbstractButton::clicked, this, [this] { buttonBuyClick(); });
    connect(sell_, &QAbstractButton::clicked, this, [this] { buttonSellClick(); });
    connect(join_, &QAbstractButton::clicked, this, [this] { buttonJoinMatchedTradeClick(); });
    connect(notJoin_, &QAbstractButton::clicked, this, [this] { buttonNotJoinMatchedTradeClick(); });
    connect(reset_, &QAbstractButton::clicked, this, [this] { buttonResetClick(); });
    connect(declare_, &QAbstractButton::clicked, this, [this] { buttonDeclarationClick(); });
    FormKeys::setSubmit(this, declare_);

    // Buy and join at first; the warehouse-bill quantity belongs to sell declarations.
    buy_->setBackgroundColor(kSelected);
    sell_->setBackgroundColor(kUnselected);
    join_->setBackgroundColor(kSelected);
    notJoin_->setBackgroundColor(kUnselected);
    // The starting look is set by hand because buttonBuyClick() returns at once while buySelected_
    // is already true, as it is from the start.
    topTF_->setEnabled(false);
    Layer::of(topTF_)->setBackgroundColor(QColor(203, 204, 204));

    const auto commodities = settleable();
    // The first settleable commodity is chosen at the outset. With none, info_ stays null, the
    // notice is shown and changeCommodity() sends no query.
    info_ = commodities.isEmpty() ? nullptr : commodities.first();
    none_->setVisible(!info_);
    changeCommodity();
    layoutForm();
}

QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>> M6Trade_SettlementDeclarationVC::settleable() const
{
    // The list is read anew on each call, and a missing snapshot is treated as an empty list, so
    // callers need no null test.
    const auto rows = memory()->snapshot(M6Trade_MemoryData::kCanSettlementcommodityArray);
    return rows ? *rows : QList<std::shared_ptr<const M6Trade_CommodityInfoResponseRecVO>>{};
}

int M6Trade_SettlementDeclarationVC::numberOfRowsInComponent(PickerView* picker, int)
{
    return picker == picker_ ? static_cast<int>(settleable().size()) : 0;
}

QString M6Trade_SettlementDeclarationVC::titleForRow(PickerView* picker, int row, int)
{
    const auto commodities = settleable();
    // The list may differ from the one the picker counted its rows from, so the row is checked
    // against the list just read.
    if (picker != picker_ || row < 0 || row >= commodities.size()) return QString();
    // The two-argument arg() fills both places in one pass, so a "%2" inside an ID would not be
    // taken for the second place.
    return QStringLiteral("%1(%2)").arg(commodities.at(row)->commodityID, commodities.at(row)->commodityName);
}

void M6Trade_SettlementDeclarationVC::chooseCommodity(int row)
{
    const auto commodities = settleable();
    if (row < 0 || row >= commodities.size()) return;
    // info_ shares ownership of the record, so it stays valid even when the stored list is
    // replaced. It must be set before changeCommodity(), which reads it.
    info_ = commodities.at(row);
    // Typed figures were meant for the former commodity's minimum, unit and premium range, so they
    // go. The side and the matched-trade choice stay.
    clear();
    changeCommodity();
}

void M6Trade_SettlementDeclarationVC::changeCommodity()
{
    // The previous breed's properties go at once: they must never be declared with this one.
    setProperties({});
    propertyState_ = PropertyState::Loading;
    // Without a commodity the state stays Loading, but checkSafety() tests info_ first, so the
    // trader hears that there is no commodity and not that something is loading.
    if (!info_) return;
    commodityTF_->setText(QStringLiteral("%1(%2)").arg(info_->commodityID, info_->commodityName));
    range_->setText(QStringLiteral("升贴水范围为%1~%2")
                        .arg(AmountFormat::figureOrDash(info_->minDelaySettleRisePremium),
                             AmountFormat::figureOrDash(info_->maxDelaySettleRisePremium)));
    // The count's placeholder names the minimum. The key's text also captions the figure on
    // the commodity page: without a place for the figure, the figure follows it.
    QString placeholder = text(QStringLiteral("minDeliveryQuantity"));
    const QString least = AmountFormat::figureAsReceived(info_->minDeliveryQuantity);
    // For a minimum of 10, a text "Min. %@ lots" becomes "Min. 10 lots", and a text "Min. "
    // becomes "Min. 10".
    if (placeholder.contains(QLatin1String("%@"))) placeholder.replace(QLatin1String("%@"), least);
    else placeholder += least;
    countTF_->setPlaceholderText(placeholder);
    querySettlementInfoData();
}

void M6Trade_SettlementDeclarationVC::querySettlementInfoData()
{
    if (!info_) return;
    auto request = sessionRequest<M6Trade_DeclarationPropertyRequestVO>(QStringLiteral("DeclarationPropertyRequestVO"));
    request->breedID = info_->breedID;
    // Each query takes the next number and its callbacks keep a copy. If query 1 is still out when
    // another commodity starts query 2, reply 1 finds 1 != 2 and changes nothing.
    const quint64 asked = ++propertyQuery_;
    // Set here as well as in changeCommodity(), because checkSafety() calls this directly to retry
    // after a failure.
    propertyState_ = PropertyState::Loading;
    send<M6Trade_DeclarationPropertyResponseVO>(request, [this, asked](const std::shared_ptr<M6Trade_DeclarationPropertyResponseVO>& reply) {
        // A reply overtaken by a later query (another commodity) is dropped.
        if (asked != propertyQuery_) return;
        M6Trade_DeclarationChecks::Properties properties;
        // Null records are skipped, since problem(), propertyJson() and cellForRowAtIndexPath()
        // dereference every entry untested. A reply without a list leaves no properties and still
        // counts as Ready, so such a breed can be declared.
        if (reply->resultList)
            for (const auto& p : reply->resultList->recs) if (p) properties.append(p);
        setProperties(std::move(properties));
        propertyState_ = PropertyState::Ready;
    }, [this, asked] {
        ++propertyRepliesHeard_;
        // Refused or lost (its alert has told the trader): nothing is loading any more.
        if (asked == propertyQuery_ && propertyState_ != PropertyState::Ready) propertyState_ = PropertyState::Failed;
        // A failure path hides the indicator; a declaration still out shows it again.
        endRefreshing();
    });
}

void M6Trade_SettlementDeclarationVC::setProperties(M6Trade_DeclarationChecks::Properties properties)
{
    // The list must be in place before reloadData(), which draws on it through the data source
    // methods. The layout follows because the table's height depends on the number of properties.
    // propertyState_ is left to the caller.
    properties_ = std::move(properties);
    table_->reloadData();
    layoutForm();
}

M6Trade_CommodityPropertyCell* M6Trade_SettlementDeclarationVC::propertyCell(int section)
{
    if (section < 0 || section >= properties_.size()) return nullptr;
    // Each property is a section of its own with a single row, so the section is the property's
    // index and the row is always 0.
    return qobject_cast<M6Trade_CommodityPropertyCell*>(table_->cellForRowAtIndexPath({section, 0}));
}

QWidget* M6Trade_SettlementDeclarationVC::cellForRowAtIndexPath(TableView* table, const IndexPath& indexPath)
{
    auto* cell = qobject_cast<M6Trade_CommodityPropertyCell*>(
        table->dequeueReusableCell(QStringLiteral("TimebargainM6_CommodityPropertyCell")));
    if (!cell) cell = new M6Trade_CommodityPropertyCell(profile());
    // A reused cell may still show another property, so it is bound again whether it is new or
    // not.
    cell->matchDataWith(properties_.at(indexPath.section));
    return cell;
}

QStringList M6Trade_SettlementDeclarationVC::propertyValues()
{
    QStringList values;
    for (int s = 0; s < properties_.size(); ++s) {
        M6Trade_CommodityPropertyCell* cell = propertyCell(s);
        // A row without a cell adds a null string instead of being skipped; otherwise later values
        // would slide onto the wrong properties. The entered values live in the cells alone, and
        // the form keeps no copy.
        values.append(cell ? cell->propertyValueTF()->text() : QString());
    }
    return values;
}

void M6Trade_SettlementDeclarationVC::clear()
{
    countTF_->clear();
    topTF_->clear();
    premiumTF_->clear();
}

void M6Trade_SettlementDeclarationVC::buttonBuyClick()
{
    if (buySelected_) return;
    buySelected_ = true;
    buy_->setBackgroundColor(kSelected);
    sell_->setBackgroundColor(kUnselected);
    topTF_->setEnabled(false);
    Layer::of(topTF_)->setBackgroundColor(QColor(217, 217, 217));
    // A quantity typed for a sell declaration must not linger in the disabled field and come back
    // with a later switch to sell.
    topTF_->clear();
}

void M6Trade_SettlementDeclarationVC::buttonSellClick()
{
    if (!buySelected_) return;
    buySelected_ = false;
    sell_->setBackgroundColor(kSelected);
    buy_->setBackgroundColor(kUnselected);
    topTF_->setEnabled(true);
    Layer::of(topTF_)->setBackgroundColor(Qt::white);
}

void M6Trade_SettlementDeclarationVC::buttonJoinMatchedTradeClick()
{
    if (joinSelected_) return;
    joinSelected_ = true;
    join_->setBackgroundColor(kSelected);
    notJoin_->setBackgroundColor(kUnselected);
}

void M6Trade_SettlementDeclarationVC::buttonNotJoinMatchedTradeClick()
{
    if (!joinSelected_) return;
    joinSelected_ = false;
    notJoin_->setBackgroundColor(kSelected);
    join_->setBackgroundColor(kUnselected);
}

void M6Trade_SettlementDeclarationVC::buttonResetClick()
{
    InputViews::endEditing(this);
    clear();
    table_->reloadData();
}

void M6Trade_SettlementDeclarationVC::refuse(const QString& message)
{
    QWidget* window = MainWindow::keyWindow();
    // With no key window, the message is shown over the form itself.
    M6Trade_SystemTools(profile()).showInfoFrameWithContentString(message, window ? window : this);
}

bool M6Trade_SettlementDeclarationVC::checkSafety()
{
    if (!info_) {
        refuse(text(QStringLiteral("noSettleableCommodity")));
        return false;
    }
    if (propertyState_ == PropertyState::Failed) {
        // The properties never came: say so and ask for them again.
        refuse(text(QStringLiteral("propertiesFailed")));
        // This puts the state back to Loading, so a further tap before the answer gets the loading
        // message and starts no second query.
        querySettlementInfoData();
        return false;
    }
    // An empty property list would pass problem() without any value being asked for, so the check
    // has to wait until the list is known to be the breed's own.
    if (propertyState_ != PropertyState::Ready) {
        refuse(text(QStringLiteral("propertiesLoading")));
        return false;
    }
    // The texts are given by position: count, warehouse-bill quantity, premium. Swapping two would
    // still compile. The side is stored as buy but asked for as sell, hence the negation.
    M6Trade_DeclarationChecks::Input input{countTF_->text(), topTF_->text(), premiumTF_->text(), !buySelected_,
                                           propertyValues()};
    const QString message = M6Trade_DeclarationChecks::problem(input, *info_, properties_,
                                                               [this](const QString& key) { return text(key); });
    if (message.isNull()) return true;
    refuse(message);
    return false;
}

void M6Trade_SettlementDeclarationVC::buttonDeclarationClick()
{
    InputViews::endEditing(this);
    if (isSubmissionInFlight()) return;   // one declaration at a time
    if (!checkSafety()) return;
    // The summary holds copies of the texts for display, and nothing is sent from it.
    auto* summary = new M6Trade_SettlementDeclarationView(profile());
    summary->commodityNameLabel()->setText(info_->commodityName);
    summary->commodityIDLabel()->setText(info_->commodityID);
    summary->countLabel()->setText(countTF_->text());
    summary->buySellDirectionLabel()->setText(text(buySelected_ ? QStringLiteral("buyFlag") : QStringLiteral("sellFlag")));
    summary->risePremiumLabel()->setText(premiumTF_->text());
    auto* sheet = new M6Trade_CustomAlertVC(profile());
    sheet->setModalPresentationStyle(PresentationStyle::Custom);
    presentViewController(sheet, false);
    sheet->loadViewIfNeeded();
    sheet->initBaseViewWithTitle(text(QStringLiteral("settlementDeclarationConfirm")),
                                 text(QStringLiteral("confirmButtonTitile")), QColor(231, 47, 46),
                                 text(QStringLiteral("cancelButtonTitile")), summary,
                                 M6Trade_SettlementDeclarationView::kHeight);
    // The blocks may outlive the form or the sheet. A QPointer turns null when its object is
    // deleted, so a late tap does nothing instead of reaching a dead object.
    QPointer<M6Trade_SettlementDeclarationVC> form(this);
    QPointer<M6Trade_CustomAlertVC> weakSheet(sheet);
    // Cancelling sends nothing and leaves the entries as they are.
    sheet->cancelBlock = [] {};
    sheet->confirmBlock = [form, weakSheet] {
        if (form) form->declarationData();
        if (weakSheet) weakSheet->dismissViewController(false);
    };
    sheet_ = sheet;
}

QString M6Trade_SettlementDeclarationVC::getSettlementDeclarationRequestPropertyJsonStr() const
{
    // propertyValues() is not const because asking the table for a cell may create one; the cast
    // lets this const method use it.
    return M6Trade_DeclarationChecks::propertyJson(properties_, const_cast<M6Trade_SettlementDeclarationVC*>(this)->propertyValues());
}

void M6Trade_SettlementDeclarationVC::declarationData()
{
    if (!info_) return;
    auto request = sessionRequest<M6Trade_SettlementDeclarationRequestVO>(QStringLiteral("SettlementDeclarationRequestVO"));
    request->commodityID = info_->commodityID;
    // "1" stands for buy and "2" for sell; isJoinMatchedTrade below uses "1" for joining and "2"
    // for not joining.
    request->buySign = buySelected_ ? QStringLiteral("1") : QStringLiteral("2");
    // Count and premium go out as the typed text, not as the numbers parsed for the checks, so
    // this relies on checkSafety() having passed.
    request->declarationCount = countTF_->text();
    if (!buySelected_) request->topCount = topTF_->text();
    request->delaySettleRisePremium = premiumTF_->text();
    request->isJoinMatchedTrade = joinSelected_ ? QStringLiteral("1") : QStringLiteral("2");
    request->settlementPropertyJson = getSettlementDeclarationRequestPropertyJsonStr();
    // The form is emptied in the success callback and not at sending, so the entries are still
    // there while the request is out.
    sendSubmission<M6Trade_SettlementDeclarationResponseVO>(request, QStringLiteral("declarationSuccess"), [this] {
        clear();
        table_->reloadData();
    });
}

void M6Trade_SettlementDeclarationVC::resizeEvent(QResizeEvent* event)
{
    M6Trade_DeliveryScreen::resizeEvent(event);
    layoutForm();
}

void M6Trade_SettlementDeclarationVC::layoutForm()
{
    const int w = width();
    const int left = 100;
    // With a width of 360 a field is 244 wide. A pair gets 118 each at 100 and 226, with 8 between
    // them, and ends at 344, 16 short of the edge.
    const int field = w - left - 16;
    int y = 12;
    const auto line = [&](int captionIndex, QWidget* a, QWidget* b = nullptr) {
        // captions_ is filled in viewDidLoad(), so a layout before that places the fields without
        // captions.
        if (captionIndex >= 0 && captionIndex < captions_.size()) captions_.at(captionIndex)->setGeometry(16, y, 80, 32);
        if (b) {
            a->setGeometry(left, y, field / 2 - 4, 32);
            b->setGeometry(left + field / 2 + 4, y, field / 2 - 4, 32);
        } else {
            a->setGeometry(left, y, field, 32);
        }
        // A row is 32 high with a gap of 12. y is captured by reference, so the calls below must
        // stay in their order from top to bottom.
        y += 44;
    };
    line(0, commodityBackView_);
    // These are coordinates inside the back view, so its geometry has to be set first by line(0).
    commodityTF_->setGeometry(commodityBackView_->rect().adjusted(6, 0, -6, 0));
    line(1, buy_, sell_);
    line(2, countTF_);
    line(3, topTF_);
    line(4, premiumTF_);
    // The range text sits in the gap under the premium: that row starts at 188 and ends at 220, y
    // is then 232, and the label runs from 222 to 242. The extra 14 puts the next row at 246,
    // clear of it.
    range_->setGeometry(left, y - 10, field, 20);
    y += 14;
    line(5, join_, notJoin_);
    // 40 has to match heightForRowAtIndexPath(). The table is made as tall as its rows: three
    // properties give 120, which moves the buttons from 306 to 426.
    const int tableHeight = 40 * static_cast<int>(properties_.size());
    table_->setGeometry(0, y, w, tableHeight);
    y += tableHeight + 16;
    reset_->setGeometry(16, y, w / 2 - 24, 40);
    declare_->setGeometry(w / 2 + 8, y, w / 2 - 24, 40);
    none_->setGeometry(0, y + 50, w, 30);
}

} // namespace qorv
