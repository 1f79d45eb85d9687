/*
 * Gives the account screens their shared helpers; prompts and security questions take their
 * wording from accountText(). The form rules depend only on the text passed in and keep no state.
 * Alerts funnel into presentPrompt(), which picks the presenter and carries the closing callback.
 * The picker writes into a field only when its editing ends, and the spinner runs on a Qt timer
 * whose id doubles as its running flag.
 */
#include "YR_CustomMarketFramework/Util/CustomMarket_AccountSupport.h"

#include "HttpTrade/HttpTrade.h"
#include "HttpTrade/QorvLog.h"
#include "YR_CustomMarketFramework/Util/CustomMarket_SystemTools.h"
#include "platform/MainQueue.h"
#include "platform/ui/AlertController.h"
#include "platform/ui/Bundle.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <QEvent>
#include <QPainter>
#include <QRegularExpression>

namespace qorv {

QString accountText(const QString& key)
{
    return Bundle::main().localizedString(key, QStringLiteral(""));
}

namespace AccountRules {
namespace {
// The anchors make the pattern cover the text from its first to its last character; without them
// hasMatch() would accept a valid stretch inside a longer text, such as the "abc" in "abc!" for a
// user ID.
bool matchesWhole(const QString& text, const QString& pattern)
{
    const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    return re.match(text).hasMatch();
}
} // namespace

bool isPassword(const QString& text)
{
    // Both lookaheads are tried at the first character and consume nothing, so the last class
    // still counts the full length: "12345678" fails the first, "abcdefgh" the second, and
    // "abcd1234" passes.
    return matchesWhole(text, QStringLiteral("(?![0-9]+$)(?![a-zA-Z]+$)[a-zA-Z0-9]{8,32}"));
}

bool isAnswer(const QString& text)
{
    return text.size() <= 32 && matchesWhole(text, QStringLiteral("[\\x{4E00}-\\x{9FA5}a-zA-Z0-9]+"));
}

bool isUserID(const QString& text)
{
    return matchesWhole(text, QStringLiteral("[A-Za-z0-9]{1,32}"));
}

bool isMail(const QString& text)
{
    return matchesWhole(text, QStringLiteral("[A-Z0-9a-z._%+-]{1,64}@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"));
}
} // namespace AccountRules

void presentPrompt(ViewController* presenter, const QString& message, std::function<void()> onClose)
{
    auto* alert = new AlertController(accountText(QStringLiteral("promptInfo")), message);
    alert->addAction(accountText(QStringLiteral("confirmButtonTitile")), AlertAction::Style::Cancel,
                     [onClose = std::move(onClose)](AlertAction*) {
                         // The callback is optional, and calling an empty std::function would
                         // throw.
                         if (onClose) onClose();
                     });
    if (presenter) presenter->presentViewController(alert, true);
    else AlertController::presentOnKeyWindow(alert, true);
}

void showAlertControlWithArray(const QStringList& texts)
{
    if (texts.isEmpty()) return;
    presentPrompt(nullptr, texts.join(QLatin1Char('\n')));
}

QStringList questionArray()
{
    QStringList questions;
    for (int i = 1; i <= 8; ++i) questions << accountText(QStringLiteral("q%1").arg(i));
    return questions;
}

// ---------------------------------------------------------------- question picker

CustomMarket_QuestionPicker::CustomMarket_QuestionPicker(QWidget* parent) : PickerView(parent), questions_(questionArray())
{
    QFont font;
    font.setPixelSize(20);
    setRowFont(font);
    setDataSource(this);
}

void CustomMarket_QuestionPicker::attach(TextField* field)
{
    InputViews::setInputView(field, this);
    // The picker is the connection's context, so the link ends with it; the raw field pointer is
    // used only while that field itself is emitting.
    connect(field, &TextField::didEndEditing, this, [this, field] { fieldEnded(field); });
}

void CustomMarket_QuestionPicker::fieldEnded(TextField* field)
{
    const int row = selectedRowInComponent(0);
    // Row 0 is the prompt and a negative row is treated like it; value() gives an empty text for a
    // row past the list. Row 3 therefore writes the text of "q4".
    field->setText(row <= 0 ? QString() : questions_.value(row));
}

// ---------------------------------------------------------------- count-down

CustomMarket_CodeCountdown::CustomMarket_CodeCountdown(ViewController* screen, Button* button, Label* label,
                                                       QString idleText, std::function<void()> endStep)
    : Util_CodeCountdown(screen, button, label, kSeconds, {&Util_CodeCountdown::secondsText, std::move(idleText)},
                         std::move(endStep))
{
}

CustomMarket_CodeCountdown* CustomMarket_CodeCountdown::start(ViewController* screen, Button* button, Label* label,
                                                              const QString& idleText, std::function<void()> endStep)
{
    auto* countdown = new CustomMarket_CodeCountdown(screen, button, label, idleText, std::move(endStep));
    // The qualification is needed because the static start() of this class hides the inherited
    // one.
    countdown->QThread::start();
    return countdown;
}

// ---------------------------------------------------------------- transport failure

void reportTransportFailure(const QObject* screen, const QorvError& error)
{
    const QString text = HttpTrade::errorTextForCode(error.code);
    // The name logged is that of the run-time class, since metaObject() is virtual; screen is
    // dereferenced here and must not be null.
    QORV_LOG_ERROR("%@ occur error=%@", QString::fromLatin1(screen->metaObject()->className()), text);
    CustomMarket_SystemTools::processNSError(&error, text);
}

// ---------------------------------------------------------------- spinner

CustomMarket_BlueSpinner::CustomMarket_BlueSpinner(QWidget* view) : QWidget(view)
{
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    hide();
}

void CustomMarket_BlueSpinner::start()
{
    if (QWidget* view = parentWidget()) setGeometry(view->rect());
    raise();
    show();
    // A repeated start() keeps the running timer; overwriting its id would leave a timer that
    // stop() could no longer kill.
    if (!timer_) timer_ = startTimer(80);
}

void CustomMarket_BlueSpinner::stop()
{
    if (timer_) killTimer(timer_);
    timer_ = 0;
    hide();
}

void CustomMarket_BlueSpinner::timerEvent(QTimerEvent*)
{
    angle_ = (angle_ + 30) % 360;
    update();
}

void CustomMarket_BlueSpinner::paintEvent(QPaintEvent*)
{
    // Twelve spokes of a 37-point wheel, fading behind the leading one.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect().center());
    p.rotate(angle_);
    for (int i = 0; i < 12; ++i) {
        QColor c = colour();
        // Opacity climbs from 0.25 at i = 0 to 1.0 at i = 11; dividing by 11.0 keeps the fraction
        // from truncating to zero.
        c.setAlphaF(0.25 + 0.75 * (i / 11.0));
        p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -9), QPointF(0, -18));
        p.rotate(30);
    }
}

} // namespace qorv
