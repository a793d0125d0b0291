// The detail listing of the current return as the returns window hands it
// over, inside the main window: a long one shows the progress window while
// the program keeps handling its events, and leaves all as it was.
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/impresion/ListadoDetallesDeclaracion.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "tests/program/output/ImprGrabarPrueba.h"
#include "tests/program/output/impresion/ListadoPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/ImpresionPrueba.h"

namespace {

// What the program showed while it listed, seen from a timer that runs
// whenever the program handles its events.
class Vigia {
 public:
  explicit Vigia(const QWidget& principal) {
    reloj_.setInterval(0);
    QObject::connect(&reloj_, &QTimer::timeout, [this, &principal] {
      ++vueltas;
      barraVista = barraVista || BarraDeProgreso().isVisible();
      principalInactiva = principalInactiva || !principal.isEnabled();
    });
    reloj_.start();
  }

  int vueltas = 0;
  bool barraVista = false;
  bool principalInactiva = false;

 private:
  QTimer reloj_;
};

class ListadoDeclaracionTest : public ImprGrabarPrueba {
 protected:
  // Every book of the return (its records go round the seven books) from
  // its first record to its `ultima`.
  static Kendrum::Valor Peticion(int ultima) {
    std::vector<Prueba::SeccionPedida> secciones;
    for (const char* clave : {"exp", "expI", "bie", "bieI", "rec", "recI", "int"})
      secciones.push_back({clave, 0, ultima, QString::number(ultima + 1)});
    return Prueba::Peticion(secciones);
  }

  // The data lines of the file written: those of a record's identification.
  int LineasDeDatos() const {
    QFile f(objSelFichero().RutaFichero);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(f.readAll().count("\r\n0 12345678Z NOMBRE DEL DECLARADO "));
  }

  // However the listing went, the main window takes input and the progress
  // window is gone.
  void ComprobarFinal() const {
    EXPECT_TRUE(ventana_->isEnabled());
    EXPECT_FALSE(BarraDeProgreso().isVisible());
  }

  IdiomaPrueba idioma_{kCastellano};
};

TEST_F(ListadoDeclaracionTest, ALongListingShowsItsProgressWhileTheProgramKeepsPainting) {
  Declaracion(7000);
  objSelFichero().RutaFichero = bases_.Ruta(QStringLiteral("Detalles.txt"));
  Vigia vigia(*ventana_);
  GrabarDetallesDeclaracion(Peticion(999));
  EXPECT_GT(vigia.vueltas, 1);
  EXPECT_TRUE(vigia.barraVista);
  EXPECT_TRUE(vigia.principalInactiva);
  EXPECT_EQ(LineasDeDatos(), 7000);
  ComprobarFinal();
}

TEST_F(ListadoDeclaracionTest, AShortListingIsMadeWithoutTheProgressWindow) {
  Declaracion(700);
  objSelFichero().RutaFichero = bases_.Ruta(QStringLiteral("Detalles.txt"));
  Vigia vigia(*ventana_);
  GrabarDetallesDeclaracion(Peticion(99));
  EXPECT_FALSE(vigia.barraVista);
  EXPECT_FALSE(vigia.principalInactiva);
  EXPECT_EQ(LineasDeDatos(), 700);
  ComprobarFinal();
}

TEST_F(ListadoDeclaracionTest, ALongPrintedListingShowsItsProgressToo) {
  Declaracion(7000);
  const Prueba::ImpresoraPredeterminada sinImpresora;
  const QString pdf = bases_.Ruta(QStringLiteral("Detalles.pdf"));
  Prueba::OfertaImpresion oferta;
  Prueba::ResponderDialogoImpresion(&oferta, pdf);
  Vigia vigia(*ventana_);
  ImprimirListadoDeclaracion(Peticion(999));
  EXPECT_TRUE(oferta.vista);
  EXPECT_TRUE(vigia.barraVista);
  EXPECT_TRUE(vigia.principalInactiva);
  EXPECT_TRUE(QFile::exists(pdf));
  ComprobarFinal();
}

// A listing that fails half way (the file cannot be put in place) still
// gives the main window back and takes the progress window away.
TEST_F(ListadoDeclaracionTest, AFailedLongListingLeavesTheMainWindowWorking) {
  Declaracion(7000);
  objSelFichero().RutaFichero = bases_.Ruta(QStringLiteral("no/existe/Detalles.txt"));
  EXPECT_THROW(GrabarDetallesDeclaracion(Peticion(999)), Kendrum::Fallo);
  ComprobarFinal();
}

}  // namespace
