#pragma once
// What the platform account screens (logon, activation, registration, recoveries and
// security settings) share: their texts, the whole-string form rules, the one-alert
// prompt, the security-question list and its picker, the SMS/activation code count-down,
// the transport-failure step and the blue spinner.
#include "SharedUI/Util_CodeCountdown.h"
#include "platform/PollingThread.h"
#include "platform/ui/PickerView.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace qorv {

class Button;
class Label;
class TextField;
class ViewController;
struct QorvError;

// A text of the main bundle's string table (the account screens' texts live there).
QString accountText(const QString& key);

// The form rules, each matched against the whole text.
namespace AccountRules {
// 8 to 32 ASCII letters or digits, neither all digits nor all letters.
bool isPassword(const QString& text);
// One or more Chinese characters (U+4E00 to U+9FA5), ASCII letters or digits; at most 32.
bool isAnswer(const QString& text);
// 1 to 32 ASCII letters or digits.
bool isUserID(const QString& text);
// Local part of 1 to 64 characters, a domain, a final part of 2 to 4 letters.
bool isMail(const QString& text);
} // namespace AccountRules

// One alert over the window's root screen, titled "promptInfo", with the texts one per
// line and a closing button; nothing when the list is empty.
void showAlertControlWithArray(const QStringList& texts);
// The same alert for one message, presented by `presenter` (the key window's root when
// null); onClose runs when its button is tapped.
void presentPrompt(ViewController* presenter, const QString& message, std::function<void()> onClose = {});

// The security questions of the picker: "q1" (the prompt row, which picks nothing) to "q8".
QStringList questionArray();

// The wheel of questions that replaces the keyboard of two question fields. When a
// question field's editing ends, the wheel's row goes into it; the prompt row empties it.
class CustomMarket_QuestionPicker : public PickerView, private PickerViewDataSource {
    Q_OBJECT
public:
    explicit CustomMarket_QuestionPicker(QWidget* parent = nullptr);
    void attach(TextField* field);
    const QStringList& questions() const { return questions_; }

private:
    int numberOfRowsInComponent(PickerView*, int) override { return static_cast<int>(questions_.size()); }
    QString titleForRow(PickerView*, int row, int) override { return questions_.value(row); }
    qreal rowHeightForComponent(PickerView*, int) override { return 30; }
    void fieldEnded(TextField* field);

    QStringList questions_;
};

// The 180-second count-down after a code was sent ("180秒重新获取" down to "01秒重新获取",
// then idleText and endStep): the shared code count-down with the shell's length.
class CustomMarket_CodeCountdown : public Util_CodeCountdown {
    Q_OBJECT
public:
    static constexpr int kSeconds = 180;
    CustomMarket_CodeCountdown(ViewController* screen, Button* button, Label* label, QString idleText,
                               std::function<void()> endStep = {});
    // Starts a count-down owned by the screen.
    static CustomMarket_CodeCountdown* start(ViewController* screen, Button* button, Label* label, const QString& idleText,
                                             std::function<void()> endStep = {});
    static QString countdownText(int counter) { return secondsText(counter); }
};

// A failed exchange: logged at error level as "<Class> occur error=<text>" and shown
// through the shell's error alert with the transport's text for the code.
void reportTransportFailure(const QObject* screen, const QorvError& error);

// A large blue spinner centred over a view; while it spins the view takes no touches.
class CustomMarket_BlueSpinner : public QWidget {
    Q_OBJECT
public:
    explicit CustomMarket_BlueSpinner(QWidget* view);
    void start();
    void stop();
    bool isAnimating() const { return timer_ != 0; }
    static QColor colour() { return QColor(0, 122, 255); }

protected:
    void paintEvent(QPaintEvent*) override;
    void timerEvent(QTimerEvent*) override;

private:
    int timer_ = 0;
    int angle_ = 0;
};

} // namespace qorv
