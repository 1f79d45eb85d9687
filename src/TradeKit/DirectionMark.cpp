/*
 * Shows a record's side in one of two overlapping child views, a picture or a written label.
 * show() decodes the side first, and the picture then decides whether the label is needed; a side
 * that does not read hides both. Neither show() nor clear() sets positions, so the owner calls
 * place() whenever its own layout changes.
 */
#include "TradeKit/DirectionMark.h"

#include "HttpTrade/ReplyCode.h"

#include "TradeKit/ListTexts.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/Style.h"
#include "platform/ui/View.h"

#include <QPixmap>

namespace qorv {

namespace {
enum class MarkSide { Buy, Sell };
enum class MarkKind { Open, Close };
constexpr ReplyCode::Entry<MarkSide> kMarkSides[] = {{"1", MarkSide::Buy}, {"2", MarkSide::Sell}};
constexpr ReplyCode::Entry<MarkKind> kMarkKinds[] = {{"1", MarkKind::Open}, {"2", MarkKind::Close}};
} // namespace

DirectionMark::DirectionMark(QWidget* parent, const QString& pictureName, const QString& textName)
    : picture_(new ImageView(parent)), text_(new Label(parent))
{
    picture_->setObjectName(pictureName);
    picture_->setContentMode(ImageView::ContentMode::AspectFit);
    text_->setObjectName(textName);
    // The written mark can run to two lines, split by a newline in show().
    text_->setNumberOfLines(0);
    text_->setAlignment(Qt::AlignHCenter);
    text_->setLabelFont(Fonts::boldSystem(11));
    text_->setTextColor(Qt::white);
    Layer::of(text_)->setCornerRadius(4);
    Layer::of(text_)->setMasksToBounds(true);
    text_->hide();
}

void DirectionMark::show(const Bundle& bundle, const QString& buySign, const QString& contractTransferSign,
                         const QString& pictureName)
{
    const std::optional<MarkSide> side = ReplyCode::read(buySign, kMarkSides);
    if (!side) {
        clear();
        return;
    }
    const bool buy = *side == MarkSide::Buy;
    const QPixmap picture = pictureName.isEmpty() ? QPixmap() : bundle.image(pictureName);
    // Set even when null, so a reused card drops the previous row's picture.
    picture_->setImage(picture);
    picture_->setVisible(!picture.isNull());
    text_->setVisible(picture.isNull());
    // The hidden label may keep old text; it is rewritten whenever it is shown.
    if (!picture.isNull()) return;
    QString mark = bundle.localizedString(buy ? QStringLiteral("buyFlag") : QStringLiteral("sellFlag"));
    // An unreadable sign drops just the second line, leaving the side alone.
    if (const std::optional<MarkKind> kind = ReplyCode::read(contractTransferSign, kMarkKinds))
        mark += QLatin1Char('\n') + bundle.localizedString(*kind == MarkKind::Open ? QStringLiteral("contract")
                                                                                 : QStringLiteral("transfer"));
    text_->setText(mark);
    View::setBackgroundColor(text_, buy ? ListTexts::kBuyColour : ListTexts::kSellColour);
}

void DirectionMark::clear()
{
    picture_->setImage(QPixmap());
    picture_->hide();
    text_->hide();
}

void DirectionMark::place(int x, int y, int side)
{
    picture_->setGeometry(x, y, side, side);
    // At (10, 10) with side 30 the label spans x 6 to 42, short of the name that ListCard starts
    // at 48.
    text_->setGeometry(x - 4, y - 4, side + 6, side + 8);
}

} // namespace qorv
