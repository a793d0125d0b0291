// Esc presses the button each declarant-side window gives as its way out:
// the declarant window's and the declarant list's Cancelar, and in the
// returns window the Cancelar of the header, the open panel's own Cerrar
// before the window's, and the window's Cerrar.
#include <QApplication>
#include <QTest>

#include <memory>

#include "program/returns/frmDeclarante_718.h"
#include "program/returns/frmListaDeclarantes_718.h"
#include "tests/program/returns/VentanaDeclaracionesPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

using Prueba::Hijo;

class TeclaEscapeTest : public VentanaDeclaracionesTest {
 protected:
  // Esc, pressed where the keyboard is in the window.
  static void Escape(QWidget* v) {
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !v->isAncestorOf(foco)) {
      v->setFocus();
      foco = v;
    }
    QTest::keyClick(foco, Qt::Key_Escape);
    QCoreApplication::processEvents();
  }
};

TEST_F(TeclaEscapeTest, TheDeclarantWindowsGiveTheirCancelar) {
  cDeclarante& d = objDeclarante();
  d.Modo = cDeclarante::kNuevo;
  d.InicializaDatos();
  const auto declarante = std::make_unique<frmDeclarante_718>();
  Prueba::Activar(declarante.get());
  EXPECT_EQ(Prueba::BotonDeSalida(declarante.get()),
            Hijo<QPushButton>(declarante.get(), QStringLiteral("cmdCancelar")));
  objDeclarante().AbrirBorrar = 0;
  const auto lista = std::make_unique<frmListaDeclarantes_718>();
  Prueba::Activar(lista.get());
  EXPECT_EQ(Prueba::BotonDeSalida(lista.get()),
            Hijo<QPushButton>(lista.get(), QStringLiteral("cmdCancelar")));
}

TEST_F(TeclaEscapeTest, InTheReturnsWindowEscClosesTheOpenPanelFirst) {
  Declaracion(csde_, 2014, 1, "1", 1);
  frmDeclaraciones_718* v = Abrir();
  ASSERT_TRUE(Lista(v)->topLevelItemCount() > 0);
  EXPECT_EQ(Prueba::BotonDeSalida(v), Hijo<QPushButton>(v, QStringLiteral("cmdCerrar")));
  for (const char* panel : {"cmdResultados", "cmdDetalles"}) {
    SCOPED_TRACE(panel);
    Pulsar(v, panel);
    const bool resultados = QByteArray(panel) == "cmdResultados";
    EXPECT_EQ(
        Prueba::BotonDeSalida(v),
        Hijo<QPushButton>(v, QString::fromLatin1(resultados ? "cmdCerrarRtados" : "cmdCerrarDet")));
    Escape(v);
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible()) << "the window stays";
    EXPECT_FALSE(v->Descargando());
  }
  Pulsar(v, "cmdCrear");
  EXPECT_EQ(Prueba::BotonDeSalida(v), Hijo<QPushButton>(v, QStringLiteral("cmdCancelar")));
  Escape(v);
  EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
  Escape(v);
  EXPECT_TRUE(v->Descargando()) << "Esc in the list closes the window";
}

}  // namespace
