// A return, declarant or record that another copy of the program deleted
// while this one still showed it. A read or a delete of its key is no fault:
// it answers as for a row without data (null, no rows, zeros, nothing
// deleted). A write that would store nothing (an update, or an insert into a
// return or for a declarant that is gone), and the load of a declarant, are
// fault 3167 naming the user database and the table whose row is gone. Either
// way nothing is stored, and the existence members tell which rows are left.
#include <QFileInfo>

#include <functional>

#include <gtest/gtest.h>

#include "library/data/Conversiones.h"
#include "library/data/Fallo.h"
#include "library/store/BuffersDeclarado.h"
#include "library/store/LectorLineasDetalle.h"
#include "library/store/cDeclaraciones.h"
#include "library/store/cDeclarado.h"
#include "library/store/cDeclarante.h"
#include "library/store/cExportacion.h"
#include "tests/library/store/DeclaracionesPrueba.h"
#include "tests/library/store/DeclaradoPrueba.h"

using namespace Kendrum;

namespace {

// What the other copy deleted, as the program deletes it.
enum class Eliminado { Nada, Declaracion, Registro, Declarante };

class PruebaFilas : public PruebaDeclaraciones::Fixture {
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
    if (que == Eliminado::Nada) return;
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
  // The rows are those of `antes`, and none lost its return or declarant.
  void SinCambios(const QString& antes) {
    EXPECT_EQ(Filas(), antes);
    EXPECT_EQ(Huerfanas(), 0);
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

  std::unique_ptr<cDeclarado> Declarados() { return Crear<cDeclarado>("Kendrum.cDeclarado"); }
  std::unique_ptr<cDeclaraciones> Declaraciones() {
    return Crear<cDeclaraciones>("Kendrum.cDeclaraciones");
  }
  std::unique_ptr<cExportacion> Exportacion() {
    return Crear<cExportacion>("Kendrum.cExportacion");
  }
  std::unique_ptr<cDeclarante> Declarantes() { return Crear<cDeclarante>("Kendrum.cDeclarante"); }

  int csde = 0;
  int csci = 0;
  int csdo = 0;
};

// Each case of the tables below is named by its `nombre`.
constexpr auto PorNombre = [](const auto& prueba) { return std::string(prueba.param.nombre); };

// One section of the detail listing: the first record of book E, which the
// return has.
Valor PeticionDetalles() {
  Matriz m = Matriz::Tabla(0, 3, 0, 0);
  m(0, 0) = Valor("exp");
  m(1, 0) = Valor(int32_t{0});
  m(2, 0) = Valor(int32_t{0});
  m(3, 0) = Valor("");
  return Valor(std::move(m));
}

// ---------------------------------------------------------------------------
// Writes that would store nothing, and the load of a declarant: fault 3167.

struct Fallido {
  const char* nombre;
  Eliminado eliminado;
  std::function<void(PruebaFilas&)> operar;
  const char* tabla;  // the table the fault names
};

void PrintTo(const Fallido& caso, std::ostream* os) { *os << caso.nombre; }

class FilasEliminadas : public PruebaFilas, public ::testing::WithParamInterface<Fallido> {};

const Fallido kFallidos[] = {
    {"EditedRecordIntoADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) { p.GuardarEditado(); }, "TDeclaraciones"},
    {"EditedRecordDeletedAlone", Eliminado::Registro, [](PruebaFilas& p) { p.GuardarEditado(); },
     "tOperadores"},
    {"NewRecordIntoADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) { p.GuardarRegistro(Prueba::BufferValido(QStringLiteral("R"), p.csci)); },
     "TDeclaraciones"},
    {"SavingTheHeaderOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) { p.GuardarCabecera(p.csci); }, "TDeclaraciones"},
    {"AddingAReturnToADeletedDeclarant", Eliminado::Declarante,
     [](PruebaFilas& p) { p.GuardarCabecera(0); }, "TDeclarante"},
    {"CopyingADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       p.Declaraciones()->DuplicarDeclaracion(p.csci, 1, 2014, p.csde, 4, QStringLiteral("1"), {},
                                              {}, Valor(0));
     },
     "TDeclaraciones"},
    {"LoadingADeletedDeclarant", Eliminado::Declarante,
     [](PruebaFilas& p) {
       Valor buffer;
       p.Declarantes()->CargarDeclarante(p.csde, buffer);
     },
     "TDeclarante"},
    {"SavingADeletedDeclarant", Eliminado::Declarante,
     [](PruebaFilas& p) { p.Declarantes()->GuardarDeclarante(p.Declarante()); }, "TDeclarante"},
};

TEST_P(FilasEliminadas, IsFault3167NamingTheDatabaseAndTableAndStoresNothing) {
  const Fallido& caso = GetParam();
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
  SinCambios(antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, FilasEliminadas, ::testing::ValuesIn(kFallidos), PorNombre);

// ---------------------------------------------------------------------------
// Reads and deletes of a key no row has: the answer for a row without data,
// no fault, nothing deleted.

struct Respondido {
  const char* nombre;
  Eliminado eliminado;
  // Acts, and checks the answer.
  std::function<void(PruebaFilas&)> operar;
};

void PrintTo(const Respondido& caso, std::ostream* os) { *os << caso.nombre; }

class ClavesSinFila : public PruebaFilas, public ::testing::WithParamInterface<Respondido> {};

const Respondido kRespondidos[] = {
    {"LoadingADeletedRecord", Eliminado::Registro,
     [](PruebaFilas& p) { EXPECT_TRUE(p.Declarados()->CargarDeclarado(p.csdo).EsNulo()); }},
    {"DeletingADeletedRecord", Eliminado::Registro,
     [](PruebaFilas& p) { p.Declarados()->EliminarDeclarado(p.csdo, p.csci); }},
    {"DeletingARecordOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) { p.Declarados()->EliminarDeclarado(p.csdo, p.csci); }},
    {"ListingTheRecordsOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) { EXPECT_TRUE(p.Declarados()->ObtenerDeclarados(p.csci).EsNulo()); }},
    {"ReadingTheRecordsOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       FilaTablaDeclarados fila;
       EXPECT_FALSE(p.Declarados()->LeerDeclarados(p.csci)->Siguiente(fila));
     }},
    {"DeletingADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) { EXPECT_TRUE(p.Declaraciones()->EliminarDeclaracion(p.csci)); }},
    {"TotalsOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       const Matriz resumen = p.Declaraciones()->ObtenerResumen(p.csci).matriz();
       for (int grupo = 0; grupo <= 4; ++grupo)
         for (int valor = 0; valor <= 4; ++valor)
           EXPECT_EQ(CDbl(resumen(grupo, valor)), 0) << grupo << "," << valor;
     }},
    {"CountsOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       const Matriz detalles = p.Declaraciones()->ObtenerDetalles(p.csci).matriz();
       for (int libro = 0; libro <= 7; ++libro) EXPECT_EQ(CDbl(detalles(libro)), 0) << libro;
     }},
    {"DetailLinesOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       const Matriz lineas =
           p.Declaraciones()->ImprimirDetalles(p.csci, PeticionDetalles(), false).matriz();
       EXPECT_EQ(lineas.UBound(2), 0);
       for (int celda = 0; celda <= 8; ++celda) EXPECT_TRUE(lineas(celda, 0).EsVacio()) << celda;
     }},
    {"DetailLineReaderOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       LineaDetalle linea;
       EXPECT_FALSE(p.Declaraciones()
                        ->LeerLineasDetalle(p.csci, PeticionDetalles(), 0, false)
                        ->Siguiente(linea));
     }},
    {"DetailLineCountOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       EXPECT_EQ(p.Declaraciones()->ContarLineasDetalle(p.csci, PeticionDetalles()), 0);
     }},
    {"FileTotalsOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       const Matriz totales = p.Exportacion()->ObtenerTotalesPorDeclaracion(p.csci).matriz();
       for (int suma = 0; suma <= 2; ++suma) EXPECT_EQ(totales(suma).Texto(), QString()) << suma;
     }},
    {"FileRowsOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       EXPECT_TRUE(p.Exportacion()->ObtenerDeclaradosParaFichero(p.csci).EsNulo());
     }},
    {"FileRowReaderOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       std::vector<QString> fila;
       EXPECT_FALSE(p.Exportacion()->LeerDeclaradosParaFichero(p.csci)->Siguiente(fila));
     }},
    {"TaxNumbersOfADeletedReturn", Eliminado::Declaracion,
     [](PruebaFilas& p) {
       QString nif;
       EXPECT_FALSE(p.Exportacion()->LeerNifsDeclarados(p.csci)->Siguiente(nif));
     }},
    {"DeletingADeletedDeclarant", Eliminado::Declarante,
     [](PruebaFilas& p) { p.Declarantes()->EliminarDeclarante(p.csde, true); }},
    {"ListingTheReturnsOfADeletedDeclarant", Eliminado::Declarante,
     [](PruebaFilas& p) { EXPECT_TRUE(p.Declaraciones()->ObtenerDeclaraciones(p.csde).EsNulo()); }},
};

