// The import and file-validation windows show counts of nine digits whole,
// and the import window's header readably, in both languages.
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"
#include "tests/support/program/Encaje.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

using ContadoresEjecucion = VentanasEjecucionPrueba;

TEST_F(ContadoresEjecucion, CountsOfNineDigitsShowWholeInBothWindows) {
  for (const int32_t idioma : {kCastellano, kEuskera}) {
    // The language holds for one turn of the loop, so each window is built and measured inside it.
    IdiomaPrueba enIdioma(idioma);
    for (const char* ventana : {"frmImpDeclarados_718", "frmValidacionFichero_718"}) {
      SCOPED_TRACE(ventana);
      // An empty list still writes a record file, of no lines, and makes it the default choice
      // before the window opens.
      QWidget* v = Abrir(ventana, {});
      for (const char* contador :
           {"labelNoTotal", "labelOpeNoTotal", "labelOpeNoImp", "lblOpeNoIgn", "labelOpeNoErr"}) {
        auto* numero = Prueba::Hijo<QLabel>(v, QString::fromLatin1(contador));
        // The text is put straight into the label, which tests the width without a run of that
        // many lines.
        numero->setText(QStringLiteral("999999999"));
        EXPECT_TRUE(Prueba::CabeEnCaja(numero));
      }
      // The fixture keeps track of one window only, so this one goes before the next is opened.
      delete v;
    }
  }
}

TEST_F(ContadoresEjecucion, TheImportHeaderOnlyShowsReadably) {
  QWidget* v = Abrir("frmImpDeclarados_718", {});
  for (const char* caja : {"txtNifDeclarante", "txtNombreDeclarante", "txtEjercicio", "txtPeriodo",
                           "txtTipo", "txtCodInt"})
    EXPECT_TRUE(Prueba::SoloMuestra(Prueba::Hijo<QLineEdit>(v, QString::fromLatin1(caja))));
}

}  // namespace
