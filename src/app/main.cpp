#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#ifdef QORV_HAVE_SHELL
#include "YR_CustomMarketFramework/AppDelegate.h"
#endif

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qorv-client"));
    QApplication::setOrganizationName(QStringLiteral("quilvarhan"));
#ifdef QORV_HAVE_SHELL
    qorv::AppDelegate delegate;
    if (!delegate.didFinishLaunching(QApplication::arguments())) return 1;
    return app.exec();
#else
    QMainWindow window;
    window.setWindowTitle(QApplication::applicationName());
    window.resize(390, 844);
    window.setCentralWidget(new QLabel(QStringLiteral("qorv-client"), &window));
    window.show();
    return app.exec();
#endif
}
