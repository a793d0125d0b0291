/*
 * Prepares the environment, builds the application object and returns GoogleTest's result, or 1
 * when the temporary folder cannot be made.
 */
#include "tests/support/EjecutarPruebas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Prueba {

int EjecutarPruebas(int argc, char** argv,
                    const std::function<void(const QString& carpeta)>& antes) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/m718-prueba-XXXXXX"));
  if (!carpeta.isValid()) return 1;
  qputenv("TMPDIR", QFile::encodeName(carpeta.path()));
  // Qt chooses its platform plugin here, so QT_QPA_PLATFORM must already be set.
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  if (antes) antes(carpeta.path());
  return RUN_ALL_TESTS();
}

}  // namespace Prueba
