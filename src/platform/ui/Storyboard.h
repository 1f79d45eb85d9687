#pragma once
// Screens made by storyboard name and identifier. Each library registers the screens of
// its storyboards once (a registerScreens() function of the library, called by the
// application and by tests), then anyone instantiates them by name:
//
//   Storyboard::registerScreen("TradeManager_LogonStoryboard", "TradeManager_LogonListVC",
//                              [] { return new TradeManager_LogonListVC; });
//   Storyboard::setInitial("TradeManager_LogonStoryboard", "TraderManagerRootNAV");
//   auto* vc = Storyboard("TradeManager_LogonStoryboard").instantiate("TradeManager_LogonListVC");
//
// A name that was never registered answers nullptr (and logs a warning); callers that
// push or present it are left as they were.
#include <QString>
#include <QStringList>
#include <functional>

namespace qorv {

class ViewController;

class Storyboard {
public:
    using Factory = std::function<ViewController*()>;

    explicit Storyboard(QString name) : name_(std::move(name)) {}
    const QString& name() const { return name_; }
    ViewController* instantiate(const QString& identifier) const { return instantiate(name_, identifier); }
    ViewController* instantiateInitial() const { return instantiateInitial(name_); }

    static void registerScreen(const QString& storyboard, const QString& identifier, Factory factory);
    // The identifier instantiateInitial() makes; the first registered one by default.
    static void setInitial(const QString& storyboard, const QString& identifier);
    static ViewController* instantiate(const QString& storyboard, const QString& identifier);
    static ViewController* instantiateInitial(const QString& storyboard);
    static bool contains(const QString& storyboard, const QString& identifier);
    static QStringList storyboards();
    static QStringList identifiers(const QString& storyboard);
    // Forgets a storyboard (tests replace a screen with a double this way).
    static void remove(const QString& storyboard);

private:
    QString name_;
};

} // namespace qorv
