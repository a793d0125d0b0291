// An imported line is checked on its split once and saved from it straight:
// the faults and the stored rows are those of the table split
// (DesglosarRegistroDeclarado), its checks (ValidarDeclarado) and the save
// of that table through Kendrum.cDeclarado without checks, for lines of every
// book, year and form.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "library/data/Registro.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/cDeclarado.h"
#include "library/validation/FormatoRegistro.h"
#include "library/validation/Importacion.h"
#include "library/validation/Lectura.h"
#include "library/validation/ValidarDeclarado.h"
#include "library/validation/cImportacion.h"
#include "tests/library/validation/ImprimirValor.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"

using namespace Kendrum;
using namespace Kendrum::Importacion;

namespace {

constexpr int32_t kDeclaracion = 7;

// The save form of a checked table split, as the import built it before the
// split was read in place: the target return, a new key, the common fields
// and the book's own data.
Matriz FormaGuardar(const Matriz& campos) {
  Matriz buffer = NuevoBufferGuardarDeclarado();
  buffer(SlotGuardar::CSCI) = kDeclaracion;
  buffer(SlotGuardar::CSDO) = int32_t{0};
  for (int s = SlotGuardar::NIF; s <= SlotGuardar::NODEREG; ++s)
    buffer(s) = campos(s - SlotGuardar::NIF + Elemento::NIF, 0);
  for (int s = SlotGuardarFE::NOFAC; s <= SlotGuardar::Ultimo; ++s)
    buffer(s) = campos(s - SlotGuardarFE::NOFAC + Elemento::PrimeroLibro, 0);
  return buffer;
}

// Every row of the user tables a record reaches, each cell with its storage
// class, in key order.
QStringList Filas(const QString& ruta) {
  QStringList filas;
  const QString nombre = QStringLiteral("comparar-filas");
  {
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre);
    base.setDatabaseName(ruta);
    EXPECT_TRUE(base.open());
    for (const QString tabla : {"tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"}) {
      QSqlQuery columnas(base);
      EXPECT_TRUE(columnas.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(tabla)));
      QStringList celdas;
      for (int k = 0; k < columnas.record().count(); ++k)
        celdas
            << QStringLiteral("quote(%1) || ' ' || typeof(%1)").arg(columnas.record().fieldName(k));
      QSqlQuery q(base);
      EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY CSDO")
                             .arg(celdas.join(QStringLiteral(" || ' | ' || ")), tabla)));
      while (q.next()) filas << tabla + u':' + q.value(0).toString();
    }
    base.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return filas;
}

struct Caso {
  QString linea;
  int32_t ejercicio;  // of the target return
  bool estatal;
};

