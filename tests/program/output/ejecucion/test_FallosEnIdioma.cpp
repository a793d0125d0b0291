// The faults of the run files, the stamped copies and the validation totals
// reach the user in the interface language, each naming what it is about.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/CopiasConSello.h"
#include "program/output/ejecucion/TotalesCalculados.h"
#include "program/output/ejecucion/cImportacion.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"

namespace {

// The description of the fault `accion` throws; empty when it throws none.
QString Descripcion(const std::function<void()>& accion) {
  try {
    accion();
  } catch (const Kendrum::Fallo& f) {
    return f.Descripcion();
  }
  return {};
}

// Holds a temporary folder and Esperar, which runs the same action twice, once per language, so an
// action has to fail the same way both times and leave nothing behind that changes the second run.
class FallosEnIdioma : public ::testing::Test {
 protected:
  QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }
  // Messages name files with the system's own separators, while filePath joins with '/'.
  QString Nativa(const char* nombre) const { return QDir::toNativeSeparators(Ruta(nombre)); }

  // Runs `accion` in Spanish and in Basque and expects each text.
  void Esperar(const std::function<void()>& accion, const QString& castellano,
               const QString& euskera) {
    {
      // This inner block ends before the Basque object is made, so the two language settings do
      // not overlap.
      IdiomaPrueba idioma(kCastellano);
      EXPECT_EQ(Descripcion(accion), castellano);
    }
    IdiomaPrueba idioma(kEuskera);
    EXPECT_EQ(Descripcion(accion), euskera);
  }

  QTemporaryDir carpeta_;
};

TEST_F(FallosEnIdioma, AMissingFileIsNamed) {
  Esperar(
      [&] {
        QFile archivo(Ruta("falta.txt"));
        AbrirParaLeer(archivo);
      },
      QStringLiteral("No se encuentra el fichero '%1'.").arg(Nativa("falta.txt")),
      QStringLiteral("Ez da '%1' fitxategia aurkitu.").arg(Nativa("falta.txt")));
}

TEST_F(FallosEnIdioma, AnUnreadableFileIsNamedWithTheSystemsReason) {
  // A folder carrying a file's name exists but cannot be opened as a file, which gives the
  // unreadable case and not the missing one.
  ASSERT_TRUE(QDir(carpeta_.path()).mkdir(QStringLiteral("carpeta.txt")));
  QString causa;
  const auto leer = [&] {
    QFile archivo(Ruta("carpeta.txt"));
    AbrirParaLeer(archivo);
  };
  {
    // The reason is worded by the system, so it is taken from a failed open of the same path
    // instead of being written out here.
    QFile archivo(Ruta("carpeta.txt"));
    ASSERT_FALSE(archivo.open(QIODevice::ReadOnly));
    causa = archivo.errorString();
  }
  Esperar(leer,
          QStringLiteral("No se puede leer el fichero '%1': %2").arg(Nativa("carpeta.txt"), causa),
          QStringLiteral("Ezin da '%1' fitxategia irakurri: %2").arg(Nativa("carpeta.txt"), causa));
}

TEST_F(FallosEnIdioma, ACopyOntoItsOwnSourceIsRefused) {
  // The same path is given as source and as target; writing the target would overwrite the records
  // still to be read.
  const QString fuente = Prueba::EscribirArchivo(Ruta("LR14.txt"), {Prueba::Declarante()});
  Esperar([&] { CopiarFicheroConSelloParaDVD(fuente, false, fuente, carpeta_.path()); },
          QStringLiteral("El fichero '%1' no puede ser el destino de su propia copia.")
              .arg(Nativa("LR14.txt")),
          QStringLiteral("'%1' fitxategia ezin da bere buruaren kopiaren helmuga izan.")
              .arg(Nativa("LR14.txt")));
}

TEST_F(FallosEnIdioma, TotalsOfAFileWithoutDeclarant) {
  // A state that has read no line, so no declarant is known when the totals are verified.
  cImportacion estado;
  Esperar([&] { estado.VerificarTotales(); },
          QStringLiteral("El fichero no tiene registro de declarante."),
          QStringLiteral("Fitxategiak ez du aitortzailearen erregistrorik."));
}

TEST_F(FallosEnIdioma, APartBeyondTheLastOne) {
  TotalesCalculados totales;
  Esperar(
      [&] {
        // One past the last part. The limit in the message is 20 parts of 7999 records: 20 x 7999
        // = 159980.
        totales.Sumar(TotalesCalculados::kUltimaParte + 1, TotalesCalculados::Registros,
                      TotalesCalculados::Calculado, 1);
      },
      QStringLiteral("Un fichero admite como mucho 159980 registros declarados correctos (20 "
                     "partes de 7999)."),
      QStringLiteral("Fitxategi batek gehienez 159980 aitortu zuzen izan ditzake (20 zati, 7999 "
                     "aitortu zati bakoitzean)."));
}

}  // namespace
