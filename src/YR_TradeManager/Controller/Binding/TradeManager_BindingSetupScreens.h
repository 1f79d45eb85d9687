#pragma once
// The way into binding: the two introductions, the binding agreement and the screen
// where the protection password is typed twice.
#include "YR_TradeManager/Controller/TradeManagerBaseVC.h"

#include <functional>

class QPlainTextEdit;

namespace qorv {

class Button;
class Label;
class TradeManager_SixDotEntry;
class TextField;

// Heights of the introductions' pictures and content for a screen size (points).
struct BindingIntroductionLayout {
    double imageHight = 0;
    double contentViewHeight = 0;
};
BindingIntroductionLayout bindingIntroductionLayout(double screenWidth, double screenHeight);

// Shared look of both introductions: two pictures side by side above the explanation
// and the start button.
class TradeManager_BindingIntroductionBase : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_BindingIntroductionBase(const char* explanationKey, QWidget* parent = nullptr);
    double imageHight1 = 0, imageHight2 = 0, contentViewHeight = 0;
    Button* startButton = nullptr;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // Opens the set-password screen.
    void pushSetPassword();

private:
    QWidget* images_[2] = {};
    Label* explanation_ = nullptr;
};

class TradeManager_BindingIntroduceVC : public TradeManager_BindingIntroductionBase {
    Q_OBJECT
public:
    explicit TradeManager_BindingIntroduceVC(QWidget* parent = nullptr);
    // At least two history traders lead on to the set-password screen.
    void startBindingBtnClick();
};

// A custom market's introduction leads straight on to the set-password screen.
class TradeManager_MarketBindingIntroduceVC : public TradeManager_BindingIntroductionBase {
    Q_OBJECT
public:
    explicit TradeManager_MarketBindingIntroduceVC(QWidget* parent = nullptr);
};

class TradeManager_BindingServiceProtocolContentVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_BindingServiceProtocolContentVC(QWidget* parent = nullptr);
    QPlainTextEdit* protocolContentTV = nullptr;
    // The agreement file of the bundle for this platform user (null when missing).
    static QString agreementPath();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent* event) override;
};

class TradeManager_BindingSetPasswordVC : public TradeManagerBaseVC {
    Q_OBJECT
public:
    explicit TradeManager_BindingSetPasswordVC(QWidget* parent = nullptr);
    Label* promptLabel = nullptr;
    TradeManager_SixDotEntry* passwordView = nullptr;
    TextField* passwordTF() const;
    Button* cancelButton = nullptr;
    bool isFirst = true;
    QString firstPassword, secondPassword;

    void cancelBtnclick();
    void inputAgain();
    void checkTheResults();

    // Derives the new protection password's hash ahead of the set-up
    // (TradeManager_BindingCipher::prepareSetUp, the default). It takes a noticeable
    // fraction of a second, so it runs on a worker while the screen shows its loading
    // indicator; the list opens once it is back, and not at all if the screen has gone.
    // Tests put their own in place to hold it or to see where it runs.
    std::function<void(const QString& user, const QString& protection)> hashPreparer;
    bool isPreparing() const { return preparing_; }

protected:
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void startOver(const QString& prompt);
    void passwordPrepared(const QString& protection);
    bool preparing_ = false;
};

} // namespace qorv