std::vector<Caso> Casos() {
  using Prueba::Linea;
  std::vector<Linea> lineas = {
      Prueba::Emitida("2011"),
      Prueba::Emitida("2013"),
      Prueba::Emitida(),
      Prueba::Emitida("2014", "F"),
      Prueba::Emitida()
          .En(100, "Z")
          .En(445, "20140310")
          .En(453, "0000000121000")
          .En(466, "T")
          .En(467, "ES7620770024003102575766"),
      Prueba::Emitida().En(100, "Z").En(445, "        ").En(453, "             "),
      Prueba::Emitida()
          .En(122, "N0000000100000")
          .En(150, "N0000000121000")
          .En(371, "N0000000000100"),
      Prueba::Emitida().En(36, "O'NEILL D'ARCY").En(178, "F'1").En(246, "A'B"),
      Prueba::Emitida("2012").En(385, "1").En(386, "REFCAT'0001").En(411, "000000000012345"),
      Prueba::Recibida("2011", "S"),
      Prueba::Recibida("2013"),
      Prueba::Recibida(),
      Prueba::Recibida().En(76, "FR").En(78, "2").En(79, "FRAB123456789").En(18, "         "),
      Prueba::Recibida("2014", "S")
          .En(100, "1")
          .En(350, "20140320")
          .En(358, "0000000002500")
          .En(371, "C")
          .En(372, "ES7620770024003102575766"),
      Prueba::Recibida().En(236, "999999999999999999"),
      Prueba::Recibida().En(76, "EL").En(78, "2").En(79, "EL123456789"),
      Prueba::Bien(),
      Prueba::Bien("2010", "J"),
      Prueba::Bien().En(239, "N0000000001000"),
      Prueba::Intracomunitaria(),
      Prueba::Intracomunitaria().En(243, "D'ARCY"),
      Prueba::Comun("X", "2014"),
      Prueba::Comun(" ", "2014"),
      Prueba::Emitida().En(18, "00000001A"),
      Prueba::Emitida().En(117, "1 000"),
      Prueba::Recibida().En(336, "-0000000021000"),
  };
  std::vector<Caso> casos;
  for (const Linea& l : lineas)
    for (const int32_t ejercicio : {2011, 2013, 2014})
      for (const bool estatal : {false, true}) casos.push_back({l, ejercicio, estatal});
  // Correct lines with a few characters changed reach the deeper branches.
  std::mt19937 azar(30);
  const char16_t utiles[] = {u'0', u'9', u' ', u'-', u'N', u'A', u'Z', u'\''};
  for (int n = 0; n < 300; ++n) {
    QString l = lineas[static_cast<size_t>(n) % lineas.size()];
    for (int k = 1 + static_cast<int>(azar() % 4); k > 0; --k)
      l[1 + static_cast<int>(azar() % 499)] = QChar(utiles[azar() % 8]);
    casos.push_back({l, 2014, n % 2 == 0});
  }
  return casos;
}

class RegistroImportadoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tabla_.CrearDeclaraciones({kDeclaracion});
    partida_.CrearDeclaraciones({kDeclaracion});
  }

  Prueba::BasesPrueba tabla_;    // saved through the table split
  Prueba::BasesPrueba partida_;  // imported through cImportacion
};

TEST_F(RegistroImportadoTest, FaultsAndStoredRowsAreThoseOfTheTableSplitAndItsSave) {
  int guardadas = 0;
  for (const Caso& c : Casos()) {
    SCOPED_TRACE(c.linea.toStdString());
    // The import's own clean-up and the Greek country code come first.
    QString linea = LimpiarLinea(c.linea);
    if (SinBlancos(QStringView(linea).mid(75, 2)) == u"EL")
      linea = linea.left(75) + QStringLiteral("GR") + linea.mid(77);
    Matriz campos = DesglosarRegistroDeclarado(linea, c.estatal);
    const Matriz fallos = ValidarDeclarado(campos, kLongitudRegistro, tabla_.lec(), c.ejercicio, 1,
                                           linea, kModoImportar);
    if (SinFallos(fallos)) {
      auto almacen = Registro::Crear<cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
      almacen->mdbmod = tabla_.mod();
      almacen->EjercicioDestino = static_cast<int16_t>(c.ejercicio);
      almacen->GuardarDeclarado(Valor(FormaGuardar(campos)), false);
      ++guardadas;
    }

    auto imp = Registro::Crear<cImportacion>(QStringLiteral("Kendrum.cImportacion"));
    imp->setMdbmod(partida_.mod());
    imp->setMdblec(partida_.lec());
    imp->setDeclaracion(Valor(kDeclaracion));
    imp->setEjercicio(c.ejercicio);
    imp->setPeriodo(1);
    imp->setPeriodicidad(1);
    imp->setEstatal(c.estatal);
    QString entrada = c.linea;
    Valor errores;
    int32_t sinUso = 0;
    imp->importDeclarado(entrada, errores, sinUso);
    EXPECT_EQ(entrada, linea) << "the line handed back is the cleaned one";
    EXPECT_EQ(errores, Valor(fallos));
    EXPECT_EQ(imp->Resultado(),
              SinFallos(fallos) ? ResultadoLinea::Correcto : ResultadoLinea::ConFallos);
  }
  EXPECT_GT(guardadas, 50) << "the cases reach the save";
  EXPECT_EQ(Filas(partida_.mod()), Filas(tabla_.mod()));
}

}  // namespace
