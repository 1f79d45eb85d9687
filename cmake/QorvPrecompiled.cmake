# The Qt modules of the two layers, and the precompiled-header donors built from them.
# platform_core and platform_ui link these same lists, so a library's compile flags match
# its donor's and the precompiled header is taken, not silently skipped.
set(QORV_CORE_QT Qt6::Core)
# The web engine is not among them: only its module (src/platform/webengine) links it.
set(QORV_UI_QT Qt6::Core Qt6::Gui Qt6::Widgets)

if(NOT QORV_PCH)
  return()
endif()

set(QORV_PCH_CORE_HEADERS
  <QByteArray> <QDateTime> <QDebug> <QDir> <QFile> <QHash> <QList> <QMap> <QMutex>
  <QObject> <QPointer> <QSet> <QString> <QStringList> <QThread> <QTimer> <QVariant>
  <QVariantMap>
  <algorithm> <atomic> <functional> <map> <memory> <optional> <string> <vector>)
set(QORV_PCH_UI_HEADERS ${QORV_PCH_CORE_HEADERS}
  <QApplication> <QColor> <QFont> <QHBoxLayout> <QImage> <QLabel> <QLineEdit>
  <QMouseEvent> <QPainter> <QPixmap> <QPushButton> <QResizeEvent> <QScrollArea>
  <QVBoxLayout> <QWidget>)

foreach(kind core ui)
  string(TOUPPER ${kind} KIND)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/qorv_pch_${kind}.cpp
    CONTENT "// Only here so the precompiled header has a target to be built for.\n")
  add_library(qorv_pch_${kind} STATIC ${CMAKE_BINARY_DIR}/pch/qorv_pch_${kind}.cpp)
  set_target_properties(qorv_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(qorv_pch_${kind} PUBLIC ${QORV_${KIND}_QT})
  target_precompile_headers(qorv_pch_${kind} PRIVATE ${QORV_PCH_${KIND}_HEADERS})
endforeach()
