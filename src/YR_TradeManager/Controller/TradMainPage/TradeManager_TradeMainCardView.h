#pragma once
// What every mode card of the main trade page shares: its frame (picture, title, rows of
// buttons that carry tags) and the card flow that opens a module from a button.
//
// The flow of one tap:
//   GUI thread   the indicator covers the window's root screen; card and page take no
//                touches
//   worker       the trade server address for the card's mode, the session re-check
//                (always, even without an address), a fresh TraderVO from the current
//                trader, the function key, the module entry call
//   GUI thread   the indicator stops; the screen the entry answered is pushed onto the
//                delegate's navigation controller
// No address, a refused re-check, a refusing entry or one that answers no screen end the
// flow with nothing pushed and the card usable again: the preparation and the re-check
// have shown why; an entry's refusal or empty answer is only logged.
//
// The delegate is a QPointer: a flow that ends after the page (and its cards) has gone
// deletes the screen it got and touches nothing else.
#include "platform/ui/ProgressHUD.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace qorv {

class Button;
class ImageView;
class Label;
class TraderVO;
class TradeManager_CurrentTraderInfoVO;
class ViewController;

class TradeManager_TradeMainCardView : public QWidget {
    Q_OBJECT
public:
    // className: the card's class name; titleKey and imageName: from the trade-manager
    // bundle.
    TradeManager_TradeMainCardView(const char* className, const char* titleKey, const char* imageName,
                                   QWidget* parent = nullptr);
    ~TradeManager_TradeMainCardView() override;

    const char* cardClassName() const { return className_; }
    // The screen whose navigation controller the card pushes module screens onto.
    QPointer<ViewController> delegate;

    // A show operation of the page's table ("initView", "TradeManager_TradeMainIssueViewViewShow", ...).
    virtual void showWithOperation(const QString& operation);
    QStringList shownOperations() const { return shown_; }

    // GUI thread only.
    void activityIndicatorViewStartAnimating();
    void activityIndicatorViewStopAnimating();
    // The running indicator, or nullptr.
    ProgressHUD* activityIndicatorView() const { return indicator_; }

    // A slot: a button carrying an icon over its title, both shown inside it.
    struct Slot {
        Button* btn = nullptr;
        ImageView* image = nullptr;
        Label* lable = nullptr;
    };

    // An image of the trade-manager bundle by name.
    static QPixmap bundleImage(const QString& name);

    // The card's button of a tag, or nullptr.
    Button* buttonWithTag(int tag) const;
    QList<Button*> buttons() const { return buttons_; }

protected:
    // One tap's flow.
    struct CardFlow {
        // The trade mode, read from the current trader when the worker starts.
        std::function<QString(const TradeManager_CurrentTraderInfoVO&)> mode;
        // The button's fields beyond trader, session, market and market name.
        std::function<void(TraderVO&, const TradeManager_CurrentTraderInfoVO&)> fill;
        // The entry call (on the worker): record, prepared address.
        std::function<ViewController*(const TraderVO&, const QString&)> open;
        // Names the entry operation in the log line of an empty answer.
        const char* operation = "";
        // The entry class the flow opens: a start the trader gave up logs it out.
        QString entryClass;
        // Without the indicator the card and the page stay usable while the flow runs.
        bool showsIndicator = true;
        // The bill, settlement and delivery buttons write a console line before the push.
        bool writesConsoleLine = false;
    };
    void runCardFlow(CardFlow flow);
    static CardFlow fixedMode(const char* mode);

    // A button on a row under the title (rows count from 0), calling action on a tap.
    Button* addButton(int row, const char* titleKey, int tag, std::function<void(Button*)> action);

    Slot addSlot(int row, const QString& title, const QString& imageName, int tag, std::function<void(Button*)> action);

    // A show that asks servers: work runs on a worker and answers what to do on the GUI
    // thread (empty: nothing). The answer is dropped when the card has gone or a later
    // show began in the meantime, so a slow answer for an earlier trader never lands.
    void runShow(std::function<std::function<void()>()> work);

    void resizeEvent(QResizeEvent*) override;
    virtual void layoutButtons();

private:
    const char* className_;
    ImageView* image_;
    Label* title_;
    QStringList shown_;
    QList<Button*> buttons_;
    QList<int> rows_;
    QPointer<ProgressHUD> indicator_;
    QList<Slot> slots_;
    int showGeneration_ = 0;
    int startGeneration_ = 0;   // the module start behind the indicator (runCardFlow)
};

} // namespace qorv
