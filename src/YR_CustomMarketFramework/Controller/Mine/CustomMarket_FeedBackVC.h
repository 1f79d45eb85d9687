#pragma once
// Feedback: a remark of one of three kinds (consultation, advice, other) with an
// optional contact, sent to the platform as "feedback", an account action whose outcome
// reaches the trader wherever he is. A refusal or a failure before the remark went out
// keeps what was typed; success empties the form but keeps the kind; a lost answer empties
// the form too, so a second tap sends nothing. One remark is out at a time.
#include "TradeKit/InFlightLock.h"
#include "YR_CustomMarketFramework/Controller/CustomMarket_BaseViewController.h"

class QPlainTextEdit;

namespace qorv {

class Button;
class Label;
class TextField;

class CustomMarket_FeedBackVC : public CustomMarket_BaseViewController {
    Q_OBJECT
public:
    explicit CustomMarket_FeedBackVC(QWidget* parent = nullptr);

    static constexpr int kRemarkLimit = 256;
    static constexpr int kContactLimit = 36;
    // The remark cut to the limit without splitting a character made of two halves.
    static QString cutRemark(const QString& text);
    // Whether the contact field takes a change replacing `rangeLength` characters: one
    // character always (deleting stays possible), anything else only below the limit.
    static bool contactAccepts(const QString& current, int rangeLength);

    QString status() const { return status_; }
    QPlainTextEdit* commitContent() const { return commitContent_; }
    TextField* commitContact() const { return commitContact_; }
    Button* consultButtonState() const { return consultButton_; }
    Button* adviceButtonState() const { return adviceButton_; }
    Button* othersButtonState() const { return othersButton_; }
    Button* commitButtonState() const { return commitButton_; }
    Label* placeholderLabel() const { return placeholderLabel_; }
    Label* wordCountLabel() const { return wordCountLabel_; }
    // Requests under way (sent minus answered).
    int pendingRequests() const { return pending_; }
    // The name of the picture a kind button shows.
    QString radioImage(const Button* button) const;

    void consultBtnClick() { choose(QStringLiteral("1")); }
    void adviceBtnClick() { choose(QStringLiteral("2")); }
    void othersBtnClick() { choose(QStringLiteral("3")); }
    void commitToServerBtnClick();
    // Empties what a second tap would send again (the remark and the contact).
    void clearResend();
    void textViewDidChange();
    void keyboardHide();

    void showActivityIndicatorView() override { ++pending_; }
    void hideActivityIndicatorView() override { --pending_; }

protected:
    void viewDidLoad() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void choose(const QString& status);

    QString status_ = QStringLiteral("2");
    QPlainTextEdit* commitContent_;
    TextField* commitContact_;
    Button* consultButton_;
    Button* adviceButton_;
    Button* othersButton_;
    Button* commitButton_;
    Label* placeholderLabel_;
    Label* wordCountLabel_;
    int pending_ = 0;
    bool cutting_ = false;
    InFlightLock lock_;
};

} // namespace qorv
