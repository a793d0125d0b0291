// A return, declarant or record that another copy of the program deleted
// while this one still showed it: every operation on it is fault 3167,
// naming the user database and the table whose row is gone, and stores
// nothing.
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Fallo.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarado.h"
#include "library/store/cDeclarante.h"
#include "library/store/cExportacion.h"
#include "tests/library/store/DeclaracionesPrueba.h"
#include "tests/library/store/DeclaradoPrueba.h"

using namespace Kendrum;

namespace {

// What the other copy deleted, as the program deletes it.
enum class Eliminado { Declaracion, Registro, Declarante };

class FilasEliminadas;

struct Caso {
  const char* nombre;
  Eliminado eliminado;
  std::function<void(FilasEliminadas&)> operar;
  const char* tabla;  // the table the fault names
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class FilasEliminadas : public PruebaDeclaraciones::Fixture,
                        public ::testing::WithParamInterface<Caso> {
 public:
  using PruebaDeclaraciones::Fixture::Crear;

  // A declarant with one return holding one record of book E with its own
  // data, stored as the program stores them.
  void SetUp() override {
    Ejecutar(
        QStringLiteral("INSERT INTO TDeclarante (dni_cifd, nombred) VALUES ('12345678Z', "
                       "'EMPRESA')"));
    csde = Consultar(QStringLiteral("SELECT max(CSDE) FROM TDeclarante")).toInt();
    csci = Declaracion(csde, 2014, 3);
    GuardarRegistro(Prueba::BufferValido(QStringLiteral("E"), csci));
    csdo = Consultar(QStringLiteral("SELECT max(CSDO) FROM tOperadores")).toInt();
    ASSERT_EQ(Contar(QStringLiteral("tdpfe"), csci), 1);
  }

  // The other copy of the program deletes through its own connection.
  void Eliminar(Eliminado que) {
    if (que == Eliminado::Registro) {
      for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi", "tOperadores"})
        Ejecutar(QStringLiteral("DELETE FROM %1 WHERE CSDO = ?").arg(QLatin1String(tabla)), {csdo});
      return;
    }
    for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi", "tOperadores", "TDeclaraciones"})
      Ejecutar(QStringLiteral("DELETE FROM %1 WHERE CSCI = ?").arg(QLatin1String(tabla)), {csci});
    if (que == Eliminado::Declarante)
      Ejecutar(QStringLiteral("DELETE FROM TDeclarante WHERE CSDE = ?"), {csde});
  }

  // Every row of the user tables, as counts.
  QString Filas() {
    QString filas;
    for (const char* tabla :
         {"TDeclarante", "TDeclaraciones", "tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      filas +=
          QStringLiteral("%1=%2 ")
              .arg(QLatin1String(tabla))
              .arg(Consultar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla)))
                       .toInt());
    return filas;
  }
  // Rows whose return or declarant is gone.
  int Huerfanas() {
    int huerfanas = Consultar(QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE CSDE NOT "
                                             "IN (SELECT CSDE FROM TDeclarante)"))
                        .toInt();
    for (const char* tabla : {"tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      huerfanas += Consultar(QStringLiteral("SELECT count(*) FROM %1 WHERE CSCI NOT IN (SELECT "
                                            "CSCI FROM TDeclaraciones)")
                                 .arg(QLatin1String(tabla)))
                       .toInt();
    return huerfanas;
  }

  Valor GuardarRegistro(const Matriz& buffer) {
    auto declarado = Crear<cDeclarado>("Kendrum.cDeclarado");
    declarado->EjercicioDestino = 2014;
    const Valor errores = declarado->GuardarDeclarado(Valor(buffer), true);
    EXPECT_TRUE(SinErroresControl(errores.matriz()));
    return errores;
  }
  // The record as the program saves it after an edit.
  void GuardarEditado() {
    Matriz b = Prueba::BufferValido(QStringLiteral("E"), csci);
    b(SlotGuardar::CSDO) = Valor(csdo);
    b(SlotGuardar::NOMBRE) = Valor("OTRO NOMBRE");
    GuardarRegistro(b);
  }
  // A save buffer of the declarant, with its key.
  Valor Declarante() {
    Matriz b = Matriz::Vector(0, 16);
    for (int i = 0; i <= 16; ++i) b(i) = Valor("");
    b(0) = Valor(csde);
    b(1) = Valor("12345678Z");
    b(2) = Valor("EMPRESA CAMBIADA");
    b(5) = Valor("0");
    b(10) = Valor("1001");
    return Valor(std::move(b));
  }
  int32_t GuardarCabecera(int32_t clave) {
    return Crear<cDeclaraciones>("Kendrum.cDeclaraciones")
        ->GuardarDeclaracion(clave, 2, 2014, csde, 3, QStringLiteral("1"), {}, {}, Valor(0));
  }