TEST_P(ClavesSinFila, AnswerAsForARowWithoutDataAndDeleteNothing) {
  const Respondido& caso = GetParam();
  Eliminar(caso.eliminado);
  const QString antes = Filas();
  try {
    caso.operar(*this);
  } catch (const Fallo& f) {
    ADD_FAILURE() << f.what();
  }
  SinCambios(antes);
}

INSTANTIATE_TEST_SUITE_P(Casos, ClavesSinFila, ::testing::ValuesIn(kRespondidos), PorNombre);

// ---------------------------------------------------------------------------
// The existence members, by key.

struct Existencia {
  const char* nombre;
  Eliminado eliminado;
  bool declarante;
  bool declaracion;
  bool declarado;
};

void PrintTo(const Existencia& caso, std::ostream* os) { *os << caso.nombre; }

class ExistenciaFilas : public PruebaFilas, public ::testing::WithParamInterface<Existencia> {};

const Existencia kExistencias[] = {
    {"NothingDeleted", Eliminado::Nada, true, true, true},
    {"RecordDeleted", Eliminado::Registro, true, true, false},
    {"ReturnDeleted", Eliminado::Declaracion, true, false, false},
    {"DeclarantDeleted", Eliminado::Declarante, false, false, false},
};

TEST_P(ExistenciaFilas, TellWhatIsStillStored) {
  const Existencia& caso = GetParam();
  Eliminar(caso.eliminado);
  EXPECT_EQ(Declarantes()->ExisteDeclarante(csde), caso.declarante);
  EXPECT_EQ(Declaraciones()->ExisteDeclaracion(csci), caso.declaracion);
  EXPECT_EQ(Declarados()->ExisteDeclarado(csdo), caso.declarado);
  // Keys no row ever had, each in the other tables' key range too.
  EXPECT_FALSE(Declarantes()->ExisteDeclarante(0));
  EXPECT_FALSE(Declaraciones()->ExisteDeclaracion(csdo + csci + csde + 1));
  EXPECT_FALSE(Declarados()->ExisteDeclarado(-1));
}

INSTANTIATE_TEST_SUITE_P(Casos, ExistenciaFilas, ::testing::ValuesIn(kExistencias), PorNombre);

TEST(ExistenciaSinBase, AnUnreadableDatabaseIsAFaultNamingTheMember) {
  Prueba::BasesPrueba bases;
  auto declaraciones = Registro::Crear<cDeclaraciones>(QStringLiteral("Kendrum.cDeclaraciones"));
  declaraciones->mdbmod = bases.Ruta(QStringLiteral("no-existe/718Mod.mdb"));
  try {
    declaraciones->ExisteDeclaracion(1);
    ADD_FAILURE() << "no fault";
  } catch (const Fallo& f) {
    EXPECT_TRUE(f.Descripcion().startsWith(QStringLiteral("cDeclaraciones.ExisteDeclaracion ")))
        << f.what();
  }
}

}  // namespace
