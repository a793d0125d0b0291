#pragma once
// The main window on fresh copies of the two databases, first activation
// done, as a test fixture.

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QToolBar>

#include <memory>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "program/shell/actualizacion/cActOnline.h"
#include "program/shell/arranque/Arranque.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/principal/MDI718.h"
#include "program/shell/principal/cGeneral.h"
#include "tests/support/BasesPrueba.h"

class PrincipalPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaTablas = bases_.carpeta() + u'/';
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
  }
  void TearDown() override {
    ventana_.reset();
    BaseIdioma = 0;
    objActOnline() = cActOnline();
  }

  // Stores the language, then loads and activates the main window. The
  // update-at-start flag is stored as chosen (0), so that neither the
  // language window nor the network comes up unless a test asks for it.
  void Abrir(const char* idioma = "C", int actOnline = 0) {
    bases_.EjecutarMod(QStringLiteral("UPDATE tGeneral SET Idioma = '%1', ActOnline = %2")
                           .arg(QLatin1String(idioma))
                           .arg(actOnline));
    LeerPreferencias();
    ventana_ = std::make_unique<MDI718>();
    ventana_->Form_Activate();
  }

  // Adds declarants (tax number, name) in order, so the last has the highest key.
  void Declarantes(std::initializer_list<std::pair<const char*, const char*>> filas) {
    for (const auto& [nif, nombre] : filas)
      bases_.EjecutarMod(
          QStringLiteral("INSERT INTO TDeclarante (dni_cifd, nombred) VALUES ('%1', '%2')")
              .arg(QString::fromUtf8(nif), QString::fromUtf8(nombre)));
  }

  QAction* Elemento(const char* nombre) const {
    QAction* a = ventana_->findChild<QAction*>(QString::fromLatin1(nombre));
    EXPECT_NE(a, nullptr) << nombre;
    return a;
  }
  QMenu* Menu(const char* nombre) const {
    QMenu* m = ventana_->findChild<QMenu*>(QString::fromLatin1(nombre));
    EXPECT_NE(m, nullptr) << nombre;
    return m;
  }
  QList<QAction*> Botones() const {
    return ventana_->findChild<QToolBar*>(QStringLiteral("tlbMDI"))->actions();
  }
  // Runs what the windows queued, their unloading included.
  static void Procesar() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // The working window on top of the document area, or nullptr.
  QWidget* Activa() const {
    QMdiSubWindow* marco = ventana_->AreaDocumentos()->activeSubWindow();
    return marco ? marco->widget() : nullptr;
  }
  QString NombreActiva() const { return Activa() ? Activa()->objectName() : QString(); }

  // Runs a command as the user's click does.
  void Pulsar(const char* nombre) { Elemento(nombre)->trigger(); }

  Prueba::BasesPrueba bases_;
  std::unique_ptr<MDI718> ventana_;
};