  int csde = 0;
  int csci = 0;
  int csdo = 0;
};

// One section of the detail listing: the first record of book E.
Valor PeticionDetalles() {
  Matriz m = Matriz::Tabla(0, 3, 0, 0);
  m(0, 0) = Valor("E");
  m(1, 0) = Valor(int32_t{1});
  m(2, 0) = Valor(int32_t{1});
  m(3, 0) = Valor("");
  return Valor(std::move(m));
}

const Caso kCasos[] = {
    {"EditedRecordIntoADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) { p.GuardarEditado(); }, "TDeclaraciones"},
    {"EditedRecordDeletedAlone", Eliminado::Registro,
     [](FilasEliminadas& p) { p.GuardarEditado(); }, "tOperadores"},
    {"NewRecordIntoADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.GuardarRegistro(Prueba::BufferValido(QStringLiteral("R"), p.csci));
     },
     "TDeclaraciones"},
    {"LoadingADeletedRecord", Eliminado::Registro,
     [](FilasEliminadas& p) { p.Crear<cDeclarado>("Kendrum.cDeclarado")->CargarDeclarado(p.csdo); },
     "tOperadores"},
    {"DeletingARecordOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclarado>("Kendrum.cDeclarado")->EliminarDeclarado(p.csdo, p.csci);
     },
     "TDeclaraciones"},
    {"DeletingADeletedRecord", Eliminado::Registro,
     [](FilasEliminadas& p) {
       p.Crear<cDeclarado>("Kendrum.cDeclarado")->EliminarDeclarado(p.csdo, p.csci);
     },
     "tOperadores"},
    {"ListingTheRecordsOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclarado>("Kendrum.cDeclarado")->ObtenerDeclarados(p.csci);
     },
     "TDeclaraciones"},
    {"ReadingTheRecordsOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) { p.Crear<cDeclarado>("Kendrum.cDeclarado")->LeerDeclarados(p.csci); },
     "TDeclaraciones"},
    {"SavingTheHeaderOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) { p.GuardarCabecera(p.csci); }, "TDeclaraciones"},
    {"AddingAReturnToADeletedDeclarant", Eliminado::Declarante,
     [](FilasEliminadas& p) { p.GuardarCabecera(0); }, "TDeclarante"},
    {"CopyingADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclaraciones>("Kendrum.cDeclaraciones")
           ->DuplicarDeclaracion(p.csci, 1, 2014, p.csde, 4, QStringLiteral("1"), {}, {}, Valor(0));
     },
     "TDeclaraciones"},
    {"DeletingADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclaraciones>("Kendrum.cDeclaraciones")->EliminarDeclaracion(p.csci);
     },
     "TDeclaraciones"},
    {"TotalsOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclaraciones>("Kendrum.cDeclaraciones")->ObtenerResumen(p.csci);
     },
     "TDeclaraciones"},
    {"CountsOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclaraciones>("Kendrum.cDeclaraciones")->ObtenerDetalles(p.csci);
     },
     "TDeclaraciones"},
    {"DetailLinesOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cDeclaraciones>("Kendrum.cDeclaraciones")
           ->ImprimirDetalles(p.csci, PeticionDetalles(), false);
     },
     "TDeclaraciones"},
    {"FileTotalsOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cExportacion>("Kendrum.cExportacion")->ObtenerTotalesPorDeclaracion(p.csci);
     },
     "TDeclaraciones"},
    {"FileRowsOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cExportacion>("Kendrum.cExportacion")->ObtenerDeclaradosParaFichero(p.csci);
     },
     "TDeclaraciones"},
    {"FileRowReaderOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cExportacion>("Kendrum.cExportacion")->LeerDeclaradosParaFichero(p.csci);
     },
     "TDeclaraciones"},
    {"TaxNumbersOfADeletedReturn", Eliminado::Declaracion,
     [](FilasEliminadas& p) {
       p.Crear<cExportacion>("Kendrum.cExportacion")->LeerNifsDeclarados(p.csci);
     },
     "TDeclaraciones"},
    {"LoadingADeletedDeclarant", Eliminado::Declarante,
     [](FilasEliminadas& p) {
       Valor buffer;
       p.Crear<cDeclarante>("Kendrum.cDeclarante")->CargarDeclarante(p.csde, buffer);
     },
     "TDeclarante"},
    {"SavingADeletedDeclarant", Eliminado::Declarante,
     [](FilasEliminadas& p) {
       p.Crear<cDeclarante>("Kendrum.cDeclarante")->GuardarDeclarante(p.Declarante());
     },
     "TDeclarante"},
    {"DeletingADeletedDeclarant", Eliminado::Declarante,
     [](FilasEliminadas& p) {
       p.Crear<cDeclarante>("Kendrum.cDeclarante")->EliminarDeclarante(p.csde, true);
     },
     "TDeclarante"},
    {"ListingTheReturnsOfADeletedDeclarant", Eliminado::Declarante,
     [](FilasEliminadas& p) {
       p.Crear<cDeclaraciones>("Kendrum.cDeclaraciones")->ObtenerDeclaraciones(p.csde);
     },
     "TDeclarante"},
};

TEST_P(FilasEliminadas, IsFault3167NamingTheDatabaseAndTableAndStoresNothing) {
  const Caso& caso = GetParam();
  Eliminar(caso.eliminado);
  const QString antes = Filas();
  try {
    caso.operar(*this);
    ADD_FAILURE() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_EQ(f.Numero(), FalloDeclaracionNoExiste) << f.what();
    EXPECT_EQ(f.BaseDatos(), QFileInfo(bases.mod()).absoluteFilePath());
    EXPECT_EQ(f.Tabla(), QLatin1String(caso.tabla));
  }
  EXPECT_EQ(Filas(), antes);
  EXPECT_EQ(Huerfanas(), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, FilasEliminadas, ::testing::ValuesIn(kCasos),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

}  // namespace
