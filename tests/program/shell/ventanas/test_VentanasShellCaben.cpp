// The shell's own windows, which no registry opens, show their labels,
// buttons, check boxes and group titles whole in both languages.

#include <QApplication>
#include <QDialog>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "program/shell/actualizacion/FrmVersionCheck_718.h"
#include "program/shell/actualizacion/frmSinConexion_718.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/frmInicio_718.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/dialogos/frmMsgBox_718.h"
#include "program/shell/fallos/frmGestErrores_718.h"
#include "program/shell/fallos/frmListaErrores_718.h"
#include "program/shell/preferencias/frmIdioma_718.h"
#include "program/shell/preferencias/frmPreferencias_718.h"
#include "program/shell/principal/frmAbout_718.h"
#include "program/shell/seleccion/frmSelFichero_718.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/TextosCortados.h"

namespace {

// A name for the failure trace and a function that builds the window. The table below is
// initialised before main runs, when no QApplication exists yet and no widget may be built, so it
// holds functions instead of windows.
struct Ventana {
  const char* nombre;
  std::function<QWidget*()> crear;
};

const Ventana kVentanas[] = {
    {"frmIdioma_718", [] { return new frmIdioma_718(); }},
    {"frmPreferencias_718", [] { return new frmPreferencias_718(); }},
    {"frmAbout_718", [] { return new frmAbout_718(nullptr); }},
    {"frmSelFichero_718", [] { return new frmSelFichero_718(); }},
    {"frmListaErrores_718", [] { return new frmListaErrores_718(); }},
    {"frmBarraDeProgreso_718", [] { return new frmBarraDeProgreso_718(); }},
    {"FrmVersionCheck_718", [] { return new FrmVersionCheck_718(nullptr); }},
    {"frmSinConexion_718", [] { return new frmSinConexion_718(nullptr); }},
    {"frmInicio_718", [] { return new frmInicio_718(); }},
    {"frmMsgBox_718",
     [] {
       auto* caja = new frmMsgBox_718(nullptr);
       // Both texts are a single dash, so a long message cannot be what is cut.
       caja->Preparar(QStringLiteral("-"), QStringLiteral("-"), kMensajePregunta);
       return caja;
     }},
};

TEST(VentanasShellCaben, InBothLanguages) {
  Prueba::BasesPrueba bases;
  // Set before the first window is built, so that one reading these globals in its constructor
  // finds the temporary copies.
  RutaMdbMod = bases.mod();
  RutaMdbLec = bases.lec();
  for (int32_t base : {kCastellano, kEuskera}) {
    IdiomaPrueba idioma(base);
    for (const Ventana& v : kVentanas) {
      SCOPED_TRACE(v.nombre);
      SCOPED_TRACE(base);
      std::unique_ptr<QWidget> ventana(v.crear());
      ventana->show();
      // Runs the events show() left pending, so that the texts are measured after layout.
      QApplication::processEvents();
      const QStringList cortados = Prueba::Cortados(ventana.get());
      // An expectation, not an assertion: the remaining windows are still checked and the paths
      // below still cleared.
      EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
      ventana->hide();
    }
  }
  // The globals outlive `bases`, whose files go when the test ends.
  RutaMdbMod.clear();
  RutaMdbLec.clear();
}

// The error window opens only modally, with its details shown.
TEST(VentanasShellCaben, TheErrorWindow) {
  QStringList cortados;
  bool vista = false;
  // Must come before Mostrar, which holds control until the window closes: the callback runs
  // inside that call and writes to the locals it captures by reference.
  Prueba::CuandoAparezca(QStringLiteral("frmGestErrores_718"), [&](QWidget* w) {
    vista = true;
    cortados = Prueba::Cortados(w);
    w->close();
  });
  frmGestErrores_718::Mostrar(QStringLiteral("frmDeclaraciones_718"),
                              QStringLiteral("frmDeclaraciones_718.cmdResultados_Click"),
                              QStringLiteral("-"));
  // Without this a window that never appeared would pass, since `cortados` would stay empty.
  EXPECT_TRUE(vista);
  EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

}  // namespace
