/*
 * Keeps a process-wide table from storyboard name to its screen factories, their order of
 * registration and an optional initial screen. registerScreen() and setInitial() fill it, and
 * instantiate() looks a factory up and runs it. Each access to the table holds one mutex, which is
 * not recursive, so it is released before a factory or another function here is called.
 */
#include "platform/ui/Storyboard.h"

#include "platform/ui/ViewController.h"

#include <QHash>
#include <QMutex>
#include <QtDebug>

namespace qorv {

namespace {
struct Board {
    QStringList order;
    QHash<QString, Storyboard::Factory> factories;
    QString initial;
};
QMutex mutex;
QHash<QString, Board>& boards()
{
    static QHash<QString, Board> b;
    return b;
}
} // namespace

void Storyboard::registerScreen(const QString& storyboard, const QString& identifier, Factory factory)
{
    QMutexLocker l(&mutex);
    Board& b = boards()[storyboard];
    // Registering an identifier again replaces its factory but keeps its place in the order, and
    // so the default initial screen.
    if (!b.factories.contains(identifier)) b.order.append(identifier);
    b.factories.insert(identifier, std::move(factory));
}

void Storyboard::setInitial(const QString& storyboard, const QString& identifier)
{
    QMutexLocker l(&mutex);
    // The identifier is not checked, so it may be set before its screen is registered; if it never
    // is, instantiateInitial() warns and returns nullptr.
    boards()[storyboard].initial = identifier;
}

ViewController* Storyboard::instantiate(const QString& storyboard, const QString& identifier)
{
    Factory f;
    {
        QMutexLocker l(&mutex);
        auto it = boards().constFind(storyboard);
        // value() gives an empty function for an unknown identifier, so a missing storyboard and a
        // missing screen both end in the warning below.
        if (it != boards().constEnd()) f = it->factories.value(identifier);
    }
    if (!f) {
        qWarning("Storyboard %s has no screen %s", qPrintable(storyboard), qPrintable(identifier));
        return nullptr;
    }
    return f();   // outside the lock: a screen's constructor may instantiate others
}

ViewController* Storyboard::instantiateInitial(const QString& storyboard)
{
    QString id;
    {
        QMutexLocker l(&mutex);
        auto it = boards().constFind(storyboard);
        // With no initial set, screens registered as A then B give A.
        if (it != boards().constEnd()) id = it->initial.isEmpty() && !it->order.isEmpty() ? it->order.first() : it->initial;
    }
    if (id.isEmpty()) {
        qWarning("Storyboard %s has no initial screen", qPrintable(storyboard));
        return nullptr;
    }
    return instantiate(storyboard, id);
}

bool Storyboard::contains(const QString& storyboard, const QString& identifier)
{
    QMutexLocker l(&mutex);
    auto it = boards().constFind(storyboard);
    return it != boards().constEnd() && it->factories.contains(identifier);
}

QStringList Storyboard::storyboards()
{
    QMutexLocker l(&mutex);
    QStringList out = boards().keys();
    out.sort();
    return out;
}

QStringList Storyboard::identifiers(const QString& storyboard)
{
    QMutexLocker l(&mutex);
    return boards().value(storyboard).order;
}

void Storyboard::remove(const QString& storyboard)
{
    QMutexLocker l(&mutex);
    // The order and the initial screen go too, so both must be set up again.
    boards().remove(storyboard);
}

} // namespace qorv
