// After a run, the import and file-validation windows offer only Cerrar;
// a file chosen then, another or the same one again, finds the window as it
// opened, ready to run that file at once, in either language.
#include <QPushButton>

#include <vector>

#include <gtest/gtest.h>

#include "program/resources/TablaCadenas.h"
#include "tests/program/output/ejecucion/VentanasEjecucionPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/Teclas.h"

namespace {

QString Emitida(int factura) {
  return Prueba::Emitida().En(178, QStringLiteral("F-%1").arg(factura));
}
// A declared record whose issue date is no date.
QString Defectuosa() { return Prueba::Emitida().En(178, "F-9").En(101, "20141399"); }

constexpr int kCerrar = 197;

struct Ventana {
  const char* nombre;
  const char* ejecutar;  // the button that runs the file
  int rotulo;            // its caption's string
  // The counters after the run of the first file and of the second.
  std::vector<int> primera, segunda;
};

// The validation counts the declarant record among the records read, the
// import does not.
const Ventana kVentanas[] = {
    {"frmImpDeclarados_718", "cmdImportar", 296, {2, 2, 1, 0, 1}, {4, 4, 3, 0, 1}},
    {"frmValidacionFichero_718", "cmdValidar", 318, {3, 3, 2, 0, 1}, {5, 5, 4, 0, 1}},
};

class OtroFicheroTrasEjecucion : public VentanasEjecucionPrueba {
 protected:
  QStringList Primero() const { return {Prueba::Declarante(), Emitida(1), Defectuosa()}; }
  QStringList Segundo() const {
    return {Prueba::Declarante(), Emitida(11), Emitida(12), Emitida(13), Defectuosa()};
  }
};

TEST_F(OtroFicheroTrasEjecucion, AnotherFileIsReadyToRunAsWhenTheWindowOpened) {
  for (const Ventana& v : kVentanas) {
    for (const int32_t base : {kCastellano, kEuskera}) {
      SCOPED_TRACE(std::string(v.nombre) + (base == kCastellano ? " es" : " eu"));
      IdiomaPrueba idioma(base);
      Abrir(v.nombre, Primero());
      QPushButton* ejecutar = Boton(v.ejecutar);
      QPushButton* cerrar = Boton("cmdCerrar");
      const QRect sitio = ejecutar->geometry();
      ASSERT_EQ(ejecutar->text(), TablaCadenas::Texto(base + v.rotulo));
      ejecutar->click();
      ASSERT_EQ(Contadores(), v.primera);
      ASSERT_EQ(ejecutar->text(), TablaCadenas::Texto(base + kCerrar)) << "the run has ended";
      ASSERT_FALSE(cerrar->isVisible());

      Elegir(Archivo(Segundo(), QStringLiteral("otro.txt")));
      EXPECT_EQ(ejecutar->text(), TablaCadenas::Texto(base + v.rotulo));
      EXPECT_EQ(ejecutar->geometry(), sitio);
      EXPECT_TRUE(ejecutar->isVisible());
      EXPECT_TRUE(ejecutar->isEnabled());
      EXPECT_EQ(cerrar->text(), TablaCadenas::Texto(base + kCerrar));
      EXPECT_TRUE(cerrar->isVisible());
      EXPECT_TRUE(cerrar->isEnabled());
      EXPECT_EQ(Prueba::BotonDeSalida(ventana_), cerrar) << "Esc leaves by Cerrar again";
      EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
      EXPECT_FALSE(Boton("cmdEditarErrores")->isEnabled());

      // The second run reads the second file, and ends as the first did.
      ejecutar->click();
      Esperar();
      ASSERT_FALSE(Cerrada());
      EXPECT_EQ(Contadores(), v.segunda);
      EXPECT_TRUE(Errores().contains(" 5 --- ")) << Errores().toStdString();
      EXPECT_TRUE(Boton("cmdEditarErrores")->isEnabled());
      EXPECT_EQ(ejecutar->text(), TablaCadenas::Texto(base + kCerrar));
      EXPECT_FALSE(cerrar->isVisible());
      delete ventana_.data();
    }
  }
}

// A user who mends the file run and chooses it again finds the window ready
// to run it again, as for any other file.
TEST_F(OtroFicheroTrasEjecucion, TheSameFileChosenAgainIsReadyToRunAgain) {
  for (const Ventana& v : kVentanas) {
    SCOPED_TRACE(v.nombre);
    Abrir(v.nombre, Primero());
    QPushButton* ejecutar = Boton(v.ejecutar);
    ejecutar->click();
    ASSERT_EQ(Contadores(), v.primera);
    ASSERT_EQ(Texto(v.ejecutar), TablaCadenas::Texto(kCerrar));
    Elegir(Archivo(Segundo()));
    EXPECT_EQ(Contadores(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(ejecutar->text(), TablaCadenas::Texto(v.rotulo));
    EXPECT_TRUE(Boton("cmdCerrar")->isVisible());
    ejecutar->click();
    Esperar();
    EXPECT_EQ(Contadores(), v.segunda);
    delete ventana_.data();
  }
}

}  // namespace
