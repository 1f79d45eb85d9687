/*
 * Makes the forms' text fields and code button, starts the wait after a code was sent, and places
 * captioned rows. The button and caption made by bankM6CodeButton are the pair bankM6CodeSent
 * hands to the countdown. The layout function keeps no state, so a form calls it again whenever a
 * row's shown flag or the width changes.
 */
#include "BankM6/BankM6_FormRows.h"

#include "BankKit/BankKit_BaseVC.h"
#include "HttpTrade/ReplyCode.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"
#include "platform/ui/TextField.h"
#include "SharedUI/Util_CodeCountdown.h"

namespace qorv {

TextField* bankM6FormField(BankKit_BaseVC* screen, const QString& name)
{
    auto* field = new TextField(screen);
    field->setObjectName(name);
    // The screen is the connection's context, so the lambda cannot run once the screen is
    // destroyed.
    QObject::connect(field, &TextField::didBeginEditing, screen,
                     [screen, field] { screen->adaptKeyboardHeightByTextField(field); });
    QObject::connect(field, &TextField::didEndEditing, screen, [screen] { screen->recoverViewFrame(); });
    return field;
}

TextField* bankM6PickerField(BankKit_BaseVC* screen, const QString& name)
{
    TextField* field = bankM6FormField(screen, name);
    // Refuses each proposed edit, while the editing signals connected by bankM6FormField keep
    // working.
    field->setShouldChangeCharacters([](const QString&, int, int, const QString&) { return false; });
    return field;
}

bool bankM6FlagIs(const QString& flag, int value)
{
    const std::optional<qint64> read = ReplyCode::integer(flag);
    // The test for a value comes first, so an unreadable flag does not pass for 0.
    return read && *read == value;
}

Button* bankM6CodeButton(QWidget* parent, const QString& caption, Label** captionLabel)
{
    auto* button = new Button(QString(), parent);
    button->setObjectName(QStringLiteral("getVerificationCodeButton"));
    button->setBackgroundColor(QColor(233, 50, 51));
    Layer::of(button)->setCornerRadius(6);
    auto* label = new Label(caption, button);
    label->setObjectName(QStringLiteral("getVerificationCodeLabel"));
    label->setTextColor(Qt::white);
    label->setAlignment(Qt::AlignCenter);
    label->setAdjustsFontSizeToFitWidth(true);
    // The caption lies over the button; clicks on it must reach the button beneath.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    *captionLabel = label;
    return button;
}

void bankM6CodeSent(BankKit_BaseVC* screen, TextField* codeField, Button* codeButton, Label* codeCaption)
{
    codeField->clear();
    Util_CodeCountdown::start(screen, codeButton, codeCaption, kBankM6CodeCountdownSeconds,
                              {&Util_CodeCountdown::secondsText, screen->text(QStringLiteral("getVerificationCode"))});
    screen->tools().showAlertControlWithMessageString(AlertCause::outcome(), screen->text(QStringLiteral("verify_success")),
                                                      screen->text(QStringLiteral("confirmButtonTitile")), {});
}

int bankM6LayoutRows(const QList<BankM6FormRow>& rows, int top, int width)
{
    constexpr int kMargin = 15;
    constexpr int kCaptionWidth = 100;
    constexpr int kExtraWidth = 90;
    int y = top;
    for (const BankM6FormRow& row : rows) {
        // Visibility is set before hidden rows are skipped, so their widgets disappear too. The
        // caption and extra may be null, but a shown row needs a field.
        for (QWidget* w : {static_cast<QWidget*>(row.caption), row.field, row.extra})
            if (w) w->setVisible(row.shown);
        if (!row.shown) continue;
        const int fieldX = kMargin + kCaptionWidth;
        const int extraW = row.extra ? kExtraWidth : 0;
        if (row.caption) row.caption->setGeometry(kMargin, y, kCaptionWidth, row.height);
        // With width 320 the field starts at 115 and is 190 wide, or 100 with an extra, which then
        // sits at 220 and is 85 wide. A width too small gives 0, not a negative size.
        row.field->setGeometry(fieldX, y + 5, qMax(0, width - fieldX - kMargin - extraW), row.height - 10);
        if (row.extra) row.extra->setGeometry(width - kMargin - extraW + 5, y + 5, extraW - 5, row.height - 10);
        y += row.height;
    }
    // With no row shown this is top itself.
    return y;
}

} // namespace qorv
